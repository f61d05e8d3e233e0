#pragma once

#include "forms/conteudoplanilha.h"
#include "forms/janela5.h"

#include <QPointer>
#include <functional>

class QPrinter;
class QPrintDialog;
class QUrl;
namespace db {
class Query;
}

// Draws a report on a printer (or on the preview's pages).
using TRelatorio = std::function<void(QPrinter&)>;

// A report screen: "&Visualiza" (preview), "&Imprime" (print), hidden "E&xportar" and "&Envia", "&Sair".
// The preview and print buttons are guarded: while one of them runs, a second click does nothing.
//
// A derived screen overrides `B_VisualizaClick()` and `B_ImprimeClick()`; a preview is `Preview(sender,
// report)`. It builds its filter controls on `Corpo`.
class TF_Print_Form5 : public TJanela5 {
    Q_OBJECT

public:
    explicit TF_Print_Form5(QWidget* parent = nullptr);
    ~TF_Print_Form5() override;

    QToolButton* B_Visualiza = nullptr;
    QToolButton* B_Imprime = nullptr;
    QToolButton* B_Exportar = nullptr;
    QToolButton* B_Envia = nullptr;
    QToolButton* B_Sair = nullptr;
    QFrame* Divisor = nullptr;

    bool BotaoClicado = false;  // a report action is running
    QPointer<db::Query> MainTable;
    ConteudoPlanilha Planilha;  // the headers and further sheets of the workbook of `MainTable`
    TRelatorio Relatorio;
    int QuantidadeColunas = 0;
    int forma_exportar = 0;
    QString caminho;

    // The printer dialog (with page ranges), made when first needed.
    QPrintDialog* PrintDialog1();
    QPrinter* impressora();

    void B_ConfiguraClick();
    virtual void B_SairClick() { close(); }
    // Shows the report in a preview window; the window is released afterwards, also on error.
    void Preview(QObject* sender, const TRelatorio& relatorio);

    // The report as a PDF file at `caminho` (asking first when the file exists), then "Relatório exportado
    // com sucesso". False when the operator kept the existing file.
    bool exportar_pdf(const TRelatorio& relatorio, const QString& caminho);
    // The dataset's records as an .xlsx workbook at `caminho` (with the headers and sheets of `conteudo`); asks
    // whether to open it afterwards, and warns when it cannot be opened. False when the file could not be written.
    bool exportar_excel2(const db::Query& dados, const QString& caminho, const ConteudoPlanilha& conteudo = {});
    // Opens a file in the desktop's program for it (QDesktopServices by default); false when there is none.
    std::function<bool(const QUrl&)> abreArquivo;
    // Whether this desktop has a program that opens files (xdg-open); opening the workbook is offered only then.
    std::function<bool()> temProgramaPlanilha;
    // The file chooser of the exports: title, filter, the name suggested; empty when the operator cancels.
    std::function<QString(const QString&, const QString&, const QString&)> escolheArquivo;
    // The preview's "&PDF" and "P&lanilha": a file chosen, then the export (the workbook of `MainTable`).
    void exportaPdfEscolhido(const TRelatorio& relatorio);
    void exportaPlanilhaEscolhida();

protected:
    virtual void B_VisualizaClick() {}
    virtual void B_ImprimeClick() {}
    virtual void B_ExportarClick() {}
    virtual void B_EnviaClick() {}
    void retraduz() override;

private:
    void cliqueProtegido(void (TF_Print_Form5::*acao)());

    QPrinter* impressora_ = nullptr;
    QPrintDialog* dialogoImpressao_ = nullptr;
};
