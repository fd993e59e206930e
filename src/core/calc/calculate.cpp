#include "core/calc/calculate.h"

#include "core/calc/constants.h"
#include "core/calc/failure.h"
#include "core/calc/judgement.h"
#include "core/calc/numbers.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace karteno {
namespace {

// The results Calculate rounds and shows: the slot, the decimals it is
// rounded to and the field that shows it.
struct ShownResult {
    Slot slot;
    int decimals;
    Result field;
};

constexpr ShownResult shownResults[] = {
    {Slot::Pa, 2, Result::Pa},
    {Slot::Pb, 2, Result::Pb},
    {Slot::Mmax, 2, Result::Mmax},
    {Slot::Rmax, 2, Result::Rmax},
    {Slot::brakingRmax, 2, Result::brakingRmax},
    {Slot::brakingH, 2, Result::brakingH},
    {Slot::lateralRmax, 2, Result::lateralRmax},
    {Slot::lateralH, 2, Result::lateralH},
    {Slot::lateralMy, 2, Result::lateralMy},
    {Slot::seismicRmax, 2, Result::seismicRmax},
    {Slot::seismicH, 2, Result::seismicH},
    {Slot::seismicMy, 2, Result::seismicMy},
    {Slot::delta1, 3, Result::delta1},
    {Slot::delta2, 3, Result::delta2},
    {Slot::spanRatio, 0, Result::spanRatio},
    {Slot::sigmaX, 3, Result::sigmaX},
    {Slot::sigmaY, 3, Result::sigmaY},
    {Slot::stressRatio, 2, Result::stressRatio},
    {Slot::tau, 3, Result::tau},
};

// The end of a failed run, with where it failed.
struct CalculateStop {
    CalculateFailure failure;
};

[[noreturn]] void stop(CalculateFailureKind kind, FieldRef field = {}, const QString &text = {},
                       const QString &values = {})
{
    throw CalculateStop{{kind, field, text, values}};
}

// A refusal of a value the checks cannot take.
[[noreturn]] void refuse(CalculateFailureKind kind, FieldRef field, double value, double limit = 0.0)
{
    throw CalculateStop{{kind, field, {}, {}, value, limit}};
}

// The constants of the formulas as 64-bit-mantissa values.
constexpr long double fiveOver384 = 5.0L / 384.0L;
constexpr long double pi = 3.141592653589793238462643383279502884L;

// A division that no guard protects; a zero divisor fails the run, naming
// the field whose value it is.
long double quotient(long double numerator, long double divisor, FieldRef divisorField = {})
{
    if (divisor == 0.0L)
        stop(CalculateFailureKind::divisionByZero, divisorField);
    return numerator / divisor;
}

double stored(long double value)
{
    const double result = static_cast<double>(value);
    if (!std::isfinite(result))
        stop(CalculateFailureKind::tooLarge);
    return result;
}

// The number of a field's text; a text that is not one fails the run.
template <typename Number>
Number parsedField(Number (*parse)(const QString &), const QString &text, FieldRef field)
{
    try {
        return parse(text);
    } catch (const Failure &) {
        stop(CalculateFailureKind::notANumber, field, text);
    }
}

const FieldRef girderSpanField = FieldRef::input(Input::girderSpan);
const FieldRef craneSpanField = FieldRef::input(Input::craneSpan);
const FieldRef baseStrengthLine = FieldRef::coefficient(Coefficient::baseStrength);
const FieldRef youngModulusLine = FieldRef::coefficient(Coefficient::youngModulus);

// One run of the command over the state and the design case.
class Calculation {
public:
    Calculation(MainState &state, DesignCase &designCase, const QStringList &coefficients)
        : s_(state), dc_(designCase), coefficients_(coefficients)
    {
    }

    void run()
    {
        // The texts of an earlier run are not this run's: they are set again
        // only when the run gets to its end.
        s_.dimensionTexts.clear();
        s_.size = WindowSize::Expanded;
        readGirderName();
        readInputs();
        refuseEmptyInputs();
        refuseImpossibleInputs();
        readCoefficients();
        wheelLoadsMomentAndReaction();
        travelDirection();
        perpendicularDirection();
        seismic();
        deflection();
        stresses();
        movingLoads();
        dimensionTexts();
    }

