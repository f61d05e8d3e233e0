// What the station checks on a label's lot before it reads it on: the order that takes the lot's product, the
// slaughter date and procedência of a carcass side, the SIF of its lot, the pieces of a composed product already
// read, and another station taking the same box first.
#include "db/database.h"
#include "etiquetas_apoio.h"

#include <gtest/gtest.h>

namespace {

using testsupport::EtiquetasTest;

class OrigemTest : public EtiquetasTest {
protected:
    void localizaMateriaPrima() {
        admin(QStringLiteral("UPDATE vemra_pcp.parametros SET localiza_materia_prima_desossa = 1"));
    }
    double pesagemDaOrdem(double lote) {
        return valor(
                   QStringLiteral("SELECT id_ordem_producao FROM vemra_pec.pesagem_desossa WHERE id_lote_entrada = %1")
                       .arg(lote))
            .toDouble();
    }
    // The carcass side A of record 501 in the reader-and-scale mode, the weighing left to the operator.
    void leLadoA() {
        t().automatica.marcada = false;
        c->codigoLido(QStringLiteral("R0000000000501A1"));
    }
};

TEST_F(OrigemTest, TheOnlyStartedOrderTakingTheProductIsChosenAndTwoOfThemRefuseTheBox) {
    localizaMateriaPrima();
    estacaoLeitor();
    // The operator had another order of the line selected: the box goes to the order that takes its product.
    c->ordemEscolhida(0);
    ASSERT_EQ(e().tela.ordemProducao, "101");
    ASSERT_EQ(c->dados().ordem(QStringLiteral("ID_ORDEM_PRODUCAO")).toDouble(), 1001);
    c->codigoLido(QStringLiteral("400001"));
    EXPECT_EQ(pesagemDaOrdem(90001), 1003) << mensagens();
    EXPECT_EQ(c->dados().ordem(QStringLiteral("ID_ORDEM_PRODUCAO")).toDouble(), 1003);

    // A second started order of the day takes the same product: the operator must choose, nothing is read.
    admin(QStringLiteral(
        "INSERT INTO vemra_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, id_procedencia,"
        " sequencial_produto, data, quantidade, codigo_unidade_medida, situacao, id_familia, id_parametro_lote,"
        " forma_movimentacao)"
        " SELECT 1099, id_tabela_pcp, codigo_empresa, id_procedencia, sequencial_produto, data, 100,"
        " codigo_unidade_medida, situacao, id_familia, id_parametro_lote, forma_movimentacao"
        " FROM vemra_pcp.ordem_producao WHERE id_ordem_producao = 1003"));
    operador.mensagens.clear();
    const int antes = pesagens();
    c->codigoLido(QStringLiteral("400002"));
    EXPECT_TRUE(c->recusado());
    ASSERT_FALSE(operador.mensagens.isEmpty());
    EXPECT_TRUE(operador.mensagens.first().startsWith(
        "Operação não Permitida! Existem mais de uma OP Ativa para a Matéria-Prima O.P: 101 - "))
        << mensagens();
    EXPECT_EQ(operador.mensagens.first().count(QStringLiteral("O.P: ")), 2) << mensagens();
    EXPECT_EQ(pesagens(), antes);
    EXPECT_FALSE(e().pesagem.Pesando);
}

TEST_F(OrigemTest, ACarcassSideIsRefusedBeforeItsWeighingOpensForEachRuleOfItsOrigin) {
    struct Caso {
        const char* nome;
        const char* preparo;   // SQL run before the label is read
        const char* desfaz;    // and after it
        const char* mensagem;  // the refusal starts so
    };
    const Caso casos[] = {
        {"slaughter date",
         "UPDATE vemra_pcp.ordem_producao SET data_abate = current_date - 30 WHERE id_ordem_producao = 1001",
         "UPDATE vemra_pcp.ordem_producao SET data_abate = NULL WHERE id_ordem_producao = 1001", "Data de Abate lido("},
        {"SIF",
         "UPDATE vemra_pcp.ordem_producao SET sif = 111 WHERE id_ordem_producao = 1001;"
         " UPDATE vemra_pcp.lote_entrada SET codigo_sif = 999 WHERE id_lote_entrada = 90008",
         "UPDATE vemra_pcp.lote_entrada SET codigo_sif = NULL WHERE id_lote_entrada = 90008",
         "Não é permitido gravar o SIF 999!"},
        {"composed product",
         "INSERT INTO vemra_pcp.familia (id_familia, descricao, referencia_rastreabilidade)"
         "  VALUES (90, 'DIANTEIROS', 2);"
         " INSERT INTO vemra_ven.composicao_rastreabilidade (sequencial_produto, id_familia) VALUES (1, 90);"
         " UPDATE vemra_pec.registro_abate SET a2 = 1 WHERE id_registro_abate = 501",
         "DELETE FROM vemra_ven.composicao_rastreabilidade", "A Etiqueta já foi lida!"},
        // Last: the order's allowed procedências are not put back.
        {"procedência",
         "UPDATE vemra_pcp.linha_producao SET ativar_validacao_procedencia = 1;"
         " DELETE FROM vemra_pcp.ordem_producao_procedencia WHERE id_ordem_producao = 1001",
         "SELECT 1", "Não é possível fazer a Entrada dessa MP, a procedência da mesma é "},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        admin(QString::fromUtf8(k.preparo));
        estacaoLeitor(mLeitorBalanca, 1001);
        leLadoA();
        EXPECT_TRUE(c->recusado());
        ASSERT_FALSE(operador.mensagens.isEmpty());
        EXPECT_TRUE(operador.mensagens.first().startsWith(QString::fromUtf8(k.mensagem))) << mensagens();
        EXPECT_FALSE(e().pesagem.Pesando);
        admin(QString::fromUtf8(k.desfaz));
        operador.mensagens.clear();
    }
}

TEST_F(OrigemTest, TwoStationsReadingOneBoxRecordItOnceAndTheLaterIsToldItIsTaken) {
    estacaoLeitor();
    // The other station records the box between this station's checks and its recording.
    bool feito = false;
    database.main().beforeStatement = [&](const QString& sql) {
        if (feito || !sql.contains(QLatin1String("grava_confirmacao"))) return;
        feito = true;
        admin(
            QStringLiteral("SELECT vemra_pcp.pkg_lote_entrada__set_setando_expedido_cancelado(1);"
                           " UPDATE vemra_pcp.lote_entrada SET cancelado = 1 WHERE id_lote_entrada = 90001"));
    };
    const int antes = pesagens();
    c->codigoLido(QStringLiteral("400001"));
    database.main().beforeStatement = nullptr;
    ASSERT_TRUE(feito);
    EXPECT_TRUE(c->recusado());
    EXPECT_TRUE(operador.mensagens.join('|').contains("Esta etiqueta está cancelada no sistema!")) << mensagens();
    EXPECT_EQ(pesagens(), antes);
    EXPECT_FALSE(database.main().inTransaction());
}

}  // namespace

