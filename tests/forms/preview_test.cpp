/*
 * Drives the print preview window with clicks and key presses while TF_Preview::Execute is
 * running. Each test first hands testsupport::whenModal a callback holding the checks, then calls
 * Execute with a report from paginasNumeradas, so the callback has to close the window for Execute
 * to return. Inside the callback esperaPaginas comes first, because the page count is 0 until the
 * report is drawn. Variables captured by reference carry the results back to the test body.
 */
#include "forms/preview.h"
#include "forms/numedit.h"
#include "ui.h"

#include <gtest/gtest.h>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// A report of `paginas` pages, each saying which page it is.
TRelatorio paginasNumeradas(int paginas, int* desenhos = nullptr) {
    // desenhos is captured as a pointer, so the counter must outlive the report. It goes up once
    // per run of the report, not once per page.
    return [paginas, desenhos](QPrinter& impressora) {
        if (desenhos) ++*desenhos;
        QPainter p(&impressora);
        for (int n = 1; n <= paginas; ++n) {
            // A QPrinter starts out on its first page, so 5 pages take 4 newPage calls; one more
            // before page 1 would put a blank sheet in front.
            if (n > 1) impressora.newPage();
            p.drawText(100, 100, QStringLiteral("Folha %1").arg(n));
        }
    };
}

// Lets the window draw the report.
void esperaPaginas(TF_Preview* janela) {
    // qWait keeps events running between polls, which the drawing needs. After 5 seconds the wait
    // ends without a failure of its own and leaves that to the caller's checks.
    QElapsedTimer relogio;
    relogio.start();
    while (janela->totalPaginas() == 0 && relogio.elapsed() < 5000) QTest::qWait(10);
}

// Selecting the old text first makes the typed digits replace it; otherwise a 3 would join the 1
// already in the box. Return then submits the number.
void digitaPagina(TF_Preview* janela, const QString& pagina) {
    janela->NumEdit1->setFocus();
    janela->NumEdit1->selectAll();
    QTest::keyClicks(janela->NumEdit1, pagina);
    QTest::keyClick(janela->NumEdit1, Qt::Key_Return);
}

QScrollBar* barra(TF_Preview* janela) {
    return janela->ppViewer1->findChild<QAbstractScrollArea*>()->verticalScrollBar();
}

TEST(TF_Preview, PagesAreDrawnOnceAndBrowsedFromTheToolbarAndTheKeys) {
    QPrinter impressora(QPrinter::HighResolution);
    TF_Preview janela;
    int desenhos = 0;
    bool viu = false;
    testsupport::whenModal([&](QWidget* w) {
        auto* j = qobject_cast<TF_Preview*>(w);
        // A failed ASSERT leaves only this lambda, so viu, set after it, tells the test body that
        // the checks were reached.
        ASSERT_NE(j, nullptr);
        viu = true;
        esperaPaginas(j);
        EXPECT_EQ(j->windowTitle(), "Visualização");
        EXPECT_TRUE(j->executado());
        EXPECT_EQ(j->totalPaginas(), 5);
        EXPECT_EQ(j->AdrockComboBox1->currentText(), "Largura da Página");
        EXPECT_EQ(j->NumEdit1->Value(), 1);

        // A page typed is shown, and the box shows the page actually displayed.
        digitaPagina(j, QStringLiteral("3"));
        EXPECT_EQ(j->paginaAtual(), 3);
        digitaPagina(j, QStringLiteral("99"));
        EXPECT_EQ(j->paginaAtual(), 5);
        EXPECT_EQ(j->NumEdit1->Value(), 5);

        // Starting from page 5, the four buttons go first, next, previous and last: 1, 2, 1, 5.
        j->SpeedButton3->click();
        EXPECT_EQ(j->paginaAtual(), 1);
        j->SpeedButton5->click();
        EXPECT_EQ(j->paginaAtual(), 2);
        j->SpeedButton4->click();
        EXPECT_EQ(j->paginaAtual(), 1);
        j->SpeedButton6->click();
        EXPECT_EQ(j->paginaAtual(), 5);
        EXPECT_EQ(j->NumEdit1->Value(), 5);

        // Page Down on the last page's bottom stays there; Ctrl+Home goes back to the first page.
        j->NumEdit1->setFocus();
        QTest::keyClick(j->NumEdit1, Qt::Key_End, Qt::ControlModifier);
        // The view must already be at the maximum here, or the Page Down that follows could still
        // scroll.
        const int fim = barra(j)->value();
        EXPECT_EQ(fim, barra(j)->maximum());
        QTest::keyClick(j->NumEdit1, Qt::Key_PageDown);
        EXPECT_EQ(barra(j)->value(), fim);
        EXPECT_EQ(j->paginaAtual(), 5);
        QTest::keyClick(j->NumEdit1, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(j->paginaAtual(), 1);
        const int topo = barra(j)->value();
        QTest::keyClick(j->NumEdit1, Qt::Key_PageDown);
        EXPECT_GT(barra(j)->value(), topo);
        QTest::keyClick(j->NumEdit1, Qt::Key_PageUp);
        EXPECT_EQ(barra(j)->value(), topo);
        // Home brings the page shown back to its top, also when it is the page already current.
        QTest::keyClick(j->NumEdit1, Qt::Key_Down);
        QTest::keyClick(j->NumEdit1, Qt::Key_Down);
        // Without this guard the Home check would also pass if the Down keys had not scrolled at
        // all.
        ASSERT_GT(barra(j)->value(), topo);
        QTest::keyClick(j->NumEdit1, Qt::Key_Home);
        EXPECT_EQ(barra(j)->value(), topo);
        EXPECT_EQ(j->paginaAtual(), 1);

        // Zoom presets; the focus goes back to the page box.
        j->zoom(5);
        EXPECT_EQ(j->ppViewer1->zoomMode(), QPrintPreviewWidget::CustomZoom);
        EXPECT_DOUBLE_EQ(j->ppViewer1->zoomFactor(), 0.5);
        j->zoom(1);
        EXPECT_EQ(j->ppViewer1->zoomMode(), QPrintPreviewWidget::FitInView);
        testsupport::screenshot(j, QStringLiteral("preview"));
        QTest::keyClick(j, Qt::Key_Escape);
    });
    janela.Execute(paginasNumeradas(5, &desenhos), impressora);
    EXPECT_TRUE(viu);
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(desenhos, 1);  // later focus changes do not draw the report again
}

TEST(TF_Preview, PrintGoesWhereTheOperatorChose) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("impresso.pdf"));
    QPrinter impressora(QPrinter::HighResolution);
    TF_Preview janela;
    int escolhas = 0;
    janela.escolheImpressora = [&](QPrinter& p) {
        ++escolhas;
        if (escolhas == 1) return false;  // the operator cancelled the printer dialog
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(arquivo);
        return true;
    };
    testsupport::whenModal([&](QWidget* w) {
        auto* j = static_cast<TF_Preview*>(w);
        esperaPaginas(j);
        QApplication::setActiveWindow(j);  // shortcuts work in the active window
        QTest::keyClick(j, Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(escolhas, 1);
        EXPECT_FALSE(QFile::exists(arquivo));
        j->B_Imprime->click();
        EXPECT_TRUE(QFile::exists(arquivo));
        j->B_Sair->click();
    });
    janela.Execute(paginasNumeradas(2), impressora);
    // Shortcut and button each ask for a printer once: the first is refused and leaves no file,
    // the second has written the PDF by the time click returns.
    EXPECT_EQ(escolhas, 2);
}

}  // namespace
