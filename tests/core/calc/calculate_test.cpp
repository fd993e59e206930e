#include "core/calc/calculate.h"
#include "core/calc/failure.h"
#include "core/calc/numbers.h"
#include "support/fieldtext.h"
#include "support/workedexample.h"

#include <gtest/gtest.h>

using namespace karteno;
using namespace Qt::StringLiterals;

namespace {

const QStringList &coefficients = testsupport::workedExampleCoefficients;

struct Example {
    MainState state;
    DesignCase dc;
    QStringList coefficientLines = coefficients;

    Example() { testsupport::enterWorkedExample(state, dc); }

    bool run() { return calculate(state, dc, coefficientLines); }
};

struct WorkedExample : testing::Test, Example {};

TEST_F(WorkedExample, GivesEveryResultOfTheSevenChecks)
{
    ASSERT_TRUE(run());
    ASSERT_EQ(testsupport::workedExampleResults().size(), allResults.size()); // every result field
    for (const auto &[field, text] : testsupport::workedExampleResults())
        EXPECT_EQ(state.result(field), text) << field;
    EXPECT_EQ(state.girderWebText, QStringLiteral("600,11"));
    EXPECT_EQ(state.input(Input::hoistWeight), QStringLiteral("5"));
    EXPECT_EQ(state.input(Input::tableWheelLoad), QString());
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
    state.wheelLoadFromTable = true;
    state.input(Input::tableWheelLoad) = QStringLiteral("12.345");
    ASSERT_TRUE(run());
    EXPECT_EQ(state.result(Result::Pa), QStringLiteral("12.345"));
    EXPECT_EQ(dc[Slot::Pa], 12.345);
    EXPECT_EQ(state.input(Input::tableWheelLoad), QStringLiteral("12.345"));

    state.wheelLoadFromTable = false;
    ASSERT_TRUE(run());
    EXPECT_EQ(state.input(Input::tableWheelLoad), QString());
    EXPECT_EQ(dc[Slot::tableWheelLoad], 12.345); // read before the field was emptied
}

TEST_F(WorkedExample, NegativeHoistWeightIsStoredAndShownPositive)
{
    state.input(Input::hoistWeight) = QStringLiteral("-2.50");
    ASSERT_TRUE(run());
    EXPECT_EQ(dc[Slot::hoistWeight], 2.5);
    EXPECT_EQ(state.input(Input::hoistWeight), QStringLiteral("2.5"));
}

TEST_F(WorkedExample, DimensionTextsAreTheFieldsAsTyped)
{
    state.input(Input::girderSpan) = QStringLiteral("6.00");
    ASSERT_TRUE(run());
    EXPECT_EQ(state.dimensionTexts.back().text, QStringLiteral("6.00m"));
}

TEST(Calculate, FirstRunWithEverythingEmptyStopsBeforeTheDeflection)
{
    MainState state;
    DesignCase dc;
    state.girderPick.text = girderPrompt;
    const CalculateResult result = runCalculate(state, dc, coefficients);
    ASSERT_FALSE(result.succeeded);
    EXPECT_EQ(result.failure,
              (CalculateFailure{CalculateFailureKind::noSection, FieldRef::girderList(), {}, u"Ix"_s}));
    EXPECT_EQ(state.input(Input::hoistWeight), QStringLiteral("0"));
    // Rows 1 to 5 as before: every input 0.
    using enum Result;
    for (const Result field : {Pa, Pb, Mmax, Rmax, lateralRmax, lateralH, lateralMy, seismicRmax, seismicH,
                               seismicMy, shearQ, webThickness, webHeight, brakingRmax, brakingH})
        EXPECT_EQ(state.result(field), QStringLiteral("0")) << field;
    EXPECT_EQ(state.result(Result::ft), QStringLiteral("15.667"));
    EXPECT_EQ(state.result(Result::fs), QStringLiteral("9.045"));
    EXPECT_EQ(state.result(Result::deflectionLimit), QStringLiteral("1200"));
    // Rows 6 and 7 keep the texts they had: no judgement without a section.
    const MainState untouched;
    for (const Result field :
         {delta1, delta2, delta, spanRatio, deflectionJudgement, sigmaX, fb, sigmaY, stressRatio, bendingSign,
          bendingJudgement, deflectionSign, tau, shearSign, shearJudgement})
        EXPECT_EQ(state.result(field), untouched.result(field)) << field;
    EXPECT_EQ(state.girderWebText, QString());
    EXPECT_TRUE(state.dimensionTexts.empty());
}

TEST(Calculate, GuardedResultsKeepTheirPreviousValues)
{
    MainState state;
    DesignCase dc;
    // L = 0 and l = 0: every guarded formula of rows 1 to 5 is skipped. With
    // no section the run then stops before the deflection.
    const Slot guarded[] = {Slot::Rmax, Slot::brakingRmax, Slot::lateralRmax, Slot::seismicRmax,
                            Slot::seismicH};
    const Slot notReached[] = {Slot::delta1, Slot::delta2, Slot::sigmaX, Slot::sigmaY, Slot::tau};
    for (const Slot slot : guarded)
        dc[slot] = 7.25;
    for (const Slot slot : notReached)
        dc[slot] = 7.25;
    dc[Slot::Pa] = 3.14159;
    dc[Slot::lateralMy] = 1.5;
    dc[Slot::seismicMy] = 2.5;
    dc[Slot::spanRatio] = 1300;
    dc[Slot::wheelBase] = 0;
    state.input(Input::craneWeight) = QStringLiteral("40");
    ASSERT_FALSE(calculate(state, dc, coefficients));
    for (const Slot slot : guarded)
        EXPECT_EQ(dc[slot], 7.25) << static_cast<int>(slot);
    for (const Slot slot : notReached)
        EXPECT_EQ(dc[slot], 7.25) << static_cast<int>(slot);
    EXPECT_EQ(dc[Slot::Pa], 3.14); // the previous value, rounded and shown
    EXPECT_EQ(state.result(Result::Pa), QStringLiteral("3.14"));
    EXPECT_EQ(dc[Slot::lateralMy], 1.5); // two-wheel side with L = 0
    EXPECT_EQ(dc[Slot::seismicMy], 2.5);
    EXPECT_EQ(state.result(Result::seismicRmax), QStringLiteral("7.25"));
    EXPECT_EQ(dc[Slot::spanRatio], 1300);
    EXPECT_EQ(dc[Slot::Pb], roundHalfUp(20 - 3.14, 2));
    EXPECT_EQ(dc[Slot::brakingH], roundHalfUp(3.14 * 0.1, 2));
}

TEST(Calculate, SpanRatioKeepsItsValueWhenThereIsNoDeflection)
{
    Example f;
    // No load at all: Pa and the dead load are 0.
    for (const Input field :
         {Input::craneWeight, Input::hoistWeight, Input::liftedLoad, Input::girderWeight, Input::railWeight})
        f.state.input(field).clear();
    f.dc[Slot::spanRatio] = 1300; // from an opened file
    ASSERT_TRUE(f.run());
    EXPECT_EQ(f.dc[Slot::delta], 0);
    EXPECT_EQ(f.dc[Slot::spanRatio], 1300);
    EXPECT_EQ(f.state.result(Result::deflectionJudgement), QStringLiteral("OK")); // 1300 >= 1200
}

// A failing run: what changes it makes before the failure, and where it stops.
struct FailureCase {
    const char *name;
    std::function<void(Example &)> arrange;
    std::vector<Result> writtenResults;   // hold new texts
    std::vector<Result> untouchedResults; // keep the sentinel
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
    for (const Result field : allResults)
        f.state.result(field) = QStringLiteral("old");
    for (std::size_t i = 30; i < 60; ++i)
        f.dc.values[i] = -77;
    for (const Slot slot : c.untouchedSlots)
        f.dc[slot] = -77;
    c.arrange(f);
    f.state.dimensionTexts = {{1, 1, QStringLiteral("earlier")}};
    EXPECT_FALSE(calculate(f.state, f.dc, coefficients)) << c.name;
    EXPECT_FALSE(f.run()) << c.name; // and again: the state after a failure fails the same way
    for (const Result field : c.writtenResults)
        EXPECT_NE(f.state.result(field), QStringLiteral("old")) << c.name << " " << field;
    for (const Result field : c.untouchedResults)
        EXPECT_EQ(f.state.result(field), QStringLiteral("old")) << c.name << " " << field;
    for (const Slot slot : c.writtenSlots)
        EXPECT_NE(f.dc[slot], -77) << c.name << " slot " << static_cast<int>(slot);
    for (const Slot slot : c.untouchedSlots)
        EXPECT_EQ(f.dc[slot], -77) << c.name << " slot " << static_cast<int>(slot);
    EXPECT_TRUE(f.state.dimensionTexts.empty()) << c.name;
}

using R = Result;

INSTANTIATE_TEST_SUITE_P(
    Paths, CalculateFailure,
    testing::Values(FailureCase{"letters in the girder span",
                                [](Example &f) { f.state.input(Input::girderSpan) = QStringLiteral("abc"); },
                                {R::webThickness, R::webHeight},
                                {R::Pa, R::deflectionLimit, R::ft, R::fs},
                                {Slot::liftedLoad},
                                {Slot::girderSpan, Slot::impactFactor}},
                    FailureCase{"crane span empty",
                                [](Example &f) { f.state.input(Input::craneSpan).clear(); },
                                {R::Pa, R::Pb, R::Mmax, R::Rmax, R::shearQ, R::brakingRmax, R::brakingH, R::lateralRmax, R::lateralH, R::lateralMy},
                                {R::seismicRmax, R::seismicH, R::seismicMy, R::delta1, R::delta2, R::delta, R::spanRatio, R::deflectionJudgement, R::sigmaX, R::stressRatio, R::tau},
                                {Slot::lateralMy},
                                {Slot::seismicRmax, Slot::seismicH, Slot::delta1, Slot::sigmaX}},
                    FailureCase{"girder span empty",
                                [](Example &f) { f.state.input(Input::girderSpan).clear(); },
                                {R::Pa, R::Pb, R::Mmax, R::brakingRmax, R::brakingH, R::lateralRmax, R::lateralH, R::lateralMy},
                                {R::seismicRmax, R::seismicH, R::seismicMy, R::delta1},
                                {Slot::brakingH},
                                {Slot::seismicRmax, Slot::delta1}},
                    FailureCase{"one × only",
                                [](Example &f) { f.state.girderPick.text = QStringLiteral("H-600×200"); },
                                {},
                                {R::webThickness, R::webHeight, R::Pa},
                                {Slot::webHeight},
                                {Slot::webThickness, Slot::hoistWeight}},
                    FailureCase{"web height text 0",
                                [](Example &f) { f.state.girderPick.text = QStringLiteral("H-0×200×11×17"); },
                                {R::Pa, R::delta1, R::sigmaX, R::sigmaY, R::stressRatio, R::bendingJudgement},
                                {R::tau, R::shearSign, R::shearJudgement},
                                {Slot::stressRatio},
                                {Slot::tau}},
                    FailureCase{"no Ix",
                                [](Example &f) { f.dc[Slot::Ix] = 0; },
                                {R::Pa, R::Pb, R::Mmax, R::Rmax, R::lateralRmax, R::lateralH, R::lateralMy, R::seismicRmax, R::seismicH, R::deflectionLimit, R::ft, R::seismicMy, R::shearQ, R::webThickness, R::webHeight, R::fs, R::brakingRmax, R::brakingH},
                                {R::delta1, R::delta2, R::delta, R::spanRatio, R::deflectionJudgement, R::sigmaX, R::fb, R::sigmaY, R::stressRatio, R::bendingSign, R::bendingJudgement, R::deflectionSign, R::tau, R::shearSign, R::shearJudgement},
                                {Slot::seismicMy},
                                {Slot::delta1, Slot::delta2, Slot::spanRatio, Slot::sigmaX, Slot::tau}},
                    FailureCase{"no ib under lateral buckling",
                                [](Example &f) { f.dc[Slot::ib] = 0; },
                                {R::delta1, R::delta2, R::delta, R::spanRatio, R::deflectionJudgement, R::deflectionSign},
                                {R::sigmaX, R::fb, R::sigmaY, R::stressRatio, R::bendingJudgement, R::tau},
                                {Slot::spanRatio},
                                {Slot::lambdaBa, Slot::LambdaSq, Slot::fb, Slot::sigmaX}},
                    FailureCase{"eta 0 under lateral buckling",
                                [](Example &f) { f.dc[Slot::eta] = 0; },
                                {R::deflectionJudgement},
                                {R::sigmaX, R::fb, R::stressRatio, R::bendingJudgement},
                                {Slot::lambdaBa, Slot::fba, Slot::lambdaBb},
                                {Slot::fbb, Slot::fb, Slot::sigmaX}},
                    FailureCase{"no Zx",
                                [](Example &f) { f.dc[Slot::Zx] = 0; },
                                {R::deflectionJudgement, R::fb},
                                {R::sigmaX, R::sigmaY, R::stressRatio, R::bendingSign, R::bendingJudgement, R::tau, R::shearSign, R::shearJudgement},
                                {Slot::fb},
                                {Slot::sigmaX, Slot::sigmaY, Slot::stressRatio, Slot::tau}},
                    FailureCase{"no Zy",
                                [](Example &f) { f.dc[Slot::Zy] = 0; },
                                {R::sigmaX},
                                {R::sigmaY, R::stressRatio, R::bendingSign, R::bendingJudgement, R::tau},
                                {Slot::sigmaX},
                                {Slot::sigmaY, Slot::stressRatio, Slot::tau}},
                    FailureCase{"no girder named",
                                [](Example &f) { f.state.girderPick.text = girderPrompt; },
                                {R::stressRatio, R::bendingSign, R::bendingJudgement, R::webThickness, R::webHeight},
                                {R::tau, R::shearSign, R::shearJudgement},
                                {Slot::stressRatio},
                                {Slot::tau}},
                    FailureCase{"result too large",
                                [](Example &f) {
                                    f.state.input(Input::hoistWeight) = QStringLiteral("1e308");
                                    f.state.input(Input::liftedLoad) = QStringLiteral("1e308");
                                },
                                {R::deflectionLimit, R::ft, R::fs},
                                {R::Pa, R::Pb},
                                {Slot::liftedLoad},
                                {Slot::hoistLoad, Slot::Pa}},
                    FailureCase{"two-wheel moment with L = 0 and a < 0",
                                [](Example &f) {
                                    f.state.input(Input::girderSpan) = QStringLiteral("0");
                                    f.state.input(Input::wheelBase) = QStringLiteral("-1");
                                },
                                {R::Pa, R::Pb},
                                {R::Mmax, R::Rmax},
                                {Slot::Pb},
                                {Slot::Mmax}}),
    karteno::casenames::CaseName());

// A failing run names the field that caused it and makes the status line's
// text from it.
struct NamedFailureCase {
    const char *name;
    std::function<void(Example &)> arrange;
    CalculateFailureKind kind;
    FieldRef field;
    const char *statusText;
};

void PrintTo(const NamedFailureCase &c, std::ostream *out)
{
    *out << c.name;
}

class CalculateNamesTheFailedField : public testing::TestWithParam<NamedFailureCase> {};

TEST_P(CalculateNamesTheFailedField, WithItsText)
{
    const NamedFailureCase &c = GetParam();
    Example f;
    c.arrange(f);
    const CalculateResult result = runCalculate(f.state, f.dc, f.coefficientLines);
    ASSERT_FALSE(result.succeeded);
    EXPECT_EQ(result.failure.kind, c.kind);
    EXPECT_EQ(result.failure.field, c.field);
    EXPECT_EQ(calculateFailureText(result.failure), QString::fromUtf8(c.statusText));
}

using Kind = CalculateFailureKind;
const auto edit = [](Input field, const char *text) {
    return [=](Example &f) { f.state.input(field) = QString::fromUtf8(text); };
};
const auto coefficient = [](Coefficient line, const char *text) {
    return [=](Example &f) { f.coefficientLines[coefficientLine(line)] = QString::fromUtf8(text); };
};
const auto section = [](Slot slot) { return [=](Example &f) { f.dc[slot] = 0; }; };
const auto girderName = [](const char *name) {
    return [=](Example &f) { f.state.girderPick.text = QString::fromUtf8(name); };
};

INSTANTIATE_TEST_SUITE_P(
    Failures, CalculateNamesTheFailedField,
    testing::Values(
        NamedFailureCase{"full-width digits in W", edit(Input::liftedLoad, "４０"), Kind::notANumber,
                         FieldRef::input(Input::liftedLoad), "吊荷荷重 W：「４０」は数値ではありません"},
        NamedFailureCase{"letters in g", edit(Input::hoistWeight, "abc"), Kind::notANumber,
                         FieldRef::input(Input::hoistWeight), "ホイスト自重 g：「abc」は数値ではありません"},
        NamedFailureCase{"comma in the girder weight", edit(Input::girderWeight, "1,01"), Kind::notANumber,
                         FieldRef::input(Input::girderWeight), "受梁の自重：「1,01」は数値ではありません"},
        NamedFailureCase{"letters in the hidden P", edit(Input::tableWheelLoad, "p"), Kind::notANumber,
                         FieldRef::input(Input::tableWheelLoad), "最大車輪圧 P：「p」は数値ではありません"},
        NamedFailureCase{"blank lb", edit(Input::bucklingLength, " "), Kind::notANumber,
                         FieldRef::input(Input::bucklingLength), "横座屈長さ lb：「 」は数値ではありません"},
        NamedFailureCase{"girder name with one ×", girderName("H-600×200"), Kind::girderNameUnread,
                         FieldRef::girderList(),
                         "梁材：「H-600×200」からウェブの高さ H と厚さ t が読めません"},
        NamedFailureCase{"coefficient list of three lines",
                         [](Example &f) { f.coefficientLines = coefficients.mid(0, 3); },
                         Kind::missingCoefficient, FieldRef::coefficient(Coefficient::deflectionLimit),
                         "たわみの制限 n：係数ファイルの 4 行目がありません"},
        NamedFailureCase{"letters in F", coefficient(Coefficient::baseStrength, "abc"), Kind::notANumber,
                         FieldRef::coefficient(Coefficient::baseStrength),
                         "基準強度 F：「abc」は数値ではありません（係数ファイルの 5 行目）"},
        NamedFailureCase{"letters in the impact factor", coefficient(Coefficient::impactFactor, "1.2x"),
                         Kind::notANumber, FieldRef::coefficient(Coefficient::impactFactor),
                         "衝撃係数：「1.2x」は数値ではありません（係数ファイルの 1 行目）"},
        NamedFailureCase{"crane span empty", edit(Input::craneSpan, ""), Kind::divisionByZero,
                         FieldRef::input(Input::craneSpan), "クレーンスパン l：0 では計算できません"},
        NamedFailureCase{"girder span empty", edit(Input::girderSpan, ""), Kind::divisionByZero,
                         FieldRef::input(Input::girderSpan), "受梁の支持間距離 L：0 では計算できません"},
        NamedFailureCase{"two-wheel moment with L = 0 and a < 0",
                         [](Example &f) {
                             f.state.input(Input::girderSpan) = QStringLiteral("0");
                             f.state.input(Input::wheelBase) = QStringLiteral("-1");
                         },
                         Kind::divisionByZero, FieldRef::input(Input::girderSpan),
                         "受梁の支持間距離 L：0 では計算できません"},
        NamedFailureCase{"E = 0", coefficient(Coefficient::youngModulus, "0"), Kind::divisionByZero,
                         FieldRef::coefficient(Coefficient::youngModulus),
                         "ヤング係数 E：0 では計算できません"},
        NamedFailureCase{"F = 0 under lateral buckling", coefficient(Coefficient::baseStrength, "0"),
                         Kind::divisionByZero, FieldRef::coefficient(Coefficient::baseStrength),
                         "基準強度 F：0 では計算できません"},
        NamedFailureCase{"F = 0 without lateral buckling",
                         [](Example &f) {
                             f.coefficientLines[coefficientLine(Coefficient::baseStrength)] =
                                 QStringLiteral("0");
                             f.state.input(Input::bucklingLength) = QStringLiteral("2");
                         },
                         Kind::divisionByZero, FieldRef::coefficient(Coefficient::baseStrength),
                         "基準強度 F：0 では計算できません"},
        NamedFailureCase{"no Ix", section(Slot::Ix), Kind::noSection, FieldRef::girderList(),
                         "梁材：断面の値 Ix がありません。梁材を一覧から選んでください"},
        NamedFailureCase{"no ib under lateral buckling", section(Slot::ib), Kind::noSection,
                         FieldRef::girderList(),
                         "梁材：断面の値 ib がありません。梁材を一覧から選んでください"},
        NamedFailureCase{"eta 0 under lateral buckling", section(Slot::eta), Kind::noSection,
                         FieldRef::girderList(),
                         "梁材：断面の値 η がありません。梁材を一覧から選んでください"},
        NamedFailureCase{"no Zx", section(Slot::Zx), Kind::noSection, FieldRef::girderList(),
                         "梁材：断面の値 Zx がありません。梁材を一覧から選んでください"},
        NamedFailureCase{"no Zy", section(Slot::Zy), Kind::noSection, FieldRef::girderList(),
                         "梁材：断面の値 Zy がありません。梁材を一覧から選んでください"},
        NamedFailureCase{"no girder named", girderName("梁材選択"), Kind::noSection, FieldRef::girderList(),
                         "梁材：断面の値 t, H がありません。梁材を一覧から選んでください"},
        NamedFailureCase{"web thickness text 0", girderName("H-600×200×0×17"), Kind::noSection,
                         FieldRef::girderList(),
                         "梁材：断面の値 t がありません。梁材を一覧から選んでください"},
        NamedFailureCase{"web height text 0", girderName("H-0×200×11×17"), Kind::noSection,
                         FieldRef::girderList(),
                         "梁材：断面の値 H がありません。梁材を一覧から選んでください"},
        NamedFailureCase{"result too large",
                         [](Example &f) {
                             f.state.input(Input::hoistWeight) = QStringLiteral("1e308");
                             f.state.input(Input::liftedLoad) = QStringLiteral("1e308");
                         },
                         Kind::tooLarge, FieldRef{}, "計算できません：数値が大きすぎます"}),
    karteno::casenames::CaseName());

TEST(CalculateNamesTheFailedField, SucceedsWithoutAFailureAndQuotesALongTextCut)
{
    Example f;
    const CalculateResult result = runCalculate(f.state, f.dc, f.coefficientLines);
    EXPECT_TRUE(result.succeeded);
    EXPECT_TRUE(result.failure.field.isNone());

    f.state.input(Input::liftedLoad) = QString(250, u'x');
    const CalculateResult failed = runCalculate(f.state, f.dc, f.coefficientLines);
    ASSERT_FALSE(failed.succeeded);
    EXPECT_EQ(failed.failure.text, f.state.input(Input::liftedLoad)); // the text itself, whole
    EXPECT_EQ(calculateFailureText(failed.failure),
              u"吊荷荷重 W：「"_s + QString(200, u'x') + u"…」は数値ではありません"_s);
}

TEST(CalculateFailures, IbAndEtaAreNotNeededWithoutLateralBuckling)
{
    Example f;
    f.dc[Slot::ib] = 0;
    f.dc[Slot::eta] = 0;
    f.state.input(Input::bucklingLength) = QStringLiteral("3"); // lb = maxlb
    EXPECT_TRUE(f.run());
    EXPECT_EQ(f.state.result(Result::bendingJudgement), QStringLiteral("NG"));
}

TEST(CalculateFailures, ShortCoefficientListStoresTheLinesBeforeTheMissingOne)
{
    MainState state;
    DesignCase dc;
    state.result(Result::deflectionLimit) = QStringLiteral("old");
    EXPECT_FALSE(calculate(state, dc, coefficients.mid(0, 3)));
    EXPECT_EQ(dc[Slot::lateralFactor], 0.15);
    EXPECT_EQ(dc[Slot::deflectionLimit], 0);
    EXPECT_EQ(state.result(Result::deflectionLimit), QStringLiteral("old"));
    EXPECT_FALSE(calculate(state, dc, coefficients.mid(0, 5))); // line 5, E, is read before F
    EXPECT_EQ(dc[Slot::deflectionLimit], 1200);
    EXPECT_EQ(dc[Slot::ft], 0);
}

TEST(CalculateFailures, DivisionsThatNoGuardProtects)
{
    using Run = Example;
    const testsupport::ResultTexts &example =
        testsupport::workedExampleResults(); // rows done before the failure
    {
        Run f; // E = 0 with a section: the wheel-load deflection divides by E
        QStringList zeroE = coefficients;
        zeroE[5] = QStringLiteral("0");
        f.state.result(Result::delta1) = QStringLiteral("old");
        EXPECT_FALSE(calculate(f.state, f.dc, zeroE));
        EXPECT_EQ(f.state.result(Result::seismicMy), example.at(Result::seismicMy));
        EXPECT_EQ(f.state.result(Result::delta1), QStringLiteral("old"));
    }
    {
        Run f; // F = 0 under lateral buckling: Λ² divides by ft
        QStringList zeroF = coefficients;
        zeroF[4] = QStringLiteral("0");
        EXPECT_FALSE(calculate(f.state, f.dc, zeroF));
        EXPECT_EQ(f.state.result(Result::spanRatio), example.at(Result::spanRatio));
        EXPECT_EQ(f.dc[Slot::lambdaBa], 120);
    }
    {
        Run f; // F = 0 without buckling: the stress ratio divides by ft
        QStringList zeroF = coefficients;
        zeroF[4] = QStringLiteral("0");
        f.state.input(Input::bucklingLength) = QStringLiteral("2");
        f.state.result(Result::stressRatio) = QStringLiteral("old");
        EXPECT_FALSE(calculate(f.state, f.dc, zeroF));
        EXPECT_EQ(f.state.result(Result::sigmaY), example.at(Result::sigmaY));
        EXPECT_EQ(f.state.result(Result::stressRatio), QStringLiteral("old"));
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
        state.input(Input::girderSpan) = formatNumber(L);
        state.input(Input::wheelBase) = formatNumber(a);
        ASSERT_EQ(parseNumber(state.input(Input::girderSpan)), L);
        ASSERT_EQ(parseNumber(state.input(Input::wheelBase)), a);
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
    f.state.input(Input::bucklingLength) = QStringLiteral("3");
    f.dc[Slot::fb] = 1.25;
    ASSERT_TRUE(f.run());
    EXPECT_EQ(f.state.result(Result::fb), QStringLiteral("15.667"));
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
        EXPECT_EQ(f.state.result(Result::deflectionSign) + f.state.result(Result::deflectionJudgement),
                  QStringLiteral("≦OK"));
        limit[3] = QStringLiteral("622");
        ASSERT_TRUE(calculate(f.state, f.dc, limit));
        EXPECT_EQ(f.state.result(Result::deflectionSign) + f.state.result(Result::deflectionJudgement),
                  QStringLiteral("＞NG"));
    }
    {
        Boundary f; // stress ratio 1
        f.state.input(Input::bucklingLength) = QStringLiteral("2");
        f.dc[Slot::Zx] = 2300;
        ASSERT_TRUE(f.run());
        EXPECT_EQ(f.dc[Slot::stressRatio], 1);
        EXPECT_EQ(f.state.result(Result::bendingSign) + f.state.result(Result::bendingJudgement),
                  QStringLiteral("≦OK"));
        f.dc[Slot::Zx] = 2200;
        ASSERT_TRUE(f.run());
        EXPECT_EQ(f.state.result(Result::bendingSign) + f.state.result(Result::bendingJudgement),
                  QStringLiteral("＞NG"));
    }
    {
        Boundary f; // τ = fs
        f.state.girderPick.text = QStringLiteral("H-600×200×2.0689×17");
        ASSERT_TRUE(f.run());
        EXPECT_EQ(f.dc[Slot::tau], f.dc[Slot::fs]);
        EXPECT_EQ(f.state.result(Result::shearSign) + f.state.result(Result::shearJudgement),
                  QStringLiteral("≦OK"));
        f.state.girderPick.text = QStringLiteral("H-600×200×2.06×17");
        ASSERT_TRUE(f.run());
        EXPECT_EQ(f.state.result(Result::shearSign) + f.state.result(Result::shearJudgement),
                  QStringLiteral("＞NG"));
    }
}

struct NameCase {
    const char *name;
    const char *girderWebText; // nullptr: left unchanged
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
    state.girderWebText = QStringLiteral("before");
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
    EXPECT_EQ(state.girderWebText, QString::fromUtf8(c.girderWebText ? c.girderWebText : "before"));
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
