/*
 * Reads the wheel positions and loads of one or two cranes from text, and works out on a design
 * case what their wheels do to a girder: moments, reactions, deflection, stresses and three pass
 * or fail judgements. Texts become a TrainInput through parseTrainTexts, calculateTrain turns that
 * and a DesignCase into TrainResults, and the remaining functions turn inputs, results and
 * failures back into text. Inside, a refusal at any depth is thrown as a TrainStop; the two entry
 * points catch it and return its TrainFailure with a false flag. Figures are rounded as they are
 * stored, and later formulas mostly start from the rounded ones, so the order of the steps affects
 * the results.
 */
#include "core/calc/train.h"

#include "core/calc/failure.h"
#include "core/calc/judgement.h"
#include "core/calc/numbers.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace karteno {
namespace {

// The end of a refused parse or calculation, with why.
struct TrainStop {
    TrainFailure failure;
};

// For refusals described by numbers alone. The braces fill TrainFailure by position, leaving its
// text and its list of values empty; kinds that need either of those throw TrainStop directly.
[[noreturn]] void refuse(TrainFailureKind kind, TrainField field, double value = 0.0, double limit = 0.0,
                         int count = 0)
{
    throw TrainStop{{kind, field, {}, value, limit, count, {}}};
}

// The ideographic space U+3000 counts too. parseNumber takes only space and tab as blanks, so
// splitting here is what makes a full-width space usable between numbers.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\u3000';
}

// The numbers of a text split at blanks; empty for a text of blanks only.
QStringList numberTexts(const QString &text)
{
    QStringList parts;
    QString part;
    for (const QChar c : halfWidthNumberText(text)) {
        // A run of blanks ends one number only, since an empty part is not appended: " 0  2.5"
        // gives "0" and "2.5".
        if (!isBlank(c)) {
            part += c;
        } else if (!part.isEmpty()) {
            parts.append(part);
            part.clear();
        }
    }
    // The last number has no blank after it to close it, so it is added here.
    if (!part.isEmpty())
        parts.append(part);
    return parts;
}

// Asks only whether something other than blanks was typed. "abc" is given, and so is refused later
// as not a number instead of as missing.
bool isGiven(const QString &text)
{
    return !numberTexts(text).isEmpty();
}

// Translates the Failure of parseNumber into a TrainStop that names the field and quotes the text.
// parseTrainTexts catches TrainStop only, so an untranslated Failure would pass through it.
double parsedNumber(const QString &text, TrainField field)
{
    try {
        return parseNumber(text);
    } catch (const Failure &) {
        throw TrainStop{{TrainFailureKind::notANumber, field, text, 0.0, 0.0, 0, {}}};
    }
}

// The one number of a field.
double parsedValue(const QString &text, TrainField field)
{
    const QStringList parts = numberTexts(text);
    // Two numbers are refused, not joined or cut: "4 0" is neither 40 nor 4. The whole trimmed
    // text is reported here, whereas parsedNumber reports just the part it got.
    if (parts.size() != 1)
        throw TrainStop{{TrainFailureKind::notANumber, field, text.trimmed(), 0.0, 0.0, 0, {}}};
    return parsedNumber(parts.front(), field);
}

// A crane's offsets: numbers, at most maxWheelsPerCrane of them,
// non-decreasing from 0.
std::vector<double> parsedOffsets(const QString &text, TrainField field)
{
    std::vector<double> offsets;
    // All parts are converted before the list is judged, so a part that is not a number is
    // reported ahead of a wrong count or order.
    for (const QString &part : numberTexts(text))
        offsets.push_back(parsedNumber(part, field));
    if (offsets.size() > static_cast<std::size_t>(maxWheelsPerCrane))
        refuse(TrainFailureKind::tooManyWheels, field, 0.0, 0.0, static_cast<int>(offsets.size()));
    // An empty list passes. For crane 1 it means two wheels set apart by the wheel base, see
    // crane1WheelOffsets.
    if (!offsets.empty() && offsets.front() != 0.0)
        refuse(TrainFailureKind::firstOffsetNotZero, field, offsets.front());
    // Equal neighbours pass: "0 2.5 2.5" is accepted, while "0 2.5 2" is refused with value 2 and
    // limit 2.5. With the first offset at 0, no accepted offset is negative.
    for (std::size_t k = 1; k < offsets.size(); ++k)
        if (offsets[k] < offsets[k - 1])
            refuse(TrainFailureKind::offsetDecreasing, field, offsets[k], offsets[k - 1]);
    return offsets;
}

