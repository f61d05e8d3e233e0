/*
 * Drives the deboning report through its screens, has it written as a PDF or a workbook, and reads
 * the result back with outside programs (pdftotext, a Python script), comparing the figures with
 * sums taken straight from the test database. The first tests work the report screen over an entry
 * context set up by a fixture; the later ones reach it from the order list, as an operator does.
 * Screens and messages are modal and block the call that opens them, so whatever will answer one
 * is registered before the click or key that brings it up. The ClientName environment variable is
 * set for a test and removed at its end.
 */
#include "../forms/atalhos.h"
#include "db/database.h"
#include "forms/preview.h"
#include "orders/entradaproducao.h"
#include "orders/pesagemdesossa.h"
#include "orders/pesagemdesossaimpressao.h"
#include "testdb.h"
#include "texto.h"
#include "ui.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <functional>

namespace {

// The "-" sends the text to standard output, and -layout keeps a label and its figure on one line,
// which the patterns "label, spaces, number" in the tests count on. If the program cannot start,
// the result is an empty string, and the callers see that as missing text.
QString pdfParaTexto(const QString& arquivo) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The pages as pictures in <build>/screenshots, for people to look at.
void paginasComoImagens(const QString& arquivo, const QString& nome) {
    const QString dir = qEnvironmentVariable("VEMRA_BINARY_DIR", QDir::tempPath()) + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    // The result of the call is ignored on purpose: a missing pdftoppm costs the pictures but
    // fails no test. The last argument is a prefix, to which the program adds the page number and
    // extension.
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), arquivo, dir + '/' + nome});
}

// "#,##0.000" as the reports print weights, computed here without the module's helper.
QString milhar(double v, int decimais) {
    // The sign is put back at the end, so it does not count as a digit: -123 with its sign in
    // place would become "-,123.000".
    QString s = QString::number(std::abs(v), 'f', decimais);
    const int ponto = s.indexOf(QLatin1Char('.'));
    // Walks left from the decimal point, or from the end when there are no decimals. 1234.5 with 3
    // decimals is "1234.500": the point is at 4, a comma goes in at 1, giving "1,234.500", and the
    // next i is -2. For 999.5 the first i is 0, so there is no leading comma. Going leftwards
    // keeps the remaining positions valid after an insertion.
    for (int i = (ponto < 0 ? s.size() : ponto) - 3; i > 0; i -= 3) s.insert(i, QLatin1Char(','));
    return v < 0 ? QLatin1Char('-') + s : s;
}

// The report screen over the real entry screen's rules, on order 1001 of the demo plant (today).
class RelatorioTelaTest : public ::testing::Test {
protected:
    // The members below are already built when this body runs, so the variable is in place from
    // preparaTela() on, not during their construction. The date must be set before localiza()
    // searches, and the order is then looked up among what that found. EXPECT is used because the
    // ASSERT macros return from the function, which a constructor does not allow.
    RelatorioTelaTest() {
        qputenv("ClientName", "TESTE");
        entrada.preparaTela();
        entrada.dataDesossa = QDate::currentDate();
        EXPECT_EQ(entrada.localiza(), EntradaProducao::Busca::Aberta);
        EXPECT_TRUE(entrada.localizaOrdem(1001));
    }
    // The environment belongs to the whole process, so the variable would otherwise reach the
    // tests that run afterwards.
    ~RelatorioTelaTest() override { qunsetenv("ClientName"); }

