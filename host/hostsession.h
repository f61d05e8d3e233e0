#pragma once

#include <QByteArray>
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

// The servers a connection was given: SERVER NAME as "host:port" for each (in the order libpq tries them; the
// one it reached when there is only one), their ports, and which server takes the session ("read-write").
struct Servers {
    QByteArray serverName, ports, targetSessionAttrs;
};
Servers serversOf(pg_conn* conn);

// Sets the session's company and formats, then leaves the parameters the module reads at DBSync as
// "*BDE*<name>" rows of vemra.vemra_session: language, default company and the servers, database and user the
// module's own connections go to (every server of a multi-host connection, and TARGET SESSION ATTRS, so that they
// follow the primary as the host's own connection does). No password is ever written there.
bool writeSessionRows(pg_conn* conn, const SessionSettings& settings, QString* error);

}  // namespace host