    // The train's results, when the state holds a train.
    std::optional<TrainResults> &trainResults() { return train_; }

private:
    long double v(Slot slot) const { return dc_[slot]; }
    // Stores a formula's result, then rounds the stored double.
    void set(Slot slot, long double value) { dc_[slot] = stored(value); }
    void round(Slot slot, int decimals) { dc_[slot] = roundHalfUp(dc_[slot], decimals); }
    void show(Result field, Slot slot) { s_.result(field) = formatNumber(dc_[slot]); }
    void roundAndShow(Slot slot)
    {
        for (const ShownResult &shown : shownResults) {
            if (shown.slot == slot) {
                round(slot, shown.decimals);
                show(shown.field, slot);
                return;
            }
        }
    }

    // A section value that a check divides by; 0 means that no girder with
    // that value was picked, and the run fails rather than keep the result of
    // an earlier section.
    static void requireSection(long double value, const QString &symbol)
    {
        if (value == 0.0L)
            stop(CalculateFailureKind::noSection, FieldRef::girderList(), {}, symbol);
    }

    // The reaction factor at the support with one wheel over it: 2 - a / L
    // while the second wheel stands on the span, else 1. L is not 0 here.
    static long double reactionFactor(long double L, long double a)
    {
        return secondWheelOnSpan(L, a) ? 2.0L - a / L : 1.0L;
    }

    double parsedInput(Input field) const
    {
        return parsedField(parseNumber, s_.input(field), FieldRef::input(field));
    }

    double fieldValue(Input field) const { return s_.input(field).isEmpty() ? 0.0 : parsedInput(field); }

    const QString &coefficientText(Coefficient coefficient) const
    {
        const qsizetype line = coefficientLine(coefficient);
        if (line >= coefficients_.size())
            stop(CalculateFailureKind::missingCoefficient, FieldRef::coefficient(coefficient));
        return coefficients_.at(line);
    }

    double coefficientValue(Coefficient coefficient) const
    {
        return parsedField(parseNumber, coefficientText(coefficient), FieldRef::coefficient(coefficient));
    }

    void readGirderName()
    {
        const QString &name = s_.girderPick.text;
        try {
            applyGirderName(s_, dc_, name);
        } catch (const Failure &) {
            stop(CalculateFailureKind::girderNameUnread, FieldRef::girderList(), name);
        }
    }

    void readInputs()
    {
        if (s_.input(Input::hoistWeight).isEmpty()) {
            dc_[Slot::hoistWeight] = 0.0;
            s_.input(Input::hoistWeight) = QStringLiteral("0");
        } else {
            dc_[Slot::hoistWeight] = std::fabs(parsedInput(Input::hoistWeight));
            s_.input(Input::hoistWeight) = formatNumber(dc_[Slot::hoistWeight]);
        }
        dc_[Slot::craneWeight] = fieldValue(Input::craneWeight);
        const std::pair<Input, Slot> others[] = {
            {Input::liftedLoad, Slot::liftedLoad},
            {Input::girderSpan, Slot::girderSpan},
            {Input::craneSpan, Slot::craneSpan},
            {Input::wheelBase, Slot::wheelBase},
            {Input::hookApproach, Slot::hookApproach},
            {Input::girderWeight, Slot::girderWeight},
            {Input::railWeight, Slot::railWeight},
            {Input::tableWheelLoad, Slot::tableWheelLoad},
            {Input::seismicCoefficient, Slot::seismicCoefficient},
            {Input::bucklingLength, Slot::bucklingLength},
        };
        for (const auto &[field, slot] : others)
            dc_[slot] = fieldValue(field);
    }

