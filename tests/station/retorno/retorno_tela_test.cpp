#include "../../labels/impressoras.h"
#include "db/database.h"
#include "devices/tela/seletorbalanca.h"
#include "estacao.h"
#include "labels/sessaoetiquetas.h"
#include "labels/trabalhadoretiqueta.h"
#include "retorno_apoio.h"
#include "station/materiaprima.h"
#include "station/retorno/controladorretorno.h"
#include "station/retorno/segundavia.h"
#include "station/tela/dispositivosbalanca.h"

#include <gtest/gtest.h>

namespace {

using retorno::CampoRetorno;
using testsupport::esperarAte;

// The return screen as its controller sees it: what the operator was shown and how the dialogs are answered.
struct VistaRetornoGravada : retorno::VistaRetorno {
    QStringList mensagens;
    int sonsOk = 0;
    std::optional<QString> usuario;  // the login dialog's answer
    std::optional<QString> motivo;   // the second-copy dialog's answer
    QList<double> estornos;          // the orders the reversal dialog was opened for
    std::function<void()> duranteDialogo = [] {};

    void atualiza() override {}
    void foca(CampoRetorno) override {}
    void mensagem(const QString& texto, int, bool) override { mensagens << texto; }
    void aviso(const QString& texto) override { mensagens << texto; }
    void erro(const QString& texto) override { mensagens << texto; }
    void somOk() override { ++sonsOk; }
    QVariant pesquisa(const ConsultaPesquisa&) override { return {}; }
    void mostraEstorno(double idOrdem, const QVariant&, const QString&) override {
        estornos << idOrdem;
        duranteDialogo();
    }
    std::optional<QString> verificaSenha() override {
        duranteDialogo();
        return usuario;
    }
    std::optional<QString> motivoSegundaVia(double) override { return motivo; }
};

// The demo's box 800001 (20.000 kg) weighed into order 1003; the return weighing opened over the station on that
// order, with the station's scale on a pseudo-terminal and the screen's label worker printing to a test printer.
class RetornoControlador : public testsupport::EstacaoBase {
protected:
    RetornoControlador() {
        admin(testsupport::kCaixaRetornoNaOrdem);
        QObject::connect(&dispositivos, &DispositivosBalanca::leitura, &dispositivos,
                         [this](const QString& p, bool rede) {
                             if (c) c->leituraBalanca(p, rede);
                             ++lidas;
                         });
        QObject::connect(&dispositivos, &DispositivosBalanca::conexaoConcluida, &dispositivos,
                         [this](bool ok, const QString&) { conectada = ok; });
    }
    ~RetornoControlador() override {
        c.reset();
        trabalhador.encerra();
    }

    void abre(const std::function<void(TParametrizacaoPeriferico&)>& ajusta = {}) {
        entra(1003);
        AberturaRetorno a = testsupport::aberturaRetorno(dispositivos, database.main(), impressora.endereco());
        if (ajusta) ajusta(a.parametros);
        c = std::make_unique<retorno::ControladorRetorno>(database.main(), entrada, a, vista, dispositivos);
        c->enfileira = [this](const labels::TEtiqueta& e) { trabalhador.enfileira(e); };
        c->mostrada();
        ASSERT_TRUE(esperarAte([&] { return conectada; }));
        c->abreEncerra();
    }
    // The scale sends a reading; returns once the controller has handled it.
    void pesa(double kg, bool estavel = true) {
        const int antes = lidas;
        balanca.escrever(testsupport::leitura(kg, estavel));
        ASSERT_TRUE(esperarAte([&] { return lidas > antes; })) << kg;
    }
    // What the station wrote to the scale (a weight request), once the port has sent it.
    QByteArray pedido() {
        QByteArray escrito;
        esperarAte([&] {
            escrito += balanca.lerEscrito(0);
            return !escrito.isEmpty();
        });
        return escrito;
    }
    QString valor(const QString& sql) { return database.adminValue(sql).toString(); }
    QString retornado() {
        return valor(
            QStringLiteral("SELECT coalesce(sum(peso_retorno), 0) FROM vemra_pec.entrada_desossa_retorno"
                           " WHERE id_lote_entrada_lido = 8001"));
    }
    const retorno::TelaRetorno& t() { return c->tela(); }

