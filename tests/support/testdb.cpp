/*
 * Gives a test its own database on the shared test server and the libpq connections to work in it.
 * The constructor clones the template through a short-lived superuser session. After that, fixture
 * SQL shares one superuser connection opened on first use, while connections for ERP users are
 * kept in a list. The destructor closes both kinds before it drops the database, so the pointers
 * handed out are valid only as long as the object. Failures are thrown as std::runtime_error,
 * except in the destructor.
 */
#include "testdb.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <QAtomicInt>
#include <QCoreApplication>
#include <QFile>
#include <stdexcept>

namespace testsupport {
namespace {

QString env(const char* name) {
    const QString value = qEnvironmentVariable(name);
    if (value.isEmpty())
        throw std::runtime_error(std::string(name) + " is not set: run the tests through './run test'");
    return value;
}

pg_conn* connectOrThrow(const QString& conninfo, const QByteArray& password = {}) {
    const QByteArray info = conninfo.toUtf8();
    // With expand_dbname set to 1, "dbname" carries the whole option string. The password travels
    // as its own entry, so it needs no quoting; libpq skips the entry when it is null. The
    // passfile that does not exist keeps a developer's ~/.pgpass from supplying one.
    const char* keys[] = {"dbname", "password", "passfile", nullptr};
    const char* values[] = {info.constData(), password.isEmpty() ? nullptr : password.constData(),
                            "/nonexistent/pgpass", nullptr};
    pg_conn* conn = PQconnectdbParams(keys, values, 1);
    if (PQstatus(conn) != CONNECTION_OK) {
        // PQfinish frees the text PQerrorMessage points to, so it is copied first.
        const std::string message = PQerrorMessage(conn);
        PQfinish(conn);
        throw std::runtime_error("test connection failed: " + message);
    }
    return conn;
}

void execOrThrow(pg_conn* conn, const QString& sql) {
    PGresult* r = PQexec(conn, sql.toUtf8().constData());
    const auto status = PQresultStatus(r);
    const std::string message = PQresultErrorMessage(r);
    PQclear(r);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error("admin SQL failed: " + message + "\n" + sql.toStdString());
}

QString serverAdminInfo(const QString& database) {
    // The superuser's ports, when they differ from the ones the ERP users reach (a proxy in between).
    const QString adminPort = qEnvironmentVariable("VEMRA_TEST_PGADMINPORT");
    return QStringLiteral("host=%1 port=%2 user=postgres dbname=%3")
        .arg(env("VEMRA_TEST_PGSOCKET"), adminPort.isEmpty() ? env("VEMRA_TEST_PGPORT") : adminPort, database);
}

}  // namespace

QString passwordOf(const QString& user) {
    QFile file(env("VEMRA_TEST_CREDENTIALS"));
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("credentials file missing");
    // The '=' is part of the match, so a longer user name with the same beginning is not taken.
    // For "OPERADOR=abc" the value starts at 8 + 1 = 9. The first matching line wins.
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith(user.toUtf8() + '=')) return QString::fromUtf8(line.mid(user.size() + 1)).trimmed();
    throw std::runtime_error("no password for " + user.toStdString());
}

TestDatabase::TestDatabase() {
    static QAtomicInt counter;
    // The process id separates test programs running at once, and the counter separates databases
    // within one: process 4242 makes t_4242_0, then t_4242_1. Lower case and digits let the name
    // stand unquoted in SQL.
    name_ = QStringLiteral("t_%1_%2").arg(QCoreApplication::applicationPid()).arg(counter.fetchAndAddRelaxed(1));
    pg_conn* server = connectOrThrow(serverAdminInfo(QStringLiteral("postgres")));
    try {
        execOrThrow(server, QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(name_, env("VEMRA_TEST_TEMPLATE")));
    } catch (...) {
        PQfinish(server);
        throw;
    }
    PQfinish(server);
    // The scratch tables a test creates in the ERP's schema to try the data layer on (vemra.teste_...) are the
    // test's own: the weighing role writes them, as it writes no table of the ERP that the migrations did not
    // open to it.
    admin(
        QStringLiteral("ALTER DEFAULT PRIVILEGES IN SCHEMA vemra GRANT SELECT, INSERT, UPDATE, DELETE ON TABLES"
                       " TO vemra_user"));
}

TestDatabase::~TestDatabase() {
    for (pg_conn* c : connections_) PQfinish(c);
    if (admin_) PQfinish(admin_);
    // A destructor must not let an exception out, or the program terminates, so a failed drop is
    // recorded as a test failure instead.
    try {
        pg_conn* server = connectOrThrow(serverAdminInfo(QStringLiteral("postgres")));
        // FORCE ends sessions still open on the database, which would otherwise block the drop.
        execOrThrow(server, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name_));
        PQfinish(server);
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
    }
}

QString TestDatabase::conninfo(const QString& user) const {
    return QStringLiteral("host=%1 port=%2 dbname=%3 user=%4")
        .arg(env("VEMRA_TEST_PGHOST"), env("VEMRA_TEST_PGPORT"), name_, user);
}

pg_conn* TestDatabase::connectAs(const QString& user) {
    pg_conn* conn = connectOrThrow(conninfo(user), passwordOf(user).toUtf8());
    execOrThrow(conn, QStringLiteral("SELECT vemra.set_nls_parameters(), vemra.pkg_vemra__set_empresa(1)"));
    // From here the destructor closes the connection; a test must not call PQfinish on it.
    connections_.push_back(conn);
    return conn;
}

pg_conn* TestDatabase::adminConnection() {
    if (!admin_) admin_ = connectOrThrow(serverAdminInfo(name_));
    return admin_;
}

void TestDatabase::reconnectAdmin() {
    if (admin_) PQfinish(admin_);
    admin_ = nullptr;
}

void TestDatabase::admin(const QString& sql) {
    execOrThrow(adminConnection(), sql);
}

QVariant TestDatabase::adminValue(const QString& sql) {
    // No row gives an invalid QVariant; a NULL in the first row gives a valid one holding a null
    // QString.
    const QStringList column = adminColumn(sql);
    return column.isEmpty() ? QVariant() : QVariant(column.first());
}

QStringList TestDatabase::adminColumn(const QString& sql) {
    PGresult* r = PQexec(adminConnection(), sql.toUtf8().constData());
    // Stricter than execOrThrow: a statement that returns no result set, such as a plain UPDATE,
    // throws here although it ran.
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        const std::string message = PQresultErrorMessage(r);
        PQclear(r);
        throw std::runtime_error("admin query failed: " + message);
    }
    QStringList values;
    for (int i = 0; i < PQntuples(r); ++i)
        values << (PQgetisnull(r, i, 0) ? QString() : QString::fromUtf8(PQgetvalue(r, i, 0)));
    PQclear(r);
    return values;
}

// The connection stays in the base's list. Members of a derived class are destroyed before the
// base destructor runs, so main_ is gone by the time the connection is closed.
ModuleDatabase::ModuleDatabase(const QString& user) {
    main_.attach(connectAs(user));
}

}  // namespace testsupport
