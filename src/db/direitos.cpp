/*
 * Reads the connected user's rights through one server function and copies the row, column by
 * column, into a plain struct.
 */
#include "db/direitos.h"

#include "db/query.h"

namespace db {

DireitosUsuario leDireitosUsuario(Database& database, const QString& papelLiberacao) {
    Query q(database);
    q.setSql(QStringLiteral("SELECT * FROM vemra.pkg_vemra__direitos_usuario(:PAPEL::text)"));
    q.bind(QStringLiteral("PAPEL"), papelLiberacao.trimmed());
    q.open();
    DireitosUsuario d;
    // With no row, the defaults stand: an empty user name and each right false.
    if (q.eof()) return d;
    d.usuario = q.field(QStringLiteral("usuario")).asString();
    d.pesagem = q.field(QStringLiteral("pesagem")).asBoolean();
    d.estorno = q.field(QStringLiteral("estorno")).asBoolean();
    d.liberacao = q.field(QStringLiteral("liberacao")).asBoolean();
    // The flag is set only by a stored 1; null reads as 0, so it counts as not set.
    d.noInsert = q.field(QStringLiteral("no_insert")).asInteger() == 1;
    d.noUpdate = q.field(QStringLiteral("no_update")).asInteger() == 1;
    d.noDelete = q.field(QStringLiteral("no_delete")).asInteger() == 1;
    return d;
}

}  // namespace db
