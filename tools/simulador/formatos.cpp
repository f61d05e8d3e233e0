/*
 * Turns a weight and its stability into the bytes of one reading, and converts between format
 * names, numbers and text. Formats with fixed digits go through whole grams; the others use
 * textoDecimal, which works on a scaled integer and so depends on no locale.
 */
#include "formatos.h"

#include <charconv>
#include <cmath>

namespace {

// Same order as the enum Formato, since formatoDoNome casts the index to it.
const char* const kNomes[] = {"generico", "toledo", "lider", "digitron", "colchetes"};

long long gramas(double peso) {
    return std::llround(std::max(peso, 0.0) * 1000.0);
}

// Zero-padded digits, the last `largura` of them when the number is longer.
QByteArray digitos(long long valor, int largura) {
    QByteArray texto = QByteArray::number(valor).rightJustified(largura, '0');
    return texto.right(largura);
}

}  // namespace

std::optional<Formato> formatoDoNome(const QString& nome) {
    for (int i = 0; i < 5; ++i)
        if (nome == QLatin1String(kNomes[i])) return Formato(i);
    return std::nullopt;
}

QStringList nomesDosFormatos() {
    QStringList nomes;
    for (const char* n : kNomes) nomes << QLatin1String(n);
    return nomes;
}

QString textoDecimal(double valor, int casas) {
    // Rounding happens once, on the scaled integer: 12.5 with 3 places becomes 12500, then "12"
    // and "500". A value that rounds to zero, such as -0.0004, loses its minus sign.
    const long long escala = std::llround(std::pow(10.0, casas));
    const long long inteiro = std::llround(std::fabs(valor) * double(escala));
    QString texto = QString::number(inteiro / escala);
    if (casas > 0)
        texto += QLatin1Char('.') + QString::number(inteiro % escala).rightJustified(casas, QLatin1Char('0'));
    return valor < 0 && inteiro != 0 ? QLatin1Char('-') + texto : texto;
}

std::optional<double> lerDecimal(const QString& texto) {
    const QByteArray latin = texto.trimmed().toLatin1();
    if (latin.isEmpty()) return std::nullopt;
    // Keeps out forms from_chars would accept, such as "inf", "nan" and "1e5". Text like "1-2"
    // passes here but fails below, where the number must reach the end.
    for (const char c : latin)
        if (!(c == '-' || c == '.' || (c >= '0' && c <= '9'))) return std::nullopt;
    double valor = 0;
    const auto r = std::from_chars(latin.constData(), latin.constData() + latin.size(), valor);
    if (r.ec != std::errc() || r.ptr != latin.constData() + latin.size()) return std::nullopt;
    return valor;
}

QByteArray leituraNoFormato(Formato formato, double peso, bool estavel) {
    switch (formato) {
        case Formato::Generico:
            return "\x02" + QByteArray(estavel ? "E" : "M") + digitos(gramas(peso), 7) + "\r";
        case Formato::Toledo:
            // The literal is split after \x02 because a hex escape would otherwise take in the
            // digit 1.
            return "\x02"
                   "1" +
                   QByteArray(estavel ? "S" : "M") + " " + digitos(gramas(peso), 6) + "000000\r";
        case Formato::Lider: {
            // 12.5 gives "12,500", padded to 7 characters with one leading space.
            QByteArray kg = textoDecimal(std::max(peso, 0.0), 3).toLatin1().replace('.', ',');
            return "\x02" + kg.rightJustified(7, ' ') + (estavel ? "E" : "I") + "\x03";
        }
        case Formato::Digitron:
            return QByteArray(estavel ? "E" : "I") + " " + digitos(gramas(peso), 6) + "\r";
        case Formato::Colchetes:
            return "[" + QByteArray(estavel ? "" : "U") + textoDecimal(peso, 3).toLatin1() + "]\r\n";
    }
    return {};
}
