#pragma once

#include <QString>
#include <ostream>

// Test failures print texts as text.
inline void PrintTo(const QString& texto, std::ostream* os) {
    *os << '"' << texto.toStdString() << '"';
}
