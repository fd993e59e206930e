/*
 * Holds the moving-load calculation for one or two cranes to values worked out by hand, to the
 * closed forms of checks 1 to 7 and to the refusals it must make. Typed texts go through
 * parseTrainTexts to a TrainInput; calculateTrain joins that with a design case and gives either
 * results or a failure with its kind and field. The design case must have been through
 * runCalculate, so a test sets its inputs on Calculated, calls calculate() and then asks for the
 * train. The last group of cases puts the train into the state and goes through runCalculate
 * itself.
 */
#include "core/calc/calculate.h"
#include "core/calc/constants.h"
#include "core/calc/numbers.h"
#include "core/calc/train.h"
#include "support/workedexample.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

using namespace karteno;
using namespace Qt::StringLiterals;

namespace {

// The worked example calculated: Pa 59.88, L 6, a 3, i 1.2, braking 0.1,
// lateral 0.15, dead load 9, E 20500, Ix 20000, δ2 0.062, n 1200, Zx 1500,
// Zy 300, ft = fb = 15.667 (lb 6 > maxlb 3), fs 9.045, t 1.1, H 60.
struct Calculated {
    // Inputs are texts in the state; a changed text reaches the design case only with the next
    // calculate().
    MainState state;
    DesignCase dc;

    // Enters the example without calculating, so that a test can still change inputs or design
    // case slots before checks 1 to 7 run.
    Calculated() { testsupport::enterWorkedExample(state, dc); }