    // The report as the screen's options stand, exported to PDF and read back as text.
    QString pdf(const QString& nome) {
        const QString arquivo = pasta.filePath(nome + QStringLiteral(".pdf"));
        // Empty when there is nothing to report. The function returns a value, so ASSERT cannot be
        // used here; the empty text it returns instead makes the caller's searches fail as well.
        auto relatorio = tela.preparaRelatorio();
        EXPECT_TRUE(relatorio.has_value());
        if (!relatorio) return {};
        testsupport::whenModal([](QWidget* w) { w->close(); });  // "Relatório exportado com sucesso"
        EXPECT_TRUE(tela.exportar_pdf(tela.desenho(*relatorio), arquivo));
        paginasComoImagens(arquivo, nome);
        return pdfParaTexto(arquivo);
    }
    // Adds up the table itself, so the expected total does not depend on the report's arithmetic.
    // The condition is pasted into the statement as it stands and must be complete SQL.
    double soma(const QString& onde = QStringLiteral("id_ordem_producao = 1001")) {
        return database.adminValue(QStringLiteral("SELECT sum(peso) FROM vemra_pec.pesagem_desossa WHERE ") + onde)
            .toDouble();
    }
    // 600 more weighings of the order: two species, three products each, two qualities and some without.
    void muitasPesagens() {
        // For n = 1 this gives weight 41.371, product 2, species 2, quality 2; n = 5 has no
        // quality. The remainders by 3 and by 2 combine into all six pairs of species and product,
        // 100 weighings for each. The movement time is now(), matching the fixture's date of
        // today. With the order's own 6 weighings there are 606.
        database.admin(QStringLiteral(
            "INSERT INTO vemra_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, peso,\n"
            "    sequencial_produto, id_especie_gado, id_qualidade_carcaca, usuario, data_movimento, tara_gancheira)\n"
            "SELECT 5000 + n, 1001, 100 + n, round((40 + n % 37 * 1.371)::numeric, 3), 1 + n % 3, 1 + n % 2,\n"
            "       CASE WHEN n % 5 = 0 THEN NULL ELSE 1 + n % 2 END, 'OPERADOR', now(), 2.5\n"
            "  FROM generate_series(1, 600) n"));
    }

    // The order of these members matters: entrada uses the database's connection and tela uses
    // entrada, so they are built in this order and destroyed in the reverse one.
    testsupport::ModuleDatabase database;
    EntradaProducao entrada{database.main()};
    TF_PesagemDesossaImpressao tela{entrada};
    QTemporaryDir pasta;
};

TEST_F(RelatorioTelaTest, AnalyticPdfShowsEveryWeightAndTotalsOfTheDatabase) {
    const QString texto = pdf(QStringLiteral("relatorio_analitico"));
    EXPECT_TRUE(texto.contains("Resumo de Pesagem para Desossa - Analítico"));
    EXPECT_TRUE(texto.contains("Página 1 de 1"));
    EXPECT_TRUE(texto.contains("ABC1D23"));
    // The space in front keeps a weight such as 5.000 from being found inside 15.000, and the " -"
    // behind it ties the match to the list of weighings rather than to a total.
    for (const QString& peso : database.adminColumn(
             QStringLiteral("SELECT peso FROM vemra_pec.pesagem_desossa WHERE id_ordem_producao = 1001 ORDER BY 1")))
        EXPECT_TRUE(texto.contains(QLatin1Char(' ') + milhar(peso.toDouble(), 3) + QStringLiteral(" -")))
            << peso.toStdString();
    // The analytic report prints the pieces with two decimals, the synthetic one without. The
    // captured weight is compared as text, so its thousands commas and three decimals are checked
    // too.
    const QRegularExpression geral(QStringLiteral("Total Geral\\s+6\\.00\\s+Peças\\s+([0-9,.]+)\\s+Kg"));
    const auto achado = geral.match(texto);
    ASSERT_TRUE(achado.hasMatch()) << texto.toStdString();
    EXPECT_EQ(achado.captured(1), milhar(soma(), 3));
    EXPECT_TRUE(texto.contains("Subtotal")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Tara Média"));
}

// The six weighings are of a single product, so the product total must equal the total of the
// whole order.
TEST_F(RelatorioTelaTest, SyntheticPdfWithoutQualityBreakHasOnlyTotals) {
    tela.rbSintetico->setChecked(true);
    tela.ckBoxQuebra->setChecked(false);
    const QString texto = pdf(QStringLiteral("relatorio_sintetico"));
    EXPECT_TRUE(texto.contains("Resumo de Pesagem para Desossa - Sintético"));
    EXPECT_FALSE(texto.contains("Qualidade:"));
    // The weight is escaped because its decimal point would otherwise match any character in the
    // pattern.
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Total Produto:\\s+6\\s+Peças\\s+") +
                                                  QRegularExpression::escape(milhar(soma(), 3)))))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Total Geral:\\s+6\\s+Peças"))));
}

