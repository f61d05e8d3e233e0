/*
 * Opens the host's database connection and fills in the session state a module will look for.
 * connect comes first, and the caller owns the connection it returns; writeSessionRows then works
 * on that open connection. Both report failure through their return value and put the server's
 * text in `error` when one is given.
 */
#include "hostsession.h"

#include <libpq-fe.h>
#include <vector>

namespace host {

pg_conn* connect(const QString& conninfo, QString* error) {
    const QByteArray info = conninfo.toUtf8();
    // With "dbname" expanded as a connection string, the entries after it override the same
    // settings inside that string.
    const char* keys[] = {"dbname", "application_name", "options", nullptr};
    const char* values[] = {info.constData(), "erp-host", "-c datestyle=ISO,DMY", nullptr};
    PGconn* conn = PQconnectdbParams(keys, values, 1);
    if (PQstatus(conn) != CONNECTION_OK) {
        if (error) *error = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
        // A failed attempt still returns an object that must be freed, and the message is copied
        // first because it belongs to that object.
        PQfinish(conn);
        return nullptr;
    }
    return conn;
}

namespace {

bool run(pg_conn* conn, const char* sql, const std::vector<QByteArray>& args, QString* error) {
    // These pointers borrow from `args`, which must stay alive until the statement has run.
    std::vector<const char*> values;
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
    if (!run(conn, "SELECT vemra.set_nls_parameters(), vemra.pkg_vemra__set_empresa($1)", {company}, error))
        return false;
    const QByteArray host = PQhost(conn);
    // A host that starts with '/' is a socket directory and is written alone; otherwise the port
    // follows, as in "localhost:5432".
    const QByteArray server = host.startsWith('/') ? host : host + ':' + PQport(conn);
    const std::vector<std::pair<QByteArray, QByteArray>> rows = {
        {"*BDE*LANGUAGE", QByteArray::number(settings.language)},
        {"*BDE*DEFAULT COMPANY", company},
        {"*BDE*SERVER NAME", server},
        {"*BDE*PORT", PQport(conn)},
        {"*BDE*DATABASE NAME", PQdb(conn)},
        {"*BDE*USER NAME", PQuser(conn)},
    };
    // n_value numbers the rows from 1 in the order of the list.
    int order = 1;
    for (const auto& [name, value] : rows) {
        if (!run(conn, "INSERT INTO vemra.vemra_session (name, c_value, n_value) VALUES ($1, $2, $3)",
                 {name, value, QByteArray::number(order++)}, error))
            return false;
    }
    return true;
}

}  // namespace host
