/*
 * Exercises the reversal screens themselves: the counter of labels read for a rack and its window,
 * the reversal window with a typed label, and the station's window with a scanner played on a
 * pseudo-terminal. Modal windows block the call that opens them, so whenModal is armed first and
 * its function acts on the window once it is up. The station tests record boxes, open the reversal
 * screen with Alt+F10 and then wait for the weighings to leave the database, because scanner codes
 * arrive through the event loop.
 */
#include "../../labels/impressoras.h"
#include "estacao.h"
#include "estorno_apoio.h"
#include "station/confirmacao/gravacao.h"
#include "station/tela/pesagemdesossadetalhe.h"
#include "station/tela/pesagemdesossadetalheestorno.h"
#include "station/tela/pesagemdesossaleituraetiqueta.h"
#include "testdb.h"
#include "ui.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace {

TEST(ResumoEtiquetas, CountsTheLabelsOfTheRackAndRefusesOkUntilEveryPieceIsRead) {
    ResumoEtiquetas r;
    r.qtd_registros = 3;
    EtiquetaLida e;
    // Far longer than a label: what is stored must be cut to 40 characters. adiciona returns the
    // running count, here 1.
    e.codbarEtiqueta = QStringLiteral(" R0000000000501A1") + QString(40, QLatin1Char('9'));
    EXPECT_EQ(r.adiciona(e), 1);
    EXPECT_EQ(r.linhas().back().codbarEtiqueta.size(), 40);
    // An empty label counts as a piece too. The three counters are then joined as "003" in the
    // rack, "002" read and "001" left.
    EXPECT_EQ(r.adiciona(EtiquetaLida{}), 2);
    EXPECT_EQ(r.textoGancheira() + r.textoLidas() + r.textoRestantes(), QStringLiteral("003002001"));
    EXPECT_EQ(r.recusaOk().value_or(QString()),
              QStringLiteral("Foram lidas 2 etiquetas. Porém foi informado 3 peças na gancheira!\r"
                             "Cancele a operação ou complete a leitura!"));
    // The third of three labels leaves none missing, and recusaOk has no more reason to give.
    r.adiciona(EtiquetaLida{});
    EXPECT_FALSE(r.recusaOk().has_value());
}

TEST(TelaResumoEtiquetas, ShowsTheRowsAndCountersAndClosesOnlyThroughItsButtons) {
    TF_PesagemDesossaLeituraEtiqueta tela;
    tela.inicia(1);
    EtiquetaLida e;
    e.codbarEtiqueta = QStringLiteral("R0000000000501A1");
    tela.adiciona(e);
    EXPECT_EQ(tela.lblLidas->text(), QStringLiteral("001"));
    EXPECT_EQ(tela.lblRestantes->text(), QStringLiteral("000"));
    tela.show();
    // Armed before close(), because the refusal shows a modal message that would otherwise wait
    // for a click.
    testsupport::whenModal([](QWidget* w) { w->close(); });
    tela.close();  // refused with the message, the screen stays
    EXPECT_TRUE(tela.isVisible());
    // Its one label has been read, so OK goes through. The refusal above was therefore about the
    // way of closing and not about missing labels.
    tela.SpeedButton2Click();
    EXPECT_EQ(tela.result(), mrOk);
    EXPECT_FALSE(tela.isVisible());
}