TEST_F(RelatorioTelaTest, LongReportRunsOverPagesWithTotalsOfTheDatabase) {
    muitasPesagens();
    const QString texto = pdf(QStringLiteral("relatorio_longo"));
    const auto paginas = QRegularExpression(QStringLiteral("Página (\\d+) de (\\d+)")).globalMatch(texto);
    QStringList vistas;
    int total = 0;
    for (auto it = paginas; it.hasNext();) {
        const auto m = it.next();
        vistas << m.captured(1);
        total = m.captured(2).toInt();
    }
    // These two come first because first() and last() need a list that is not empty: with no page
    // number found, total is still 0 and the test ends here. One number per page is expected,
    // hence the comparison of the list's size with the total.
    ASSERT_GT(total, 1);
    ASSERT_EQ(vistas.size(), total);
    EXPECT_EQ(vistas.first(), "1");
    EXPECT_EQ(vistas.last(), QString::number(total));
    // 606 is the order's 6 weighings plus the 600 inserted above.
    const auto geral =
        QRegularExpression(QStringLiteral("Total Geral\\s+606\\.00\\s+Peças\\s+([0-9,.]+)\\s+Kg")).match(texto);
    ASSERT_TRUE(geral.hasMatch());
    EXPECT_EQ(geral.captured(1), milhar(soma(), 3));
    // Each species total is the sum of its weighings.
    for (int especie = 1; especie <= 2; ++especie)
        EXPECT_TRUE(texto.contains(
            milhar(soma(QStringLiteral("id_ordem_producao = 1001 AND id_especie_gado = %1").arg(especie)), 2)))
            << especie;
}

// The order stays selected while the date moves back a day, so both buttons must refuse with the
// message instead of opening a preview or printing.
TEST_F(RelatorioTelaTest, NothingToPrintForAnotherDate) {
    entrada.dataDesossa = QDate::currentDate().addDays(-1);
    // The order list keeps the order, but the report is for the chosen date.
    QStringList mensagens;
    for (QToolButton* botao : {tela.B_Visualiza, tela.B_Imprime}) {
        // Registered anew for each button, since each click brings up its own message box.
        testsupport::whenModal([&](QWidget* w) {
            auto* caixa = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(caixa, nullptr);
            mensagens << caixa->text();
            caixa->accept();
        });
        botao->click();
    }
    // Comparing the whole list also proves that each button showed one message.
    EXPECT_EQ(mensagens, QStringList({"Não há nada a ser impresso!!!", "Não há nada a ser impresso!!!"}));
}

TEST_F(RelatorioTelaTest, VisualizaShowsTheReportInThePreview) {
    muitasPesagens();
    int paginas = 0;
    QString titulo;
    testsupport::whenModal([&](QWidget* w) {
        auto* previa = qobject_cast<TF_Preview*>(w);
        ASSERT_NE(previa, nullptr);
        titulo = previa->windowTitle();
        QElapsedTimer relogio;
        // The pages are laid out while the event loop runs, so the count may still be 0 when the
        // preview appears. qWait keeps that loop going, and the 10 second limit turns a preview
        // that stays empty into a failed count instead of a hang.
        relogio.start();
        while (previa->totalPaginas() == 0 && relogio.elapsed() < 10000) QTest::qWait(10);
        paginas = previa->totalPaginas();
        // Leaving the preview ends its modal loop; until then the click on B_Visualiza below does
        // not return.
        previa->B_Sair->click();
    });
    tela.B_Visualiza->click();
    EXPECT_EQ(titulo, "Visualização");
    EXPECT_EQ(paginas, 3);
    EXPECT_FALSE(tela.BotaoClicado);
}

