/*
 * Drives EntradaProducao against a test database and checks its list of production orders and what
 * can be done with them. The usual path is preparaTela, selecionaLinha for a line other than the
 * default, a date in dataDesossa, then localiza, which opens Q_PesagemDesossa. localizaOrdem makes
 * one row current, and ordem, podeAbrirEstacao, encerraOrdem and desativaEntrada work from that
 * row. Tests change the data through the admin connection, before the search to set up a rule or
 * after it to make the list stale. The last test needs no database and checks row colours.
 */
#include "orders/entradaproducao.h"
#include "common/clock.h"
#include "db/database.h"
#include "db/error.h"
#include "testdb.h"
#include "texto.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <QDateTime>

namespace {

using testsupport::ModuleDatabase;

// The entry screen's rules on the demo plant of today, at workstation "TESTE".
class EntradaTest : public ::testing::Test {
protected:
    // The user decides which connection the database opens, and the location rules depend on it.
    // The body runs after the members are built, so ClientName is set when entrada already exists
    // but before a test calls preparaTela.
    explicit EntradaTest(const QString& usuario = QStringLiteral("OPERADOR")) : database(usuario) {
        qputenv("ClientName", "TESTE");
    }
    ~EntradaTest() override { qunsetenv("ClientName"); }

    // The screen being shown on a line, searching today.
    void mostra(double linha = 0) {
        // The line is chosen after preparaTela, and the date is set before the search. A linha of
        // 0 keeps the default line. A failed ASSERT returns from this helper alone: the test is
        // marked as failed but goes on.
        entrada.preparaTela();
        if (linha) {
            ASSERT_TRUE(entrada.selecionaLinha(linha));
        }
        entrada.dataDesossa = QDate::currentDate();
        ASSERT_EQ(entrada.localiza(), EntradaProducao::Busca::Aberta);
    }
    // Rows of the list as "order|SITUACAO_TABELA_PCP|SITUACAO_OP".
    QStringList lista() {
        // Walks the screen's own query, not a copy, and leaves it past the last row. A test that
        // wants a current order after this calls localizaOrdem or searches again.
        QStringList linhas;
        db::Query& q = entrada.Q_PesagemDesossa;
        for (q.first(); !q.eof(); q.next())
            linhas << QStringLiteral("%1|%2|%3")
                          .arg(q.field(QStringLiteral("ID_ORDEM_PRODUCAO")).asString(),
                               q.field(QStringLiteral("SITUACAO_TABELA_PCP")).asString(),
                               q.field(QStringLiteral("SITUACAO_OP")).asString());
        return linhas;
    }
    QStringList ordens() {
        QStringList ids;
        for (const QString& l : lista()) ids << l.section(QLatin1Char('|'), 0, 0);
        return ids;
    }

