/*
 * Renders a text layout with three statements on the same database: the caller's query in its
 * column-describing form, the layout's fields, and one final SELECT with an expression per field.
 * The describing step comes first because each field's expression is built from the column names
 * and classes it yields. The final columns are then folded into printed lines, or into one
 * continuous text when the layout is direct.
 */
#include "labels/layouttrabalho.h"

#include "common/routines.h"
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

// Serves both the describing and the final statement, because each is built around the caller's
// query and so carries its parameters.
void bindTodos(db::Query& q, const TParametrosEtiquetaList& parametros, const QString& id) {
    BindParametrosLayout(q, parametros, id,
                         tr("Parâmetro (%1) do SQL do Layout de Etiqueta (%2) não previsto na Rotina de Impressão"));
}

}  // namespace

EtiquetaTextoTrabalho RenderizaLayoutTrabalho(db::Database& banco, double idLayout, const QString& sql,
                                              const TParametrosEtiquetaList& parametros) {
    const QString id = db::numberText(idLayout);
    db::Query base(banco);
    base.setSql(SqlColunasBase(sql));
    bindTodos(base, parametros, id);
    base.open();
    std::vector<ColunaBase> colunas;
    for (int c = 0; c < base.fieldCount(); ++c) colunas.push_back({base.fieldName(c), classeDe(base.fieldType(c))});

    db::Query campos(banco);
    campos.setSql(QString::fromLatin1(kSqlLayoutComCampos));
    campos.bind(QStringLiteral("ID_LAYOUT_EXP"), idLayout);
    campos.bind(QStringLiteral("ESTACAO"), NomeEstacao());
    campos.open();
    EtiquetaTextoTrabalho etiqueta;
    QStringList selecao;
    std::vector<double> registroDaColuna;
    std::vector<bool> unicodeDaColuna;
    // The three lists grow together and only after the skip, so an index in them equals a column
    // position in the final result. If the second of three fields gives no expression, the others
    // become c1 and c2, at indexes 0 and 1.
    for (const CampoDoRegistro& lido : CamposDoLayout(campos)) {
        const std::optional<QString> e = expressaoCampo(lido.campo, colunas, id, true);
        if (!e) continue;
        const bool unicode = lido.campo.tipo == QLatin1String("U");
        // One "U" field makes the whole label direct, including columns already added, so this
        // must be settled before the rows are read.
        etiqueta.direto = etiqueta.direto || unicode;
        selecao << QStringLiteral("%1 AS c%2").arg(*e).arg(selecao.size() + 1);
        registroDaColuna.push_back(lido.registro);
        unicodeDaColuna.push_back(unicode);
    }
    // Without a placeholder the final SELECT would have no column and `front()` below would read
    // an empty vector.
    if (selecao.isEmpty()) {
        selecao << QStringLiteral("NULL::text AS linha");
        registroDaColuna.push_back(0);
        unicodeDaColuna.push_back(false);
    }

    db::Query final_(banco);
    final_.setSql(SqlFormatada(selecao, sql));
    bindTodos(final_, parametros, id);
    final_.open();
    etiqueta.registros = final_.recordCount();
    for (int linha = 0; linha < final_.recordCount(); ++linha) {
        QString buffer;
        double registro = registroDaColuna.front();
        for (int c = 0; c < final_.fieldCount(); ++c) {
            const QString valor = TextoValorColuna(final_.value(linha, c));
            if (etiqueta.direto) {
                etiqueta.textoDireto += unicodeDaColuna[size_t(c)] ? HexParaTexto(valor) : valor;
                continue;
            }
            // A change of record number between neighbouring columns ends a line: records 1, 1, 2
            // give two lines per row.
            if (registroDaColuna[size_t(c)] != registro) {
                etiqueta.linhas << aparaLinha(buffer);
                buffer.clear();
                registro = registroDaColuna[size_t(c)];
            }
            buffer += valor;
        }
        // No later column closes a row's last record, so it is closed here.
        if (!etiqueta.direto) etiqueta.linhas << aparaLinha(buffer);
    }
    return etiqueta;
}

}  // namespace labels
