#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

// Numbers and dates as the plant reads them: "." as decimal separator and "," between thousands, whatever
// the process locale is.

// Formats with a picture such as "###0.000", "0.000", "#,##0.000" or "0": as many decimals as there are
// digits after ".", thousands separated when the picture has ",", at least as many integer digits as the
// picture has "0" before the point. Halves round away from zero, on the number as written.
QString formatNumber(double value, const QString& picture);
// "###0.000", the weights of the station.
inline QString formatWeight(double value) {
    return formatNumber(value, QStringLiteral("###0.000"));
}

// Reads "1234.5", "1,234.5" or "-0.25"; ok is false for anything else (an empty text too).
double parseLocaleFreeNumber(const QString& text, bool* ok = nullptr);

// A number typed by the operator (a code, a lot number), blanks around it allowed; nothing when the text is
// not a number.
std::optional<double> numeroDigitado(const QString& texto);

// "dd/mm/yyyy" and "dd/mm/yyyy hh:nn:ss".
// Weights as whole grams, so that they are added and compared exactly: kilograms to the nearest gram, and back; and
// grams as the decimal text of kilograms that statements take ("3.333", "-0.050").
qint64 gramas(double kg);
double quilos(qint64 gramas);
QString textoQuilos(qint64 gramas);

QString formatDate(const QDate& date);
QString formatDateTime(const QDateTime& dateTime);
QDate parseDate(const QString& text);

// Delphi-style day numbers: a day is 1.0, so three hours are 0.125.
double dayDifference(const QDateTime& later, const QDateTime& earlier);
