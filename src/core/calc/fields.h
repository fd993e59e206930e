#pragma once

#include <QtGlobal>

#include <array>

namespace karteno {

// The main window's input fields, by what they hold. The values are the
// fields' numbers in the window (controlName() in core/calc/fieldnames.h maps them
// to the controls) and the order of their texts on line 1 of a project file.
enum class Input {
    craneWeight = 1,         // G, kN
    hoistWeight = 2,         // g, kN
    liftedLoad = 3,          // W, kN
    girderSpan = 4,          // L, m
    craneSpan = 5,           // l, m
    wheelBase = 6,           // a, the saddle's wheel base, m
    hookApproach = 7,        // b, the hook's approach, m
    girderWeight = 8,        // kN/m, set by the girder pick
    railWeight = 9,          // kN/m, set by the rail pick
    tableWheelLoad = 10,     // P, kN, from the wheel-load table
    seismicCoefficient = 11, // Ci
    bucklingLength = 12,     // lb, m
    title = 13,
};

// Every input, in the order of their numbers.
inline constexpr std::array<Input, 13> allInputs{
    Input::craneWeight, Input::hoistWeight,    Input::liftedLoad,         Input::girderSpan,
    Input::craneSpan,   Input::wheelBase,      Input::hookApproach,       Input::girderWeight,
    Input::railWeight,  Input::tableWheelLoad, Input::seismicCoefficient, Input::bucklingLength,
    Input::title};

// The main window's result fields, by what they show. The values are the
// fields' numbers in the window; the gap at 5 is the band behind the toolbar,
// which shows no result.
enum class Result {
    Pa = 1,
    Pb = 2,
    Mmax = 3,
    Rmax = 4,
    lateralRmax = 6,
    lateralH = 7,
    lateralMy = 8,
    seismicRmax = 9,
    seismicH = 10,
    delta1 = 11,
    delta2 = 12,
    delta = 13,
    spanRatio = 14,       // L/δ
    deflectionLimit = 15, // the n of L/n
    deflectionJudgement = 16,
    sigmaX = 17,
    fb = 18,
    sigmaY = 19,
    ft = 20,
    stressRatio = 21,
    bendingSign = 22,
    bendingJudgement = 23,
    deflectionSign = 24,
    seismicMy = 25,
    shearQ = 26,
    webThickness = 27,
    webHeight = 28,
    tau = 29,
    shearSign = 30,
    fs = 31,
    shearJudgement = 32,
    brakingRmax = 33,
    brakingH = 34,
};

// Every result, check by check as the result area shows them.
// clang-format off
inline constexpr std::array<Result, 33> allResults = [] {
    using enum Result;
    return std::array{
        Pa, Pb,                                                                                 // ①
        Mmax, Rmax,                                                                             // ②
        brakingRmax, brakingH,                                                                  // ③
        lateralRmax, lateralH, lateralMy,                                                       // ④
        seismicRmax, seismicH, seismicMy,                                                       // ⑤
        delta1, delta2, delta, spanRatio, deflectionSign, deflectionLimit, deflectionJudgement, // ⑥
        sigmaX, fb, sigmaY, ft, stressRatio, bendingSign, bendingJudgement,                     // ⑦ bending
        shearQ, webThickness, webHeight, tau, shearSign, fs, shearJudgement,                    // ⑦ shear
    };
}();
// clang-format on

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
