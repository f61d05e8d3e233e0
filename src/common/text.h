#pragma once

#include <QString>

// Text helpers that never depend on the process locale.

// Upper case for the letters a-z only; accented letters stay as they are.
QString upperAscii(const QString& text);

// Replaces every occurrence of `search` (case-sensitive) from left to right; replaced text is not rescanned.
QString SubstituiTexto(const QString& text, const QString& search, const QString& replacement);

// Pairs of hexadecimal digits read as bytes, the bytes read as UTF-16 little-endian code units. A trailing odd
// digit or byte is ignored, and so is a pair that is not hexadecimal.
QString HexParaTexto(const QString& hex);
