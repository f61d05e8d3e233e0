#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// Text helpers of the scale and reader routines. None of them depends on the process locale, and none needs
// more than Qt Core (the decoders are also built alone, for fuzzing).

// The text keeping only the characters "0" to "9", in order.
QString SomenteNumeros(const QString& texto);

// The text with every occurrence of `de` replaced by `por`.
QString TrocaCaracter(const QString& texto, QChar de, QChar por);

namespace devices {

// `tamanho` characters from the 1-based position `posicao`, the way scale layouts count: a position before the
// first character counts from the first one, a cut past the end stops at the end, a negative size is empty.
QString copia(const QString& texto, qsizetype posicao, qsizetype tamanho);

// The character at the 1-based position, or nothing when the position is outside the text.
std::optional<QChar> caracterEm(const QString& texto, qsizetype posicao);

// A decimal number as a scale writes it: blanks around it, an optional sign, digits with at most one ".".
// Anything else (exponents, separators, "inf", an empty text) is not a number.
std::optional<double> numeroDecimal(QStringView texto);

// 10 raised to a number of decimal places (kept to the range a scale can mean).
double potenciaDez(int casas);

// The text without carriage returns and line feeds.
QString semQuebras(const QString& texto);

}  // namespace devices
