/*
 * Turns query results into text: single cells, CSV and aligned tables for a terminal. Both writers
 * take their data cells from textoCelula, which hands the value and its column type to textoValor,
 * so a value reads the same in either output. The overloads for a whole trace walk its sections in
 * order and pass each dataset to the overload for one query. The writers only append to the
 * caller's stream.
 */
#include "rastreio/saida.h"

#include "common/numbers.h"
#include "db/query.h"
#include "rastreio/rastreio.h"

#include <QCoreApplication>
#include <QTextStream>

namespace rastreio {

namespace {

QString csv(const QString& campo) {
    if (!campo.contains(QLatin1Char(',')) && !campo.contains(QLatin1Char('"')) && !campo.contains(QLatin1Char('\n')) &&
        !campo.contains(QLatin1Char('\r')))
        return campo;
    QString c = campo;
    // Inner quotes are doubled before the outer pair is added, or the outer pair would be doubled
    // as well: a"b becomes "a""b".
    c.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + c + QLatin1Char('"');
}

void linhaCsv(const QStringList& campos, QTextStream& saida) {
    QStringList c;
    for (const QString& campo : campos) c << csv(campo);
    saida << c.join(QLatin1Char(',')) << "\r\n";
}

QStringList titulos(const db::Query& q) {
    QStringList t;
    for (int c = 0; c < q.fieldCount(); ++c) t << Rastreio::tituloColuna(q.fieldName(c));
    return t;
}

}  // namespace

QString textoCelula(const db::Query& q, int linha, int coluna) {
    return textoValor(q.value(linha, coluna), q.fieldType(coluna));
}

QString textoValor(const QVariant& v, db::FieldType tipo) {
    if (v.isNull()) return {};
    switch (tipo) {
        case db::FieldType::Float: {
            const double d = v.toDouble();
            // A value equal to its own rounding shows no decimals: 12 gives 12, while 12.5 rounds
            // to 13, differs, and gives 12.500.
            return d == qRound64(d) ? formatNumber(d, QStringLiteral("0")) : formatNumber(d, QStringLiteral("0.000"));
        }
        case db::FieldType::Date:
            return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        case db::FieldType::DateTime:
            return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
        default:
            return v.toString();
    }
}

void escreveCsv(const db::Query& q, QTextStream& saida) {
    linhaCsv(titulos(q), saida);
    for (int r = 0; r < q.recordCount(); ++r) {
        QStringList campos;
        for (int c = 0; c < q.fieldCount(); ++c) campos << textoCelula(q, r, c);
        linhaCsv(campos, saida);
    }
}

void escreveCsv(const Rastro& rastro, QTextStream& saida) {
    bool primeira = true;
    for (const Secao& s : rastro.secoes) {
        if (!primeira) saida << "\r\n";
        primeira = false;
        // The title goes out as a row of one field, so a comma in it is quoted as in any other
        // cell.
        linhaCsv({Rastreio::tituloSecao(s.nome)}, saida);
        escreveCsv(*s.linhas, saida);
    }
}

void escreveTexto(const QString& titulo, const db::Query& q, QTextStream& saida) {
    saida << "== " << titulo << " (" << q.recordCount() << ")\n";
    if (q.isEmpty()) {
        saida << QCoreApplication::translate("Rastreio", "(nada)") << "\n\n";
        return;
    }
    // Each column as wide as its widest cell.
    std::vector<QStringList> linhas{titulos(q)};
    for (int r = 0; r < q.recordCount(); ++r) {
        QStringList campos;
        for (int c = 0; c < q.fieldCount(); ++c) campos << textoCelula(q, r, c);
        linhas.push_back(campos);
    }
    // The title row is part of linhas, so a column is never narrower than its title: a title of 6
    // characters over cells of 3 and 10 gives 10, and the shorter texts are padded to that.
    std::vector<qsizetype> larguras(std::size_t(q.fieldCount()), 0);
    for (const QStringList& l : linhas)
        for (int c = 0; c < l.size(); ++c) larguras[std::size_t(c)] = std::max(larguras[std::size_t(c)], l[c].size());
    for (const QStringList& l : linhas) {
        QString texto;
        for (int c = 0; c < l.size(); ++c) {
            if (c) texto += QStringLiteral("  ");
            texto += l[c].leftJustified(larguras[std::size_t(c)]);
        }
        saida << texto.trimmed() << "\n";
    }
    saida << "\n";
}

void escreveTexto(const Rastro& rastro, QTextStream& saida) {
    for (const Secao& s : rastro.secoes) escreveTexto(Rastreio::tituloSecao(s.nome), *s.linhas, saida);
}

}  // namespace rastreio
