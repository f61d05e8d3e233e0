#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

namespace db {
class Database;
}

namespace labels {

// What the label worker's own connection needs to work as the module's session does: where and as whom to log
// in (taken from the open connection, password included, kept in memory only), and the session's company, role,
// search path and date style.
struct SessaoEtiquetas {
    QStringList parametros;  // db::Database parameter lines
    QVariant empresa;
    QString papel;  // "none" when the session took no role
    QString caminhoBusca;
    QString estiloDatas;

    // Read from the module's open connection, on the thread that owns it. Throws db::DatabaseError.
    static SessaoEtiquetas DaConexao(db::Database& principal);
    // Makes a newly opened connection's session like the module's (its afterConnect).
    void aplica(db::Database& banco) const;
};

}  // namespace labels
