/*
 * Renders a text layout for a label job from SQL handed in by the caller. It describes that SQL,
 * turns the layout's fields into select expressions, then runs the final statement and assembles
 * its values. The column types are learned on every call, with no cache. Whether the label is
 * direct is settled while the fields are read, before any value is joined, so one such field
 * changes how all columns are treated.
 */
#include "labels/layouttrabalho.h"

#include "common/text.h"
#include "db/database.h"
#include "db/error.h"
#include "db/query.h"
#include "labels/camposlayout.h"
#include "labels/zpl.h"

#include <QCoreApplication>
#include <optional>
#include <vector>

namespace labels {

namespace {

QString tr(const char* texto) {
    return QCoreApplication::translate("labels", texto);
}

// The order keeps the columns of one record side by side, which the line grouping needs because it
// only compares neighbours. The inner join returns no rows for a layout without fields.
const char* const kSqlCampos =
    "SELECT r.ordem AS ordem_registro, r.fixo, c.tipo, c.formato, c.tamanho, c.conteudo, c.nome,\n"
    "       c.elimina_espaco_vazio\n"
    "  FROM vemra_ven.layout_exp_registro r\n"
    "  JOIN vemra_ven.layout_exp_campo c ON c.id_layout_exp_registro = r.id_layout_exp_registro\n"
    " WHERE r.id_layout_exp = :ID_LAYOUT_EXP\n"
    " ORDER BY r.ordem, r.id_layout_exp_registro, c.ordem, c.id_layout_exp_campo";

// Binding follows the names the query declares, so the list may hold parameters this layout does
// not use.
void bindTodos(db::Query& q, const TParametrosEtiquetaList& parametros, const QString& id) {
    BindParametrosLayout(q, parametros, id,
                         tr("Parâmetro (%1) do SQL do Layout de Etiqueta (%2) não previsto na Rotina de Impressão"));
}

}  // namespace

EtiquetaTextoTrabalho RenderizaLayoutTrabalho(db::Database& banco, double idLayout, const QString& sql,
                                              const TParametrosEtiquetaList& parametros) {
    const QString id = db::numberText(idLayout);
    // The same derived table serves the describing and the final statement, so the types learned
    // belong to the columns being formatted. The line breaks stop a trailing "--" comment in the
    // SQL from hiding the closing parenthesis.
    const QString derivada = QStringLiteral("(\n%1\n) AS layout_base").arg(sql);
    db::Query base(banco);
    base.setSql(QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(derivada));
    bindTodos(base, parametros, id);
    base.open();
    std::vector<ColunaBase> colunas;
    for (int c = 0; c < base.fieldCount(); ++c) colunas.push_back({base.fieldName(c), classeDe(base.fieldType(c))});

    db::Query campos(banco);
    campos.setSql(QString::fromLatin1(kSqlCampos));
    campos.bind(QStringLiteral("ID_LAYOUT_EXP"), idLayout);
    campos.open();
    EtiquetaTextoTrabalho etiqueta;
    QStringList selecao;
    std::vector<double> registroDaColuna;
    std::vector<bool> unicodeDaColuna;
    for (; !campos.eof(); campos.next()) {
        CampoLayout campo;
        campo.tipo = campos.field(QStringLiteral("TIPO")).asString();
        campo.formato = campos.field(QStringLiteral("FORMATO")).value();
        campo.tamanho = campos.field(QStringLiteral("TAMANHO")).value();
        campo.conteudo = campos.field(QStringLiteral("CONTEUDO")).asString();
        campo.nome = campos.field(QStringLiteral("NOME")).asString().trimmed();
        campo.fixo = campos.field(QStringLiteral("FIXO")).asFloat() == 1;
        campo.apara = campos.field(QStringLiteral("ELIMINA_ESPACO_VAZIO")).asFloat() == 1;
        const std::optional<QString> e = expressaoCampo(campo, colunas, id, true);
        // Skipping here leaves the select list and both per-column vectors untouched, so index c
        // means the same column in all three.
        if (!e) continue;
        const bool unicode = campo.tipo == QLatin1String("U");
        // Once set, it stays set: a "U" field in last place also makes the columns before it
        // direct.
        etiqueta.direto = etiqueta.direto || unicode;
        selecao << QStringLiteral("%1 AS c%2").arg(*e).arg(selecao.size() + 1);
        registroDaColuna.push_back(campos.field(QStringLiteral("ORDEM_REGISTRO")).asFloat());
        unicodeDaColuna.push_back(unicode);
    }
    // Without a usable field, a single null column keeps the statement valid and the vectors
    // non-empty, as front() below requires.
    if (selecao.isEmpty()) {
        selecao << QStringLiteral("NULL::text AS linha");
        registroDaColuna.push_back(0);
        unicodeDaColuna.push_back(false);
    }

    db::Query final_(banco);
    final_.setSql(QStringLiteral("SELECT %1\n  FROM %2").arg(selecao.join(QStringLiteral(",\n       ")), derivada));
    bindTodos(final_, parametros, id);
    final_.open();
    // Counts rows even when their values are all empty, so no data can be told from blank data.
    etiqueta.registros = final_.recordCount();
    for (int linha = 0; linha < final_.recordCount(); ++linha) {
        QString buffer;
        double registro = registroDaColuna.front();
        for (int c = 0; c < final_.fieldCount(); ++c) {
            const QString valor = TextoValorColuna(final_.value(linha, c));
            // Direct values are appended without trimming or separators: two rows of columns x and
            // y give x1 y1 x2 y2 run together. Record boundaries are ignored.
            if (etiqueta.direto) {
                etiqueta.textoDireto += unicodeDaColuna[size_t(c)] ? HexParaTexto(valor) : valor;
                continue;
            }
            // A new ORDEM closes the current line. Orders 1, 1, 2 put the first two values on one
            // line and the third on the next.
            if (registroDaColuna[size_t(c)] != registro) {
                etiqueta.linhas << aparaLinha(buffer);
                buffer.clear();
                registro = registroDaColuna[size_t(c)];
            }
            buffer += valor;
        }
        // Closes the row's last record. In direct mode the list of lines stays empty.
        if (!etiqueta.direto) etiqueta.linhas << aparaLinha(buffer);
    }
    return etiqueta;
}

}  // namespace labels
