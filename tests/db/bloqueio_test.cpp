#include "db/database.h"
#include "db/error.h"
#include "db/pipeline.h"
#include "db/transaction.h"
#include "testdb.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <functional>

// A transaction of the module waits for a row another session holds only as long as its limit: then it fails
// with the lock-timeout error, nothing of it stays, the session's own setting is untouched, and the same work
// succeeds once the row is free.

namespace {

using namespace std::chrono_literals;
using testsupport::ModuleDatabase;

void exec(pg_conn* conn, const char* sql) {
    PGresult* r = PQexec(conn, sql);
    const auto status = PQresultStatus(r);
    const std::string message = PQresultErrorMessage(r);
    PQclear(r);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) throw std::runtime_error(message);
}

struct Bloqueio : ::testing::Test {
    ModuleDatabase database;
    db::Database& main = database.main();
    pg_conn* outra = nullptr;

    void SetUp() override {
        database.admin(
            QStringLiteral("CREATE TABLE vemra.teste_bloqueio (id int PRIMARY KEY, n int);"
                           "INSERT INTO vemra.teste_bloqueio VALUES (1, 0);"
                           "GRANT SELECT, UPDATE ON vemra.teste_bloqueio TO vemra_user"));
        outra = database.connectAs(QStringLiteral("SUPERVISOR"));
        main.setLockTimeout(300ms);
    }
    int n() { return database.adminValue(QStringLiteral("SELECT n FROM vemra.teste_bloqueio")).toInt(); }
    QString sessao() { return main.exec(QStringLiteral("SHOW lock_timeout")).value(0, 0).toString(); }
};

// The two ways a transaction begins: on its own, and with its BEGIN at the head of a pipeline.
struct Caminho {
    const char* nome;
    std::uint64_t idas;  // round trips of the work, the same with the limit as without it
    std::function<void(db::Database&)> grava;
};

const Caminho kCaminhos[] = {
    {"plain BEGIN", 3,
     [](db::Database& banco) {
         db::Transaction t(banco);
         banco.execute(QStringLiteral("UPDATE vemra.teste_bloqueio SET n = n + 1 WHERE id = 1"));
         t.commit();
     }},
    {"pipelined BEGIN", 2,
     [](db::Database& banco) {
         db::Pipeline envio(banco);
         db::Transaction t(banco, envio);
         envio.add(QStringLiteral("UPDATE vemra.teste_bloqueio SET n = n + 1 WHERE id = 1"));
         envio.add(QStringLiteral("SELECT current_setting('lock_timeout')"));
         const std::vector<db::Result> r = envio.run();
         // The limit rides with the BEGIN without an answer of its own: the caller's answers keep their places.
         ASSERT_EQ(r.size(), 3u);
         EXPECT_EQ(r[2].value(0, 0).toString(), "300ms");
         t.commit();
     }},
};

TEST_F(Bloqueio, ARowHeldElsewhereEndsTheTransactionAtItsLimitAndTheRetryRecordsOnce) {
    const QString antes = sessao();
    for (const Caminho& caminho : kCaminhos) {
        SCOPED_TRACE(caminho.nome);
        const int inicial = n();
        exec(outra, "BEGIN; SELECT * FROM vemra.teste_bloqueio WHERE id = 1 FOR UPDATE");
        try {
            caminho.grava(main);
            ADD_FAILURE() << "the held row was written";
        } catch (const db::DatabaseError& e) {
            EXPECT_TRUE(e.lockTimeout()) << e.technicalText().toStdString();
            EXPECT_EQ(e.message(), db::lockTimeoutMessage());
            EXPECT_TRUE(e.technicalText().contains(QStringLiteral("lock timeout"))) << "the server's words are kept";
        }
        EXPECT_FALSE(main.inTransaction()) << "the owner rolled the failed transaction back";
        EXPECT_EQ(sessao(), antes) << "the limit was the transaction's only";
        exec(outra, "ROLLBACK");
        EXPECT_EQ(n(), inicial) << "nothing of the refused work stays";

        main.resetTraffic();
        caminho.grava(main);
        EXPECT_EQ(n(), inicial + 1);
        EXPECT_EQ(main.traffic().roundTrips, caminho.idas) << "the limit costs no round trip of its own";
    }
}

TEST_F(Bloqueio, TheStatementsCountedAreTheOnesTheCallerSent) {
    for (const Caminho& caminho : kCaminhos) {
        SCOPED_TRACE(caminho.nome);
        int vistos = 0;
        main.beforeStatement = [&](const QString&) { ++vistos; };
        main.resetTraffic();
        caminho.grava(main);
        main.beforeStatement = nullptr;
        EXPECT_EQ(main.traffic().statements, std::uint64_t(vistos));
    }
    // BEGIN alone, the update, COMMIT; BEGIN, the update, the setting's read, COMMIT.
    main.resetTraffic();
    kCaminhos[0].grava(main);
    EXPECT_EQ(main.traffic().statements, 3u);
    main.resetTraffic();
    kCaminhos[1].grava(main);
    EXPECT_EQ(main.traffic().statements, 4u);
}

TEST_F(Bloqueio, NoLimitLeavesTheSessionsOwnSetting) {
    main.setLockTimeout(0ms);
    main.exec(QStringLiteral("SET lock_timeout = '7s'"));
    db::Transaction t(main);
    EXPECT_EQ(sessao(), "7s");
    t.commit();
    main.setLockTimeout(-5ms);
    EXPECT_EQ(main.lockTimeout(), 0ms) << "a negative limit is none";
}

TEST(BloqueioPadrao, TheDefaultIsAFewSecondsAndTheSettingChangesIt) {
    struct Caso {
        const char* valor;
        std::chrono::milliseconds esperado;
    };
    const Caso casos[] = {{nullptr, 5000ms}, {"1500", 1500ms}, {" 800 ", 800ms},
                          {"0", 0ms},        {"-1", 5000ms},   {"abc", 5000ms}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor ? c.valor : "(unset)");
        if (c.valor)
            qputenv("VEMRA_ESPERA_BLOQUEIO_MS", c.valor);
        else
            qunsetenv("VEMRA_ESPERA_BLOQUEIO_MS");
        EXPECT_EQ(db::Database::defaultLockTimeout(), c.esperado);
        db::Database banco(QStringLiteral("Data_Base_Bloqueio"));
        EXPECT_EQ(banco.lockTimeout(), c.esperado);
    }
    qunsetenv("VEMRA_ESPERA_BLOQUEIO_MS");
}

}  // namespace
