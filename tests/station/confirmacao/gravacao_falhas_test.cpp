/*
 * Strains the recording of confirmations in two ways: many stations confirming at the same moment,
 * and the server process dying in the middle of one. The first suite releases its threads
 * together, each on its own connection, and counts how each one ended. The second counts the
 * statements of an undisturbed confirmation, then repeats it once for each of them, with the
 * connection killed just before that statement. Both judge by what the tables hold afterwards, so
 * a partial record shows up as a wrong count or a gap in the numbers.
 */
#include "db/error.h"
#include "gravacao_apoio.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

namespace {

using confirmacao::CommitIncerto;
using confirmacao::Confirmacao;
using confirmacao::GravacaoPesagem;
using confirmacao::LoteJaConsumido;

class Concorrencia : public GravacaoBase {
protected:
    // What happened to each of `estacoes` stations confirming at once, each on a connection of its own.
    enum class Desfecho { Gravou, LoteConsumido, Outro };
    // Runs one thread per station and returns the outcomes by station index. confirmacaoDa is
    // called from all the threads at once, so it must not change anything shared.
    std::vector<Desfecho> confirmaAoMesmoTempo(int estacoes, const std::function<Confirmacao(int)>& confirmacaoDa) {
        std::vector<std::unique_ptr<db::Database>> bancos;
        for (int i = 0; i < estacoes; ++i) {
            bancos.push_back(std::make_unique<db::Database>(QStringLiteral("Estacao_%1").arg(i)));
            bancos.back()->attach(base.connectAs());
        }
        // Sized before the threads start and written only at each thread's own index, so it needs
        // no lock. A station that fails in some other way keeps Outro and is missing from the
        // counts.
        std::vector<Desfecho> desfechos(std::size_t(estacoes), Desfecho::Outro);
        std::atomic<int> prontas{0};
        std::vector<std::thread> threads;
        for (int i = 0; i < estacoes; ++i) {
            threads.emplace_back([&, i] {
                const Confirmacao c = confirmacaoDa(i);
                // A starting line: each thread builds its confirmation first and then spins until
                // all are ready, so that the calls to grava really overlap.
                ++prontas;
                while (prontas < estacoes) std::this_thread::yield();
                try {
                    GravacaoPesagem(*bancos[std::size_t(i)]).grava(c);
                    desfechos[std::size_t(i)] = Desfecho::Gravou;
                } catch (const LoteJaConsumido&) {
                    desfechos[std::size_t(i)] = Desfecho::LoteConsumido;
                } catch (const std::exception& e) {
                    // An exception that left the thread's function would terminate the whole test
                    // program, so it is turned into a test failure here.
                    ADD_FAILURE() << e.what();
                }
            });
        }
        for (std::thread& t : threads) t.join();
        for (auto& b : bancos) b->detach();
        return desfechos;
    }
};

TEST_F(Concorrencia, TwentyStationsOnOneOrderTakeUniqueGapFreeNumbers) {
    // Even stations confirm one piece and odd ones two: 10 x 1 + 10 x 2 = 30 rows. Station i
    // weighs 1000 + i grams and 0 + 1 + ... + 19 = 190, so the sum must be 20.190 kg.
    const auto desfechos = confirmaAoMesmoTempo(20, [](int i) { return confirmacao(1 + i % 2, 1000 + i); });
    EXPECT_EQ(std::count(desfechos.begin(), desfechos.end(), Desfecho::Gravou), 20);
    // 30 pieces after the demo's 6 weighings: 7 to 36, each once, and every gram of every station.
    EXPECT_EQ(admin(QStringLiteral("SELECT concat_ws('|', count(*), count(DISTINCT numero), min(numero), max(numero),"
                                   " sum(peso)) FROM vemra_pec.pesagem_desossa"
                                   " WHERE id_ordem_producao = 1001 AND chave_confirmacao IS NOT NULL")),
              QStringLiteral("30|30|7|36|%1").arg(QString::number((20 * 1000 + 190) / 1000.0, 'f', 3)));
}

TEST_F(Concorrencia, TwentyStationsOnOneLotRecordItOnce) {
    // Each station has a key of its own, so the other 19 are rival confirmations and not retries:
    // they must end in LoteJaConsumido, not in a second exit of the lot.
    const auto desfechos = confirmaAoMesmoTempo(20, [](int) { return confirmacao(1, 12450, 1); });
    EXPECT_EQ(std::count(desfechos.begin(), desfechos.end(), Desfecho::Gravou), 1);
    EXPECT_EQ(std::count(desfechos.begin(), desfechos.end(), Desfecho::LoteConsumido), 19);
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa WHERE id_lote_entrada = 1")), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM vemra_ven.conta_corrente_produto WHERE id_lote_entrada = 1")),
              1);
}

