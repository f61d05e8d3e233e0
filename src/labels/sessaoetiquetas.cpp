/*
 * Carries the session of an open connection over to another one. The first method captures the
 * connection parameters and the session settings as values, and the second replays the settings on
 * a connection that is already open. The copy is a snapshot: later changes on the main connection
 * do not reach it.
 */
#include "labels/sessaoetiquetas.h"

#include "db/database.h"
#include "db/error.h"
#include "db/query.h"

#include <libpq-fe.h>

namespace labels {

namespace {

// What makes the module's session: its company, role, search path and date style.
const char* const kSqlLeSessao =
    "SELECT vemra.pkg_vemra__get_empresa() AS empresa, current_setting('role') AS papel,\n"
    "       current_setting('search_path') AS caminho, current_setting('DateStyle') AS datas";

// The same settings on another connection.
const char* const kSqlAplicaSessao =
    "SELECT CASE WHEN :PAPEL::text IN ('', 'none') THEN NULL ELSE set_config('role', :PAPEL::text, false) END,\n"
    "       set_config('search_path', :CAMINHO::text, false), set_config('datestyle', :DATAS::text, false),\n"
    "       vemra.pkg_vemra__set_empresa(:EMPRESA::numeric)";

}  // namespace

SessaoEtiquetas SessaoEtiquetas::DaConexao(db::Database& principal) {
    // Checked before anything is read, since the libpq calls and the query below need a live
    // connection. 08003 is the SQLSTATE for a connection that does not exist.
    pg_conn* conexao = principal.handle();
    if (!conexao || PQstatus(conexao) != CONNECTION_OK)
        throw db::DatabaseError(QStringLiteral("Conexão \"%1\" não está aberta.").arg(principal.databaseName()),
                                QStringLiteral("08003"));
    SessaoEtiquetas s;
    // Null or empty values add no entry, so the list never holds a name with nothing after its
    // equals sign.
    const auto linha = [&](const char* nome, const char* valor) {
        if (valor && *valor) s.parametros << QString::fromLatin1(nome) + QLatin1Char('=') + QString::fromUtf8(valor);
    };
    // Every server of the main connection, so that the worker's own connection follows the primary too.
    s.parametros << db::addressParams(conexao);
    linha("DATABASE NAME", PQdb(conexao));
    linha("USER NAME", PQuser(conexao));
    linha("PASSWORD", PQpass(conexao));
    db::Query q(principal);
    q.setSql(QString::fromLatin1(kSqlLeSessao));
    q.open();
    // Kept as a variant, so that a null company stays distinct from zero when bound again.
    s.empresa = q.field(QStringLiteral("EMPRESA")).value();
    s.papel = q.field(QStringLiteral("PAPEL")).asString();
    s.caminhoBusca = q.field(QStringLiteral("CAMINHO")).asString();
    s.estiloDatas = q.field(QStringLiteral("DATAS")).asString();
    return s;
}

// The statement is run for its side effects and its row is ignored. `set_config` with false lasts
// for the session and not just the transaction, though rolling back the surrounding transaction
// undoes it. A role of "none", which PostgreSQL reports when no role was set, leaves the role
// alone.
void SessaoEtiquetas::aplica(db::Database& banco) const {
    db::Query q(banco);
    q.setSql(QString::fromLatin1(kSqlAplicaSessao));
    q.bind(QStringLiteral("PAPEL"), papel);
    q.bind(QStringLiteral("CAMINHO"), caminhoBusca);
    q.bind(QStringLiteral("DATAS"), estiloDatas.isEmpty() ? QStringLiteral("ISO, DMY") : estiloDatas);
    q.bind(QStringLiteral("EMPRESA"), empresa);
    q.open();
}

}  // namespace labels
