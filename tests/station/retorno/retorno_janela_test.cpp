/*
 * Drives the return screen as an operator would, with keys, a label reader and a scale, and checks
 * its fields, its dialogs and the database. Bytes written to leitor or balanca reach
 * DispositivosBalanca, whose signals are passed on to the screen, by abre() in the first test and
 * by the station's own window in the second. Modal dialogs block the call that opens them, so a
 * whenModal callback is registered before the key or click. For a dialog that opens another one,
 * the callbacks are nested.
 */
#include "../../labels/impressoras.h"
#include "common/numbers.h"
#include "devices/tela/seletorbalanca.h"
#include "estacao.h"
#include "forms/dbgrid.h"
#include "forms/mensagem.h"
#include "forms/mensagempadrao.h"
#include "forms/numedit.h"
#include "forms/painelmensagem.h"
#include "forms/verificasenha.h"
#include "labels/trabalhadoretiqueta.h"
#include "retorno_apoio.h"
#include "station/retorno/segundavia.h"
#include "station/tela/dispositivosbalanca.h"
#include "station/tela/pesagemdesossadetalhe.h"
#include "station/tela/pesagemretorno.h"
#include "station/tela/retornodialogos.h"
#include "ui.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace {

using testsupport::esperarAte;
using testsupport::whenModal;

// The return screen itself on the offscreen display over order 1003, into which the demo's box 800001 (20.000 kg)
// was weighed, with the station's scale and reader on pseudo-terminals and a test label printer.
class TelaRetorno : public testsupport::EstacaoBase {
protected:
    TelaRetorno() { admin(testsupport::kCaixaRetornoNaOrdem); }
    // The screen works with dispositivos and the base's database, so it is destroyed first, while
    // both still exist.
    ~TelaRetorno() override { tela.reset(); }

    // The order is entered and the scales are opened before the screen is built, as the screen
    // receives both. The method asserts, and a failed assertion leaves this method but not the
    // test that called it.
    void abre() {
        entra(1003);
        AberturaRetorno a = testsupport::aberturaRetorno(dispositivos, database.main(), impressora.endereco());
        tela = std::make_unique<TF_PesagemDesossaRetorno>(database.main(), entrada, a, dispositivos);
        // What the station does while the screen is open over it.
        QObject::connect(&dispositivos, &DispositivosBalanca::leitura, tela.get(),
                         [this](const QString& p, bool rede) { tela->leituraBalanca(p, rede); });
        QObject::connect(&dispositivos, &DispositivosBalanca::codigo, tela.get(),
                         [this](const QString& p) { tela->codigoLido(p); });
        bool conectada = false;
        QObject::connect(&dispositivos, &DispositivosBalanca::conexaoConcluida, tela.get(),
                         [&conectada](bool ok, const QString&) { conectada = ok; });
        tela->show();
        QApplication::setActiveWindow(tela.get());
        // The devices connect while events are being processed, so the tests go on only after a
        // successful connection has been reported.
        ASSERT_TRUE(esperarAte([&] { return conectada; }));
    }
    // The weight arrives asynchronously through the pseudo-terminal, so this returns only once the
    // gross field shows it. Confirming earlier could act on the previous reading.
    void pesa(double kg) {
        balanca.escrever(testsupport::leitura(kg));
        ASSERT_TRUE(esperarAte([&] { return tela->txtPesoBruto->text() == formatWeight(kg); })) << kg;
    }
    int retornos() {
        return database.adminValue(QStringLiteral("SELECT count(*) FROM vemra_pec.entrada_desossa_retorno")).toInt();
    }

    testsupport::OuvinteImpressora impressora;
    SeletorBalanca seletor;
    // Built from seletor, so it has to stay declared after it. The screen comes last and therefore
    // goes first when the members are destroyed.
    DispositivosBalanca dispositivos{seletor};
    std::unique_ptr<TF_PesagemDesossaRetorno> tela;
};

