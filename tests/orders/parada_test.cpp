/*
 * Drives the stop tracking of a production line against a real module database, on a server clock
 * that the tests move by assigning a member. Control follows the operator's path: gerenciarParada
 * sets the program and line and picks up a stop left open, paradaManual or paradaOciosa starts
 * one, a category and then a reason are chosen, and encerra closes it. Results are checked twice,
 * in the returned codes and in the table rows read back through the admin connection, so a code
 * that disagrees with what was stored is noticed.
 */
#include "orders/parada.h"
#include "db/database.h"
#include "db/query.h"
#include "testdb.h"
#include "texto.h"

#include <gtest/gtest.h>
#include <QDateTime>

namespace {

using testsupport::ModuleDatabase;

// The demo plant as the template holds it: this workstation is "TESTE", which weighed on production table 101
// of line 1 this morning; line 2 has no weighings.
class ParadaTest : public ::testing::Test {
protected:
    // GoogleTest builds the fixture's members before it calls SetUp, so this assignment comes
    // after controle has been constructed.
    void SetUp() override { qputenv("ClientName", "TESTE"); }
    void TearDown() override { qunsetenv("ClientName"); }

    // Gives one string per stop, in id order. concat_ws leaves NULLs out together with their
    // separator, so a column that may be NULL has to be wrapped in coalesce to keep its place.
    QStringList paradas(const QString& colunas) {
        return database.adminColumn(QStringLiteral("SELECT concat_ws('|', %1) FROM vemra_pcp.controle_parada_producao"
                                                   " ORDER BY id_controle_parada_producao")
                                        .arg(colunas));
    }

