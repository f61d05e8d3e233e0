/*
 * Checks that statements queued in a Pipeline travel together and still behave like single ones in
 * their results and errors. Statements are added first and nothing reaches the server until run()
 * or a transaction's commit sends them. Round trips are counted by the connection, so the tests
 * reset its traffic just before the part they measure. A Transaction can put its BEGIN in the
 * queue or its COMMIT ahead of it.
 */
#include "db/pipeline.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "testdb.h"

#include <gtest/gtest.h>

namespace {

using testsupport::ModuleDatabase;

// Reads through the admin session, so an uncommitted insert does not count.
int count(ModuleDatabase& database, const char* sql) {
    return database.adminValue(QString::fromLatin1(sql)).toInt();
}

TEST(Pipeline, SendsEveryStatementInOneRoundTripAndAnswersInOrder) {
    ModuleDatabase database;
    db::Database& main = database.main();
    main.resetTraffic();
    db::Pipeline p(main);
    // Parameters can be positional, already in wire form as here (41 + 1 = 42), or named as in the
    // next statement, where both spellings of nome take the same value and give abab.
    p.add(QStringLiteral("SELECT $1::int + 1"), {db::toWire(41)});
    p.add(QStringLiteral("SELECT :NOME || :nome"), {{QStringLiteral("nome"), QStringLiteral("ab")}});
    p.add(QStringLiteral("SELECT 3"));
    const std::vector<db::Result> r = p.run();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].value(0, 0).toInt(), 42);
    EXPECT_EQ(r[1].value(0, 0).toString(), "abab");
    EXPECT_EQ(r[2].value(0, 0).toInt(), 3);
    EXPECT_EQ(main.traffic().roundTrips, 1u);
    EXPECT_EQ(main.traffic().statements, 3u);
    // Running empties the queue, so a second run returns no results instead of sending the
    // statements again.
    EXPECT_TRUE(p.empty());
    EXPECT_TRUE(p.run().empty());
    main.exec(QStringLiteral("SELECT 1"));  // the connection is out of pipeline mode
}

TEST(Pipeline, TheFirstFailureIsTheStatementsOwnErrorAndTheRestIsSkipped) {
    ModuleDatabase database;
    database.admin(QStringLiteral("CREATE TABLE vemra.teste_t (n numeric PRIMARY KEY)"));
    db::Database& main = database.main();
    {
        db::Pipeline p(main);
        // The pipeline is declared before the transaction, so it still exists when the transaction
        // is destroyed and rolls back.
        db::Transaction t(main, p);
        EXPECT_TRUE(t.owns());
        EXPECT_FALSE(main.inTransaction());  // BEGIN waits in the pipeline
        p.add(QStringLiteral("INSERT INTO vemra.teste_t VALUES (1)"));
        // The first insert has succeeded by now, this statement fails and the last insert is
        // skipped. The exception names this statement, and the rollback removes row 1 too, leaving
        // a count of 0.
        p.add(QStringLiteral("SELECT 1 / 0"));
        p.add(QStringLiteral("INSERT INTO vemra.teste_t VALUES (2)"));
        try {
            p.run();
            FAIL() << "no failure";
        } catch (const db::DatabaseError& e) {
            EXPECT_EQ(e.sqlState(), "22012");
            EXPECT_TRUE(e.technicalText().contains(QStringLiteral("SELECT 1 / 0")));
        }
        EXPECT_TRUE(main.transactionFailed());
    }  // rolled back
    EXPECT_FALSE(main.inTransaction());
    EXPECT_EQ(count(database, "SELECT count(*) FROM vemra.teste_t"), 0);
}

TEST(Pipeline, ACommitAndTheStatementsAfterItShareOneRoundTrip) {
    ModuleDatabase database;
    database.admin(QStringLiteral("CREATE TABLE vemra.teste_t (n numeric PRIMARY KEY)"));
    db::Database& main = database.main();
    {
        db::Transaction t(main);
        main.execute(QStringLiteral("INSERT INTO vemra.teste_t VALUES (1)"));
        main.resetTraffic();
        db::Pipeline depois(main);
        depois.add(QStringLiteral("SELECT count(*) FROM vemra.teste_t"));
        // The COMMIT goes ahead of the queued SELECT in the same round trip. Its own answer is not
        // among the results, so r holds one entry, the count of 1.
        const std::vector<db::Result> r = t.commit(depois);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].value(0, 0).toInt(), 1);
        EXPECT_EQ(main.traffic().roundTrips, 1u);
    }
    EXPECT_EQ(count(database, "SELECT count(*) FROM vemra.teste_t"), 1);
    // A failed transaction's COMMIT is a rollback, and is reported as the failure it is.
    {
        db::Transaction t(main);
        main.execute(QStringLiteral("INSERT INTO vemra.teste_t VALUES (2)"));
        // The duplicate key fails the transaction, so row 2 is lost with it and the final count is
        // still 1.
        EXPECT_THROW(main.execute(QStringLiteral("INSERT INTO vemra.teste_t VALUES (1)")), db::DatabaseError);
        db::Pipeline depois(main);
        depois.add(QStringLiteral("SELECT 1"));
        EXPECT_THROW(t.commit(depois), db::DatabaseError);
    }
    EXPECT_FALSE(main.inTransaction());
    EXPECT_EQ(count(database, "SELECT count(*) FROM vemra.teste_t"), 1);
}

}  // namespace
