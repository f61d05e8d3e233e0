#include "station/elegibilidade/banco.h"

#include "db/database.h"
#include "db/error.h"
#include "db/query.h"
#include "db/transaction.h"
#include "testdb.h"

#include <gtest/gtest.h>

using namespace elegibilidade;

namespace {

// The demo plant: order 1001 of table 101 sells to the European Union (sales order 7001) and to the domestic market;
// boxes 200001 to 200003 (lots 7 to 9) are quarters of carcasses 9001 to 9003 of slaughter records 501 to 503.
class ElegibilidadeBancoTest : public ::testing::Test {
protected:
    Leitura leitura(double lote, const char* banda = "1") {
        Leitura l;
        l.idOrdemProducao = 1001;
        l.idLoteEntrada = lote;
        l.banda = QString::fromLatin1(banda);
        l.habilitadoUE = true;  // the demo company is qualified for the EU market
        return l;
    }

    testsupport::ModuleDatabase database;
    Elegibilidade checagens{database.main()};
};

TEST_F(ElegibilidadeBancoTest, DemoCarcassesPassAndFailInOneStatementEach) {
    const Leitura caixa200001 = leitura(7);
    database.main().resetTraffic();
    const Veredito passa = checagens.verificaDestinoMercado(caixa200001);
    EXPECT_EQ(database.main().traffic().statements, 1u);
    EXPECT_FALSE(passa.has_value()) << passa->mensagem.toStdString();

    const Veredito procedencia = checagens.verificaDestinoMercado(leitura(8));
    ASSERT_TRUE(procedencia.has_value());
    EXPECT_EQ(procedencia->mensagem.toStdString(),
              "O Mercado Destino \"UE\" - UNIÃO EUROPEIA da O.V. não permite carcaças habilitada para \"NHB\" - SIF "
              "NÃO HABILITADO");

    Leitura reprocesso = leitura(8);
    reprocesso.reprocessamento = true;
    database.main().resetTraffic();
    EXPECT_FALSE(checagens.verificaDestinoMercado(reprocesso).has_value());
    EXPECT_EQ(database.main().traffic().statements, 0u) << "reprocessing is let through without asking";

    const Veredito ph = checagens.verificaDestinoMercado(leitura(9, "2"));
    ASSERT_TRUE(ph.has_value());
    EXPECT_EQ(ph->mensagem.toStdString(),
              "Esta carcaça não está classificada por PH!\nPH Carcaça = 6.2\nPH Mercado Destino = 5.4 a 5.9");
}

TEST_F(ElegibilidadeBancoTest, FactsFollowTheRecordBandAndOrder) {
    // The label names the carcass weighing; no lot.
    Leitura l;
    l.idOrdemProducao = 1001;
    l.idCarcacaPesagem = 9001;
    l.banda = QStringLiteral("2");
    database.admin(
        QStringLiteral("UPDATE vemra_pec.registro_abate SET procedencia_final_b = 11, "
                       "classificacao_chile_b = 'X' WHERE id_registro_abate = 501"));
    FatosDestino f = checagens.fatosDestino(l);
    EXPECT_TRUE(f.carcaca.encontrada);
    EXPECT_EQ(f.carcaca.classificacaoChileB, QStringLiteral("X"));
    ASSERT_EQ(f.procedencias.size(), 2u) << "domestic and EU rows of the B side's procedência";
    EXPECT_EQ(f.procedencias[1].siglaProcedencia, QStringLiteral("NHB"));
    EXPECT_EQ(f.exigencias.destinosExportacao, 1);
    EXPECT_EQ(f.exigencias.mesMaximoCronologia, 30);
    ASSERT_EQ(f.medidasPh.size(), 1u);
    EXPECT_EQ(f.medidasPh[0].horas, 36);
    EXPECT_EQ(f.medidasPh[0].camara, QStringLiteral("1 - CÂMARA DE MATURAÇÃO 1"));

    // A second destination requiring pH narrows the range to the intersection.
    database.admin(
        QStringLiteral("INSERT INTO vemra_ven.ordem_venda VALUES (7003, 1, 3);"
                       "UPDATE vemra_pec.destino_abate SET minimo_ph = 5.5 WHERE id_destino_abate = 3;"
                       "UPDATE vemra_pcp.item_tabela_pcp SET id_ordem_venda = 7003 WHERE id_item_tabela_pcp = 1"));
    f = checagens.fatosDestino(l);
    EXPECT_EQ(f.exigencias.destinosExportacao, 2);
    EXPECT_EQ(f.exigencias.minimoPh, 5.5);
    EXPECT_EQ(f.exigencias.maximoPh, 5.8);
}

TEST_F(ElegibilidadeBancoTest, MissingFactsAreNotSqlErrors) {
    // A record without a slaughter lot: the disqualification function answers "not disqualified".
    database.admin(
        QStringLiteral("UPDATE vemra_pec.registro_abate SET id_lote_abate = NULL WHERE id_registro_abate = 501;"
                       "INSERT INTO vemra_pec.lote_abate_desclassificacao VALUES (1, 2)"));
    EXPECT_FALSE(checagens.verificaDestinoMercado(leitura(7)).has_value());
    // The disqualified lot refuses its other carcasses.
    const Veredito v = checagens.verificaDestinoMercado(leitura(8));
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->regra, 1);
    EXPECT_TRUE(v->mensagem.endsWith(QStringLiteral("Mercado de Destino UE!")));
    // A box never quartered, on an order whose destination needs the carcass.
    const Veredito semQuarteio = checagens.verificaDestinoMercado(leitura(1));
    ASSERT_TRUE(semQuarteio.has_value());
    EXPECT_EQ(semQuarteio->regra, 0);
    // An anomaly the EU counts as disqualifying, on the side read.
    database.admin(QStringLiteral("DELETE FROM vemra_pec.lote_abate_desclassificacao"));
    database.admin(
        QStringLiteral("INSERT INTO vemra_pec.historico_anomalia VALUES (2, 503, 1, 'B'), (3, 503, 2, 'A')"));
    database.admin(
        QStringLiteral("UPDATE vemra_pec.historico_abertura_camara_item SET valor_ph = 5.5 "
                       "WHERE id_registro_abate = 503"));
    const Veredito anomalia = checagens.verificaDestinoMercado(leitura(9, "2"));
    ASSERT_TRUE(anomalia.has_value());
    EXPECT_EQ(anomalia->mensagem.toStdString(),
              "Operação não Permitida! Carcaça foi Desclassificada para o Mercado de Destino UE\nMotivo(s) :HEMATOMA");
}

