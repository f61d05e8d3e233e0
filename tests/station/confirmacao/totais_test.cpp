#include "db/transaction.h"
#include "gravacao_apoio.h"
#include "station/estorno/estornoetiquetas.h"

#include <gtest/gtest.h>
#include <QFile>
#include <atomic>
#include <memory>
#include <random>
#include <stdexcept>
#include <thread>

// Each order's running count and weight (vemra_pec.total_pesagem_ordem) against the plain sum of its weighings,
// after every step of sequences of recordings, reversals, rolled-back work and the administration's own writes; and
// the station's totals against the statement that summed the weighings every time.

namespace {

using confirmacao::Confirmacao;
using confirmacao::GravacaoPesagem;
using estorno::EstornoEtiquetas;

// Orders of three tables of the day, of a table of another day and of an industry table, with their products.
const double kOrdens[] = {1001, 1002, 1003, 1004, 1011, 1014, 1007};

class Totais : public GravacaoBase {
protected:
    Totais() {
        // The station's totals as they were read before the running totals: summing each order's weighings.
        QFile migracao(QStringLiteral(VEMRA_SOURCE_DIR "/db/migrations/0970_indices_historia.sql"));
        if (!migracao.open(QIODevice::ReadOnly)) throw std::runtime_error("0970_indices_historia.sql not found");
        const QString texto = QString::fromUtf8(migracao.readAll());
        const qsizetype inicio = texto.indexOf(QStringLiteral("CREATE OR REPLACE FUNCTION vemra_pec.totais_estacao"));
        const qsizetype fim = texto.indexOf(QStringLiteral("$fn$;"), inicio);
        if (inicio < 0 || fim < 0) throw std::runtime_error("the summing totals are not in 0970_indices_historia.sql");
        base.admin(texto.mid(inicio, fim + 5 - inicio)
                       .replace(QStringLiteral("vemra_pec.totais_estacao"), QStringLiteral("public.totais_somados")));
    }

    // The orders whose running count or weight differ from their weighings', as "order:count/weight" each; empty
    // when every order agrees.
    QString diferencas() {
        return admin(QStringLiteral(
            "SELECT string_agg(o.id_ordem_producao || ':' || coalesce(t.quantidade, 0) || '/' || coalesce(t.peso, 0)"
            "                  || ' <> ' || coalesce(s.quantidade, 0) || '/' || coalesce(s.peso, 0), ', ')"
            "  FROM vemra_pcp.ordem_producao o"
            "  LEFT JOIN vemra_pec.total_pesagem_ordem t ON t.id_ordem_producao = o.id_ordem_producao"
            "  LEFT JOIN (SELECT id_ordem_producao, count(*) AS quantidade, coalesce(sum(peso), 0) AS peso"
            "               FROM vemra_pec.pesagem_desossa GROUP BY id_ordem_producao) s"
            "    ON s.id_ordem_producao = o.id_ordem_producao"
            " WHERE coalesce(t.quantidade, 0) <> coalesce(s.quantidade, 0) OR coalesce(t.peso, 0) <> coalesce(s.peso, "
            "0)"));
    }

    // The orders (of kOrdens) whose station totals differ from the summing ones, for their own table and product
    // and for a product typed that is not the order's.
    QString totaisDiferentes() {
        return admin(QStringLiteral(
            "SELECT string_agg(DISTINCT o.id_ordem_producao::text, ', ')"
            "  FROM vemra_pcp.ordem_producao o"
            "  JOIN vemra_pcp.tabela_pcp t ON t.id_tabela_pcp = o.id_tabela_pcp"
            "  LEFT JOIN vemra_ven.produto p ON p.sequencial_produto = o.sequencial_produto"
            "  CROSS JOIN (VALUES (0), (1)) outro(e)"
            "  CROSS JOIN LATERAL (SELECT CASE WHEN outro.e = 1 THEN 1003 ELSE p.codigo_produto END AS codigo) c"
            " WHERE o.id_ordem_producao IN (1001, 1002, 1003, 1004, 1011, 1014, 1007)"
            "   AND (SELECT count(*)"
            "          FROM vemra_pec.totais_estacao(t.id_tabela_pcp, o.id_ordem_producao, c.codigo,"
            "                                        p.codigo_produto, t.origem, t.data_programacao) n,"
            "               public.totais_somados(t.id_tabela_pcp, o.id_ordem_producao, c.codigo,"
            "                                     p.codigo_produto, t.origem, t.data_programacao) s"
            "         WHERE ROW(n.*) IS NOT DISTINCT FROM ROW(s.*)) <> 1"));
    }

    // Both checks, with what the step was.
    void confere(const std::string& passo) {
        ASSERT_EQ(diferencas().toStdString(), "") << passo;
        ASSERT_EQ(totaisDiferentes().toStdString(), "") << passo;
    }

