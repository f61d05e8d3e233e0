/*
 * Converts values between Qt variants and the forms PostgreSQL sends and receives. Outgoing binds
 * go through toWire, which chooses the form by the variant's own type. Incoming cells go through
 * fromWire, which follows a FieldType such as fieldTypeOf derives from the column's type OID.
 * Numbers use numberText and parseNumber in the two directions, so the process locale does not
 * affect either.
 */
#include "db/values.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimeZone>
#include <charconv>
#include <cmath>

namespace db {

FieldType fieldTypeOf(unsigned int oid) {
    switch (oid) {
        case 16:
            return FieldType::Boolean;
        case 17:
            return FieldType::Blob;
        case 20:
        case 26:
            return FieldType::LargeInt;
        case 21:
        case 23:
            return FieldType::Integer;
        case 700:
        case 701:
        case 1700:
            return FieldType::Float;
        case 1082:
            return FieldType::Date;
        case 1114:
        case 1184:
            return FieldType::DateTime;
        case 1083:
            return FieldType::Time;
        case 18:
        case 19:
        case 25:
        case 705:
        case 1042:
        case 1043:
            return FieldType::String;
        // Types created in a database, such as enums, have OIDs outside this list; fromWire hands
        // their text on unchanged.
        default:
            return FieldType::Other;
    }
}

QString numberText(double value) {
    // Spelled out because to_chars would write "nan" and "inf", while PostgreSQL's own output uses
    // these forms.
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    // The shortest form of a double is far below 64 characters, so the conversion cannot run out
    // of room and its error code needs no check.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

double parseNumber(QStringView text, bool* ok) {
    const QByteArray latin = text.trimmed().toLatin1();
    double value = 0;
    const char* begin = latin.constData();
    const char* end = begin + latin.size();
    // from_chars does not accept a leading plus sign.
    if (begin != end && *begin == '+') ++begin;
    const auto result = std::from_chars(begin, end, value);
    // The whole text must be consumed: "12,5" stops at the comma, so ok is false and the result is
    // 0.0 rather than 12. Empty text and values out of range fail too.
    const bool good = begin != end && result.ec == std::errc() && result.ptr == end;
    if (ok) *ok = good;
    return good ? value : 0.0;
}

namespace {

QByteArray dateTimeText(const QDateTime& dt) {
    return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1();
}

// "2026-12-15 08:30:00", "2026-12-15 08:30:00.25", with an optional "+01" or "-03:00" zone for timestamptz.
QDateTime parseTimestamp(QStringView s) {
    // Nineteen characters are the date and time down to the seconds; shorter text such as
    // "infinity" gives an invalid QDateTime.
    if (s.size() < 19) return {};
    const QDate date = QDate::fromString(s.left(10).toString(), Qt::ISODate);
    qsizetype i = 19;
    int msec = 0;
    if (i < s.size() && s[i] == QLatin1Char('.')) {
        qsizetype j = ++i;
        while (j < s.size() && s[j].isDigit()) ++j;
        // Padding before cutting gives the digits their right weight: "25" becomes "25000" and
        // then 250 ms. Longer fractions are cut, not rounded, so "123456" gives 123.
        const QString frac = (s.mid(i, j - i).toString() + QStringLiteral("000")).left(3);
        msec = frac.toInt();
        i = j;
    }
    const QTime time(s.mid(11, 2).toInt(), s.mid(14, 2).toInt(), s.mid(17, 2).toInt(), msec);
    if (i < s.size() && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) {
        const int sign = s[i] == QLatin1Char('-') ? -1 : 1;
        const QString zone = s.mid(i + 1).toString().remove(QLatin1Char(':'));
        const int hours = zone.left(2).toInt();
        const int minutes = zone.size() >= 4 ? zone.mid(2, 2).toInt() : 0;
        // The sign covers hours and minutes together: "-03:30" is -(3 * 3600 + 30 * 60) = -12600
        // seconds. The moment is then converted to local time, whereas text without a zone is
        // taken as local time already.
        const QDateTime utc(date, time, QTimeZone(sign * (hours * 3600 + minutes * 60)));
        return utc.toLocalTime();
    }
    return QDateTime(date, time);
}

}  // namespace

WireValue toWire(const QVariant& value) {
    WireValue wire;
    // Returns with isNull still set, which keeps NULL distinct from an empty string.
    if (!value.isValid() || value.isNull()) return wire;
    wire.isNull = false;
    switch (value.typeId()) {
        case QMetaType::Bool:
            wire.data = value.toBool() ? "true" : "false";
            break;
        case QMetaType::Double:
        // A float is widened first, so its text carries the double's digits: 0.1f is sent as
        // 0.10000000149011612.
        case QMetaType::Float:
            wire.data = numberText(value.toDouble()).toLatin1();
            break;
        case QMetaType::QDate:
            wire.data = value.toDate().toString(Qt::ISODate).toLatin1();
            break;
        case QMetaType::QDateTime:
            wire.data = dateTimeText(value.toDateTime());
            break;
        case QMetaType::QTime:
            wire.data = value.toTime().toString(QStringLiteral("HH:mm:ss.zzz")).toLatin1();
            break;
        case QMetaType::QByteArray:
            wire.data = value.toByteArray();
            wire.binary = true;
            break;
        default:
            wire.data = value.toString().toUtf8();
            break;
    }
    return wire;
}

QVariant fromWire(const char* text, int length, FieldType type) {
    const QString s = QString::fromUtf8(text, length);
    switch (type) {
        case FieldType::Boolean:
            return QVariant(s == QLatin1String("t") || s == QLatin1String("true"));
        case FieldType::Integer:
            return QVariant(s.toInt());
        case FieldType::LargeInt:
            return QVariant(s.toLongLong());
        case FieldType::Float:
            // Text that parseNumber refuses becomes 0.0 here, because ok is not asked for.
            return QVariant(parseNumber(s));
        case FieldType::Date:
            return QVariant(QDate::fromString(s, Qt::ISODate));
        case FieldType::DateTime:
            return QVariant(parseTimestamp(s));
        case FieldType::Time:
            // Twelve characters hold the time down to milliseconds, so "08:30:00.123456" is read
            // as 08:30:00.123.
            return QVariant(QTime::fromString(s.left(12), Qt::ISODateWithMs));
        case FieldType::Blob: {
            const QByteArray raw(text, length);
            // This prefix marks PostgreSQL's hex output for bytea; other content is returned byte
            // for byte.
            if (raw.startsWith("\\x")) return QVariant(QByteArray::fromHex(raw.mid(2)));
            return QVariant(raw);
        }
        case FieldType::String:
        case FieldType::Other:
            break;
    }
    return QVariant(s);
}

}  // namespace db
