/*
 * Pins down the plain text helpers with literal inputs and outputs; no database or shared state is
 * involved.
 */
#include "common/text.h"

#include <gtest/gtest.h>

namespace {

TEST(SubstituiTexto, ReplacesEveryOccurrenceLeftToRightWithoutRescanning) {
    EXPECT_EQ(SubstituiTexto(QStringLiteral("12,5,3"), QStringLiteral(","), QStringLiteral(".")), "12.5.3");
    // Inserted text is not searched again: each of the three letters doubles once, giving six,
    // where rescanning would never end.
    EXPECT_EQ(SubstituiTexto(QStringLiteral("aaa"), QStringLiteral("a"), QStringLiteral("aa")), "aaaaaa");
    EXPECT_EQ(SubstituiTexto(QStringLiteral("Abc"), QStringLiteral("a"), QStringLiteral("x")), "Abc");
    // An empty search text returns the input unchanged.
    EXPECT_EQ(SubstituiTexto(QStringLiteral("x"), QString(), QStringLiteral("y")), "x");
}

TEST(UpperAscii, LeavesAccentedLettersAlone) {
    EXPECT_EQ(upperAscii(QStringLiteral("frigorífico são joão")), "FRIGORíFICO SãO JOãO");
}

TEST(HexParaTexto, ReadsUtf16LittleEndian) {
    EXPECT_EQ(HexParaTexto(QStringLiteral("41004200")), "AB");
    // E700 is the low byte first, so it reads as 00E7, the letter ç.
    EXPECT_EQ(HexParaTexto(QStringLiteral("E700E3006F00")), "ção");
    EXPECT_EQ(HexParaTexto(QStringLiteral("410042")), "A");  // a trailing odd byte is ignored
    EXPECT_EQ(HexParaTexto(QStringLiteral("4100F")), "A");   // and a trailing odd digit
    EXPECT_EQ(HexParaTexto(QString()), "");
}

}  // namespace