TEST_F(RelatorioTelaTest, PrintGoesToThePrinterChosen) {
    const QString arquivo = pasta.filePath(QStringLiteral("impresso.pdf"));
    // Takes the place of the printer dialog: it directs the printer to a PDF file, and returning
    // true lets the printing go ahead.
    tela.escolheImpressora = [&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(arquivo);
        return true;
    };
    tela.B_Imprime->click();
    EXPECT_TRUE(pdfParaTexto(arquivo).contains("Resumo de Pesagem para Desossa - Analítico"));
}

}  // namespace

namespace {

// The order list's "Imprime" opens the report on the closed order selected, for the list's date.
TEST(RelatorioDaLista, ImprimeOnAClosedOrderOpensTheReportOfThatOrder) {
    qputenv("ClientName", "TESTE");
    testsupport::ModuleDatabase database;
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("lista.pdf"));
    {
        // The inner block destroys the order list before the PDF is read and the database goes
        // away.
        TF_PesagemDesossa lista;
        lista.show();
        ASSERT_TRUE(lista.contexto().localizaOrdem(1006));
        // click() does nothing on a disabled button, so without this check a disabled "Imprime"
        // would show up later as an unexplained missing PDF.
        ASSERT_TRUE(lista.b_imprime->isEnabled());
        QString titulo;
        testsupport::whenModal([&](QWidget* w) {
            auto* tela = qobject_cast<TF_PesagemDesossaImpressao*>(w);
            ASSERT_NE(tela, nullptr);
            titulo = tela->windowTitle();
            // Set before B_Imprime is clicked, as that click asks for the printer. B_Sair then
            // closes the report screen, which lets the click on the list's button return.
            tela->escolheImpressora = [&](QPrinter& p) {
                p.setOutputFormat(QPrinter::PdfFormat);
                p.setOutputFileName(arquivo);
                return true;
            };
            tela->rbSintetico->setChecked(true);
            tela->B_Imprime->click();
            tela->B_Sair->click();
        });
        lista.b_imprime->click();
        EXPECT_EQ(titulo, "Impressão Pesagens Desossa");
    }
    const QString texto = pdfParaTexto(arquivo);
    EXPECT_TRUE(texto.contains("Resumo de Pesagem para Desossa - Sintético"));
    EXPECT_TRUE(texto.contains("CSN-2026/04398"));
    const auto geral =
        QRegularExpression(QStringLiteral("Total Geral:\\s+30\\s+Peças\\s+([0-9,.]+)\\s+Kg")).match(texto);
    ASSERT_TRUE(geral.hasMatch()) << texto.toStdString();
    EXPECT_EQ(geral.captured(1),
              milhar(database
                         .adminValue(QStringLiteral(
                             "SELECT sum(peso) FROM vemra_pec.pesagem_desossa WHERE id_ordem_producao = 1006"))
                         .toDouble(),
                     3));
    qunsetenv("ClientName");
}

}  // namespace

