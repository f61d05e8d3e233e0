/*
 * Converts Unicode text to Windows-1252 with one output byte for each code point, looking up only
 * the 0x80-0x9F range in a table.
 */
#include "labels/ansi.h"

namespace labels {

namespace {

// The characters of 0x80-0x9F; 0 where Windows-1252 leaves the position undefined.
constexpr char16_t kFaixa80[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char byteDe(char32_t c) {
    // In these ranges the code point equals the byte: é (U+00E9) becomes 0xE9.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return char(c);
    // The index is the offset from 0x80: the curly quote U+201C is at 19 and gives 0x93.
    for (int i = 0; i < 32; ++i)
        if (kFaixa80[i] != 0 && kFaixa80[i] == c) return char(0x80 + i);
    return '?';
}

}  // namespace

QByteArray paraWindows1252(QStringView texto) {
    QByteArray saida;
    saida.reserve(texto.size());
    // Going through UCS-4 joins surrogate pairs, so an emoji of one code point gives one "?" and
    // not two.
    for (const char32_t c : texto.toUcs4()) saida.append(byteDe(c));
    return saida;
}

}  // namespace labels
