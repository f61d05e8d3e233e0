/*
 * Pins down the text form in which values go to PostgreSQL and come back. numberText and
 * parseNumber cover plain numbers, toWire turns a QVariant into text or raw bytes, and fromWire
 * builds a typed QVariant from result text, its length and a field type.
 */
#include "db/values.h"

#include <gtest/gtest.h>
#include <QDate>
#include <QDateTime>
#include <QLocale>

namespace {

TEST(NumberText, IsShortestAndNeverUsesTheLocale) {
    // Brazilian Portuguese writes a decimal comma, so a conversion that followed the default
    // locale would give 12,5 here. The default belongs to the whole process, hence the C locale
    // set at the end.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    EXPECT_EQ(db::numberText(12.5), "12.5");
    EXPECT_EQ(db::numberText(0.1), "0.1");
    EXPECT_EQ(db::numberText(-3.0), "-3");
    EXPECT_EQ(db::numberText(1234567.125), "1234567.125");
    bool ok = false;
    EXPECT_DOUBLE_EQ(db::parseNumber(u"12.345", &ok), 12.345);
    EXPECT_TRUE(ok);
    db::parseNumber(u"12,345", &ok);
    EXPECT_FALSE(ok);
    db::parseNumber(u"", &ok);
    EXPECT_FALSE(ok);
    QLocale::setDefault(QLocale::c());
}

TEST(Wire, ValuesTravelAsTextThatPostgresReads) {
    EXPECT_TRUE(db::toWire(QVariant()).isNull);
    EXPECT_EQ(db::toWire(QVariant(2.5)).data, "2.5");
    EXPECT_EQ(db::toWire(QVariant(true)).data, "true");
    EXPECT_EQ(db::toWire(QVariant(QDate(2026, 12, 15))).data, "2026-12-15");
    EXPECT_EQ(db::toWire(QVariant(QDateTime(QDate(2026, 12, 15), QTime(8, 30, 5)))).data, "2026-12-15 08:30:05.000");
    // The size is passed because the first byte is zero, where a plain C string would end.
    const db::WireValue bytes = db::toWire(QVariant(QByteArray("\x00\x01", 2)));
    EXPECT_TRUE(bytes.binary);
    EXPECT_EQ(bytes.data.size(), 2);
}

TEST(Wire, ResultTextBecomesTypedValues) {
    EXPECT_EQ(db::fromWire("42", 2, db::FieldType::Integer).typeId(), QMetaType::Int);
    EXPECT_DOUBLE_EQ(db::fromWire("1234.500", 8, db::FieldType::Float).toDouble(), 1234.5);
    EXPECT_EQ(db::fromWire("2026-12-15", 10, db::FieldType::Date).toDate(), QDate(2026, 12, 15));
    EXPECT_EQ(db::fromWire("2026-12-15 08:30:05.25", 22, db::FieldType::DateTime).toDateTime(),
              QDateTime(QDate(2026, 12, 15), QTime(8, 30, 5, 250)));
    // Hex form of bytea: the 8 characters are a backslash, an x and three pairs, which decode to 3
    // bytes.
    EXPECT_EQ(db::fromWire("\\x0001ff", 8, db::FieldType::Blob).toByteArray(), QByteArray("\x00\x01\xff", 3));
    EXPECT_EQ(db::fromWire("t", 1, db::FieldType::Boolean).toBool(), true);
}

}  // namespace
