/*
 * Drives the real weighing screen with keys, clicks and scale readings, then checks what its
 * widgets show. A screen test first calls abre, which enters an order and builds the screen. Then
 * pesa can send a reading through the simulated scale and let the event loop carry it to the
 * display. Where an operator's path is not the point, a test changes the controller's state
 * through t() and has the controller draw it. The last test opens no screen and looks texts up in
 * the translation catalogues.
 */
#include "common/clock.h"
#include "common/numbers.h"
#include "devices/balancas.h"
#include "devices/portaserial.h"
#include "estacao.h"
#include "forms/dbgrid.h"
#include "forms/numedit.h"
#include "forms/pesquisaglobal.h"
#include "forms/pesquisaglobal5.h"
#include "forms/som.h"
#include "station/tela/pesagemdesossadetalhe.h"
#include "ui.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

namespace {

using testsupport::esperarAte;
using testsupport::EstacaoBase;
using testsupport::screenshot;

// The weighing screen itself on the offscreen display, with the demo station's scale on a pseudo-terminal.
class TelaEstacaoTest : public EstacaoBase {
protected:
    // Must come before the other helpers here, which all dereference tela, empty until this call.
    // The order is entered first because the screen is constructed from entrada.
    void abre(double ordem = 1001) {
        entra(ordem);
        tela = std::make_unique<TF_PesagemDesossaDetalhe>(entrada, nullptr, &database.main());
        tela->show();
        // Keyboard focus takes effect only in the active window, and tests below depend on fields
        // gaining and losing it.
        QApplication::setActiveWindow(tela.get());
        // A workstation's screen, whatever size the offscreen display has.
        tela->setWindowState(Qt::WindowNoState);
        // Follows the change of state because a maximised or full-screen window takes its size
        // from the screen, not from resize.
        tela->resize(1366, 768);
        QCoreApplication::processEvents();
    }
    // The scale sends a reading until the display shows its gross weight.
    void pesa(double kg, bool estavel = true) {
        // Successive calls need different weights: with the same one, the text already displayed
        // would satisfy the wait before the new reading arrived. A failed assertion leaves only
        // this helper, so the calling test carries on.
        balanca.escrever(testsupport::leitura(kg, estavel));
        ASSERT_TRUE(esperarAte([&] { return tela->Label8->text() == formatWeight(kg); })) << kg;
        QCoreApplication::processEvents();
    }
    // The whole style sheet, not a colour value, so tests search it for the hexadecimal code they
    // expect.
    QString corLiquido() const { return tela->painelLiquido->styleSheet(); }
    // A reference into the controller's live state, valid while tela exists. Writing to it does
    // not by itself stand for a redraw; see the banner test.
    ControlesEstacao& t() { return tela->controlador().estado().tela; }