namespace {

// The next message boxes over the window being driven (not the window itself), one per answer: each one's title and
// text, then its button of that answer (OK when it has none).
void caixasSeguintes(QStringList* textos, QList<QMessageBox::StandardButton> respostas) {
    // The boxes open after this function has returned, so the timer belongs to the application and
    // keeps polling inside their modal loops. The list of texts must outlive it, and at least one
    // answer must be given.
    auto* espera = new QTimer(qApp);
    QObject::connect(espera, &QTimer::timeout, [espera, textos, respostas]() mutable {
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A box can still be the active modal window at a later tick, after its button was
        // pressed. The mark keeps it from using up the answer meant for the next box.
        if (!caixa || caixa->property("respondida").toBool()) return;
        caixa->setProperty("respondida", true);
        const QMessageBox::StandardButton resposta = respostas.takeFirst();
        // After the last answer the timer stops before the click, because the click may run
        // further code that processes events, and another tick would find no answer left.
        // deleteLater is needed because the timer's own handler is still running.
        if (respostas.isEmpty()) {
            espera->stop();
            espera->deleteLater();
        }
        textos->append(caixa->windowTitle() + QStringLiteral(": ") + caixa->text());
        // button() returns null when the box lacks that standard button.
        if (QAbstractButton* botao = caixa->button(resposta))
            botao->click();
        else
            caixa->accept();
    });
    espera->start(10);
}

void caixaSeguinte(QStringList* textos) {
    caixasSeguintes(textos, {QMessageBox::Ok});
}

// Acts on the preview once it is the modal window (the report screen under it is modal too).
void quandoPreview(std::function<void(TF_Preview*)> acao) {
    auto* espera = new QTimer(qApp);
    QObject::connect(espera, &QTimer::timeout, [espera, acao = std::move(acao)] {
        auto* preview = qobject_cast<TF_Preview*>(QApplication::activeModalWidget());
        if (!preview) return;
        // Stopped before the action runs: the action waits on the event loop, and a further tick
        // would start it a second time on the same preview.
        espera->stop();
        espera->deleteLater();
        acao(preview);
    });
    espera->start(10);
}

// A key to the window's focused control, with the window active as the desktop leaves it; an Alt letter presses
// its button a moment later, as Qt animates the click.
void tecla(QWidget* janela, Qt::Key k, Qt::KeyboardModifiers m = {}) {
    if (QApplication::activeWindow() != janela) QApplication::setActiveWindow(janela);
    QTest::keyClick(janela->focusWidget() ? janela->focusWidget() : janela, k, m);
    // The wait also lets the click's effect run. When the button opens a modal window, that window
    // lives inside this wait, so tecla() returns after it has closed.
    if (m & Qt::AltModifier) QTest::qWait(250);
}

// The cells of one sheet of the workbook as an independent reader sees them, one "type:value|..." line per row,
// after a first line with the names of the sheets.
QStringList celulas(const QString& arquivo, int folha = 0) {
    QProcess python;
    // Each cell carries its Python type, as in "float:41.371", so a number stored as text shows up
    // as "str:". An empty cell prints "NoneType:None", so blank rows are kept and only the end of
    // the output is dropped as an empty part.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import openpyxl, sys\n"
                                 "wb = openpyxl.load_workbook(sys.argv[1])\n"
                                 "print(','.join(wb.sheetnames))\n"
                                 "for row in wb.worksheets[int(sys.argv[2])].iter_rows(values_only=True):\n"
                                 "    print('|'.join(type(v).__name__ + ':' + str(v) for v in row))\n"),
                  arquivo, QString::number(folha)});
    python.waitForFinished(60000);
    return QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// What the report and its workbook read in one language, and the keys that reach the buttons there.
struct IdiomaRelatorio {
    // Empty for Portuguese, which the test's trace calls "pt".
    const char* sufixo;
    const char* titulo;            // of the report screen
    // The position counts: entry 1 must be the label of the production order, which the test also
    // uses to find the order's number.
    QStringList pdf;               // words of the report's body
    const char* cabecalhos;        // the workbook's first row
    const char* folhas;            // its sheets
    const char* totalGeral;        // the first cell of the totals' last row
    // Null for the translations; the test then checks just that the messages contain no Portuguese
    // wording.
    const char* perguntaPlanilha;  // the question after the workbook is written
    // Pressed together with Alt. The first and last belong to the report screen, the middle two to
    // the preview, so the same letter may serve in both windows.
    Qt::Key visualiza, pdfTecla, planilha, sair;
};