namespace {

TEST_F(OrigemTest, TwoCarcassSidesOnOneHookRackAreWeighedOnceAndRecordedAsTwoPiecesWithTheirOwnLabels) {
    estacaoLeitor(mLeitorBalanca, 1001);
    t().automatica.marcada = false;
    c->gancheiraClicada(true);
    c->campoEditado(CampoEstacao::Pecas, 2);
    c->codigoLido(QStringLiteral("R0000000000501A1"));
    ASSERT_FALSE(c->recusado()) << mensagens();
    ASSERT_TRUE(e().resumoGancheira.has_value());
    EXPECT_EQ(e().resumoGancheira->lidas(), 1);
    EXPECT_EQ(vista.resumosMostrados, 1);
    // The same label again is refused while the rack is read.
    c->codigoLido(QStringLiteral("R000000000050111"));
    EXPECT_TRUE(operador.mensagens.contains("Etiqueta já Lida!")) << mensagens();
    c->codigoLido(QStringLiteral("R0000000000501B1"));
    ASSERT_FALSE(c->recusado()) << mensagens();
    EXPECT_TRUE(t().aberta);
    pesa(130.0, false);
    pesa(130.0);
    c->confirmaPressionado();
    EXPECT_EQ(valor(QStringLiteral("SELECT string_agg(etiqueta_rastreabilidade || '/' || banda, ',' ORDER BY numero)"
                                   " FROM vemra_pec.pesagem_desossa WHERE id_registro_abate = 501"))
                  .toString(),
              "R000000000050111/1,R000000000050121/2")
        << mensagens();
    EXPECT_FALSE(e().resumoGancheira.has_value());
    EXPECT_EQ(vista.resumosFechados, 1);
}

}  // namespace

namespace {

TEST_F(OrigemTest, ABoxOfAPalletDismantledByItsFirstLotReadLeavesThePalletDismantledAndIsRecorded) {
    admin(QStringLiteral("UPDATE vemra_pcp.pallet SET desmontar_automatico = 1 WHERE id_pallet = 1"));
    estacaoLeitor();
    c->codigoLido(QStringLiteral("420101"));
    EXPECT_EQ(pesagensDoLote("420101"), 1) << mensagens();
    EXPECT_FALSE(valor(QStringLiteral("SELECT data_desmontagem FROM vemra_pcp.pallet WHERE id_pallet = 1")).isNull());
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM vemra_pcp.lote_entrada WHERE id_pallet = 1")).toInt(), 0);
}

}  // namespace

namespace {

TEST_F(OrigemTest, ABoxWhoseOrderSkipsTheCheckWeighingIsRecordedWithItsOwnWeightNotTheScales) {
    abre(1003);
    // The product of an order that asks for the check weighing: reader and scale.
    c->campoEditado(CampoEstacao::Produto, QStringLiteral("1003"));
    c->produtoSaiu();
    ASSERT_EQ(t().modo, mLeitorBalanca) << mensagens();
    pesa(19.8);
    admin(QStringLiteral(
        "UPDATE vemra_pcp.ordem_producao SET ignora_pesagem_conferencia = 1 WHERE id_ordem_producao = 1003"));
    c->codigoLido(QStringLiteral("400002"));
    EXPECT_EQ(t().modo, mLeitor);
    EXPECT_EQ(
        valor(QStringLiteral("SELECT peso FROM vemra_pec.pesagem_desossa WHERE id_lote_entrada = 90002")).toDouble(),
        11.75)
        << mensagens();
}

}  // namespace