    testsupport::OuvinteImpressora impressora;
    labels::TrabalhadorEtiqueta trabalhador{labels::SessaoEtiquetas::DaConexao(database.main())};
    SeletorBalanca seletor;
    DispositivosBalanca dispositivos{seletor};
    VistaRetornoGravada vista;
    std::unique_ptr<retorno::ControladorRetorno> c;
    int lidas = 0;
    bool conectada = false;
};

TEST_F(RetornoControlador, ABoxIsReturnedInTwoPartsUpToItsLimitWithTheScaleEmptiedWhileALabelIsRead) {
    abre();
    ASSERT_TRUE(t().aberta);
    EXPECT_EQ(t().descricaoProduto, QStringLiteral("PONTA DE AGULHA BOVINA (CAIXA)"));
    // Readings before a label count for nothing.
    pesa(12.0);
    EXPECT_FALSE(t().confirma);

    // The first box after opening the weighing needs no zero.
    c->codigoLido(QStringLiteral("800001\r"));
    pesa(12.0);
    EXPECT_EQ(t().liquido, QStringLiteral("12.000"));
    ASSERT_TRUE(t().confirma);
    c->confirmaPressionado();
    EXPECT_EQ(retornado(), "12.000");
    EXPECT_EQ(vista.sonsOk, 1);
    EXPECT_FALSE(t().confirma);

    // Emptying the scale before the next label is read does not count.
    pesa(0);
    c->codigoLido(QStringLiteral("800001"));
    pesa(8.001);
    EXPECT_FALSE(t().confirma);
    c->confirmaPressionado();
    EXPECT_EQ(retornado(), "12.000");
    // Back to zero with the label read: 8.001 is one gram too much.
    pesa(0);
    pesa(8.001);
    ASSERT_TRUE(t().confirma);
    c->confirmaPressionado();
    EXPECT_EQ(vista.mensagens.value(0),
              QStringLiteral("Atenção! O Peso da Etiqueta Lida: 20.000 é Menor que o Peso de Retorno: 20.001 ! "));
    EXPECT_EQ(retornado(), "12.000");
    EXPECT_TRUE(t().etiqueta.isEmpty());  // the label must be read again

    // Automatic weighing records the rest once the scale has been at zero with the label read.
    c->automaticaClicada(true);
    c->codigoLido(QStringLiteral("800001"));
    pesa(0);
    pesa(8.0, false);
    pesa(8.0);
    EXPECT_EQ(retornado(), "20.000");
    EXPECT_EQ(vista.mensagens.size(), 1) << vista.mensagens.join(u'|').toStdString();

    // Two new boxes, each with its own label at the printer, the newest first in the list.
    const QList<QByteArray> jobs = impressora.trabalhos(2);
    ASSERT_EQ(jobs.size(), 2);
    EXPECT_TRUE(jobs[0].contains("12.000")) << jobs[0].toStdString();
    EXPECT_TRUE(jobs[1].contains("8.000")) << jobs[1].toStdString();
    db::Query& lista = c->retornos();
    ASSERT_EQ(lista.recordCount(), 2);
    lista.first();
    EXPECT_EQ(lista.field(QStringLiteral("PESO_RETORNO")).asFloat(), 8.0);
    EXPECT_TRUE(jobs[1].contains(lista.field(QStringLiteral("NUMERO_CAIXA")).asString().toUtf8()));
}

TEST_F(RetornoControlador, ASecondCopyNeedsTheRightAndLeavesTheWeighingOpenAgain) {
    abre();
    c->codigoLido(QStringLiteral("800001"));
    pesa(5.0);
    c->confirmaPressionado();
    ASSERT_EQ(impressora.trabalhos(1).size(), 1);
    ASSERT_TRUE(trabalhador.aguardaOcioso(std::chrono::seconds(10)));

    // Refused: the user may not; nothing is printed or recorded.
    bool abertaNoDialogo = true;
    vista.duranteDialogo = [&] { abertaNoDialogo = c->tela().aberta; };
    vista.usuario = QStringLiteral("OPERADOR");
    vista.motivo = QStringLiteral("1");
    c->segundaViaPressionada();
    EXPECT_FALSE(abertaNoDialogo);
    EXPECT_EQ(vista.mensagens.value(0), retorno::SegundaVia::semPermissao());
    EXPECT_TRUE(t().aberta);

    // Allowed: a second-copy job for the return's box.
    vista.usuario = QStringLiteral("SUPERVISOR");
    c->segundaViaPressionada();
    const QList<QByteArray> jobs = impressora.trabalhos(2);
    ASSERT_EQ(jobs.size(), 2);
    EXPECT_EQ(jobs[1], jobs[0]);
    ASSERT_TRUE(trabalhador.aguardaOcioso(std::chrono::seconds(10)));
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM vemra_pcp.segunda_via")), "1");
    EXPECT_TRUE(t().aberta);
}

TEST_F(RetornoControlador, ReversalAndSecondCopyWithoutReturnsOpenNothing) {
    abre();
    c->estornoPressionado();
    c->segundaViaPressionada();
    EXPECT_TRUE(vista.estornos.isEmpty());
    EXPECT_EQ(vista.mensagens, QStringList(2, QStringLiteral("ATENÇÃO! Não existe(m) pesagem(s) para esta operação.")));
}

TEST_F(RetornoControlador, NothingIsRecordedWhileTheReversalDialogIsOpen) {
    abre();
    c->codigoLido(QStringLiteral("800001"));
    pesa(5.0);
    c->confirmaPressionado();
    ASSERT_EQ(retornado(), "5.000");
    // A label and a weight arriving while the dialog is open record nothing.
    vista.duranteDialogo = [&] {
        c->codigoLido(QStringLiteral("800001"));
        pesa(0);
        pesa(3.0);
        c->confirmaPressionado();
    };
    c->estornoPressionado();
    EXPECT_EQ(vista.estornos, QList<double>{1003});
    EXPECT_EQ(retornado(), "5.000");
    EXPECT_TRUE(t().aberta);
}

}  // namespace