// Crane 2 is all or nothing: its three texts are either all blank, which means no second crane, or
// all filled in. Crane 1 is parsed first, so its failures are reported first.
TrainInput parsedInput(const TrainTexts &texts)
{
    TrainInput input;
    input.crane1Offsets = parsedOffsets(texts.crane1Offsets, TrainField::crane1Offsets);
    const std::pair<const QString *, TrainField> crane2[] = {
        {&texts.crane2Load, TrainField::crane2Load},
        {&texts.crane2Offsets, TrainField::crane2Offsets},
        {&texts.craneGap, TrainField::craneGap},
    };
    bool anyGiven = false;
    for (const auto &[text, field] : crane2)
        anyGiven = anyGiven || isGiven(*text);
    if (!anyGiven)
        return input;
    // Reached only when at least one of the three is given. The order of the array decides which
    // blank field is named.
    for (const auto &[text, field] : crane2)
        if (!isGiven(*text))
            refuse(TrainFailureKind::missing, field);
    input.hasCrane2 = true;
    input.crane2Load = parsedValue(texts.crane2Load, TrainField::crane2Load);
    if (!(input.crane2Load > 0.0))
        refuse(TrainFailureKind::loadNotPositive, TrainField::crane2Load, input.crane2Load);
    input.crane2Offsets = parsedOffsets(texts.crane2Offsets, TrainField::crane2Offsets);
    input.craneGap = parsedValue(texts.craneGap, TrainField::craneGap);
    // A gap of 0 is allowed and puts the first wheel of crane 2 at the last wheel of crane 1.
    if (input.craneGap < 0.0)
        refuse(TrainFailureKind::gapNegative, TrainField::craneGap, input.craneGap);
    return input;
}

double stored(long double value)
{
    // The test comes after narrowing because a value that is finite as a long double can become
    // infinite as a double. A NaN ends here as well, reported as too large.
    const double result = static_cast<double>(value);
    if (!std::isfinite(result))
        throw TrainStop{{TrainFailureKind::tooLarge, TrainField::none, {}, 0.0, 0.0, 0, {}}};
    return result;
}

// Stores a formula's result, then rounds the stored double.
double rounded(long double value, int decimals)
{
    return roundHalfUp(stored(value), decimals);
}

// One working-out of the train on a design case.
class TrainCalculation {
public:
    TrainCalculation(const TrainInput &input, const DesignCase &designCase, bool wheelLoadFromTable)
        : input_(input), dc_(designCase), wheelLoadFromTable_(wheelLoadFromTable)
    {
    }

    TrainResults run()
    {
        // Each step reads what earlier ones left in r_: the wheel counts feed the loads, the loads
        // the maxima, and those the checks. checkDivisors must run before deflection and stresses,
        // which divide by the slots it tests. The order also decides which of several failures is
        // reported.
        checkSpanAndWheels();
        wheelLoads();
        checkDivisors();
        maxima();
        girderAndColumn();
        deflection();
        stresses();
        return r_;
    }

private:
    // Widens the slot so that formulas run in long double and are narrowed once, in stored.
    long double v(Slot slot) const { return dc_[slot]; }

    void checkSpanAndWheels()
    {
        const double L = dc_[Slot::girderSpan];
        if (!(L > 0.0))
            refuse(TrainFailureKind::spanNotPositive, TrainField::girderSpan, L);
        const double a = dc_[Slot::wheelBase];
        // The wheel base places wheels only when no offsets are given, so its sign matters only
        // then; 0 is accepted.
        if (input_.crane1Offsets.empty() && a < 0.0)
            refuse(TrainFailureKind::wheelBaseNegative, TrainField::wheelBase, a);
        // Compared exactly, without a tolerance: with a = 2.5, "0 2.5" passes and "0 2.51" is
        // refused. Lists of one wheel or of three and more are not compared with a.
        if (input_.crane1Offsets.size() == 2 && input_.crane1Offsets[1] != a)
            refuse(TrainFailureKind::notWheelBaseApart, TrainField::crane1Offsets, input_.crane1Offsets[1],
                   a);
        r_.crane1Wheels = crane1WheelCount(input_);
        r_.crane2Wheels = input_.hasCrane2 ? static_cast<int>(input_.crane2Offsets.size()) : 0;
    }