TEST_F(ElegibilidadeBancoTest, ProcedenciaOnlyWhenTheLineValidates) {
    Leitura l = leitura(8);
    l.idCarcacaPesagem = 9002;
    EXPECT_FALSE(checagens.verificaProcedencia(l).has_value());
    database.admin(QStringLiteral("UPDATE vemra_pcp.linha_producao SET ativar_validacao_procedencia = 1"));
    const Veredito v = checagens.verificaProcedencia(l);
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->mensagem.toStdString(),
              "Não é possível fazer a Entrada dessa MP, a procedência da mesma é \"NHB\" e não está permitida para "
              "esta Ordem de Produção! Procedências permitidas: (HUE)!");
    l.idCarcacaPesagem = 9001;
    l.idLoteEntrada = 7;
    EXPECT_FALSE(checagens.verificaProcedencia(l).has_value());
}

TEST_F(ElegibilidadeBancoTest, SlaughterDateChecks) {
    // Order 1003 gives yesterday as its slaughter date; the parameter lets the destinations decide.
    EXPECT_TRUE(checagens.destinoExigeDataAbate(1003)) << "without the parameter every order compares";
    database.admin(QStringLiteral("UPDATE vemra_pcp.parametros SET data_abate_mercado_destino = 1"));
    EXPECT_FALSE(checagens.destinoExigeDataAbate(1003)) << "the EU destination does not ask";

    database.admin(
        QStringLiteral("UPDATE vemra_pcp.parametros SET data_abate_mercado_destino = 0;"
                       "UPDATE vemra_pcp.lote_entrada SET data_abate = current_date - 3 "
                       "WHERE id_lote_entrada IN (1, 7)"));
    const Veredito lote = checagens.verificaDataAbateLote(1003, 1);
    ASSERT_TRUE(lote.has_value());
    EXPECT_TRUE(lote->mensagem.startsWith(QStringLiteral("Data de Abate lido(")));
    EXPECT_FALSE(checagens.verificaDataAbateLote(1003, 7).has_value()) << "a quartered box was checked by its label";

    // Record 501 was slaughtered yesterday, lot LA-2026-0412, which orders 1001 and 1003 take.
    const auto mesmoDia = checagens.verificaDataAbateEtiqueta(1003, 3, 501, QStringLiteral("DESOSSA01"), false);
    EXPECT_FALSE(mesmoDia.rejeicao.has_value());
    EXPECT_EQ(mesmoDia.ordemDoLote, 1003);
    const auto semOrdem = checagens.verificaDataAbateEtiqueta(1003, 4, 501, QStringLiteral("DESOSSA01"), false);
    ASSERT_TRUE(semOrdem.rejeicao.has_value());
    EXPECT_EQ(semOrdem.rejeicao->mensagem.toStdString(),
              "O Lote (LA-2026-0412) Sequência ( 1 ) deste Produto não está cadastrado na Matéria-Prima da OP 101! "
              "Verifique!");
    database.admin(QStringLiteral("UPDATE vemra_pec.registro_abate SET data_abate = current_date - 5"));
    const auto outroDia = checagens.verificaDataAbateEtiqueta(1003, 3, 501, QStringLiteral("DESOSSA01"), false);
    ASSERT_TRUE(outroDia.rejeicao.has_value());
    EXPECT_FALSE(outroDia.ordemDoLote.has_value());
}

