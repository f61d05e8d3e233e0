#pragma once

#include "labels/parametrosetiqueta.h"

#include <QStringList>
#include <vector>

namespace db {
class Database;
}

namespace labels {

struct TEtiqueta;

// The values a label job offers to a layout's data query, by the name the query declares them under.
struct ItemCatalogoEtiqueta {
    const char* nome;
    quint8 tipo;
    bool layoutTexto;  // text layouts bind it too
};
const std::vector<ItemCatalogoEtiqueta>& CatalogoParametrosEtiqueta();

// The catalogue's items that the query declares (`declarados`, names in any letter case), with the job's values:
// for a template layout all of them, for a text layout those text layouts bind. The station's machine, the
// line's company and the session's company are read (one statement) only when the query declares them.
TParametrosEtiquetaList ParametrosDoTrabalho(db::Database& banco, const TEtiqueta& etiqueta,
                                             const QStringList& declarados, bool layoutTexto, const QString& estacao);

}  // namespace labels
