// The weighing station played with the keys only, the way an operator with gloves uses it beside the scale.
#include "../../forms/atalhos.h"
#include "common/numbers.h"
#include "estacao.h"
#include "forms/dbgrid.h"
#include "forms/mensagem.h"
#include "forms/mensagenspesagem.h"
#include "forms/numedit.h"
#include "labels/tela/pesagemquarteioimpressora.h"
#include "station/tela/pesagemdesossadetalhe.h"
#include "station/tela/pesagemdesossadetalheestorno.h"
#include "station/tela/pesagemdesossaleituraetiqueta.h"
#include "ui.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

using testsupport::esperarAte;

// A button's Alt letter presses it the way Qt animates a click: a moment later.
constexpr int kClique = 250;

class TelaTeclasTest : public testsupport::EstacaoBase {
protected:
    void abre(double ordem = 1001) {
        entra(ordem);
        tela = std::make_unique<TF_PesagemDesossaDetalhe>(entrada, nullptr, &database.main());
        tela->show();
        tela->setWindowState(Qt::WindowNoState);
        tela->resize(1366, 768);
        ASSERT_TRUE(QTest::qWaitForWindowActive(tela.get()));
    }
    // A key to the control that has the focus, as the keyboard sends it.
    void tecla(int k, Qt::KeyboardModifiers m = {}) {
        if (QApplication::activeWindow() != tela.get()) QApplication::setActiveWindow(tela.get());
        QWidget* foco = tela->focusWidget();
        QTest::keyClick(foco ? foco : tela.get(), Qt::Key(k), m);
        if (m & Qt::AltModifier) QTest::qWait(kClique);
        QCoreApplication::processEvents();
    }
    void pesa(double kg, bool estavel = true) {
        balanca.escrever(testsupport::leitura(kg, estavel));
        ASSERT_TRUE(esperarAte([&] { return tela->Label8->text() == formatWeight(kg); })) << kg;
        QCoreApplication::processEvents();
    }
    ControlesEstacao& t() { return tela->controlador().estado().tela; }
    QString cor() const { return tela->painelLiquido->styleSheet(); }

    std::unique_ptr<TF_PesagemDesossaDetalhe> tela;
};

// No key of the station answers two controls, whatever the language and the entry mode (a clash makes Qt only
// move the focus, and the key does nothing).
TEST_F(TelaTeclasTest, EveryKeyAnswersOneControlInEachLanguageAndMode) {
    versaoUm();
    abre(1001);
    for (const char* sufixo : {"", "es", "en"}) {
        atalhos::Idioma idioma{QString::fromLatin1(sufixo)};
        SCOPED_TRACE(*sufixo ? sufixo : "pt");
        for (const int modo : {mBalanca, mManual, mLeitor, mLeitorBalanca}) {
            SCOPED_TRACE(modo);
            tela->modos[modo]->click();
            QCoreApplication::processEvents();
            EXPECT_EQ(atalhos::conflitos(tela.get()), QStringList());
            EXPECT_EQ(atalhos::daJanela(tela.get()).count(QStringLiteral("Alt+G")), 1u);  // the keys are seen
        }
        // The open weighing's caption ("F1-E&ncerrar") too.
        tela->modos[mBalanca]->click();
        tecla(Qt::Key_F1);
        ASSERT_TRUE(t().aberta);
        EXPECT_EQ(atalhos::conflitos(tela.get()), QStringList());
        tecla(Qt::Key_F1);
    }
}

// The station's other windows: the reversal, the hook rack's labels, the messages, the refusal and the return
// weighing, in the three languages.
TEST_F(TelaTeclasTest, EveryKeyOfTheStationsOtherWindowsAnswersOneControl) {
    entra(1003);  // its line returns raw material
    tela = std::make_unique<TF_PesagemDesossaDetalhe>(entrada, nullptr, &database.main());
    tela->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tela.get()));
    struct Estacao : TEstacaoRejeicao {
        void setCancelou(bool) override {}
        void GravaLog(const QString&) override {}
    } rejeicao;
    for (const char* sufixo : {"", "es", "en"}) {
        atalhos::Idioma idioma{QString::fromLatin1(sufixo)};
        SCOPED_TRACE(*sufixo ? sufixo : "pt");
        PedidoEstorno pedido;
        pedido.idOrdemProducao = 1003;
        pedido.empresa = 1;
        pedido.usuario = QStringLiteral("OPERADOR");
        TF_PesagemDesossaDetalheEstorno estorno(database.main(), pedido, tela.get());
        TF_PesagemDesossaLeituraEtiqueta resumo(tela.get());
        TF_Mensagem mensagem(tela.get());
        TF_MensagensPesagemDesossa recusa(&rejeicao, tela.get());
        for (QWidget* janela : std::initializer_list<QWidget*>{&estorno, &resumo, &mensagem, &recusa}) {
            janela->show();
            EXPECT_EQ(atalhos::conflitos(janela), QStringList()) << janela->metaObject()->className();
            janela->hide();
        }
        QStringList retorno{QStringLiteral("not opened")};
        testsupport::whenModal([&](QWidget* w) {
            retorno = atalhos::conflitos(w);
            retorno.prepend(QString::fromLatin1(w->metaObject()->className()));
            w->close();
        });
        tela->btnRetornarMateriaPrima->click();
        EXPECT_EQ(retorno, QStringList{QStringLiteral("TF_PesagemDesossaRetorno")});
    }
}

