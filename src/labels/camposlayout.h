#pragma once

#include "db/values.h"

namespace db {
class Query;
}

#include <QString>
#include <QStringList>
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

// The one statement that reads a layout (VEMRA_VEN.LAYOUT_EXP) with its fields in print order, records by ORDEM
// and fields by ORDEM; binds ID_LAYOUT_EXP and ESTACAO (the station, for a template layout's resolution). A
// layout without fields still gives one row: its base query, and for a template (ZPL) layout its program for
// each resolution and the station's resolution.
extern const char* const kSqlLayoutComCampos;

// The fields of the rows of that statement, in order, each with its record's ORDEM.
struct CampoDoRegistro {
    CampoLayout campo;
    double registro = 0;
};
std::vector<CampoDoRegistro> CamposDoLayout(db::Query& layout);

// The statement that learns the base query's columns without fetching a row, and the statement that formats
// every field of a label over the base query (`selecao` the fields' expressions with their aliases).
QString SqlColunasBase(const QString& sqlBase);
QString SqlFormatada(const QStringList& selecao, const QString& sqlBase);

// Blanks and control characters leave both ends of a printed line; those inside it stay.
QString aparaLinha(const QString& linha);

}  // namespace labels
