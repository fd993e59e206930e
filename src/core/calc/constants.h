#pragma once

namespace karteno {

// The constants of the formulas, as 64-bit-mantissa values.
inline constexpr long double standardGravity = 9.80665L; // kg/m to kN/m, tf to kN

// The wheel-base splits, each product 0.586 L or 0.65 L formed in extended
// precision and compared with the stored wheel base a.

// Mmax with two wheels on the span: a < 0.586 L (a = 0.586 L is one wheel).
inline bool twoWheelsForMoment(long double L, long double a)
{
    return 0.586L * L > a;
}

// The weak-axis moments with two wheels: a <= 0.586 L (a = 0.586 L is two wheels).
inline bool twoWheelsForWeakAxisMoment(long double L, long double a)
{
    return 0.586L * L >= a;
}

// The wheel-load deflection with two loads: a <= 0.65 L; also the layout of the sheet.
inline bool twoLoadsForDeflection(long double L, long double a)
{
    return 0.65L * L >= a;
}

// The reactions at a support with one wheel over it: the factor 2 - a / L of
// the second wheel counts while it stands on the span, a <= L; beyond it
// (a > L) the one wheel over the support is the whole reaction, factor 1. At
// a = L both give 1.
inline bool secondWheelOnSpan(long double L, long double a)
{
    return a <= L;
}

} // namespace karteno
