#pragma once

#include "db/values.h"

#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

// The fields of a text label layout as select-list expressions over the layout's base query: the database formats
// every field of a label in one statement. Shared by the station's text labels and the label worker.
namespace labels {

// What a base query's column holds, as far as formatting goes.
enum class ClasseColuna { Numero, DataHora, Texto, Outro };
ClasseColuna classeDe(db::FieldType tipo);

struct ColunaBase {
    QString nome;
    ClasseColuna classe = ClasseColuna::Outro;
};

// One field of a layout.
struct CampoLayout {
    QString tipo;  // "V" (and "U" where unicode fields are read): CONTEUDO names a base column; else a constant
    QVariant formato;
    QVariant tamanho;
    QString conteudo;
    QString nome;
    bool fixo = false;   // the record is fixed-width
    bool apara = false;  // ELIMINA_ESPACO_VAZIO: blanks trimmed, no fixed width
};

// The select-list expression of a field, or nothing when its base column's type cannot be printed. `unicode`:
// "U" fields name a column as "V" fields do. Throws vemra::Error for a fixed field without width and for a column
// the base query does not have, naming the field and the layout `idLayout`.
std::optional<QString> expressaoCampo(const CampoLayout& campo, const std::vector<ColunaBase>& base,
                                      const QString& idLayout, bool unicode = false);

// Blanks and control characters leave both ends of a printed line; those inside it stay.
QString aparaLinha(const QString& linha);

}  // namespace labels
