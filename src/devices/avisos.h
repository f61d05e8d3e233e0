#pragma once

#include <QString>
#include <functional>

// The warnings of the device routines. They go through one replaceable function, so a tool without windows
// (or a test) can take them; by default they are message boxes.
namespace devices {

enum class TipoAviso {
    Advertencia,  // message box ".:: Advertência ::." with the warning icon
    Dialogo,      // warning dialog with an OK button
};

using Avisador = std::function<void(TipoAviso tipo, const QString& texto)>;

// Replaces the warning function; an empty one restores the message boxes.
void setAvisador(Avisador avisador);
void avisar(TipoAviso tipo, const QString& texto);

QString tituloAdvertencia();

}  // namespace devices