TEST_F(ElegibilidadeBancoTest, ReceptionKeyListIsPrivateAndNeverStale) {
    database.admin(
        QStringLiteral("UPDATE vemra_pcp.ordem_producao SET id_recepcao_produto = 41 WHERE id_ordem_producao = 1001;"
                       "UPDATE vemra_pcp.ordem_producao SET id_recepcao_produto = 42 WHERE id_ordem_producao = 1002;"
                       "INSERT INTO vemra_ven.item_recepcao_produto VALUES (1, 41, 1);"
                       "INSERT INTO vemra_ven.item_recepcao_material VALUES (42, 101)"));
    db::Database& banco = database.main();
    auto lista = [&banco] {
        db::Result r = banco.exec(QStringLiteral("SELECT numero FROM vemra.clausula_in WHERE chave = 3 ORDER BY 1"));
        QStringList ids;
        for (int i = 0; i < r.rows(); ++i) ids << r.value(i, 0).toString();
        return ids;
    };
    EXPECT_FALSE(checagens.verificaRecepcaoProduto(1001, 1001, 101).has_value()) << "received as product";
    EXPECT_FALSE(checagens.verificaRecepcaoProduto(1002, 1002, 101).has_value()) << "received as material";
    const Veredito v = checagens.verificaRecepcaoProduto(1003, 1001, 101);
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->mensagem.toStdString(),
              "Produto não permitido!\nO lote de matéria prima 1001 da Ordem de Produção 101 está relacionado à "
              "recepção [41] e este produto não foi recepcionado!");
    EXPECT_EQ(lista(), QStringList{QStringLiteral("41")});

    // Written inside a transaction that fails: the next check reads only its own reception.
    {
        db::Transaction t(banco);
        checagens.verificaRecepcaoProduto(1002, 1002, 101);
        EXPECT_EQ(lista(), QStringList{QStringLiteral("42")});
        EXPECT_THROW(banco.exec(QStringLiteral("SELECT 1/0")), std::exception);
    }
    EXPECT_EQ(lista(), QStringList{QStringLiteral("41")}) << "the failed transaction's rows are gone";
    EXPECT_FALSE(checagens.verificaRecepcaoProduto(1001, 1003, 101).has_value()) << "no receptions";
    EXPECT_TRUE(lista().isEmpty());

    // Another session never sees this one's list.
    checagens.verificaRecepcaoProduto(1001, 1001, 101);
    db::Database outra(QStringLiteral("Outra"));
    outra.attach(database.connectAs());
    EXPECT_EQ(outra.exec(QStringLiteral("SELECT count(*) FROM vemra.clausula_in")).value(0, 0).toInt(), 0);
    outra.detach();
}