    // Returns void because ASSERT_TRUE needs it. A failed assertion leaves this method but not the
    // calling test, which goes on with the design case as it then is.
    void calculate()
    {
        ASSERT_TRUE(runCalculate(state, dc, testsupport::workedExampleCoefficients).succeeded);
    }
};

// A std::string, since GoogleTest's messages stream that readily and a QString not.
std::string why(const TrainFailure &failure)
{
    return trainFailureText(failure).toStdString();
}

// Uses EXPECT and not ASSERT because the function returns a value: a refused text is recorded as a
// failure, and the caller still gets an input to go on with.
TrainInput parsed(const TrainTexts &texts)
{
    const TrainParse parse = parseTrainTexts(texts);
    EXPECT_TRUE(parse.succeeded) << why(parse.failure);
    return parse.input;
}

// Pairs each result name with the expected text at the same place, so that a mismatch is printed
// with its name. The texts must follow the order of trainResultNames(); at() throws when there are
// fewer texts than names.
std::vector<std::pair<QString, QString>> linesOf(const std::vector<const char *> &texts)
{
    std::vector<std::pair<QString, QString>> lines;
    for (qsizetype k = 0; k < trainResultNames().size(); ++k)
        lines.emplace_back(trainResultNames()[k], QString::fromUtf8(texts.at(static_cast<std::size_t>(k))));
    return lines;
}

// Two cranes of the worked example's crane, each "0 3", 1 m apart: by
// statics (two equal cranes of unit loads on 6 m) the largest moment is
// 23/9 P, the end reaction 13/6 P, the column reaction 8/3 P and the
// deflection sum 415 P, with P = 59.88 and H = 8.98:
//   Mmax = 1.2 × 59.88 × 23/9 + 9 × 6/8 = 190.382, Rmax = 1.2 × 59.88 × 13/6 + 4.5 = 160.188,
//   column 1.2 × 59.88 × 8/3 + 9 = 200.616, travel 0.1 × 159.68, lateral 0.15 × 159.68,
//   My = 8.98 × 23/9 = 22.949, δ1 = 415 × 59.88 / 48 / 20500 / 20000 × 10^6 = 1.2627,
//   L/δ = 600 / 1.325 = 452.8, σx = 190.38 / 15, σy = 22.95 / 1.5,
//   12.692 / 15.667 + 15.3 / 15.667 = 1.787, τ = 160.19 / 1.1 / 60 = 2.4271.
TEST(Train, TwoEqualCranesGiveTheResultsOfStatics)
{
    Calculated f;
    f.calculate();
    // The four texts are crane 1's offsets, crane 2's load, crane 2's offsets and the gap between
    // the cranes. Crane 1's load is not typed: it comes from the design case.
    const TrainOutcome outcome =
        calculateTrain(parsed({u"0 3"_s, u"59.88"_s, u"0 3"_s, u"1"_s}), f.dc, false);
    ASSERT_TRUE(outcome.succeeded) << why(outcome.failure);
    // The texts are the rounded values of the sums above: 15.968 is shown as 15.97, 452.8 as 453
    // and 1.787 as 1.79. The deflection 1.325 is the rounded δ1 1.263 plus δ2 0.062.
    EXPECT_EQ(trainResultTexts(outcome.results),
              linesOf({"59.88", "190.38", "160.19", "200.62", "15.97", "23.95", "22.95", "1.263", "1.325",
                       "453", "NG", "12.692", "15.3", "1.79", "NG", "2.427", "OK"}));
    // One NG is enough for the train to fail; here deflection and bending are NG while shear is
    // OK.
    EXPECT_FALSE(outcome.results.passes());
    // The lateral force of a wheel is rounded before it is used: 0.15 × 59.88 = 8.982 becomes
    // 8.98, and My above is built on that.
    EXPECT_EQ(outcome.results.H1, 8.98);
    EXPECT_EQ(outcome.results.H2, 8.98);
    EXPECT_EQ(outcome.results.crane1Wheels, 2);
    EXPECT_EQ(outcome.results.crane2Wheels, 2);
    // ASSERT, because the next lines index the fourth wheel.
    ASSERT_EQ(outcome.results.lateralTrain.size(), 4u);
    // The double is widened on purpose. The literal 8.98L is a different number from the double
    // 8.98, so comparing with it would fail.
    EXPECT_EQ(outcome.results.lateralTrain[3].load, static_cast<long double>(8.98));
    // Offsets run on over both cranes from crane 1's first wheel: crane 1 stands at 0 and 3, the
    // gap of 1 m puts crane 2 at 4, and its second wheel at 7.
    EXPECT_EQ(outcome.results.train[3].offset, 7.0L);
}

// Crane 1 on two bogies, "0 0.8 3.8 4.6", so P1 = 59.88 × 2 / 4 = 29.94 and
// H1 = 4.49; crane 2 "0 1.1" with P2 = 42 (H2 = 6.3), 0.9 m behind. The
// maxima were found as those of the trains of the moving-load tests (a
// dense exact grid, refined): moment 154.08798202668891 under crane 2's
// first wheel, end reaction 113.226, column reaction 137.552, deflection
// sum 26325.354137318104; the moment of the lateral forces 23.111453691690.
TEST(Train, TwoCranesOfUnequalWheelsRoundEachResultAndUseItRounded)
{
    Calculated f;
    f.calculate();
    // Crane 2's offsets start again at 0; they are its own wheel positions, and the gap of 0.9 m
    // sets it behind crane 1's last wheel, at 5.5 m from the first.
    const TrainInput input = parsed({u"0 0.8 3.8 4.6"_s, u"42"_s, u"0 1.1"_s, u"0.9"_s});
    const TrainOutcome outcome = calculateTrain(input, f.dc, false);
    ASSERT_TRUE(outcome.succeeded) << why(outcome.failure);
    // These numbers tell rounded from unrounded intermediate values. σy from the rounded moment is
    // 23.11 / 1.5 = 15.4067, shown as 15.407; the unrounded 23.11145 would give 15.408. Mmax is
    // 1.2 × 154.088 + 6.75 = 191.656, and σx then takes 191.66 / 15 = 12.777.
    EXPECT_EQ(trainResultTexts(outcome.results),
              linesOf({"29.94", "191.66", "140.37", "174.06", "13.76", "20.63", "23.11", "1.338", "1.4",
                       "429", "NG", "12.777", "15.407", "1.8", "NG", "2.127", "OK"}));
    const TrainResults &r = outcome.results;
    // 0.15 × 29.94 = 4.491, rounded to 4.49; crane 2 has its own force, 0.15 × 42 = 6.3.
    EXPECT_EQ(r.H1, 4.49);
    EXPECT_EQ(r.H2, 6.3);
    EXPECT_EQ(r.f1, 15.667);
    const TrainMaximum &moment = r.moment;
    // momentWheel is an index into the wheels of this maximum and is checked for a negative value
    // before it is used as one.
    ASSERT_GE(moment.momentWheel, 0);
    // Wheels are numbered from 0 through both cranes. Crane 1 has wheels 0 to 3, so 4 is crane 2's
    // first wheel, which the load of 42 confirms.
    EXPECT_EQ(moment.wheels[moment.momentWheel].wheel, 4);
    EXPECT_EQ(moment.wheels[moment.momentWheel].load, 42.0L);
}

// The table's P is a wheel's load, unrounded as check 1 takes it; without
// the box each of n wheels carries 2 Pa / n, rounded to 2 decimals.
TEST(Train, WheelLoadIsTwoPaSharedByTheWheelsOrTheTablesP)
{
    Calculated f;
    f.calculate();
    // Pa is 59.88, so the wheels share 119.76: three get 39.92, seven get 17.1086, rounded to
    // 17.11, and eight get 14.97.
    const std::pair<const char *, double> shares[] = {
        {"0", 119.76},
        {"0 1 2", 39.92},
        {"0 1 2 3", 29.94},
        {"0 1 2 3 4 5 6", 17.11},
        {"0 1 2 3 4 5 6 7", 14.97},
    };
    for (const auto &[offsets, P1] : shares) {
        // Crane 2's three texts are left empty, so the train is crane 1 alone.
        const TrainOutcome outcome =
            calculateTrain(parsed({QString::fromUtf8(offsets), {}, {}, {}}), f.dc, false);
        ASSERT_TRUE(outcome.succeeded) << offsets;
        EXPECT_EQ(outcome.results.P1, P1) << offsets;
    }

    // The table's P, unrounded; Calculate takes it from (G+Q)/4 = 36.25 on,
    // the train of four wheels up to (G+Q)/4.
    f.state.wheelLoadFromTable = true;
    // The switch and the text are both set before the second calculate(), which brings the table's
    // load into the design case as Pa.
    f.state.input(Input::tableWheelLoad) = u"36.25"_s;
    f.calculate();
    // An empty text stands for two wheels the wheel base apart. Four typed wheels give the same
    // P1, since the table's load is that of one wheel and is not shared out.
    for (const char *offsets : {"", "0 0.8 3.8 4.6"}) {
        // The last argument must agree with state.wheelLoadFromTable: calculateTrain gets the
        // design case but not the state, so it cannot see the switch itself.
        const TrainOutcome outcome =
            calculateTrain(parsed({QString::fromUtf8(offsets), {}, {}, {}}), f.dc, true);
        ASSERT_TRUE(outcome.succeeded) << offsets;
        EXPECT_EQ(outcome.results.P1, 36.25) << offsets;
        EXPECT_EQ(outcome.results.train.front().load, static_cast<long double>(36.25));
    }
}

// One crane of two wheels a apart is checks 2 to 4, 6 and 7 themselves, over
// every wheel base, with or without lateral buckling (lb 2 <= maxlb 3; lb 6
// gives fb = ft; lb 20 gives fb = 7.355 < ft). Where the closed forms are
// approximations the exact maximum is the other closed form: for the moments
// (2 − √2) L <= a < 0.586 L (up to 0.586 L with it for My) is one wheel at
// mid-span, for the deflection 0.65 L < a < (1 − 2 cos 80°) L two wheels
// symmetric about it; with a > L the reactions are one wheel's.
TEST(Train, OneTwoWheelCraneIsTheChecksOfTheWindow)
{
    const long double L = 6.0L;
    // (2 − √2) × 6 = 3.5147 m, while the rounded limit 0.586 L is 3.516 m. Of the wheel bases
    // tried, only 3.515 lies between them.
    const long double momentBand = (2.0L - std::sqrt(2.0L)) * L;
    // (1 − 2 cos 80°) × 6 = 3.9162 m. Above 0.65 L = 3.9 m that leaves the steps 3.905, 3.91 and
    // 3.915.
    const long double deflectionBand =
        (1.0L - 2.0L * std::cos(80.0L * 3.141592653589793238462643383279502884L / 180.0L)) * L;
    int inMomentBand = 0;
    int inDeflectionBand = 0;
    for (const char *lb : {"2", "6", "20"}) {
        // Wheel bases from 0 to 15 m in steps of 5 mm, well past the span of 6 m. Counting in
        // integers and dividing by 200 keeps rounding errors from adding up over the steps.
        for (int step = 0; step <= 3000; ++step) {
            // A new fixture for each step, so that no result of the step before can stand in for
            // one that was not written.
            Calculated f;
            f.state.input(Input::bucklingLength) = QString::fromUtf8(lb);
            f.state.input(Input::wheelBase) = formatNumber(step / 200.0);
            f.calculate();
            const DesignCase &dc = f.dc;
            // The empty input is the case under test: with no offsets typed, crane 1 is two wheels
            // at the design case's wheel base.
            const TrainOutcome outcome = calculateTrain({}, dc, false);
            ASSERT_TRUE(outcome.succeeded) << why(outcome.failure);
            const TrainResults &r = outcome.results;
            const long double a = dc[Slot::wheelBase];
            const long double Pa = dc[Slot::Pa];
            const long double i = dc[Slot::impactFactor];
            const long double deadLoad = dc[Slot::deadLoad];
            // There are 9003 rounds, so each expectation carries the lb and a it failed at.
            const std::string at =
                std::string("lb ") + lb + ", a = " + std::to_string(static_cast<double>(a));

            // Two wheels sharing 2 Pa carry Pa each, so no rounding comes between the two values.
            EXPECT_EQ(r.P1, dc[Slot::Pa]) << at;
            // Up to a = L both wheels can stand on the girder and the reactions are those of the
            // checks. Beyond it only one wheel fits on the span.
            if (a <= L) {
                EXPECT_EQ(r.Rmax, dc[Slot::Rmax]) << at;
                EXPECT_EQ(r.travelR, dc[Slot::brakingRmax]) << at;
                EXPECT_EQ(r.lateralR, dc[Slot::lateralRmax]) << at;
                EXPECT_EQ(r.tau, dc[Slot::tau]) << at;
            } else {
                // One wheel over the support plus half the dead load: 59.88 × 1.2 + 4.5 = 76.356,
                // rounded to 76.36. The sum is made in long double and narrowed only for the
                // rounding.
                EXPECT_EQ(r.Rmax, roundHalfUp(static_cast<double>(Pa * i + deadLoad / 2.0L), 2)) << at;
                EXPECT_EQ(r.travelR, roundHalfUp(static_cast<double>(Pa * dc[Slot::brakingFactor]), 2)) << at;
                EXPECT_EQ(r.lateralR, roundHalfUp(static_cast<double>(Pa * dc[Slot::lateralFactor]), 2))
                    << at;
            }

            // Both conditions are needed: a has reached the exact change-over, and the check's own
            // rule still picks the form with two wheels.
            const bool momentApproximate = a >= momentBand && twoWheelsForMoment(L, a);
            const bool weakAxisApproximate = a >= momentBand && twoWheelsForWeakAxisMoment(L, a);
            if (momentApproximate) {
                ++inMomentBand;
                // Not EXPECT_GT, because the forms nearly meet here. At a = 3.515 two wheels give
                // 1.4999 Pa and one at mid-span 1.5 Pa, which with impact and dead load both round
                // to 114.53.
                EXPECT_GE(r.Mmax, dc[Slot::Mmax]) << at;
                EXPECT_EQ(r.Mmax,
                          roundHalfUp(static_cast<double>(Pa * L * i / 4.0L + deadLoad * L / 8.0L), 2))
                    << at;
            } else {
                EXPECT_EQ(r.Mmax, dc[Slot::Mmax]) << at;
                EXPECT_EQ(r.sigmaX, dc[Slot::sigmaX]) << at;
            }
            // The weak axis has its own condition, as its rule may change over at another wheel
            // base than that of the strong axis. It takes the rounded lateral force and has no
            // impact or dead load term.
            if (weakAxisApproximate) {
                EXPECT_EQ(r.lateralMy, roundHalfUp(static_cast<double>(dc[Slot::lateralH] * L / 4.0L), 2))
                    << at;
            } else {
                EXPECT_EQ(r.lateralMy, dc[Slot::lateralMy]) << at;
                EXPECT_EQ(r.sigmaY, dc[Slot::sigmaY]) << at;
            }
            // The stress ratio and its judgement use both moments, so they can be held to the
            // check only where neither moment is the approximate one.
            if (!momentApproximate && !weakAxisApproximate) {
                EXPECT_EQ(r.ratio, dc[Slot::stressRatio]) << at;
                EXPECT_EQ(r.bendingPasses, f.state.result(Result::bendingJudgement) == u"OK") << at;
            }

            if (!twoLoadsForDeflection(L, a) && a < deflectionBand) {
                ++inDeflectionBand;
                // Two wheels placed symmetrically stand gap / 2 from each support. Their
                // deflections at mid-span add up to P × gap × (3 L² − gap²) / 48 E I, and 10^6
                // turns the m³ into cm³.
                const long double gap = L - a;
                const long double twoLoads = (3.0L * L * L - gap * gap) *
                                             (Pa / 48.0L / dc[Slot::youngModulus] / dc[Slot::Ix] * gap) *
                                             1e6L;
                // Strictly greater even after rounding. At a = 3.915 the two wheels give 216.116
                // Pa against 216 Pa for one at mid-span, that is 0.658 against 0.657.
                EXPECT_GT(r.delta1, dc[Slot::delta1]) << at;
                EXPECT_EQ(r.delta1, roundHalfUp(static_cast<double>(twoLoads), 3)) << at;
            } else {
                // δ, L/δ and the judgement follow from δ1, so they are compared only where δ1
                // itself agrees with the check.
                EXPECT_EQ(r.delta1, dc[Slot::delta1]) << at;
                EXPECT_EQ(r.delta, dc[Slot::delta]) << at;
                EXPECT_EQ(r.LOverDelta, dc[Slot::spanRatio]) << at;
                EXPECT_EQ(r.deflectionPasses, f.state.result(Result::deflectionJudgement) == u"OK") << at;
            }
        }
    }
    // The counts prove that the special branches were entered; without them a band that no step
    // falls into would pass unnoticed.
    EXPECT_EQ(inMomentBand, 3);     // a = 3.515 for each lb
    EXPECT_EQ(inDeflectionBand, 9); // a = 3.905, 3.91, 3.915
}

// The texts at the edges of what they may hold.
struct ParseCase {
    const char *name;
    // In the order crane 1's offsets, crane 2's load, crane 2's offsets, gap.
    TrainTexts texts;
    bool succeeds;
    // Kind, field and message are compared only for a text that must be refused; cases that
    // succeed leave them at their defaults.
    TrainFailureKind kind = TrainFailureKind::missing;
    TrainField field = TrainField::none;
    const char *message = ""; // the failure's second line
};

// GoogleTest finds this by the type of its argument and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const ParseCase &c, std::ostream *out)
{
    *out << c.name;
}

class TrainTextsParse : public testing::TestWithParam<ParseCase> {};

TEST_P(TrainTextsParse, TakesOrRefusesTheTexts)
{
    const ParseCase &c = GetParam();
    const TrainParse parse = parseTrainTexts(c.texts);
    // An ASSERT, since the failure below means something only when the parse went as expected.
    ASSERT_EQ(parse.succeeded, c.succeeds) << why(parse.failure);
    if (c.succeeds)
        return;
    EXPECT_EQ(parse.failure.kind, c.kind);
    EXPECT_EQ(parse.failure.field, c.field);
    EXPECT_EQ(trainFailureText(parse.failure), QString::fromUtf8(c.message));
    // Texts left out get a heading of their own; the other kinds of failure share the one for
    // wrong input.
    EXPECT_EQ(trainFailureHeading(parse.failure),
              c.kind == TrainFailureKind::missing ? u"未記入のものがあります"_s : u"入力に誤りがあります"_s);
}

using enum TrainFailureKind;
using Field = TrainField;

// Defined above parseCases on purpose: objects of one file are initialised from top to bottom, and
// the array copies these strings. This one has the largest number of wheels allowed, the next one
// wheel more.
const QString full = u"0 1 2 3 4 5 6 7"_s;
const QString nine = u"0 1 2 3 4 5 6 7 8"_s;

// clang-format off
const ParseCase parseCases[] = {
    {"nothing", {}, true},
    {"blanks only", {u"  "_s, u"\u3000"_s, u"\t"_s, u" "_s}, true},
    {"four wheels", {u"0 0.8 3.8 4.6"_s, {}, {}, {}}, true},
    {"two wheels at one place", {u"0 0 3"_s, {}, {}, {}}, true},
    {"eight wheels", {full, u"1"_s, full, u"0"_s}, true},
    {"crane 2 with the least load and no gap", {{}, u"0.01"_s, u"0"_s, u"0"_s}, true},
    {"nine wheels", {nine, {}, {}, {}}, false, tooManyWheels, Field::crane1Offsets,
     "クレーン1の車輪位置：車輪は 8 個までです（9 個）"},
    {"nine wheels of crane 2", {{}, u"10"_s, nine, u"1"_s}, false, tooManyWheels, Field::crane2Offsets,
     "クレーン2の車輪位置：車輪は 8 個までです（9 個）"},
    {"first offset not 0", {u"0.1 1"_s, {}, {}, {}}, false, firstOffsetNotZero, Field::crane1Offsets,
     "クレーン1の車輪位置：最初の車輪の位置は 0 にします（0.1 m）"},
    {"first offset below 0", {{}, u"10"_s, u"-0.5 1"_s, u"1"_s}, false, firstOffsetNotZero, Field::crane2Offsets,
     "クレーン2の車輪位置：最初の車輪の位置は 0 にします（-0.5 m）"},
    {"decreasing", {u"0 2 1.99"_s, {}, {}, {}}, false, offsetDecreasing, Field::crane1Offsets,
     "クレーン1の車輪位置：車輪の位置が前の車輪より小さくなっています（2 m の次に 1.99 m）"},
    {"comma", {u"0,3"_s, {}, {}, {}}, false, notANumber, Field::crane1Offsets,
     "クレーン1の車輪位置：「0,3」は数値ではありません"},
    {"letters", {{}, u"10"_s, u"0 x"_s, u"1"_s}, false, notANumber, Field::crane2Offsets,
     "クレーン2の車輪位置：「x」は数値ではありません"},
    {"two loads", {{}, u"5 6"_s, u"0"_s, u"1"_s}, false, notANumber, Field::crane2Load,
     "クレーン2の最大車輪圧 P2：「5 6」は数値ではありません"},
    {"load 0", {{}, u"0"_s, u"0 3"_s, u"1"_s}, false, loadNotPositive, Field::crane2Load,
     "クレーン2の最大車輪圧 P2：0 より大きくします（P2=0 kN）"},
    {"load below 0", {{}, u"－5"_s, u"0 3"_s, u"1"_s}, false, loadNotPositive, Field::crane2Load,
     "クレーン2の最大車輪圧 P2：0 より大きくします（P2=-5 kN）"},
    {"gap below 0", {{}, u"50"_s, u"0 3"_s, u"-0.01"_s}, false, gapNegative, Field::craneGap,
     "クレーン間隔 c：負の値です（c=-0.01 m）"},
    {"load alone", {{}, u"50"_s, {}, {}}, false, missing, Field::crane2Offsets,
     "クレーン2の車輪位置：未記入です（クレーン2は P2、車輪位置、c をそろえて入力します）"},
    {"offsets alone", {u"0 3"_s, {}, u"0 3"_s, {}}, false, missing, Field::crane2Load,
     "クレーン2の最大車輪圧 P2：未記入です（クレーン2は P2、車輪位置、c をそろえて入力します）"},
    {"gap missing", {{}, u"50"_s, u"0 3"_s, u" "_s}, false, missing, Field::craneGap,
     "クレーン間隔 c：未記入です（クレーン2は P2、車輪位置、c をそろえて入力します）"},
    {"gap alone", {{}, {}, {}, u"0"_s}, false, missing, Field::crane2Load,
     "クレーン2の最大車輪圧 P2：未記入です（クレーン2は P2、車輪位置、c をそろえて入力します）"},
    {"crane 1 before crane 2", {u"1"_s, u"0"_s, {}, {}}, false, firstOffsetNotZero, Field::crane1Offsets,
     "クレーン1の車輪位置：最初の車輪の位置は 0 にします（1 m）"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Train, TrainTextsParse, testing::ValuesIn(parseCases), casenames::CaseName{});

TEST(Train, ReadsFullWidthNumbersAndWritesTheOffsetsBack)
{
    // Full-width digits, points and blanks as well as a tab are taken, mixed with plain ones, and
    // blanks around a number do not matter.
    const TrainInput input = parsed({u"０　０．８ 3.80\t4.6"_s, u"４２"_s, u" 0  1.1 "_s, u"０．９"_s});
    EXPECT_EQ(input.crane1Offsets, (std::vector<double>{0, 0.8, 3.8, 4.6}));
    EXPECT_TRUE(input.hasCrane2);
    EXPECT_EQ(input.crane2Load, 42);
    EXPECT_EQ(input.craneGap, 0.9);
    EXPECT_TRUE(input.isSet());
    // The texts come back in plain form, with single blanks and without needless zeros: "3.80" is
    // written as "3.8".
    EXPECT_EQ(trainTexts(input), (TrainTexts{u"0 0.8 3.8 4.6"_s, u"42"_s, u"0 1.1"_s, u"0.9"_s}));
    // Parsing the written texts must give an equal input, or a train would change each time its
    // texts are written and read.
    EXPECT_EQ(parsed(trainTexts(input)), input);

    const TrainInput none = parsed({});
    EXPECT_FALSE(none.isSet());
    // An input without a train gives empty texts and not "0", which would be read as a wheel.
    EXPECT_EQ(trainTexts(none), TrainTexts{});
    // Crane 2 alone makes the input set, even with crane 1's offsets left empty.
    EXPECT_TRUE(parsed({{}, u"42"_s, u"0"_s, u"0"_s}).isSet());
}

// What the design case makes of the train.
struct DesignCaseRefusal {
    const char *name;
    TrainTexts texts;
    // Must run the calculation itself, for the test does not; that lets a case change inputs
    // before it and slots after it.
    std::function<void(Calculated &)> arrange;
    // Goes both into the state, before `arrange`, and into calculateTrain, so that the two agree.
    bool wheelLoadFromTable;
    bool succeeds;
    TrainFailureKind kind = TrainFailureKind::missing;
    TrainField field = TrainField::none;
    const char *message = "";
};

void PrintTo(const DesignCaseRefusal &c, std::ostream *out)
{
    *out << c.name;
}

class TrainOnTheDesignCase : public testing::TestWithParam<DesignCaseRefusal> {};

TEST_P(TrainOnTheDesignCase, TakesOrRefusesIt)
{
    const DesignCaseRefusal &c = GetParam();
    Calculated f;
    // Set before `arrange`, because the calculation made there reads the switch to choose between
    // the table's load and the computed one.
    f.state.wheelLoadFromTable = c.wheelLoadFromTable;
    c.arrange(f);
    const TrainOutcome outcome = calculateTrain(parsed(c.texts), f.dc, c.wheelLoadFromTable);
    ASSERT_EQ(outcome.succeeded, c.succeeds) << why(outcome.failure);
    if (c.succeeds)
        return;
    EXPECT_EQ(outcome.failure.kind, c.kind);
    EXPECT_EQ(outcome.failure.field, c.field);
    EXPECT_EQ(trainFailureText(outcome.failure), QString::fromUtf8(c.message));
    // The full message is the heading and the text on two lines.
    EXPECT_EQ(trainFailureMessage(outcome.failure).lines(),
              u"入力に誤りがあります\n"_s + QString::fromUtf8(c.message));
}

// Gives a step that enters the table's load and calculates. The text is used only when the case
// also sets wheelLoadFromTable; with the switch off, "99" stands in the field without effect.
std::function<void(Calculated &)> tablesP(const char *P)
{
    return [=](Calculated &f) {
        f.state.input(Input::tableWheelLoad) = QString::fromUtf8(P);
        f.calculate();
    };
}

// Changes the design case after the calculation, so that calculateTrain meets slots such as a span
// of 0 without Calculate seeing them first. With fb = 0 the train is refused while lb 6 exceeds
// maxlb 3, but taken once maxlb is 6, as fb is then not divided by.
std::function<void(Calculated &)> calculatedThen(std::function<void(DesignCase &)> change)
{
    // Captures by copy, since the returned function runs long after this call has ended.
    return [=](Calculated &f) {
        f.calculate();
        change(f.dc);
    };
}

// The plain calculation with no change after it. It is defined before the array that copies it.
const auto calculated = calculatedThen([](DesignCase &) {});

// (G + Q) / n = (40 + 105) / 4 = 36.25 for four wheels, 72.5 for two.
// clang-format off
const DesignCaseRefusal designCaseCases[] = {
    {"two typed wheels a apart", {u"0 3"_s, {}, {}, {}}, calculated, false, true},
    {"two typed wheels not a apart", {u"0 3.5"_s, {}, {}, {}}, calculated, false, false, notWheelBaseApart,
     Field::crane1Offsets, "クレーン1の車輪位置：2 個の車輪はサドルのホイルベース a だけ離します（3.5 m、a=3 m）"},
    {"three typed wheels, none a apart", {u"0 1 2.5"_s, {}, {}, {}}, calculated, false, true},
    {"table's P at (G+Q)/n", {u"0 1 2 3"_s, {}, {}, {}}, tablesP("36.25"), true, true},
    {"table's P above (G+Q)/n", {u"0 1 2 3"_s, {}, {}, {}}, tablesP("36.26"), true, false, wheelLoadAboveShare,
     Field::wheelLoad, "最大車輪圧 P：クレーン1の車輪 1 個の分 (G+Q)/n を超えています（P=36.26 kN、(G+Q)/n=36.25 kN、n=4）"},
    // Calculate refuses such a P itself; a design case of an earlier version may hold it.
    {"table's P above (G+Q)/2", {}, [](Calculated &f) { tablesP("72.5")(f); f.dc[Slot::Pa] = 72.51; },
     true, false, wheelLoadAboveShare, Field::wheelLoad,
     "最大車輪圧 P：クレーン1の車輪 1 個の分 (G+Q)/n を超えています（P=72.51 kN、(G+Q)/n=72.5 kN、n=2）"},
    {"a computed wheel load is not held to (G+Q)/n", {u"0 1 2 3"_s, {}, {}, {}}, tablesP("99"), false, true},
    {"span 0", {}, calculatedThen([](DesignCase &dc) { dc[Slot::girderSpan] = 0; }), false, false,
     spanNotPositive, Field::girderSpan, "受梁の支持間距離 L：0 より大きくします（L=0 m）"},
    {"wheel base below 0", {}, calculatedThen([](DesignCase &dc) { dc[Slot::wheelBase] = -1; }), false, false,
     wheelBaseNegative, Field::wheelBase, "サドルのホイルベース a：負の値です（a=-1 m）"},
    {"wheel base below 0, offsets typed", {u"0 1 2"_s, {}, {}, {}},
     calculatedThen([](DesignCase &dc) { dc[Slot::wheelBase] = -1; }), false, true},
    {"no section", {}, calculatedThen([](DesignCase &dc) { dc[Slot::Ix] = 0; dc[Slot::Zx] = 0; }), false, false,
     divisionByZero, Field::none, "移動荷重を計算できません：0 で割る式があります（Ix=0、Zx=0）"},
    {"no fb under lateral buckling", {}, calculatedThen([](DesignCase &dc) { dc[Slot::fb] = 0; }), false, false,
     divisionByZero, Field::none, "移動荷重を計算できません：0 で割る式があります（fb=0）"},
    {"fb 0 without lateral buckling", {},
     calculatedThen([](DesignCase &dc) { dc[Slot::fb] = 0; dc[Slot::maxlb] = 6; }), false, true},
    {"too large", {{}, u"1e308"_s, u"0 1"_s, u"0"_s}, calculated, false, false, tooLarge, Field::none,
     "移動荷重を計算できません：数値が大きすぎます"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Train, TrainOnTheDesignCase, testing::ValuesIn(designCaseCases),
                         casenames::CaseName{});

TEST(Train, NamesItsFieldsAndThoseOfTheMainWindow)
{
    EXPECT_EQ(trainFieldTitle(TrainField::crane1Offsets), u"クレーン1の車輪位置"_s);
    EXPECT_EQ(trainFieldTitle(TrainField::wheelLoad), u"最大車輪圧 P"_s);
    // A failure in a value from the main window leads back to the input there; the fields of the
    // train's own texts, such as the gap, have none and give an empty reference.
    EXPECT_EQ(mainWindowField(TrainField::wheelLoad), FieldRef::input(Input::tableWheelLoad));
    EXPECT_EQ(mainWindowField(TrainField::girderSpan), FieldRef::input(Input::girderSpan));
    EXPECT_TRUE(mainWindowField(TrainField::craneGap).isNone());
    EXPECT_TRUE(trainFieldTitle(TrainField::none).isEmpty());
}

// Calculate works the state's train out after checks 1 to 7: its results
// come with a success, NG judgements included; a train it cannot take fails
// it as an input does, naming the field in 移動荷重 or the main window's,
// with checks 1 to 7 written and no dimension texts.
struct CalculateCase {
    const char *name;
    TrainTexts texts;
    // Runs before the calculation, unlike the changes of calculatedThen, so that checks 1 to 7
    // already see what it sets.
    std::function<void(Calculated &)> arrange;
    bool succeeds;
    // Empty means that no train results may come back, which holds for a state without a train and
    // for each failure.
    std::optional<bool> passes = {}; // the train's three judgements, when it has results
    // Stays empty when the fault lies in the train's own texts; trainField then says which.
    FieldRef field = {};
    TrainField trainField = TrainField::none;
    const char *message = "";
};

void PrintTo(const CalculateCase &c, std::ostream *out)
{
    *out << c.name;
}

class CalculateWithTheTrain : public testing::TestWithParam<CalculateCase> {};

TEST_P(CalculateWithTheTrain, WorksItOutOrFails)
{
    const CalculateCase &c = GetParam();
    Calculated f;
    c.arrange(f);
    f.state.train = parsed(c.texts);
    const CalculateResult result = runCalculate(f.state, f.dc, testsupport::workedExampleCoefficients);
    ASSERT_EQ(result.succeeded, c.succeeds) << calculateFailureText(result.failure).toStdString();
    EXPECT_EQ(result.train.has_value(), c.passes.has_value());
    // Holds for the failing cases too: the train is worked out last, so a refusal leaves the
    // results of the checks in place.
    EXPECT_FALSE(f.state.result(Result::shearJudgement).isEmpty()); // check 7 was made
    if (c.succeeds) {
        EXPECT_FALSE(f.state.dimensionTexts.empty());
        if (result.train) {
            EXPECT_EQ(result.train->passes(), *c.passes);
            // Works the same train out directly from the design case that Calculate left; equal
            // texts show that Calculate hands on the same design case, train and switch.
            const TrainOutcome alone = calculateTrain(f.state.train, f.dc, f.state.wheelLoadFromTable);
            EXPECT_EQ(trainResultTexts(result.train.value()), trainResultTexts(alone.results));
        }
        return;
    }
    EXPECT_EQ(result.failure.kind, CalculateFailureKind::train);
    EXPECT_EQ(result.failure.field, c.field);
    EXPECT_EQ(result.failure.train.field, c.trainField);
    EXPECT_EQ(calculateFailureMessage(result.failure).lines(), QString::fromUtf8(c.message));
    // The dimension texts are written only when the train has been taken as well.
    EXPECT_TRUE(f.state.dimensionTexts.empty());
}

void noChange(Calculated &) {}

// A girder stiff and strong enough for the two cranes, without lateral
// buckling.
void strongGirder(Calculated &f)
{
    // Set in the design case before the calculation, which takes the section from there. The
    // stresses fall to about 191.66 / 80 = 2.4 and 23.11 / 20 = 1.2, and with maxlb 10 the
    // buckling length of 6 needs no reduction.
    f.dc[Slot::Ix] = 200000;
    f.dc[Slot::Zx] = 8000;
    f.dc[Slot::Zy] = 2000;
    f.dc[Slot::maxlb] = 10;
}

void tablesFortyKilonewtons(Calculated &f)
{
    // Without the switch the text below would be ignored and the computed load used.
    f.state.wheelLoadFromTable = true;
    f.state.input(Input::tableWheelLoad) = u"40"_s;
}

// The train of the test of unequal wheels, whose deflection and bending are NG on the example's
// girder, so the same train can show both outcomes.
const TrainTexts twoCranes{u"0 0.8 3.8 4.6"_s, u"42"_s, u"0 1.1"_s, u"0.9"_s};

// clang-format off
const CalculateCase calculateCases[] = {
    {"no train", {}, noChange, true},
    {"a train that passes", twoCranes, strongGirder, true, true},
    {"a train that fails its judgements", twoCranes, noChange, true, false},
    {"two wheels not a apart", {u"0 3.5"_s, {}, {}, {}}, noChange, false, {}, {}, TrainField::crane1Offsets,
     "入力に誤りがあります\nクレーン1の車輪位置：2 個の車輪はサドルのホイルベース a だけ離します（3.5 m、a=3 m）"},
    // Check 1 takes P up to (G+Q)/2 = 72.5, four wheels only up to (G+Q)/4.
    {"the table's P above a wheel's share", {u"0 0.8 3.8 4.6"_s, {}, {}, {}}, tablesFortyKilonewtons, false, {},
     FieldRef::input(Input::tableWheelLoad), TrainField::wheelLoad,
     "入力に誤りがあります\n最大車輪圧 P：クレーン1の車輪 1 個の分 (G+Q)/n を超えています（P=40 kN、(G+Q)/n=36.25 kN、n=4）"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Train, CalculateWithTheTrain, testing::ValuesIn(calculateCases),
                         casenames::CaseName{});

} // namespace