    void wheelLoads()
    {
        // At least 1, since an empty offset list counts as two wheels; the divisions by n below
        // rely on this.
        const long double n = r_.crane1Wheels;
        // A table load is used as it stands but may not exceed an equal share of crane and hoisted
        // load: 60 and 100 on 4 wheels allow up to 40. Otherwise 2 Pa is spread over the wheels,
        // so Pa = 30 gives 30 each on 2 wheels and 15 each on 4.
        if (wheelLoadFromTable_) {
            // The maker's wheel load is a wheel's, taken as check 1 takes it.
            r_.P1 = dc_[Slot::Pa];
            const long double share = (v(Slot::craneWeight) + v(Slot::hoistLoad)) / n;
            if (r_.P1 > share)
                refuse(TrainFailureKind::wheelLoadAboveShare, TrainField::wheelLoad, r_.P1,
                       static_cast<double>(share), r_.crane1Wheels);
        } else {
            // The crane's load on the rail stays 2 Pa.
            r_.P1 = rounded(v(Slot::Pa) * 2.0L / n, 2);
        }
        r_.P2 = input_.hasCrane2 ? input_.crane2Load : 0.0;
        const long double lateral = v(Slot::lateralFactor);
        // Taken from the rounded P1, so the lateral load agrees with the wheel load in the
        // results.
        r_.H1 = rounded(r_.P1 * lateral, 2);
        r_.H2 = rounded(r_.P2 * lateral, 2);
        const double a = dc_[Slot::wheelBase];
        // Both trains have the same wheel positions and differ only in load.
        r_.train = trainWheels(input_, a, r_.P1, r_.P2);
        r_.lateralTrain = trainWheels(input_, a, r_.H1, r_.H2);
    }

    // Shared by checkDivisors and stresses so that fb is tested for zero exactly when it is
    // divided by. A length equal to the limit does not count as buckling.
    bool buckling() const { return dc_[Slot::bucklingLength] > dc_[Slot::maxlb]; }

    // The values the checks divide by; 0 in a design case that no successful
    // Calculate left.
    void checkDivisors()
    {
        std::vector<std::pair<Slot, QString>> divisors = {
            {Slot::youngModulus, u"E"_s}, {Slot::Ix, u"Ix"_s}, {Slot::Zx, u"Zx"_s},
            {Slot::Zy, u"Zy"_s},          {Slot::ft, u"ft"_s}, {Slot::webThickness, u"t"_s},
            {Slot::webHeight, u"H"_s},
        };
        if (buckling())
            divisors.emplace_back(Slot::fb, u"fb"_s);
        QStringList zeros;
        // Gathers every zero before refusing, so one message can list them together, as in
        // "Ix=0、Zx=0".
        for (const auto &[slot, symbol] : divisors)
            if (dc_[slot] == 0.0)
                zeros.append(symbol + u"=0"_s);
        if (!zeros.isEmpty())
            throw TrainStop{
                {TrainFailureKind::divisionByZero, TrainField::none, {}, 0.0, 0.0, 0, zeros.join(u'、')}};
    }

    // Effects of the wheels alone, kept unrounded; impact factor and dead load enter in
    // girderAndColumn. The span is already known to be positive here.
    void maxima()
    {
        const long double L = v(Slot::girderSpan);
        r_.moment = largestMoment(r_.train, L);
        r_.endReaction = largestEndReaction(r_.train, L);
        r_.columnReaction = largestColumnReaction(r_.train, L);
        r_.lateralMoment = largestMoment(r_.lateralTrain, L);
        r_.deflection = largestMidspanDeflection(r_.train, L);
    }

    void girderAndColumn()
    {
        const long double L = v(Slot::girderSpan);
        const long double i = v(Slot::impactFactor);
        const long double deadLoad = v(Slot::deadLoad);
        const long double column = r_.columnReaction.value;
        // The dead load is the girder's total, hence L/8 for the moment, half at an end and the
        // whole at a column. With i = 1.1, a wheel moment of 100, dead load 8 and L = 10, Mmax is
        // 110 + 10 = 120.
        r_.Mmax = rounded(i * r_.moment.value + deadLoad * L / 8.0L, 2);
        r_.Rmax = rounded(i * r_.endReaction.value + deadLoad / 2.0L, 2);
        r_.columnR = rounded(i * column + deadLoad, 2);
        // The braking and lateral forces use the bare column reaction, without impact or dead
        // load.
        r_.travelR = rounded(v(Slot::brakingFactor) * column, 2);
        r_.lateralR = rounded(v(Slot::lateralFactor) * column, 2);
        r_.lateralMy = rounded(r_.lateralMoment.value, 2);
    }