    // The fields that the checks need, in the order of the window; an empty
    // one is refused rather than taken as 0. The hoist weight may stay empty
    // (0), and P is needed only when the table box is ticked. An empty self
    // weight of a girder or rail that was never picked names its pick list.
    void refuseEmptyInputs() const
    {
        const Input needed[] = {Input::craneWeight,    Input::liftedLoad,    Input::girderSpan,
                                Input::craneSpan,      Input::wheelBase,     Input::hookApproach,
                                Input::girderWeight,   Input::railWeight,    Input::seismicCoefficient,
                                Input::bucklingLength, Input::tableWheelLoad};
        for (const Input field : needed) {
            if (!s_.input(field).isEmpty() || (field == Input::tableWheelLoad && !s_.wheelLoadFromTable))
                continue;
            if (field == Input::girderWeight && s_.girderPick.index < 0)
                stop(CalculateFailureKind::notPicked, FieldRef::girderList());
            if (field == Input::railWeight && s_.railPick.index < 0)
                stop(CalculateFailureKind::notPicked, FieldRef::railList());
            stop(CalculateFailureKind::empty, FieldRef::input(field));
        }
    }

    // The values that the checks cannot take, in the order of the window:
    // what would turn a wheel load, a span or a weight into nonsense that
    // the checks would still judge.
    void refuseImpossibleInputs() const
    {
        const auto notPositive = [this](Input field, Slot slot) {
            if (!(dc_[slot] > 0.0))
                refuse(CalculateFailureKind::notPositive, FieldRef::input(field), dc_[slot]);
        };
        const auto negative = [this](Input field, Slot slot) {
            if (dc_[slot] < 0.0)
                refuse(CalculateFailureKind::negative, FieldRef::input(field), dc_[slot]);
        };
        notPositive(Input::craneWeight, Slot::craneWeight);
        negative(Input::liftedLoad, Slot::liftedLoad);
        notPositive(Input::girderSpan, Slot::girderSpan);
        notPositive(Input::craneSpan, Slot::craneSpan);
        negative(Input::wheelBase, Slot::wheelBase);
        negative(Input::hookApproach, Slot::hookApproach);
        // The hook approach is measured from the nearer rail: beyond half the
        // span Pa would be the lighter wheel.
        if (v(Slot::hookApproach) > v(Slot::craneSpan) / 2.0L)
            refuse(CalculateFailureKind::hookBeyondHalfSpan, FieldRef::input(Input::hookApproach),
                   dc_[Slot::hookApproach], dc_[Slot::craneSpan]);
        negative(Input::girderWeight, Slot::girderWeight);
        negative(Input::railWeight, Slot::railWeight);
        negative(Input::seismicCoefficient, Slot::seismicCoefficient);
        negative(Input::bucklingLength, Slot::bucklingLength);
        if (s_.wheelLoadFromTable)
            refuseTableWheelLoad();
    }

    // The table's P is the wheel load of the nearer rail: Pb = (G + Q) / 2 - P
    // must lie between 0 and P. A crane on n wheels a rail (a train with
    // crane 1's wheels typed) puts n P on the nearer rail: the far rail's
    // wheels each carry ((G + Q) - n P) / n, no more than P, so that
    // P >= (G + Q) / (2 n); the train itself holds P to (G + Q) / n.
    void refuseTableWheelLoad() const
    {
        const FieldRef field = FieldRef::input(Input::tableWheelLoad);
        const double P = dc_[Slot::tableWheelLoad];
        if (!(P > 0.0))
            refuse(CalculateFailureKind::notPositive, field, P);
        // Q as check 1 stores it.
        const long double Q = stored(v(Slot::hoistWeight) + v(Slot::liftedLoad));
        const long double total = v(Slot::craneWeight) + Q;
        if (P > total / 2.0L)
            refuse(CalculateFailureKind::wheelLoadAboveHalf, field, P, static_cast<double>(total / 2.0L));
        const int wheels = crane1WheelCount(s_.train);
        const long double least = total / (2.0L * wheels);
        if (P < least) {
            CalculateFailure failure{
                CalculateFailureKind::wheelLoadBelowQuarter, field, {}, {}, P, static_cast<double>(least)};
            failure.wheels = wheels;
            throw CalculateStop{failure};
        }
    }

