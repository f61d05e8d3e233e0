#pragma once

#include "db/values.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace db {
class Query;
}

// Small readings of the station's data values.
namespace estacao {

// A column's value as text: numbers with "." and without trailing zeros, text trimmed, Null empty.
inline QString texto(const QVariant& valor) {
    if (!valor.isValid() || valor.isNull()) return {};
    if (valor.typeId() == QMetaType::Double || valor.typeId() == QMetaType::Int ||
        valor.typeId() == QMetaType::LongLong)
        return db::numberText(valor.toDouble());
    return valor.toString().trimmed();
}

// A column's value as a number; 0 for Null.
inline double numero(const QVariant& valor) {
    return valor.isNull() ? 0.0 : valor.toDouble();
}

// The current row's value of a column; Null when the dataset is closed or has no current row.
QVariant atual(const db::Query& dataset, const QString& campo);

}  // namespace estacao
