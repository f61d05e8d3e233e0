/*
 * Rewrites SQL held as a list of lines, using marker lines to find where the search condition and
 * the ordering belong. Each rewrite takes the list by value and returns the changed copy, so the
 * caller must keep the result. Output carries the markers again, which lets a later search or
 * reordering find and replace what an earlier one wrote. Column names pass through
 * IdentificadorSql, and the typed word appears only as a bind name.
 */
#include "forms/sqlpesquisa.h"

#include "db/error.h"

namespace {

// Searches backwards, so with repeated markers the last one wins. The marker may share its line
// with other text. An empty list gives -1.
int ultimaLinhaCom(const QStringList& sql, const QString& marcador) {
    for (int i = int(sql.size()) - 1; i >= 0; --i)
        if (sql[i].contains(marcador)) return i;
    return -1;
}

// The marker is written together with the ordering so that the next reordering can find this one
// and cut it off.
QStringList comOrdem(QStringList sql, const QString& campo) {
    sql << kMarcadorOrderBy << QStringLiteral("ORDER BY ") + IdentificadorSql(campo);
    return sql;
}

bool comparacaoDePadrao(const QString& comparacao) {
    return comparacao == QLatin1String("Contendo") || comparacao == QLatin1String("Iniciado") ||
           comparacao == QLatin1String("Finalizado");
}

// The typed word inside a pattern matches itself: its backslash, "%" and "_" are escaped (ESCAPE '\' below).
QString padraoLiteral(const QString& valor) {
    // The backslash is doubled first, in the innermost replace; done later, it would double the
    // backslashes added for "%" and "_". A typed 5%_a becomes 5\%\_a.
    return QStringLiteral("replace(replace(replace(") + valor +
           QStringLiteral(R"(, '\', '\\'), '%', '\%'), '_', '\_'))");
}

}  // namespace

QString IdentificadorSql(const QString& nome) {
    QString dobrado = nome;
    dobrado.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + dobrado + QLatin1Char('"');
}

QStringList ReordenaSql(QStringList sql, const QString& campo) {
    const int marcador = ultimaLinhaCom(sql, kMarcadorOrderBy);
    if (marcador > 0)
        sql.erase(sql.begin() + marcador, sql.end());
    else
        sql << kMarcadorWhere;
    return comOrdem(std::move(sql), campo);
}

QStringList OrdenaPesquisa(QStringList sql, const QString& campo) {
    const int marcador = ultimaLinhaCom(sql, kMarcadorOrderBy);
    // Here a marker on the first line counts too, and without a marker the ordering is simply
    // appended, with no WHERE marker.
    if (marcador >= 0) sql.erase(sql.begin() + marcador, sql.end());
    return comOrdem(std::move(sql), campo);
}

const QStringList& ComparacoesPesquisa() {
    static const QStringList lista{QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
                                   QStringLiteral("="),        QStringLiteral("<"),          QStringLiteral("<="),
                                   QStringLiteral(">"),        QStringLiteral(">="),         QStringLiteral("<>")};
    return lista;
}

QString Predicado(const QString& comparacao, const QString& valor) {
    const QString escape = QStringLiteral(R"( ESCAPE '\')");
    if (comparacao == QLatin1String("Contendo"))
        return QStringLiteral("LIKE '%' || ") + padraoLiteral(valor) + QStringLiteral(" || '%'") + escape;
    if (comparacao == QLatin1String("Iniciado"))
        return QStringLiteral("LIKE ") + padraoLiteral(valor) + QStringLiteral(" || '%'") + escape;
    if (comparacao == QLatin1String("Finalizado"))
        return QStringLiteral("LIKE '%' || ") + padraoLiteral(valor) + escape;
    // What is left after the three patterns is an operator copied into the statement as it stands,
    // so it must be one of the list.
    if (!ComparacoesPesquisa().contains(comparacao))
        throw vemra::Error(QStringLiteral("Comparação de pesquisa inválida: %1").arg(comparacao));
    return comparacao + QLatin1Char(' ') + valor;
}

QStringList AplicaPesquisa(QStringList sql, const QString& campo, CaixaPesquisa caixa, const QString& comparacao,
                           const QString& bind) {
    const QString coluna = IdentificadorSql(campo);
    // Patterns compare text, whatever the column holds; the plain comparisons keep the column's own type
    // unless the case of letters is to be ignored.
    const QString comoTexto = QStringLiteral("CAST(") + coluna + QStringLiteral(" AS text)");
    // The cast gives the bind a definite type, so UPPER, LOWER and LIKE receive text.
    const QString palavra = QStringLiteral("CAST(:") + bind + QStringLiteral(" AS text)");
    QString expressao, valor;
    switch (caixa) {
        case CaixaPesquisa::Maiusculas:
            expressao = QStringLiteral("UPPER(") + comoTexto + QLatin1Char(')');
            valor = QStringLiteral("UPPER(") + palavra + QLatin1Char(')');
            break;
        case CaixaPesquisa::Minusculas:
            expressao = QStringLiteral("LOWER(") + comoTexto + QLatin1Char(')');
            valor = QStringLiteral("LOWER(") + palavra + QLatin1Char(')');
            break;
        case CaixaPesquisa::Identico:
            // Plain comparisons use the bare column and bind, so a numeric column finds 9 < 10;
            // compared as text, '10' sorts before '9'.
            expressao = comparacaoDePadrao(comparacao) ? comoTexto : coluna;
            valor = comparacaoDePadrao(comparacao) ? palavra : QLatin1Char(':') + bind;
            break;
    }
    const QString condicao = QStringLiteral("WHERE ") + expressao + QLatin1Char(' ') + Predicado(comparacao, valor);

    const int where = ultimaLinhaCom(sql, kMarcadorWhere);
    const int orderBy = ultimaLinhaCom(sql, kMarcadorOrderBy);
    int posicao = where;
    if (where >= 0) {
        const int ate = orderBy > where ? orderBy : where + 1;
        sql.erase(sql.begin() + where, sql.begin() + ate);
    } else {
        // Without a WHERE marker the condition goes just before the ordering, or at the end when
        // there is none.
        posicao = orderBy >= 0 ? orderBy : int(sql.size());
    }
    // Both inserts use the same index, so the condition goes in first and the marker then pushes
    // it one line down.
    sql.insert(posicao, condicao);
    sql.insert(posicao, kMarcadorWhere);
    return sql;
}
