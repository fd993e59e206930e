// Today's checks beside check 7. The expected values were worked out apart
// from the program, in exact decimal arithmetic with 40 digits.
#include "core/calc/calculate.h"
#include "core/calc/comparisontable.h"
#include "core/calc/currentchecks.h"
#include "core/calc/failure.h"
#include "core/calc/numbers.h"

#include "support/workedexample.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>

using namespace karteno;
using namespace Qt::StringLiterals;

namespace {

// A reference to the shared list. CheckCase takes its own copy, so withStrength changes the
// strength for one case and leaves the other tests alone.
const QStringList &coefficients = testsupport::workedExampleCoefficients;

QString fixed(double x, int decimals)
{
    // Rounds to a fixed number of decimals and keeps trailing zeros, so a value can be compared
    // with a printed figure digit by digit: 9.596 × 10 with 2 decimals is "95.96".
    return QString::number(x, 'f', decimals);
}

// A design case as Calculate leaves it, with the girder's Zx and Zy from the
// delivered girder file, F = 235 N/mm² and E = 20 500 kN/cm².
struct CheckCase {
    // The checks read the girder's name from the state and the numbers from the design case. Both
    // are filled by hand here, so most tests run without calculate.
    MainState state;
    DesignCase dc;
    QStringList coefficientList = coefficients;

    CheckCase(const char *name, double Zx, double Zy, double lb)
    {
        // The plate sizes are read out of this name, in mm, and come back in cm: H-600×200×11×17
        // gives H = 60, B = 20, tw = 1.1 and tf = 1.7.
        state.girderPick.text = QString::fromUtf8(name);
        dc[Slot::Zx] = Zx;
        dc[Slot::Zy] = Zy;
        // The buckling length is held in metres; the checks work with centimetres, so 6 becomes
        // 600.
        dc[Slot::bucklingLength] = lb;
        dc[Slot::youngModulus] = 20500;
        // ft and fs are the rounded values for F = 235: 23.5/1.5 = 15.667 and 23.5/(1.5·√3) =
        // 9.045 kN/cm². withStrength does not touch them, so the tests that use another F look at
        // the width-thickness results only.
        dc[Slot::ft] = 15.667;
        dc[Slot::fs] = 9.045;
        // The buckling length in metres up to which the old check takes fb = ft without reduction.
        dc[Slot::maxlb] = 3.19;
        dc[Slot::sigmaX] = 7;
        dc[Slot::sigmaY] = 2;
        // Rmax serves as the shear force Q of the checks.
        dc[Slot::Rmax] = 112.28;
    }

    CurrentChecks run() const { return currentChecks(state, dc, coefficientList); }

