#pragma once

#include "labels/parametrosetiqueta.h"

#include <QString>
#include <QStringList>

namespace db {
class Database;
}

namespace labels {

// A text layout rendered for a label job. A field of kind "U" (a value in hexadecimal UTF-16) makes the layout
// direct: its columns, row after row, form one text for the printer as they are. Otherwise the lines are
// grouped by record and trimmed at both ends, as the weighing labels are.
struct EtiquetaTextoTrabalho {
    bool direto = false;
    int registros = 0;    // rows of the final query
    QString textoDireto;  // direct: every value of every row, in order, "U" columns decoded
    QStringList linhas;   // otherwise: the printed lines
    // What the printer receives from a line layout: the lines joined without separators.
    QString textoArquivo() const { return linhas.join(QString()); }
};

// Reads the layout's fields (with ELIMINA_ESPACO_VAZIO), learns the column types of `sql`, and runs the final
// statement with `parametros` bound by their type codes. A parameter the query declares that is not in the list
// fails. Throws vemra::Error or db::DatabaseError.
EtiquetaTextoTrabalho RenderizaLayoutTrabalho(db::Database& banco, double idLayout, const QString& sql,
                                              const TParametrosEtiquetaList& parametros);

}  // namespace labels