namespace {

TEST_F(RetornoControlador, ClosingLeavesTheStationsReaderAsTheStationHadIt) {
    dispositivos.AbreLeitor(CarregaParametrizacaoPeriferico(1, QStringLiteral("TESTE"), 0, &database.main()));
    ASSERT_TRUE(dispositivos.leitorConectado());
    abre();
    c->manualClicado(true);  // typed labels: the serial reader rests meanwhile
    EXPECT_FALSE(dispositivos.leitorConectado());
    c->fechada();
    EXPECT_TRUE(dispositivos.leitorConectado());
}

}  // namespace

namespace {

TEST_F(RetornoControlador, ARequestAnswerScaleRecordsOnlyItsAnswerToAnAcceptedLabel) {
    abre([](TParametrizacaoPeriferico& p) {
        p.protocoloBalancaPrix = 1;
        p.ComandoLeituraPrix = 5;
    });
    EXPECT_TRUE(t().confirma);  // these scales are asked by F5 at any time
    EXPECT_FALSE(t().automaticaHabilitada);

    // A refused label, then a weight request: the scale's answer records nothing.
    c->codigoLido(QStringLiteral("999999"));
    c->confirmaPressionado();
    EXPECT_EQ(pedido(), QByteArray(1, '\x05'));
    pesa(5.0);
    EXPECT_EQ(vista.mensagens.value(1), QStringLiteral("É necessário informar o Código de Barras!"));
    EXPECT_EQ(retornado(), "0");

    // A garbled answer neither: the weight kept from before is not confirmed.
    c->codigoLido(QStringLiteral("800001"));
    c->confirmaPressionado();
    EXPECT_EQ(pedido(), QByteArray(1, '\x05'));
    const int antes = lidas;
    balanca.escrever(
        QByteArray("\x02"
                   "E00x5000\r"));
    ASSERT_TRUE(esperarAte([&] { return lidas > antes; }));
    EXPECT_EQ(retornado(), "0");

    // The answer to a request for the accepted label records it.
    c->confirmaPressionado();
    pesa(5.0);
    EXPECT_EQ(retornado(), "5.000");
    EXPECT_EQ(vista.mensagens.size(), 2) << vista.mensagens.join(u'|').toStdString();
}

}  // namespace