    static Confirmacao naOrdem(double ordem, int pecas, qint64 gramas, double lote = 0) {
        Confirmacao c = confirmacao(pecas, gramas, lote);
        c.idOrdemProducao = ordem;
        return c;
    }

    // Reverses a weighing as the reversal screen does, with every weighing of its lot.
    void estorna(double idPesagem) {
        std::optional<TEtiqueta> e = EstornoEtiquetas(banco()).pesagem(idPesagem);
        ASSERT_TRUE(e.has_value()) << idPesagem;
        e->ConfimadoEstorno = true;
        EstornoEtiquetas(banco()).estornarEtiquetas({*e});
    }
};

TEST_F(Totais, RecordingsReversalsAndEveryOtherWriteKeepEachOrdersTotalTheSumOfItsWeighings) {
    confere("the demo plant");
    GravacaoPesagem gravacao(banco());
    for (const unsigned semente : {1u, 2u, 3u}) {
        std::mt19937 sorteio(semente);
        const auto ate = [&](int n) { return int(sorteio() % unsigned(n)); };
        const auto ordem = [&] { return kOrdens[ate(int(std::size(kOrdens)))]; };
        const auto pesagemQualquer = [&] {
            return admin(QStringLiteral("SELECT id_pesagem_desossa FROM vemra_pec.pesagem_desossa"
                                        " ORDER BY id_pesagem_desossa OFFSET %1 LIMIT 1")
                             .arg(ate(conta(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa")))));
        };
        for (int passo = 0; passo < 40; ++passo) {
            const int acao = ate(8);
            std::string feito = "seed " + std::to_string(semente) + ", step " + std::to_string(passo) + ": ";
            if (acao <= 1) {
                // A confirmation of one to three pieces; some on a stock lot not consumed yet.
                const QString lote =
                    admin(QStringLiteral(
                              "SELECT min(id_lote_entrada) FROM vemra_pcp.lote_entrada WHERE coalesce(cancelado, 0) = 0"
                              " AND id_lote_entrada <= 9 AND id_lote_entrada > %1")
                              .arg(ate(9)));
                const double o = ordem();
                gravacao.grava(
                    naOrdem(o, 1 + ate(3), 500 + ate(90000), ate(2) && !lote.isEmpty() ? lote.toDouble() : 0));
                feito += "recorded on " + std::to_string(int(o));
            } else if (acao == 2) {
                // The label failed before the commit: nothing of it stays.
                EXPECT_THROW(gravacao.grava(naOrdem(ordem(), 2, 30000), [] { throw std::runtime_error("label"); }),
                             std::runtime_error);
                feito += "a recording rolled back";
            } else if (acao == 3) {
                // A batch of three boxes (a pallet's), the second one undone by its savepoint, then the batch kept
                // or dropped whole.
                const bool mantem = ate(2) == 0;
                db::Transaction lote(banco());
                gravacao.grava(naOrdem(1001, 1, 12000));
                {
                    db::Savepoint desfeita(banco());
                    gravacao.grava(naOrdem(1002, 1, 13000));
                }
                gravacao.grava(naOrdem(1003, 2, 14000));
                if (mantem) lote.commit();
                feito += mantem ? "a batch committed" : "a batch rolled back";
            } else if (acao == 4) {
                const QString id = pesagemQualquer();
                if (!id.isEmpty()) estorna(id.toDouble());
                feito += "reversed " + id.toStdString();
            } else if (acao == 5) {
                // The weighing's weight corrected by the administration, sometimes to none.
                const QString id = pesagemQualquer();
                base.admin(
                    QStringLiteral("UPDATE vemra_pec.pesagem_desossa SET peso = %1 WHERE id_pesagem_desossa = %2")
                        .arg(ate(4) == 0 ? QStringLiteral("NULL") : QString::number(ate(80000) / 1000.0, 'f', 3), id));
                feito += "weight of " + id.toStdString() + " changed";
            } else if (acao == 6) {
                // Weighings moved to another order, in one statement.
                const double o = ordem();
                base.admin(QStringLiteral("UPDATE vemra_pec.pesagem_desossa SET id_ordem_producao = %1"
                                          " WHERE id_pesagem_desossa IN (%2, %3)")
                               .arg(o)
                               .arg(pesagemQualquer(), pesagemQualquer()));
                feito += "weighings moved to " + std::to_string(int(o));
            } else {
                // Weighings written and deleted behind the station, several orders in one statement.
                base.admin(QStringLiteral(
                    "INSERT INTO vemra_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, peso,"
                    " data_movimento)"
                    " SELECT nextval('vemra_pec.sq_pesagem_desossa'), o, 900 + n, CASE WHEN n = 2 THEN NULL"
                    " ELSE n * 1.25 END, clock_timestamp() FROM generate_series(1, 3) n, (VALUES (1004), (1011)) "
                    "v(o)"));
                base.admin(QStringLiteral(
                    "DELETE FROM vemra_pec.pesagem_desossa WHERE id_pesagem_desossa IN"
                    " (SELECT id_pesagem_desossa FROM vemra_pec.pesagem_desossa WHERE sq_conta_corrente_saida IS NULL"
                    "   AND id_ordem_producao IN (1004, 1011, 1014) ORDER BY id_pesagem_desossa DESC LIMIT 4)"));
                feito += "written and deleted directly";
            }
            ASSERT_FALSE(banco().inTransaction()) << feito;
            confere(feito);
            if (HasFatalFailure()) return;
        }
    }
    // Every weighing gone at once.
    base.admin(QStringLiteral("TRUNCATE vemra_pec.pesagem_desossa CASCADE"));
    confere("every weighing truncated");
}

TEST_F(Totais, TerminalsRecordingAndReversingOnOneOrderAtOnceLoseNoWeighing) {
    constexpr int kTerminais = 6;
    constexpr int kConfirmacoes = 12;
    std::vector<std::unique_ptr<db::Database>> bancos;
    for (int i = 0; i < kTerminais; ++i) {
        bancos.push_back(std::make_unique<db::Database>(QStringLiteral("Terminal_%1").arg(i)));
        bancos.back()->attach(base.connectAs());
        bancos.back()->exec(QStringLiteral("SELECT vemra.set_nls_parameters(), vemra.pkg_vemra__set_empresa(1)"));
    }
    std::atomic<int> prontos{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < kTerminais; ++i) {
        threads.emplace_back([&, i] {
            db::Database& b = *bancos[std::size_t(i)];
            ++prontos;
            while (prontos < kTerminais) std::this_thread::yield();
            try {
                for (int n = 0; n < kConfirmacoes; ++n) {
                    // Most on one order, some on another of its table: both in the same totals.
                    const confirmacao::Resultado r =
                        GravacaoPesagem(b).grava(naOrdem(n % 4 == 3 ? 1002 : 1001, 1 + n % 2, 10000 + 37 * i + n));
                    // Every third one the terminal reverses the last weighing it recorded.
                    if (n % 3 == 2) {
                        std::optional<TEtiqueta> e = EstornoEtiquetas(b).pesagem(r.pecas.back().idPesagemDesossa);
                        if (!e) throw std::runtime_error("the weighing just recorded is not found");
                        e->ConfimadoEstorno = true;
                        EstornoEtiquetas(b).estornarEtiquetas({*e});
                    }
                }
            } catch (const std::exception& e) {
                ADD_FAILURE() << "terminal " << i << ": " << e.what();
            }
        });
    }
    for (std::thread& t : threads) t.join();
    for (auto& b : bancos) b->detach();
    // Every terminal's weighings are in everyone's totals: 6 x (18 pieces - 4 reversed) after the demo's 9.
    EXPECT_EQ(conta(QStringLiteral("SELECT sum(quantidade) FROM vemra_pec.total_pesagem_ordem"
                                   " WHERE id_ordem_producao IN (1001, 1002)")),
              9 + kTerminais * (18 - 4));
    confere("six terminals at once");
}

TEST_F(Totais, OnlyTheWeighingsWriteTheTotalsAndALoadWithoutTriggersIsMadeGoodByTheRebuild) {
    // The station's user reads the totals but cannot write them.
    EXPECT_EQ(banco()
                  .exec(QStringLiteral("SELECT quantidade FROM vemra_pec.total_pesagem_ordem"
                                       " WHERE id_ordem_producao = 1001"))
                  .value(0, 0)
                  .toInt(),
              6);
    for (const char* escrita :
         {"UPDATE vemra_pec.total_pesagem_ordem SET quantidade = 0",
          "INSERT INTO vemra_pec.total_pesagem_ordem VALUES (1003, 1, 1)", "DELETE FROM vemra_pec.total_pesagem_ordem"})
        EXPECT_THROW(banco().exec(QString::fromLatin1(escrita)), vemra::Error) << escrita;
    EXPECT_THROW(banco().exec(QStringLiteral("SELECT vemra_pec.refaz_total_pesagem_ordem()")), vemra::Error);

    // A load that switches the triggers off leaves the totals behind until they are made again.
    base.admin(QStringLiteral(
        "SET session_replication_role = replica;"
        "INSERT INTO vemra_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, peso, data_movimento)"
        " SELECT 5000 + n, 1001 + n % 3, 500 + n, n * 0.5, clock_timestamp() FROM generate_series(1, 30) n;"
        "RESET session_replication_role"));
    ASSERT_NE(diferencas().toStdString(), "");
    base.admin(QStringLiteral("SELECT vemra_pec.refaz_total_pesagem_ordem()"));
    confere("after the rebuild");
}

}  // namespace
