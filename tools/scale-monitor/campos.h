#pragma once

#include "devices/leiturafixa.h"
#include "devices/parametrizacao.h"

#include <QString>
#include <QStringList>

// The decoding parameters of scale-monitor, named as the fields of the station's device parameters.
struct ParametrosMonitor {
    TParametrizacaoPeriferico p;
    LayoutLeituraFixa layout;  // the built-in models' layout (station row)
};

// The field names the command line takes, with what each means.
QStringList camposConhecidos();
QString ajudaDosCampos();

// Sets one field from its text; false with the reason when the name or the value is wrong. Fields that also
// make the built-in models' layout set it too.
bool definirCampo(ParametrosMonitor& m, const QString& nome, const QString& valor, QString* erro);
