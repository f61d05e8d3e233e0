/*
 * Opens a PostgreSQL session through libpq and describes it to a module as rows of a session
 * table. The servers written there are read back from the live connection, so they reflect what
 * libpq settled on from string, environment and defaults. The caller owns the connection and
 * closes it with PQfinish. A failure comes back as null or false, with libpq's message in `error`
 * when that pointer is given.
 */
#include "hostsession.h"

#include <libpq-fe.h>
#include <QList>
#include <utility>
#include <vector>

namespace host {

pg_conn* connect(const QString& conninfo, QString* error) {
    const QByteArray info = conninfo.toUtf8();
    // Defaults that the connection string and the PG* environment override: a server that does not answer is
    // given up after a few seconds (then the next one listed is tried), and of several servers only the primary
    // takes the session, so that after a failover the same settings reach the new primary.
    std::vector<const char*> keys, values;
    // A keyword passed here would beat its environment variable, so it is added only when the
    // variable is unset or empty.
    if (qEnvironmentVariableIsEmpty("PGCONNECT_TIMEOUT")) {
        keys.push_back("connect_timeout");
        values.push_back("5");
    }
    if (qEnvironmentVariableIsEmpty("PGTARGETSESSIONATTRS")) {
        keys.push_back("target_session_attrs");
        values.push_back("read-write");
    }
    // Order decides who wins, because libpq keeps the last value of a repeated keyword. The
    // connection string expands at dbname, so it overrides the defaults pushed before it, while
    // application_name and options come later and override the string.
    for (const auto& [key, value] : {std::pair<const char*, const char*>{"dbname", info.constData()},
                                     {"application_name", "erp-host"},
                                     {"options", "-c datestyle=ISO,DMY"}}) {
        keys.push_back(key);
        values.push_back(value);
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    PGconn* conn = PQconnectdbParams(keys.data(), values.data(), 1);
    // A failed attempt still yields an object to release, and the message belongs to it, so it is
    // copied before PQfinish.
    if (PQstatus(conn) != CONNECTION_OK) {
        if (error) *error = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
        PQfinish(conn);
        return nullptr;
    }
    return conn;
}

Servers serversOf(pg_conn* conn) {
    QByteArray hosts, ports, attrs;
    if (PQconninfoOption* options = PQconninfo(conn)) {
        for (PQconninfoOption* o = options; o->keyword; ++o) {
            const QByteArray keyword = o->keyword, value = o->val ? o->val : "";
            if (keyword == "host") hosts = value;
            if (keyword == "port") ports = value;
            // "any" sets no condition on the server, so it counts as no setting and attrs stays
            // empty.
            if (keyword == "target_session_attrs" && value != "any") attrs = value;
        }
        PQconninfoFree(options);
    }
    const QList<QByteArray> hostList = hosts.split(',');
    if (hostList.size() < 2) {
        // One server: as it was reached.
        const QByteArray host = PQhost(conn);
        // A host that starts with "/" is a socket directory and takes no port; "db1" on 5432
        // becomes "db1:5432".
        return {host.startsWith('/') ? host : host + ':' + PQport(conn), PQport(conn), attrs};
    }
    // Every server listed, each with its port (one port given serves them all).
    const QList<QByteArray> portList = ports.split(',');
    QList<QByteArray> entries;
    for (qsizetype i = 0; i < hostList.size(); ++i) {
        // Hosts "a,b" with ports "5432,5433" pair up as "a:5432,b:5433"; with the single port
        // "5432" both entries get it.
        const QByteArray port = portList.size() == hostList.size() ? portList[i] : portList.value(0);
        entries << (hostList[i].startsWith('/') || port.isEmpty() ? hostList[i] : hostList[i] + ':' + port);
    }
    return {entries.join(','), ports, attrs};
}

namespace {

bool run(pg_conn* conn, const char* sql, const std::vector<QByteArray>& args, QString* error) {
    std::vector<const char*> values;
    // Only pointers are collected, so `args` must outlive the call. An empty array is sent as an
    // empty string, not as NULL.
    for (const QByteArray& a : args) values.push_back(a.constData());
    PGresult* result = PQexecParams(conn, sql, int(values.size()), nullptr, values.data(), nullptr, nullptr, 0);
    const auto status = PQresultStatus(result);
    const bool ok = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
    if (!ok && error) *error = QString::fromUtf8(PQresultErrorMessage(result)).trimmed();
    PQclear(result);
    return ok;
}

}  // namespace

bool writeSessionRows(pg_conn* conn, const SessionSettings& settings, QString* error) {
    const QByteArray company = QByteArray::number(settings.company);
    // Runs before the inserts, so a refused company leaves no rows behind.
    if (!run(conn, "SELECT vemra.set_nls_parameters(), vemra.pkg_vemra__set_empresa($1)", {company}, error))
        return false;
    const Servers servers = serversOf(conn);
    std::vector<std::pair<QByteArray, QByteArray>> rows = {
        {"*BDE*LANGUAGE", QByteArray::number(settings.language)},
        {"*BDE*DEFAULT COMPANY", company},
        {"*BDE*SERVER NAME", servers.serverName},
        {"*BDE*PORT", servers.ports},
        {"*BDE*DATABASE NAME", PQdb(conn)},
        {"*BDE*USER NAME", PQuser(conn)},
    };
    if (!servers.targetSessionAttrs.isEmpty())
        rows.emplace_back("*BDE*TARGET SESSION ATTRS", servers.targetSessionAttrs);
    // n_value numbers the rows from 1 in list order: language is 1, user name 6, and the optional
    // attributes row 7.
    int order = 1;
    for (const auto& [name, value] : rows) {
        if (!run(conn, "INSERT INTO vemra.vemra_session (name, c_value, n_value) VALUES ($1, $2, $3)",
                 {name, value, QByteArray::number(order++)}, error))
            return false;
    }
    return true;
}

}  // namespace host
