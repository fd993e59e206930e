#include "calc/numbers.h"

#include "calc/failure.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <locale.h>
#include <stdlib.h>
#include <string>

namespace karteno {
namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

QStringView trimBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Checks the decimal syntax and returns it as plain ASCII, or an empty string
// when the text is not a decimal number.
std::string decimalSyntax(QStringView text)
{
    const QStringView t = trimBlanks(text);
    qsizetype i = 0;
    const qsizetype n = t.size();
    if (i < n && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    qsizetype mantissaDigits = 0;
    while (i < n && isDigit(t[i])) {
        ++i;
        ++mantissaDigits;
    }
    if (i < n && t[i] == u'.') {
        ++i;
        while (i < n && isDigit(t[i])) {
            ++i;
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        return {};
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        if (i < n && (t[i] == u'+' || t[i] == u'-'))
            ++i;
        qsizetype exponentDigits = 0;
        while (i < n && isDigit(t[i])) {
            ++i;
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return {};
    }
    if (i != n)
        return {};
    return t.toLatin1().toStdString();
}

locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return locale;
}

} // namespace

double roundHalfUp(double x, int decimals)
{
    if (!std::isfinite(x))
        return x;
    static constexpr std::array<long double, 4> scales{1.0L, 10.0L, 100.0L, 1000.0L};
    const long double scale = scales.at(static_cast<std::size_t>(decimals));
    // A double times 10^d (d <= 3) fits in the 64-bit mantissa: s is exact.
    const long double s = static_cast<long double>(x) * scale;
    const long double k = std::trunc(s);
    const long double f = s - k;
    const long double kept = f >= 0.5L ? k + 1.0L : k;
    if (std::fabs(kept) < 9007199254740992.0L) {
        // kept is an integer a double holds exactly: one IEEE double division
        // gives the double nearest to the quotient.
        return static_cast<double>(kept) / static_cast<double>(scale);
    }
    return static_cast<double>(kept / scale);
}

// The largest magnitude formatNumber writes: the largest double at 15
// significant digits, which lies just above it.
constexpr long double largestWritten = 1.79769313486232E308L;

double parseNumber(const QString &text)
{
    const std::string syntax = decimalSyntax(text);
    if (syntax.empty())
        throw notAFloat(text);
    const double value = strtod_l(syntax.c_str(), nullptr, cLocale());
    if (std::isfinite(value))
        return value;
    // A stored value near the largest double is written rounded up to 15
    // digits: read it back as the largest double rather than refuse the file.
    const long double extended = strtold_l(syntax.c_str(), nullptr, cLocale());
    if (std::fabs(extended) <= largestWritten)
        return std::copysign(std::numeric_limits<double>::max(), static_cast<double>(extended));
    throw notAFloat(text);
}

long double parseNumberExtended(const QString &text)
{
    const std::string syntax = decimalSyntax(text);
    if (syntax.empty())
        throw notAFloat(text);
    const long double value = strtold_l(syntax.c_str(), nullptr, cLocale());
    if (!std::isfinite(value) || std::fabs(value) > largestWritten)
        throw notAFloat(text);
    return value;
}

bool isNumber(const QString &text)
{
    try {
        parseNumber(text);
        return true;
    } catch (const Failure &) {
        return false;
    }
}

QString formatNumber(double x)
{
    if (x == 0.0)
        return QStringLiteral("0");
    if (std::isnan(x))
        return QStringLiteral("NAN");
    if (std::isinf(x))
        return x > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");

    // d.dddddddddddddde±x: the value rounded to 15 significant digits.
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
    return QString::fromLatin1(out.c_str());
}

int parseInteger(const QString &text)
{
    const QStringView t = trimBlanks(text);
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
        negative = t[i] == u'-';
        ++i;
    }
    if (i == t.size())
        throw notAnInteger(text);
    long long value = 0;
    for (; i < t.size(); ++i) {
        if (!isDigit(t[i]))
            throw notAnInteger(text);
        value = value * 10 + (t[i].unicode() - u'0');
        if (value > 2147483648LL)
            throw notAnInteger(text);
    }
    value = negative ? -value : value;
    if (value > std::numeric_limits<int>::max())
        throw notAnInteger(text);
    return static_cast<int>(value);
}

} // namespace karteno