// One batch, one slaughterhouse and day: order 1003 (table 101, sold to the EU) takes box 200001 (record 501 of our
// own slaughter, SIF 4507, yesterday); then the station refuses box 800001 (bought from SIF 1234) and a carcass of
// another day, naming both, and the recording routine refuses them too, whatever the station said; a domestic
// order takes them; once the batch's weighing is reversed the batch is free again. The weighings are counted in
// the database after every step.
TEST_F(ElegibilidadeBancoTest, AnEuBatchHoldsOneSlaughterhouseAndOneDayAtTheStationAndInTheRecording) {
    const auto pesagens = [&](int ordem) {
        return database
            .adminValue(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa WHERE id_ordem_producao = %1")
                            .arg(ordem))
            .toInt();
    };
    // The weighing role records through the recording routine, as the station does.
    const auto grava = [&](int ordem, int lote) {
        db::Query q(database.main());
        q.setSql(QStringLiteral(
            "SELECT vemra_pec.pkg_pesagem_desossa__grava_confirmacao(jsonb_build_object('chave', gen_random_uuid(), "
            "'id_ordem_producao', CAST(:ordem AS numeric), 'pecas', jsonb_build_array(jsonb_build_object('peso', "
            "'10.000', 'colunas', jsonb_build_object('sequencial_produto', 1, 'id_lote_entrada', CAST(:lote AS "
            "numeric), 'nome_terminal', 'TESTE', 'forma_entrada', 'L')))))"));
        q.bind(QStringLiteral("ordem"), ordem);
        q.bind(QStringLiteral("lote"), lote);
        q.open();
    };
    const auto lote = [&](int ordem, int id) {
        Leitura l = leitura(id);
        l.idOrdemProducao = ordem;
        return checagens.fatosDestino(l).loteUE;
    };
    const int antes = pesagens(1003);
    EXPECT_FALSE(lote(1003, 8001)) << "an empty batch takes any slaughterhouse";
    grava(1003, 7);
    ASSERT_EQ(pesagens(1003), antes + 1);

    const std::optional<ConfrontoLoteUE> outro = lote(1003, 8001);
    ASSERT_TRUE(outro);
    EXPECT_EQ(outro->estabelecimentoLote, QStringLiteral("4507"));
    EXPECT_EQ(outro->estabelecimento, QStringLiteral("1234"));
    Leitura l = leitura(8001);
    l.idOrdemProducao = 1003;
    const Veredito v = checagens.verificaDestinoMercado(l);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->regra, 15);
    const QString ontem = QDate::currentDate().addDays(-1).toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_TRUE(v->mensagem.contains(QStringLiteral("No lote: SIF 4507, abate de %1.").arg(ontem)))
        << v->mensagem.toStdString();
    EXPECT_TRUE(v->mensagem.contains(QString::fromUtf8("Esta matéria-prima: SIF 1234, abate de data não informada.")))
        << v->mensagem.toStdString();
    try {
        grava(1003, 8001);
        ADD_FAILURE() << "the recording took a second slaughterhouse";
    } catch (const db::DatabaseError& e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("VE003"));
        EXPECT_EQ(e.message(), v->mensagem) << "the same words at the station and in the database";
    }
    EXPECT_EQ(pesagens(1003), antes + 1);

    // The same slaughterhouse on another day.
    EXPECT_FALSE(lote(1003, 9)) << "box 200003: SIF 4507, yesterday";
    database.admin(
        QStringLiteral("UPDATE vemra_pec.registro_abate SET data_abate = current_date - 2 "
                       "WHERE id_registro_abate = 503"));
    ASSERT_TRUE(lote(1003, 9));
    EXPECT_THROW(grava(1003, 9), db::DatabaseError);
    EXPECT_EQ(pesagens(1003), antes + 1);

    // A domestic order mixes freely (a recorded box is consumed: 200003 goes there, 800001 stays in stock).
    const int domestica = pesagens(1004);
    grava(1004, 9);
    EXPECT_FALSE(lote(1004, 8001));
    EXPECT_EQ(pesagens(1004), domestica + 1);

    // The batch's only weighing with a known origin reversed: the next decides.
    database.admin(
        QStringLiteral("DELETE FROM vemra_pec.pesagem_desossa WHERE id_ordem_producao = 1003 "
                       "AND id_lote_entrada = 7"));
    EXPECT_FALSE(lote(1003, 8001));
    grava(1003, 8001);
    EXPECT_TRUE(lote(1003, 7));
    EXPECT_EQ(pesagens(1003), antes + 1);
}

}  // namespace
