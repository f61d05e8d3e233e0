#pragma once

#include "station/etiquetas/codigobarras.h"

#include <QString>

namespace estorno {

// What a code read or typed in the reversal screen asks for.
struct CodigoEstorno {
    enum Tipo {
        Ignorado,         // no layout for its length, or a box number of the wrong length: dropped silently
        Invalido,         // the layout does not say where the box number is: "Código de barra inválido !"
        Gancheira,        // "G" + rack id: the chave is the rack id
        Rastreabilidade,  // "R": the whole code is the traceability label
        Caixa,            // a stock label: the chave is its box number
    };
    Tipo tipo = Ignorado;
    QString chave;
};

// Classifies a code by its first letter and, for a stock label, takes its box number as the plant's barcode
// layout for the code's length says (the label reading's layouts and box-number rule). Rack codes need no layout;
// other codes are read only when a layout exists for their length.
CodigoEstorno classificaCodigo(const QString& codigo, const etiquetas::ParametrosCodigo& parametros);

}  // namespace estorno
