#pragma once

#include <QtGlobal>

#include <array>
#include <cstddef>

namespace karteno {

// A value for each field of one kind, indexed by the field: the fields of a
// kind count from 0, in the order in which they are declared.
template <typename Field, typename Value, std::size_t count> struct ByField {
    std::array<Value, count> values{};

    Value &operator[](Field field) { return values.at(static_cast<std::size_t>(field)); }
    const Value &operator[](Field field) const { return values.at(static_cast<std::size_t>(field)); }
    auto begin() { return values.begin(); }
    auto end() { return values.end(); }
    auto begin() const { return values.begin(); }
    auto end() const { return values.end(); }
    bool operator==(const ByField &) const = default;
};

// Every field of a kind, in the order of their declaration.
template <typename Field, std::size_t count> constexpr std::array<Field, count> everyField()
{
    std::array<Field, count> every{};
    for (std::size_t k = 0; k < count; ++k)
        every[k] = static_cast<Field>(k);
    return every;
}

// The main window's input fields, by what they hold, in the order of their
// texts on line 1 of a project file. The controls' object names (Edit1 to
// Edit13) are the field table's (core/calc/fieldnames.h).
enum class Input {
    craneWeight,        // G, kN
    hoistWeight,        // g, kN
    liftedLoad,         // W, kN
    girderSpan,         // L, m
    craneSpan,          // l, m
    wheelBase,          // a, the saddle's wheel base, m
    hookApproach,       // b, the hook's approach, m
    girderWeight,       // kN/m, set by the girder pick
    railWeight,         // kN/m, set by the rail pick
    tableWheelLoad,     // P, kN, from the wheel-load table
    seismicCoefficient, // Ci
    bucklingLength,     // lb, m
    title,
};
inline constexpr std::size_t inputCount = static_cast<std::size_t>(Input::title) + 1;

// Every input, in their order.
inline constexpr std::array<Input, inputCount> allInputs = everyField<Input, inputCount>();

// The main window's result fields, by what they show, check by check as the
// result area shows them. The controls' object names (Panel1 to Panel34) are
// the field table's (core/calc/fieldnames.h).
enum class Result {
    // ① the maximum wheel loads
    Pa,
    Pb,
    // ② two equal moving loads
    Mmax,
    Rmax,
    // ③ the travel-direction forces on the column
    brakingRmax,
    brakingH,
    // ④ the perpendicular forces on the column
    lateralRmax,
    lateralH,
    lateralMy,
    // ⑤ the seismic forces on the column
    seismicRmax,
    seismicH,
    seismicMy,
    // ⑥ the deflection
    delta1,
    delta2,
    delta,
    spanRatio,       // L/δ
    deflectionSign,  // ≦ or ＞
    deflectionLimit, // the n of L/n
    deflectionJudgement,
    // ⑦ the section: bending
    sigmaX,
    fb,
    sigmaY,
    ft,
    stressRatio,
    bendingSign,
    bendingJudgement,
    // ⑦ the section: shear
    shearQ,
    webThickness,
    webHeight,
    tau,
    shearSign,
    fs,
    shearJudgement,
};
inline constexpr std::size_t resultCount = static_cast<std::size_t>(Result::shearJudgement) + 1;

// Every result, check by check as the result area shows them.
inline constexpr std::array<Result, resultCount> allResults = everyField<Result, resultCount>();

// The six design coefficients, by what they are. The values are their lines
// in the coefficient list (data/te.txt), counted from 0.
enum class Coefficient {
    impactFactor = 0,    // i
    brakingFactor = 1,   // of the travel-direction force
    lateralFactor = 2,   // of the perpendicular force
    deflectionLimit = 3, // the n of L/n
    baseStrength = 4,    // F, N/mm2
    youngModulus = 5,    // E, kN/cm2
};

// Every coefficient, in the order of their lines.
inline constexpr std::array<Coefficient, 6> allCoefficients{
    Coefficient::impactFactor,    Coefficient::brakingFactor, Coefficient::lateralFactor,
    Coefficient::deflectionLimit, Coefficient::baseStrength,  Coefficient::youngModulus};

// The line of the coefficient list that holds a coefficient, counted from 0.
constexpr qsizetype coefficientLine(Coefficient coefficient)
{
    return static_cast<qsizetype>(coefficient);
}

} // namespace karteno
