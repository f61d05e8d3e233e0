// The station's printer buttons: "&Impressora" opens the station's own printer-port dialog, whose port is the one
// the station prints to, and "&Carregar GRF" opens the graphics upload for the order.
#include "estacao.h"
#include "labels/portasestacao.h"
#include "labels/tela/impressaograf.h"
#include "labels/tela/pesagemquarteioimpressora.h"
#include "station/tela/pesagemdesossadetalhe.h"
#include "ui.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTableWidget>
#include <QToolButton>

namespace {

using testsupport::EstacaoBase;
using testsupport::whenModal;

class ImpressoraEstacaoTest : public EstacaoBase {
protected:
    void abre() {
        entra(1001);
        tela = std::make_unique<TF_PesagemDesossaDetalhe>(entrada, nullptr, &database.main());
        tela->show();
        QApplication::setActiveWindow(tela.get());
        QCoreApplication::processEvents();
    }
    void grava(const QString& nome, const QByteArray& texto) {
        QFile f(pastas.pastaTrabalho() + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(texto);
    }
    // Clicks the printer button; the dialog that opens gets `porta` typed and is closed (the screen keeps it, so
    // the window answered is still alive).
    QWidget* escolhePorta(const QString& porta) {
        QWidget* aberto = nullptr;
        whenModal([&](QWidget* janela) {
            aberto = janela;
            if (auto* dialogo = qobject_cast<TF_PesagemQuarteioImpressora*>(janela)) {
                mostrada = dialogo->ComboBox1->currentText();
                dialogo->ComboBox1->setCurrentText(porta);
            }
            janela->close();
        });
        tela->b_Impressora->click();
        QCoreApplication::processEvents();
        return aberto;
    }

    std::unique_ptr<TF_PesagemDesossaDetalhe> tela;
    QString mostrada;  // the port the dialog showed when it opened
};

TEST_F(ImpressoraEstacaoTest, ThePrinterButtonOpensTheStationsDialogAndItsPortIsTheStationsPort) {
    abre();
    EXPECT_EQ(tela->controlador().portaImpressora(), QStringLiteral("PRN"));  // nothing stored yet
    // The same dialog each time, kept by the screen: what was chosen is there when it opens again.
    QWidget* primeiro = escolhePorta(QStringLiteral(" tcp://127.0.0.1:9101 "));
    ASSERT_EQ(primeiro, tela->F_PesagemQuarteioImpressora);
    EXPECT_EQ(mostrada, QStringLiteral("PRN"));
    EXPECT_EQ(tela->controlador().portaImpressora(), QStringLiteral("tcp://127.0.0.1:9101"));
    EXPECT_EQ(labels::LePortaPesagem(QString()).trimmed(), QStringLiteral("tcp://127.0.0.1:9101"));

    EXPECT_EQ(escolhePorta(QStringLiteral("LPT2")), primeiro);
    EXPECT_EQ(mostrada.trimmed(), QStringLiteral("tcp://127.0.0.1:9101"));
    EXPECT_EQ(tela->controlador().portaImpressora(), QStringLiteral("LPT2"));
}

TEST_F(ImpressoraEstacaoTest, TheStationsFixedPortIsTakenWhenTheScreenOpens) {
    grava(QStringLiteral("PORT.INI"), "[F_PesagemQuarteioImpressora]\r\nPORT=LPT2\r\n");
    grava(QStringLiteral("PORTIMPRESSORA.INI"),
          "[F_PesagemDesossaDetalhe]\r\nPORTIMPRESSORA=tcp://127.0.0.1:47100\r\n");
    abre();
    EXPECT_EQ(tela->controlador().portaImpressora(), QStringLiteral("tcp://127.0.0.1:47100"));
    escolhePorta(QStringLiteral("COM2"));
    EXPECT_EQ(mostrada, QStringLiteral("tcp://127.0.0.1:47100"));
    // The operator's choice holds while the screen is open.
    EXPECT_EQ(tela->controlador().portaImpressora(), QStringLiteral("COM2"));
}

TEST_F(ImpressoraEstacaoTest, TheGraphicsButtonOpensTheUploadWithTheOrdersLayouts) {
    abre();
    bool graficos = false;  // the window that opened was the graphics upload (it is gone once the click returns)
    QStringList layouts, marcados;
    whenModal([&](QWidget* janela) {
        if (auto* dialogo = qobject_cast<TF_ImpressaoEtiquetaInternaGRF*>(janela)) {
            for (int r = 0; r < dialogo->gridLayouts->rowCount(); ++r)
                layouts << dialogo->gridLayouts->item(r, 0)->text();
            for (int r = 0; r < dialogo->gridPacotes->rowCount(); ++r)
                if (dialogo->gridPacotes->item(r, 0)->checkState() == Qt::Checked)
                    marcados << dialogo->gridPacotes->item(r, 1)->text();
            graficos = true;
            dialogo->B_Sair->click();
        } else {
            janela->close();
        }
    });
    tela->B_CarregarGRF->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(graficos);
    // The demo line's entry label layout, and the package it needs ticked.
    EXPECT_EQ(layouts, QStringList{QStringLiteral("1")});
    EXPECT_EQ(marcados, QStringList{QStringLiteral("1")});
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join(u'|').toStdString();
}

}  // namespace