    void refuseImpossibleCoefficients(long double F) const
    {
        const auto refused = [](CalculateFailureKind kind, Coefficient line, double value) {
            refuse(kind, FieldRef::coefficient(line), value);
        };
        if (dc_[Slot::impactFactor] < 1.0)
            refused(CalculateFailureKind::impactBelowOne, Coefficient::impactFactor, dc_[Slot::impactFactor]);
        if (dc_[Slot::brakingFactor] < 0.0)
            refused(CalculateFailureKind::negative, Coefficient::brakingFactor, dc_[Slot::brakingFactor]);
        if (dc_[Slot::lateralFactor] < 0.0)
            refused(CalculateFailureKind::negative, Coefficient::lateralFactor, dc_[Slot::lateralFactor]);
        if (!(dc_[Slot::deflectionLimit] > 0.0))
            refused(CalculateFailureKind::notPositive, Coefficient::deflectionLimit,
                    dc_[Slot::deflectionLimit]);
        if (!(F > 0.0L))
            refused(CalculateFailureKind::notPositive, Coefficient::baseStrength, static_cast<double>(F));
        if (!(dc_[Slot::youngModulus] > 0.0))
            refused(CalculateFailureKind::notPositive, Coefficient::youngModulus, dc_[Slot::youngModulus]);
    }

    void readCoefficients()
    {
        dc_[Slot::impactFactor] = coefficientValue(Coefficient::impactFactor);
        dc_[Slot::brakingFactor] = coefficientValue(Coefficient::brakingFactor);
        dc_[Slot::lateralFactor] = coefficientValue(Coefficient::lateralFactor);
        dc_[Slot::deflectionLimit] = coefficientValue(Coefficient::deflectionLimit);
        dc_[Slot::youngModulus] = coefficientValue(Coefficient::youngModulus);
        const long double F =
            parsedField(parseNumberExtended, coefficientText(Coefficient::baseStrength), baseStrengthLine);
        refuseImpossibleCoefficients(F);
        set(Slot::ft, F / 1.5L / 10.0L);
        set(Slot::fs, F / 1.5L / 10.0L / std::sqrt(3.0L));
        round(Slot::ft, 3);
        round(Slot::fs, 3);
        show(Result::deflectionLimit, Slot::deflectionLimit);
        show(Result::ft, Slot::ft);
        show(Result::fs, Slot::fs);
    }

    // Checks 1 and 2.
    void wheelLoadsMomentAndReaction()
    {
        const long double G = v(Slot::craneWeight);
        const long double L = v(Slot::girderSpan);
        const long double l = v(Slot::craneSpan);
        const long double a = v(Slot::wheelBase);
        const long double b = v(Slot::hookApproach);

        set(Slot::hoistLoad, v(Slot::hoistWeight) + v(Slot::liftedLoad));
        set(Slot::deadLoad, (v(Slot::girderWeight) + v(Slot::railWeight)) * L);
        round(Slot::deadLoad, 2);

        if (s_.wheelLoadFromTable) {
            s_.result(Result::Pa) = s_.input(Input::tableWheelLoad);
            dc_[Slot::Pa] = dc_[Slot::tableWheelLoad];
        } else {
            s_.input(Input::tableWheelLoad).clear();
            if (l != 0.0L)
                set(Slot::Pa, quotient(quotient(l - b, 2.0L), l) * v(Slot::hoistLoad) + G / 4.0L);
            roundAndShow(Slot::Pa);
        }
        const long double Pa = v(Slot::Pa);
        const long double i = v(Slot::impactFactor);
        const long double deadLoad = v(Slot::deadLoad);

        set(Slot::Pb, (G + v(Slot::hoistLoad)) / 2.0L - Pa);
        roundAndShow(Slot::Pb);

        if (twoWheelsForMoment(L, a)) {
            const long double arm = L - a / 2.0L;
            set(Slot::Mmax, arm * arm * quotient(i * Pa / 2.0L, L, girderSpanField) + deadLoad * L / 8.0L);
        } else {
            set(Slot::Mmax, Pa * L * i / 4.0L + deadLoad * L / 8.0L);
        }
        roundAndShow(Slot::Mmax);

        if (L != 0.0L)
            set(Slot::Rmax, Pa * i * reactionFactor(L, a) + deadLoad / 2.0L);
        roundAndShow(Slot::Rmax);
        s_.result(Result::shearQ) = s_.result(Result::Rmax);
    }

