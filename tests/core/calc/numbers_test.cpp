/*
 * Pins the results of rounding, writing and reading numbers with fixed tables of input and
 * expected output. Most groups follow one path: a row of a table reaches the test body through
 * GetParam(), and a lambda turns the same row into the name of its test. The formatting tests
 * compare text, the parsing tests compare doubles exactly, and refused input must throw Failure
 * with a message that quotes the typed text. Two tests join both directions by parsing what
 * formatNumber wrote. The tests share no state, so they can run in any order.
 */
#include "core/calc/failure.h"
#include "core/calc/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <random>
#include <sstream>

using namespace karteno;

namespace {

struct RoundCase {
    double x;
    int decimals;
    double expected;
};

using karteno::casenames::indexedName;

// Ten significant digits keep the test names short: 15.666666666666666 becomes 15.66666667. This
// text serves the names alone, since it can hide how a double is really stored.
std::string shortText(double x)
{
    std::ostringstream text;
    text << std::setprecision(10) << x;
    return text.str();
}

// googletest finds this overload through the namespace of RoundCase, so it has to stay beside the
// type; without it a failing row is printed as raw bytes. Seventeen digits show which side of a
// half the stored double lies on: 0.015 prints as 0.014999999999999999.
void PrintTo(const RoundCase &c, std::ostream *out)
{
    *out << std::setprecision(17) << c.x << " to " << c.decimals << " decimals -> " << c.expected;
}

class RoundHalfUpTest : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundHalfUpTest, RoundsTheStoredDouble)
{
    const RoundCase c = GetParam();
    // The comparison is exact, with no tolerance, so the result must be the very double that the
    // literal in the table gives. Zero is the one exception, as -0.0 and 0.0 compare equal.
    EXPECT_EQ(roundHalfUp(c.x, c.decimals), c.expected) << c.x << " at " << c.decimals;
}

// The sign matters: -1.237 at two decimals gives -1.23, where rounding to the nearest would give
// -1.24. That fits adding a half and then cutting the fraction: -123.7 + 0.5 = -123.2, cut to
// -123.
INSTANTIATE_TEST_SUITE_P(Values, RoundHalfUpTest,
                         testing::Values(RoundCase{0.015, 2, 0.01},   // stored just below 0.015
                                         RoundCase{12.345, 2, 12.35}, // stored just above
                                         RoundCase{2.675, 2, 2.67},   // stored just below
                                         RoundCase{0.105, 2, 0.1},    //
                                         RoundCase{0.125, 2, 0.13},   // an exact half rounds up
                                         RoundCase{2.5, 0, 3},        //
                                         RoundCase{-1.237, 2, -1.23}, // negatives truncate toward zero
                                         RoundCase{-0.004, 2, 0.0},   //
                                         RoundCase{59.875, 2, 59.88}, //
                                         RoundCase{0.92770909, 3, 0.928}, RoundCase{0.4903325, 3, 0.49},
                                         RoundCase{70.60788, 1, 70.6}, RoundCase{102.969825, 1, 103},
                                         RoundCase{15.666666666666666, 3, 15.667},
                                         RoundCase{1188.56598, 1, 1188.6},
                                         RoundCase{621.1180124223603, 0, 621}, RoundCase{1e15, 3, 1e15}),
                         [](const testing::TestParamInfo<RoundCase> &info) {
                             return indexedName(info, shortText(info.param.x));
                         });

struct FormatCase {
    double x;
    const char *expected;
};

void PrintTo(const FormatCase &c, std::ostream *out)
{
    *out << std::setprecision(17) << c.x << " -> \"" << c.expected << '"';
}

class FormatNumberTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, GeneralFormatWith15Digits)
{
    EXPECT_EQ(formatNumber(GetParam().x), QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormatNumberTest,
    testing::Values(FormatCase{0.5, "0.5"}, FormatCase{1200, "1200"}, FormatCase{0, "0"},
                    FormatCase{-0.0, "0"}, FormatCase{12.35, "12.35"}, FormatCase{0.0005, "0.0005"},
                    FormatCase{1235, "1235"}, FormatCase{0.0001, "0.0001"}, FormatCase{0.00005, "5E-5"},
                    FormatCase{1e16, "1E16"}, FormatCase{1.5e20, "1.5E20"}, FormatCase{1e15, "1E15"},
                    FormatCase{999999999999999, "999999999999999"}, FormatCase{-1.23, "-1.23"},
                    FormatCase{1.0 / 3, "0.333333333333333"}, FormatCase{-2.5e-7, "-2.5E-7"},
                    FormatCase{0.1 + 0.2, "0.3"}, FormatCase{123456.789, "123456.789"}),
    [](const testing::TestParamInfo<FormatCase> &info) { return indexedName(info, info.param.expected); });

// Four significant digits for reading, half up on the stored double and
// never into the integer part.
class FormatSignificantTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatSignificantTest, FourDigitsWholeNumbersWhole)
{
    EXPECT_EQ(formatSignificant(GetParam().x, 4), QString::fromUtf8(GetParam().expected));
}

