// The number texts against the first implementations of their rules, kept
// here as the reference: formatNumber gives the same text for every kind of
// double, parseNumber the same double for every kind of number text (the C
// library's conversion), and neither needs the heap for a short number.

#include "core/calc/failure.h"
#include "core/calc/numbers.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

// Heap allocations while counting is on: malloc, calloc and realloc of the
// C library are wrapped (operator new and QString both come through them).
// A sanitizer puts its own allocator there, so there is no count then.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KARTENO_OWN_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define KARTENO_OWN_ALLOCATOR 1
#endif
// Windows' C library has no __libc_ entry points to wrap.
#ifdef Q_OS_WIN
#define KARTENO_OWN_ALLOCATOR 1
#endif

namespace {
bool countingAllocations = false;
int allocations = 0;
} // namespace

#ifndef KARTENO_OWN_ALLOCATOR
extern "C" void *__libc_malloc(std::size_t size);
extern "C" void *__libc_calloc(std::size_t count, std::size_t size);
extern "C" void *__libc_realloc(void *p, std::size_t size);

extern "C" void *malloc(std::size_t size) noexcept
{
    allocations += countingAllocations;
    return __libc_malloc(size);
}

extern "C" void *calloc(std::size_t count, std::size_t size) noexcept
{
    allocations += countingAllocations;
    return __libc_calloc(count, size);
}

extern "C" void *realloc(void *p, std::size_t size) noexcept
{
    allocations += countingAllocations;
    return __libc_realloc(p, size);
}
#endif

namespace {

template <typename Work> int allocationsDuring(Work work)
{
    allocations = 0;
    countingAllocations = true;
    work();
    countingAllocations = false;
    return allocations;
}

} // namespace

namespace karteno {
namespace {

// The first implementation of the rule, through std::string.
std::string referenceFormat(double x)
{
    if (x == 0.0)
        return "0";
    if (std::isnan(x))
        return "NAN";
    if (std::isinf(x))
        return x > 0 ? "INF" : "-INF";

    std::array<char, 64> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::scientific, 14);
    const std::string scientific(buffer.data(), result.ptr);
    const bool negative = scientific.front() == '-';
    const std::size_t ePos = scientific.find('e');
    std::string digits;
    for (std::size_t i = 0; i < ePos; ++i) {
        if (scientific[i] >= '0' && scientific[i] <= '9')
            digits += scientific[i];
    }
    const int exponent = std::stoi(scientific.substr(ePos + 1));
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out = negative ? "-" : "";
    if (exponent >= -4 && exponent <= 14) {
        if (exponent >= 0) {
            const std::size_t intDigits = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= intDigits) {
                out += digits + std::string(intDigits - digits.size(), '0');
            } else {
                out += digits.substr(0, intDigits) + "." + digits.substr(intDigits);
            }
        } else {
            out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        }
    } else {
        out += digits.substr(0, 1);
        if (digits.size() > 1)
            out += "." + digits.substr(1);
        out += "E" + std::to_string(exponent);
    }
    return out;
}

double decimal(const std::string &text)
{
    return std::strtod(text.c_str(), nullptr);
}

// Each value and its neighbours up to `steps` doubles away on both sides.
void addWithNeighbours(std::vector<double> &values, double x, int steps)
{
    double up = x;
    double down = x;
    values.push_back(x);
    for (int k = 0; k < steps; ++k) {
        up = std::nextafter(up, std::numeric_limits<double>::infinity());
        down = std::nextafter(down, -std::numeric_limits<double>::infinity());
        values.push_back(up);
        values.push_back(down);
    }
}

// Mismatches are collected rather than reported one by one: a broken rule
// would otherwise print hundreds of thousands of lines.
void expectReferenceTexts(const std::vector<double> &values)
{
    int mismatches = 0;
    for (const double x : values) {
        for (const double signed_ : {x, -x}) {
            const std::string expected = referenceFormat(signed_);
            const QString text = formatNumber(signed_);
            if (text.toStdString() == expected)
                continue;
            if (++mismatches <= 10) {
                ADD_FAILURE() << std::hexfloat << signed_ << std::defaultfloat << ": " << text.toStdString()
                              << " instead of " << expected;
            }
        }
    }
    EXPECT_EQ(mismatches, 0) << "of " << 2 * values.size() << " values";
}

TEST(FormatNumberAgainstReference, RandomBitPatterns)
{
    // Every exponent alike, subnormals, infinities and NaNs included.
    std::mt19937_64 random(7341);
    std::vector<double> values;
    for (int i = 0; i < 200000; ++i)
        values.push_back(std::bit_cast<double>(random()));
    std::uniform_int_distribution<std::uint64_t> subnormal(1, (std::uint64_t{1} << 52) - 1);
    for (int i = 0; i < 20000; ++i)
        values.push_back(std::bit_cast<double>(subnormal(random)));
    expectReferenceTexts(values);
}