    // Check 3: braking in the travel direction.
    void travelDirection()
    {
        const long double L = v(Slot::girderSpan);
        const long double a = v(Slot::wheelBase);
        if (L != 0.0L)
            set(Slot::brakingRmax, reactionFactor(L, a) * v(Slot::Pa) * v(Slot::brakingFactor));
        roundAndShow(Slot::brakingRmax);
        set(Slot::brakingH, v(Slot::Pa) * v(Slot::brakingFactor));
        roundAndShow(Slot::brakingH);
    }

    // The weak-axis moment of a horizontal force H: two wheels when
    // a <= 0.586 L (the equal case included), else one wheel at mid-span.
    void weakAxisMoment(Slot moment, Slot force)
    {
        const long double L = v(Slot::girderSpan);
        const long double a = v(Slot::wheelBase);
        const long double H = v(force);
        if (twoWheelsForWeakAxisMoment(L, a)) {
            if (L != 0.0L) {
                const long double arm = L - a / 2.0L;
                set(moment, arm * arm * (H / 2.0L / L));
            }
        } else {
            set(moment, H * L / 4.0L);
        }
    }

    // Check 4.
    void perpendicularDirection()
    {
        const long double L = v(Slot::girderSpan);
        const long double a = v(Slot::wheelBase);
        if (L != 0.0L)
            set(Slot::lateralRmax, reactionFactor(L, a) * v(Slot::Pa) * v(Slot::lateralFactor));
        roundAndShow(Slot::lateralRmax);
        set(Slot::lateralH, v(Slot::Pa) * v(Slot::lateralFactor));
        roundAndShow(Slot::lateralH);
        weakAxisMoment(Slot::lateralMy, Slot::lateralH);
        roundAndShow(Slot::lateralMy);
    }

    // Check 5: the hoist self weight g is used, not the hoist load.
    void seismic()
    {
        const long double G = v(Slot::craneWeight);
        const long double g = v(Slot::hoistWeight);
        const long double L = v(Slot::girderSpan);
        const long double l = v(Slot::craneSpan);
        const long double a = v(Slot::wheelBase);
        const long double b = v(Slot::hookApproach);
        const long double Ci = v(Slot::seismicCoefficient);
        // One guard for two divisors: with only one of L and l zero the
        // division by it fails the command.
        if (L != 0.0L || l != 0.0L) {
            const long double factor =
                secondWheelOnSpan(L, a) ? 2.0L - quotient(a, L, girderSpanField) : 1.0L;
            set(Slot::seismicRmax,
                (quotient(quotient(l - b, 2.0L), l, craneSpanField) * g + G / 4.0L) * Ci * factor);
        }
        if (l != 0.0L)
            set(Slot::seismicH, ((l - b) / 2.0L / l * g + G / 4.0L) * Ci);
        roundAndShow(Slot::seismicRmax);
        roundAndShow(Slot::seismicH);
        weakAxisMoment(Slot::seismicMy, Slot::seismicH);
        roundAndShow(Slot::seismicMy);
    }

    // Check 6.
    void deflection()
    {
        const long double L = v(Slot::girderSpan);
        const long double a = v(Slot::wheelBase);
        const long double E = v(Slot::youngModulus);
        const long double Ix = v(Slot::Ix);
        const long double Pa = v(Slot::Pa);
        requireSection(Ix, u"Ix"_s);
        if (twoLoadsForDeflection(L, a)) {
            const long double gap = L - a;
            set(Slot::delta1, (3.0L * L * L - gap * gap) *
                                  (quotient(Pa / 48.0L, E, youngModulusLine) / Ix * (L - a)) * 1e6L);
        } else {
            set(Slot::delta1, quotient(Pa / 48.0L, E, youngModulusLine) / Ix * L * L * L * 1e6L);
        }
        roundAndShow(Slot::delta1);
        // E and Ix are not 0 here: the step above failed otherwise.
        set(Slot::delta2, fiveOver384 * v(Slot::deadLoad) * L * L * L / E / Ix * 1e6L);
        roundAndShow(Slot::delta2);
        set(Slot::delta, v(Slot::delta1) + v(Slot::delta2));
        show(Result::delta, Slot::delta);
        if (v(Slot::delta) != 0.0L)
            set(Slot::spanRatio, L * 100.0L / v(Slot::delta));
        roundAndShow(Slot::spanRatio);
        const bool passes = dc_[Slot::spanRatio] >= dc_[Slot::deflectionLimit];
        s_.result(Result::deflectionSign) = comparisonSign(passes);
        s_.result(Result::deflectionJudgement) = judgementText(passes);
    }

