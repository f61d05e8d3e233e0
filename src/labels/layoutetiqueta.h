#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <utility>
#include <vector>

namespace db {
class Database;
class Query;
}  // namespace db

namespace labels {

// A label rendered from its layout before any printer is touched: a text layout's printed lines, or the labels of
// a template (ZPL) layout, one per row of its data query.
struct EtiquetaTexto {
    QStringList linhas;
    QStringList zpl;
    // What the printer receives: every line followed by CR LF, in Windows-1252; every template label that is not
    // blank in UTF-8, followed by CR LF.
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

// The same rendering in steps, for a caller that sends the label's statements together with its own (one round
// trip each instead of one per statement): the layout's statement, then the formatted statement built from its
// answer, then the label from the formatted answer. A template (ZPL) layout goes the same steps: its formatted
// statement is its data query, and the label is its template filled for the station's printer resolution. Each
// statement is a dataset bound and ready: the caller opens it or adds it to a pipeline and loads the answer.
class RenderizacaoLayout {
public:
    RenderizacaoLayout(db::Database& banco, double idLayout, ParametrosLayout parametros);
    ~RenderizacaoLayout();
    RenderizacaoLayout(RenderizacaoLayout&&) noexcept;
    RenderizacaoLayout& operator=(RenderizacaoLayout&&) noexcept;

    // The layout's fields; bound.
    db::Query& layout();
    // Once `layout()` has its answer: the checks, the base query's columns (learnt once per query text, one
    // statement), and the formatted statement, bound.
    db::Query& formatada();
    // Once `formatada()` has its answer.
    EtiquetaTexto etiqueta() const;
    // The formatted statement failed: the base query's columns are learnt again next time (its text may have
    // changed under the same layout).
    void esqueceColunas();

private:
    db::Query& formatadaModelo();
    struct Estado;
    std::unique_ptr<Estado> e_;
};

}  // namespace labels