TEST(FormatNumberAgainstReference, DecimalsOfFifteenToSeventeenDigits)
{
    // Near the 15-digit rounding edges: texts with 15, 16 (often ending in 5,
    // half a unit of the 15th digit) and 17 digits, at every decade, with the
    // doubles next to them.
    std::mt19937_64 random(90210);
    std::uniform_int_distribution<long long> fifteen(100000000000000LL, 999999999999999LL);
    std::uniform_int_distribution<int> exponent(-324, 308);
    std::uniform_int_distribution<int> lastDigit(0, 9);
    std::vector<double> values;
    for (int i = 0; i < 40000; ++i) {
        const std::string digits = std::to_string(fifteen(random));
        const std::string m = digits.substr(0, 1) + "." + digits.substr(1);
        const std::string e = "e" + std::to_string(exponent(random));
        addWithNeighbours(values, decimal(m + e), 1);
        addWithNeighbours(values, decimal(m + "5" + e), 2);
        addWithNeighbours(values, decimal(m + std::to_string(lastDigit(random)) + "5" + e), 1);
    }
    expectReferenceTexts(values);
}

TEST(FormatNumberAgainstReference, ExactHalvesOfTheFifteenthDigit)
{
    // Doubles that lie exactly half way between two 15-digit texts.
    std::mt19937_64 random(1234);
    std::uniform_int_distribution<long long> thirteen(1000000000000LL, 9999999999999LL);
    std::uniform_int_distribution<long long> oddHalf(50000000000000LL, 449999999999999LL);
    std::vector<double> values;
    for (int i = 0; i < 20000; ++i) {
        for (const char *eighths : {".125", ".375", ".625", ".875"})
            values.push_back(decimal(std::to_string(thirteen(random)) + eighths));
        // 16-digit whole numbers ending in 5, below 2^53, and their halves.
        const double whole = static_cast<double>(oddHalf(random) * 20 + 5);
        for (int k = 0; k < 8; ++k)
            values.push_back(std::ldexp(whole, -k));
    }
    expectReferenceTexts(values);
}

TEST(FormatNumberAgainstReference, PowersOfTenAndTheNotationSwitch)
{
    std::vector<double> values;
    for (int e = -324; e <= 308; ++e) {
        const std::string p = "1e" + std::to_string(e);
        addWithNeighbours(values, decimal(p), 20);
        // Just below a power of ten: rounds up to it at 15 digits, or not.
        addWithNeighbours(values, decimal("9.999999999999995e" + std::to_string(e - 1)), 4);
        addWithNeighbours(values, decimal("9.99999999999999e" + std::to_string(e - 1)), 2);
    }
    // The switch to exponent form below 0.0001 and at 16 integer digits.
    for (const char *edge : {"0.0001", "0.00009999999999999995", "0.000099999999999999",
                             "0.00010000000000000005", "999999999999999", "999999999999999.5",
                             "999999999999999.4", "1e15", "99999999999999.95", "123456789012345.6"})
        addWithNeighbours(values, decimal(edge), 200);
    const double limits[] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::epsilon()};
    for (const double x : limits)
        addWithNeighbours(values, x, 50);
    expectReferenceTexts(values);
}

TEST(FormatNumberAgainstReference, RoundedResults)
{
    // What the result fields show: values rounded to 0 to 3 decimals.
    std::mt19937_64 random(5150);
    std::uniform_real_distribution<double> magnitude(-3, 7);
    std::uniform_int_distribution<int> decimals(0, 3);
    std::vector<double> values;
    for (int i = 0; i < 100000; ++i)
        values.push_back(roundHalfUp(std::pow(10.0, magnitude(random)), decimals(random)));
    expectReferenceTexts(values);
}

