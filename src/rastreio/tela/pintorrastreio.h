#pragma once

#include <QString>
#include <utility>
#include <vector>

class QPrinter;
namespace db {
class Query;
}

namespace rastreio {

// Tables one after the other on A4 pages of a printer (a PDF file, the preview): the report's title and when it
// was made on every page, each table under its title with its column titles, long tables going on to the next
// page with their column titles again, and "Página N" at the foot.
using Tabelas = std::vector<std::pair<QString, const db::Query*>>;
void desenhaTabelas(QPrinter& impressora, const QString& titulo, const Tabelas& tabelas);

}  // namespace rastreio