// The order selector tells every order apart (1001 and 1002 share their table and product, not their procedence);
// choosing another order by the keys closes the weighing of the one before and empties its label.
TEST_F(TelaTeclasTest, TheOrderSelectorTellsTheOrdersApartAndAnotherOrderStartsClosed) {
    versaoUm();
    abre(1001);
    QStringList textos;
    for (int i = 0; i < tela->cmbOrdemProducao->count(); ++i) textos << tela->cmbOrdemProducao->itemText(i);
    ASSERT_GE(textos.size(), 2);
    EXPECT_EQ(QSet<QString>(textos.begin(), textos.end()).size(), textos.size()) << textos.join(u'|').toStdString();
    EXPECT_TRUE(textos[0].endsWith(QStringLiteral(" - Abate próprio"))) << textos[0].toStdString();
    EXPECT_TRUE(textos[1].endsWith(QStringLiteral(" - Compra de terceiros"))) << textos[1].toStdString();

    tecla(Qt::Key_4, Qt::AltModifier);  // "Leitor e Balança": a carcass side's label opens the weighing
    tela->controlador().codigoLido(QStringLiteral("R0000000000501A1"));
    QCoreApplication::processEvents();
    ASSERT_TRUE(t().aberta) << avisos.join(u'|').toStdString();
    ASSERT_FALSE(tela->Edit6->text().isEmpty());
    tela->cmbOrdemProducao->setFocus();
    tecla(Qt::Key_Down);
    EXPECT_EQ(tela->controlador().entrada().ordem(QStringLiteral("ID_ORDEM_PRODUCAO")).toDouble(), 1002);
    EXPECT_FALSE(t().aberta);
    EXPECT_EQ(tela->SpeedButton10->text(), QStringLiteral("F1-&Abrir"));
    EXPECT_EQ(tela->Edit6->text(), QString());
}

// A key that does nothing as things stand says why in a notice that goes by itself, in the operator's language; a key
// that acts says nothing. A sequence of modes and keys, in Portuguese and English.
TEST_F(TelaTeclasTest, AKeyThatDoesNothingSaysWhyInTheOperatorsLanguage) {
    versaoUm();
    struct Caso {
        int modo;
        int tecla;
        Qt::KeyboardModifiers mods;
        const char* pt;  // the notice, or nothing when the key acts
        const char* en;
    };
    const Caso casos[] = {
        {mLeitor,
         Qt::Key_F1,
         {},
         "No modo Leitor cada etiqueta é gravada com o seu peso: F1 não abre a pesagem.",
         "In Reader mode each label is recorded with its own weight: F1 does not open the weighing."},
        {mLeitor,
         Qt::Key_F8,
         {},
         "A gancheira não é usada no modo Leitor.",
         "The hook rack is not used in Reader mode."},
        {mLeitorBalanca,
         Qt::Key_F1,
         {},
         "No modo Leitor e Balança a pesagem abre com a leitura da etiqueta.",
         "In Reader and Scale mode the weighing opens when a label is read."},
        {mBalanca, Qt::Key_E, Qt::ShiftModifier | Qt::ControlModifier,
         "O código de barras é digitado nos modos Leitor e Leitor e Balança.",
         "The barcode is typed in the Reader and Reader and Scale modes."},
        {mBalanca,
         Qt::Key_F12,
         {},
         "A etiqueta é digitada nos modos Leitor e Leitor e Balança.",
         "The label is typed in the Reader and Reader and Scale modes."},
        {mBalanca, Qt::Key_F1, {}, nullptr, nullptr},  // it opens the weighing
        {mBalanca, Qt::Key_F1, {}, nullptr, nullptr},  // and closes it
    };
    for (const char* sufixo : {"", "en"}) {
        atalhos::Idioma idioma{QString::fromLatin1(sufixo)};
        SCOPED_TRACE(*sufixo ? sufixo : "pt");
        abre(1001);
        for (const Caso& caso : casos) {
            SCOPED_TRACE(testing::Message()
                         << caso.modo << " " << QKeySequence(caso.tecla | caso.mods).toString().toStdString());
            tela->modos[caso.modo]->click();
            QCoreApplication::processEvents();
            if (tela->avisoCurto()) tela->avisoCurto()->hide();
            const bool aberta = t().aberta;
            tecla(caso.tecla, caso.mods);
            const char* esperado = *sufixo ? caso.en : caso.pt;
            if (!esperado) {
                EXPECT_NE(t().aberta, aberta);
                EXPECT_TRUE(!tela->avisoCurto() || !tela->avisoCurto()->isVisible())
                    << tela->avisoCurto()->text().toStdString();
                continue;
            }
            ASSERT_TRUE(tela->avisoCurto());
            EXPECT_TRUE(tela->avisoCurto()->isVisible());
            EXPECT_EQ(tela->avisoCurto()->text(), QString::fromUtf8(esperado));
        }
        tela.reset();
    }
}

