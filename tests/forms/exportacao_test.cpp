/*
 * Exercises the PDF and spreadsheet exports of the print window against real output: what lands on
 * disk is read back by pdftotext or by a Python script. Message boxes block the export call, so
 * each test arms a handler first, then calls the export, then checks the return value and the
 * texts the handler collected. The spreadsheet tests also replace the window's two function hooks,
 * so no office program is looked for or started. Output goes to a temporary folder, except where a
 * folder that does not exist is the point of the test.
 */
#include "forms/exportacao.h"
#include "db/error.h"
#include "db/query.h"
#include "forms/print5.h"
#include "testdb.h"
#include "ui.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QFile>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// Answers the next message box with `resposta` (when it has that button) and keeps its text.
void responde(QStringList* textos, QMessageBox::StandardButton resposta = QMessageBox::Ok) {
    // The handler runs later, inside the modal loop, and holds only the pointer, so the caller's
    // list must still be alive then. A failed ASSERT in here leaves the lambda, not the test.
    testsupport::whenModal([textos, resposta](QWidget* w) {
        auto* caixa = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(caixa, nullptr);
        textos->append(caixa->windowTitle() + QStringLiteral(": ") + caixa->text());
        // A box without the wanted button is accepted, so that it closes and the blocked export
        // can return.
        if (QAbstractButton* b = caixa->button(resposta))
            b->click();
        else
            caixa->accept();
    });
}

// One line of text on one page is enough: the tests look for this same phrase in the text
// extracted from the PDF.
const TRelatorio kUmaPagina = [](QPrinter& impressora) {
    QPainter p(&impressora);
    p.drawText(200, 200, QStringLiteral("Pesagens da desossa"));
};

// The "-" makes pdftotext write to standard output. If the tool cannot start or finds no text the
// result is an empty string, and the caller's contains() check fails.
QString textoDoPdf(const QString& arquivo) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {arquivo, QStringLiteral("-")});
    pdftotext.waitForFinished(30000);
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

TEST(ExportarPdf, AsksBeforeOverwritingAndSaysWhenDone) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("relatorio.pdf"));
    TF_Print_Form5 tela;
    QStringList mensagens;
    responde(&mensagens);
    EXPECT_TRUE(tela.exportar_pdf(kUmaPagina, arquivo));
    EXPECT_EQ(mensagens, QStringList{"Relatorio: Relatório exportado com sucesso"});
    EXPECT_TRUE(textoDoPdf(arquivo).contains("Pesagens da desossa"));

    // "No" keeps the file that is there.
    {
        // The inner scope closes the file, which flushes "mantido" to disk before the export finds
        // the file there.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("mantido");
    }
    mensagens.clear();
    responde(&mensagens, QMessageBox::No);
    EXPECT_FALSE(tela.exportar_pdf(kUmaPagina, arquivo));
    ASSERT_EQ(mensagens.size(), 1);
    // Each entry is "title: text", so comparing the end checks the question without fixing the
    // title.
    EXPECT_TRUE(mensagens[0].endsWith("O Arquivo informado já existe. \nDeseja sobrescrever o arquivo existente?"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "mantido");
    f.close();

    // "Yes" writes over it.
    mensagens.clear();
    // Two boxes follow each other within one export call. The handler for the second must be armed
    // before Yes is clicked, because the click lets the export go on to it. The question itself is
    // not recorded here.
    testsupport::whenModal([&](QWidget* w) {
        responde(&mensagens);
        static_cast<QMessageBox*>(w)->button(QMessageBox::Yes)->click();
    });
    EXPECT_TRUE(tela.exportar_pdf(kUmaPagina, arquivo));
    // A single entry, the success text: the list holds what the inner handler saw.
    EXPECT_EQ(mensagens, QStringList{"Relatorio: Relatório exportado com sucesso"});
    EXPECT_TRUE(textoDoPdf(arquivo).contains("Pesagens da desossa"));
}

TEST(ExportarPdf, AFolderThatDoesNotExistIsAnErrorNotASuccess) {
    TF_Print_Form5 tela;
    bool mensagem = false;
    // No box is expected here. The handler is there to notice one and close it, so that an
    // unexpected box shows up as a failed check and does not block the run.
    testsupport::whenModal(
        [&](QWidget* w) {
            mensagem = true;
            w->close();
        },
        300, false);
    EXPECT_THROW(tela.exportar_pdf(kUmaPagina, QStringLiteral("/nao/existe/relatorio.pdf")), vemra::Error);
    // Keeps the event loop turning after the exception, so a box opened late would still set the
    // flag before it is checked.
    QTest::qWait(400);
    EXPECT_FALSE(mensagem);
}

// Gives each spreadsheet test its own database to query and its own folder to write in; both go
// away with the fixture.
class ExportarPlanilha : public ::testing::Test {
protected:
    testsupport::ModuleDatabase database;
    QTemporaryDir pasta;

    // The workbook as an independent reader sees it: the sheet names, then per row each cell's type and value.
    QStringList le(const QString& arquivo) {
        // Reading with a separate library checks the file itself, not just what the exporter
        // believes it wrote. Printing the Python type next to the value tells the number 42
        // ("int:42") from the text 42 ("str:42").
        QProcess python;
        // Debian's own interpreter, which has the reader installed (python3-openpyxl).
        python.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import openpyxl, sys\n"
                                     "wb = openpyxl.load_workbook(sys.argv[1])\n"
                                     "print(','.join(wb.sheetnames))\n"
                                     "for row in wb.worksheets[0].iter_rows(values_only=True):\n"
                                     "    print('|'.join(type(v).__name__ + ':' + str(v) for v in row))\n"),
                      arquivo});
        python.waitForFinished(60000);
        // A missing or unreadable workbook makes the script exit with an error, and its message is
        // put in the test output.
        EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
        // Element 0 is the list of sheet names, element 1 the header row, then one element per
        // data row. Skipping empty parts drops the one after the final newline.
        return QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
};