    ModuleDatabase database;
    // Declared before controle, whose lambda reads it at each call: assigning a new value here is
    // enough to move the clock.
    QDateTime servidor{QDate::currentDate(), QTime(10, 5, 0)};
    ControleParada controle{database.main(), [this] { return servidor; }};
};

// Two minutes become 2 * 60000 = 120000 ms. Zero and negative minutes give the same 30000 ms as
// 0.5, so the idle timer never gets an interval of zero.
TEST(Parada, IdleTimeComesFromMinutesWithHalfAMinuteForNothingOrLess) {
    struct Caso {
        double minutos;
        int ms;
    };
    for (const Caso c : {Caso{0, 30000}, Caso{-3, 30000}, Caso{2, 120000}, Caso{0.5, 30000}, Caso{10, 600000}})
        EXPECT_EQ(ControleParada::intervaloDosMinutos(c.minutos), c.ms) << c.minutos;
}

// Hours don't wrap at 24: 37 * 3600 + 5 seconds read 37:00:05. A negative duration shows as zero.
TEST(Parada, TheChronometerCountsHoursPastADay) {
    struct Caso {
        qint64 segundos;
        const char* texto;
    };
    for (const Caso c : {Caso{0, "00:00:00"}, Caso{121, "00:02:01"}, Caso{3661, "01:01:01"},
                         Caso{37 * 3600 + 5, "37:00:05"}, Caso{-4, "00:00:00"}})
        EXPECT_EQ(ControleParada::formataDuracao(c.segundos), c.texto) << c.segundos;
}

TEST_F(ParadaTest, AnIdleStopIsDatedFromWhenTheStationWentIdleTimedAndClosedWithItsReason) {
    database.admin(
        QStringLiteral("UPDATE vemra_pcp.parametros SET tempo_ocioso_ctrl_paradas = 2"
                       " WHERE codigo_empresa = 1"));
    // False means that no open stop was found for this station. The two minutes just stored come
    // back as 120000 ms.
    EXPECT_FALSE(controle.gerenciarParada(TPrograma::EntradaProducao, 1));
    EXPECT_EQ(controle.intervaloOcioso(), 120000);

    // The clock stands at 10:05:00 and the station has been idle for two minutes by now, so the
    // stop is dated 10:03:00.
    ASSERT_EQ(controle.paradaOciosa(), ControleParada::Inicio::Registrada);
    const QString hoje = QDate::currentDate().toString(Qt::ISODate);
    EXPECT_EQ(paradas(QStringLiteral("id_linha_producao, id_tabela_pcp, estacao_trabalho, data_hora_inicio, operador,"
                                     " origem_parada, coalesce(data_hora_final::text, 'aberta')")),
              QStringList{QStringLiteral("1|101|TESTE|%1 10:03:00|OPERADOR|0|aberta").arg(hoje)});
    ASSERT_TRUE(controle.parada());
    EXPECT_EQ(controle.parada()->descricaoLinhaProducao, "DESOSSA BOVINOS - LINHA 1");
    EXPECT_EQ(controle.parada()->descricaoEstacaoTrabalho, "Desossa TESTE");

    servidor = servidor.addSecs(1);
    // From 10:03:00 to 10:05:01 is 121 seconds.
    EXPECT_EQ(controle.cronometro(), "00:02:01");  // just over the idle time at the first tick

    controle.escolheCategoria(4);
    // A category alone doesn't close the stop. The refusal leaves it open, so the same stop can be
    // closed below once a reason is chosen.
    EXPECT_EQ(controle.encerra(), ControleParada::Fechamento::FaltaMotivo);
    controle.escolheMotivo(9);
    servidor = QDateTime(QDate::currentDate(), QTime(10, 20, 0));
    EXPECT_EQ(controle.encerra(), ControleParada::Fechamento::Gravada);
    EXPECT_EQ(paradas(QStringLiteral("data_hora_final, id_categoria_parada_motivo, operador")),
              QStringList{QStringLiteral("%1 10:20:00|9|OPERADOR").arg(hoje)});
    EXPECT_FALSE(controle.parada());
}

TEST_F(ParadaTest, AStopNeedsAnOrderActiveAtTheStationOnTheWatchedLine) {
    controle.gerenciarParada(TPrograma::EntradaProducao, 2);  // no weighings on line 2
    EXPECT_EQ(controle.paradaManual(), ControleParada::Inicio::SemOrdemAtiva);
    EXPECT_EQ(controle.paradaOciosa(), ControleParada::Inicio::SemOrdemAtiva);

    controle.atualizaLinhaProducao(1);
    // Without a table set, only weighings of the current day make an order active, so moving them
    // all back one day leaves none.
    database.admin(
        QStringLiteral("UPDATE vemra_pec.pesagem_desossa SET data_movimento = data_movimento - interval '1 day'"));
    EXPECT_EQ(controle.paradaManual(), ControleParada::Inicio::SemOrdemAtiva);  // only yesterday's weighings

    // Once a manual stop named a production table, its weighings of any day count, and only they.
    controle.setIdTabelaPCP(102);
    // Table 102 has no weighings from this station, while 101 has those moved to yesterday.
    EXPECT_EQ(controle.paradaOciosa(), ControleParada::Inicio::SemOrdemAtiva);
    controle.setIdTabelaPCP(101);
    EXPECT_EQ(controle.paradaManual(), ControleParada::Inicio::Registrada);
    // A manual stop starts at the server's present time; the idle interval isn't subtracted.
    EXPECT_EQ(controle.dataInicial, servidor);

    database.admin(
        QStringLiteral("UPDATE vemra_pcp.tabela_pcp SET data_encerramento = now() WHERE id_tabela_pcp = 101"));
    EXPECT_EQ(controle.paradaManual(), ControleParada::Inicio::SemOrdemAtiva);  // a closed table is not active
    // The refused attempts wrote no rows: the one here is the manual stop registered above.
    EXPECT_EQ(paradas(QStringLiteral("id_tabela_pcp")).size(), 1);
}

TEST_F(ParadaTest, AnotherCategoryForgetsTheReasonAndReasonsBelongToTheirCategory) {
    const std::vector<ItemParada> categorias = controle.categorias();
    ASSERT_EQ(categorias.size(), 5u);
    EXPECT_EQ(categorias.front().descricao, QStringLiteral("FALTA DE MATÉRIA-PRIMA"));  // by description
    const std::vector<ItemParada> motivos = controle.motivos(4);
    ASSERT_EQ(motivos.size(), 3u);
    EXPECT_EQ(motivos.front().descricao, QStringLiteral("Almoço"));

    controle.escolheCategoria(4);
    controle.escolheMotivo(10);
    controle.escolheCategoria(1);
    // Zero stands for no reason chosen.
    EXPECT_EQ(controle.motivoEscolhido(), 0);
    // No stop was started in this test, so the missing reason is reported ahead of the missing
    // stop.
    EXPECT_EQ(controle.encerra(), ControleParada::Fechamento::FaltaMotivo);
}

TEST_F(ParadaTest, AStopLeftOpenIsFoundAgainAndTakenOverByTheUserAtTheStation) {
    // Both stops are open, but 51 belongs to another station and must be neither resumed nor
    // changed.
    database.admin(
        QStringLiteral("INSERT INTO vemra_pcp.controle_parada_producao (id_controle_parada_producao, id_linha_producao,"
                       " id_tabela_pcp, estacao_trabalho, data_hora_inicio, operador, origem_parada)"
                       " VALUES (50, 1, 101, 'TESTE', current_date - 1 + time '18:00', 'SUPERVISOR', 0),"
                       "        (51, 1, 101, 'OUTRA', current_date + time '08:00', 'SUPERVISOR', 0)"));
    ASSERT_TRUE(controle.gerenciarParada(TPrograma::EntradaProducao, 1));
    EXPECT_EQ(controle.parada()->id, 50);
    EXPECT_EQ(controle.dataInicial, QDateTime(QDate::currentDate().addDays(-1), QTime(18, 0)));
    // From 18:00 yesterday to 10:05 today.
    EXPECT_EQ(controle.cronometro(), "16:05:00");
    // Only stop 50 changes hands; 51 keeps its operator.
    EXPECT_EQ(paradas(QStringLiteral("operador")), (QStringList{"OPERADOR", "SUPERVISOR"}));

    controle.escolheCategoria(1);
    controle.escolheMotivo(3);
    EXPECT_EQ(controle.encerra(), ControleParada::Fechamento::Gravada);
    // Stop 51 is still open, yet it doesn't count at this station.
    EXPECT_FALSE(controle.gerenciarParada(TPrograma::EntradaProducao, 1));
}

TEST_F(ParadaTest, FailedWritesAreReportedAndLeaveTheCallersTransactionUsable) {
    controle.gerenciarParada(TPrograma::EntradaProducao, 1);
    database.admin(QStringLiteral("REVOKE INSERT ON vemra_pcp.controle_parada_producao FROM vemra_user"));
    // In PostgreSQL a failed statement makes the rest of its transaction unusable. The insert
    // fails inside a transaction of the caller's to show that the failure is contained and the
    // caller can go on.
    database.main().startTransaction();
    EXPECT_EQ(controle.paradaManual(), ControleParada::Inicio::Falhou);
    EXPECT_FALSE(database.main().transactionFailed());
    // A stop that couldn't be stored isn't kept in memory either.
    EXPECT_FALSE(controle.parada());
    database.main().rollback();

    database.admin(
        QStringLiteral("GRANT INSERT ON vemra_pcp.controle_parada_producao TO vemra_user;"
                       "REVOKE UPDATE ON vemra_pcp.controle_parada_producao FROM vemra_user"));
    // Starting a stop needs INSERT and closing it needs UPDATE, so with these grants the start
    // succeeds and only encerra fails.
    ASSERT_EQ(controle.paradaManual(), ControleParada::Inicio::Registrada);
    controle.escolheCategoria(1);
    controle.escolheMotivo(3);
    EXPECT_EQ(controle.encerra(), ControleParada::Fechamento::Falhou);
    EXPECT_EQ(paradas(QStringLiteral("coalesce(data_hora_final::text, 'aberta')")), QStringList{"aberta"});
}

TEST_F(ParadaTest, TheProductionExitLooksAtTheLotsTheStationProduced) {
    database.admin(
        QStringLiteral("UPDATE vemra_pcp.lote_entrada SET nome_terminal = 'TESTE', id_tabela_pcp = 102,"
                       " data_producao = current_date WHERE id_lote_entrada = 4"));
    // For this program the active table comes from the station's lots. The weighings would give
    // 101, so 102 in the row proves which source was used, and origin 1 tells the stop from those
    // of the entry program.
    controle.gerenciarParada(TPrograma::SaidaProducao, 1);
    ASSERT_EQ(controle.paradaManual(), ControleParada::Inicio::Registrada);
    EXPECT_EQ(paradas(QStringLiteral("id_tabela_pcp, origem_parada")), QStringList{"102|1"});
}

}  // namespace
