#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>
#include <vector>

namespace db {
class Database;
}

namespace labels {

// A text label rendered from its layout: one text per printed line, before any printer is touched.
struct EtiquetaTexto {
    QStringList linhas;
    // What the printer receives: every line followed by CR LF, in Windows-1252.
    QByteArray bytes() const;
};

// The bind values of a layout's base query, by name (without the colon). The base query must use every one.
using ParametrosLayout = std::vector<std::pair<QString, QVariant>>;

// Renders a text label layout (VEMRA_VEN.LAYOUT_EXP with its records and fields): reads the layout, learns the
// column types of its base query, and runs one statement in which the database formats every field; the
// columns are then grouped into one line per record, row by row. Three statements on `banco`, all inside the
// caller's transaction when there is one; nothing is written anywhere. Throws vemra::Error (a layout error
// names the layout and the field) or db::DatabaseError.
EtiquetaTexto RenderizaLayout(db::Database& banco, double idLayout, const ParametrosLayout& parametros);

}  // namespace labels