// The letters follow the translated captions: S leaves the report screen in Portuguese and
// Spanish, but in English it saves the workbook and X leaves. The first sheet is called
// "Relatório" in all three languages.
const IdiomaRelatorio kIdiomasRelatorio[] = {
    {"",
     "Impressão Pesagens Desossa",
     {"Resumo de Pesagem para Desossa - Analítico", "Ordem de Produção:", "Procedência:", "Espécie:", "Produto:",
      "Total do Produto:", "Tara Média", "Total da Espécie:", "Total Geral", "Peças", "Página 1 de 1"},
     "str:O.P.|str:Número|str:Espécie|str:Produto|str:Descrição|str:Qualidade|str:Peso|str:Data",
     "Relatório,Totais",
     "Total Geral",
     "Exportação concluída! \nDeseja visualizar a planilha?",
     Qt::Key_V,
     Qt::Key_P,
     Qt::Key_L,
     Qt::Key_S},
    {"es",
     "Impresión Pesajes Deshuese",
     {"Resumen de Pesaje para Deshuese - Analítico", "Orden de Producción:", "Procedencia:", "Especie:", "Producto:",
      "Total del Producto:", "Tara Media", "Total de la Especie:", "Total General", "Piezas", "Página 1 de 1"},
     "str:O.P.|str:Número|str:Especie|str:Producto|str:Descripción|str:Calidad|str:Peso|str:Fecha",
     "Relatório,Totales",
     "Total General",
     nullptr,
     Qt::Key_V,
     Qt::Key_P,
     Qt::Key_L,
     Qt::Key_S},
    {"en",
     "Deboning Weighings Printout",
     {"Deboning Weighing Summary - Detailed", "Production Order:", "Origin:", "Species:", "Product:", "Product Total:",
      "Average Tare", "Species Total:", "Grand Total", "Pieces", "Page 1 of 1"},
     "str:P.O.|str:Number|str:Species|str:Product|str:Description|str:Quality|str:Weight|str:Date",
     "Relatório,Totals",
     "Grand Total",
     nullptr,
     Qt::Key_V,
     Qt::Key_D,
     Qt::Key_S,
     Qt::Key_X},
};

