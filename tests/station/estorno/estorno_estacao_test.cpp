#include "estacao.h"
#include "estorno_apoio.h"
#include "station/confirmacao/gravacao.h"
#include "station/estorno/leituraestorno.h"

#include <gtest/gtest.h>

namespace {

using testsupport::EstacaoTest;

// The operator answers every question with `resposta` and the reversal screen reads `codigo` and presses OK
// (nothing typed: Cancel).
struct OperadorQueResponde : testsupport::OperadorGravado {
    bool resposta = true;
    QStringList perguntas;
    bool pergunta(const QString& texto) override {
        perguntas << texto;
        return resposta;
    }
};
struct VistaComEstorno : testsupport::VistaGravada {
    db::Database* banco = nullptr;
    QString codigo;
    QList<PedidoEstorno> pedidos;
    QList<AberturaRetorno> retornos;
    void mostraRetorno(const AberturaRetorno& abertura) override { retornos << abertura; }
    std::vector<TEtiqueta> mostraEstorno(const PedidoEstorno& pedido) override {
        pedidos << pedido;
        if (codigo.isEmpty()) return {};
        LeituraEstorno leitura(*banco, pedido);
        leitura.processa(codigo);
        return leitura.confirma().etiquetas;
    }
};

class EstornoEstacao : public EstacaoTest {
protected:
    void abreComEstorno(double ordem = 1001) {
        entra(ordem);
        vistaEstorno.banco = &database.main();
        c = std::make_unique<ControladorEstacao>(entrada, database.main(), vistaEstorno, responde, dispositivos,
                                                 &parada);
        c->mostrada();
    }
    // A box weighed by its label on order 1001.
    void pesaCaixa(double lote, const QString& caixa) {
        confirmacao::Confirmacao conf;
        conf.chave = QUuid::createUuid();
        conf.idOrdemProducao = 1001;
        confirmacao::PecaPesagem p;
        p.pesoGramas = 12000;
        p.colunas = {{QStringLiteral("sequencial_produto"), 3.0},
                     {QStringLiteral("forma_entrada"), QStringLiteral("L")},
                     {QStringLiteral("etiqueta_rastreabilidade"), caixa},
                     {QStringLiteral("id_lote_entrada"), lote}};
        conf.pecas.push_back(p);
        confirmacao::GravacaoPesagem(database.main()).grava(conf);
    }
    std::string estado() { return testsupport::estadoTabelas(database).toStdString(); }
    QString cancelado(int lote) {
        return database
            .adminValue(
                QStringLiteral("SELECT cancelado FROM vemra_pcp.lote_entrada WHERE id_lote_entrada = %1").arg(lote))
            .toString();
    }

    OperadorQueResponde responde;
    VistaComEstorno vistaEstorno;
};

TEST_F(EstornoEstacao, F10InTheDemoReversesTheLastWeighingAndItsBoxIsInStockAgain) {
    // A live lot with the same box number is not the weighing's lot, and stays as it is.
    database.admin(
        QStringLiteral("INSERT INTO vemra_pcp.lote_entrada (id_lote_entrada, numero_caixa,"
                       " sequencial_produto, peso, data_producao, codigo_almoxarifado)"
                       " VALUES (91, 100090, 1, 50, current_date, 10)"));
    abreComEstorno();
    ASSERT_EQ(cancelado(90), "1");
    responde.resposta = false;
    c->ultimaPressionada();
    EXPECT_EQ(responde.perguntas, QStringList{QStringLiteral("Deseja estornar a ultima pesagem?")});
    EXPECT_EQ(cancelado(90), "1");

    responde.resposta = true;
    c->ultimaPressionada();
    EXPECT_EQ(
        database
            .adminValue(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa WHERE id_pesagem_desossa = 6"))
            .toInt(),
        0);
    EXPECT_EQ(cancelado(90), "0");
    EXPECT_EQ(cancelado(91), "0");
    EXPECT_EQ(database
                  .adminValue(QStringLiteral("SELECT data_cancelamento IS NULL AND usuario_cancelamento IS NULL"
                                             "  FROM vemra_pcp.lote_entrada WHERE id_lote_entrada = 90"))
                  .toBool(),
              true);
    // The station's counter follows: the next weighing is number 6 again.
    EXPECT_EQ(t().numero, QStringLiteral("6"));
}

TEST_F(EstornoEstacao, F10OnARackBoxReversesTheWholeRackAfterOneMoreQuestion) {
    database.admin(
        QStringLiteral("INSERT INTO vemra_pcp.gancheira (id_gancheira, sequencial_produto) VALUES ('77', 3);"
                       "UPDATE vemra_pcp.lote_entrada SET id_gancheira = '77' WHERE id_lote_entrada IN (1, 2)"));
    pesaCaixa(3, QStringLiteral("100003"));
    const std::string antes = estado();
    pesaCaixa(1, QStringLiteral("100001"));
    pesaCaixa(2, QStringLiteral("100002"));
    abreComEstorno();
    c->ultimaPressionada();
    EXPECT_EQ(responde.perguntas,
              (QStringList{QStringLiteral("Deseja estornar a ultima pesagem?"),
                           QStringLiteral("Esta etiqueta está na gancheira 77. Serão estornadas todas as etiquetas "
                                          "desta gancheira.\rDeseja continuar?")}));
    EXPECT_EQ(estado(), antes);
    EXPECT_EQ(cancelado(3), "1");  // the box weighed before the rack stays weighed
}

TEST_F(EstornoEstacao, AltF10ReversesWhatTheScreenConfirmedAndCancelNothing) {
    pesaCaixa(3, QStringLiteral("100003"));
    const std::string gravado = estado();
    abreComEstorno();
    c->etiquetasPressionada();  // cancelled
    EXPECT_EQ(estado(), gravado);
    ASSERT_EQ(vistaEstorno.pedidos.size(), 1);
    EXPECT_EQ(vistaEstorno.pedidos[0].idOrdemProducao, 1001);
    EXPECT_EQ(e().UltimaTag, QStringLiteral("0"));

    vistaEstorno.codigo = QStringLiteral("100003");
    c->etiquetasPressionada();
    EXPECT_EQ(cancelado(3), "0");
    EXPECT_EQ(
        database.adminValue(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa WHERE id_lote_entrada = 3"))
            .toInt(),
        0);
    // The same label again: its weighing is gone.
    c->etiquetasPressionada();
    EXPECT_EQ(cancelado(3), "0");
}

TEST_F(EstornoEstacao, TheReturnButtonOpensTheReturnScreenWithTheStationsTareScaleAndPrinter) {
    abreComEstorno();
    vistaEstorno.porta = QStringLiteral(" tcp://127.0.0.1:9100 ");
    taras().carretilha = 1.5;
    t().retornarMateriaPrima.habilitado = false;
    c->retornoPressionado();
    EXPECT_TRUE(vistaEstorno.retornos.isEmpty());
    t().retornarMateriaPrima.habilitado = true;
    c->retornoPressionado();
    ASSERT_EQ(vistaEstorno.retornos.size(), 1);
    const AberturaRetorno& a = vistaEstorno.retornos[0];
    EXPECT_EQ(a.taraCarretilha, 1.5);
    EXPECT_EQ(a.nomeTerminal, QStringLiteral("TESTE"));
    EXPECT_EQ(a.portaImpressora, QStringLiteral("tcp://127.0.0.1:9100"));
    EXPECT_EQ(a.parametros.PortaComunicacao, e().parametroPeriferico.PortaComunicacao);
}

}  // namespace
