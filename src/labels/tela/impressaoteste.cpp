/*
 * Sends one test label to the port a dialog passes in and reports the outcome in a message box
 * over that dialog; a blank port is refused before anything is sent.
 */
#include "labels/tela/impressaoteste.h"

#include "db/error.h"
#include "labels/etiquetateste.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QWidget>

namespace {

QString tr(const char* texto) {
    return QCoreApplication::translate("labels", texto);
}

}  // namespace

void ImprimeTesteDaPorta(QWidget* dono, const QString& porta) {
    const QString titulo = dono ? dono->windowTitle() : QString();
    const QString escolhida = porta.trimmed();
    if (escolhida.isEmpty()) {
        QMessageBox::critical(dono, titulo, tr("A porta de impressão não foi selecionada!"));
        return;
    }
    QString erro;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        labels::ImprimeEtiquetaTeste(escolhida);
    } catch (const vemra::Error& e) {
        erro = e.message();
    }
    // The error text waits in erro until here, so that the wait cursor is gone before a message
    // box opens.
    QApplication::restoreOverrideCursor();
    if (!erro.isEmpty())
        QMessageBox::critical(dono, titulo, erro);
    else
        QMessageBox::information(dono, titulo, tr("Etiqueta de teste enviada para a porta %1.").arg(escolhida));
}
