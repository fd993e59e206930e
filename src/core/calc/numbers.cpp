#include "core/calc/numbers.h"

#include "core/calc/clocalenumbers.h"
#include "core/calc/failure.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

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

// Checks the decimal syntax; returns the text without its blanks, or nothing
// when it is not a decimal number.
std::optional<QStringView> decimalSyntax(QStringView text)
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
        return std::nullopt;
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
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;
    return t;
}

// A number text that passed decimalSyntax as a C string: on the stack when
// it is short, as number texts are.
class AsciiNumber {
public:
    explicit AsciiNumber(QStringView syntax)
    {
        const auto size = static_cast<std::size_t>(syntax.size());
        if (size >= short_.size()) {
            long_.resize(size + 1);
            chars_ = long_.data();
        }
        for (std::size_t i = 0; i < size; ++i)
            chars_[i] = static_cast<char>(syntax[static_cast<qsizetype>(i)].unicode());
        chars_[size] = '\0';
        end_ = chars_ + size;
    }
    AsciiNumber(const AsciiNumber &) = delete;
    AsciiNumber &operator=(const AsciiNumber &) = delete;

    const char *c_str() const { return chars_; }
    const char *end() const { return end_; }

private:
    std::array<char, 64> short_;
    std::string long_;
    char *chars_ = short_.data();
    const char *end_ = nullptr;
};

// A positive double rounded to 15 significant digits: the digits d.ddd
// without trailing zeros, and the decimal exponent of the first.
struct FifteenDigits {
    std::array<char, 17> digits{}; // a shortest text has up to 17
    int count = 0;
    int exponent = 0;
};

// Reads the digits and the exponent of "d.ddde+xx" as std::to_chars writes it.
FifteenDigits readScientific(const char *begin, const char *end)
{
    FifteenDigits d;
    const char *p = begin;
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.')
            d.digits[static_cast<std::size_t>(d.count++)] = *p;
    }
    ++p; // 'e'
    const bool negativeExponent = *p++ == '-';
    int exponent = 0;
    for (; p != end; ++p)
        exponent = exponent * 10 + (*p - '0');
    d.exponent = negativeExponent ? -exponent : exponent;
    while (d.count > 1 && d.digits[static_cast<std::size_t>(d.count - 1)] == '0')
        --d.count;
    return d;
}

// The neighbours of a normal double lie closer to it than half a unit of its
// 15th digit. So any decimal of at most 15 digits whose nearest double is a
// normal x is x rounded to 15 digits; the two ways below look for one.

