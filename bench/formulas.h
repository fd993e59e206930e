#pragma once

// The formulas of checks 1 to 7 written out plainly over plain numbers: the
// floor that the engine's Calculate is measured against. No texts, no fields,
// no failures; the same order of operations and roundings as Calculate, so
// that its results can be compared with Calculate's.

#include <array>

namespace karteno::bench {

struct FormulaInputs {
    double G = 0, g = 0, W = 0, L = 0, l = 0, a = 0, b = 0;
    double girderWeight = 0, railWeight = 0, Ci = 0, lb = 0;
    double impact = 0, braking = 0, lateral = 0, E = 0;
    long double F = 0; // base strength, N/mm2, as read from the coefficient line
    double Ix = 0, Zx = 0, Zy = 0, ib = 0, eta = 0, maxlb = 0, H = 0, t = 0;
};

// The results in the order of the result half of the design case (slots 30 to
// 59), with ft and fs at the two reserved places 56 and 59.
using FormulaResults = std::array<double, 30>;

void runFormulas(const FormulaInputs &in, FormulaResults &out);

} // namespace karteno::bench
