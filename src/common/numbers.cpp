/*
 * Converts numbers, dates and weights to and from text without consulting the process locale.
 * formatNumber reads the limits from the picture, has roundDecimal round the decimal digits as
 * text, then trims, pads and groups the result. Weights take another path, through whole grams in
 * integers.
 */
#include "common/numbers.h"

#include "db/values.h"

#include <QRegularExpression>
#include <cmath>

namespace {

// Rounds the decimal digits of `value` (as written, shortest form) to `decimals` places, half away from zero.
// Returns the integer and fraction digit strings.
std::pair<QString, QString> roundDecimal(double value, int decimals) {
    // Working on the written digits avoids binary surprises: "1.005" to 2 places becomes digits
    // 1005 with the point after 1, the fourth digit rounds up, and the result is "1" and "01".
    QString text = db::numberText(std::fabs(value));
    qsizetype exp = 0;
    if (const qsizetype e = text.indexOf(QLatin1Char('e')); e >= 0) {
        exp = text.mid(e + 1).toInt();
        text.truncate(e);
    }
    QString digits = text;
    qsizetype point = digits.indexOf(QLatin1Char('.'));
    if (point < 0) point = digits.size();
    digits.remove(QLatin1Char('.'));
    // The exponent only moves the point: "1.5e-07" has digits 15 and its point goes from 1 to -6,
    // so the loop below adds seven zeros to leave one integer digit.
    point += exp;
    while (point <= 0) {
        digits.prepend(QLatin1Char('0'));
        ++point;
    }
    while (digits.size() < point + decimals + 1) digits.append(QLatin1Char('0'));
    // Keep point + decimals digits, round on the next one.
    const qsizetype keep = point + decimals;
    // The padding above guarantees that this digit exists.
    const bool up = digits[keep] >= QLatin1Char('5');
    digits.truncate(keep);
    if (up) {
        qsizetype i = digits.size() - 1;
        while (i >= 0 && digits[i] == QLatin1Char('9')) digits[i--] = QLatin1Char('0');
        if (i >= 0) {
            digits[i] = QChar(digits[i].unicode() + 1);
        } else {
            // Every kept digit was a 9, so the number gains a digit: 9.996 to 2 places goes from
            // 999 to 1000 and the point moves to 2, giving "10" and "00".
            digits.prepend(QLatin1Char('1'));
            ++point;
        }
    }
    QString integer = digits.left(point);
    while (integer.size() > 1 && integer.startsWith(QLatin1Char('0'))) integer.remove(0, 1);
    return {integer, digits.mid(point)};
}

}  // namespace

QString formatNumber(double value, const QString& picture) {
    if (!std::isfinite(value)) return db::numberText(value);
    const qsizetype point = picture.indexOf(QLatin1Char('.'));
    const QString intPart = point >= 0 ? picture.left(point) : picture;
    const int decimals =
        point >= 0
            ? int(picture.mid(point + 1).count(QLatin1Char('0')) + picture.mid(point + 1).count(QLatin1Char('#')))
            : 0;
    // A '0' after the point is a decimal that stays, a '#' one that is dropped when it is a
    // trailing zero: "0.0##" shows 1.5 as "1.5".
    const int minDecimals = point >= 0 ? int(picture.mid(point + 1).count(QLatin1Char('0'))) : 0;
    const int minInteger = int(intPart.count(QLatin1Char('0')));
    const bool thousands = intPart.contains(QLatin1Char(','));

    auto [integer, fraction] = roundDecimal(value, decimals);
    while (fraction.size() > minDecimals && fraction.endsWith(QLatin1Char('0'))) fraction.chop(1);
    // Without a '0' before the point, a lone integer zero is dropped: "#.##" shows 0.5 as ".5".
    if (integer == QLatin1String("0") && minInteger == 0 && !fraction.isEmpty()) integer.clear();
    while (integer.size() < minInteger) integer.prepend(QLatin1Char('0'));
    if (thousands)
        for (qsizetype i = integer.size() - 3; i > 0; i -= 3) integer.insert(i, QLatin1Char(','));
    QString out = integer;
    if (!fraction.isEmpty()) out += QLatin1Char('.') + fraction;
    if (out.isEmpty()) out = QStringLiteral("0");
    // Checked on the rounded text, so that -0.0004 with "0.000" gives "0.000" and not "-0.000".
    const bool zero = !out.contains(QRegularExpression(QStringLiteral("[1-9]")));
    if (value < 0 && !zero) out.prepend(QLatin1Char('-'));
    return out;
}

double parseLocaleFreeNumber(const QString& text, bool* ok) {
    QString clean = text.trimmed();
    clean.remove(QLatin1Char(','));
    return db::parseNumber(clean, ok);
}

std::optional<double> numeroDigitado(const QString& texto) {
    bool ok = false;
    const double n = parseLocaleFreeNumber(texto.trimmed(), &ok);
    return ok ? std::optional<double>(n) : std::nullopt;
}

QString formatDate(const QDate& date) {
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

QString formatDateTime(const QDateTime& dateTime) {
    return dateTime.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

QDate parseDate(const QString& text) {
    return QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

double dayDifference(const QDateTime& later, const QDateTime& earlier) {
    // Negative when `later` is in fact before `earlier`.
    return double(earlier.msecsTo(later)) / 86400000.0;
}

qint64 gramas(double kg) {
    // Rounds instead of truncating, because the product can fall just below the whole gram and a
    // cast alone would lose it.
    return qint64(std::llround(kg * 1000.0));
}

double quilos(qint64 gramas) {
    return double(gramas) / 1000.0;
}

QString textoQuilos(qint64 gramas) {
    // The sign is written apart because the integer division drops it below one kilogram: -50
    // gives "-", 0 and "050", hence "-0.050".
    const qint64 magnitude = gramas < 0 ? -gramas : gramas;
    return QStringLiteral("%1%2.%3")
        .arg(gramas < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 1000)
        .arg(magnitude % 1000, 3, 10, QLatin1Char('0'));
}