// Alt+1 to Alt+4 choose the entry mode as its buttons do; a mode the operator may not use stays unchosen.
TEST_F(TelaTeclasTest, AltWithTheModesNumberChoosesTheEntryMode) {
    versaoUm();
    abre(1001);
    const bool manual = tela->modos[mManual]->isEnabled();
    struct Caso {
        int tecla;
        int modo;
    };
    for (const Caso caso : {Caso{Qt::Key_3, mLeitor}, Caso{Qt::Key_4, mLeitorBalanca}, Caso{Qt::Key_1, mBalanca},
                            Caso{Qt::Key_2, manual ? mManual : mBalanca}, Caso{Qt::Key_3, mLeitor}}) {
        tecla(caso.tecla, Qt::AltModifier);
        EXPECT_EQ(t().modo, caso.modo) << caso.tecla - Qt::Key_0;
        EXPECT_TRUE(tela->modos[caso.modo]->isChecked());
    }
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join(u'|').toStdString();
}

// A weighing from the product to the record, keys only: the product typed and Tab, the automatic weighing off
// by its Alt letter, a light load refused by the weight limits (the display said so before F5), then a good
// load recorded with F5. The display goes on showing the scale after each of them.
TEST_F(TelaTeclasTest, AWeighingFromTheProductToTheRecordWithTheKeysOnly) {
    // The line's label goes to a file of the test's spool folder.
    QTemporaryDir spool;
    qputenv("VEMRA_PASTA_IMPRESSAO", spool.path().toUtf8());
    abre(1001);
    QComboBox* portas = tela->F_PesagemQuarteioImpressora->ComboBox1;
    portas->addItem(QStringLiteral("etiqueta.prn"));
    portas->setCurrentIndex(portas->count() - 1);
    ASSERT_EQ(tela->focusWidget(), tela->Edit3);  // the product field takes the keys first
    QTest::keyClicks(tela->Edit3, QStringLiteral("1001"));
    tecla(Qt::Key_Tab);
    ASSERT_TRUE(esperarAte([&] { return t().aberta; }));
    ASSERT_TRUE(t().automatica.marcada);
    tecla(Qt::Key_P, Qt::AltModifier);  // "&Pesagem Automática" off: F5 records
    ASSERT_FALSE(t().automatica.marcada);

    // The product's tares (trolley 3.300, hook rack 4.000) come off the gross weight.
    pesa(40, false);
    EXPECT_EQ(tela->estadoPeso(), EstadoPeso::Movimento);
    EXPECT_EQ(tela->lblEstadoPeso->text(), "Em movimento");
    pesa(20);  // 12.700 net: below the product's minimum of 30.000
    EXPECT_EQ(tela->Label22->text(), "12.700");
    EXPECT_EQ(tela->lblEstadoPeso->text(), "Fora do limite");
    EXPECT_TRUE(cor().contains(QStringLiteral("#d50000"))) << cor().toStdString();
    testsupport::screenshot(tela.get(), QStringLiteral("estacao_fora_do_limite"));

    QString recusa;
    testsupport::whenModal([&](QWidget* w) {
        auto* janela = qobject_cast<TF_MensagensPesagemDesossa*>(w);
        if (!janela) {
            ADD_FAILURE() << w->metaObject()->className();
            w->close();
            return;
        }
        recusa = janela->Label1->text();
        EXPECT_TRUE(QTest::qWaitForWindowActive(janela));
        // The window may still be settling in as the active one: the key is pressed again if it went nowhere.
        for (int vez = 0; vez < 3 && janela->isVisible(); ++vez) {
            QTest::keyClick(janela->focusWidget() ? janela->focusWidget() : janela, Qt::Key_R, Qt::AltModifier);
            (void)QTest::qWaitFor([&] { return !janela->isVisible(); }, 1000);
        }
        if (janela->isVisible()) {
            QStringList teclas;
            for (const auto& [k, quem] : atalhos::daJanela(janela)) teclas << k + "=" + quem.join(',');
            ADD_FAILURE() << "Cancela&r did not close the refusal " << teclas.join(';').toStdString() << " active "
                          << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString()
                                                           : "none")
                          << " focus "
                          << (janela->focusWidget() ? janela->focusWidget()->objectName().toStdString() : "none");
            janela->close();
        }
    });
    const int antes = tela->DBGrid1->model()->rowCount();
    tecla(Qt::Key_F5);
    // The refusal says the weight as the display showed it; the weight field does not keep it.
    EXPECT_EQ(recusa, QStringLiteral("Peso Inválido !!! 12.700 abaixo do peso mínimo 30.000"));
    EXPECT_EQ(tela->Edit2->Value(), 0.0) << tela->Edit2->text().toStdString();
    // After the refusal the display shows the scale again.
    if (!t().aberta) tecla(Qt::Key_F1);
    pesa(0, false);
    pesa(52.3);
    EXPECT_EQ(tela->Label22->text(), "45.000");
    EXPECT_EQ(tela->lblEstadoPeso->text(), "Estável");
    EXPECT_TRUE(cor().contains(QStringLiteral("#00a64f"))) << cor().toStdString();

    // Whatever the record says on the way (the demo's printer is elsewhere) is closed and counted.
    QStringList mensagens;
    std::function<void()> fecha = [&] {
        testsupport::whenModal(
            [&](QWidget* w) {
                auto* caixa = qobject_cast<QMessageBox*>(w);
                mensagens << (caixa ? caixa->text() : QString::fromLatin1(w->metaObject()->className()));
                w->close();
                fecha();
            },
            2000, false);
    };
    fecha();
    // "Gravando ..." is drawn before the weighing is in the database, and goes once it is.
    const auto pesagens = [this] {
        return database
            .adminValue(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa WHERE id_ordem_producao = 1001"))
            .toInt();
    };
    const int gravadas = pesagens();
    struct Pintura : QObject {
        std::function<void()> aoPintar;
        bool eventFilter(QObject* alvo, QEvent* evento) override {
            if (evento->type() == QEvent::Paint && alvo->objectName() == QLatin1String("lblGravando")) aoPintar();
            return false;
        }
    } pintura;
    QStringList desenhado;
    pintura.aoPintar = [&] {
        desenhado << tela->avisoGravando()->text() + QStringLiteral(" com ") + QString::number(pesagens() - gravadas);
    };
    qApp->installEventFilter(&pintura);
    tecla(Qt::Key_F5);
    EXPECT_TRUE(esperarAte([&] { return tela->DBGrid1->model()->rowCount() == antes + 1; }))
        << mensagens.join(u',').toStdString();
    qApp->removeEventFilter(&pintura);
    ASSERT_FALSE(desenhado.isEmpty());
    EXPECT_EQ(desenhado.first(), QStringLiteral("Gravando ... com 0"));
    EXPECT_FALSE(tela->avisoGravando()->isVisible());
    EXPECT_EQ(pesagens(), gravadas + 1);
    // Unloading the scale after the record is seen on the display at once.
    pesa(1.2, false);
    EXPECT_EQ(tela->Label8->text(), "1.200");
    qunsetenv("VEMRA_PASTA_IMPRESSAO");
}