    void deflection()
    {
        const long double L = v(Slot::girderSpan);
        // The value from largestMidspanDeflection still lacks the division by 48 E Ix, which is
        // done here.
        r_.delta1 = rounded(r_.deflection.value / 48.0L / v(Slot::youngModulus) / v(Slot::Ix) * 1e6L, 3);
        r_.delta = stored(static_cast<long double>(r_.delta1) + v(Slot::delta2));
        // delta1 can round to 0, and with delta2 also 0 the quotient would divide by zero; the
        // design case's own ratio is used then. Otherwise L = 10 and delta = 0.8 give 1000 / 0.8 =
        // 1250.
        r_.LOverDelta = r_.delta != 0.0 ? rounded(L * 100.0L / r_.delta, 0) : dc_[Slot::spanRatio];
        r_.deflectionPasses = r_.LOverDelta >= dc_[Slot::deflectionLimit];
    }

    void stresses()
    {
        // Starts from the rounded Mmax, so the stress can be recomputed from the reported moment:
        // 120 with Zx = 1000 gives 12.
        r_.sigmaX = rounded(r_.Mmax * 100.0L / v(Slot::Zx), 3);
        r_.sigmaY = rounded(r_.lateralMy * 100.0L / v(Slot::Zy) * 2.0L, 3);
        // Only the vertical bending term uses the reduced choice fb; the lateral term below is
        // always measured against ft.
        r_.f1 = buckling() ? dc_[Slot::fb] : dc_[Slot::ft];
        // With sigmaX = 12, f1 = 16, sigmaY = 3.2 and ft = 16 the ratio is 0.75 + 0.2 = 0.95. It
        // is rounded before being judged, so 1.004 becomes 1 and passes.
        r_.ratio = rounded(r_.sigmaX / static_cast<long double>(r_.f1) + r_.sigmaY / v(Slot::ft), 2);
        r_.bendingPasses = !(r_.ratio > 1.0);
        r_.tau = rounded(r_.Rmax / v(Slot::webThickness) / v(Slot::webHeight), 3);
        r_.shearPasses = !(r_.tau > dc_[Slot::fs]);
    }

    // Held by reference, so both must outlive the calculation. calculateTrain builds the object
    // and runs it within one expression, which keeps them alive.
    const TrainInput &input_;
    const DesignCase &dc_;
    const bool wheelLoadFromTable_;
    TrainResults r_;
};

QString metres(double value)
{
    return formatNumber(value) + u" m"_s;
}

const FieldRef wheelBaseField = FieldRef::input(Input::wheelBase);

} // namespace

QString trainFieldTitle(TrainField field)
{
    switch (field) {
    case TrainField::none: return {};
    case TrainField::crane1Offsets: return u"クレーン1の車輪位置"_s;
    case TrainField::crane2Load: return u"クレーン2の最大車輪圧 P2"_s;
    case TrainField::crane2Offsets: return u"クレーン2の車輪位置"_s;
    case TrainField::craneGap: return u"クレーン間隔 c"_s;
    case TrainField::wheelLoad:
    case TrainField::girderSpan:
    case TrainField::wheelBase: return fieldTitle(mainWindowField(field));
    }
    return {};
}

// Fields that exist only in the train's own input give an empty FieldRef.
FieldRef mainWindowField(TrainField field)
{
    switch (field) {
    case TrainField::wheelLoad: return FieldRef::input(Input::tableWheelLoad);
    case TrainField::girderSpan: return FieldRef::input(Input::girderSpan);
    case TrainField::wheelBase: return FieldRef::input(Input::wheelBase);
    default: return {};
    }
}

// Returns a reference into `texts`, so a caller can read or replace the text in place. Only the
// four fields listed are valid arguments.
QString &trainText(TrainTexts &texts, TrainField field)
{
    switch (field) {
    case TrainField::crane1Offsets: return texts.crane1Offsets;
    case TrainField::crane2Load: return texts.crane2Load;
    case TrainField::crane2Offsets: return texts.crane2Offsets;
    case TrainField::craneGap: return texts.craneGap;
    default: break;
    }
    Q_ASSERT_X(false, "trainText", "a field of the main window has no text of the train");
    return texts.craneGap;
}