// The place of the first digit sets the decimals: 119.84 has three integer digits and keeps one
// decimal, 0.021549 keeps five and gives 0.02155. Unlike roundHalfUp, negatives round by their
// magnitude here: -29.5354 gives -29.54, while the rule of the first table would give -29.53.
INSTANTIATE_TEST_SUITE_P(
    Values, FormatSignificantTest,
    testing::Values(FormatCase{5.0868640844129194, "5.087"}, // i of H-600×200×11×17
                    FormatCase{119.84031929054418, "119.8"}, // Λ at F = 235
                    FormatCase{47920.151326710813, "47920"}, // whole numbers stay whole
                    FormatCase{1928870.075, "1928870"},      //
                    FormatCase{1134.8093119286704, "1135"},  //
                    FormatCase{0.021549604783964043, "0.02155"}, FormatCase{0.29037832062947767, "0.2904"},
                    FormatCase{6.25, "6.25"}, // no trailing zeros
                    FormatCase{54, "54"}, FormatCase{0, "0"},
                    FormatCase{1.0625, "1.063"}, // an exact half rounds up
                    FormatCase{1.0005, "1"},     // stored just below the half
                    FormatCase{2.0005, "2.001"}, // stored just above
                    FormatCase{9.99951, "10"},   // the carry adds a digit
                    FormatCase{999.96, "1000"}, FormatCase{0.00099996, "0.001"},
                    FormatCase{-29.535409689589797, "-29.54"}, FormatCase{1.5e-7, "1.5E-7"}),
    [](const testing::TestParamInfo<FormatCase> &info) { return indexedName(info, info.param.expected); });

class ParseNumberAccepts : public testing::TestWithParam<std::pair<const char *, double>> {};

TEST_P(ParseNumberAccepts, GivesTheNearestDouble)
{
    EXPECT_EQ(parseNumber(QString::fromUtf8(GetParam().first)), GetParam().second);
}

// A missing digit on one side of the point, a plus sign and blanks around the number are all
// allowed. Underflow is no error: 1e-400 is below the smallest double and reads as 0.
INSTANTIATE_TEST_SUITE_P(Values, ParseNumberAccepts,
                         testing::Values(std::pair{"12.5", 12.5}, std::pair{"-2.50", -2.5},
                                         std::pair{"+3", 3.0}, std::pair{".5", 0.5}, std::pair{"5.", 5.0},
                                         std::pair{"1e3", 1000.0}, std::pair{"1.5E-2", 0.015},
                                         std::pair{"2E+2", 200.0}, std::pair{" 7 ", 7.0},
                                         std::pair{"\t8", 8.0}, std::pair{"0.1", 0.1},
                                         std::pair{"1e-400", 0.0}),
                         [](const testing::TestParamInfo<std::pair<const char *, double>> &info) {
                             return indexedName(info, info.param.first);
                         });

class ParseNumberRejects : public testing::TestWithParam<const char *> {};

TEST_P(ParseNumberRejects, WithTheFloatMessage)
{
    const QString text = QString::fromUtf8(GetParam());
    try {
        parseNumber(text);
        FAIL() << "accepted " << GetParam();
    } catch (const Failure &failure) {
        EXPECT_EQ(failure.message(), QStringLiteral("'%1' は浮動小数点数ではありません").arg(text));
    }
    // The wider type must not widen the range. An 80-bit long double could hold 1e400, yet the
    // text is refused here just as parseNumber refuses it.
    EXPECT_THROW(parseNumberExtended(text), Failure);
}

// Several rows are texts that strtod would take, wholly or in part: inf, nan, 0x10, and the
// leading 12 of 12a. Others have valid syntax but exceed the largest double, such as 1e400 and
// -1e309, and they get the same message as a malformed text.
INSTANTIATE_TEST_SUITE_P(Values, ParseNumberRejects,
                         testing::Values("", " ", "abc", "12a", "inf", "nan", "-INF", "0x10", "1,5", "1e",
                                         "1e+", ".", "-", "+-1", "1.2.3", "1e400", "-1e309", "1 2", "１２",
                                         "12m"),
                         [](const testing::TestParamInfo<const char *> &info) {
                             return indexedName(info, info.param);
                         });

// Rounded to 15 digits, the largest double is written slightly above its true value of about
// 1.7976931348623157E308, so a plain conversion would overflow. Reading must map that text back to
// the largest double, with either sign, and still refuse the next 15-digit text.
TEST(ParseNumber, ReadsBackTheLargestDoubleAsWritten)
{
    const double largest = std::numeric_limits<double>::max();
    EXPECT_EQ(formatNumber(largest), QStringLiteral("1.79769313486232E308"));
    EXPECT_EQ(parseNumber(formatNumber(largest)), largest);
    EXPECT_EQ(parseNumber(formatNumber(-largest)), -largest);
    EXPECT_THROW(parseNumber(QStringLiteral("1.79769313486233E308")), Failure);
}

