/*
 * Filters, cuts and parses short texts without consulting the locale. The functions keep no state
 * and leave their argument unchanged; input they cannot use gives an empty text or std::nullopt,
 * not an exception.
 */
#include "devices/texto.h"

#include <charconv>
#include <cmath>

QString SomenteNumeros(const QString& texto) {
    QString numeros;
    numeros.reserve(texto.size());
    // The explicit range keeps out digits of other scripts, which QChar::isDigit would accept.
    for (const QChar c : texto)
        if (c >= u'0' && c <= u'9') numeros.append(c);
    return numeros;
}

QString TrocaCaracter(const QString& texto, QChar de, QChar por) {
    QString resultado = texto;
    for (QChar& c : resultado)
        if (c == de) c = por;
    return resultado;
}

namespace devices {

QString copia(const QString& texto, qsizetype posicao, qsizetype tamanho) {
    if (tamanho <= 0) return {};
    // copia("ABCDE", 4, 10) starts at index 3 and takes the 2 characters left, "DE"; position 0
    // with size 2 gives "AB".
    const qsizetype inicio = posicao < 1 ? 0 : posicao - 1;
    if (inicio >= texto.size()) return {};
    return texto.mid(inicio, std::min(tamanho, texto.size() - inicio));
}

std::optional<QChar> caracterEm(const QString& texto, qsizetype posicao) {
    if (posicao < 1 || posicao > texto.size()) return std::nullopt;
    return texto.at(posicao - 1);
}

std::optional<double> numeroDecimal(QStringView texto) {
    qsizetype inicio = 0, fim = texto.size();
    while (inicio < fim && texto[inicio] == u' ') ++inicio;
    while (fim > inicio && texto[fim - 1] == u' ') --fim;
    if (inicio == fim || fim - inicio > 64) return std::nullopt;
    std::string numero;
    numero.reserve(std::size_t(fim - inicio));
    qsizetype i = inicio;
    // std::from_chars accepts a leading minus but no plus, so a "+" is dropped here.
    if (texto[i] == u'-' || texto[i] == u'+') {
        if (texto[i] == u'-') numero.push_back('-');
        ++i;
    }
    bool ponto = false, digito = false;
    for (; i < fim; ++i) {
        const QChar c = texto[i];
        if (c >= u'0' && c <= u'9') {
            digito = true;
            numero.push_back(char(c.unicode()));
        } else if (c == u'.' && !ponto) {
            ponto = true;
            numero.push_back('.');
        } else {
            return std::nullopt;
        }
    }
    // Rejects a lone sign or point, while ".5" and "5." pass.
    if (!digito) return std::nullopt;
    double valor = 0;
    const auto r = std::from_chars(numero.data(), numero.data() + numero.size(), valor);
    if (r.ec != std::errc() || r.ptr != numero.data() + numero.size() || !std::isfinite(valor)) return std::nullopt;
    return valor == 0 ? 0.0 : valor;  // no negative zero
}

double potenciaDez(int casas) {
    // A negative count gives a fraction: -2 yields 0.01. Counts beyond 15 either way are clamped,
    // so 20 yields 1e15.
    return std::pow(10.0, std::clamp(casas, -15, 15));
}

QString semQuebras(const QString& texto) {
    QString resultado = texto;
    resultado.remove(QLatin1Char('\r'));
    resultado.remove(QLatin1Char('\n'));
    return resultado;
}

}  // namespace devices
