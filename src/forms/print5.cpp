/*
 * Base of the report screens: sets up the toolbar, guards the report buttons, and owns the printer
 * and its dialog. A click on preview or print goes through `cliqueProtegido` to the derived
 * screen's override, which may call `Preview`. Printer and dialog are made on first use and
 * shared, so what is set in `PrintDialog1` also holds for the preview.
 */
#include "forms/print5.h"

#include "common/guard.h"
#include "db/query.h"
#include "forms/preview.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QToolButton>
#include <QUrl>
#include <memory>

TF_Print_Form5::TF_Print_Form5(QWidget* parent) : TJanela5(parent, ModoEnter::Tela) {
    setObjectName(QStringLiteral("F_Print_Form5"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setKeyPreview(true);
    TBarraFerramentas& barra = *Panel_ToolBar;
    B_Visualiza = barra.adicionaBotao(QStringLiteral("B_Visualiza"), Figura::Visualiza);
    B_Imprime = barra.adicionaBotao(QStringLiteral("B_Imprime"), Figura::Imprime);
    B_Exportar = barra.adicionaBotao(QStringLiteral("B_Exportar"), Figura::Exporta);
    B_Envia = barra.adicionaBotao(QStringLiteral("B_Envia"), Figura::Envia);
    B_Sair = barra.adicionaBotao(QStringLiteral("B_Sair"), Figura::Sair);
    Divisor = barra.adicionaDivisor(QStringLiteral("Divisor"));
    B_Exportar->hide();
    abreArquivo = [](const QUrl& arquivo) { return QDesktopServices::openUrl(arquivo); };
    temProgramaPlanilha = [] { return !QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty(); };
    escolheArquivo = [this](const QString& titulo, const QString& filtro, const QString& sugestao) {
        // The chooser does not ask about overwriting: `exportar_pdf` does so itself, on the final
        // name, to which an extension may have been added.
        return QFileDialog::getSaveFileName(this, titulo, sugestao, filtro, nullptr, QFileDialog::DontConfirmOverwrite);
    };
    B_Envia->hide();

    vemra::on(B_Visualiza, &QToolButton::clicked, this, [this] { cliqueProtegido(&TF_Print_Form5::B_VisualizaClick); });
    vemra::on(B_Imprime, &QToolButton::clicked, this, [this] { cliqueProtegido(&TF_Print_Form5::B_ImprimeClick); });
    vemra::on(B_Exportar, &QToolButton::clicked, this, [this] { B_ExportarClick(); });
    vemra::on(B_Envia, &QToolButton::clicked, this, [this] { B_EnviaClick(); });
    vemra::on(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(); });
    // Qualified because a virtual call from a constructor does not reach a derived override
    // anyway; derived screens must translate their own controls.
    TF_Print_Form5::retraduz();
}

// The dialog goes first, as it was constructed on the printer. Deleting it here also takes it off
// this window's children, so it is not deleted twice; the printer has no parent and would
// otherwise leak.
TF_Print_Form5::~TF_Print_Form5() {
    delete dialogoImpressao_;
    delete impressora_;
}

void TF_Print_Form5::retraduz() {
    setWindowTitle(tr("Relatorio"));
    B_Visualiza->setText(tr("&Visualiza"));
    B_Visualiza->setToolTip(tr("Exibir o relatório em vídeo"));
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setToolTip(tr("Imprimir o relatório"));
    B_Exportar->setText(tr("E&xportar"));
    B_Envia->setText(tr("&Envia"));
    B_Envia->setToolTip(tr("Enviar E-mail"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a janela"));
}

// `acao` points to a virtual method, so the call runs the derived screen's override.
void TF_Print_Form5::cliqueProtegido(void (TF_Print_Form5::*acao)()) {
    TiraFoco();
    // A report is being produced: a second click (the operator is impatient) does nothing.
    if (BotaoClicado) return;
    BotaoClicado = true;
    // Clears the flag on leaving, also by an exception; otherwise the buttons would stay dead. The
    // `QPointer` covers a screen destroyed while the action ran its own event loop.
    struct Fim {
        QPointer<TF_Print_Form5> tela;
        ~Fim() {
            if (tela) tela->BotaoClicado = false;
        }
    } fim{this};
    (this->*acao)();
}

QPrinter* TF_Print_Form5::impressora() {
    if (!impressora_) impressora_ = new QPrinter(QPrinter::HighResolution);
    return impressora_;
}

QPrintDialog* TF_Print_Form5::PrintDialog1() {
    if (!dialogoImpressao_) {
        dialogoImpressao_ = new QPrintDialog(impressora(), this);
        dialogoImpressao_->setObjectName(QStringLiteral("PrintDialog1"));
        dialogoImpressao_->setOption(QAbstractPrintDialog::PrintPageRange, true);
    }
    return dialogoImpressao_;
}

void TF_Print_Form5::B_ConfiguraClick() {
    PrintDialog1()->exec();
}

void TF_Print_Form5::Preview(QObject*, const TRelatorio& relatorio) {
    auto janela = std::make_unique<TF_Preview>(this);
    // The report is copied into the function, which outlives no more than this window. The
    // workbook is offered only with a dataset: without `exportaPlanilha` the preview hides its
    // button.
    janela->exportaPdf = [this, relatorio] { exportaPdfEscolhido(relatorio); };
    if (MainTable) janela->exportaPlanilha = [this] { exportaPlanilhaEscolhida(); };
    janela->Execute(relatorio, *impressora());
}