    // With the base strength F (N/mm², coefficient line 4).
    CheckCase &withStrength(const char *F)
    {
        // Replaces the text in this case's own list. The returned reference allows chaining on a
        // temporary, which lives to the end of the full expression; to keep the case longer it has
        // to be copied, as SlenderPlates does.
        coefficientList[coefficientLine(Coefficient::baseStrength)] = QString::fromLatin1(F);
        return *this;
    }
};

// Builds a new case on each call, so a test may overwrite slots without affecting another one.
CheckCase workedSection()
{
    return CheckCase("H-600×200×11×17", 2520, 227, 6);
}

// H-600×200×11×17, r = 13 mm, lb = 6 m, F = 235, E = 205 000, G = 79 000 N/mm²,
// in the units the numbers are usually printed in.
TEST(CurrentChecks, ReproduceTheWorkedNumbersToTheirPrintedDigits)
{
    const CurrentChecks c = workedSection().run();
    const NotificationCheck &n = c.notification;
    // Lengths are in cm inside the program, hence the factor 10 to mm; areas take 100, J takes 10⁴
    // and Iw takes 10⁶.
    EXPECT_EQ(fixed(n.i.value * 10, 3), u"50.869"); // mm
    // With F in N/mm² this is 1500/√(235/1.5) = 119.840.
    EXPECT_EQ(fixed(n.Lambda.value, 3), u"119.840");
    // 1 kN/cm² is 10 N/mm², so 9.596 is shown as 95.96.
    EXPECT_EQ(fixed(n.fb1.value * 10, 2), u"95.96"); // N/mm²
    EXPECT_EQ(fixed(n.fb2.value * 10, 2), u"84.06");
    // The larger of fb1 and fb2 is taken, and here it stays below ft = 156.67 N/mm².
    EXPECT_EQ(fixed(n.fb.value * 10, 2), u"95.96");
    EXPECT_EQ(n.governing, NotificationGoverning::fb1);

    const Aij2005Check &a = c.aij2005;
    EXPECT_EQ(QString::number(a.Iw.value * 1e6, 'e', 5), u"1.92887e+12"); // mm⁶
    EXPECT_EQ(fixed(a.J.value * 1e4, 0), u"906182");                      // mm⁴
    // Moments are in kN·cm, so dividing by 100 gives kN·m.
    EXPECT_EQ(fixed(a.Me.value / 100, 2), u"479.20");                     // kN·m
    EXPECT_EQ(fixed(a.My.value / 100, 2), u"592.20");
    // λb is √(My/Me) = √(592.20/479.20) = 1.1117.
    EXPECT_EQ(fixed(a.lambdaB.value, 4), u"1.1117");
    EXPECT_EQ(fixed(a.nu.value, 4), u"1.9943");
    EXPECT_EQ(fixed(a.fb.value * 10, 2), u"79.23");
    EXPECT_EQ(a.range, Aij2005Range::inelastic);

    EXPECT_EQ(fixed(c.web.Aw.value * 100, 0), u"6226"); // mm²
}

// In the program's units the section and buckling values keep every digit,
// the allowable stresses are rounded to 3 decimals as check 7 rounds fba.
TEST(CurrentChecks, GiveTheWorkedNumbersInProgramUnits)
{
    const CurrentChecks c = workedSection().run();
    // Unrounded results are compared within a few units of the last binary digit, while rounded
    // ones are compared through their text, which drops trailing zeros.
    EXPECT_NEAR(c.notification.i.value, 5.0868640844129194, 1e-14);
    EXPECT_NEAR(c.notification.Lambda.value, 119.84031929054418, 1e-12);
    EXPECT_EQ(c.notification.fb1.text, u"9.596");
    EXPECT_EQ(c.notification.fb2.text, u"8.406");
    EXPECT_EQ(c.notification.fb.text, u"9.596");
    // Iy follows from Zy and the flange width: 227 × 20/2 = 2270 cm⁴.
    EXPECT_EQ(c.aij2005.Iy.text, u"2270");
    // Iw is Iy·(H − tf)²/4 = 2270 × 58.3²/4 = 1928870.075 cm⁶.
    EXPECT_EQ(c.aij2005.Iw.text, u"1928870.075");
    // J sums the plates without the fillets: (2 × 20 × 1.7³ + 56.6 × 1.1³)/3 = 90.6182 cm⁴.
    EXPECT_EQ(c.aij2005.J.text, u"90.6182");
    // My = F·Zx = 23.5 × 2520 = 59220 kN·cm.
    EXPECT_EQ(c.aij2005.My.text, u"59220");
    EXPECT_NEAR(c.aij2005.Me.value, 47920.151326710813, 1e-9);
    EXPECT_NEAR(c.aij2005.lambdaB.value, 1.1116680171030909, 1e-15);
    EXPECT_NEAR(c.aij2005.nu.value, 1.9943223120999672, 1e-15);
    EXPECT_EQ(c.aij2005.fb.text, u"7.923");
    // The clear web lies between the flanges: (60 − 2 × 1.7) × 1.1 = 62.26 cm².
    EXPECT_EQ(c.web.Aw.text, u"62.26");
    EXPECT_EQ(c.inputs.F.text, u"23.5");
    EXPECT_EQ(c.inputs.G.text, u"7900");
    EXPECT_EQ(c.inputs.lb.text, u"600");
    EXPECT_EQ(c.section.H.text, u"60");
    EXPECT_EQ(c.section.B.text, u"20");
    EXPECT_EQ(c.section.tw.text, u"1.1");
    EXPECT_EQ(c.section.tf.text, u"1.7");
    EXPECT_EQ(c.section.r.text, u"1.3");
    EXPECT_TRUE(c.section.filletRadiusListed);
}

// A delivered section at one buckling length: i, the notification's fb1, fb2
// and fb with the term that gives it, AIJ's lambda_b and fb with its range.
struct BucklingRow {
    const char *name;
    double Zx, Zy, lb;
    double i;
    double fb1, fb2, fbNotification;
    // fb is the larger of fb1 and fb2, but at most ft, and this says which of the three it was.
    // fb1 may go below zero for a long girder: at lb = 10 the worked section has fb1 = −1.196, and
    // fb2 = 5.043 governs. At lb = 2, fb2 = 25.217 is above ft, so fb = 15.667.
    NotificationGoverning governing;
    double lambdaB, fbAij;
    // The range follows from λb. In the rows below 0.161 is still plastic, 0.413 to 1.112 is
    // inelastic, and 1.342 and above is elastic.
    Aij2005Range range;
};

// GoogleTest finds this overload through the namespace of the row's type and uses it to name the
// row in a failure message, so it has to stay in the same namespace as BucklingRow.
void PrintTo(const BucklingRow &row, std::ostream *out)
{
    *out << row.name << " lb " << row.lb;
}

class BucklingTable : public testing::TestWithParam<BucklingRow> {};

TEST_P(BucklingTable, GivesBothMethods)
{
    const BucklingRow &row = GetParam();
    const CurrentChecks c = CheckCase(row.name, row.Zx, row.Zy, row.lb).run();
    // The tolerance grows with the expected value, so long and short sections are held to the same
    // relative accuracy.
    EXPECT_NEAR(c.notification.i.value, row.i, row.i * 1e-14);
    // Exact comparison of doubles works here because the stresses are rounded to 3 decimals, so
    // the result and the literal are the same double. The unrounded i and λb need a tolerance
    // instead.
    EXPECT_EQ(c.notification.fb1.value, row.fb1);
    EXPECT_EQ(c.notification.fb2.value, row.fb2);
    EXPECT_EQ(c.notification.fb.value, row.fbNotification);
    EXPECT_EQ(c.notification.governing, row.governing);
    EXPECT_NEAR(c.aij2005.lambdaB.value, row.lambdaB, row.lambdaB * 1e-14);
    EXPECT_EQ(c.aij2005.fb.value, row.fbAij);
    EXPECT_EQ(c.aij2005.range, row.range);
}

using G = NotificationGoverning;
using R = Aij2005Range;

// clang-format off
INSTANTIATE_TEST_SUITE_P(DeliveredSections, BucklingTable, testing::Values(
    //          name                Zx     Zy    lb   i                   fb1     fb2      fb      governs  lambda_b             fb AIJ  range
    BucklingRow{"H-600×200×11×17",  2520,  227,  6,   5.0868640844129194, 9.596,  8.406,   9.596,  G::fb1,  1.1116680171030909,  7.923,  R::inelastic},
    BucklingRow{"H-600×200×11×17",  2520,  227,  10,  5.0868640844129194, -1.196, 5.043,   5.043,  G::fb2,  1.6209186382126581,  4.122,  R::elastic},
    BucklingRow{"H-600×200×11×17",  2520,  227,  2,   5.0868640844129194, 14.992, 25.217,  15.667, G::ft,   0.41325427425663241, 14.299, R::inelastic},
    BucklingRow{"H-300×150×6.5×9",  481,   67.7, 3,   3.874368851607262,  13.05,  13.35,   13.35,  G::fb2,  0.76926807097548506, 10.968, R::inelastic},
    BucklingRow{"H-300×150×6.5×9",  481,   67.7, 8,   3.874368851607262,  -2.937, 5.006,   5.006,  G::fb2,  1.632876571900951,   4.062,  R::elastic},
    BucklingRow{"H-350×350×12×19",  2280,  776,  1.5, 9.71459620279092,   15.563, 112.733, 15.667, G::ft,   0.16115556028908873, 15.559, R::plastic},
    BucklingRow{"H-300×300×10×15",  1350,  450,  1,   8.2811976598280317, 15.603, 133.5,   15.667, G::ft,   0.12699132249073106, 15.6,   R::plastic},
    BucklingRow{"H-396×199×7×11",   999,   145,  4.5, 5.2263206713726355, 12.432, 10.933,  12.432, G::fb1,  0.85740838840404865, 10.152, R::inelastic},
    BucklingRow{"H-496×199×9×14",   1650,  185,  5,   5.144962306409753,  11.546, 9.998,   11.546, G::fb1,  0.94931139395110632, 9.321,  R::inelastic},
    BucklingRow{"H-700×300×13×24",  5640,  721,  4,   7.9526084708439416, 14.563, 22.886,  15.667, G::ft,   0.51552821010842014, 13.357, R::inelastic},
    BucklingRow{"H-900×300×16×28",  8990,  842,  12,  7.7531590052392109, 5.214,  6.922,   6.922,  G::fb2,  1.3420986603951111,  6.012,  R::elastic}));
// clang-format on

// σx/fb + σy/ft to 2 decimals, judged on the rounded ratio as check 7 is.
struct RatioRow {
    const char *name;
    double sigmaX, sigmaY;
    const char *notification, *notificationJudgement;
    // Ratios are held as text, so that the digits shown are tested too: a ratio of 1.00 has to
    // read "1".
    const char *aij, *aijJudgement;
};

void PrintTo(const RatioRow &row, std::ostream *out)
{
    *out << row.name;
}

class CombinedRatio : public testing::TestWithParam<RatioRow> {};

TEST_P(CombinedRatio, IsJudgedOnTheRoundedValue)
{
    const RatioRow &row = GetParam();
    CheckCase check = workedSection();
    check.dc[Slot::sigmaX] = row.sigmaX;
    check.dc[Slot::sigmaY] = row.sigmaY;
    const CurrentChecks c = check.run();
    EXPECT_EQ(c.notification.combined.ratio.text, QString::fromUtf8(row.notification));
    // In the row RoundsDownToOne the AIJ ratio is 7.955/7.923 = 1.004. It rounds to 1 and passes,
    // although the unrounded ratio is above 1.
    EXPECT_EQ(c.notification.combined.judgement, QString::fromUtf8(row.notificationJudgement));
    // Ties the sign to the pass flag, so that the sign and the judgement cannot drift apart.
    EXPECT_EQ(c.notification.combined.sign, c.notification.combined.passes ? u"≦" : u"＞");
    EXPECT_EQ(c.aij2005.combined.ratio.text, QString::fromUtf8(row.aij));
    EXPECT_EQ(c.aij2005.combined.judgement, QString::fromUtf8(row.aijJudgement));
    EXPECT_EQ(c.aij2005.combined.sign, c.aij2005.combined.passes ? u"≦" : u"＞");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(WorkedSection, CombinedRatio, testing::Values(
    //       name                  σx     σy      notification    AIJ 2005
    RatioRow{"BothPass",           6,     1,      "0.69", "OK",   "0.82", "OK"},
    RatioRow{"OnlyTheNotification", 7,    2,      "0.86", "OK",   "1.01", "NG"},
    RatioRow{"RoundsDownToOne",    7.955, 0,      "0.83", "OK",   "1", "OK"},
    RatioRow{"BothFail",           5.08,  13.348, "1.38", "NG",   "1.49", "NG"}));
// clang-format on

TEST(CurrentChecks, ShearOnTheClearWebAgainstTheOldShear)
{
    // One case serves the whole loop; each pass overwrites both slots it depends on, Rmax and tau.
    CheckCase check = workedSection();
    // The clear web has 62.26 cm² and the full depth 60 × 1.1 = 66 cm², so the two checks can
    // disagree. Q = 570 gives 570/62.26 = 9.155 and a ratio of 1.01 on the clear web, but 570/66 =
    // 8.636 and 0.95 on the full depth.
    const std::map<double, std::array<const char *, 4>> cases{
        // Q: tau, ratio, judgement (clear web); judgement (full depth)
        {112.28, {"1.803", "0.2", "OK", "OK"}},
        {563.1417, {"9.045", "1", "OK", "OK"}}, // tau equal to fs passes
        {570, {"9.155", "1.01", "NG", "OK"}},
    };
    for (const auto &[Q, expected] : cases) {
        SCOPED_TRACE(Q);
        check.dc[Slot::Rmax] = Q;
        // The old check takes tau from the design case and does not work it out from Rmax, so the
        // full-depth value has to be stored here as well.
        check.dc[Slot::tau] = roundHalfUp(Q / 1.1 / 60, 3);
        const CurrentChecks c = check.run();
        EXPECT_EQ(c.web.tau.text, QString::fromUtf8(expected[0]));
        EXPECT_EQ(c.web.shear.ratio.text, QString::fromUtf8(expected[1]));
        EXPECT_EQ(c.web.shear.judgement, QString::fromUtf8(expected[2]));
        EXPECT_EQ(c.web.fs.text, u"9.045");
        EXPECT_EQ(c.old.shear.judgement, QString::fromUtf8(expected[3]));
        EXPECT_EQ(c.inputs.Q.value, Q);
    }
}

TEST(CurrentChecks, CarryCheckSevenAsTheDesignCaseHoldsIt)
{
    CheckCase check = workedSection();
    // Set apart from the stresses on purpose of the test: 7/12.345 + 2/15.667 would give 0.69, so
    // a result of 1.19 shows that the stored ratio is carried over and not worked out again.
    check.dc[Slot::stressRatio] = 1.19;
    check.dc[Slot::fb] = 12.345;
    check.dc[Slot::tau] = 8.636;
    CurrentChecks c = check.run();
    EXPECT_EQ(c.old.combined.ratio.text, u"1.19");
    EXPECT_EQ(c.old.combined.judgement, u"NG");
    EXPECT_EQ(c.old.combined.sign, u"＞");
    EXPECT_EQ(c.old.fb.text, u"12.345"); // lb 6 > maxlb 3.19
    EXPECT_EQ(c.old.tau.text, u"8.636");
    // 8.636/9.045 = 0.955, shown with 2 decimals as 0.95 because the unrounded quotient is 0.9548.
    EXPECT_EQ(c.old.shear.ratio.text, u"0.95");
    EXPECT_EQ(c.old.shear.judgement, u"OK");

    check.dc[Slot::stressRatio] = 1;
    // The limit itself still counts as unreduced. The slot fb keeps 12.345 from above, yet the
    // check has to show ft.
    check.dc[Slot::maxlb] = 6; // lb = maxlb: no reduction, fb is ft
    c = check.run();
    EXPECT_EQ(c.old.combined.judgement, u"OK");
    EXPECT_EQ(c.old.fb.text, u"15.667");
}

TEST(CurrentChecks, UseTheForcesOfACalculation)
{
    // Unlike the tests above, this one lets calculate fill in the forces and stresses, so it
    // covers the hand-over between the two steps.
    MainState state;
    DesignCase dc;
    using enum Input;
    const std::map<Input, const char *> inputs{
        {craneWeight, "40"},         {hoistWeight, "5"},   {liftedLoad, "100"},
        {girderSpan, "6"},           {craneSpan, "20"},    {wheelBase, "3"},
        {hookApproach, "1"},         {girderWeight, "1"},  {railWeight, "0.5"},
        {seismicCoefficient, "0.3"}, {bucklingLength, "6"}};
    for (const auto &[field, text] : inputs)
        state.input(field) = QString::fromUtf8(text);
    state.girderPick.text = QStringLiteral("H-600×200×11×17");
    // The section properties are not worked out from the name; they have to be in the design case
    // before calculate runs.
    dc[Slot::Ix] = 75600;
    dc[Slot::Zx] = 2520;
    dc[Slot::Zy] = 227;
    dc[Slot::ib] = 5.09;
    dc[Slot::eta] = 8.98;
    dc[Slot::maxlb] = 3.19;
    // Stops the test if the calculation fails, since the checks below read the slots it fills.
    ASSERT_TRUE(calculate(state, dc, coefficients));

    const CurrentChecks c = currentChecks(state, dc, coefficients);
    // Mmax 128.01 on Zx, the weak-axis moment 15.15 on Zy/2, Q = Rmax 112.28.
    EXPECT_EQ(c.inputs.sigmaX.text, u"5.08");
    // σx = 12801/2520 = 5.08 and σy = 1515/(227/2) = 13.348. These are the stresses of the row
    // BothFail above, so the same ratios 1.38 and 1.49 must come out.
    EXPECT_EQ(c.inputs.sigmaY.text, u"13.348");
    EXPECT_EQ(c.inputs.Q.text, u"112.28");
    EXPECT_EQ(c.inputs.ft.text, u"15.667");
    // Compared exactly, because the ratio is carried over from the design case.
    EXPECT_EQ(c.old.combined.ratio.value, dc[Slot::stressRatio]);
    EXPECT_EQ(c.notification.combined.ratio.text, u"1.38");
    EXPECT_EQ(c.aij2005.combined.ratio.text, u"1.49");
    EXPECT_EQ(c.web.tau.text, u"1.803");
}

// A size that no series lists has no fillet radius: r = 0, and i is that of
// the bare flange and web.
TEST(CurrentChecks, TakeNoFilletForASizeTheTableDoesNotList)
{
    CheckCase check("H-606×201×12×20", 2980, 270, 6);
    const CurrentChecks c = check.run();
    // A missing radius does not stop the checks. They go on with r = 0 and report it through this
    // flag, whereas a name without usable sizes throws.
    EXPECT_FALSE(c.section.filletRadiusListed);
    EXPECT_EQ(c.section.r.value, 0.0);
    EXPECT_EQ(c.section.r.text, u"0");
    EXPECT_NEAR(c.notification.i.value, 5.2091664077337305, 1e-14);

    EXPECT_EQ(CheckCase("H-700×300×13×24", 5640, 721, 6).run().section.r.text, u"1.8");
    EXPECT_EQ(CheckCase("H-890×299×15×23", 7610, 687, 6).run().section.r.text, u"1.8");
}

// The T-section of i for the worked section, worked out apart from the
// program: 43.855354207716625 cm2 and 1134.8093119286704 cm4.
TEST(CurrentChecks, WriteTheTeeOfIOut)
{
    const TeeSection &t = workedSection().run().notification.tee;
    // The tee takes a sixth of the girder's depth, less the flange: 60/6 − 1.7 = 8.3 cm.
    EXPECT_NEAR(t.webDepth.value, 8.3, 1e-14);
    // The area of one fillet, (1 − π/4)·1.3²; the tee has two of them.
    EXPECT_NEAR(t.filletArea.value, 0.36267710385831236, 1e-16);
    EXPECT_NEAR(t.filletCentroid.value, 0.29037832062947767, 1e-16);
    EXPECT_NEAR(t.filletInertia.value, 0.021549604783964043, 1e-17);
    // Flange, web and two fillets: 20 × 1.7 + 8.3 × 1.1 + 2 × 0.36268 = 43.8554 cm².
    EXPECT_NEAR(t.A.value, 43.855354207716625, 1e-13);
    // With the area above this gives i = √(1134.809/43.8554) = 5.0869 cm, the value tested for the
    // worked section.
    EXPECT_NEAR(t.I.value, 1134.8093119286704, 1e-11);
}

// The width-thickness ratios of every delivered section, by its name and the
// fillet radius of its series, to the 4 significant digits page 3 prints:
// b/tf = (B/2)/tf and d/tw = (H − 2tf − 2r)/tw, worked out apart from the
// program. Every one of them is within both limits at F = 235 and 325.
struct PlateRow {
    const char *name;
    const char *flangeRatio;
    const char *webRatio;
};

void PrintTo(const PlateRow &row, std::ostream *out)
{
    *out << row.name;
}

class DeliveredPlates : public testing::TestWithParam<PlateRow> {};

TEST_P(DeliveredPlates, StayWithinTheirLimits)
{
    const PlateRow &row = GetParam();
    // F: the limits 0.53·√(E/F) and 2.4·√(E/F) to their printed digits.
    const std::pair<const char *, std::array<const char *, 2>> strengths[] = {{"235", {"15.65", "70.88"}},
                                                                              {"325", {"13.31", "60.28"}}};
    for (const auto &[F, limits] : strengths) {
        SCOPED_TRACE(F);
        // Zx, Zy and lb are the same for every section, as the plate ratios depend only on the
        // name, E and F. They still must not be zero, because the checks throw on that before
        // giving a result.
        const WidthThicknessCheck w = CheckCase(row.name, 1000, 200, 6).withStrength(F).run().widthThickness;
        // readingText gives 4 significant digits without trailing zeros. For H-300×150×6.5×9 with
        // r = 13 mm the web is (300 − 18 − 26)/6.5 = 39.38, and for H-450×200×9×14 it is 396/9,
        // shown as "44".
        EXPECT_EQ(readingText(w.flange.ratio), QString::fromUtf8(row.flangeRatio));
        EXPECT_EQ(readingText(w.web.ratio), QString::fromUtf8(row.webRatio));
        EXPECT_EQ(readingText(w.flange.limit), QString::fromLatin1(limits[0]));
        EXPECT_EQ(readingText(w.web.limit), QString::fromLatin1(limits[1]));
        EXPECT_TRUE(w.flange.passes && w.web.passes);
        EXPECT_EQ(w.judgement(), u"OK");
        EXPECT_EQ(w.flange.sign, u"≦");
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(GirderFile, DeliveredPlates, testing::Values(
    //       name                   b/tf      d/tw
    PlateRow{"H-300×150×6.5×9",     "8.333",  "39.38"},
    PlateRow{"H-294×200×8×12",      "8.333",  "30.5" },
    PlateRow{"H-294×302×12×12",     "12.58",  "20.33"},
    PlateRow{"H-300×300×10×15",     "10",     "24.4" },
    PlateRow{"H-300×305×15×15",     "10.17",  "16.27"},
    PlateRow{"H-346×174×6×9",       "9.667",  "50.33"},
    PlateRow{"H-350×175×7×11",      "7.955",  "43.14"},
    PlateRow{"H-340×250×9×14",      "8.929",  "31.78"},
    PlateRow{"H-344×348×10×16",     "10.88",  "28.6" },
    PlateRow{"H-350×350×12×19",     "9.211",  "23.83"},
    PlateRow{"H-396×199×7×11",      "9.045",  "49.71"},
    PlateRow{"H-400×200×8×13",      "7.692",  "43.5" },
    PlateRow{"H-390×300×10×16",     "9.375",  "33.2" },
    PlateRow{"H-446×199×8×12",      "8.292",  "49.5" },
    PlateRow{"H-450×200×9×14",      "7.143",  "44"   },
    PlateRow{"H-440×300×11×18",     "8.333",  "34.36"},
    PlateRow{"H-496×199×9×14",      "7.107",  "49.11"},
    PlateRow{"H-500×200×10×16",     "6.25",   "44.2" },
    PlateRow{"H-482×300×11×15",     "10",     "38.73"},
    PlateRow{"H-488×300×11×18",     "8.333",  "38.73"},
    PlateRow{"H-596×199×10×15",     "6.633",  "54"   },
    PlateRow{"H-600×200×11×17",     "5.882",  "49.09"},
    PlateRow{"H-582×300×12×17",     "8.824",  "43.5" },
    PlateRow{"H-588×300×12×20",     "7.5",    "43.5" },
    PlateRow{"H-594×302×14×23",     "6.565",  "37.29"},
    PlateRow{"H-692×300×13×20",     "7.5",    "47.38"},
    PlateRow{"H-700×300×13×24",     "6.25",   "47.38"},
    PlateRow{"H-792×300×14×22",     "6.818",  "50.86"},
    PlateRow{"H-800×300×14×26",     "5.769",  "50.86"},
    PlateRow{"H-890×299×15×23",     "6.5",    "53.87"},
    PlateRow{"H-900×300×16×28",     "5.357",  "50.5" }));
// clang-format on

TEST(CurrentChecks, ReadTheWidthThicknessExampleToItsPrintedDigits)
{
    // H-200×100×5.5×8, r = 8 mm: b/tf = 50/8, d/tw = (200 − 16 − 16)/5.5.
    const WidthThicknessCheck w = CheckCase("H-200×100×5.5×8", 181, 26.7, 3).run().widthThickness;
    EXPECT_EQ(fixed(w.flange.ratio.value, 2), u"6.25");
    EXPECT_EQ(fixed(w.web.ratio.value, 1), u"30.5");
    // The flange width is the outstand on one side, half of B: 10/2 = 5 cm.
    EXPECT_EQ(fixed(w.flange.width.value, 1), u"5.0"); // cm
    EXPECT_EQ(fixed(w.web.width.value, 1), u"16.8");
    // √(E/F) in kN/cm²: √(20500/23.5) = 29.5354. The limits are this root times 0.53 and 2.4.
    EXPECT_EQ(fixed(w.rootEF.value, 4), u"29.5354");
    EXPECT_NEAR(w.web.limit.value, 70.884983255015514, 1e-13);
}

// A made-up section beyond each limit is NG with the message, in the checks
// and in 規準比較; the other plate stays OK.
struct SlenderRow {
    const char *name;
    // The strength decides some rows: 15/1.1 = 13.64 is over the limit 13.31 at F = 325, but would
    // be within 15.65 at F = 235. Likewise a web of 63.53 is over 60.28 and below 70.88.
    const char *F;
    const char *flangeRatio, *flangeJudgement;
    const char *webRatio, *webJudgement;
};

void PrintTo(const SlenderRow &row, std::ostream *out)
{
    *out << row.name << " F " << row.F;
}

class SlenderPlates : public testing::TestWithParam<SlenderRow> {};

TEST_P(SlenderPlates, AreNgWithTheMessage)
{
    const SlenderRow &row = GetParam();
    CheckCase check = CheckCase(row.name, 1000, 200, 3).withStrength(row.F);
    const WidthThicknessCheck w = check.run().widthThickness;
    EXPECT_EQ(readingText(w.flange.ratio), QString::fromUtf8(row.flangeRatio));
    EXPECT_EQ(w.flange.judgement, QString::fromUtf8(row.flangeJudgement));
    EXPECT_EQ(w.flange.sign, w.flange.passes ? u"≦" : u"＞");
    EXPECT_EQ(readingText(w.web.ratio), QString::fromUtf8(row.webRatio));
    EXPECT_EQ(w.web.judgement, QString::fromUtf8(row.webJudgement));
    EXPECT_EQ(w.web.sign, w.web.passes ? u"≦" : u"＞");
    // One plate over its limit is enough to fail the whole check.
    EXPECT_FALSE(w.passes());
    EXPECT_EQ(w.judgement(), u"NG");

    // comparisonTable gives only a note while this judgement is empty, so it is filled to stand
    // for a finished calculation.
    check.state.result(Result::bendingJudgement) = QStringLiteral("OK");
    const ComparisonTable table = comparisonTable(check.state, check.dc, check.coefficientList);
    EXPECT_EQ(table.widthThicknessNote, widthThicknessExceededMessage);
    // The size has to be right before the row of judgements at index 3 is read; its texts are the
    // flange first, then the web.
    ASSERT_EQ(table.widthThickness.size(), 4u);
    EXPECT_EQ(table.widthThickness[3].texts,
              (QStringList{QString::fromUtf8(row.flangeJudgement), QString::fromUtf8(row.webJudgement)}));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(MadeUp, SlenderPlates, testing::Values(
    //         name                 F      b/tf     flange  d/tw    web
    SlenderRow{"H-300×300×10×9",    "235", "16.67", "NG",   "25.6", "OK"},
    SlenderRow{"H-300×300×10×11",   "325", "13.64", "NG",   "25.2", "OK"},
    SlenderRow{"H-900×300×10×28",   "235", "5.357", "OK",   "80.8", "NG"},
    SlenderRow{"H-600×200×8.5×17",  "325", "5.882", "OK",   "63.53", "NG"}));
// clang-format on

class NoDimensions : public testing::TestWithParam<const char *> {};

TEST_P(NoDimensions, FailWithTheName)
{
    CheckCase check(GetParam(), 2520, 227, 6);
    try {
        check.run();
        // Reached only when run does not throw; a name without usable sizes must not yield
        // numbers.
        FAIL() << "no failure";
    } catch (const Failure &failure) {
        EXPECT_EQ(failure.message(), noSectionDimensions(QString::fromUtf8(GetParam())).message());
        EXPECT_TRUE(failure.message().contains(QString::fromUtf8(GetParam())));
    }
}

// Besides text that is no section name, the list has a letter x in place of ×, missing or empty
// sizes, a unit at the end, a web thickness of zero, and a depth of 30 mm that is less than its
// two flanges of 17 mm.
INSTANTIATE_TEST_SUITE_P(Names, NoDimensions,
                         testing::Values("梁材選択", "", "600×200×11×17", "H-600×200×11", "H-600x200x11x17",
                                         "H-600×200×11×", "H-600××11×17", "H-600×200×11×17mm",
                                         "H-600×200×0×17", "H-30×200×11×17"));

TEST(CurrentChecks, FailOnInputsTheFormulasCannotTake)
{
    // Maps each slot to the symbol its message has to contain, so that the user can tell which
    // value is missing.
    const std::map<Slot, const char *> zeroes{
        {Slot::bucklingLength, "lb"}, {Slot::youngModulus, "E"}, {Slot::Zx, "Zx"}, {Slot::Zy, "Zy"}};
    for (const auto &[slot, name] : zeroes) {
        // A new case on each pass keeps the other slots valid, so the failure can only come from
        // the slot set to zero.
        CheckCase check = workedSection();
        check.dc[slot] = 0;
        try {
            check.run();
            // Records the failure and goes on, so that the remaining slots are still tested.
            ADD_FAILURE() << name;
        } catch (const Failure &failure) {
            EXPECT_TRUE(failure.message().contains(QString::fromUtf8(name)))
                << failure.message().toStdString();
        }
    }
    CheckCase check = workedSection();
    EXPECT_THROW(currentChecks(check.state, check.dc, coefficients.mid(0, 4)), Failure);
    QStringList noStrength = coefficients;
    // The line is there, but its text is not a number.
    noStrength[4] = QStringLiteral("F");
    EXPECT_THROW(currentChecks(check.state, check.dc, noStrength), Failure);
}

} // namespace

namespace {

// The comparison of the window 規準比較, built from the same checks.
ComparisonTable comparisonOf(CheckCase check, const char *judgement = "NG")
{
    // A judgement that is not empty marks the case as calculated. The shared coefficients are
    // passed on here, so a case with another strength calls comparisonTable itself, as
    // SlenderPlates does.
    check.state.result(Result::bendingJudgement) = QString::fromUtf8(judgement);
    return comparisonTable(check.state, check.dc, coefficients);
}

TEST(ComparisonTable, PutsTheThreeFbAndTheTwoShearsSideBySide)
{
    const ComparisonTable table = comparisonOf(workedSection());
    ASSERT_TRUE(table.hasLines());
    ASSERT_EQ(table.bending.size(), 5u);
    const CurrentChecks c = workedSection().run();
    const ComparisonLine &fb = table.bending[2];
    EXPECT_EQ(fb.heading, u"fb (kN/cm2)");
    // The columns run old check, notification, AIJ 2005.
    EXPECT_EQ(fb.texts, (QStringList{c.old.fb.text, c.notification.fb.text, c.aij2005.fb.text}));
    EXPECT_EQ(table.bending[3].texts[1].toStdString(), "7/9.596 + 2/15.667 = 0.86 ≦ 1");
    EXPECT_EQ(table.bending[4].texts,
              (QStringList{c.old.combined.judgement, u"OK"_s, u"NG"_s})); // 7/7.923 + 2/15.667 = 1.01
    ASSERT_EQ(table.shear.size(), 4u);
    EXPECT_EQ(table.shear[1].texts[1].toStdString(), "Q/Aw = 112.28/62.26 = 1.803");
    EXPECT_FALSE(table.note.contains(u"r = 0"));
    // Section and buckling values to 4 significant digits, as page 3 prints them.
    EXPECT_EQ(table.bending[1].texts[1].toStdString(), "i=5.087 cm, Λ=119.8, fb1=9.596, fb2=8.406");
    EXPECT_EQ(table.bending[1].texts[2].toStdString(), "Me=47920 kN·cm, My=59220 kN·cm, λb=1.112, ν=1.994");

    EXPECT_EQ(table.widthThicknessColumns.size(), 2);
    ASSERT_EQ(table.widthThickness.size(), 4u);
    // The rows run width, ratio, limit, judgement, each with the flange before the web. For the
    // web, 60 − 3.4 − 2.6 = 54 cm and 54/1.1 = 49.09.
    const std::vector<std::pair<std::string, std::string>> plates{
        {"b = B/2 = 10", "d = H − 2tf − 2r = 54"},
        {"b/tf = 5.882", "d/tw = 49.09"},
        {"0.53√(E/F) = 0.53×29.54 = 15.65", "2.4√(E/F) = 2.4×29.54 = 70.88"},
        {"OK", "OK"},
    };
    for (std::size_t k = 0; k < plates.size(); ++k) {
        // value returns an empty string for an index out of range, so a row with too few texts
        // fails the comparison and does not stop the program.
        EXPECT_EQ(table.widthThickness[k].texts.value(0).toStdString(), plates[k].first);
        EXPECT_EQ(table.widthThickness[k].texts.value(1).toStdString(), plates[k].second);
    }
    EXPECT_EQ(table.widthThickness[3].heading, u"判定");
    EXPECT_TRUE(table.widthThicknessNote.isEmpty());
}

TEST(ComparisonTable, SaysWhenNothingIsCalculatedOrTheChecksCannotBeMade)
{
    // With an empty judgement the table stays without lines, even though the section itself could
    // be checked.
    const ComparisonTable notCalculated = comparisonOf(workedSection(), "");
    EXPECT_FALSE(notCalculated.hasLines());
    EXPECT_EQ(notCalculated.note, notCalculatedNote);

    // currentChecks throws for lb = 0, but comparisonTable has to return a table without lines
    // whose note gives the reason.
    const ComparisonTable noSpan = comparisonOf(CheckCase("H-600×200×11×17", 2520, 227, 0));
    EXPECT_FALSE(noSpan.hasLines());
    EXPECT_EQ(noSpan.note.toStdString(), "横座屈長さ lb が 0 以下のため規準比較の計算ができません");

    // A size without a listed radius has to be pointed out in the note, as its values rest on r =
    // 0.
    const ComparisonTable unlisted = comparisonOf(CheckCase("H-606×201×12×20", 2980, 270, 6));
    EXPECT_TRUE(unlisted.note.contains(u"r = 0")) << unlisted.note.toStdString();
}

} // namespace
