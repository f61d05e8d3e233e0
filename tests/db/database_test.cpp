/*
 * Exercises the connection layer on a real server: adopting a host's libpq handle, errors, nested
 * transactions, savepoints, notices and logging in. Statements go through database.main(), while
 * results are checked from the fixture's separate admin session, which sees committed rows alone.
 * A Transaction begins or joins when it is constructed, and an owner that never committed rolls
 * back when it is destroyed, so several tests use inner blocks to end it before they count.
 */
#include "db/database.h"
#include "db/error.h"
#include "db/query.h"
#include "db/transaction.h"
#include "testdb.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

namespace {

using testsupport::ModuleDatabase;
using testsupport::passwordOf;

// Counts from the admin session, so rows that the main connection has inserted but not yet
// committed are left out.
int count(ModuleDatabase& database, const char* sql) {
    return database.adminValue(QString::fromLatin1(sql)).toInt();
}

TEST(Database, AdoptsAnOpenConnectionAndNeverClosesIt) {
    ModuleDatabase database;
    // The handle is kept before closing, because main() answers with nullptr afterwards and the
    // test needs it to attach again.
    pg_conn* handle = database.main().handle();
    database.main().close();
    EXPECT_EQ(database.main().handle(), nullptr);
    EXPECT_EQ(PQstatus(handle), CONNECTION_OK);  // still the host's
    database.main().attach(handle);
    EXPECT_TRUE(database.main().connected());
}

TEST(Database, ParametersCannotChangeWhileAttached) {
    ModuleDatabase database;
    // Parameters are refused while a handle is attached, and the order below is the one that
    // works: detach, set, attach the same handle.
    EXPECT_THROW(database.main().setParams({QStringLiteral("LANGUAGE=2")}), vemra::Error);
    pg_conn* handle = database.main().handle();
    database.main().detach();
    database.main().setParams({QStringLiteral("LANGUAGE=2"), QStringLiteral("DEFAULT COMPANY=1")});
    database.main().attach(handle);
    // Parameter names are matched in any letter case, and one that was not set reads as an empty
    // text instead of throwing.
    EXPECT_EQ(database.main().param(QStringLiteral("language")), "2");
    EXPECT_EQ(database.main().param(QStringLiteral("SERVER NAME")), "");
}

TEST(Database, FindsConnectionsByLogicalNameInAnyCase) {
    ModuleDatabase database;
    // The addresses are compared, so the search must return the registered object itself. An
    // unknown name gives nullptr.
    EXPECT_EQ(db::Database::find(QStringLiteral("data_base")), &database.main());
    EXPECT_EQ(db::Database::find(QStringLiteral("nenhum")), nullptr);
}

TEST(Database, ErrorsCarryTheServerMessageAndState) {
    ModuleDatabase database;
    try {
        database.main().execute(QStringLiteral("SELECT 1 / 0"));
        FAIL();
    } catch (const db::DatabaseError& e) {
        // 22012 is the standard state for division by zero. The message carries the server's text
        // alone, while the statement appears in the technical text.
        EXPECT_EQ(e.sqlState(), "22012");
        EXPECT_EQ(e.message(), "division by zero");
        EXPECT_TRUE(e.technicalText().contains(QStringLiteral("SELECT 1 / 0")));
    }
}

TEST(Transaction, BeginsOnlyWhenNoneIsActiveAndRollsBackWhenAbandoned) {
    ModuleDatabase database;
    database.admin(QStringLiteral("CREATE TABLE vemra.teste_t (n numeric)"));
    db::Database& main = database.main();
    {
        db::Transaction outer(main);
        EXPECT_TRUE(outer.owns());
        main.execute(QStringLiteral("INSERT INTO vemra.teste_t VALUES (1)"));
        {
            // The outer transaction is already active, so this one joins it without owning it, and
            // its commit leaves the decision to the outer one.
            db::Transaction inner(main);
            EXPECT_FALSE(inner.owns());
            inner.commit();  // belongs to the outer owner: nothing happens
        }
        EXPECT_TRUE(main.inTransaction());
    }  // abandoned: rolled back
    EXPECT_FALSE(main.inTransaction());
    // Row 1 was rolled back with the abandoned owner in spite of the inner commit. The next block
    // commits row 2, so the count afterwards is 1.
    EXPECT_EQ(count(database, "SELECT count(*) FROM vemra.teste_t"), 0);
    {
        db::Transaction t(main);
        main.execute(QStringLiteral("INSERT INTO vemra.teste_t VALUES (2)"));
        t.commit();
    }
    EXPECT_EQ(count(database, "SELECT count(*) FROM vemra.teste_t"), 1);
}

// The server answers COMMIT in a failed transaction with ROLLBACK and no error: the layer must not take it for
// a commit, whether the owner or the connection is asked.
TEST(Transaction, ACommitThatDidNotCommitFails) {
    ModuleDatabase database;
    database.admin(QStringLiteral("CREATE TABLE vemra.teste_t (n numeric PRIMARY KEY)"));
    db::Database& main = database.main();
    // Both passes insert the same key into the same table. The second can do so because the first
    // one's failed commit left no row behind.
    for (const bool viaOwner : {true, false}) {
        SCOPED_TRACE(viaOwner ? "the owner commits" : "the connection commits");
        db::Transaction t(main);
        main.execute(QStringLiteral("INSERT INTO vemra.teste_t VALUES (1)"));
        try {
            // The duplicate key puts the whole transaction in the failed state on the server;
            // catching the exception here does not repair that.
            main.execute(QStringLiteral("INSERT INTO vemra.teste_t VALUES (1)"));  // absorbed without a savepoint
        } catch (const db::DatabaseError&) {
        }
        try {
            viaOwner ? t.commit() : main.commit();
            ADD_FAILURE() << "the commit was reported as done";
        } catch (const db::DatabaseError& e) {
            EXPECT_EQ(e.message(), "A transação foi desfeita por um erro anterior: nada foi gravado.");
        }
        // The transaction is over even though the commit threw, so the owner's destructor has
        // nothing left to roll back.
        EXPECT_FALSE(main.inTransaction());
        EXPECT_EQ(count(database, "SELECT count(*) FROM vemra.teste_t"), 0);
    }
}

// Someone else (the error window) ends the owner's failed transaction: a stand-in keeps the owner's further
// statements from committing one by one, and the owner refuses to commit. A transaction a record screen's save
// committed together with the owner's work is simply done.
TEST(Transaction, AnOwnerLearnsThatSomeoneElseEndedItsTransaction) {
    ModuleDatabase database;
    database.admin(QStringLiteral("CREATE TABLE vemra.teste_t (n numeric PRIMARY KEY)"));
    db::Database& main = database.main();
    {
        db::Transaction t(main);
        main.execute(QStringLiteral("INSERT INTO vemra.teste_t VALUES (1)"));
        EXPECT_THROW(main.execute(QStringLiteral("INSERT INTO vemra.teste_t VALUES (1)")), db::DatabaseError);
        // This rolls the failed transaction back while its owner t is still alive and does not
        // know of it.
        main.endFailedTransaction();
        EXPECT_EQ(count(database, "SELECT count(*) FROM vemra.teste_t"), 0);
        // A new transaction takes the place of the one that ended. Row 2 goes into it and is lost
        // when t refuses to commit, so the table stays empty.
        main.standInForOwner();
        EXPECT_TRUE(main.inTransaction());
        main.execute(QStringLiteral("INSERT INTO vemra.teste_t VALUES (2)"));
        EXPECT_THROW(t.commit(), db::DatabaseError);
        EXPECT_FALSE(main.inTransaction());
    }
    EXPECT_EQ(count(database, "SELECT count(*) FROM vemra.teste_t"), 0);
    {
        db::Transaction t(main);
        main.execute(QStringLiteral("INSERT INTO vemra.teste_t VALUES (3)"));
        main.commit();
        main.standInForOwner();  // nothing to stand in for
        EXPECT_FALSE(main.inTransaction());
        t.commit();
    }
    EXPECT_EQ(count(database, "SELECT count(*) FROM vemra.teste_t"), 1);
}

// While the module has adopted the host's connection, the module's notices go to its own log; afterwards the
// host's notice processor gets them again, the module's code being possibly gone.
TEST(Database, GivesTheHostsNoticeHandlingBackWhenItLetsGo) {
    ModuleDatabase database;
    pg_conn* handle = database.main().handle();
    // Detaching first takes the module's notice processor off the handle, so the one installed
    // below plays the part of the host's and is found by the next attach.
    database.main().detach();
    QStringList hostNotices;
    PQsetNoticeProcessor(
        handle, [](void* notices, const char* text) { static_cast<QStringList*>(notices)->append(text); },
        &hostNotices);
    // This calls libpq directly, past the database layer, so the notice goes to whichever
    // processor the handle has at that moment. PQexec returns a result that must be released with
    // PQclear.
    const auto notice = [&] { PQclear(PQexec(handle, "DO $$ BEGIN RAISE NOTICE 'aviso'; END $$")); };
    // Both ways of letting go, detach and close, must give the processor back.
    for (const bool close : {false, true}) {
        database.main().attach(handle);
        // If the second attach simply remembered the processor in place, it would remember the
        // module's own and the host's would be lost.
        database.main().attach(handle);  // again: still the host's processor to give back
        database.main().execute(QStringLiteral("DO $$ BEGIN RAISE NOTICE 'aviso do modulo'; END $$"));
        notice();
        EXPECT_TRUE(hostNotices.isEmpty());
        close ? database.main().close() : database.main().detach();
        notice();
        // Exactly one notice arrives: the two raised while attached went elsewhere. The assertion
        // stops the test before first() would read an empty list.
        ASSERT_EQ(hostNotices.size(), 1);
        EXPECT_TRUE(hostNotices.first().contains(QStringLiteral("aviso")));
        hostNotices.clear();
    }
}

TEST(Savepoint, AnAbsorbedFailureLeavesTheTransactionUsable) {
    ModuleDatabase database;
    database.admin(QStringLiteral("CREATE TABLE vemra.teste_t (n numeric PRIMARY KEY)"));
    db::Database& main = database.main();
    db::Transaction t(main);
    main.execute(QStringLiteral("INSERT INTO vemra.teste_t VALUES (1)"));
    // The duplicate insert fails inside a savepoint, and false reports that. Rolling back to the
    // savepoint keeps row 1 and lets row 2 follow, so the commit stores two rows.
    EXPECT_FALSE(
        db::absorbFailure(main, [&] { main.execute(QStringLiteral("INSERT INTO vemra.teste_t VALUES (1)")); }));
    EXPECT_FALSE(main.transactionFailed());
    main.execute(QStringLiteral("INSERT INTO vemra.teste_t VALUES (2)"));
    t.commit();
    EXPECT_EQ(count(database, "SELECT count(*) FROM vemra.teste_t"), 2);
    // Outside a transaction the savepoint is not needed and nothing breaks.
    EXPECT_TRUE(db::absorbFailure(main, [&] { main.execute(QStringLiteral("SELECT 1")); }));
}

TEST(OwnConnection, LogsInWithTheTypedPasswordOnly) {
    ModuleDatabase database;
    // This connection logs in by itself with host, port and user, instead of adopting a handle as
    // main() does.
    db::Database login(QStringLiteral("Database_Login"));
    const QStringList server{QStringLiteral("HOST=") + qEnvironmentVariable("VEMRA_TEST_PGHOST"),
                             QStringLiteral("PORT=") + qEnvironmentVariable("VEMRA_TEST_PGPORT"),
                             QStringLiteral("DATABASE NAME=") + database.name()};
    login.setParams(server + QStringList{QStringLiteral("USER NAME=SUPERVISOR"), QStringLiteral("PASSWORD=errada")});
    EXPECT_THROW(login.open(), db::DatabaseError);
    EXPECT_FALSE(login.connected());

    // libpq falls back to this variable when no password is given. It holds the right password
    // here, so the open below would succeed if the fallback were not prevented.
    qputenv("PGPASSWORD", passwordOf(QStringLiteral("SUPERVISOR")).toUtf8());  // never used
    login.setParams(server + QStringList{QStringLiteral("USER NAME=SUPERVISOR")});
    EXPECT_THROW(login.open(), db::DatabaseError);
    // Removed before the last attempt, so that login can succeed through its own parameters alone.
    qunsetenv("PGPASSWORD");

    login.setParams(server + QStringList{QStringLiteral("USER NAME=SUPERVISOR"),
                                         QStringLiteral("PASSWORD=") + passwordOf(QStringLiteral("SUPERVISOR"))});
    login.open();
    EXPECT_TRUE(login.connected());
    // Shows that the server really asked for the password and did not let the user in by another
    // method.
    EXPECT_TRUE(login.usedPassword());
    db::Query q(login);
    q.setSql(QStringLiteral("SELECT session_user::text u"));
    q.open();
    EXPECT_EQ(q.field(QStringLiteral("u")).asString(), "SUPERVISOR");
}

}  // namespace