QString trainFailureHeading(const TrainFailure &failure)
{
    return failure.kind == TrainFailureKind::missing ? missingInputHeading : wrongInputHeading;
}

QString trainFailureText(const TrainFailure &failure, const QString &place)
{
    const QString name = trainFieldTitle(failure.field);
    // Gives "name（place）：", leaving out the brackets when either part is empty. The two kinds
    // raised without a field do not use it.
    const QString title =
        name + (name.isEmpty() || place.isEmpty() ? QString() : u"（"_s + place + u"）"_s) + u"："_s;
    const QString value = formatNumber(failure.value);
    // The value of a field of the main window with its symbol and unit: "P=40 kN".
    const QString fieldValue = fieldValueText(mainWindowField(failure.field), failure.value);
    switch (failure.kind) {
    case TrainFailureKind::missing:
        return title + u"未記入です（クレーン2は P2、車輪位置、c をそろえて入力します）"_s;
    case TrainFailureKind::notANumber:
        return title + u"「"_s + quotedText(failure.text) + u"」は数値ではありません"_s;
    case TrainFailureKind::firstOffsetNotZero:
        return title + u"最初の車輪の位置は 0 にします（"_s + metres(failure.value) + u"）"_s;
    case TrainFailureKind::offsetDecreasing:
        // The limit holds the previous wheel's position, so it is printed first: for "0 2.5 2" the
        // message shows 2.5 m and then 2 m.
        return title + u"車輪の位置が前の車輪より小さくなっています（"_s + metres(failure.limit) +
               u" の次に "_s + metres(failure.value) + u"）"_s;
    case TrainFailureKind::tooManyWheels:
        // arg binds to the literal alone, not to the whole sum, so a percent sign in `place` is
        // never taken for a placeholder.
        return title + u"車輪は %1 個までです（%2 個）"_s.arg(maxWheelsPerCrane).arg(failure.count);
    case TrainFailureKind::notWheelBaseApart:
        return title + u"2 個の車輪はサドルのホイルベース a だけ離します（"_s + metres(failure.value) +
               u"、"_s + fieldValueText(wheelBaseField, failure.limit) + u"）"_s;
    case TrainFailureKind::loadNotPositive: return title + u"0 より大きくします（P2="_s + value + u" kN）"_s;
    case TrainFailureKind::gapNegative: return title + u"負の値です（c="_s + metres(failure.value) + u"）"_s;
    case TrainFailureKind::wheelLoadAboveShare:
        return title + u"クレーン1の車輪 1 個の分 (G+Q)/n を超えています（"_s + fieldValue + u"、(G+Q)/n="_s +
               formatNumber(failure.limit) + u" kN、n=%1）"_s.arg(failure.count);
    case TrainFailureKind::spanNotPositive: return title + u"0 より大きくします（"_s + fieldValue + u"）"_s;
    case TrainFailureKind::wheelBaseNegative: return title + u"負の値です（"_s + fieldValue + u"）"_s;
    case TrainFailureKind::divisionByZero:
        return u"移動荷重を計算できません：0 で割る式があります（"_s + failure.values + u"）"_s;
    case TrainFailureKind::tooLarge: return u"移動荷重を計算できません：数値が大きすぎます"_s;
    }
    return {};
}

InputMessage trainFailureMessage(const TrainFailure &failure, const QString &place)
{
    return {trainFailureHeading(failure), trainFailureText(failure, place)};
}

TrainParse parseTrainTexts(const TrainTexts &texts)
{
    try {
        return {true, {}, parsedInput(texts)};
    } catch (const TrainStop &stopped) {
        return {false, stopped.failure, {}};
    }
}

// Single spaces separate the offsets, so parsedOffsets can read the text back. formatNumber keeps
// 15 significant digits, so an offset with more comes back slightly changed.
QString offsetsText(const std::vector<double> &offsets)
{
    QString text;
    for (const double offset : offsets) {
        if (!text.isEmpty())
            text += u' ';
        appendNumber(text, offset);
    }
    return text;
}

