/*
 * Tests the store number helpers: reading the number a text begins with, writing a double as text,
 * respelling a whole-text number plainly, rounding, and clamping a double to an int. Most tests
 * walk a table of cases, and SCOPED_TRACE puts each input into any failure so the failing row can
 * be found.
 */
#include "store/numbers.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Going by the table, numericValue skips leading spaces and tabs, then reads an optional minus,
// digits and at most one point, and stops at the first other character. With no digits it gives 0.
// So "1.2.3" stops at the second point and gives 1.2. "1e5" gives 1 because no exponent is read.
// "+1" and a leading no-break space give 0.
TEST(NumericValue, TakesTheNumberATextBeginsWith)
{
    const struct
    {
        QString text;
        double value;
    } cases[] = {
        {u"12.3"_s, 12.3},
        {u"  -4.5x"_s, -4.5},
        {u"\t9"_s, 9},
        {u"54"_s, 54},
        {u"0.1"_s, 0.1},
        {u"7 8"_s, 7},
        {u"1.2.3"_s, 1.2},
        {u"3."_s, 3},
        {u".5"_s, 0.5},
        {u""_s, 0},
        {u"-"_s, 0},
        {u"abc"_s, 0},
        {u"--1"_s, 0},
        {u"- 1"_s, 0},
        {u"+1"_s, 0},
        {u"1e5"_s, 1},
        {u"1,5"_s, 1},
        {u"\u00A05"_s, 0},
        {u"-0"_s, 0},
        {u"007"_s, 7},
        {u"999999999"_s, 999999999},
        {u"1234567890"_s, 1234567890},
        {u"123456789012345678"_s, 123456789012345678.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(store::numericValue(c.text), c.value);
    }
    // -0.0 == 0.0 is true, so EXPECT_EQ cannot show the sign of a zero, and signbit checks it
    // directly; the parsed "-0.0" must come back as positive zero.
    EXPECT_FALSE(std::signbit(store::numericValue(u"-0.0"_s)));
    // 400 nines are beyond the range of a double, so the expected result is infinity rather than a
    // cut-off or wrapped value.
    EXPECT_EQ(store::numericValue(QString(400, u'9')), std::numeric_limits<double>::infinity());
}

// The rows show up to 15 significant digits, rounded, with trailing zeros and any trailing point
// dropped, and never an exponent. 123456789012345678 rounds to 123456789012346 and is padded with
// zeros to "123456789012346000". The error of 0.1 + 0.2 lies past the fifteenth digit, so that sum
// is written as "0.3". Negative zero is written "0".
TEST(NumberText, WritesTheShortestFormOfFifteenDigitsWithoutExponent)
{
    const struct
    {
        double value;
        const char *text;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {0.57, "0.57"},
        {-0.57, "-0.57"},
        {12.3, "12.3"},
        {100, "100"},
        {-3, "-3"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {2.5e-7, "0.00000025"},
        {999999999999999, "999999999999999"},
        {1e15, "1000000000000000"},
        {123456789012345678.0, "123456789012346000"},
        {99.99999999999999, "100"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(store::numberText(c.value), QString::fromLatin1(c.text));
    }
}

// A text that is a number through and through, in any spelling the parser reads, gets that
// number's text; any other text, and a number whose text would read as another, gets none.
TEST(PlainNumberText, SpellsAWholeTextNumberPlainlyAndNothingElse)
{
    const struct
    {
        QString text;
        std::optional<QString> plain;
    } cases[] = {
        {u"7"_s, u"7"_s},
        {u"007"_s, u"7"_s},
        {u"05"_s, u"5"_s},
        {u"00"_s, u"0"_s},
        {u"5.0"_s, u"5"_s},
        {u"5."_s, u"5"_s},
        {u"5.50"_s, u"5.5"_s},
        {u".5"_s, u"0.5"_s},
        {u"-0"_s, u"0"_s},
        {u"-0.0"_s, u"0"_s},
        {u"-007"_s, u"-7"_s},
        {u"-.5"_s, u"-0.5"_s},
        {u"123456789012345"_s, u"123456789012345"_s},
        {u"+5"_s, std::nullopt},
        {u" 5"_s, std::nullopt},
        {u"5 "_s, std::nullopt},
        {u"5a"_s, std::nullopt},
        {u"x"_s, std::nullopt},
        {u"1e3"_s, std::nullopt},
        {u"1,5"_s, std::nullopt},
        {u"1.2.3"_s, std::nullopt},
        {u"--5"_s, std::nullopt},
        {u"5-"_s, std::nullopt},
        {u"-"_s, std::nullopt},
        {u"."_s, std::nullopt},
        {u"-."_s, std::nullopt},
        {QString(), std::nullopt},
        {u"\u00A05"_s, std::nullopt},
        {u"12345678901234567890"_s, std::nullopt},
        {u"0.1234567890123456789"_s, std::nullopt},
        // More than 15 significant digits keeps its spelling, even where the nearest double's
        // text would read back as that double.
        {u"99999999999999999999"_s, std::nullopt},
        {u"1.00000000000000000001"_s, std::nullopt},
        {u"9.99999999999999999"_s, std::nullopt},
        {u"1234567890123456"_s, std::nullopt},
        {u"100000000000000000000"_s, u"100000000000000000000"_s},
        {u"000000000000000000007.000000000000000000"_s, u"7"_s},
        {u"0.00000000000000000000123"_s, u"0.00000000000000000000123"_s},
        {QString(400, u'9'), std::nullopt},
    };
    for (const auto &c : cases) {
        // Only 30 characters are kept, so the trace of the 400-nine case stays short.
        SCOPED_TRACE(c.text.left(30).toStdString());
        EXPECT_EQ(store::plainNumberText(c.text), c.plain);
    }
}

// The blank takes the place a minus sign would fill, so zero gets one too.
TEST(NumberText, LeadingBlankOnlyBeforeANumberThatIsNotNegative)
{
    EXPECT_EQ(store::numberTextWithBlank(3), u" 3"_s);
    EXPECT_EQ(store::numberTextWithBlank(0), u" 0"_s);
    EXPECT_EQ(store::numberTextWithBlank(-0.5), u"-0.5"_s);
}

// Worked through with -2.25: shifted by ten it is -22.5, adding a half gives -22, and the floor of
// that, shifted back, is -2.2. So a half rounds toward positive infinity, not away from zero.
// wholePart takes the floor rather than truncating, which is why -0.5 gives -1.
TEST(Rounding, HalfUpIsFloorOfShiftedValuePlusHalf)
{
    EXPECT_EQ(store::roundOneDecimal(2.25), 2.3);
    EXPECT_EQ(store::roundOneDecimal(2.24), 2.2);
    EXPECT_EQ(store::roundOneDecimal(-2.25), -2.2);
    EXPECT_EQ(store::roundTwoDecimals(0.125), 0.13);
    EXPECT_EQ(store::roundTwoDecimals(-0.125), -0.12);
    EXPECT_EQ(store::wholePart(-0.5), -1);
    EXPECT_EQ(store::wholePart(9.99), 9);
}

// A number from a file far out of range, or not a number at all, still becomes an integer
// without overflow: held within the range asked for, or the range of an int.
TEST(ClampedWhole, HoldsEveryValueWithinTheRangeBeforeConverting)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr int intMin = std::numeric_limits<int>::min();
    // 2147483648 is one above intMax and -2147483649 one below intMin, so those rows test the
    // clamp right at the edges of int.
    constexpr int intMax = std::numeric_limits<int>::max();
    const struct
    {
        double value;
        int bar;   // within -3 .. 54
        int whole; // within the range of an int
    } cases[] = {
        {1e23, 54, intMax},
        {-1e23, -3, intMin},
        {inf, 54, intMax},
        {-inf, -3, intMin},
        {std::numeric_limits<double>::quiet_NaN(), 0, 0},
        {2147483648.0, 54, intMax},
        {-2147483649.0, -3, intMin},
        {12.7, 12, 12},
        {-0.5, -1, -1},
        {60, 54, 60},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(store::clampedWhole(c.value, -3, 54), c.bar);
        // 60 fits in an int, so it is kept without bounds but held to 54 with them.
        EXPECT_EQ(store::clampedWhole(c.value), c.whole);
    }
    // The texts as a file may hold them.
    for (const auto &[text, whole] : {std::pair{u"100000000000000000000000"_s, intMax},
                                      {u"-100000000000000000000000"_s, intMin},
                                      {u"1e23"_s, 1},
                                      {u"nan"_s, 0},
                                      {u"inf"_s, 0},
                                      {QString(400, u'9'), intMax}}) {
        SCOPED_TRACE(text.left(30).toStdString());
        // Through numericValue, "1e23" reads as 1, and "nan" and "inf" read as 0, because the
        // parser takes no exponent and no words. Long digit runs become huge or infinite doubles,
        // which clamp to intMin or intMax.
        EXPECT_EQ(store::clampedWhole(store::numericValue(text)), whole);
    }
}

} // namespace
