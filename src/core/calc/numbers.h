#pragma once

#include <QString>

#include <array>

namespace karteno {

// Half-up rounding at `decimals` (0 to 3) decimals on the exact value of the
// stored double. Negative values are truncated toward zero.
double roundHalfUp(double x, int decimals);

// Text to number: optional blanks, optional sign, decimal digits with "." and
// an optional exponent, optional blanks. Blanks (space and tab) around the
// number are accepted, as the platform conversion this replaces did.
// Rejected: the empty text, letters, "inf"/"nan", hexadecimal, a comma, and a
// value beyond the range of a double. Throws Failure (notAFloat) on rejection.
// Returns the double nearest to the text.
double parseNumber(const QString &text);

// The same syntax, returning the 64-bit-mantissa value nearest to the text,
// for values that are used in a formula but never stored themselves.
long double parseNumberExtended(const QString &text);

// Whether parseNumber accepts the text.
bool isNumber(const QString &text);

// The text of a numeric field with the characters an input method types for
// a number made half-width: the full-width digits ０ to ９, the full-width
// point ．, and the minus signs － (full-width hyphen-minus) and − (U+2212)
// become 0 to 9, "." and "-". Every other character stays as it is.
QString halfWidthNumberText(const QString &text);

// General format with 15 significant digits: fixed notation for 0 and for
// magnitudes of at least 0.0001 with at most 15 integer digits, otherwise
// d.dddE-n; no trailing zeros, no plus sign, no leading exponent zeros.
// A negative zero is written "0"; NAN, INF and -INF for the others.
QString formatNumber(double x);

// A value for reading: rounded half up on the exact value of the double to
// `digits` significant digits, but never into the integer part (5.087,
// 119.8, 47920, 1928870), then written as formatNumber writes it. A negative
// value is rounded as its magnitude is. For magnitudes from 1E-300 to 1E15.
QString formatSignificant(double x, int digits);

// The text of formatNumber in a buffer of its own, made without touching the
// heap: for lines that are built piece by piece.
class NumberText {
public:
    // The longest text: "-1.23456789012345E-308".
    static constexpr qsizetype capacity = 24;

    explicit NumberText(double x);

    QLatin1StringView view() const { return {chars_.data(), size_}; }
    qsizetype size() const { return size_; }

private:
    std::array<char, capacity> chars_;
    qsizetype size_ = 0;
};

// Appends the text of formatNumber; allocates only when `out` must grow.
void appendNumber(QString &out, double x);

// Decimal integer with optional sign and surrounding blanks, in the range of
// a 32-bit int. Throws Failure (notAnInteger) otherwise.
int parseInteger(const QString &text);

} // namespace karteno