TEST_F(TelaRetorno, ABoxReadWeighedAndConfirmedByKeysThenASecondCopyRefusedAndTheReturnReversed) {
    abre();
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Pesagem Retorno de Matéria-Prima"));
    EXPECT_TRUE(tela->lblPesagemDesativada->isVisible());
    QTest::keyClick(tela.get(), Qt::Key_F1);
    EXPECT_EQ(tela->btnAbrirPesagem->text(), QStringLiteral("F1-E&ncerrar Pesagem"));
    EXPECT_EQ(tela->edtProduto->text(), QStringLiteral("1003"));

    // The label from the station's reader, the weight from its scale, F5.
    leitor.escrever("800001\r");
    ASSERT_TRUE(esperarAte([&] { return tela->txtPesoEtiqueta->text() == QStringLiteral("20.000"); }));
    pesa(6.5);
    // The weighing was just opened, so the first stable weight enables the button without a zero
    // before it.
    ASSERT_TRUE(tela->btnConfirma->isEnabled());
    QTest::keyClick(tela.get(), Qt::Key_F5);
    EXPECT_EQ(retornos(), 1);
    ASSERT_EQ(impressora.trabalhos(1).size(), 1);
    EXPECT_EQ(tela->grdRetornos->model()->rowCount(), 1);
    testsupport::screenshot(tela.get(), QStringLiteral("retorno"));

    // F10: the operator's own password is right, but the operator may not issue second copies.
    QString recusa;
    // Set up before F10 is pressed, because the key press does not return until the password
    // dialog has closed. The text is copied out, as the windows no longer exist for the checks
    // below.
    whenModal([&](QWidget* w) {
        auto* senha = qobject_cast<TF_VerificaSenha*>(w);
        ASSERT_TRUE(senha);
        EXPECT_EQ(tela->btnAbrirPesagem->text(), QStringLiteral("F1-&Abrir Pesagem"));  // closed meanwhile
        senha->Usuario->setText(QStringLiteral("OPERADOR"));
        senha->Senha->setText(testsupport::passwordOf(QStringLiteral("OPERADOR")));
        // Nested because the refusal opens from inside the password dialog's button click, and
        // closing it is what lets that click return.
        whenModal([&](QWidget* m) {
            if (auto* janela = qobject_cast<TF_MensagemPadrao*>(m)) recusa = janela->lblMsg->text();
            m->close();
        });
        senha->SpeedButton2->click();
    });
    QTest::keyClick(tela.get(), Qt::Key_F10);
    EXPECT_EQ(recusa, retorno::SegundaVia::semPermissao());
    EXPECT_EQ(tela->btnAbrirPesagem->text(), QStringLiteral("F1-E&ncerrar Pesagem"));  // open again
    // The refusal must come before any second copy is put on record.
    EXPECT_EQ(database.adminValue(QStringLiteral("SELECT count(*) FROM vemra_pcp.segunda_via")).toInt(), 0);

    // Ctrl+F2: the latest return is offered at once and OK reverses it.
    QString resultado, pesoOferecido;
    whenModal([&](QWidget* w) {
        auto* estorno = qobject_cast<TF_PesagemDesossaRetornoEstorno*>(w);
        ASSERT_TRUE(estorno);
        EXPECT_EQ(estorno->windowTitle(), QStringLiteral("Estorno Pesagem"));
        pesoOferecido = estorno->txtPeso->text();
        whenModal([&](QWidget* m) {
            if (auto* janela = qobject_cast<TF_Mensagem*>(m)) resultado = janela->Panel1->caption();
            m->close();
        });
        estorno->SpeedButton2->click();
    });
    QTest::keyClick(tela.get(), Qt::Key_F2, Qt::ControlModifier);
    // The dialog was filled without any input: 6.500 is the weight just confirmed, found as the
    // order's latest return.
    EXPECT_EQ(pesoOferecido, QStringLiteral("6.500"));
    EXPECT_EQ(resultado, QStringLiteral("Estorno realizado com sucesso!"));
    EXPECT_EQ(retornos(), 0);
    EXPECT_EQ(tela->grdRetornos->model()->rowCount(), 0);

    // Esc ends the screen; the reader it opened goes back to how the station had it (closed).
    EXPECT_TRUE(dispositivos.leitorConectado());
    // The reader was opened for this screen, so leaving must close it again; the check just before
    // shows that it was connected until then.
    QTest::keyClick(tela.get(), Qt::Key_Escape);
    EXPECT_FALSE(tela->isVisible());
    EXPECT_FALSE(dispositivos.leitorConectado());
}

}  // namespace