    // The allowable bending stress under lateral buckling.
    void allowableBendingStress()
    {
        const long double lb = v(Slot::bucklingLength);
        const long double ib = v(Slot::ib);
        const long double ft = v(Slot::ft);
        requireSection(ib, u"ib"_s);
        set(Slot::lambdaBa, lb * 100.0L / ib);
        round(Slot::lambdaBa, 2);
        const long double piSquared = pi * pi;
        set(Slot::LambdaSq, quotient(piSquared * v(Slot::youngModulus) / 0.9L, ft, baseStrengthLine));
        round(Slot::LambdaSq, 2);
        const long double lambdaBa = v(Slot::lambdaBa);
        set(Slot::fba,
            (1.0L - quotient(0.4L * lambdaBa * lambdaBa, v(Slot::LambdaSq), youngModulusLine)) * ft);
        round(Slot::fba, 3);
        set(Slot::lambdaBb, lb / ib * v(Slot::eta) * 10.0L);
        round(Slot::lambdaBb, 2);
        if (v(Slot::lambdaBb) != 0.0L)
            set(Slot::fbb, 90.0L / v(Slot::lambdaBb) * standardGravity);
        else
            requireSection(v(Slot::eta), u"η"_s); // λbb is 0 from η = 0
        round(Slot::fbb, 3);
        dc_[Slot::fb] = dc_[Slot::fba] > dc_[Slot::fbb] ? dc_[Slot::fba] : dc_[Slot::fbb];
        if (dc_[Slot::ft] < dc_[Slot::fb])
            dc_[Slot::fb] = dc_[Slot::ft];
        show(Result::fb, Slot::fb);
    }

    // Check 7.
    void stresses()
    {
        const bool buckling = dc_[Slot::bucklingLength] > dc_[Slot::maxlb];
        if (buckling)
            allowableBendingStress();
        else
            show(Result::fb, Slot::ft);

        requireSection(v(Slot::Zx), u"Zx"_s);
        set(Slot::sigmaX, v(Slot::Mmax) * 100.0L / v(Slot::Zx));
        roundAndShow(Slot::sigmaX);
        requireSection(v(Slot::Zy), u"Zy"_s);
        set(Slot::sigmaY, v(Slot::lateralMy) * 100.0L / v(Slot::Zy) * 2.0L);
        roundAndShow(Slot::sigmaY);

        // A zero fb under lateral buckling comes from no one field.
        const long double f1 = buckling ? v(Slot::fb) : v(Slot::ft);
        const FieldRef f1Field = buckling ? FieldRef{} : baseStrengthLine;
        set(Slot::stressRatio, quotient(v(Slot::sigmaX), f1, f1Field) +
                                   quotient(v(Slot::sigmaY), v(Slot::ft), baseStrengthLine));
        roundAndShow(Slot::stressRatio);
        const bool bendingPasses = !(dc_[Slot::stressRatio] > 1.0);
        s_.result(Result::bendingSign) = comparisonSign(bendingPasses);
        s_.result(Result::bendingJudgement) = judgementText(bendingPasses);

        const long double t = v(Slot::webThickness);
        const long double H = v(Slot::webHeight);
        if (t == 0.0L || H == 0.0L) {
            // Both 0: a girder name without "-", no girder named; one of them:
            // a height or thickness text that reads 0.
            const QString missing = t != 0.0L ? u"H"_s : H != 0.0L ? u"t"_s : u"t, H"_s;
            stop(CalculateFailureKind::noSection, FieldRef::girderList(), {}, missing);
        }
        set(Slot::tau, v(Slot::Rmax) / t / H);
        roundAndShow(Slot::tau);
        const bool shearPasses = !(dc_[Slot::tau] > dc_[Slot::fs]);
        s_.result(Result::shearSign) = comparisonSign(shearPasses);
        s_.result(Result::shearJudgement) = judgementText(shearPasses);
    }

