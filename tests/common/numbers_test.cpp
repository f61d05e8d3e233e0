/*
 * Checks the number and date helpers against fixed expected texts. A table of cases drives one
 * parameterised test of picture formatting, while separate tests cover locale independence,
 * parsing and day arithmetic.
 */
#include "common/numbers.h"

#include <gtest/gtest.h>
#include <QLocale>

namespace {

struct Format {
    double value;
    const char* picture;
    const char* text;
};

class FormatNumber : public ::testing::TestWithParam<Format> {};

TEST_P(FormatNumber, FollowsThePicture) {
    const Format& f = GetParam();
    EXPECT_EQ(formatNumber(f.value, QString::fromLatin1(f.picture)).toStdString(), f.text);
}

// Halves round away from zero: 12.5 with "0" gives 13, where half-to-even would give 12. A
// negative that rounds to zero loses its sign, and "#" decimals drop trailing zeros.
INSTANTIATE_TEST_SUITE_P(Pictures, FormatNumber,
                         ::testing::Values(Format{12.5, "###0.000", "12.500"}, Format{0, "###0.000", "0.000"},
                                           Format{-3.25, "0.000", "-3.250"}, Format{2.0005, "0.000", "2.001"},
                                           Format{-2.0005, "0.000", "-2.001"}, Format{0.0004, "0.000", "0.000"},
                                           Format{-0.0004, "0.000", "0.000"},
                                           Format{1234567.891, "#,##0.000", "1,234,567.891"},
                                           Format{999.9996, "#,##0.000", "1,000.000"}, Format{12.5, "0", "13"},
                                           Format{1e-7, "0.00", "0.00"}, Format{12.5, "#,##0.##", "12.5"},
                                           Format{123456789012.0, "0", "123456789012"}));

TEST(Numbers, NeverFollowTheProcessLocale) {
    // German swaps the roles of comma and point, so any use of the default locale would change
    // these results.
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(formatWeight(1234.5), "1234.500");
    bool ok = false;
    EXPECT_DOUBLE_EQ(parseLocaleFreeNumber(QStringLiteral("1,234.5"), &ok), 1234.5);
    EXPECT_TRUE(ok);
    parseLocaleFreeNumber(QStringLiteral("12a"), &ok);
    EXPECT_FALSE(ok);
    // The default is process-wide, so it is reset for later tests.
    QLocale::setDefault(QLocale::c());
}

TEST(Dates, AreDayMonthYear) {
    EXPECT_EQ(formatDate(QDate(2026, 3, 7)), "07/03/2026");
    EXPECT_EQ(parseDate(QStringLiteral("07/03/2026")), QDate(2026, 3, 7));
    EXPECT_FALSE(parseDate(QStringLiteral("2026-03-07")).isValid());
    const QDateTime a(QDate(2026, 1, 1), QTime(12, 0));
    // The result is first minus second, in days: 10800 s / 86400 s = 0.125.
    EXPECT_DOUBLE_EQ(dayDifference(a.addSecs(3 * 3600), a), 0.125);
}

}  // namespace
