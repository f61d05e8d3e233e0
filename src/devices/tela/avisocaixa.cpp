/*
 * Shows a device warning in a modal box, blocking the caller until the operator dismisses it.
 */
#include "devices/tela/avisocaixa.h"

#include <QApplication>
#include <QMessageBox>

namespace devices {

void avisoEmCaixa(TipoAviso tipo, const QString& texto) {
    QMessageBox caixa(QMessageBox::Warning, tituloAviso(tipo), texto, QMessageBox::Ok, QApplication::activeWindow());
    caixa.exec();
}

}  // namespace devices
