/*
 * Reads the data of a GS1-128 symbol from left to right and stops at the first rule it breaks.
 * leElementos cuts out one identifier and its value at a time, takes the identifier's format from
 * formatoDe, has verificaValor test the value and then looks at the separator behind it. Rules
 * that need the whole symbol, its length and the item behind a trade measure, run after the last
 * element is read. The result holds either elements or an error text, not both. The tables are
 * constant and no state passes from one call to the next.
 */
#include "labels/gs1.h"

#include <QCoreApplication>
#include <QDate>
#include <QSet>

namespace labels::gs1 {

namespace {

QString tr(const char* texto) {
    return QCoreApplication::translate("labels", texto);
}

// Digitos and PaisDigitos take digits throughout, PaisCaracteres only in its first three places,
// Data is also tested against the calendar. A country code is tested for being digits, not looked
// up in a list of countries.
enum class Tipo { Digitos, Caracteres, Data, PaisDigitos, PaisCaracteres };

// What an application identifier takes: digits or GS1's character set 82, from `minimo` to `maximo` characters
// (a date is six digits; a country is three digits before the rest), and whether the last digit checks the others.
struct Formato {
    Tipo tipo;
    int minimo, maximo;
    bool verificador = false;
};

// The identifiers GS1 defines that a meat plant's labels use, and their formats (GS1 General Specifications,
// the application identifier table). An identifier not listed is refused: its rules are not known here.
std::optional<Formato> formatoDe(const QString& ai) {
    // Built once, on the first call. Rows without a fourth field have no check digit, and an equal
    // minimum and maximum mean a fixed length.
    static const QHash<QString, Formato> fixos = {
        {QStringLiteral("00"), {Tipo::Digitos, 18, 18, true}},
        {QStringLiteral("01"), {Tipo::Digitos, 14, 14, true}},
        {QStringLiteral("02"), {Tipo::Digitos, 14, 14, true}},
        {QStringLiteral("10"), {Tipo::Caracteres, 1, 20}},
        {QStringLiteral("11"), {Tipo::Data, 6, 6}},
        {QStringLiteral("12"), {Tipo::Data, 6, 6}},
        {QStringLiteral("13"), {Tipo::Data, 6, 6}},
        {QStringLiteral("15"), {Tipo::Data, 6, 6}},
        {QStringLiteral("16"), {Tipo::Data, 6, 6}},
        {QStringLiteral("17"), {Tipo::Data, 6, 6}},
        {QStringLiteral("20"), {Tipo::Digitos, 2, 2}},
        {QStringLiteral("21"), {Tipo::Caracteres, 1, 20}},
        {QStringLiteral("22"), {Tipo::Caracteres, 1, 20}},
        {QStringLiteral("30"), {Tipo::Digitos, 1, 8}},
        {QStringLiteral("37"), {Tipo::Digitos, 1, 8}},
        {QStringLiteral("240"), {Tipo::Caracteres, 1, 30}},
        {QStringLiteral("241"), {Tipo::Caracteres, 1, 30}},
        {QStringLiteral("250"), {Tipo::Caracteres, 1, 30}},
        {QStringLiteral("251"), {Tipo::Caracteres, 1, 30}},
        {QStringLiteral("400"), {Tipo::Caracteres, 1, 30}},
        {QStringLiteral("401"), {Tipo::Caracteres, 1, 30}},
        {QStringLiteral("403"), {Tipo::Caracteres, 1, 30}},
        {QStringLiteral("422"), {Tipo::Digitos, 3, 3}},
        {QStringLiteral("423"), {Tipo::PaisDigitos, 3, 15}},
        {QStringLiteral("424"), {Tipo::Digitos, 3, 3}},
        {QStringLiteral("425"), {Tipo::PaisDigitos, 3, 15}},
        {QStringLiteral("426"), {Tipo::Digitos, 3, 3}},
        {QStringLiteral("8005"), {Tipo::Digitos, 6, 6}},
        {QStringLiteral("90"), {Tipo::Caracteres, 1, 30}},
    };
    // The table comes before the ranges below, so (90) keeps its own limit of 30 characters and
    // does not fall into the rule for a leading 9, which allows 90.
    if (const auto f = fixos.constFind(ai); f != fixos.cend()) return *f;
    // (410) to (417): global location numbers.
    if (ai.size() == 3 && ai.startsWith(QLatin1String("41")) && ai.at(2) <= QLatin1Char('7'))
        return Formato{Tipo::Digitos, 13, 13, true};
    // (310n) to (369n): measures, n the decimals.
    if (ai.size() == 4 && ai.at(0) == QLatin1Char('3') && ai.at(1) >= QLatin1Char('1') && ai.at(1) <= QLatin1Char('6'))
        return Formato{Tipo::Digitos, 6, 6};
    // (7030) to (7039): an approval number of a processor, with its ISO country code.
    if (ai.size() == 4 && ai.startsWith(QLatin1String("703"))) return Formato{Tipo::PaisCaracteres, 4, 30};
    // (91) to (99): company internal information.
    if (ai.size() == 2 && ai.at(0) == QLatin1Char('9')) return Formato{Tipo::Caracteres, 1, 90};
    return std::nullopt;
}

// A trade measure ((310n) net weight, and the other measures of a variable-measure trade item): the item it
// measures is identified as a variable-measure item.
bool medidaComercial(const QString& ai) {
    // The first three digits name the measure and the fourth its decimals, so "3103" gives group
    // 310 and counts. Groups 330 to 337 and 340 to 349 have a format in formatoDe but are left out
    // here: "3303" needs no item beside it.
    if (ai.size() != 4 || ai.at(0) != QLatin1Char('3')) return false;
    const int grupo = ai.left(3).toInt();
    return (grupo >= 310 && grupo <= 316) || (grupo >= 320 && grupo <= 329) || (grupo >= 350 && grupo <= 357) ||
           (grupo >= 360 && grupo <= 369);
}

// Identifiers whose values have a length of their own: no FNC1 is needed after them (by their first two digits).
bool comprimentoPredefinido(const QString& ai) {
    // This is not the same as a fixed length in formatoDe. (422) has exactly three digits, but
    // "42" is not in this set, so it still needs >8 when another element follows.
    static const QSet<QString> prefixos = {
        QStringLiteral("00"), QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"),
        QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("14"), QStringLiteral("15"),
        QStringLiteral("16"), QStringLiteral("17"), QStringLiteral("18"), QStringLiteral("19"), QStringLiteral("20"),
        QStringLiteral("31"), QStringLiteral("32"), QStringLiteral("33"), QStringLiteral("34"), QStringLiteral("35"),
        QStringLiteral("36"), QStringLiteral("41")};
    return prefixos.contains(ai.left(2));
}

// Takes ASCII digits only. QChar::isDigit would also let through the decimal digits of other
// scripts.
bool digito(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// GS1's character set 82: the digits, the letters a-z and A-Z, and ! " % & ' ( ) * + , - . / : ; < = > ? _
bool conjunto82(QChar c) {
    // Parentheses and ">" belong to the set, but leElementos ends or refuses a value at them, so
    // they do not reach this test from there.
    static const QString sinais = QStringLiteral("!\"%&'()*+,-./:;<=>?_");
    return digito(c) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || sinais.contains(c);
}

// Names a character inside an error text. A control character would be invisible between quotes,
// so its code is shown: a tab becomes "de controle 9".
QString caractere(QChar c) {
    return c.unicode() < 0x20 || c.unicode() == 0x7F ? tr("de controle %1").arg(int(c.unicode()))
                                                     : QStringLiteral("\"%1\"").arg(c);
}

// Expects six digits, which verificaValor has made sure of before calling. The year is read as
// 20YY, which matters for February: 240229 passes because 2024 is a leap year, 230229 does not,
// and 240200 passes as a month alone.
bool dataValida(const QString& v) {
    const int mes = v.mid(2, 2).toInt(), dia = v.mid(4, 2).toInt();
    if (mes < 1 || mes > 12) return false;
    // Day 00: the month only, as GS1 allows.
    return dia == 0 || dia <= QDate(2000 + v.left(2).toInt(), mes, 1).daysInMonth();
}

// The rule a value breaks for its identifier, or empty.
QString verificaValor(const Elemento& e, const Formato& f) {
    // The order of the tests matters: length and characters come first, so the date and check
    // digit tests below can rely on a value of the right size made of digits.
    const QString nome = QStringLiteral("(%1)").arg(e.ai);
    if (e.valor.isEmpty()) return tr("o elemento %1 está sem valor").arg(nome);
    if (e.valor.size() < f.minimo || e.valor.size() > f.maximo)
        return f.minimo == f.maximo
                   ? tr("o elemento %1 tem %2 caracteres e o GS1 fixa %3").arg(nome).arg(e.valor.size()).arg(f.maximo)
                   : tr("o elemento %1 tem %2 caracteres e o GS1 admite de %3 a %4")
                         .arg(nome)
                         .arg(e.valor.size())
                         .arg(f.minimo)
                         .arg(f.maximo);
    // How many leading characters must be digits: the whole value, the three of the country code,
    // or none. For (7030) with "076AB1" the places 0 to 2 must be digits, and "AB1" only has to
    // belong to set 82.
    const qsizetype digitosAte = f.tipo == Tipo::Digitos || f.tipo == Tipo::Data || f.tipo == Tipo::PaisDigitos
                                     ? e.valor.size()
                                     : (f.tipo == Tipo::PaisCaracteres ? 3 : 0);
    for (qsizetype i = 0; i < e.valor.size(); ++i) {
        const QChar c = e.valor.at(i);
        if (i < digitosAte && !digito(c))
            return tr("o elemento %1 leva apenas dígitos e tem o caractere %2").arg(nome, caractere(c));
        if (!conjunto82(c))
            return tr("o elemento %1 tem o caractere %2, fora do conjunto de caracteres 82 do GS1")
                .arg(nome, caractere(c));
    }
    if (f.tipo == Tipo::Data && !dataValida(e.valor))
        return tr("o elemento %1 tem a data %2, que não existe (AAMMDD)").arg(nome, e.valor);
    // The check digit is worked out from all digits but the last and compared with that last one.
    // The value is known here to be non-empty and all digits, because every format with
    // verificador set is of type Digitos.
    if (f.verificador && digitoVerificador(e.valor.left(e.valor.size() - 1)) != e.valor.back().digitValue())
        return tr("o dígito verificador de %1 %2 está errado (seria %3)")
            .arg(nome, e.valor)
            .arg(digitoVerificador(e.valor.left(e.valor.size() - 1)));
    return {};
}

}  // namespace

// Goes from the right, so the digit next to the check digit weighs 3 whatever the length. "123"
// gives 3*3 + 2*1 + 1*3 = 14 and the check digit 6. The argument must hold digits only and leave
// out the check digit itself.
int digitoVerificador(const QString& digitos) {
    int soma = 0, peso = 3;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        soma += digitos.at(i).digitValue() * peso;
        // Switches between 3 and 1.
        peso = 4 - peso;
    }
    // The outer remainder turns 10 into 0: "55" gives 15 + 5 = 20, and 10 - 0 would not be a
    // single digit.
    return (10 - soma % 10) % 10;
}

Leitura leElementos(const QString& dados) {
    Leitura l;
    // Drops the elements already read, so a failed reading never hands out a partial list. The
    // text is built before this runs, which lets a message still name the last element read.
    const auto erro = [&l](QString texto) {
        l.erro = std::move(texto);
        l.elementos.clear();
        return l;
    };
    qsizetype i = 0, separadores = 0;
    QSet<QString> vistos;
    while (i < dados.size()) {
        // Past the first position at least one element has been stored, so back() is valid. Text
        // straight after a >8 also ends up here, since only an opening parenthesis may follow the
        // separator.
        if (dados.at(i) != QLatin1Char('('))
            return erro(i == 0 ? tr("os dados devem começar por um identificador de aplicação entre parênteses")
                               : tr("depois de %1 os dados devem seguir com um identificador entre parênteses")
                                     .arg(QStringLiteral("(%1)").arg(l.elementos.back().ai)));
        const qsizetype fecha = dados.indexOf(QLatin1Char(')'), i + 1);
        if (fecha < 0) return erro(tr("um identificador de aplicação não fecha o parêntese"));
        // An empty "()" gives an empty identifier, which formatoDe does not know and which is
        // refused just below.
        Elemento e{dados.mid(i + 1, fecha - i - 1), {}};
        const std::optional<Formato> formato = formatoDe(e.ai);
        if (!formato) return erro(tr("o identificador de aplicação (%1) não é conhecido").arg(e.ai));
        if (vistos.contains(e.ai)) return erro(tr("o elemento (%1) aparece duas vezes").arg(e.ai));
        vistos.insert(e.ai);
        qsizetype fim = fecha + 1;
        // A value runs up to the next "(", a ">" or the end of the data. None of the three is
        // taken into the value.
        while (fim < dados.size() && dados.at(fim) != QLatin1Char('(') && dados.at(fim) != QLatin1Char('>')) {
            if (dados.at(fim) == QLatin1Char(')'))
                return erro(tr("o elemento (%1) tem o caractere \")\", que a impressora não leva ao código").arg(e.ai));
            ++fim;
        }
        e.valor = dados.mid(fecha + 1, fim - fecha - 1);
        if (const QString rompe = verificaValor(e, *formato); !rompe.isEmpty()) return erro(rompe);
        bool separado = false;
        if (fim < dados.size() && dados.at(fim) == QLatin1Char('>')) {
            // Only the exact pair >8 is taken as a separator. A ">" with any other character after
            // it, or with nothing after it, is refused.
            if (dados.mid(fim, 2) != QLatin1String(">8"))
                return erro(tr("o elemento (%1) tem o caractere \">\", que a impressora lê como código seu").arg(e.ai));
            separado = true;
            ++separadores;
            fim += 2;
            if (fim >= dados.size())
                return erro(tr("o separador FNC1 (>8) depois de (%1) não separa nada: é o fim dos dados").arg(e.ai));
        }
        // With no separator and data left, the next character is the parenthesis of another
        // element. "(10)ABC(21)1" is refused here, "(10)ABC>8(21)1" is accepted, and a variable
        // value at the very end needs no separator.
        if (fim < dados.size() && !separado && !comprimentoPredefinido(e.ai))
            return erro(tr("o elemento (%1) tem tamanho variável e precisa do separador FNC1 (>8) antes do seguinte")
                            .arg(e.ai));
        l.elementos.push_back(std::move(e));
        i = fim;
    }
    if (l.elementos.empty()) return erro(tr("os dados estão vazios"));
    // Each separator counts as one character although it is written with two, and parentheses do
    // not count. "(10)ABC>8(21)1" makes 1 + 5 + 3 = 9.
    qsizetype caracteres = separadores;
    for (const Elemento& e : l.elementos) caracteres += e.ai.size() + e.valor.size();
    if (caracteres > 48)
        return erro(tr("o símbolo GS1-128 comporta 48 caracteres (identificadores e separadores contados) e os dados "
                       "têm %1")
                        .arg(caracteres));
    // Runs after the whole symbol is read, so the item may stand before or after its measure.
    for (const Elemento& e : l.elementos) {
        if (!medidaComercial(e.ai)) continue;
        const auto gtin = std::find_if(l.elementos.begin(), l.elementos.end(), [](const Elemento& x) {
            return x.ai == QLatin1String("01") || x.ai == QLatin1String("02");
        });
        if (gtin == l.elementos.end())
            return erro(tr("o elemento (%1) mede um item comercial e precisa do seu GTIN em (01)").arg(e.ai));
        // The value has passed the 14-digit format, so its first character exists and is the
        // indicator.
        if (gtin->valor.at(0) != QLatin1Char('9'))
            return erro(tr("o GTIN (%1) %2 é de medida fixa (indicador %3), mas o elemento (%4) dá a medida da "
                           "caixa: um item de medida variável tem o indicador 9")
                            .arg(gtin->ai, gtin->valor, gtin->valor.left(1), e.ai));
    }
    return l;
}

}  // namespace labels::gs1