// With the keys only, in each language, the preview of the report opens at the top of its first page and takes the
// report away: "&PDF" writes the PDF without a printer dialog, "P&lanilha" the weighings as a workbook with a sheet of
// the report's totals; the question comes first, and the warning only when the workbook cannot be opened.
TEST(RelatorioExportado, ThePreviewOpensAtTheTopAndSavesThePdfAndTheWorkbookInTheOperatorsLanguage) {
    qputenv("ClientName", "TESTE");
    testsupport::ModuleDatabase database;
    for (const IdiomaRelatorio& idioma : kIdiomasRelatorio) {
        SCOPED_TRACE(*idioma.sufixo ? idioma.sufixo : "pt");
        atalhos::Idioma catalogos{QString::fromLatin1(idioma.sufixo)};
        // A new folder for each language, so files left by the previous one cannot satisfy the
        // checks.
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath(QStringLiteral("relatorio"));  // the extension is added
        const QString planilha = pasta.filePath(QStringLiteral("pesagens.xlsx"));
        QStringList mensagens;
        int topo = -1, minimo = 0;
        // Stays false unless the preview's handler runs, so the check further down also fails if
        // the preview never opened.
        bool botoes = false;
        QString titulo;
        {
            TF_PesagemDesossa lista;
            lista.show();
            ASSERT_TRUE(lista.contexto().localizaOrdem(1006));
            testsupport::whenModal([&](QWidget* w) {
                auto* tela = qobject_cast<TF_PesagemDesossaImpressao*>(w);
                ASSERT_NE(tela, nullptr);
                titulo = tela->windowTitle();
                // Handed out one per request, so the PDF must be asked for before the workbook.
                // The list is captured by reference, which holds because the preview closes before
                // this handler ends.
                QStringList escolhas{pdf, planilha};
                tela->escolheArquivo = [&escolhas](const QString&, const QString&, const QString&) {
                    return escolhas.takeFirst();
                };
                // Saying that no spreadsheet program exists brings up the warning after the Yes,
                // and starts no program on the machine running the tests.
                tela->temProgramaPlanilha = [] { return false; };
                quandoPreview([&](TF_Preview* preview) {
                    EXPECT_TRUE(QTest::qWaitFor([&] { return preview->totalPaginas() > 0; }, 5000));
                    // Leaves the view a moment to settle after the pages are counted, before its
                    // scroll position is read.
                    QTest::qWait(100);
                    QScrollBar* barra = preview->ppViewer1->findChild<QAbstractScrollArea*>()->verticalScrollBar();
                    topo = barra->value();
                    minimo = barra->minimum();
                    botoes = preview->B_Pdf->isVisible() && preview->B_Planilha->isVisible();
                    // Keys only from here: the PDF, the workbook (its question answered Yes), Esc leaves.
                    EXPECT_TRUE(QTest::qWaitForWindowActive(preview));
                    caixaSeguinte(&mensagens);
                    tecla(preview, idioma.pdfTecla, Qt::AltModifier);
                    // Registered before the key, as both boxes appear while tecla() is still
                    // waiting: Yes to the question, then OK to the warning.
                    caixasSeguintes(&mensagens, {QMessageBox::Yes, QMessageBox::Ok});
                    tecla(preview, idioma.planilha, Qt::AltModifier);
                    tecla(preview, Qt::Key_Escape);
                    // Without this fallback a preview that ignores Esc would keep its modal loop
                    // running and the test would hang; it is closed by hand so that the remaining
                    // checks still run.
                    if (preview->isVisible()) {
                        ADD_FAILURE() << "Esc did not close the preview";
                        preview->reject();
                    }
                });
                EXPECT_TRUE(QTest::qWaitForWindowActive(tela));
                // The preview opens, is driven by the handler above and closes, all within this
                // call; the next key therefore goes to the report screen again.
                tecla(tela, idioma.visualiza, Qt::AltModifier);
                tecla(tela, idioma.sair, Qt::AltModifier);
                if (tela->isVisible()) {
                    ADD_FAILURE() << "Alt+" << char(idioma.sair) << " did not close the report screen";
                    tela->close();
                }
            });
            lista.b_imprime->click();
        }
        EXPECT_EQ(titulo, QString::fromUtf8(idioma.titulo));
        EXPECT_TRUE(botoes);
        // Zero or less is accepted rather than exactly the minimum, which appears just in the
        // failure message.
        EXPECT_LE(topo, 0) << "the top of page 1 is out of sight (" << minimo << ")";
        // The PDF's message, the workbook's question answered Yes, then the warning that it cannot be opened.
        ASSERT_EQ(mensagens.size(), 3) << mensagens.join(u'|').toStdString();
        if (idioma.perguntaPlanilha) {
            EXPECT_EQ(mensagens,
                      (QStringList{"Impressão Pesagens Desossa: Relatório exportado com sucesso",
                                   QStringLiteral("Impressão Pesagens Desossa: ") + idioma.perguntaPlanilha,
                                   ".:: Advertência ::.: Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\n"
                                   "Verifique se algum destes softwares estão instalado!"}));
        } else {
            // Translated: none of them reads as the Portuguese.
            for (const QString& m : mensagens)
                EXPECT_FALSE(m.contains(QStringLiteral("Exportação")) || m.contains(QStringLiteral("Não foi")) ||
                             m.contains(QStringLiteral("sucesso")))
                    << m.toStdString();
        }
        const QString texto = pdfParaTexto(pdf + QStringLiteral(".pdf"));
        for (const QString& palavra : idioma.pdf) EXPECT_TRUE(texto.contains(palavra)) << palavra.toStdString();
        // The number printed is this column's value, not the key 1006 used to select the order.
        const QString op = database
                               .adminValue(QStringLiteral(
                                   "SELECT id_tabela_pcp FROM vemra_pcp.ordem_producao WHERE id_ordem_producao = 1006"))
                               .toString();
        // The closing word boundary keeps a number such as 123 from matching the start of 1234.
        EXPECT_TRUE(QRegularExpression(QRegularExpression::escape(idioma.pdf[1]) + QStringLiteral("\\s+") + op +
                                       QStringLiteral("\\b"))
                        .match(texto)
                        .hasMatch())
            << op.toStdString();

        // The first sheet: one row per weighing, numbers and dates as such.
        const QStringList linhas = celulas(planilha);
        // The 2 stands for the line of sheet names and the header row. Checking the size first
        // also covers a workbook that could not be read, where the list is empty and the indexes
        // below would be out of range.
        ASSERT_EQ(linhas.size(),
                  2 + database
                          .adminValue(QStringLiteral(
                              "SELECT count(*) FROM vemra_pec.pesagem_desossa WHERE id_ordem_producao = 1006"))
                          .toInt());
        EXPECT_EQ(linhas[0], QString::fromUtf8(idioma.folhas));
        EXPECT_EQ(linhas[1], QString::fromUtf8(idioma.cabecalhos));
        const QStringList primeira = linhas[2].split(u'|');
        ASSERT_EQ(primeira.size(), 8);
        // A whole number may come back as int, so both types pass; text would start with "str:".
        EXPECT_TRUE(primeira[6].startsWith("float:") || primeira[6].startsWith("int:")) << primeira[6].toStdString();
        EXPECT_TRUE(primeira[7].startsWith("datetime:")) << primeira[7].toStdString();

        // The second sheet: the report's totals, each product's against the database, the whole order's last.
        const QStringList totais = celulas(planilha, 1).mid(2);  // after the sheets and the headers
        // One "code|pieces|weight" line per species and product, so a product weighed under two
        // species gives two lines, as in the sheet.
        const QStringList produtos = database.adminColumn(QStringLiteral(
            "SELECT v.codigo_produto || '|' || count(*) || '|' || round(sum(p.peso), 3)\n"
            "  FROM vemra_pec.pesagem_desossa p JOIN vemra_ven.produto v USING (sequencial_produto)\n"
            " WHERE p.id_ordem_producao = 1006 GROUP BY p.id_especie_gado, v.codigo_produto ORDER BY 1"));
        QStringList lidos;
        for (const QString& linha : totais) {
            const QStringList c = linha.split(u'|');
            // Rows without a product code in the third cell are totals of a wider group and are
            // left out. section(':', 1) keeps what follows the first colon, and the weight is
            // written with three decimals to match round(..., 3) in the query.
            if (c.size() == 7 && c[2] != QLatin1String("NoneType:None"))
                lidos << c[2].section(u':', 1) + u'|' + c[4].section(u':', 1) + u'|' +
                             QString::number(c[5].section(u':', 1).toDouble(), 'f', 3);
        }
        // A count read as a float, "30.0", becomes "30" as the database writes it. The weight
        // comes last, with no bar behind it, so it is left untouched.
        for (QString& l : lidos) l.replace(QStringLiteral(".0|"), QStringLiteral("|"));
        lidos.sort();
        EXPECT_EQ(lidos, produtos);
        ASSERT_FALSE(totais.isEmpty());
        const QStringList geral = totais.last().split(u'|');
        ASSERT_EQ(geral.size(), 7) << totais.last().toStdString();
        EXPECT_EQ(geral[0], QStringLiteral("str:") + QString::fromUtf8(idioma.totalGeral));
        EXPECT_EQ(geral[4].section(u':', 1).toDouble(),
                  database
                      .adminValue(QStringLiteral(
                          "SELECT count(*) FROM vemra_pec.pesagem_desossa WHERE id_ordem_producao = 1006"))
                      .toDouble());
        // A tolerance is used because the weight is a sum in floating point, while the count of
        // pieces above must match exactly.
        EXPECT_NEAR(geral[5].section(u':', 1).toDouble(),
                    database
                        .adminValue(QStringLiteral(
                            "SELECT sum(peso) FROM vemra_pec.pesagem_desossa WHERE id_ordem_producao = 1006"))
                        .toDouble(),
                    1e-9);
    }
    qunsetenv("ClientName");
}

}  // namespace
