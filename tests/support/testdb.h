#pragma once

#include "db/database.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

struct pg_conn;

namespace testsupport {

// The password the test cluster gave an ERP user (OPERADOR, SUPERVISOR, CONSULTA).
QString passwordOf(const QString& user);

// A fresh ERP database cloned from the template (migrations and demo plant), dropped when the test ends.
class TestDatabase {
public:
    TestDatabase();
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    const QString& name() const { return name_; }
    // libpq connection options for an ERP user over TCP, without the password.
    QString conninfo(const QString& user) const;
    // A new connection as an ERP user, authenticated with the user's password; closed with the database.
    pg_conn* connectAs(const QString& user = QStringLiteral("OPERADOR"));
    // Runs SQL as the superuser in this database (fixtures, checks behind the module's back).
    void admin(const QString& sql);
    // First column of the first row of an administrative query; null when there is no row.
    QVariant adminValue(const QString& sql);
    QStringList adminColumn(const QString& sql);
    // The next administrative statement opens a new connection (to whichever server is the primary by then).
    void reconnectAdmin();

private:
    pg_conn* adminConnection();

    QString name_;
    pg_conn* admin_ = nullptr;
    std::vector<pg_conn*> connections_;
};

// The module's shared connection "Data_Base", adopted on a fresh database as an ERP user.
class ModuleDatabase : public TestDatabase {
public:
    explicit ModuleDatabase(const QString& user = QStringLiteral("OPERADOR"));
    db::Database& main() { return main_; }

private:
    db::Database main_{QStringLiteral("Data_Base")};
};

}  // namespace testsupport