TrainTexts trainTexts(const TrainInput &input)
{
    TrainTexts texts;
    texts.crane1Offsets = offsetsText(input.crane1Offsets);
    // Without crane 2 its three texts stay empty, which parsedInput reads as no second crane.
    if (input.hasCrane2) {
        texts.crane2Load = formatNumber(input.crane2Load);
        texts.crane2Offsets = offsetsText(input.crane2Offsets);
        texts.craneGap = formatNumber(input.craneGap);
    }
    return texts;
}

// The 2 must match the pair that crane1WheelOffsets returns for an empty list, or loads and wheel
// numbering would disagree with the train.
int crane1WheelCount(const TrainInput &input)
{
    return input.crane1Offsets.empty() ? 2 : static_cast<int>(input.crane1Offsets.size());
}

std::vector<double> crane1WheelOffsets(const TrainInput &input, double wheelBase)
{
    if (input.crane1Offsets.empty())
        return {0.0, wheelBase};
    return input.crane1Offsets;
}

WheelTrain trainWheels(const TrainInput &input, double wheelBase, long double crane1Load,
                       long double crane2Load)
{
    WheelTrain train;
    for (const double offset : crane1WheelOffsets(input, wheelBase))
        train.push_back({offset, crane1Load});
    if (input.hasCrane2) {
        // Crane 2's offsets count from its own first wheel, which stands the gap beyond crane 1's
        // last: {0, 2.5}, gap 1 and {0, 3} give 0, 2.5, 3.5 and 6.5. back() is valid because crane
        // 1 has at least one wheel.
        const long double start = train.back().offset + input.craneGap;
        for (const double offset : input.crane2Offsets)
            train.push_back({start + offset, crane2Load});
    }
    return train;
}

TrainOutcome calculateTrain(const TrainInput &input, const DesignCase &designCase, bool wheelLoadFromTable)
{
    try {
        return {true, {}, TrainCalculation(input, designCase, wheelLoadFromTable).run()};
    } catch (const TrainStop &stopped) {
        return {false, stopped.failure, {}};
    }
}

// The order is tied to the array in trainResultTexts, which pairs names and texts by index.
const QStringList &trainResultNames()
{
    static const QStringList names{
        u"train_P1"_s,
        u"train_Mmax"_s,
        u"train_Rmax"_s,
        u"train_column_R"_s,
        u"train_travel_R"_s,
        u"train_lateral_R"_s,
        u"train_lateral_My"_s,
        u"train_delta1"_s,
        u"train_delta"_s,
        u"train_L_over_delta"_s,
        u"train_deflection_judgement"_s,
        u"train_sigma_x"_s,
        u"train_sigma_y"_s,
        u"train_ratio"_s,
        u"train_bending_judgement"_s,
        u"train_tau"_s,
        u"train_shear_judgement"_s,
    };
    return names;
}

std::vector<std::pair<QString, QString>> trainResultTexts(const TrainResults &r)
{
    const QString texts[] = {
        formatNumber(r.P1),
        formatNumber(r.Mmax),
        formatNumber(r.Rmax),
        formatNumber(r.columnR),
        formatNumber(r.travelR),
        formatNumber(r.lateralR),
        formatNumber(r.lateralMy),
        formatNumber(r.delta1),
        formatNumber(r.delta),
        formatNumber(r.LOverDelta),
        judgementText(r.deflectionPasses),
        formatNumber(r.sigmaX),
        formatNumber(r.sigmaY),
        formatNumber(r.ratio),
        judgementText(r.bendingPasses),
        formatNumber(r.tau),
        judgementText(r.shearPasses),
    };
    const QStringList &names = trainResultNames();
    std::vector<std::pair<QString, QString>> lines;
    lines.reserve(static_cast<std::size_t>(names.size()));
    // Runs over the names, so the array needs an entry for each; a name added without its text
    // would read past the end.
    for (qsizetype k = 0; k < names.size(); ++k)
        lines.emplace_back(names[k], texts[k]);
    return lines;
}

// Turns a zero-based index into the train into a crane number and a wheel number, both from 1.
// With two wheels on crane 1, index 1 is wheel 2 of crane 1 and index 3 is wheel 2 of crane 2.
CraneWheel craneWheel(const TrainResults &results, int wheel)
{
    if (wheel < results.crane1Wheels)
        return {1, wheel + 1};
    return {2, wheel - results.crane1Wheels + 1};
}

} // namespace karteno
