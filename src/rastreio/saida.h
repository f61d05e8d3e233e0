#pragma once

#include "db/values.h"

#include <QString>
#include <QVariant>

class QTextStream;
namespace db {
class Query;
}

namespace rastreio {

struct Rastro;

// A cell as the trace shows it: numbers with "." (three decimals when they have any), dates "dd/mm/yyyy", date and
// time "dd/mm/yyyy hh:mm:ss", null as empty.
QString textoCelula(const db::Query& q, int linha, int coluna);
QString textoValor(const QVariant& valor, db::FieldType tipo);

// Rows as CSV (RFC 4180: comma separated, quoted where needed, CRLF line ends), the column titles first.
void escreveCsv(const db::Query& q, QTextStream& saida);
// A whole trace as CSV: each section after a line with its title, sections apart by an empty line.
void escreveCsv(const Rastro& rastro, QTextStream& saida);

// A trace as text for a terminal: each section with its title, its columns and rows, or "(nada)".
void escreveTexto(const Rastro& rastro, QTextStream& saida);
void escreveTexto(const QString& titulo, const db::Query& q, QTextStream& saida);

}  // namespace rastreio
