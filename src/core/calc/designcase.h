#pragma once

#include <array>
#include <cstddef>

namespace karteno {

// The slots of the design case. The order is part of the project file format:
// slot k and slot 30 + k are stored as a pair for k = 0 to 29.
enum class Slot : std::size_t {
    // Input half: inputs, coefficients and section properties.
    craneWeight = 0,    // G, kN
    hoistWeight,        // g, kN (absolute value)
    liftedLoad,         // W, kN
    girderSpan,         // L, m
    craneSpan,          // l, m
    wheelBase,          // a, m
    hookApproach,       // b, m
    girderWeight,       // kN/m
    railWeight,         // kN/m
    tableWheelLoad,     // P, kN
    seismicCoefficient, // Ci
    impactFactor,       // i
    brakingFactor,      //
    lateralFactor,      //
    deflectionLimit,    // n
    youngModulus,       // E, kN/cm2
    Ix,                 // cm4
    Zx,                 // cm3
    Zy,                 // cm3
    ft,                 // kN/cm2
    bucklingLength,     // lb, m
    ib,                 // cm
    eta,                //
    maxlb,              // m
    fs,                 // kN/cm2
    webHeight,          // H, cm
    webThickness,       // t, cm
    reserved27,
    reserved28,
    reserved29,
    // Result half: the results of checks 1 to 7.
    Pa = 30,     // kN
    Pb,          // kN
    Mmax,        // kNm
    Rmax,        // kN
    lateralRmax, // kN
    lateralH,    // kN
    lateralMy,   // kNm
    seismicRmax, // kN
    seismicH,    // kN
    delta1,      // cm
    delta2,      // cm
    delta,       // cm
    spanRatio,   //
    sigmaX,      // kN/cm2
    sigmaY,      // kN/cm2
    stressRatio, //
    seismicMy,   // kNm
    lambdaBa,    //
    LambdaSq,    //
    fba,         // kN/cm2
    lambdaBb,    //
    fbb,         // kN/cm2
    fb,          // kN/cm2
    hoistLoad,   // Q, kN
    deadLoad,    // kN
    tau,         // kN/cm2
    reserved56,
    brakingRmax, // kN
    brakingH,    // kN
    reserved59,
};

inline constexpr std::size_t designCaseSlotCount = 60;

// One record of 60 doubles for the whole run, all 0.0 at start. Calculate,
// the member picks and Open write it slot by slot; only the girder's section
// values are set back to 0, when the girder list is left with nothing picked.
struct DesignCase {
    std::array<double, designCaseSlotCount> values{};

    double &operator[](Slot slot) { return values[static_cast<std::size_t>(slot)]; }
    double operator[](Slot slot) const { return values[static_cast<std::size_t>(slot)]; }

    bool operator==(const DesignCase &) const = default;
};

// The section values that the girder pick writes from its line of cg.txt.
inline constexpr Slot girderSectionSlots[] = {Slot::Ix, Slot::Zx, Slot::Zy, Slot::ib, Slot::eta, Slot::maxlb};

// Sets the girder pick's section values to 0: when the list shows no girder,
// checks 6 and 7 must find no section of an earlier one.
inline void forgetGirderSection(DesignCase &designCase)
{
    for (const Slot slot : girderSectionSlots)
        designCase[slot] = 0.0;
}

static_assert(static_cast<std::size_t>(Slot::reserved59) == designCaseSlotCount - 1);
static_assert(static_cast<std::size_t>(Slot::reserved29) == 29);

} // namespace karteno
