/*
 * Turns the stored definition of a label layout into SQL that formats its fields on the server.
 * CamposDoLayout reads the fields from the rows of kSqlLayoutComCampos. SqlColunasBase asks for
 * the columns of the layout's base query without fetching rows, and classeDe sorts their types
 * into classes. expressaoCampo then makes one text expression for a field, and SqlFormatada puts
 * the expressions over the base query. Field order is kept throughout, and empty text is treated
 * as NULL, as Oracle does.
 */
#include "labels/camposlayout.h"

#include "db/error.h"
#include "db/query.h"

#include <QCoreApplication>

namespace labels {

namespace {

// These are free functions without a QObject's tr, so the translation context is named here.
QString tr(const char* texto) {
    return QCoreApplication::translate("labels", texto);
}

// Oracle's TO_CHAR of numbers with the comma as decimal separator, as a server function (see the migration).
const char* const kNls = "'NLS_NUMERIC_CHARACTERS='',.'''";

// Oracle reads an empty text as NULL: an empty constant or format is NULL here too.
QString literal(const QVariant& valor) {
    QString t = valor.isNull() ? QString() : valor.toString();
    // The cast gives the bare NULL a type, so it can stand wherever a text is expected.
    if (t.isEmpty()) return QStringLiteral("NULL::text");
    // Quotes are doubled inside the literal: O'Brien becomes 'O''Brien'.
    return QLatin1Char('\'') + t.replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}

QString identificador(const QString& nome) {
    QString n = nome;
    return QLatin1Char('"') + n.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

// The base column a variable field names: the same name first, else the same name in another letter case.
const ColunaBase* colunaDaBase(const std::vector<ColunaBase>& base, const QString& conteudo) {
    // With columns Peso and PESO, the content PESO must find the second one, so the exact pass
    // runs over the whole list first. The pointer returned is into `base` and is valid only while
    // that vector is unchanged.
    for (const ColunaBase& c : base)
        if (c.nome == conteudo) return &c;
    for (const ColunaBase& c : base)
        if (c.nome.compare(conteudo, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

// The base query inside the statements built over it.
const char* const kSqlColunasBase = "SELECT * FROM (\n%1\n) AS layout_base LIMIT 0";
// The line breaks around %2 matter: a base query ending in a "--" comment would otherwise swallow
// the closing parenthesis.
const char* const kSqlFormatada = "SELECT /*PRG #5107*/ %1\n  FROM (\n%2\n) AS layout_base";

}  // namespace

// The outer join keeps a layout that has no fields: it gives one row with the field columns NULL.
// The layout texts and the printer resolution are filled only when novo_layout is 1. LIMIT 1 keeps
// the subquery to a single row, as a scalar subquery must be.
const char* const kSqlLayoutComCampos =
    "SELECT /*PRG #5107*/ l.sql, r.ordem AS ordem_registro, r.fixo, c.id_layout_exp_campo, c.tipo, c.formato,\n"
    "       c.tamanho, c.conteudo, c.nome, c.elimina_espaco_vazio, coalesce(l.novo_layout, 0) AS novo_layout,\n"
    "       l.descricao,\n"
    "       CASE WHEN l.novo_layout = 1 THEN l.layout_etiqueta END AS layout_etiqueta,\n"
    "       CASE WHEN l.novo_layout = 1 THEN l.layout_etiqueta_300dpi END AS layout_etiqueta_300dpi,\n"
    "       CASE WHEN l.novo_layout = 1 THEN l.layout_etiqueta_600dpi END AS layout_etiqueta_600dpi,\n"
    "       CASE WHEN l.novo_layout = 1 THEN\n"
    "           (SELECT p.resolucao_impressora_zebra FROM vemra_pcp.parametro_balanca p\n"
    "             WHERE p.codigo_empresa = vemra.pkg_vemra__get_empresa() AND p.estacao = :ESTACAO\n"
    "             ORDER BY p.id_parametro_balanca LIMIT 1) END AS resolucao\n"
    "  FROM vemra_ven.layout_exp l\n"
    "  LEFT JOIN (vemra_ven.layout_exp_registro r\n"
    "             JOIN vemra_ven.layout_exp_campo c ON c.id_layout_exp_registro = r.id_layout_exp_registro)\n"
    "    ON r.id_layout_exp = l.id_layout_exp\n"
    " WHERE l.id_layout_exp = :ID_LAYOUT_EXP\n"
    " ORDER BY r.ordem, r.id_layout_exp_registro, c.ordem, c.id_layout_exp_campo";

std::vector<CampoDoRegistro> CamposDoLayout(db::Query& layout) {
    std::vector<CampoDoRegistro> campos;
    // Starts again from the first row, so the caller may already have read the query; it is left
    // at its end.
    for (layout.first(); !layout.eof(); layout.next()) {
        // This is the row of a layout without fields, so the result can be empty.
        if (layout.field(QStringLiteral("ID_LAYOUT_EXP_CAMPO")).isNull()) continue;
        CampoDoRegistro lido;
        CampoLayout& campo = lido.campo;
        campo.tipo = layout.field(QStringLiteral("TIPO")).asString();
        // Format and width stay variants so that NULL remains distinct: a NULL width is an error
        // in a fixed record, not a width of zero.
        campo.formato = layout.field(QStringLiteral("FORMATO")).value();
        campo.tamanho = layout.field(QStringLiteral("TAMANHO")).value();
        campo.conteudo = layout.field(QStringLiteral("CONTEUDO")).asString();
        campo.nome = layout.field(QStringLiteral("NOME")).asString().trimmed();
        campo.fixo = layout.field(QStringLiteral("FIXO")).asFloat() == 1;
        campo.apara = layout.field(QStringLiteral("ELIMINA_ESPACO_VAZIO")).asFloat() == 1;
        // The record's order goes with each field, so fields of the same record can be told from
        // those of the next.
        lido.registro = layout.field(QStringLiteral("ORDEM_REGISTRO")).asFloat();
        campos.push_back(std::move(lido));
    }
    return campos;
}

QString SqlColunasBase(const QString& sqlBase) {
    return QString::fromLatin1(kSqlColunasBase).arg(sqlBase);
}

QString SqlFormatada(const QStringList& selecao, const QString& sqlBase) {
    // Both texts go in through one arg call. With chained calls, a "%2" inside the selection, as
    // in a constant, would be taken for the place of the base query.
    return QString::fromLatin1(kSqlFormatada).arg(selecao.join(QStringLiteral(",\n       ")), sqlBase);
}

// Integers and floats share one numeric format path, and dates with or without time share another.
// Types not named here become Outro, for which expressaoCampo has no expression.
ClasseColuna classeDe(db::FieldType tipo) {
    switch (tipo) {
        case db::FieldType::Integer:
        case db::FieldType::LargeInt:
        case db::FieldType::Float:
            return ClasseColuna::Numero;
        case db::FieldType::Date:
        case db::FieldType::DateTime:
            return ClasseColuna::DataHora;
        case db::FieldType::String:
            return ClasseColuna::Texto;
        default:
            return ClasseColuna::Outro;
    }
}

// Gives the SQL text expression for one field, or nullopt when its column is of class Outro.
// Throws when the column is not in the base query or when a fixed field to be padded has no usable
// width.
std::optional<QString> expressaoCampo(const CampoLayout& campo, const std::vector<ColunaBase>& base,
                                      const QString& idLayout, bool unicode) {
    // A trimmed field is only trimmed; a fixed record's field is padded to its width (as Oracle's RPAD reads
    // it, the fraction dropped).
    const auto ajusta = [&](const QString& valor, bool jaAparado) -> QString {
        if (campo.apara) return jaAparado && campo.fixo ? valor : QStringLiteral("trim(%1)").arg(valor);
        if (!campo.fixo) return valor;
        // Stays false for a NULL width, since no conversion is tried, so NULL and non-numeric
        // widths reach the same error.
        bool ok = false;
        const double largura = campo.tamanho.isNull() ? 0 : campo.tamanho.toDouble(&ok);
        if (!ok) {
            // A field without a name is identified in the message by its content.
            const QString nome = campo.nome.trimmed().isEmpty() ? campo.conteudo : campo.nome.trimmed();
            throw vemra::Error(tr("O campo \"%1\" do Layout de Etiqueta (%2) não tem tamanho, e o registro é de "
                                  "tamanho fixo. Por favor, verifique.")
                                   .arg(nome, idLayout));
        }
        // rpad both fills and cuts: at width 5, AB gains three blanks and ABCDEFG becomes ABCDE. A
        // width of 10.9 counts as 10. NULLIF makes an empty value NULL, so it is not padded.
        return QStringLiteral("rpad(NULLIF(%1, ''), %2)").arg(valor).arg(qint64(largura));
    };
    // Type U is read from a column only when `unicode` is set; otherwise its content is printed as
    // a constant, like that of the other types.
    const bool variavel = campo.tipo == QLatin1String("V") || (unicode && campo.tipo == QLatin1String("U"));
    if (!variavel) return ajusta(literal(campo.conteudo), false);
    const ColunaBase* coluna = colunaDaBase(base, campo.conteudo);
    if (!coluna)
        throw vemra::Error(
            tr("Campo \"%1\" não encontrado no SQL do Layout de Etiqueta (%2).").arg(campo.conteudo, idLayout));
    // Uses the column's own spelling, not the layout's: a quoted identifier is case-sensitive, so
    // content peso that matched PESO must be written "PESO".
    const QString c = identificador(coluna->nome);
    switch (coluna->classe) {
        case ClasseColuna::Numero: {
            const QString t = QStringLiteral("vemra.to_char_nls((%1)::numeric, %2, %3)")
                                  .arg(c, literal(campo.formato), QLatin1String(kNls));
            // TO_CHAR can leave blanks before a number, so a fixed field is trimmed before
            // padding: " 12" at width 5 becomes "12" and three blanks, aligned to the left.
            return campo.fixo && !campo.apara ? ajusta(QStringLiteral("trim(%1)").arg(t), true) : ajusta(t, false);
        }
        case ClasseColuna::DataHora:
            // The cast to timestamp lets date columns accept formats with a time part; their time
            // is midnight.
            return ajusta(QStringLiteral("to_char((%1)::timestamp, %2)").arg(c, literal(campo.formato)), false);
        case ClasseColuna::Texto:
            return ajusta(QStringLiteral("(%1)::text").arg(c), false);
        case ClasseColuna::Outro:
            break;
    }
    return std::nullopt;
}

// Cuts spaces and control characters (codes up to 0x20) from both ends. Inner ones stay, and so
// does a no-break space (0xA0), which QString::trimmed would remove.
QString aparaLinha(const QString& linha) {
    qsizetype inicio = 0;
    qsizetype fim = linha.size();
    while (inicio < fim && linha.at(inicio).unicode() <= 0x20) ++inicio;
    while (fim > inicio && linha.at(fim - 1).unicode() <= 0x20) --fim;
    // For a line of blanks only, the first loop has already brought inicio up to fim, so the
    // length is 0 and the result is empty.
    return linha.mid(inicio, fim - inicio);
}

}  // namespace labels