// F10 names the weighing it is about to reverse (number, product, weight, label) and says when it is done.
TEST_F(TelaTeclasTest, F10NamesTheWeighingItReversesAndSaysWhenItIsDone) {
    abre(1001);
    const int antes = tela->DBGrid1->model()->rowCount();
    ASSERT_GT(antes, 0);
    const QString ultima =
        database
            .adminValue(QStringLiteral("SELECT lpad(numero::text, 4, '0') || '|' || to_char(peso, 'FM9990.000') FROM"
                                       " vemra_pec.pesagem_desossa WHERE id_ordem_producao = 1001 ORDER BY numero DESC"
                                       " LIMIT 1"))
            .toString();
    const QStringList partes = ultima.split(u'|');
    ASSERT_EQ(partes.size(), 2) << ultima.toStdString();
    QString pergunta;
    testsupport::whenModal([&](QWidget* w) {
        auto* caixa = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(caixa, nullptr) << w->metaObject()->className();
        pergunta = caixa->text();
        caixa->button(QMessageBox::Yes)->click();
    });
    tecla(Qt::Key_F10);
    EXPECT_TRUE(pergunta.startsWith(QStringLiteral("Deseja estornar a pesagem Nº ") + partes[0] + '?'))
        << pergunta.toStdString();
    EXPECT_TRUE(pergunta.contains(QStringLiteral("Peso: ") + partes[1] + QStringLiteral(" kg")))
        << pergunta.toStdString();
    EXPECT_TRUE(pergunta.contains(QStringLiteral("Produto: "))) << pergunta.toStdString();
    ASSERT_TRUE(esperarAte([&] { return tela->avisoCurto() && tela->avisoCurto()->isVisible(); }));
    EXPECT_EQ(tela->avisoCurto()->text(), QStringLiteral("Pesagem Nº ") + partes[0] + QStringLiteral(" estornada."));
    EXPECT_EQ(tela->DBGrid1->model()->rowCount(), antes - 1);
}

