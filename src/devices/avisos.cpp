#include "devices/avisos.h"

#include <QApplication>
#include <QMessageBox>

namespace devices {

namespace {

Avisador& atual() {
    static Avisador avisador;
    return avisador;
}

void caixa(TipoAviso tipo, const QString& texto) {
    const QString titulo =
        tipo == TipoAviso::Advertencia ? tituloAdvertencia() : QCoreApplication::translate("devices", "Aviso");
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        qWarning("%s: %s", qPrintable(titulo), qPrintable(texto));
        return;
    }
    QMessageBox box(QMessageBox::Warning, titulo, texto, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

}  // namespace

void setAvisador(Avisador avisador) {
    atual() = std::move(avisador);
}

void avisar(TipoAviso tipo, const QString& texto) {
    if (atual())
        atual()(tipo, texto);
    else
        caixa(tipo, texto);
}

QString tituloAdvertencia() {
    return QCoreApplication::translate("devices", ".:: Advertência ::.");
}

}  // namespace devices