TEST(FormatNumberAgainstReference, SpecialValues)
{
    EXPECT_EQ(formatNumber(-0.0), QStringLiteral("0"));
    EXPECT_EQ(formatNumber(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("NAN"));
    EXPECT_EQ(formatNumber(-std::numeric_limits<double>::quiet_NaN()), QStringLiteral("NAN"));
    EXPECT_EQ(formatNumber(std::numeric_limits<double>::infinity()), QStringLiteral("INF"));
    EXPECT_EQ(formatNumber(-std::numeric_limits<double>::infinity()), QStringLiteral("-INF"));
    EXPECT_EQ(formatNumber(-std::numeric_limits<double>::denorm_min()),
              QStringLiteral("-4.94065645841247E-324"));
    expectReferenceTexts(
        {0.0, -0.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()});
}

// The first parseNumber after the syntax check: strtod in the C locale (the
// locale of a test program); beyond the largest double, the largest double
// for the texts up to the one that formatNumber writes for it, a refusal
// (nothing) for the others.
std::optional<double> referenceParse(const std::string &text)
{
    const std::size_t begin = text.find_first_not_of(" \t");
    const std::string trimmed = text.substr(begin, text.find_last_not_of(" \t") + 1 - begin);
    const double value = std::strtod(trimmed.c_str(), nullptr);
    if (std::isfinite(value))
        return value;
    if (std::fabs(std::strtold(trimmed.c_str(), nullptr)) <= 1.79769313486232E308L)
        return std::copysign(std::numeric_limits<double>::max(), value);
    return std::nullopt;
}

void expectReferenceValues(const std::vector<std::string> &texts)
{
    int mismatches = 0;
    for (const std::string &text : texts) {
        const std::optional<double> expected = referenceParse(text);
        std::optional<double> value;
        try {
            value = parseNumber(QString::fromStdString(text));
        } catch (const Failure &) {
        }
        if (value.has_value() == expected.has_value() &&
            (!value || std::bit_cast<std::uint64_t>(*value) == std::bit_cast<std::uint64_t>(*expected)))
            continue;
        if (++mismatches <= 10) {
            ADD_FAILURE() << text << ": " << std::hexfloat << value.value_or(NAN) << " instead of "
                          << expected.value_or(NAN);
        }
    }
    EXPECT_EQ(mismatches, 0) << "of " << texts.size() << " texts";
}

TEST(ParseNumberAgainstReference, EveryFormOfNumberText)
{
    std::mt19937_64 random(4711);
    std::uniform_int_distribution<int> digitCount(0, 25);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> exponent(-340, 320);
    std::uniform_int_distribution<int> form(0, 7);
    const auto digits = [&](int count) {
        std::string d;
        for (int k = 0; k < count; ++k)
            d += static_cast<char>('0' + digit(random));
        return d;
    };
    std::vector<std::string> texts;
    for (int i = 0; i < 100000; ++i) {
        const int f = form(random);
        std::string text = f % 4 == 0 ? "+" : f % 4 == 1 ? "-" : "";
        const std::string whole = digits(digitCount(random));
        const std::string fraction = digits(digitCount(random));
        if (whole.empty() && fraction.empty())
            continue;
        text += whole;
        if (!fraction.empty() || f >= 6)
            text += "." + fraction; // "5." and ".5" forms among them
        if (f % 2 == 0)
            text += (f % 3 ? "e" : "E") + std::to_string(exponent(random));
        if (f == 7)
            text = " \t" + text + "  ";
        texts.push_back(text);
    }
    // Near the underflow and overflow of a double, and texts longer than any
    // number text the program writes.
    for (const char *edge : {"4.9406564584124654e-324", "2.4703282292062327e-324", "2.4703282292062328e-324",
                             "1e-320", "2.2250738585072011e-308", "2.2250738585072014e-308",
                             "1.7976931348623157e308", "1.79769313486232E308", "-1.79769313486232E308",
                             "1.7976931348623158e308", "-0", "-0.0e-999", "0e999", "1e-400"})
        texts.push_back(edge);
    texts.push_back("0." + std::string(400, '0') + "1e400");
    texts.push_back(std::string(300, '9') + "." + std::string(100, '9') + "e-10");
    expectReferenceValues(texts);
}

TEST(NumberText, AppendsTheTextOfFormatNumber)
{
    QString line = QStringLiteral("δ=");
    for (const double x : {0.966, -2.5e-7, 1e16, 0.0, 1.0 / 3}) {
        const QString before = line;
        appendNumber(line, x);
        EXPECT_EQ(line, before + formatNumber(x));
        EXPECT_EQ(NumberText(x).view(), formatNumber(x));
    }
}

TEST(NumberText, NeitherWayUsesTheHeap)
{
    // The count sees the one QString that formatNumber returns, unless the
    // program runs under a memory checker with an allocator of its own.
    if (allocationsDuring([] { formatNumber(59.88); }) != 1)
        GTEST_SKIP() << "the allocations of this program are not counted";

    QString line;
    line.reserve(4 * NumberText::capacity);
    const double values[] = {59.88, 0.904,   14349.12,          -1.23,
                             5e-5,  1.0 / 3, 123456789012345.6, std::numeric_limits<double>::denorm_min()};
    const QString texts[] = {QStringLiteral("59.88"), QStringLiteral(" -1.5E-2 "), QStringLiteral("+.5")};
    const int made = allocationsDuring([&] {
        for (const double x : values) {
            const NumberText text(x);
            line.resize(0);
            appendNumber(line, x);
            appendNumber(line, -x);
        }
        for (const QString &text : texts) {
            parseNumber(text);
            parseNumberExtended(text);
        }
    });
    EXPECT_EQ(made, 0);
    EXPECT_EQ(line, formatNumber(values[7]) + formatNumber(-values[7]));
}

} // namespace
} // namespace karteno
