#pragma once

#include <QString>
#include <QStringList>

struct pg_conn;

// What the host does in its own database session before it hands the connection to a module.
namespace host {

struct SessionSettings {
    int language = 1;  // 1 Portuguese, 2 Spanish, 3 English
    int company = 1;
};

// Opens the host's connection from a libpq connection string (empty: the PG* environment). Returns null and
// fills `error` when the server refuses.
pg_conn* connect(const QString& conninfo, QString* error);

// Sets the session's company and formats, then leaves the parameters the module reads at DBSync as
// "*BDE*<name>" rows of vemra.vemra_session: language, default company and the server, database and user the
// module's own connections go to. No password is ever written there.
bool writeSessionRows(pg_conn* conn, const SessionSettings& settings, QString* error);

}  // namespace host