TEST(TelaEstorno, ATypedBoxLabelShowsItsWeighingAndOkConfirmsIt) {
    testsupport::ModuleDatabase base;
    // The layout's key, 7, matches the length of "C100090", and its item takes 6 digits from
    // position 2, counted from 1: the C is skipped and box 100090 remains.
    base.admin(QStringLiteral(
        "INSERT INTO vemra_pcp.parametro_codigo_barras (id_parametro_codigo_barras, campo_chave) VALUES (91, 7);"
        "INSERT INTO vemra_pcp.item_parametro_codigo_barras (id_item_parametro_codigo_barras,"
        " id_parametro_codigo_barras, coluna_relacionada, posicao, qtd_digitos) VALUES (91, 91, 'NUMERO_CAIXA', 2, "
        "6)"));
    PedidoEstorno p;
    p.idOrdemProducao = 1001;
    p.empresa = 1;
    p.usuario = QStringLiteral("OPERADOR");
    TF_PesagemDesossaDetalheEstorno tela(base.main(), p);
    tela.show();
    QApplication::setActiveWindow(&tela);
    tela.edtEtiqueta->setFocus();
    // With just order, company and user in the request, the screen starts on manual entry and the
    // reader cannot be chosen. OK stays disabled until a label has found its weighing.
    EXPECT_TRUE(tela.chkManual->isChecked());
    EXPECT_FALSE(tela.chkLeitor->isEnabled());
    EXPECT_FALSE(tela.SpeedButton2->isEnabled());
    // The demo's last weighing of order 1001 took box 100090.
    QTest::keyClicks(tela.edtEtiqueta, QStringLiteral("C100090"));
    QTest::keyClick(tela.edtEtiqueta, Qt::Key_Return);
    EXPECT_EQ(tela.lblCaixa->text(), QStringLiteral("100090"));
    EXPECT_EQ(tela.lblPesoBruto->text(), QStringLiteral("61.766"));
    // The box's tare as the station's display shows a tare: subtracted.
    const QString tara =
        base.adminValue(QStringLiteral("SELECT to_char(tara_total, 'FM0.000') FROM vemra_pcp.lote_entrada"
                                       " WHERE numero_caixa = '100090' ORDER BY id_lote_entrada DESC LIMIT 1"))
            .toString();
    // A tare of zero would make the sign check below meaningless.
    ASSERT_NE(tara, QStringLiteral("0.000"));
    EXPECT_EQ(tela.lblTara->text(), QStringLiteral("-") + tara);
    EXPECT_EQ(tela.lblUsuario->text(), QStringLiteral("OPERADOR"));
    ASSERT_TRUE(tela.SpeedButton2->isEnabled());
    testsupport::screenshot(&tela, QStringLiteral("estorno_etiqueta"));
    // F5 acts as OK: the screen closes with mrOk and keeps the confirmed weighing for its caller.
    QTest::keyClick(tela.edtEtiqueta, Qt::Key_F5);
    EXPECT_EQ(tela.result(), mrOk);
    ASSERT_EQ(tela.confirmadas().size(), 1u);
    EXPECT_EQ(tela.confirmadas()[0].idPesagemDesossa, 6);
    EXPECT_TRUE(tela.confirmadas()[0].ConfimadoEstorno);
}

// The station's window on order 1003 in the reader mode, its reader played on the pseudo-terminal (COM8), with a
// box recorded from it.
class JanelaEstorno : public testsupport::EstacaoBase {
protected:
    // The order's flag and the printer's INI are in place before the window is constructed, so it
    // opens with both. The window must be active before keys are sent, as the tests depend on real
    // keyboard focus.
    void SetUp() override {
        versaoUm();
        admin(
            QStringLiteral("UPDATE vemra_pcp.ordem_producao SET ignora_pesagem_conferencia = 1"
                           " WHERE id_ordem_producao = 1003"));
        // The station's labels go to a printer on loopback.
        QFile ini(pastas.pastaTrabalho() + QStringLiteral("PORTIMPRESSORA.INI"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[F_PesagemDesossaDetalhe]\r\nPORTIMPRESSORA=" + impressora.endereco().toUtf8() + "\r\n");
        ini.close();
        entra(1003);
        tela = std::make_unique<TF_PesagemDesossaDetalhe>(entrada, nullptr, &database.main());
        tela->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(tela.get()));
        tela->modos[mLeitor]->click();
        // Lets the work queued by the click run before a test sends its first code.
        QCoreApplication::processEvents();
    }
    // Matches the box number as text, so "00400006" with its zeros is not the same box as
    // "400006". It gives 1 once the box is recorded and 0 once it is reversed.
    int pesagensDaCaixa(const char* caixa) {
        return database
            .adminValue(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa pd JOIN vemra_pcp.lote_entrada"
                                       " le ON le.id_lote_entrada = pd.id_lote_entrada WHERE le.numero_caixa = '%1'")
                            .arg(QLatin1String(caixa)))
            .toInt();
    }
    // Declared before the window and so destroyed after it: the printer is still listening while
    // the window closes.
    testsupport::OuvinteImpressora impressora;
    std::unique_ptr<TF_PesagemDesossaDetalhe> tela;
};

