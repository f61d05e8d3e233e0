#pragma once

#include "devices/avisos.h"

namespace devices {

// Shows a device warning as a message box with the warning icon over the active window (installed with
// setAvisador when the module loads).
void avisoEmCaixa(TipoAviso tipo, const QString& texto);

}  // namespace devices