// Needs a long double with more precision than a double; if the two had the same format, both
// sides of the first check would be equal.
TEST(ParseNumberExtended, KeepsSixtyFourBits)
{
    // 0.1 to 64 bits differs from the double nearest to 0.1.
    EXPECT_NE(parseNumberExtended(QStringLiteral("0.1")), static_cast<long double>(0.1));
    EXPECT_EQ(parseNumberExtended(QStringLiteral("0.1")), 0.1L);
}

TEST(FormatNumber, RoundTripsFifteenDigitValues)
{
    // The fixed seed gives the same sequence on each run, so a failure can be repeated.
    std::mt19937_64 random(20261221);
    std::uniform_int_distribution<long long> mantissa(1, 999999999999999LL);
    std::uniform_int_distribution<int> digits(1, 15);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int i = 0; i < 20000; ++i) {
        long long m = mantissa(random);
        const int keep = digits(random);
        // Cuts the mantissa to at most `keep` digits, so short numbers are tried as well as full
        // ones. With keep = 3 the bound is 10^15 / 10^12 = 1000, and the division goes on until m
        // is at most 999.
        while (m >= 1000000000000000LL / static_cast<long long>(std::pow(10, 15 - keep)) && m > 9)
            m /= 10;
        const QString text = QStringLiteral("%1E%2").arg(m).arg(exponent(random));
        const double x = (i % 2 ? -1 : 1) * parseNumber(text);
        // Exact equality can be asked for because a decimal of up to 15 digits survives the way
        // through a double and back, and these exponents stay far from overflow and underflow.
        EXPECT_EQ(parseNumber(formatNumber(x)), x)
            << text.toStdString() << " -> " << formatNumber(x).toStdString();
    }
}

TEST(ParseInteger, AcceptsDecimalIntegersOnly)
{
    EXPECT_EQ(parseInteger(QStringLiteral("-1")), -1);
    EXPECT_EQ(parseInteger(QStringLiteral("5")), 5);
    EXPECT_EQ(parseInteger(QStringLiteral("-2147483648")), -2147483648LL);
    // The range is that of a 32-bit integer: -2147483648 passes above, 2147483648 is one too
    // large. 1.0 and 1e2 are refused although their values are whole, so the form of the text
    // decides.
    for (const char *bad : {"", "1.0", "abc", "2147483648", "0x1", "1e2"}) {
        try {
            parseInteger(QString::fromUtf8(bad));
            FAIL() << bad;
        } catch (const Failure &failure) {
            EXPECT_EQ(failure.message(),
                      QStringLiteral("''%1'' は整数ではありません").arg(QString::fromUtf8(bad)));
        }
    }
}

struct HalfWidthCase {
    const char *typed;
    const char *expected;
};

void PrintTo(const HalfWidthCase &c, std::ostream *out)
{
    *out << c.typed << " -> " << c.expected;
}

class HalfWidthNumberText : public testing::TestWithParam<HalfWidthCase> {};

// Characters outside the converted set pass through unchanged, so a mistyped text is not turned
// into a different number: the full-width comma in １，５ stays a comma and never yields 1.5.
TEST_P(HalfWidthNumberText, MakesDigitsPointAndMinusHalfWidth)
{
    const HalfWidthCase &c = GetParam();
    EXPECT_EQ(halfWidthNumberText(QString::fromUtf8(c.typed)), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Texts, HalfWidthNumberText,
                         testing::Values(HalfWidthCase{"４０", "40"},                         //
                                         HalfWidthCase{"０１２３４５６７８９", "0123456789"}, //
                                         HalfWidthCase{"－２．５", "-2.5"}, // full-width hyphen-minus
                                         HalfWidthCase{"−１", "-1"},        // the minus sign U+2212
                                         HalfWidthCase{"1２.5", "12.5"},    // mixed
                                         HalfWidthCase{"１e３", "1e3"},     //
                                         HalfWidthCase{"ー１", "ー1"},      // a long vowel mark is no minus
                                         HalfWidthCase{"＋１", "＋1"},      //
                                         HalfWidthCase{"１，５", "1，5"},   // nor is a comma a point
                                         HalfWidthCase{"abc", "abc"},       //
                                         HalfWidthCase{"", ""}),
                         [](const testing::TestParamInfo<HalfWidthCase> &info) {
                             return indexedName(info, info.param.expected);
                         });

TEST(HalfWidthNumberText, GivesTextsThatParse)
{
    // isNumber does not accept full-width text itself, so the conversion has to come before the
    // check or the parse.
    EXPECT_FALSE(isNumber(QStringLiteral("－２．５")));
    EXPECT_EQ(parseNumber(halfWidthNumberText(QStringLiteral("－２．５"))), -2.5);
}

} // namespace
