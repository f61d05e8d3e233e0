/*
 * Turns typed words or scanned codes into a trace request. pedidoDosArgumentos picks the kind from
 * the first word, hands codes to pedidoDoCodigo and carcasses to pedidoDaCarcaca, and checks most
 * of the other keys for digits. caixasDoCodigo works on the key of a finished request and lists
 * the spellings a box may be stored under. The parsers leave cadeia at false, so a caller that
 * wants the whole chain sets it afterwards.
 */
#include "rastreio/pedido.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

namespace rastreio {

namespace {

QString tr(const char* texto) {
    return QCoreApplication::translate("Rastreio", texto);
}

// Accepts 1 to 18 digits, so an accepted number always fits a signed 64-bit integer. Empty text,
// signs and inner spaces fail.
bool soDigitos(const QString& texto) {
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,18}$"));
    return digitos.match(texto).hasMatch();
}

// A date as the plant writes it ("dd/mm/yyyy") or as scripts do ("yyyy-mm-dd").
QDate data(const QString& texto) {
    // When neither form fits, the result is an invalid QDate, which pedidoDosArgumentos turns into
    // an error text.
    QDate d = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) d = QDate::fromString(texto, Qt::ISODate);
    return d;
}

}  // namespace

std::optional<Pedido> pedidoDoCodigo(const QString& codigo) {
    const QString c = codigo.trimmed();
    if (c.isEmpty()) return std::nullopt;
    Pedido p;
    p.chave = c;
    const QString resto = c.mid(1);
    const QChar primeira = c.at(0).toUpper();
    // Both tests must hold: P123 becomes pallet 123, while P12A or a lone P stays a Codigo with
    // its whole text as the key.
    if (primeira == u'P' && soDigitos(resto)) {
        p.tipo = Tipo::Pallet;
        p.chave = resto;
    } else if (primeira == u'G' && soDigitos(resto)) {
        p.tipo = Tipo::Gancheira;
        p.chave = resto;
    }
    return p;
}

QStringList caixasDoCodigo(const QString& codigo) {
    const QString c = codigo.trimmed();
    QStringList caixas{c};
    if (soDigitos(c)) {
        // 000123 yields 000123 and 123. The size test keeps the last digit, so 000 yields 0 and
        // not an empty number.
        QString semZeros = c;
        while (semZeros.size() > 1 && semZeros.startsWith(u'0')) semZeros.remove(0, 1);
        if (semZeros != c) caixas << semZeros;
    }
    // A carcass side's label carries its side as a letter or as a digit; the box and the weighing keep the form
    // that was read.
    static const QRegularExpression lado(QStringLiteral("^(R[0-9]{13})([AB12])([0-9])$"));
    const QRegularExpressionMatch m = lado.match(c.toUpper());
    if (m.hasMatch()) {
        static const QHash<QString, QString> outro{{QStringLiteral("A"), QStringLiteral("1")},
                                                   {QStringLiteral("1"), QStringLiteral("A")},
                                                   {QStringLiteral("B"), QStringLiteral("2")},
                                                   {QStringLiteral("2"), QStringLiteral("B")}};
        // R0000000000501A1 adds R000000000050111, and the other way round. The final digit stays
        // as read.
        caixas << m.captured(1) + outro.value(m.captured(2)) + m.captured(3);
        // The match ran on upper-case text, so a label typed in lower case also needs its own
        // upper-case form in the list.
        if (c != c.toUpper()) caixas << c.toUpper();
    }
    return caixas;
}

std::optional<Pedido> pedidoDaCarcaca(const QString& texto) {
    // The digits are taken greedily: 5012 is record 5012 with both sides, while 501/2 is side B of
    // record 501.
    static const QRegularExpression forma(QStringLiteral("^([0-9]{1,13})\\s*[/ -]?\\s*([AaBb12]?)$"));
    const QRegularExpressionMatch m = forma.match(texto.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    Pedido p;
    p.tipo = Tipo::Carcaca;
    p.chave = m.captured(1);
    const QString lado = m.captured(2).toUpper();
    p.banda = lado == QLatin1String("A") || lado == QLatin1String("1")   ? 1
              : lado == QLatin1String("B") || lado == QLatin1String("2") ? 2
                                                                         : 0;
    return p;
}

PedidoOuErro pedidoDosArgumentos(const QStringList& argumentos) {
    const QString tipo = argumentos.value(0).toLower();
    const QString chave = argumentos.value(1).trimmed();
    if (chave.isEmpty()) return {std::nullopt, tr("Informe o que rastrear e a sua chave.")};
    const auto numero = [&](Tipo t) -> PedidoOuErro {
        if (!soDigitos(chave)) return {std::nullopt, tr("Número inválido: %1").arg(chave)};
        Pedido p;
        p.tipo = t;
        p.chave = chave;
        return {p, {}};
    };
    if (tipo == QLatin1String("caixa") || tipo == QLatin1String("codigo")) {
        return {pedidoDoCodigo(chave), {}};
    }
    if (tipo == QLatin1String("carcaca")) {
        // The side may arrive as a word of its own, so 501 and B are joined again before parsing.
        const QString texto = argumentos.mid(1).join(QLatin1Char(' '));
        if (auto p = pedidoDaCarcaca(texto)) return {p, {}};
        return {std::nullopt, tr("Registro de abate inválido: %1").arg(texto)};
    }
    if (tipo == QLatin1String("lote")) return numero(Tipo::Lote);
    if (tipo == QLatin1String("pallet")) return numero(Tipo::Pallet);
    if (tipo == QLatin1String("gancheira")) return numero(Tipo::Gancheira);
    if (tipo == QLatin1String("ordem")) return numero(Tipo::Ordem);
    if (tipo == QLatin1String("recepcao")) return numero(Tipo::Recepcao);
    if (tipo == QLatin1String("lote-abate")) {
        Pedido p;
        p.tipo = Tipo::LoteAbate;
        p.chave = chave;
        return {p, {}};
    }
    if (tipo == QLatin1String("abate")) {
        PedidoOuErro r = numero(Tipo::AbatedouroDia);
        // Without a request there is nothing to put the date on, so the number's error goes back
        // first.
        if (!r.pedido) return r;
        r.pedido->data = data(argumentos.value(2).trimmed());
        if (!r.pedido->data.isValid()) return {std::nullopt, tr("Data de abate inválida: %1").arg(argumentos.value(2))};
        return r;
    }
    return {std::nullopt, tr("Não sei rastrear \"%1\".").arg(argumentos.value(0))};
}

}  // namespace rastreio
