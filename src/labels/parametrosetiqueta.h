#pragma once

#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

// The named values a label job hands to a template layout's data query. A name is written as in the query,
// without its colon; the type code says what the value is bound as (the codes of the ERP's data layer).

namespace db {
class Query;
}

namespace labels {

enum TipoDadoEtiqueta : quint8 { TipoTexto = 1, TipoInteiro = 3, TipoReal = 6, TipoDataHora = 11 };

struct TParametrosEtiqueta {
    QString nome;
    QVariant valor;  // null binds NULL
    quint8 tipoDados = TipoTexto;
};

// The list owns its items, as values.
class TParametrosEtiquetaList {
public:
    // Appends the item; returns its index.
    int Add(TParametrosEtiqueta parametro);
    int count() const { return int(itens_.size()); }
    // The item at `indice`; throws vemra::Error outside the list.
    const TParametrosEtiqueta& Get(int indice) const;
    const TParametrosEtiqueta& operator[](int indice) const { return Get(indice); }
    // The first item whose name equals `nome` without regard to letter case; nothing when there is none.
    std::optional<TParametrosEtiqueta> GetParam(const QString& nome) const;

    auto begin() const { return itens_.begin(); }
    auto end() const { return itens_.end(); }

private:
    std::vector<TParametrosEtiqueta> itens_;
};

// The value as its type code binds it (text, whole number, number, date-time); nothing when the value cannot be
// read as that type (a text that is no number, a date that is no date, an unknown code). Null stays null.
std::optional<QVariant> ValorTipado(const TParametrosEtiqueta& parametro);

// The value as a message shows it.
QString TextoDoValor(const QVariant& valor);

// Binds every parameter a layout's data query declares from the list, each typed by its code. A declared name the
// list does not offer is refused with `semParametro` (%1 the name, %2 the layout), a value that cannot be read as
// its type with the typed-parameter message.
void BindParametrosLayout(db::Query& consulta, const TParametrosEtiquetaList& parametros, const QString& idLayout,
                          const QString& semParametro);

}  // namespace labels