    // The train of moving loads, on the checks just made; a train they
    // cannot take fails the run as an input does.
    void movingLoads()
    {
        if (!s_.train.isSet())
            return;
        TrainOutcome outcome = calculateTrain(s_.train, dc_, s_.wheelLoadFromTable);
        if (!outcome) {
            CalculateFailure failure;
            failure.kind = CalculateFailureKind::train;
            failure.field = mainWindowField(outcome.failure.field);
            failure.train = outcome.failure;
            throw CalculateStop{failure};
        }
        train_ = std::move(outcome.results);
    }

    void dimensionTexts()
    {
        const QString metre = QStringLiteral("m");
        s_.dimensionTexts = {
            {314, 45, s_.input(Input::wheelBase) + metre},
            {43, 125, s_.input(Input::hookApproach) + metre},
            {83, 155, s_.input(Input::craneSpan) + metre},
            {315, 155, s_.input(Input::girderSpan) + metre},
        };
    }

    MainState &s_;
    DesignCase &dc_;
    const QStringList &coefficients_;
    std::optional<TrainResults> train_;
};

} // namespace

void applyGirderName(MainState &state, DesignCase &designCase, const QString &name)
{
    const QChar times(0x00D7);
    const qsizetype dash = name.indexOf(u'-');
    if (dash < 0) {
        designCase[Slot::webHeight] = 0.0;
        designCase[Slot::webThickness] = 0.0;
    } else {
        // A missing "×" counts as standing before the text, so the cuts below
        // then take the whole text they are cut from, or nothing.
        const qsizetype firstTimes = name.indexOf(times);
        const qsizetype heightLength = firstTimes - dash - 1;
        const QString height = heightLength > 0 ? name.mid(dash + 1, heightLength) : QString();
        const QString rest = name.mid(firstTimes + 1);
        const QString rest2 = rest.mid(rest.indexOf(times) + 1);
        const qsizetype thicknessEnd = rest2.indexOf(times);
        const QString thickness = thicknessEnd > 0 ? rest2.left(thicknessEnd) : QString();
        state.girderWebText = height + u',' + thickness;
        designCase[Slot::webHeight] = static_cast<double>(parseNumberExtended(height) / 10.0L);
        designCase[Slot::webThickness] = static_cast<double>(parseNumberExtended(thickness) / 10.0L);
    }
    state.result(Result::webThickness) = formatNumber(designCase[Slot::webThickness]);
    state.result(Result::webHeight) = formatNumber(designCase[Slot::webHeight]);
}

CalculateResult runCalculate(MainState &state, DesignCase &designCase, const QStringList &coefficientList)
{
    try {
        Calculation calculation(state, designCase, coefficientList);
        calculation.run();
        return {true, {}, std::move(calculation.trainResults())};
    } catch (const CalculateStop &stopped) {
        return {false, stopped.failure, std::nullopt};
    }
}

bool calculate(MainState &state, DesignCase &designCase, const QStringList &coefficientList)
{
    return runCalculate(state, designCase, coefficientList).succeeded;
}

namespace {

// The line of the coefficient file as people count lines, from 1.
QString coefficientLineText(const FieldRef &field)
{
    return u"係数ファイルの %1 行目"_s.arg(coefficientLine(field.coefficientField()) + 1);
}

} // namespace

