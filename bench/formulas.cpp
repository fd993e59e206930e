#include "formulas.h"

#include "core/calc/numbers.h"

#include <cmath>

namespace karteno::bench {

void runFormulas(const FormulaInputs &in, FormulaResults &out)
{
    using LD = long double;
    const LD G = in.G, g = in.g, L = in.L, l = in.l, a = in.a, b = in.b;
    const LD pi = 3.141592653589793238462643383279502884L;

    const double ft = roundHalfUp(static_cast<double>(in.F / 1.5L / 10.0L), 3);
    const double fs = roundHalfUp(static_cast<double>(in.F / 1.5L / 10.0L / std::sqrt(3.0L)), 3);
    const double Q = static_cast<double>(LD(in.g) + LD(in.W));
    const double dead = roundHalfUp(static_cast<double>((LD(in.girderWeight) + LD(in.railWeight)) * L), 2);

    double Pa = 0;
    if (l != 0)
        Pa = static_cast<double>((l - b) / 2.0L / l * Q + G / 4.0L);
    Pa = roundHalfUp(Pa, 2);
    const double Pb = roundHalfUp(static_cast<double>((G + Q) / 2.0L - Pa), 2);

    const LD i = in.impact;
    double Mmax;
    if (0.586L * L > a) {
        const LD arm = L - a / 2.0L;
        Mmax = static_cast<double>(arm * arm * (i * Pa / 2.0L / L) + dead * L / 8.0L);
    } else {
        Mmax = static_cast<double>(Pa * L * i / 4.0L + dead * L / 8.0L);
    }
    Mmax = roundHalfUp(Mmax, 2);
    // One wheel over the support; the second counts while it stands on the span.
    const auto reactionFactor = [&] { return a <= L ? 2.0L - a / L : 1.0L; };
    double Rmax = 0;
    if (L != 0)
        Rmax = static_cast<double>(Pa * i * reactionFactor() + dead / 2.0L);
    Rmax = roundHalfUp(Rmax, 2);

    double brakingRmax = 0;
    if (L != 0)
        brakingRmax = static_cast<double>(reactionFactor() * Pa * in.braking);
    brakingRmax = roundHalfUp(brakingRmax, 2);
    const double brakingH = roundHalfUp(static_cast<double>(LD(Pa) * in.braking), 2);

    const bool twoWheels = 0.586L * L >= a;
    const auto weakAxisMoment = [&](LD H) {
        if (!twoWheels)
            return static_cast<double>(H * L / 4.0L);
        const LD arm = L - a / 2.0L;
        return L != 0 ? static_cast<double>(arm * arm * (H / 2.0L / L)) : 0.0;
    };
    double lateralRmax = 0;
    if (L != 0)
        lateralRmax = static_cast<double>(reactionFactor() * Pa * in.lateral);
    lateralRmax = roundHalfUp(lateralRmax, 2);
    const double lateralH = roundHalfUp(static_cast<double>(LD(Pa) * in.lateral), 2);
    const double lateralMy = roundHalfUp(weakAxisMoment(lateralH), 2);

    const LD Ci = in.Ci;
    double seismicRmax = 0;
    double seismicH = 0;
    if (L != 0 && l != 0)
        seismicRmax = static_cast<double>(((l - b) / 2.0L / l * g + G / 4.0L) * Ci * reactionFactor());
    if (l != 0)
        seismicH = static_cast<double>(((l - b) / 2.0L / l * g + G / 4.0L) * Ci);
    seismicRmax = roundHalfUp(seismicRmax, 2);
    seismicH = roundHalfUp(seismicH, 2);
    const double seismicMy = roundHalfUp(weakAxisMoment(seismicH), 2);

    const LD E = in.E, Ix = in.Ix;
    double delta1 = 0;
    double delta2 = 0;
    if (Ix != 0 && E != 0) {
        if (0.65L * L >= a) {
            const LD gap = L - a;
            delta1 = static_cast<double>((3.0L * L * L - gap * gap) * (Pa / 48.0L / E / Ix * (L - a)) * 1e6L);
        } else {
            delta1 = static_cast<double>(Pa / 48.0L / E / Ix * L * L * L * 1e6L);
        }
        delta2 = static_cast<double>(5.0L / 384.0L * dead * L * L * L / E / Ix * 1e6L);
    }
    delta1 = roundHalfUp(delta1, 3);
    delta2 = roundHalfUp(delta2, 3);
    const double delta = static_cast<double>(LD(delta1) + LD(delta2));
    double spanRatio = 0;
    if (delta != 0)
        spanRatio = static_cast<double>(L * 100.0L / delta);
    spanRatio = roundHalfUp(spanRatio, 0);

    double lambdaBa = 0, LambdaSq = 0, fba = 0, lambdaBb = 0, fbb = 0, fb = ft;
    const bool buckling = in.lb > in.maxlb;
    if (buckling) {
        const LD lb = in.lb, ib = in.ib;
        if (ib != 0)
            lambdaBa = static_cast<double>(lb * 100.0L / ib);
        lambdaBa = roundHalfUp(lambdaBa, 2);
        LambdaSq = roundHalfUp(static_cast<double>(pi * pi * E / 0.9L / ft), 2);
        fba = roundHalfUp(static_cast<double>((1.0L - 0.4L * lambdaBa * lambdaBa / LambdaSq) * ft), 3);
        if (ib != 0)
            lambdaBb = static_cast<double>(lb / ib * in.eta * 10.0L);
        lambdaBb = roundHalfUp(lambdaBb, 2);
        if (lambdaBb != 0)
            fbb = static_cast<double>(90.0L / lambdaBb * 9.80665L);
        fbb = roundHalfUp(fbb, 3);
        fb = fba > fbb ? fba : fbb;
        if (ft < fb)
            fb = ft;
    }
    double sigmaX = 0;
    double sigmaY = 0;
    if (in.Zx != 0)
        sigmaX = static_cast<double>(LD(Mmax) * 100.0L / in.Zx);
    sigmaX = roundHalfUp(sigmaX, 3);
    if (in.Zy != 0)
        sigmaY = static_cast<double>(LD(lateralMy) * 100.0L / in.Zy * 2.0L);
    sigmaY = roundHalfUp(sigmaY, 3);
    const double stressRatio = roundHalfUp(static_cast<double>(LD(sigmaX) / fb + LD(sigmaY) / ft), 2);
    double tau = 0;
    if (in.t != 0 && in.H != 0)
        tau = static_cast<double>(LD(Rmax) / in.t / in.H);
    tau = roundHalfUp(tau, 3);

    out = {Pa,        Pb,       Mmax,     Rmax,        lateralRmax, lateralH, lateralMy, seismicRmax,
           seismicH,  delta1,   delta2,   delta,       spanRatio,   sigmaX,   sigmaY,    stressRatio,
           seismicMy, lambdaBa, LambdaSq, fba,         lambdaBb,    fbb,      fb,        Q,
           dead,      tau,      ft,       brakingRmax, brakingH,    fs};
}

} // namespace karteno::bench
