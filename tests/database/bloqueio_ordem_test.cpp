#include "db/database.h"
#include "db/error.h"
#include "db/pipeline.h"
#include "db/transaction.h"
#include "testdb.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QUuid>

// A recording on an order whose row another session holds (another station's stuck transaction, a long report)
// ends at the transaction's lock limit with the lock-timeout error and records nothing; the same confirmation,
// retried once the row is free, records once, and a second retry of it records nothing more.

namespace {

using namespace std::chrono_literals;

void exec(pg_conn* conn, const char* sql) {
    PGresult* r = PQexec(conn, sql);
    const auto status = PQresultStatus(r);
    const std::string message = PQresultErrorMessage(r);
    PQclear(r);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) throw std::runtime_error(message);
}

TEST(BloqueioOrdem, ARecordingOnAHeldOrderEndsAtTheLimitAndTheRetryRecordsOnce) {
    testsupport::ModuleDatabase base;
    // 12.5 kg on a scale is below the product's minimum: here the company weighs anything above zero.
    base.admin(QStringLiteral("UPDATE vemra_pcp.parametros SET limite_peso_minimo = 0, limite_peso_maximo = 1000000"));
    db::Database& banco = base.main();
    banco.setLockTimeout(300ms);
    pg_conn* outra = base.connectAs(QStringLiteral("SUPERVISOR"));
    const QString chave = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QByteArray documento =
        QStringLiteral(
            "{\"chave\": \"%1\", \"id_ordem_producao\": 1001, \"pecas\": [{\"peso\": \"12.500\","
            " \"colunas\": {\"sequencial_produto\": 1, \"nome_terminal\": \"TESTE\"}}]}")
            .arg(chave)
            .toUtf8();
    const auto grava = [&] {
        db::Pipeline envio(banco);
        db::Transaction t(banco, envio);
        envio.add(QStringLiteral("SELECT vemra_pec.pkg_pesagem_desossa__grava_confirmacao($1::jsonb) ->> 'ja_gravada'"),
                  {db::toWire(QString::fromUtf8(documento))});
        const std::vector<db::Result> r = envio.run();
        t.commit();
        return r.back().value(0, 0).toString();
    };
    const auto gravadas = [&] {
        return base
            .adminValue(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa WHERE chave_confirmacao = '%1'")
                            .arg(chave))
            .toInt();
    };

    exec(outra, "BEGIN; SELECT 1 FROM vemra_pcp.ordem_producao WHERE id_ordem_producao = 1001 FOR UPDATE");
    for (int vez = 0; vez < 2; ++vez) {  // the operator may press again while the row is still held
        SCOPED_TRACE(vez);
        try {
            grava();
            ADD_FAILURE() << "recorded on a held order";
        } catch (const db::DatabaseError& e) {
            EXPECT_TRUE(e.lockTimeout()) << e.technicalText().toStdString();
        }
        EXPECT_FALSE(banco.inTransaction());
        EXPECT_EQ(gravadas(), 0);
    }
    exec(outra, "COMMIT");

    EXPECT_EQ(grava(), "false") << "recorded now";
    EXPECT_EQ(gravadas(), 1);
    EXPECT_EQ(grava(), "true") << "the same confirmation again is known as recorded";
    EXPECT_EQ(gravadas(), 1);
}

}  // namespace
