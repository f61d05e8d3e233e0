#include "common/numbers.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <clocale>
#include <cstdlib>
#include <string>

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

// The host's process in a plant whose terminals write "1.234,5": the C library's numeric locale (set from the
// environment, as a Qt application does) and Qt's default locale both use the decimal comma. A locale of the
// machine when it has one, else compiled for the test from the system's locale sources into a folder of its own.
class ProcessoAlemao {
public:
    ProcessoAlemao() {
        anterior_ = setlocale(LC_NUMERIC, nullptr);
        locpath_ = qgetenv("LOCPATH");
        if (!setlocale(LC_NUMERIC, kNome) && pasta_.isValid()) {
            QProcess::execute(QStringLiteral("localedef"),
                              {QStringLiteral("-c"), QStringLiteral("-i"), QStringLiteral("de_DE"),
                               QStringLiteral("-f"), QStringLiteral("UTF-8"), pasta_.filePath(kNome)});
            qputenv("LOCPATH", QFile::encodeName(pasta_.path()));
            setlocale(LC_NUMERIC, kNome);
        }
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    ~ProcessoAlemao() {
        QLocale::setDefault(QLocale::c());
        setlocale(LC_NUMERIC, anterior_.c_str());
        if (locpath_.isNull())
            qunsetenv("LOCPATH");
        else
            qputenv("LOCPATH", locpath_);
    }

private:
    static constexpr const char* kNome = "de_DE.UTF-8";
    std::string anterior_;
    QByteArray locpath_;
    QTemporaryDir pasta_;
};

struct Lido {
    const char* texto;
    double valor;
    bool ok;
};

// Numbers are read and written with "." as the decimal and "," as the thousands separator whatever the process
// locale: a conversion of the C library (strtod, std::stod, printf) or of Qt's default locale would read "1234.5"
// as 1234 or "12,5" as 12.5, and write "1234,500".
TEST(Numbers, NeverFollowTheProcessLocale) {
    const ProcessoAlemao alemao;
    // The locale is really in force, or the test could not see the fault it is about.
    ASSERT_EQ(std::strtod("0,5", nullptr), 0.5) << "no de_DE locale (Debian package locales)";
    ASSERT_EQ(QLocale().toString(1.5), QStringLiteral("1,5"));

    EXPECT_EQ(formatWeight(1234.5).toStdString(), "1234.500");
    EXPECT_EQ(formatNumber(1234567.25, QStringLiteral("#,##0.000")).toStdString(), "1,234,567.250");
    for (const Lido& l :
         {Lido{"1234.5", 1234.5, true}, Lido{"1,234.5", 1234.5, true}, Lido{"0.125", 0.125, true},
          Lido{" -7.25 ", -7.25, true}, Lido{"12,5", 125, true}, Lido{"12a", 0, false}, Lido{"", 0, false}}) {
        SCOPED_TRACE(l.texto);
        bool ok = !l.ok;
        EXPECT_DOUBLE_EQ(parseLocaleFreeNumber(QString::fromLatin1(l.texto), &ok), l.valor);
        EXPECT_EQ(ok, l.ok);
    }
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
