#include "devices/avisos.h"

#include <QCoreApplication>
#include <QDebug>

namespace devices {

namespace {

Avisador& atual() {
    static Avisador avisador;
    return avisador;
}

// Without a window to show them in (a tool, a test), warnings are logged.
void registrar(TipoAviso tipo, const QString& texto) {
    qWarning().noquote() << tituloAviso(tipo) << texto;
}

}  // namespace

void setAvisador(Avisador avisador) {
    atual() = std::move(avisador);
}

void avisar(TipoAviso tipo, const QString& texto) {
    if (atual())
        atual()(tipo, texto);
    else
        registrar(tipo, texto);
}

QString tituloAdvertencia() {
    return QCoreApplication::translate("devices", ".:: Advertência ::.");
}

QString tituloAviso(TipoAviso tipo) {
    return tipo == TipoAviso::Advertencia ? tituloAdvertencia() : QCoreApplication::translate("devices", "Aviso");
}

}  // namespace devices
