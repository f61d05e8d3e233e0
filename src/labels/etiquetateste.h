#pragma once

#include "labels/portaimpressao.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The test label a printer is set up with: the station, the port, the date and time and a barcode, small enough
// for any label. A label printer gets it as ZPL in UTF-8; "TSPRN", the station's text printer, as text lines
// in Windows-1252.

namespace labels {

QByteArray EtiquetaTeste(const QString& estacao, const QString& porta, const QDateTime& quando);

// Sends the test label for this station, now (the workstation's clock), to `porta`. Throws ErroPorta (or
// vemra::Error) with the port's message, as every label does.
void ImprimeEtiquetaTeste(const QString& porta, const OpcoesEnvio& opcoes = {});

}  // namespace labels