namespace {

// Here nothing is wired by the test: the station's window has to pass its tare, reader and scale
// on. The screen is modal, so the whole weighing happens inside the callback and click() returns
// after Escape.
TEST_F(TelaRetorno, TheStationsReturnButtonOpensTheScreenWithTheStationsTareAndHandsItTheReaderAndScale) {
    entra(1003);
    TF_PesagemDesossaDetalhe estacao(entrada, nullptr, &database.main());
    estacao.show();
    QApplication::setActiveWindow(&estacao);
    QCoreApplication::processEvents();
    ASSERT_TRUE(estacao.btnRetornarMateriaPrima->isEnabled());
    QString tara, etiqueta, liquido;
    whenModal([&](QWidget* w) {
        auto* retorno = qobject_cast<TF_PesagemDesossaRetorno*>(w);
        ASSERT_TRUE(retorno);
        EXPECT_EQ(estacao.retorno(), retorno);
        tara = retorno->edtTara->text();
        QTest::keyClick(retorno, Qt::Key_F1);
        leitor.escrever("800001\r");
        // The result of the wait is not checked here. On a timeout the text copied next is wrong,
        // and the comparisons at the end report it.
        esperarAte([&] { return !retorno->txtPesoEtiqueta->text().isEmpty(); });
        etiqueta = retorno->txtPesoEtiqueta->text();
        balanca.escrever(testsupport::leitura(10.0));
        // 10.000 gross less the tare of 3.300 leaves 6.700 net.
        esperarAte([&] { return retorno->txtPesoLiquido->text() == QStringLiteral("6.700"); });
        liquido = retorno->txtPesoLiquido->text();
        QTest::keyClick(retorno, Qt::Key_Escape);
    });
    estacao.btnRetornarMateriaPrima->click();
    EXPECT_EQ(tara, QStringLiteral("3.300"));  // the station's trolley tare
    EXPECT_EQ(etiqueta, QStringLiteral("20.000"));
    EXPECT_EQ(liquido, QStringLiteral("6.700"));
    // The station exposes the screen only while it is open, so the pointer must be null again
    // after the click returns.
    EXPECT_EQ(estacao.retorno(), nullptr);
}

}  // namespace

namespace {

TEST_F(TelaRetorno, TheSecondCopyDialogWantsAReasonOfTheListAndABoxStillInStock) {
    struct Caso {
        const char* motivo;
        QString mensagem;  // empty: none, and OK closes the dialog
    };
    const Caso casos[] = {{"0", retorno::SegundaVia::motivoObrigatorio()},
                          {"99", QStringLiteral("Motivo Impressão 2ª Via não Localizado!")},
                          {"1", QString()}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.motivo);
        TF_Impressao2Via dialogo(database.main(), 8001);
        QString visto;
        bool abertoDepois = false;
        whenModal([&](QWidget*) {
            dialogo.edtMotivo->setText(QString::fromLatin1(caso.motivo));
            // The inner callback is registered only where a message is expected; otherwise it
            // would be left waiting for a window that does not come.
            if (!caso.mensagem.isEmpty())
                whenModal([&](QWidget* m) {
                    if (auto* janela = qobject_cast<TF_Mensagem*>(m)) visto = janela->Panel1->caption();
                    m->close();
                });
            dialogo.SpeedButton2->click();
            // After a refusal the dialog stays open for another try, so the test has to cancel it
            // or exec() would not return. With reason "1" the OK click has already closed it.
            abertoDepois = dialogo.isVisible();
            if (abertoDepois) dialogo.SpeedButton1->click();
        });
        const int resultado = dialogo.exec();
        EXPECT_EQ(visto, caso.mensagem);
        EXPECT_EQ(abertoDepois, !caso.mensagem.isEmpty());
        EXPECT_EQ(resultado, caso.mensagem.isEmpty() ? int(mrOk) : int(mrCancel));
    }

    // A box shipped meanwhile: the dialog tells so and closes at once.
    admin(
        QStringLiteral("SELECT vemra_pcp.pkg_lote_entrada__set_setando_expedido_cancelado(1);"
                       "UPDATE vemra_pcp.lote_entrada SET expedido = 1 WHERE id_lote_entrada = 8001"));
    TF_Impressao2Via expedida(database.main(), 8001);
    QString visto;
    // The outer callback runs for the first modal window and only prepares for the message. Nobody
    // presses a button of the dialog, so mrCancel shows that it closed by itself.
    whenModal([&](QWidget*) {
        whenModal([&](QWidget* m) {
            if (auto* janela = qobject_cast<TF_Mensagem*>(m)) visto = janela->Panel1->caption();
            m->close();
        });
    });
    EXPECT_EQ(expedida.exec(), int(mrCancel));
    EXPECT_EQ(visto, retorno::SegundaVia::naoEmEstoque());
}

}  // namespace
