#pragma once

#include <QString>
#include <functional>

// The warnings of the device routines. They go through one replaceable function: the module installs one that
// shows message boxes (devices/tela/avisocaixa.h); a tool or a test may take them itself; by default they are
// logged.
namespace devices {

enum class TipoAviso {
    Advertencia,  // message box ".:: Advertência ::." with the warning icon
    Dialogo,      // warning dialog with an OK button
};

using Avisador = std::function<void(TipoAviso tipo, const QString& texto)>;

// Replaces the warning function; an empty one restores the default (the log).
void setAvisador(Avisador avisador);
void avisar(TipoAviso tipo, const QString& texto);

QString tituloAdvertencia();
// The caption of a warning: ".:: Advertência ::." or "Aviso".
QString tituloAviso(TipoAviso tipo);

}  // namespace devices
