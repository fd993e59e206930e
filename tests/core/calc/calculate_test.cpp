#include "calc/calculate.h"
#include "calc/failure.h"
#include "calc/numbers.h"
#include "support/workedexample.h"

#include <gtest/gtest.h>

#include <map>

using namespace karteno;

namespace {

const QStringList &coefficients = testsupport::workedExampleCoefficients;

struct Example {
    MainState state;
    DesignCase dc;

    Example() { testsupport::enterWorkedExample(state, dc); }

    bool run() { return calculate(state, dc, coefficients); }
};

struct WorkedExample : testing::Test, Example {};

TEST_F(WorkedExample, GivesEveryResultOfTheSevenChecks)
{
    ASSERT_TRUE(run());
    const std::map<int, const char *> expected{
        {1, "59.88"}, {2, "12.62"},  {3, "128.01"}, {4, "112.28"},  {26, "112.28"}, {33, "8.98"},
        {34, "5.99"}, {6, "13.47"},  {7, "8.98"},   {8, "15.15"},   {9, "5.57"},    {10, "3.71"},
        {25, "6.26"}, {11, "0.904"}, {12, "0.062"}, {13, "0.966"},  {14, "621"},    {24, "＞"},
        {15, "1200"}, {16, "NG"},    {17, "8.534"}, {18, "15.667"}, {19, "10.1"},   {20, "15.667"},
        {21, "1.19"}, {22, "＞"},    {23, "NG"},    {27, "1.1"},    {28, "60"},     {29, "1.701"},
        {30, "≦"},    {31, "9.045"}, {32, "OK"}};
    for (const auto &[panel, text] : expected)
        EXPECT_EQ(state.panel(panel), QString::fromUtf8(text)) << "Panel" << panel;
    EXPECT_EQ(state.label40, QStringLiteral("600,11"));
    EXPECT_EQ(state.edit(2), QStringLiteral("5"));
    EXPECT_EQ(state.edit(10), QString());
    EXPECT_EQ(state.size, WindowSize::Expanded);

    EXPECT_EQ(dc[Slot::hoistLoad], 105);
    EXPECT_EQ(dc[Slot::deadLoad], 9);
    EXPECT_EQ(dc[Slot::ft], 15.667);
    EXPECT_EQ(dc[Slot::fs], 9.045);
    EXPECT_EQ(dc[Slot::lambdaBa], 120);
    EXPECT_EQ(dc[Slot::LambdaSq], 14349.12);
    EXPECT_EQ(dc[Slot::fba], 9.378);
    EXPECT_EQ(dc[Slot::lambdaBb], 36);
    EXPECT_EQ(dc[Slot::fbb], 24.517);
    EXPECT_EQ(dc[Slot::fb], 15.667);
    EXPECT_EQ(dc[Slot::webHeight], 60);
    EXPECT_EQ(dc[Slot::webThickness], 1.1);
    EXPECT_EQ(dc[Slot::seismicRmax], 5.57);

    const std::vector<DimensionText> labels{{314, 45, QStringLiteral("3m")},
                                            {43, 125, QStringLiteral("1m")},
                                            {83, 155, QStringLiteral("20m")},
                                            {315, 155, QStringLiteral("6m")}};
    EXPECT_EQ(state.dimensionTexts, labels);
}

TEST_F(WorkedExample, TableWheelLoadIsTakenVerbatimAndUnrounded)
{
    state.checkBox1 = true;
    state.edit(10) = QStringLiteral("12.345");
    ASSERT_TRUE(run());
    EXPECT_EQ(state.panel(1), QStringLiteral("12.345"));
    EXPECT_EQ(dc[Slot::Pa], 12.345);
    EXPECT_EQ(state.edit(10), QStringLiteral("12.345"));

    state.checkBox1 = false;
    ASSERT_TRUE(run());
    EXPECT_EQ(state.edit(10), QString());
    EXPECT_EQ(dc[Slot::tableWheelLoad], 12.345); // read before the field was emptied
}

TEST_F(WorkedExample, NegativeHoistWeightIsStoredAndShownPositive)
{
    state.edit(2) = QStringLiteral("-2.50");
    ASSERT_TRUE(run());
    EXPECT_EQ(dc[Slot::hoistWeight], 2.5);
    EXPECT_EQ(state.edit(2), QStringLiteral("2.5"));
}

TEST_F(WorkedExample, DimensionTextsAreTheFieldsAsTyped)
{
    state.edit(4) = QStringLiteral("6.00");
    ASSERT_TRUE(run());
    EXPECT_EQ(state.dimensionTexts.back().text, QStringLiteral("6.00m"));
}

TEST(Calculate, FirstRunWithEverythingEmptyCompletes)
{
    MainState state;
    DesignCase dc;
    state.comboBox1.text = girderPrompt;
    ASSERT_TRUE(calculate(state, dc, coefficients));
    EXPECT_EQ(state.edit(2), QStringLiteral("0"));
    for (int panel : {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 17, 19, 21, 25, 26, 27, 28, 29, 33, 34})
        EXPECT_EQ(state.panel(panel), QStringLiteral("0")) << "Panel" << panel;
    EXPECT_EQ(state.panel(18), QStringLiteral("15.667"));
    EXPECT_EQ(state.panel(20), QStringLiteral("15.667"));
    EXPECT_EQ(state.panel(31), QStringLiteral("9.045"));
    EXPECT_EQ(state.panel(15), QStringLiteral("1200"));
    EXPECT_EQ(state.panel(24) + state.panel(16), QStringLiteral("＞NG"));
    EXPECT_EQ(state.panel(22) + state.panel(23), QStringLiteral("≦OK"));
    EXPECT_EQ(state.panel(30) + state.panel(32), QStringLiteral("≦OK"));
    EXPECT_EQ(state.label40, QString());
    for (const DimensionText &label : state.dimensionTexts)
        EXPECT_EQ(label.text, QStringLiteral("m"));
}

TEST(Calculate, GuardedResultsKeepTheirPreviousValues)
{
    MainState state;
    DesignCase dc;
    // L = 0 and l = 0, no section: every guarded formula is skipped.
    const Slot guarded[] = {Slot::Rmax,     Slot::brakingRmax, Slot::lateralRmax, Slot::seismicRmax,
                            Slot::seismicH, Slot::delta1,      Slot::delta2,      Slot::sigmaX,
                            Slot::sigmaY,   Slot::tau};
    for (const Slot slot : guarded)
        dc[slot] = 7.25;
    dc[Slot::Pa] = 3.14159;
    dc[Slot::lateralMy] = 1.5;
    dc[Slot::seismicMy] = 2.5;
    dc[Slot::spanRatio] = 1300;
    dc[Slot::wheelBase] = 0;
    state.edit(1) = QStringLiteral("40");
    ASSERT_TRUE(calculate(state, dc, coefficients));
    for (const Slot slot : guarded)
        EXPECT_EQ(dc[slot], 7.25) << static_cast<int>(slot);
    EXPECT_EQ(dc[Slot::Pa], 3.14); // the previous value, rounded and shown
    EXPECT_EQ(state.panel(1), QStringLiteral("3.14"));
    EXPECT_EQ(dc[Slot::lateralMy], 1.5); // two-wheel side with L = 0
    EXPECT_EQ(dc[Slot::seismicMy], 2.5);
    EXPECT_EQ(state.panel(9), QStringLiteral("7.25"));
    // delta = 7.25 + 7.25 is not 0, so the ratio is computed, from L = 0.
    EXPECT_EQ(dc[Slot::spanRatio], 0);
    EXPECT_EQ(dc[Slot::Pb], roundHalfUp(20 - 3.14, 2));
    EXPECT_EQ(dc[Slot::brakingH], roundHalfUp(3.14 * 0.1, 2));
}

TEST(Calculate, SpanRatioKeepsItsValueWhenThereIsNoDeflection)
{
    MainState state;
    DesignCase dc;
    dc[Slot::spanRatio] = 1300; // from an opened file
    ASSERT_TRUE(calculate(state, dc, coefficients));
    EXPECT_EQ(dc[Slot::delta], 0);
    EXPECT_EQ(dc[Slot::spanRatio], 1300);
    EXPECT_EQ(state.panel(16), QStringLiteral("OK")); // 1300 >= 1200
}

// A failing run: what changes it makes before the failure, and where it stops.
struct FailureCase {
    const char *name;
    std::function<void(Example &)> arrange;
    std::vector<int> writtenPanels;   // hold new texts
    std::vector<int> untouchedPanels; // keep the sentinel
    std::vector<Slot> writtenSlots;
    std::vector<Slot> untouchedSlots;
};

void PrintTo(const FailureCase &c, std::ostream *out)
{
    *out << c.name;
}

class CalculateFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(CalculateFailure, EndsTheCommandAndKeepsWhatWasWritten)
{
    const FailureCase &c = GetParam();
    Example f;
    for (int n = 1; n <= 34; ++n)
        f.state.panel(n) = QStringLiteral("old");
    for (std::size_t i = 30; i < 60; ++i)
        f.dc.values[i] = -77;
    for (const Slot slot : c.untouchedSlots)
        f.dc[slot] = -77;
    c.arrange(f);
    f.state.dimensionTexts = {{1, 1, QStringLiteral("earlier")}};
    EXPECT_FALSE(calculate(f.state, f.dc, coefficients)) << c.name;
    EXPECT_FALSE(f.run()) << c.name; // and again: the state after a failure fails the same way
    for (int panel : c.writtenPanels)
        EXPECT_NE(f.state.panel(panel), QStringLiteral("old")) << c.name << " Panel" << panel;
    for (int panel : c.untouchedPanels)
        EXPECT_EQ(f.state.panel(panel), QStringLiteral("old")) << c.name << " Panel" << panel;
    for (const Slot slot : c.writtenSlots)
        EXPECT_NE(f.dc[slot], -77) << c.name << " slot " << static_cast<int>(slot);
    for (const Slot slot : c.untouchedSlots)
        EXPECT_EQ(f.dc[slot], -77) << c.name << " slot " << static_cast<int>(slot);
    EXPECT_TRUE(f.state.dimensionTexts.empty()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Paths, CalculateFailure,
    testing::Values(FailureCase{"letters in Edit4",
                                [](Example &f) { f.state.edit(4) = QStringLiteral("abc"); },
                                {27, 28},
                                {1, 15, 20, 31},
                                {Slot::liftedLoad},
                                {Slot::girderSpan, Slot::impactFactor}},
                    FailureCase{"crane span empty",
                                [](Example &f) { f.state.edit(5).clear(); },
                                {1, 2, 3, 4, 26, 33, 34, 6, 7, 8},
                                {9, 10, 25, 11, 12, 13, 14, 16, 17, 21, 29},
                                {Slot::lateralMy},
                                {Slot::seismicRmax, Slot::seismicH, Slot::delta1, Slot::sigmaX}},
                    FailureCase{"girder span empty",
                                [](Example &f) { f.state.edit(4).clear(); },
                                {1, 2, 3, 33, 34, 6, 7, 8},
                                {9, 10, 25, 11},
                                {Slot::brakingH},
                                {Slot::seismicRmax, Slot::delta1}},
                    FailureCase{"one × only",
                                [](Example &f) { f.state.comboBox1.text = QStringLiteral("H-600×200"); },
                                {},
                                {27, 28, 1},
                                {Slot::webHeight},
                                {Slot::webThickness, Slot::hoistWeight}},
                    FailureCase{"web height text 0",
                                [](Example &f) { f.state.comboBox1.text = QStringLiteral("H-0×200×11×17"); },
                                {1, 11, 17, 19, 21, 23},
                                {29, 30, 32},
                                {Slot::stressRatio},
                                {Slot::tau}},
                    FailureCase{"result too large",
                                [](Example &f) {
                                    f.state.edit(2) = QStringLiteral("1e308");
                                    f.state.edit(3) = QStringLiteral("1e308");
                                },
                                {15, 20, 31},
                                {1, 2},
                                {Slot::liftedLoad},
                                {Slot::hoistLoad, Slot::Pa}},
                    FailureCase{"two-wheel moment with L = 0 and a < 0",
                                [](Example &f) {
                                    f.state.edit(4) = QStringLiteral("0");
                                    f.state.edit(6) = QStringLiteral("-1");
                                },
                                {1, 2},
                                {3, 4},
                                {Slot::Pb},
                                {Slot::Mmax}}),
    karteno::casenames::CaseName());

TEST(CalculateFailures, ShortCoefficientListStoresTheLinesBeforeTheMissingOne)
{
    MainState state;
    DesignCase dc;
    state.panel(15) = QStringLiteral("old");
    EXPECT_FALSE(calculate(state, dc, coefficients.mid(0, 3)));
    EXPECT_EQ(dc[Slot::lateralFactor], 0.15);
    EXPECT_EQ(dc[Slot::deflectionLimit], 0);
    EXPECT_EQ(state.panel(15), QStringLiteral("old"));
    EXPECT_FALSE(calculate(state, dc, coefficients.mid(0, 5))); // line 5, E, is read before F
    EXPECT_EQ(dc[Slot::deflectionLimit], 1200);
    EXPECT_EQ(dc[Slot::ft], 0);
}

TEST(CalculateFailures, DivisionsThatNoGuardProtects)
{
    using Run = Example;
    {
        Run f; // E = 0 with a section: the wheel-load deflection divides by E
        QStringList zeroE = coefficients;
        zeroE[5] = QStringLiteral("0");
        f.state.panel(11) = QStringLiteral("old");
        EXPECT_FALSE(calculate(f.state, f.dc, zeroE));
        EXPECT_EQ(f.state.panel(25), QStringLiteral("6.26"));
        EXPECT_EQ(f.state.panel(11), QStringLiteral("old"));
    }
    {
        Run f; // F = 0 under lateral buckling: Λ² divides by ft
        QStringList zeroF = coefficients;
        zeroF[4] = QStringLiteral("0");
        EXPECT_FALSE(calculate(f.state, f.dc, zeroF));
        EXPECT_EQ(f.state.panel(14), QStringLiteral("621"));
        EXPECT_EQ(f.dc[Slot::lambdaBa], 120);
    }
    {
        Run f; // F = 0 without buckling: the stress ratio divides by ft
        QStringList zeroF = coefficients;
        zeroF[4] = QStringLiteral("0");
        f.state.edit(12) = QStringLiteral("2");
        f.state.panel(21) = QStringLiteral("old");
        EXPECT_FALSE(calculate(f.state, f.dc, zeroF));
        EXPECT_EQ(f.state.panel(19), QStringLiteral("10.1"));
        EXPECT_EQ(f.state.panel(21), QStringLiteral("old"));
    }
}

// Finds a span whose 64-bit product with `factor` is exactly a double, so that
// the wheel base can be set right on the boundary.
std::pair<double, double> spanOnBoundary(long double factor)
{
    for (int k = 0; k < 1000000; ++k) {
        const double L = 6.0 + k * 0.001;
        const long double product = factor * L;
        const double a = static_cast<double>(product);
        if (static_cast<long double>(a) == product)
            return {L, a};
    }
    return {0, 0};
}

struct Boundary : Example {
    void setSpanAndWheelBase(double L, double a)
    {
        state.edit(4) = formatNumber(L);
        state.edit(6) = formatNumber(a);
        ASSERT_EQ(parseNumber(state.edit(4)), L);
        ASSERT_EQ(parseNumber(state.edit(6)), a);
    }
};

TEST(CalculateBoundaries, WheelBaseAtPoint586SpanSplitsTheMoments)
{
    const auto [L, a] = spanOnBoundary(0.586L);
    ASSERT_NE(L, 0);
    Boundary f;
    f.setSpanAndWheelBase(L, a);
    ASSERT_TRUE(f.run());
    const long double Pa = f.dc[Slot::Pa];
    // Mmax takes the one-wheel formula, the weak-axis moments the two-wheel one.
    EXPECT_EQ(
        f.dc[Slot::Mmax],
        roundHalfUp(static_cast<double>(Pa * L * 1.2L / 4 + f.dc[Slot::deadLoad] * (long double)L / 8), 2));
    const long double arm = L - a / 2.0L;
    EXPECT_EQ(f.dc[Slot::lateralMy],
              roundHalfUp(static_cast<double>(arm * arm * (f.dc[Slot::lateralH] / 2.0L / L)), 2));
}

TEST(CalculateBoundaries, WheelBaseAtPoint65SpanUsesTwoLoadsInTheDeflection)
{
    const auto [L, a] = spanOnBoundary(0.65L);
    ASSERT_NE(L, 0);
    Boundary f;
    f.setSpanAndWheelBase(L, a);
    ASSERT_TRUE(f.run());
    const long double gap = L - a;
    const long double twoLoads =
        (3.0L * L * L - gap * gap) * (f.dc[Slot::Pa] / 48.0L / 20500.0L / 20000.0L * gap) * 1e6L;
    EXPECT_EQ(f.dc[Slot::delta1], roundHalfUp(static_cast<double>(twoLoads), 3));
}

TEST(CalculateBoundaries, BucklingLengthEqualToMaxlbTakesNoReduction)
{
    Boundary f;
    f.state.edit(12) = QStringLiteral("3");
    f.dc[Slot::fb] = 1.25;
    ASSERT_TRUE(f.run());
    EXPECT_EQ(f.state.panel(18), QStringLiteral("15.667"));
    EXPECT_EQ(f.dc[Slot::fb], 1.25);
    EXPECT_EQ(f.dc[Slot::lambdaBa], 0);
}

TEST(CalculateBoundaries, JudgementsPassOnEquality)
{
    {
        Boundary f; // L/δ = n
        QStringList limit = coefficients;
        limit[3] = QStringLiteral("621");
        ASSERT_TRUE(calculate(f.state, f.dc, limit));
        EXPECT_EQ(f.state.panel(24) + f.state.panel(16), QStringLiteral("≦OK"));
        limit[3] = QStringLiteral("622");
        ASSERT_TRUE(calculate(f.state, f.dc, limit));
        EXPECT_EQ(f.state.panel(24) + f.state.panel(16), QStringLiteral("＞NG"));
    }
    {
        Boundary f; // stress ratio 1
        f.state.edit(12) = QStringLiteral("2");
        f.dc[Slot::Zx] = 2300;
        ASSERT_TRUE(f.run());
        EXPECT_EQ(f.dc[Slot::stressRatio], 1);
        EXPECT_EQ(f.state.panel(22) + f.state.panel(23), QStringLiteral("≦OK"));
        f.dc[Slot::Zx] = 2200;
        ASSERT_TRUE(f.run());
        EXPECT_EQ(f.state.panel(22) + f.state.panel(23), QStringLiteral("＞NG"));
    }
    {
        Boundary f; // τ = fs
        f.state.comboBox1.text = QStringLiteral("H-600×200×2.0689×17");
        ASSERT_TRUE(f.run());
        EXPECT_EQ(f.dc[Slot::tau], f.dc[Slot::fs]);
        EXPECT_EQ(f.state.panel(30) + f.state.panel(32), QStringLiteral("≦OK"));
        f.state.comboBox1.text = QStringLiteral("H-600×200×2.06×17");
        ASSERT_TRUE(f.run());
        EXPECT_EQ(f.state.panel(30) + f.state.panel(32), QStringLiteral("＞NG"));
    }
}

struct NameCase {
    const char *name;
    const char *label40; // nullptr: left unchanged
    double height;
    double thickness;
    bool parses;
};

void PrintTo(const NameCase &c, std::ostream *out)
{
    *out << '"' << c.name << '"';
}

class GirderName : public testing::TestWithParam<NameCase> {};

TEST_P(GirderName, CutsHeightAndThickness)
{
    const NameCase c = GetParam();
    MainState state;
    state.label40 = QStringLiteral("before");
    DesignCase dc;
    dc[Slot::webHeight] = -1;
    dc[Slot::webThickness] = -1;
    bool parsed = true;
    try {
        applyGirderName(state, dc, QString::fromUtf8(c.name));
    } catch (const Failure &) {
        parsed = false;
    }
    EXPECT_EQ(parsed, c.parses);
    EXPECT_EQ(state.label40, QString::fromUtf8(c.label40 ? c.label40 : "before"));
    EXPECT_EQ(dc[Slot::webHeight], c.height);
    EXPECT_EQ(dc[Slot::webThickness], c.thickness);
}

INSTANTIATE_TEST_SUITE_P(Names, GirderName,
                         testing::Values(NameCase{"H-600×200×11×17", "600,11", 60, 1.1, true},
                                         NameCase{"梁材選択", nullptr, 0, 0, true},
                                         NameCase{"H600", nullptr, 0, 0, true},
                                         NameCase{"H-600×200", "600,", 60, -1, false},
                                         NameCase{"H-600x200x11x17", ",", -1, -1, false},
                                         NameCase{"H-300×150×6.5×9", "300,6.5", 30, 0.65, true},
                                         NameCase{"H-abc×200×11×17", "abc,11", -1, -1, false}),
                         [](const testing::TestParamInfo<NameCase> &info) {
                             return karteno::casenames::indexedName(info, info.param.name);
                         });

} // namespace
