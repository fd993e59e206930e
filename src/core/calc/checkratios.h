#pragma once

#include "core/calc/designcase.h"
#include "core/calc/mainstate.h"

#include <QString>

namespace karteno {

// How close a calculated case comes to the limits of checks 6 and 7, from
// the state and the design case after a successful Calculate. A ratio of 1
// is the limit; the judgements are the window's own (its judgement fields of
// checks 6 and 7), so a ratio that rounds to 1 is judged exactly as Calculate
// did.
struct CheckRatios {
    double deflection = 0.0; // δ ÷ (L / the deflection limit), L in cm
    double bending = 0.0;    // σx/fb + σy/ft, as check 7 rounds it
    double shear = 0.0;      // τ / fs
    bool deflectionPasses = false;
    bool bendingPasses = false;
    bool shearPasses = false;

    bool passes() const { return deflectionPasses && bendingPasses && shearPasses; }
};

CheckRatios checkRatios(const MainState &state, const DesignCase &designCase);

// A ratio as the program shows it: rounded half up to 3 decimals.
QString ratioText(double ratio);

} // namespace karteno