TEST_F(ExportarPlanilha, CellsKeepTheirTypes) {
    // One column per kind of value. The column vazio is NULL in the first row and 1 in the second,
    // so an empty cell and a filled one are both checked in the same numeric column.
    db::Query q(QStringLiteral("SELECT 1234.5::numeric AS peso, 42::integer AS pecas, DATE '2026-03-01' AS data,\n"
                               "       TIMESTAMP '2026-03-01 06:07:08' AS movimento, 'Açougue' AS texto,\n"
                               "       NULL::numeric AS vazio\n"
                               "UNION ALL SELECT 0.125, 7, DATE '2026-12-31', TIMESTAMP '2026-12-31 23:59:00', 'B', 1"),
                database.main());
    q.open();
    const QString arquivo = pasta.filePath(QStringLiteral("pesagens.xlsx"));
    TF_Print_Form5 tela;
    // The hooks stand in for the search for a spreadsheet program and for opening the file; the
    // second keeps the address it was given.
    tela.temProgramaPlanilha = [] { return true; };
    QList<QUrl> abertos;
    tela.abreArquivo = [&](const QUrl& url) {
        abertos << url;
        return true;
    };
    QStringList mensagens;
    responde(&mensagens, QMessageBox::Yes);
    EXPECT_TRUE(tela.exportar_excel2(q, arquivo));
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens[0].endsWith("Exportação concluída! \nDeseja visualizar a planilha?"));
    EXPECT_EQ(abertos, QList<QUrl>{QUrl::fromLocalFile(arquivo)});
    // A pure date reads back as a datetime at midnight, NULL as an empty cell (NoneType), and the
    // numeric 1 of the last column as an int.
    EXPECT_EQ(le(arquivo),
              (QStringList{"Relatório", "str:peso|str:pecas|str:data|str:movimento|str:texto|str:vazio",
                           "float:1234.5|int:42|datetime:2026-03-01 00:00:00|datetime:2026-03-01 06:07:08|str:Açougue|"
                           "NoneType:None",
                           "float:0.125|int:7|datetime:2026-12-31 00:00:00|datetime:2026-12-31 23:59:00|str:B|int:1"}));
}

TEST_F(ExportarPlanilha, NoProgramToOpenItOrNoFileWrittenAreSaid) {
    db::Query q(QStringLiteral("SELECT 1 AS um"), database.main());
    q.open();
    TF_Print_Form5 tela;
    tela.temProgramaPlanilha = [] { return true; };
    tela.abreArquivo = [](const QUrl&) { return false; };
    QStringList mensagens;
    // Yes leads to a second box, so its handler is armed before the click. Only the warning
    // reaches the list.
    testsupport::whenModal([&](QWidget* w) {
        responde(&mensagens);
        static_cast<QMessageBox*>(w)->button(QMessageBox::Yes)->click();
    });
    // The result is true although opening failed: it tells whether the file was written, not
    // whether it was shown.
    EXPECT_TRUE(tela.exportar_excel2(q, pasta.filePath(QStringLiteral("um.xlsx"))));
    EXPECT_EQ(mensagens,
              QStringList{".:: Advertência ::.: Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\n"
                          "Verifique se algum destes softwares estão instalado!"});
    // Without a program to open it the question is still asked: "No" says nothing more, "Yes" warns.
    mensagens.clear();
    tela.temProgramaPlanilha = [] { return false; };
    bool tentouAbrir = false;
    // The assignment is also the return value, so the hook would report success if it were ever
    // called.
    tela.abreArquivo = [&](const QUrl&) { return tentouAbrir = true; };
    responde(&mensagens, QMessageBox::No);
    EXPECT_TRUE(tela.exportar_excel2(q, pasta.filePath(QStringLiteral("dois.xlsx"))));
    EXPECT_TRUE(QFile::exists(pasta.filePath(QStringLiteral("dois.xlsx"))));
    EXPECT_EQ(mensagens, QStringList{"Relatorio: Exportação concluída! \nDeseja visualizar a planilha?"});
    mensagens.clear();
    testsupport::whenModal([&](QWidget* w) {
        responde(&mensagens);
        static_cast<QMessageBox*>(w)->button(QMessageBox::Yes)->click();
    });
    EXPECT_TRUE(tela.exportar_excel2(q, pasta.filePath(QStringLiteral("tres.xlsx"))));
    // With no program found, the opening hook must not be reached even after Yes.
    EXPECT_FALSE(tentouAbrir);
    EXPECT_EQ(mensagens,
              QStringList{".:: Advertência ::.: Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\n"
                          "Verifique se algum destes softwares estão instalado!"});
    mensagens.clear();
    responde(&mensagens);
    // Unlike the PDF export, which throws for a missing folder, this one shows a message and
    // returns false.
    EXPECT_FALSE(tela.exportar_excel2(q, QStringLiteral("/nao/existe/um.xlsx")));
    EXPECT_EQ(mensagens, QStringList{"Relatorio: Erro ao Gerar Arquivo! Por favor verifique se esta instalado o "
                                     "programa: Office ou OpenOffice."});
}

}  // namespace