QString calculateFailureHeading(const CalculateFailure &failure)
{
    switch (failure.kind) {
    case CalculateFailureKind::train: return trainFailureHeading(failure.train);
    case CalculateFailureKind::notPositive:
    case CalculateFailureKind::negative:
    case CalculateFailureKind::hookBeyondHalfSpan:
    case CalculateFailureKind::wheelLoadAboveHalf:
    case CalculateFailureKind::wheelLoadBelowQuarter:
    case CalculateFailureKind::impactBelowOne: return wrongInputHeading;
    default: return missingInputHeading;
    }
}

QString calculateFailureText(const CalculateFailure &failure, const QString &coefficientPlace)
{
    const QString title = fieldTitle(failure.field);
    const bool isCoefficient = failure.field.kind() == FieldKind::coefficient;
    const QString place = !isCoefficient               ? QString()
                          : coefficientPlace.isEmpty() ? coefficientLineText(failure.field)
                                                       : coefficientPlace;
    // The refused value, with the place of a coefficient after it.
    const auto refused = [&](const QString &reason) {
        return title + u"："_s + reason + u"（"_s + fieldValueText(failure.field, failure.value) +
               (place.isEmpty() ? QString() : u"、"_s + place) + u"）"_s;
    };
    switch (failure.kind) {
    case CalculateFailureKind::notANumber: {
        QString text = title + u"：「"_s + quotedText(failure.text) + u"」は数値ではありません"_s;
        if (isCoefficient)
            text += u"（"_s + place + u"）"_s;
        return text;
    }
    case CalculateFailureKind::girderNameUnread:
        return title + u"：「"_s + quotedText(failure.text) + u"」からウェブの高さ H と厚さ t が読めません"_s;
    case CalculateFailureKind::missingCoefficient:
        return title + u"："_s + coefficientLineText(failure.field) + u"がありません"_s;
    case CalculateFailureKind::noSection:
        return title + u"：断面の値 "_s + failure.values + u" がありません。梁材を一覧から選んでください"_s;
    case CalculateFailureKind::divisionByZero:
        if (!title.isEmpty())
            return title + u"：0 では計算できません"_s;
        return u"計算できません：0 で割る式があります"_s;
    case CalculateFailureKind::tooLarge: return u"計算できません：数値が大きすぎます"_s;
    case CalculateFailureKind::empty: return title + u"：未記入です"_s;
    case CalculateFailureKind::notPicked: return title + u"："_s + title + u"を一覧から選んでください"_s;
    case CalculateFailureKind::notPositive: return refused(u"0 より大きくします"_s);
    case CalculateFailureKind::negative: return refused(u"負の値です"_s);
    case CalculateFailureKind::impactBelowOne: return refused(u"1 以上にします"_s);
    case CalculateFailureKind::hookBeyondHalfSpan:
        return title + u"：クレーンスパン l の半分を超えています（"_s +
               fieldValueText(failure.field, failure.value) + u"、"_s +
               fieldValueText(craneSpanField, failure.limit) + u"）"_s;
    case CalculateFailureKind::wheelLoadAboveHalf:
        return title + u"：(G+Q)/2 より大きいため Pb が負になります（"_s +
               fieldValueText(failure.field, failure.value) + u"、(G+Q)/2="_s + formatNumber(failure.limit) +
               u" kN）"_s;
    case CalculateFailureKind::wheelLoadBelowQuarter:
        if (failure.wheels == 2)
            return title + u"：(G+Q)/4 より小さいため Pb が P を超えます（"_s +
                   fieldValueText(failure.field, failure.value) + u"、(G+Q)/4="_s +
                   formatNumber(failure.limit) + u" kN）"_s;
        return title + u"：(G+Q)/(2n) より小さいため反対側のレールの車輪圧が P を超えます（"_s +
               fieldValueText(failure.field, failure.value) + u"、(G+Q)/(2n)="_s +
               formatNumber(failure.limit) + u" kN、n=%1）"_s.arg(failure.wheels);
    case CalculateFailureKind::train: return trainFailureText(failure.train);
    }
    return {};
}

InputMessage calculateFailureMessage(const CalculateFailure &failure, const QString &coefficientPlace)
{
    return {calculateFailureHeading(failure), calculateFailureText(failure, coefficientPlace)};
}

} // namespace karteno
