/*
 * Exports a report to PDF or a dataset to a workbook, with the questions and notices around it.
 * Both methods leave the writing to a helper and use the two message functions above them; they
 * differ in when they return false.
 */
#include "forms/exportacao.h"
#include "forms/print5.h"

#include <QAbstractButton>
#include <QFile>
#include <QMessageBox>
#include <QUrl>

namespace {

bool perguntaExportacao(QWidget* dono, const QString& texto) {
    QMessageBox caixa(QMessageBox::Question, dono->windowTitle(), texto, QMessageBox::Yes | QMessageBox::No, dono);
    caixa.setObjectName(QStringLiteral("Pergunta"));
    // Enter on the untouched question means No, so overwriting takes a deliberate choice.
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

bool TF_Print_Form5::exportar_pdf(const TRelatorio& relatorio, const QString& caminho) {
    // The question appears only when the file exists; refusing leaves it untouched.
    if (QFile::exists(caminho) &&
        !perguntaExportacao(this, tr("O Arquivo informado já existe. \nDeseja sobrescrever o arquivo existente?")))
        return false;
    // An exception raised here is not caught, so it skips the success notice and reaches the
    // caller.
    escrevePdf(relatorio, caminho);
    informaExportacao(this, QMessageBox::Information, windowTitle(), tr("Relatório exportado com sucesso"));
    return true;
}

bool TF_Print_Form5::exportar_excel2(const db::Query& dados, const QString& caminho) {
    try {
        escrevePlanilha(dados, caminho);
    } catch (const std::exception&) {
        informaExportacao(
            this, QMessageBox::Critical, windowTitle(),
            tr("Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice."));
        return false;
    }
    // The workbook is already written, so declining to open it, or failing to, still returns true.
    if (!perguntaExportacao(this, tr("Exportação concluída! \nDeseja visualizar a planilha?"))) return true;
    // Calling an empty std::function would throw, hence the test first.
    if (!abreArquivo || !abreArquivo(QUrl::fromLocalFile(caminho)))
        informaExportacao(this, QMessageBox::Warning, tr(".:: Advertência ::."),
                          tr("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\nVerifique se algum destes "
                             "softwares estão instalado!"));
    return true;
}