// A short decimal n / 10^k (k up to 8, n below 10^15) that gives back the
// double, as a rounded result or a typed input is. For such a decimal the
// product x * 10^k differs from n by less than 3e-16 of itself; both n and
// 10^k are exact doubles, so one IEEE division gives the double nearest to
// n / 10^k, which must be x.
bool findShortDecimal(double magnitude, FifteenDigits &d)
{
    static constexpr std::array<double, 9> powers{1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    // Adding and taking away 2^52 rounds a double from 0 to 2^52 to a whole
    // number, with each operation rounded to a double.
    static_assert(FLT_EVAL_METHOD == 0, "double operations are evaluated in double");
    constexpr double wholeShift = 4503599627370496.0;
    for (std::size_t k = 0; k < powers.size(); ++k) {
        const double scaled = magnitude * powers[k];
        if (!(scaled < 1e15))
            return false;
        const double n = (scaled + wholeShift) - wholeShift;
        if (n == 0.0 || std::fabs(scaled - n) > scaled * 3e-16 || n / powers[k] != magnitude || n >= 1e15)
            continue;
        const auto end =
            std::to_chars(d.digits.data(), d.digits.data() + d.digits.size(), static_cast<std::uint64_t>(n));
        d.count = static_cast<int>(end.ptr - d.digits.data());
        d.exponent = d.count - 1 - static_cast<int>(k);
        while (d.count > 1 && d.digits[static_cast<std::size_t>(d.count - 1)] == '0')
            --d.count;
        return true;
    }
    return false;
}

FifteenDigits fifteenDigits(double magnitude)
{
    std::array<char, 32> buffer;
    char *const first = buffer.data();
    char *const last = buffer.data() + buffer.size();
    if (magnitude >= std::numeric_limits<double>::min()) {
        FifteenDigits d;
        if (findShortDecimal(magnitude, d))
            return d;
        // The shortest text that reads back as the double.
        const auto shortest = std::to_chars(first, last, magnitude, std::chars_format::scientific);
        d = readScientific(first, shortest.ptr);
        if (d.count <= 15)
            return d;
    }
    const auto rounded = std::to_chars(first, last, magnitude, std::chars_format::scientific, 14);
    return readScientific(first, rounded.ptr);
}

char *copyChars(char *out, std::string_view text)
{
    return std::copy(text.begin(), text.end(), out);
}

// Fixed notation for exponents -4 to 14, else d.dddEx.
char *writeGeneralFormat(char *out, const FifteenDigits &d)
{
    const std::string_view digits(d.digits.data(), static_cast<std::size_t>(d.count));
    if (d.exponent < -4 || d.exponent > 14) {
        *out++ = digits.front();
        if (digits.size() > 1) {
            *out++ = '.';
            out = copyChars(out, digits.substr(1));
        }
        *out++ = 'E';
        return std::to_chars(out, out + 4, d.exponent).ptr; // -324 to 308
    }
    if (d.exponent < 0) {
        out = copyChars(out, "0.");
        out = std::fill_n(out, -d.exponent - 1, '0');
        return copyChars(out, digits);
    }
    const auto whole = static_cast<std::size_t>(d.exponent) + 1;
    if (digits.size() <= whole)
        return std::fill_n(copyChars(out, digits), whole - digits.size(), '0');
    out = copyChars(out, digits.substr(0, whole));
    *out++ = '.';
    return copyChars(out, digits.substr(whole));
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
    const std::optional<QStringView> syntax = decimalSyntax(text);
    if (!syntax)
        throw notAFloat(text);
    const AsciiNumber ascii(*syntax);
    // std::from_chars gives the nearest double too, without the locale; it
    // takes no plus sign, and leaves values out of range to strtod.
    const char *first = ascii.c_str();
    if (*first == '+')
        ++first;
    double value = 0.0;
    const auto quick = std::from_chars(first, ascii.end(), value);
    if (quick.ec == std::errc() && quick.ptr == ascii.end())
        return value;
    value = readDoubleInCLocale(ascii.c_str());
    if (std::isfinite(value))
        return value;
    // A stored value near the largest double is written rounded up to 15
    // digits: read it back as the largest double rather than refuse the file.
    const long double extended = readLongDoubleInCLocale(ascii.c_str());
    if (std::fabs(extended) <= largestWritten)
        return std::copysign(std::numeric_limits<double>::max(), static_cast<double>(extended));
    throw notAFloat(text);
}

long double parseNumberExtended(const QString &text)
{
    const std::optional<QStringView> syntax = decimalSyntax(text);
    if (!syntax)
        throw notAFloat(text);
    const long double value = readLongDoubleInCLocale(AsciiNumber(*syntax).c_str());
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

NumberText::NumberText(double x)
{
    char *out = chars_.data();
    if (x == 0.0) {
        out = copyChars(out, "0");
    } else if (std::isnan(x)) {
        out = copyChars(out, "NAN");
    } else if (std::isinf(x)) {
        out = copyChars(out, x > 0 ? "INF" : "-INF");
    } else {
        if (std::signbit(x))
            *out++ = '-';
        out = writeGeneralFormat(out, fifteenDigits(std::fabs(x)));
    }
    size_ = out - chars_.data();
}

QString halfWidthNumberText(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        const char16_t u = c.unicode();
        if (u >= u'０' && u <= u'９')
            c = QChar(u'0' + (u - u'０'));
        else if (u == u'．')
            c = u'.';
        else if (u == u'－' || u == u'−')
            c = u'-';
    }
    return result;
}

QString formatNumber(double x)
{
    return QString(NumberText(x).view());
}

QString formatSignificant(double x, int digits)
{
    if (!std::isfinite(x) || x == 0.0)
        return formatNumber(x);
    // The exact value to 30 significant digits: far more than a double needs
    // to tell a tie at the kept digit from a value beside it.
    constexpr int shownDigits = 30;
    std::array<char, 64> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(x),
                                       std::chars_format::scientific, shownDigits - 1);
    const std::string_view text(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data()));
    const std::size_t exponentAt = text.find('e');
    std::string mantissa(text.substr(0, 1));
    mantissa += text.substr(2, exponentAt - 2);
    const std::size_t exponentDigits = text[exponentAt + 1] == '+' ? exponentAt + 2 : exponentAt + 1;
    int exponent = 0;
    std::from_chars(text.data() + exponentDigits, text.data() + text.size(), exponent);
    const int kept = std::clamp(std::max(digits, exponent + 1), 1, shownDigits - 1);
    // Half up at the last kept digit, carrying to the left.
    std::string rounded = mantissa.substr(0, static_cast<std::size_t>(kept));
    if (mantissa[static_cast<std::size_t>(kept)] >= '5') {
        std::size_t k = rounded.size();
        while (k > 0 && rounded[k - 1] == '9')
            rounded[--k] = '0';
        if (k == 0) {
            rounded.insert(rounded.begin(), '1');
            ++exponent;
        } else {
            ++rounded[k - 1];
        }
    }
    std::string decimal = x < 0.0 ? "-" : "";
    decimal += rounded.substr(0, 1) + '.' + rounded.substr(1) + 'e' + std::to_string(exponent);
    return formatNumber(parseNumber(QString::fromLatin1(decimal)));
}

void appendNumber(QString &out, double x)
{
    out.append(NumberText(x).view());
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