    // Destroyed before the EstacaoBase part of the fixture. A test may reset it earlier to see
    // what the end of the screen does.
    std::unique_ptr<TF_PesagemDesossaDetalhe> tela;
};

// Takes one screen through the three colours of the net weight: yellow while the scale moves,
// green when it is stable, red below the minimum.
TEST_F(TelaEstacaoTest, TheWeightIsShownLargeInTheColourOfItsState) {
    abre(1001);
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Detalhes Entrada Produção"));
    EXPECT_EQ(tela->SpeedButton10->text(), "F1-&Abrir");
    EXPECT_FALSE(tela->cxRadioGroup1->isVisible());  // the demo's stock version chooses the mode by product
    // Readable from two metres: the net weight is the biggest thing on the screen.
    EXPECT_GE(tela->Label22->font().pointSize(), 48);
    EXPECT_GE(tela->Label8->font().pointSize(), 30);
    EXPECT_EQ(tela->Label19->text(), "-3.300");

    QTest::keyClick(tela.get(), Qt::Key_F1);
    EXPECT_EQ(tela->SpeedButton10->text(), "F1-E&ncerrar");
    t().automatica.marcada = false;

    pesa(25.0, false);
    // The gross 25.000 less the 3.300 shown in Label19 leaves 21.700.
    EXPECT_EQ(tela->Label22->text(), "21.700");
    EXPECT_TRUE(corLiquido().contains(QStringLiteral("#f2c500"))) << corLiquido().toStdString();
    screenshot(tela.get(), QStringLiteral("estacao_balanca_instavel"));

    pesa(25.5);
    EXPECT_EQ(tela->Label22->text(), "22.200");
    EXPECT_TRUE(corLiquido().contains(QStringLiteral("#00a64f")));
    EXPECT_DOUBLE_EQ(tela->Edit2->Value(), 22.2);
    EXPECT_TRUE(tela->B_Confirma->isEnabled());
    screenshot(tela.get(), QStringLiteral("estacao_balanca_estavel"));

    // With the minimum at 30, both the 12.0 gross and its 8.7 net are too low. The reading is also
    // unstable, so this shows that red wins over yellow.
    tela->controlador().estado().PesoMinimoBalanca = 30;
    pesa(12.0, false);
    EXPECT_TRUE(corLiquido().contains(QStringLiteral("#d50000")));
    screenshot(tela.get(), QStringLiteral("estacao_balanca_abaixo_minimo"));
}

TEST_F(TelaEstacaoTest, PesoConfirmadoHidesAfterThreeSecondsOnTheProjectsClock) {
    // Declared before abre so that the manual clock is in place when the screen is built; time
    // then moves only through advance.
    vemra::ManualClock relogio;
    abre(1001);
    // As a recording leaves it: the banner shown, its timer asked for; the next drawing starts it.
    t().pesoConfirmado = true;
    t().timerPesoConfirmado = true;
    // Called for the drawing it causes, which takes the two flags set above to the widgets and
    // starts the three seconds.
    tela->controlador().automaticaClicada(false);
    ASSERT_TRUE(tela->Label28->isVisible());
    // Pins the limit to the millisecond: still shown at 2999, hidden at 3000.
    relogio.advance(2999);
    EXPECT_TRUE(tela->Label28->isVisible());
    relogio.advance(1);
    EXPECT_FALSE(tela->Label28->isVisible());
}

TEST_F(TelaEstacaoTest, EachEntryModeShowsWhatItNeeds) {
    // Called before the screen opens. With this setting the mode buttons are visible, while the
    // first test finds them hidden.
    versaoUm();
    abre(1001);
    ASSERT_TRUE(tela->cxRadioGroup1->isVisible());
    // What a mode must show: pesos is Panel9, etiqueta is Panel_Etiqueta, taras is Panel3 and
    // balanca is the scale selector. The name in foto serves both the screenshot and the failure
    // trace.
    struct Caso {
        int modo;
        bool pesos;
        bool etiqueta;
        bool taras;
        bool balanca;
        const char* foto;
    };
    for (const Caso caso : {Caso{mManual, false, false, false, false, "estacao_modo_manual"},
                            Caso{mLeitor, false, true, false, false, "estacao_modo_leitor"},
                            Caso{mLeitorBalanca, true, true, true, true, "estacao_modo_leitor_balanca"},
                            Caso{mBalanca, true, false, true, true, "estacao_modo_balanca"}}) {
        SCOPED_TRACE(caso.foto);
        // All four modes are clicked on the same screen, so each case also checks that the
        // previous mode's panels go away: the label panel shown by mLeitorBalanca must be hidden
        // again in mBalanca.
        tela->modos[caso.modo]->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(tela->Panel9->isVisible(), caso.pesos);
        EXPECT_EQ(tela->Panel_Etiqueta->isVisible(), caso.etiqueta);
        EXPECT_EQ(tela->Panel3->isVisible(), caso.taras);
        EXPECT_EQ(tela->seletorBalanca->cmbBalanca->isVisible(), caso.balanca);
        EXPECT_EQ(tela->pnlQtdManual->isVisible(), caso.modo == mManual);
        EXPECT_EQ(tela->SpeedButton10->isEnabled(), caso.modo == mBalanca);
        screenshot(tela.get(), QString::fromLatin1(caso.foto));
    }
    // Checked once after the loop, so a warning raised by any of the four changes of mode fails
    // the test.
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join(u'|').toStdString();
}

TEST_F(TelaEstacaoTest, F3InTheProductFieldSearchesTheOrdersRawMaterial) {
    QWidget dono;
    CriaPesquisasGlobais(&dono);
    abre(1001);
    int linhas = 0;
    // Armed before F3 is pressed, because the modal search runs its own event loop and the key
    // click does not return until it closes.
    testsupport::whenModal([&](QWidget* w) {
        auto* pesquisa = qobject_cast<TF_PesquisaGlobal5*>(w);
        ASSERT_NE(pesquisa, nullptr) << w->metaObject()->className();
        // Counted while the dialog is open and checked after it closes.
        linhas = pesquisa->DBGrid1->model()->rowCount();
        // Moves the current row to 1003, so that OK takes that product and not whichever row was
        // current at opening.
        ASSERT_TRUE(pesquisa->Query->locate(QStringLiteral("Código"), {1003.0}));
        pesquisa->B_OK->click();
    });
    tela->Edit3->setFocus();
    QTest::keyClick(tela->Edit3, Qt::Key_F3);
    QCoreApplication::processEvents();
    EXPECT_EQ(linhas, 2);  // 1001 and 1003, the products of the order table
    EXPECT_EQ(tela->Edit3->text(), "1003");
    EXPECT_EQ(tela->Label13->text(), "PONTA DE AGULHA BOVINA (CAIXA)");
    EXPECT_TRUE(tela->Panel_Etiqueta->isVisible());
    // Accepting the product also chose the entry mode, which is why the label panel above is
    // visible without a click on a mode button.
    EXPECT_EQ(t().modo, mLeitorBalanca);
    EXPECT_TRUE(tela->pnlMensagem->isVisible());
    screenshot(tela.get(), QStringLiteral("estacao_produto_por_etiqueta"));
    // The screen is destroyed before the shared searches, the reverse of the order in which they
    // were made.
    tela.reset();
    DestroiPesquisasGlobais();
}

TEST_F(TelaEstacaoTest, TypingAProductAndLeavingTheFieldChecksIt) {
    abre(1001);
    tela->Edit3->setFocus();
    QTest::keyClicks(tela->Edit3, QStringLiteral("1001"));
    // Moves the focus without Enter or Tab, so leaving the field is all that can start the check.
    tela->DBLookupComboBox1->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(tela->Label13->text(), "TRASEIRO BOVINO COM OSSO");
    EXPECT_EQ(tela->SpeedButton10->text(), "F1-E&ncerrar");  // the scale mode opens the weighing at once
    EXPECT_TRUE(t().automatica.marcada);
}

// A refusal opens a message, which itself moves the focus, so a careless check could run twice.
// Each way of leaving the field must give exactly one message and bring the operator back with the
// code selected.
TEST_F(TelaEstacaoTest, ARefusedProductIsCheckedOnceAndItsTextIsSelectedForTheNextScan) {
    abre(1001);
    struct Caso {
        const char* nome;
        std::function<void()> sai;  // how the operator leaves the product field
    };
    const Caso casos[] = {
        {"Enter", [&] { QTest::keyClick(tela->Edit3, Qt::Key_Return); }},
        {"Tab", [&] { QTest::keyClick(tela->Edit3, Qt::Key_Tab); }},
        {"mouse", [&] { QTest::mouseClick(tela->Edit2, Qt::LeftButton); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        tela->Edit3->setFocus();
        // Selects what the previous case left, so that 9999 replaces it instead of being appended.
        tela->Edit3->selectAll();
        QTest::keyClicks(tela->Edit3, QStringLiteral("9999"));
        // Every message is closed from the keyboard, as an operator at the scale does; one that came back would
        // be counted and closed too.
        QStringList mensagens;
        // Each watch handles one window, so the handler arms the next one itself; a repeated
        // message is then caught too.
        std::function<void()> arma = [&] {
            testsupport::whenModal(
                [&](QWidget* janela) {
                    mensagens << janela->findChild<QLabel*>(QStringLiteral("lblPnlMsg"))->text();
                    // Escape goes to the widget holding the focus, as a real key press would, or
                    // to the window when none has it.
                    QWidget* foco = janela->focusWidget();
                    QTest::keyClick(foco ? foco : janela, Qt::Key_Escape);
                    // Closing it by force after recording the failure lets the modal loop end
                    // instead of hanging the test.
                    if (janela->isVisible()) {
                        ADD_FAILURE() << "the message did not close";
                        janela->close();
                    }
                    // The desktop gives the station back its activation, as a window manager does.
                    QTimer::singleShot(0, tela.get(), [this] { QApplication::setActiveWindow(tela.get()); });
                    arma();
                },
                1500, false);
        };
        arma();
        caso.sai();
        // The condition is never true, so this waits the full 2000 ms. That is longer than the
        // 1500 given to whenModal, so a late second message is still counted before mensagens and
        // arma go out of scope.
        esperarAte([] { return false; }, 2000);
        // Comparing the whole list checks the text and the count together: a second message would
        // make two entries.
        EXPECT_EQ(mensagens,
                  QStringList{"O Produto 9999 não está cadastrado como Matéria-Prima na OP 101! Verifique!"});
        EXPECT_TRUE(tela->Edit3->hasFocus());
        EXPECT_EQ(tela->Edit3->selectedText(), "9999");
    }
    // The next scan replaces the refused code.
    QTest::keyClicks(tela->Edit3, QStringLiteral("1001"));
    EXPECT_EQ(tela->Edit3->text(), "1001");
    QTest::keyClick(tela->Edit3, Qt::Key_Return);
    // The answer is ignored because the check after it reports the text actually shown.
    esperarAte([&] { return tela->Label13->text() == QStringLiteral("TRASEIRO BOVINO COM OSSO"); });
    EXPECT_EQ(tela->Label13->text(), "TRASEIRO BOVINO COM OSSO");
}

TEST_F(TelaEstacaoTest, APalletsProgressIsShownInTheReaderModeItIsReadIn) {
    admin(
        QStringLiteral("UPDATE vemra_pcp.ordem_producao SET ignora_pesagem_conferencia = 1"
                       " WHERE id_ordem_producao = 1003"));
    abre(1003);
    tela->controlador().modoEscolhido(mLeitor);
    ASSERT_EQ(t().modo, mLeitor);
    // Looked up afresh at each use, and tested for null, since the label may not exist yet.
    const auto quadro = [&] { return tela->findChild<QLabel*>(QStringLiteral("lblProgressoPallet")); };
    // What the operator sees while the pallet's lots are recorded.
    QStringList vistos;
    // codigoLido returns only when the work is done, so the label is observed from inside it, just
    // before the first lot's savepoint. The test is on a prefix: vemra_lote_10 would match as
    // well, so keep the pallet below ten lots.
    database.main().beforeStatement = [&](const QString& sql) {
        if (!sql.startsWith(QLatin1String("SAVEPOINT vemra_lote_1"))) return;
        if (quadro() && quadro()->isVisible()) vistos << quadro()->text();
    };
    // However the pallet ends (this station's printer is nowhere), its message is closed.
    testsupport::whenModal([](QWidget* janela) { janela->close(); }, 3000, false);
    tela->controlador().codigoLido(QStringLiteral("P1"));
    // Removed at once because the hook refers to local variables of this test.
    database.main().beforeStatement = {};
    EXPECT_EQ(vistos, QStringList{QStringLiteral("Pallet 1: gravando 3 lotes")});
    EXPECT_FALSE(quadro() && quadro()->isVisible());
}

TEST_F(TelaEstacaoTest, ClosingTheScreenClosesItsPortsAndSoundsBeepWithoutTheirFiles) {
    // Set before the screen opens; with no file at either path, each sound must fall back to the
    // beep counted below.
    qputenv("VEMRA_SOM_OK", "/nao/existe/ok.wav");
    qputenv("VEMRA_SOM_ERRO", "/nao/existe/erro.wav");
    int bipes = 0;
    vemra::setBipe([&] { ++bipes; });
    abre(1001);
    tela->tocaSom(0);
    tela->tocaSom(1);
    EXPECT_EQ(bipes, 2);
    // The beep function is shared by the whole program and this one refers to a local counter, so
    // it is taken out before the test ends.
    vemra::setBipe({});
    qunsetenv("VEMRA_SOM_OK");
    qunsetenv("VEMRA_SOM_ERRO");

    auto* porta = qobject_cast<QIODevice*>(tela->dispositivos().conexao().dispositivo());
    ASSERT_NE(porta, nullptr);
    ASSERT_TRUE(porta->isOpen());
    bool fechou = false;
    // The closing is noted by signal because the port may be destroyed with the screen, after
    // which the pointer cannot be asked whether it is open.
    QObject::connect(porta, &QIODevice::aboutToClose, [&] { fechou = true; });
    tela->close();
    tela.reset();
    EXPECT_TRUE(fechou);
    balanca.escrever(testsupport::leitura(10));  // nobody listens any more
    QCoreApplication::processEvents();
}

TEST(TraducaoEstacao, TheStationSpeaksSpanishAndEnglish) {
    struct Caso {
        const char* catalogo;
        const char* titulo;
        const char* confirma;
        const char* taraNegativa;
    };
    for (const Caso caso : {Caso{":/i18n/station_es.qm", "Detalles Entrada Producción", "F5 - Confirma",
                                 "¡El valor de la tara carretilla no puede ser menor que cero!"},
                            Caso{":/i18n/station_en.qm", "Production Entry Details", "F5 - &Confirm",
                                 "The trolley tare cannot be less than zero!"}}) {
        // Loaded but not installed, so the language of the other tests is unaffected.
        QTranslator traducao;
        ASSERT_TRUE(traducao.load(QString::fromLatin1(caso.catalogo))) << caso.catalogo;
        EXPECT_EQ(traducao.translate("TF_PesagemDesossaDetalhe", "Detalhes Entrada Produção"),
                  QString::fromUtf8(caso.titulo));
        // The Spanish text equals the Portuguese one, yet the check still proves that the entry
        // exists: a translator returns an empty string for a text it lacks.
        EXPECT_EQ(traducao.translate("TCF_PesagemDesossaDetalhe", "F5 - Confirma"), QString::fromUtf8(caso.confirma));
        EXPECT_EQ(traducao.translate("Taras", "Valor da tara carretilha não pode ser menor que zero!"),
                  QString::fromUtf8(caso.taraNegativa));
    }
}

}  // namespace
