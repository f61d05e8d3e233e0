#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace db {

// What a column holds, as the screens see it. ERP numbers (PostgreSQL numeric and the float types) arrive
// as doubles, 16- and 32-bit integers as int, 64-bit integers as qlonglong.
enum class FieldType { String, Integer, LargeInt, Float, Boolean, Date, DateTime, Time, Blob, Other };

FieldType fieldTypeOf(unsigned int pgTypeOid);

// One bind value as it travels to the server: as text, except byte arrays, which go in binary (bytea).
struct WireValue {
    QByteArray data;
    bool isNull = true;
    bool binary = false;
};
WireValue toWire(const QVariant& value);

// A result cell in PostgreSQL's text output, turned into the value of its field type.
QVariant fromWire(const char* text, int length, FieldType type);

// Text form of a number that never depends on the process locale: "." as decimal separator, the shortest
// form that reads back to the same double.
QString numberText(double value);
// Parses a number written with "." as decimal separator; ok is false for anything else.
double parseNumber(QStringView text, bool* ok = nullptr);

}  // namespace db