// Alt+F10 on the station's window: the reversal screen reads the scanner while "Leitor" is chosen, and once
// "Manual" is chosen with the keys, the keys type the label; each label is reversed by OK, and the station's reader
// reads again afterwards.
TEST_F(JanelaEstorno, TheScannerAndTheTypedLabelEachReverseTheirBoxAndTheStationReadsAgain) {
    const std::string antes = testsupport::estadoTabelas(database).toStdString();
    // Each code is waited for until its row exists, so the second one is not sent while the first
    // is still being recorded.
    leitor.escrever("400001\r");
    ASSERT_TRUE(testsupport::esperarAte([&] { return pesagensDaCaixa("400001") == 1; }));
    leitor.escrever("00400006\r");
    ASSERT_TRUE(testsupport::esperarAte([&] { return pesagensDaCaixa("00400006") == 1; }));

    // The scanner reads the zero-padded box, OK reverses it.
    QString lida;
    // keyClick below does not return until the reversal screen closes, so what happens inside it
    // has to be arranged here. An ASSERT in this function leaves only the function, which is why
    // the database is checked again outside.
    testsupport::whenModal([&](QWidget* w) {
        auto* estorno = qobject_cast<TF_PesagemDesossaDetalheEstorno*>(w);
        ASSERT_NE(estorno, nullptr) << w->metaObject()->className();
        EXPECT_TRUE(estorno->chkLeitor->isChecked());
        leitor.escrever("00400006\r");
        // The code comes in through the event loop, so the label fills some time after the write.
        // `lida` is copied out because the screen is gone by the time it is compared.
        testsupport::esperarAte([&] { return !estorno->lblCaixa->text().isEmpty(); });
        lida = estorno->lblCaixa->text();
        QTest::keyClick(estorno, Qt::Key_F5);
        // If OK did not close the screen, this does, and the test ends in a failed check instead
        // of hanging.
        if (estorno->isVisible()) estorno->SpeedButton1Click();
    });
    QTest::keyClick(tela->focusWidget() ? tela->focusWidget() : tela.get(), Qt::Key_F10, Qt::AltModifier);
    ASSERT_TRUE(testsupport::esperarAte([&] { return pesagensDaCaixa("00400006") == 0; })) << lida.toStdString();
    EXPECT_EQ(lida, QStringLiteral("00400006"));

    // "Manual" chosen with the arrow key from "Leitor", the label typed and Enter: OK reverses it.
    QString foco;
    testsupport::whenModal([&](QWidget* w) {
        auto* estorno = qobject_cast<TF_PesagemDesossaDetalheEstorno*>(w);
        ASSERT_NE(estorno, nullptr) << w->metaObject()->className();
        QApplication::setActiveWindow(estorno);
        ASSERT_EQ(QApplication::focusWidget(), estorno->chkLeitor);
        QTest::keyClick(estorno->chkLeitor, Qt::Key_Right);
        QCoreApplication::processEvents();
        EXPECT_TRUE(estorno->chkManual->isChecked());
        // The keys go to whatever holds the focus, without setting it, so the test shows that
        // choosing "Manual" moves the focus to the label field by itself. The name is compared
        // after the screen has closed.
        QWidget* f = QApplication::focusWidget();
        foco = f ? f->objectName() : QString();
        QTest::keyClicks(f ? f : estorno, QStringLiteral("400001"));
        QTest::keyClick(f ? f : estorno, Qt::Key_Return);
        // Enter moves on to the next control, never to the reader's set-up.
        EXPECT_NE(QApplication::focusWidget(), estorno->btnConfigurar);
        EXPECT_EQ(estorno->lblCaixa->text(), QStringLiteral("400001"));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : estorno, Qt::Key_F5);
        if (estorno->isVisible()) estorno->SpeedButton1Click();
    });
    QTest::keyClick(tela->focusWidget() ? tela->focusWidget() : tela.get(), Qt::Key_F10, Qt::AltModifier);
    EXPECT_EQ(foco, QStringLiteral("edtEtiqueta"));
    ASSERT_TRUE(testsupport::esperarAte([&] { return pesagensDaCaixa("400001") == 0; }));
    // Both boxes are reversed by now, so the tables must equal the snapshot taken before either
    // was read.
    EXPECT_EQ(testsupport::estadoTabelas(database).toStdString(), antes);

    // The station's own reader is back: the box reversed is read and recorded again.
    leitor.escrever("400001\r");
    EXPECT_TRUE(testsupport::esperarAte([&] { return pesagensDaCaixa("400001") == 1; }));
}

}  // namespace
