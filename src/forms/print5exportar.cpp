/*
 * The exports of the report screen to PDF and to a workbook. The preview's buttons enter through
 * `exportaPdfEscolhido` and `exportaPlanilhaEscolhida`, which get a file name and pass it to
 * `exportar_pdf` or `exportar_excel2`; these call the writers and talk to the operator. An empty
 * file name means cancelled and ends the export silently.
 */
#include "db/query.h"
#include "forms/exportacao.h"
#include "forms/print5.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QUrl>

namespace {

bool perguntaExportacao(QWidget* dono, const QString& texto) {
    QMessageBox caixa(QMessageBox::Question, dono->windowTitle(), texto, QMessageBox::Yes | QMessageBox::No, dono);
    caixa.setObjectName(QStringLiteral("Pergunta"));
    // "No" is the default, so an Enter pressed without reading neither overwrites a file nor opens
    // one.
    caixa.setDefaultButton(QMessageBox::No);
    caixa.button(QMessageBox::Yes)->setText(TF_Print_Form5::tr("&Sim"));
    caixa.button(QMessageBox::No)->setText(TF_Print_Form5::tr("&Não"));
    return caixa.exec() == QMessageBox::Yes;
}

void informaExportacao(QWidget* dono, QMessageBox::Icon icone, const QString& titulo, const QString& texto) {
    QMessageBox caixa(icone, titulo, texto, QMessageBox::Ok, dono);
    caixa.setObjectName(QStringLiteral("Aviso"));
    caixa.exec();
}

}  // namespace

// The question comes before anything is written. An exception from `escrevePdf` goes on to the
// caller, so the success message is shown only when writing returned normally.
bool TF_Print_Form5::exportar_pdf(const TRelatorio& relatorio, const QString& caminho) {
    if (QFile::exists(caminho) &&
        !perguntaExportacao(this, tr("O Arquivo informado já existe. \nDeseja sobrescrever o arquivo existente?")))
        return false;
    escrevePdf(relatorio, caminho);
    informaExportacao(this, QMessageBox::Information, windowTitle(), tr("Relatório exportado com sucesso"));
    return true;
}

// The result tells only whether the workbook was written: it is true as well when the operator
// declines to open it or when opening fails.
bool TF_Print_Form5::exportar_excel2(const db::Query& dados, const QString& caminho, const ConteudoPlanilha& conteudo) {
    try {
        escrevePlanilha(dados, caminho, conteudo);
    } catch (const std::exception&) {
        informaExportacao(
            this, QMessageBox::Critical, windowTitle(),
            tr("Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice."));
        return false;
    }
    // The question comes first; the warning only when the workbook cannot be opened.
    if (!perguntaExportacao(this, tr("Exportação concluída! \nDeseja visualizar a planilha?"))) return true;
    // Evaluated left to right, stopping at the first failure. An unset `temProgramaPlanilha`
    // counts as having a program, while an unset `abreArquivo` counts as not opened and leads to
    // the warning.
    const bool aberta =
        (!temProgramaPlanilha || temProgramaPlanilha()) && abreArquivo && abreArquivo(QUrl::fromLocalFile(caminho));
    if (!aberta)
        informaExportacao(this, QMessageBox::Warning, tr(".:: Advertência ::."),
                          tr("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\nVerifique se algum destes "
                             "softwares estão instalado!"));
    return true;
}

namespace {

// The file the operator chose, with the format's extension when it was left out; empty when cancelled.
QString arquivoEscolhido(TF_Print_Form5& tela, const QString& filtro, const QString& extensao) {
    if (!tela.escolheArquivo) return {};
    const QString sugestao = QDir::home().filePath(tela.windowTitle().simplified() + extensao);
    QString caminho = tela.escolheArquivo(TF_Print_Form5::tr("Exportar"), filtro, sugestao).trimmed();
    // The comparison ignores case: for ".pdf", "vendas" becomes "vendas.pdf", "VENDAS.PDF" stays,
    // and "vendas.xlsx" becomes "vendas.xlsx.pdf".
    if (!caminho.isEmpty() && !caminho.endsWith(extensao, Qt::CaseInsensitive)) caminho += extensao;
    return caminho;
}

}  // namespace

void TF_Print_Form5::exportaPdfEscolhido(const TRelatorio& relatorio) {
    const QString destino = arquivoEscolhido(*this, tr("PDF (*.pdf)"), QStringLiteral(".pdf"));
    if (!destino.isEmpty()) exportar_pdf(relatorio, destino);
}

void TF_Print_Form5::exportaPlanilhaEscolhida() {
    // Tested again although `Preview` did so: the `QPointer` turns null if the dataset is
    // destroyed while the preview is open.
    if (!MainTable) return;
    const QString destino = arquivoEscolhido(*this, tr("Planilha (*.xlsx)"), QStringLiteral(".xlsx"));
    if (!destino.isEmpty()) exportar_excel2(*MainTable, destino, Planilha);
}
