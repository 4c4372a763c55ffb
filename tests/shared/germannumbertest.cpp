/*
 * Checks the conversion between German number text and num::Units, whole numbers that count
 * ten-thousandths, so 1 is 10000 units. The tests run tables of cases through the strict and the
 * grouped reading, the formatters, and the conversions from stored values and doubles. Reading
 * gives an empty optional for text that is not a number, and formatting rounds only as far as the
 * form asks.
 */
#include "text/germannumber.h"

#include <gtest/gtest.h>

using namespace dvl;

namespace {

// An empty optional in units marks a text that has to be refused, as distinct from one that reads
// as 0.
struct Reading {
    const char *text;
    std::optional<num::Units> units;
};

TEST(GermanNumberTest, ReadsSignDigitsAndOneComma) {
    // "12,50" is 12.5 * 10000 = 125000 units. "0,00005" is half a unit and rounds up to 1. Blanks
    // around the number are dropped, one inside it is an error, and so is a point even where it
    // would group correctly.
    const Reading cases[] = {
        {"12,50", 125000},
        {"-3", -30000},
        {"+0,5", 5000},
        {" 7 ", 70000},
        {"0,00005", 1},
        {"1999999998,01", 19999999980100},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"1.234,50", std::nullopt},
        {"12.5", std::nullopt},
        {"1,2,3", std::nullopt},
        {"-", std::nullopt},
        {"1 2", std::nullopt},
        {"123456789012345", std::nullopt},
    };
    for (const Reading &c : cases)
        EXPECT_EQ(num::parse(QString::fromUtf8(c.text)), c.units) << c.text;
}

TEST(GermanNumberTest, GroupedReadingTakesOnlyWellFormedThousands) {
    // The first group may have one to three digits, each later one exactly three: "1234.567" fails
    // on the first group, "1.2345" on the last. Points are optional, so "12,5" still reads.
    const Reading cases[] = {
        {"1.234,50", 12345000},   {"12.345.678", 123456780000}, {"12,5", 125000},
        {"12.5", std::nullopt},   {"1234.567", std::nullopt},   {".123", std::nullopt},
        {"1..234", std::nullopt}, {"1.2345", std::nullopt},
    };
    for (const Reading &c : cases)
        EXPECT_EQ(num::parseGrouped(QString::fromUtf8(c.text)), c.units) << c.text;
}

TEST(GermanNumberTest, FourFormsOfOneValue) {
    struct Forms {
        num::Units value;
        const char *plain, *number, *fixed, *currency;
    };
    // plain keeps every decimal there is and drops trailing zeros; the other three forms show two
    // decimals, and number and currency group the thousands.
    const Forms cases[] = {
        {987654000, "98765,4", "98.765,40", "98765,40", "98.765,40 €"},
        {0, "0", "0,00", "0,00", "0,00 €"},
        {-12345000, "-1234,5", "-1.234,50", "-1234,50", "-1.234,50 €"},
        // Two decimals round half away from zero only when formatted.
        {50, "0,005", "0,01", "0,01", "0,01 €"},
        {-50, "-0,005", "-0,01", "-0,01", "-0,01 €"},
        {19999999980100, "1999999998,01", "1.999.999.998,01", "1999999998,01", "1.999.999.998,01 €"},
        {9999990000000000, "999999000000", "999.999.000.000,00", "999999000000,00", "999.999.000.000,00 €"},
    };
    for (const Forms &c : cases) {
        EXPECT_EQ(num::plain(c.value), QString::fromUtf8(c.plain)) << c.value;
        EXPECT_EQ(num::number(c.value), QString::fromUtf8(c.number)) << c.value;
        EXPECT_EQ(num::fixed(c.value), QString::fromUtf8(c.fixed)) << c.value;
        EXPECT_EQ(num::currency(c.value), QString::fromUtf8(c.currency)) << c.value;
    }
    // A plain blank before the sign, not the no-break space of the locale.
    EXPECT_FALSE(num::currency(1).contains(QChar(0x00A0)));
}

TEST(GermanNumberTest, TheNumberFormWithOtherCountsOfDecimals) {
    struct Case {
        num::Units value;
        int decimals;
        const char *text;
    };
    // 15000 units are 1.5 and become "2" without decimals. -400 units are -0.04: at one decimal
    // nothing is left of them, and the minus goes too.
    const Case cases[] = {
        {125000, 1, "12,5"},      {125000, 2, "12,50"},      {12345000, 1, "1.234,5"},
        {1250, 1, "0,1"},         {-1250, 1, "-0,1"},        {500, 1, "0,1"},
        {12345678, 4, "1.234,5678"}, {15000, 0, "2"},          {-400, 1, "0,0"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(num::number(c.value, c.decimals), QString::fromUtf8(c.text)) << c.value << " " << c.decimals;
}

TEST(GermanNumberTest, UnitsOfStoredValues) {
    EXPECT_EQ(num::unitsOf(QVariant(12.5)), 125000);
    // A double cannot hold 999999999.99 exactly, yet the units have to come out as the exact whole
    // number.
    EXPECT_EQ(num::unitsOf(QVariant(999999999.99)), 9999999999900);
    EXPECT_EQ(num::unitsOf(QVariant(3)), 30000);
    // Stored text is read with grouping points allowed, unlike num::parse, which refuses them.
    EXPECT_EQ(num::unitsOf(QVariant(QStringLiteral("1.234,5"))), 12345000);
    EXPECT_EQ(num::unitsOf(QVariant()), std::nullopt);
    EXPECT_EQ(num::unitsOf(QVariant(QStringLiteral("abc"))), std::nullopt);
    EXPECT_EQ(num::parseDouble(QStringLiteral("0,19")), 0.19);
    EXPECT_EQ(num::parseDouble(QStringLiteral("0.19")), std::nullopt);
    EXPECT_EQ(num::plainDouble(0.19), QStringLiteral("0,19"));
}

} // namespace