    // Stands before entrada because entrada's initialiser calls database.main(); on destruction
    // entrada goes first, while the database is still there. The lambda reads servidor at each
    // call, so a test moves the server's clock by assigning to it.
    ModuleDatabase database;
    QDateTime servidor = QDateTime::currentDateTime();
    EntradaProducao entrada{database.main(), [this] { return servidor; }};
};

TEST_F(EntradaTest, TheDefaultLineListsTheOrdersOfTodayWithTheirDerivedStates) {
    mostra();
    EXPECT_EQ(entrada.idLinha(), 1);  // the company's first deboning line
    EXPECT_EQ(entrada.NomeTerminal, "TESTE");
    EXPECT_FALSE(entrada.UsandoLocalProducao);
    EXPECT_EQ(entrada.LocalProducao, 0);
    EXPECT_EQ(lista(), (QStringList{
                           "1001|Iniciada|Ativa",
                           "1002|Iniciada|Ativa",
                           "1003|Iniciada|Ativa",
                           "1004|Programada|Programada",
                           "1005|Programada|Desativada",  // started by production control, never activated
                           "1006|Encerrada|Desativada",
                       }));
    // Scale parameters of the workstation.
    EXPECT_TRUE(entrada.parametro_balanca);
    EXPECT_EQ(entrada.AliasTerminal, "Desossa TESTE");
    EXPECT_EQ(entrada.numero_decimais, 3);
    EXPECT_EQ(entrada.parametroBalanca(QStringLiteral("ROTINA")).toString(), "G");
    EXPECT_TRUE(entrada.utilizaControleParadas());
    EXPECT_FALSE(entrada.controlaProducaoTerminal());
}

TEST_F(EntradaTest, RealizadaSumsTheWeightOfKilogramOrdersAndCountsTheWeighingsOfOthers) {
    // The two new weighings tell the ways of adding apart: a sum would give 10.5 and a count of
    // the weights present 1, while counting rows gives 2.
    database.admin(QStringLiteral(
        "UPDATE vemra_pcp.ordem_producao SET codigo_unidade_medida = NULL WHERE id_ordem_producao = 1003;"
        "INSERT INTO vemra_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, peso, data_movimento)"
        " VALUES (90, 1003, 1, 10.5, now()), (91, 1003, 2, NULL, now())"));
    mostra();
    const QString soma = database
                             .adminValue(QStringLiteral(
                                 "SELECT sum(peso) FROM vemra_pec.pesagem_desossa WHERE id_ordem_producao = 1001"))
                             .toString();
    auto realizada = [&](double ordem) {
        EXPECT_TRUE(entrada.localizaOrdem(ordem));
        return entrada.ordem(QStringLiteral("PESADAS")).toDouble();
    };
    EXPECT_DOUBLE_EQ(realizada(1001), soma.toDouble());  // KG
    EXPECT_DOUBLE_EQ(realizada(1002), 3);                // UN: three weighings
    EXPECT_DOUBLE_EQ(realizada(1003), 2);                // no unit: counted, a weighing without weight too
    EXPECT_DOUBLE_EQ(realizada(1004), 0);
}

TEST_F(EntradaTest, AtALocationAnOrderWeighedOnlyElsewhereIsNotListed) {
    // The setting and the user's location must be in place before mostra calls preparaTela.
    // Weighings 7 and 8 go to room 3 and 9 to room 4, so order 1002 shows 2 of its 3. Order 1001
    // was weighed in room 4 alone and drops out, while 1003 and 1004, without a weighing, stay.
    database.admin(
        QStringLiteral("UPDATE vemra_pcp.parametros SET producao_por_local = 1 WHERE codigo_empresa = 1;"
                       "INSERT INTO vemra_pcp.local_producao VALUES (3, 1, 'Sala C'), (4, 1, 'Sala D');"
                       "INSERT INTO vemra_pcp.local_producao_usuario VALUES (9, 1, 3, 'operador');"
                       "UPDATE vemra_pec.pesagem_desossa SET id_local_producao = 4 WHERE id_pesagem_desossa <= 6;"
                       "UPDATE vemra_pec.pesagem_desossa SET id_local_producao = 3 WHERE id_pesagem_desossa IN (7, 8);"
                       "UPDATE vemra_pec.pesagem_desossa SET id_local_producao = 4 WHERE id_pesagem_desossa = 9;"));
    mostra();
    EXPECT_TRUE(entrada.UsandoLocalProducao);
    EXPECT_EQ(entrada.LocalProducao, 3);  // the user's location, whatever the case of the user name
    EXPECT_EQ(ordens(), (QStringList{"1002", "1003", "1004", "1005", "1006"}));
    ASSERT_TRUE(entrada.localizaOrdem(1002));
    EXPECT_EQ(entrada.ordem(QStringLiteral("PESADAS")).toDouble(), 2);  // only its weighings here
    EXPECT_EQ(entrada.ordem(QStringLiteral("DESCRICAO_LOCAL")).toString(), "3 - Sala C");
}

TEST_F(EntradaTest, AUserWithoutTheLocationTheCompanyNeedsGetsNoList) {
    database.admin(QStringLiteral("UPDATE vemra_pcp.parametros SET producao_por_local = 1 WHERE codigo_empresa = 1"));
    // mostra is not used here because it insists on an open list. LocalProducao tells two cases
    // apart: 0 where the company works without locations, -1 where it needs one and the user has
    // none. In the second, localiza leaves the query closed, so there is no current order to open
    // the station with.
    entrada.preparaTela();
    entrada.dataDesossa = QDate::currentDate();
    EXPECT_EQ(entrada.LocalProducao, -1);
    EXPECT_EQ(entrada.localiza(), EntradaProducao::Busca::SemLocal);
    EXPECT_FALSE(entrada.Q_PesagemDesossa.isOpen());
    EXPECT_FALSE(entrada.temOrdem());
    EXPECT_EQ(entrada.podeAbrirEstacao(), EntradaProducao::Abertura::SemOrdem);
}

class EntradaSupervisorTest : public EntradaTest {
protected:
    // The user is fixed when the fixture is built, so testing as another user takes another
    // fixture class.
    EntradaSupervisorTest() : EntradaTest(QStringLiteral("SUPERVISOR")) {}
};

TEST_F(EntradaSupervisorTest, ALineOfAnotherCompanyBringsThatCompanysLocation) {
    database.admin(QStringLiteral(  // company 2 assigns its orders to stations
        "INSERT INTO vemra_pcp.ordem_producao_terminal SELECT 1015, id_parametro_balanca"
        "  FROM vemra_pcp.parametro_balanca WHERE estacao = 'TESTE' ON CONFLICT DO NOTHING"));
    mostra();
    EXPECT_FALSE(entrada.UsandoLocalProducao);
    // The first company worked without locations, so selecionaLinha has to work the location out
    // anew instead of keeping what preparaTela found.
    ASSERT_TRUE(entrada.selecionaLinha(6));  // company 2 produces per location; the supervisor works in room A
    EXPECT_TRUE(entrada.UsandoLocalProducao);
    EXPECT_EQ(entrada.LocalProducao, 1);
    ASSERT_EQ(entrada.localiza(), EntradaProducao::Busca::Aberta);
    EXPECT_EQ(ordens(), QStringList{"1015"});
}

TEST_F(EntradaTest, ADayAfterTheServersDayIsRefusedTodayIsNotWhateverTheHour) {
    mostra();
    for (const QTime hora : {QTime(0, 0, 1), QTime(23, 59, 59)}) {
        // The two hours are the edges of the day: comparing full times instead of dates could
        // refuse today at one of them. The new value reaches entrada through the fixture's lambda.
        servidor = QDateTime(QDate::currentDate(), hora);
        entrada.dataDesossa = QDate::currentDate();
        EXPECT_EQ(entrada.localiza(), EntradaProducao::Busca::Aberta);
        entrada.dataDesossa = QDate::currentDate().addDays(1);
        EXPECT_EQ(entrada.localiza(), EntradaProducao::Busca::DataFutura);
        EXPECT_TRUE(entrada.temOrdem());  // the list of the day before stays
    }
    entrada.dataDesossa = QDate::currentDate().addDays(-1);
    ASSERT_EQ(entrada.localiza(), EntradaProducao::Busca::Aberta);
    EXPECT_EQ(ordens(), QStringList{"1014"});
}

TEST_F(EntradaTest, TheStateFilterOfIndustryLinesKeepsTheCheckedStatesOnly) {
    mostra(3);
    EXPECT_TRUE(entrada.filtro.visivel);
    // By priority, table and product code.
    EXPECT_EQ(lista(), (QStringList{"1008|Iniciada|Ativa", "1007|Iniciada|Ativa", "1009|Programada|Desativada"}));
    // Programmed orders are unchecked at first, which is why 1010 was absent. The filter goes by
    // the order's state, not the table's: 1009, Programada|Desativada, was listed while programada
    // was off.
    entrada.filtro.programada = true;
    ASSERT_EQ(entrada.localiza(), EntradaProducao::Busca::Aberta);
    EXPECT_EQ(lista().last(), "1010|Programada|Programada");
    struct Caso {
        bool programada, ativa, desativada;
        QStringList ordens;
    };
    for (const Caso& c : {Caso{false, true, false, {"1008", "1007"}}, Caso{true, false, false, {"1010"}},
                          Caso{false, false, false, {}}}) {
        // The first value is visivel, followed by programada, ativa and desativada. With the three
        // states unchecked the search still opens, with an empty list, and does not fall back to
        // showing everything.
        entrada.filtro = {true, c.programada, c.ativa, c.desativada};
        ASSERT_EQ(entrada.localiza(), EntradaProducao::Busca::Aberta);
        EXPECT_EQ(ordens(), c.ordens) << c.programada << c.ativa << c.desativada;
    }
}

TEST_F(EntradaTest, ReprocessingLinesListOnlyReprocessingTables) {
    struct Caso {
        const char* tipo;
        const char* operacao;
        bool listada;
    };
    // The line is chosen once and its tipo_processo changed behind it, so localiza must pick up
    // the type anew at each search. Among the cases, T lets operation R through, M lets C and R
    // through, and D lists the order even with N. Order 1013 belongs to table 109.
    mostra(4);
    for (const Caso c : {Caso{"T", "R", true}, Caso{"T", "N", false}, Caso{"M", "C", true}, Caso{"M", "R", true},
                         Caso{"M", "N", false}, Caso{"D", "N", true}}) {
        database.admin(
            QStringLiteral("UPDATE vemra_pcp.linha_producao SET tipo_processo = '%1' WHERE id_linha_producao = 4;"
                           "UPDATE vemra_pcp.tabela_pcp SET operacao = '%2' WHERE id_tabela_pcp = 109")
                .arg(QLatin1String(c.tipo), QLatin1String(c.operacao)));
        ASSERT_EQ(entrada.localiza(), EntradaProducao::Busca::Aberta);
        EXPECT_EQ(ordens(), c.listada ? QStringList{"1013"} : QStringList{}) << c.tipo << c.operacao;
    }
}

TEST_F(EntradaTest, ALineWithStagesListsTheOrdersOfTheChosenStage) {
    mostra(2);
    EXPECT_TRUE(entrada.possuiEtapas());
    EXPECT_EQ(entrada.idProcesso(), 1);  // the first stage
    EXPECT_EQ(ordens(), QStringList{"1012"});
    // The current row of Q_Processo is the chosen stage, so moving the cursor makes the choice.
    // The list follows with the next localiza: the first stage shows 1012, the second 1011.
    entrada.Q_Processo.next();
    ASSERT_EQ(entrada.localiza(), EntradaProducao::Busca::Aberta);
    EXPECT_EQ(ordens(), QStringList{"1011"});
}

TEST_F(EntradaTest, UnderTerminalControlOnlyTheOrdersAssignedToThisStationAreListed) {
    // 1001 goes to this station, 1004 to station 900 and the others to none. Getting 1001 alone
    // shows that an order without a station is left out just like one given to another.
    database.admin(
        QStringLiteral("UPDATE vemra_pcp.parametros SET controla_producao_terminal = 1 WHERE codigo_empresa = 1;"
                       "INSERT INTO vemra_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao) VALUES "
                       "(900, 1, 'OUTRA');"
                       "INSERT INTO vemra_pcp.ordem_producao_terminal SELECT 1001, id_parametro_balanca"
                       "  FROM vemra_pcp.parametro_balanca WHERE estacao = 'TESTE';"
                       "INSERT INTO vemra_pcp.ordem_producao_terminal VALUES (1004, 900)"));
    mostra();
    EXPECT_TRUE(entrada.controlaProducaoTerminal());
    EXPECT_EQ(ordens(), QStringList{"1001"});
}

TEST_F(EntradaTest, OnlyAStartedOrderOpensTheStationAndTheStationMovesTheCurrentOrder) {
    mostra();
    ASSERT_TRUE(entrada.localizaOrdem(1005));
    EXPECT_EQ(entrada.podeAbrirEstacao(), EntradaProducao::Abertura::NaoIniciada);
    ASSERT_TRUE(entrada.localizaOrdem(1003));
    EXPECT_EQ(entrada.podeAbrirEstacao(), EntradaProducao::Abertura::Permitida);
    EXPECT_EQ(entrada.ordem(QStringLiteral("codigo_produto")).toDouble(), 1003);
    EXPECT_EQ(entrada.ordem(QStringLiteral("FORMA_MOVIMENTACAO")).toString(), "L");
    EXPECT_FALSE(entrada.localizaOrdem(1015));  // not in this list: the current order stays
    EXPECT_EQ(entrada.ordem(QStringLiteral("ID_ORDEM_PRODUCAO")).toDouble(), 1003);
    EXPECT_EQ(entrada.linha(QStringLiteral("forma_entrada_padrao")).toString(), "B");
    EXPECT_EQ(entrada.parametro(QStringLiteral("UTILIZA_CONTROLE_PARADAS")).toDouble(), 1);
    // Without a stage the id is 0 and no error, while a field name that does not exist throws, so
    // a misspelt name cannot pass for an empty value.
    EXPECT_EQ(entrada.idProcesso(), 0);
    EXPECT_THROW(entrada.ordem(QStringLiteral("NAO_EXISTE")), vemra::Error);
    EXPECT_FALSE(entrada.podeImprimir());
    ASSERT_TRUE(entrada.localizaOrdem(1006));
    EXPECT_TRUE(entrada.podeImprimir());  // closed
}

// ---------------------------------------------------------------------------------------------- closing

TEST_F(EntradaTest, ClosingAnOrderLogsItsPreviousStateAndWhoReleasedIt) {
    // The workstation's clock is set to a fixed moment, so a log row dated by it would fail the
    // comparison below, which allows less than 60 seconds from the database's time. The override
    // outlives the test unless it is cleared, hence the reset at the end.
    vemra::setLocalClock([] { return QDateTime(QDate(2026, 4, 13), QTime(9, 30, 15, 700)); });
    mostra();
    ASSERT_TRUE(entrada.localizaOrdem(1004));
    // The release login's grant: the supervisor's own connection releases to the station's session.
    PGresult* concessao = PQexec(database.connectAs(QStringLiteral("SUPERVISOR")),
                                 QStringLiteral("SELECT vemra_pec.pkg_pesagem_desossa__concede_liberacao(%1)")
                                     .arg(PQbackendPID(database.main().handle()))
                                     .toUtf8()
                                     .constData());
    ASSERT_EQ(PQresultStatus(concessao), PGRES_TUPLES_OK);
    PQclear(concessao);
    EXPECT_EQ(entrada.encerraOrdem(QStringLiteral("SUPERVISOR")), EntradaProducao::Encerramento::Encerrada);
    // In this column A is the closed state, not an active one: the order went from P to A, and the
    // log text keeps the P. The log row has 0 as weighing id, the session's user OPERADOR as
    // author and SUPERVISOR as the one who released.
    EXPECT_EQ(database.adminValue(QStringLiteral("SELECT situacao FROM vemra_pcp.ordem_producao"
                                                 " WHERE id_ordem_producao = 1004")),
              "A");
    // Dated by the server's clock, not the workstation's.
    EXPECT_EQ(database.adminColumn(QStringLiteral(
                  "SELECT concat_ws('|', id_pesagem_desossa, username, descricao, liberacao, id_ordem_producao,"
                  " usuario_liberacao, abs(extract(epoch FROM data - localtimestamp(0))) < 60)"
                  " FROM vemra_pec.pesagem_desossa_log")),
              QStringList{"0|OPERADOR|ENCERRAMENTO MANUAL - SITUACAO ANTERIOR: P |0|1004|SUPERVISOR|t"});
    vemra::setLocalClock({});
}

TEST_F(EntradaTest, AnOrderClosedSinceTheListWasReadIsNotClosedAgain) {
    mostra();
    ASSERT_TRUE(entrada.localizaOrdem(1004));
    // Changed after localizaOrdem, so the current row still shows the order as open. The closing
    // has to look at the stored state; trusting the list would log a second closing.
    database.admin(QStringLiteral("UPDATE vemra_pcp.ordem_producao SET situacao = 'A' WHERE id_ordem_producao = 1004"));
    EXPECT_EQ(entrada.encerraOrdem(QStringLiteral("SUPERVISOR")), EntradaProducao::Encerramento::JaEncerrada);
    EXPECT_EQ(database.adminValue(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa_log")), "0");
    EXPECT_FALSE(database.main().inTransaction());
}

TEST_F(EntradaTest, AClosingThatFailsWritesNoLogRow) {
    // The trigger refuses updates of orders, so the closing fails inside the database. Whichever
    // of log row and update comes first, no log row may remain, and the session must be out of its
    // transaction.
    database.admin(
        QStringLiteral("CREATE FUNCTION public.recusa() RETURNS trigger LANGUAGE plpgsql AS $$"
                       " BEGIN RAISE EXCEPTION 'ordem bloqueada'; END $$;"
                       "CREATE TRIGGER recusa BEFORE UPDATE ON vemra_pcp.ordem_producao FOR EACH ROW EXECUTE FUNCTION "
                       "public.recusa()"));
    mostra();
    ASSERT_TRUE(entrada.localizaOrdem(1004));
    EXPECT_THROW(entrada.encerraOrdem(QStringLiteral("SUPERVISOR")), db::DatabaseError);
    EXPECT_FALSE(database.main().inTransaction());
    EXPECT_EQ(database.adminValue(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa_log")), "0");
}

// ---------------------------------------------------------------------------------------------- deactivation

TEST_F(EntradaTest, DeactivatingTheEntryOfAStartedTableRecordsItAndCommits) {
    mostra(3);
    ASSERT_TRUE(entrada.localizaOrdem(1007));
    database.main().startTransaction();  // the deactivation ends whatever the session had open
    EXPECT_EQ(entrada.desativaEntrada(), EntradaProducao::Desativacao::Desativada);
    EXPECT_FALSE(database.main().inTransaction());
    EXPECT_EQ(database.adminValue(
                  QStringLiteral("SELECT situacao || '|' || motivo FROM vemra_pcp.historico_horas_tabela_pcp"
                                 " WHERE id_tabela_pcp = 105 ORDER BY id_historico_horas_tabela_pcp DESC LIMIT 1")),
              "D|Produção Finalizada");
    // The change shows after a new search: 1007 was Iniciada|Ativa and is now
    // Programada|Desativada. It stays visible because the filter lets deactivated orders through
    // from the start.
    ASSERT_EQ(entrada.localiza(), EntradaProducao::Busca::Aberta);
    EXPECT_TRUE(lista().contains(QStringLiteral("1007|Programada|Desativada")));
}

TEST_F(EntradaTest, DeactivationIsRefusedForAChangedOrUnstartedTable) {
    mostra(3);
    // 1010 is a programmed order, hidden until this state is checked, and localizaOrdem finds just
    // the orders in the list.
    entrada.filtro.programada = true;
    ASSERT_EQ(entrada.localiza(), EntradaProducao::Busca::Aberta);
    const QString historico = QStringLiteral("SELECT count(*) FROM vemra_pcp.historico_horas_tabela_pcp");
    const QVariant antes = database.adminValue(historico);
    ASSERT_TRUE(entrada.localizaOrdem(1010));
    EXPECT_EQ(entrada.desativaEntrada(), EntradaProducao::Desativacao::NaoIniciada);
    ASSERT_TRUE(entrada.localizaOrdem(1007));
    // The S row arrives after the search, so the list still has the table as started while
    // situacaoAtualTabela gives Programada. desativaEntrada must notice the difference and refuse,
    // or it would act on a state that someone else has already changed.
    database.admin(
        QStringLiteral("INSERT INTO vemra_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao)"
                       " VALUES (105, 'S')"));
    EXPECT_EQ(entrada.situacaoAtualTabela(105), "Programada");
    EXPECT_EQ(entrada.desativaEntrada(), EntradaProducao::Desativacao::SituacaoAlterada);
    EXPECT_EQ(database.adminValue(historico).toInt(), antes.toInt() + 1);  // only the fixture's row
}

// ---------------------------------------------------------------------------------------------- colours

TEST(CoresDaLinha, GreyForClosedBlackForPendingGreenForStartedWhenYieldIsControlled) {
    const QColor cinza(128, 128, 128), verde(0, 128, 0), azul(10, 36, 106);
    struct Caso {
        const char* situacao;
        const char* tabela;
        QVariant rendimento;
        bool selecionada;
        QColor texto, fundo;
    };
    // Selection wins over the order's state, and it alone sets a background. A is grey with or
    // without yield control. P with a started table is black when the setting is 0 and green when
    // it is 1 or missing; with a programmed table it stays black. An unknown state, or a closed
    // table under yield control, gets {}, an invalid QColor that means no colour was chosen and is
    // not the same as black.
    for (const Caso& c : {
             Caso{"P", "Iniciada", 0, true, Qt::white, azul},
             Caso{"A", "Iniciada", 0, false, cinza, {}},
             Caso{"P", "Iniciada", 0, false, Qt::black, {}},
             Caso{"X", "Iniciada", 0, false, {}, {}},
             Caso{"A", "Programada", 1, false, cinza, {}},
             Caso{"P", "Programada", 1, false, Qt::black, {}},
             Caso{"P", "Iniciada", 1, false, verde, {}},
             Caso{"P", "Iniciada", QVariant(), false, verde, {}},  // no setting is not "0"
             Caso{"P", "Encerrada", 1, false, {}, {}},
         }) {
        const CoresLinha cores =
            coresDaLinha(QLatin1String(c.situacao), QLatin1String(c.tabela), c.rendimento, c.selecionada);
        EXPECT_EQ(cores.texto, c.texto) << c.situacao << c.tabela << c.rendimento.toString().toStdString();
        EXPECT_EQ(cores.fundo, c.fundo) << c.situacao << c.tabela;
    }
}

}  // namespace