class Falhas : public GravacaoBase {
protected:
    // Ends the server process of the recording connection just before its `alvo`-th statement (counted from 1).
    void derrubaAntesDo(int alvo) {
        vistos_ = 0;
        banco().beforeStatement = [this, alvo](const QString&) {
            // The count is raised before it is compared, so it starts at 1 and a target of 0 never
            // matches: derrubaAntesDo(0) only counts.
            if (++vistos_ != alvo) return;
            // Asked at the moment of the kill, since a connection made again after an earlier loss
            // has another server process.
            const int pid = PQbackendPID(banco().handle());
            base.admin(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid));
            // pg_terminate_backend only sends the signal. Waiting until the process has left
            // pg_stat_activity, for 500 pauses of 10 ms at most, makes sure the statement meets a
            // dead connection.
            for (int i = 0;
                 i < 500 && conta(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE pid = %1").arg(pid)) > 0;
                 ++i)
                QThread::msleep(10);
        };
    }
    int vistos_ = 0;
};

TEST_F(Falhas, ALostConnectionAtAnyStatementNeverLeavesAPartialRecord) {
    GravacaoPesagem gravacao(banco());
    // A confirmation of two pieces, one of them quartered, costs this many statements when nothing fails.
    derrubaAntesDo(0);
    Confirmacao modelo = confirmacao(2, 20000);
    modelo.pecas[1].quarteio = quarteio(QString(), false);
    gravacao.grava(modelo, [&] { banco().exec(QStringLiteral("SELECT 1")); });  // a label rendered before the commit
    // The label's SELECT 1 runs on the same connection, so it is one of the four and gets its own
    // failure in the loop.
    const int statements = vistos_;
    ASSERT_EQ(statements, 4);

    // Counts whole confirmations, the model's included. Each leaves 2 weighings, 1 quartering with
    // its lot, and 2 stock entries (that lot in and out); the piece without a lot moves no stock.
    int gravadas = 1;
    for (int alvo = 1; alvo <= statements; ++alvo) {
        Confirmacao c = modelo;
        // With the model's key the call would be answered as a retry of a recorded confirmation.
        c.chave = QUuid::createUuid();
        derrubaAntesDo(alvo);
        try {
            gravacao.grava(c, [&] { banco().exec(QStringLiteral("SELECT 1")); });
            ADD_FAILURE() << "no failure before statement " << alvo;
        } catch (const CommitIncerto& e) {
            // Only CommitIncerto is caught, so any other exception fails the test. What it says
            // about the record must agree with the rows really there.
            EXPECT_EQ(e.gravada, linhasDa(c) == 2) << "statement " << alvo;
            EXPECT_EQ(e.message(), e.gravada ? QStringLiteral("A pesagem foi gravada.")
                                             : QStringLiteral("A pesagem não foi gravada."));
        }
        const int linhas = linhasDa(c);
        EXPECT_TRUE(linhas == 0 || linhas == 2) << linhas << " rows after a failure before statement " << alvo;
        // Adds 1 if the two rows survived the lost connection and 0 if neither did.
        gravadas += linhas / 2;

        // The next confirmation on the same connection and order works.
        derrubaAntesDo(0);
        Confirmacao proxima = modelo;
        proxima.chave = QUuid::createUuid();
        gravacao.grava(proxima);
        EXPECT_EQ(linhasDa(proxima), 2) << "after a failure before statement " << alvo;
        ++gravadas;
    }
    // Nothing half-done anywhere: every quartering and stock lot belongs to a recorded weighing.
    EXPECT_EQ(admin(QStringLiteral("SELECT concat_ws('|', (SELECT count(*) FROM vemra_pec.pesagem_desossa"
                                   "                        WHERE chave_confirmacao IS NOT NULL),"
                                   " (SELECT count(*) FROM vemra_pcp.quarteio WHERE origem = 'D'),"
                                   " (SELECT count(*) FROM vemra_pcp.lote_entrada WHERE origem = 'QA'),"
                                   " (SELECT count(*) FROM vemra_ven.conta_corrente_produto))")),
              QStringLiteral("%1|%2|%2|%3").arg(2 * gravadas).arg(gravadas).arg(2 * gravadas));
    // Confirmations that were lost must leave no hole in the order's numbers: the n-th recorded
    // piece has number 6 + n, after the demo's six.
    EXPECT_EQ(admin(QStringLiteral("SELECT string_agg(numero::text, ',' ORDER BY numero) = string_agg((6 + n)::text,"
                                   " ',' ORDER BY n) FROM (SELECT numero, row_number() OVER (ORDER BY numero) n"
                                   " FROM vemra_pec.pesagem_desossa WHERE id_ordem_producao = 1001"
                                   " AND chave_confirmacao IS NOT NULL) x")),
              "t");
}

}  // namespace
