#pragma once

#include <QString>

namespace db {
class Database;
}

namespace labels {

struct TEtiqueta;

// A whole number through a numeric mask: "0" a digit, padded with zeros; "#" a digit only when there is one;
// anything else is copied. Digits that do not fit go before the first digit position.
QString FormataMascaraNumero(qint64 numero, const QString& mascara);

// A new box number for the job's production line: the next number of the plant's box sequence through the
// company's mask ("00000000" when it has none), followed by the line's factory code as "000" when the company
// prints it. Fills `codigoFabricaCodBar` with the line's factory code. Empty when anything fails.
QString GeraNumeroCaixa(db::Database& banco, TEtiqueta& etiqueta);

}  // namespace labels