// Weights read with three decimals everywhere on the display, and a tare of nothing without a sign.
TEST_F(TelaTeclasTest, TheDisplayShowsThreeDecimalsAndATareOfNothingUnsigned) {
    abre(1001);
    EXPECT_EQ(tela->Label8->text(), "0.000");
    EXPECT_EQ(tela->Label19->text(), "-3.300");
    tela->controlador().taras().label19 = QStringLiteral("-0.000");
    tela->controlador().taras().label8 = QStringLiteral("0.0");
    tela->atualiza();
    EXPECT_EQ(tela->Label19->text(), "0.000");
    EXPECT_EQ(tela->Label8->text(), "0.000");
    t().balancaSemComunicacao = true;
    tela->atualiza();
    EXPECT_EQ(tela->lblEstadoPeso->text(), "Sem comunicação");
    EXPECT_TRUE(cor().contains(QStringLiteral("#7b7f85")));
}

}  // namespace

// One press of F5 makes one confirmation, wherever the keys are: typed again in the quantity field and confirmed
// with the focus still there, the weighing is recorded once more, not twice.
TEST_F(TelaTeclasTest, F5InTheQuantityFieldTypedAgainConfirmsOnce) {
    QTemporaryDir spool;
    qputenv("VEMRA_PASTA_IMPRESSAO", spool.path().toUtf8());
    versaoUm();
    abre(1001);
    QComboBox* portas = tela->F_PesagemQuarteioImpressora->ComboBox1;
    portas->addItem(QStringLiteral("etiqueta.prn"));
    portas->setCurrentIndex(portas->count() - 1);
    tela->modos[mManual]->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(t().modo, mManual);
    tela->Edit3->setFocus();
    QTest::keyClicks(tela->Edit3, QStringLiteral("1001"));
    tecla(Qt::Key_Tab);
    const auto pesagens = [&] {
        return database.adminValue(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa")).toInt();
    };
    const int antes = pesagens();
    tecla(Qt::Key_F7);
    ASSERT_EQ(tela->focusWidget(), tela->Edit2);
    tela->Edit2->selectAll();
    QTest::keyClicks(tela->Edit2, QStringLiteral("7.5"));
    QCoreApplication::processEvents();
    // Any window on the way is closed and told.
    QStringList janelas;
    bool fechando = true;
    std::function<void()> fecha = [&] {
        testsupport::whenModal(
            [&](QWidget* w) {
                QStringList textos;
                for (QLabel* l : w->findChildren<QLabel*>())
                    if (!l->text().isEmpty()) textos << l->text();
                janelas << textos.join(' ');
                w->close();
                if (fechando) fecha();
            },
            20000, false);
    };
    fecha();
    for (int vez = 1; vez <= 3; ++vez) {
        SCOPED_TRACE(vez);
        tela->nEdtQtdManual->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        tela->nEdtQtdManual->selectAll();
        QTest::keyClicks(tela->nEdtQtdManual, QStringLiteral("2"));
        QCoreApplication::processEvents();
        tecla(Qt::Key_F5);
        QTest::qWait(50);
        QCoreApplication::processEvents();
        EXPECT_EQ(pesagens(), antes + 2 * vez) << janelas.join('|').toStdString();
    }
    fechando = false;
    qunsetenv("VEMRA_PASTA_IMPRESSAO");
}
