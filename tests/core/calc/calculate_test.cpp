#include "core/calc/calculate.h"
#include "core/calc/failure.h"
#include "core/calc/numbers.h"
#include "support/fieldtext.h"
#include "support/workedexample.h"

#include <gtest/gtest.h>

#include <cmath>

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
    state.input(Input::tableWheelLoad) = QStringLiteral("60.1250");
    ASSERT_TRUE(run());
    EXPECT_EQ(state.result(Result::Pa), QStringLiteral("60.1250"));
    EXPECT_EQ(dc[Slot::Pa], 60.125);
    EXPECT_EQ(state.input(Input::tableWheelLoad), QStringLiteral("60.1250"));

    state.wheelLoadFromTable = false;
    ASSERT_TRUE(run());
    EXPECT_EQ(state.input(Input::tableWheelLoad), QString());
    EXPECT_EQ(dc[Slot::tableWheelLoad], 60.125); // read before the field was emptied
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

TEST(Calculate, FirstRunWithEverythingEmptyIsRefusedAtTheCraneWeight)
{
    MainState state;
    DesignCase dc;
    state.girderPick.text = girderPrompt;
    const MainState untouched = state;
    const CalculateResult result = runCalculate(state, dc, coefficients);
    ASSERT_FALSE(result.succeeded);
    EXPECT_EQ(result.failure.kind, CalculateFailureKind::empty);
    EXPECT_EQ(result.failure.field, FieldRef::input(Input::craneWeight));
    EXPECT_EQ(calculateFailureMessage(result.failure),
              (InputMessage{u"未記入のものがあります"_s, u"クレーン自重 G：未記入です"_s}));
    EXPECT_EQ(state.input(Input::hoistWeight), QStringLiteral("0"));
    // The girder name was read (no web without "-"): t and H show 0; no
    // other result field is written, not even ft, fs and n.
    for (const Result field : allResults) {
        if (field == Result::webThickness || field == Result::webHeight)
            EXPECT_EQ(state.result(field), QStringLiteral("0")) << field;
        else
            EXPECT_EQ(state.result(field), untouched.result(field)) << field;
    }
    EXPECT_EQ(dc, DesignCase{});
    EXPECT_TRUE(state.dimensionTexts.empty());
}

TEST(Calculate, SpanRatioKeepsItsValueWhenThereIsNoDeflection)
{
    Example f;
    // Loads so small that Pa and the dead load round to 0.
    f.state.input(Input::craneWeight) = QStringLiteral("0.0001");
    for (const Input field : {Input::hoistWeight, Input::liftedLoad, Input::girderWeight, Input::railWeight})
        f.state.input(field) = QStringLiteral("0");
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
    EXPECT_FALSE(calculate(f.state, f.dc, f.coefficientLines)) << c.name;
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
                    // A refusal writes what reading the inputs writes, and no result.
                    FailureCase{"crane span empty",
                                [](Example &f) { f.state.input(Input::craneSpan).clear(); },
                                {R::webThickness, R::webHeight},
                                {R::Pa, R::Pb, R::Mmax, R::Rmax, R::shearQ, R::brakingRmax, R::seismicRmax, R::delta1, R::deflectionLimit, R::ft, R::fs, R::tau, R::shearJudgement},
                                {Slot::liftedLoad, Slot::bucklingLength},
                                {Slot::hoistLoad, Slot::deadLoad, Slot::Pa, Slot::impactFactor, Slot::ft}},
                    FailureCase{"table's P above (G+Q)/2",
                                [](Example &f) {
                                    f.state.wheelLoadFromTable = true;
                                    f.state.input(Input::tableWheelLoad) = QStringLiteral("80");
                                },
                                {R::webThickness, R::webHeight},
                                {R::Pa, R::Pb, R::Mmax, R::deflectionLimit, R::ft},
                                {Slot::tableWheelLoad},
                                {Slot::hoistLoad, Slot::Pa, Slot::impactFactor}},
                    FailureCase{"impact factor below 1",
                                [](Example &f) { f.coefficientLines[0] = QStringLiteral("0.9"); },
                                {R::webThickness, R::webHeight},
                                {R::Pa, R::deflectionLimit, R::ft, R::fs},
                                {Slot::impactFactor, Slot::youngModulus},
                                {Slot::ft, Slot::fs, Slot::hoistLoad}},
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
                    FailureCase{"ft that rounds to 0 under lateral buckling",
                                [](Example &f) { f.coefficientLines[4] = QStringLiteral("0.001"); },
                                {R::Pa, R::seismicMy, R::delta1, R::spanRatio, R::ft},
                                {R::sigmaX, R::fb, R::stressRatio, R::bendingJudgement},
                                {Slot::lambdaBa, Slot::ft},
                                {Slot::LambdaSq, Slot::fba, Slot::fb}}),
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
        NamedFailureCase{"ft rounded to 0 under lateral buckling",
                         coefficient(Coefficient::baseStrength, "0.001"), Kind::divisionByZero,
                         FieldRef::coefficient(Coefficient::baseStrength),
                         "基準強度 F：0 では計算できません"},
        NamedFailureCase{"ft rounded to 0 without lateral buckling",
                         [](Example &f) {
                             f.coefficientLines[coefficientLine(Coefficient::baseStrength)] =
                                 QStringLiteral("0.001");
                             f.state.input(Input::bucklingLength) = QStringLiteral("2");
                         },
                         Kind::divisionByZero, FieldRef::coefficient(Coefficient::baseStrength),
                         "基準強度 F：0 では計算できません"},
        NamedFailureCase{"Λ² rounded to 0 under lateral buckling",
                         coefficient(Coefficient::youngModulus, "1e-9"), Kind::divisionByZero,
                         FieldRef::coefficient(Coefficient::youngModulus),
                         "ヤング係数 E：0 では計算できません"},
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

// ---- Empty and impossible inputs ----------------------------------------

// The number next to x toward `toward`, as a text that parses back to it.
QString nextTo(double x, double toward)
{
    return QString::number(std::nextafter(x, toward), 'g', 17);
}

// An input or coefficient at one side of the rule that refuses it; the worked
// example otherwise (G 40, Q = g + W = 105: (G+Q)/2 = 72.5, (G+Q)/4 = 36.25).
struct RefusalCase {
    const char *name;
    std::function<void(Example &)> arrange;
    bool refused;
    FieldRef field = {};           // the field named when refused
    const char *message = nullptr; // both lines when refused; nullptr: not compared
};

void PrintTo(const RefusalCase &c, std::ostream *out)
{
    *out << c.name;
}

class CalculateRefuses : public testing::TestWithParam<RefusalCase> {};

TEST_P(CalculateRefuses, AtTheBoundaryOfEachRule)
{
    const RefusalCase &c = GetParam();
    Example f;
    c.arrange(f);
    const CalculateResult result = runCalculate(f.state, f.dc, f.coefficientLines);
    ASSERT_EQ(!result.succeeded, c.refused) << calculateFailureText(result.failure).toStdString();
    if (!c.refused)
        return;
    EXPECT_EQ(result.failure.field, c.field);
    if (c.message) {
        EXPECT_EQ(calculateFailureMessage(result.failure).lines(), QString::fromUtf8(c.message));
    }
}

const auto table = [](const char *P) {
    return [=](Example &f) {
        f.state.wheelLoadFromTable = true;
        f.state.input(Input::tableWheelLoad) = QString::fromUtf8(P);
    };
};
const auto both = [](std::function<void(Example &)> first, std::function<void(Example &)> second) {
    return [=](Example &f) {
        first(f);
        second(f);
    };
};
const auto input = [](Input field) { return FieldRef::input(field); };
const auto line = [](Coefficient coefficient) { return FieldRef::coefficient(coefficient); };
// Crane 1 on two bogies, four wheels a rail: the far rail's wheels each carry
// ((G+Q) - 4 P) / 4, no more than P from (G+Q)/8 = 18.125 on.
const auto fourWheels = [](Example &f) {
    f.state.train = parseTrainTexts({u"0 0.8 3.8 4.6"_s, {}, {}, {}}).input;
};

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rules, CalculateRefuses,
    testing::Values(
        // Empty fields, each named.
        RefusalCase{"G empty",            edit(Input::craneWeight, ""),        true, input(Input::craneWeight),        "未記入のものがあります\nクレーン自重 G：未記入です"},
        RefusalCase{"W empty",            edit(Input::liftedLoad, ""),         true, input(Input::liftedLoad),         "未記入のものがあります\n吊荷荷重 W：未記入です"},
        RefusalCase{"L empty",            edit(Input::girderSpan, ""),         true, input(Input::girderSpan),         "未記入のものがあります\n受梁の支持間距離 L：未記入です"},
        RefusalCase{"l empty",            edit(Input::craneSpan, ""),          true, input(Input::craneSpan),          "未記入のものがあります\nクレーンスパン l：未記入です"},
        RefusalCase{"a empty",            edit(Input::wheelBase, ""),          true, input(Input::wheelBase),          "未記入のものがあります\nサドルのホイルベース a：未記入です"},
        RefusalCase{"b empty",            edit(Input::hookApproach, ""),       true, input(Input::hookApproach),       "未記入のものがあります\nフックの寄り b：未記入です"},
        RefusalCase{"girder weight empty, girder picked", both(edit(Input::girderWeight, ""), [](Example &f) { f.state.girderPick.index = 0; }),
                                                                               true, input(Input::girderWeight),       "未記入のものがあります\n受梁の自重：未記入です"},
        RefusalCase{"girder weight empty, nothing picked", edit(Input::girderWeight, ""), true, FieldRef::girderList(), "未記入のものがあります\n梁材：梁材を一覧から選んでください"},
        RefusalCase{"rail weight empty, nothing picked",   edit(Input::railWeight, ""),   true, FieldRef::railList(),   "未記入のものがあります\nレール材：レール材を一覧から選んでください"},
        RefusalCase{"Ci empty",           edit(Input::seismicCoefficient, ""), true, input(Input::seismicCoefficient), "未記入のものがあります\n地震層せん断力係数 Ci：未記入です"},
        RefusalCase{"lb empty",           edit(Input::bucklingLength, ""),     true, input(Input::bucklingLength),     "未記入のものがあります\n横座屈長さ lb：未記入です"},
        RefusalCase{"P empty with the table", table(""),                      true, input(Input::tableWheelLoad),     "未記入のものがあります\n最大車輪圧 P：未記入です"},
        RefusalCase{"P empty without the table", edit(Input::tableWheelLoad, ""), false},
        RefusalCase{"g empty",            edit(Input::hoistWeight, ""),        false},
        // The order: a text that is no number, then the empty fields, then the values.
        RefusalCase{"no number before an empty field", both(edit(Input::craneWeight, ""), edit(Input::bucklingLength, "x")), true, input(Input::bucklingLength)},
        RefusalCase{"empty fields in their order",     both(edit(Input::craneWeight, ""), edit(Input::liftedLoad, "")),      true, input(Input::craneWeight)},
        RefusalCase{"an empty field before a value",   both(edit(Input::craneWeight, "-40"), edit(Input::bucklingLength, "")), true, input(Input::bucklingLength)},
        RefusalCase{"values in their order",           both(edit(Input::hookApproach, "15"), edit(Input::craneWeight, "0")),  true, input(Input::craneWeight)},
        RefusalCase{"inputs before coefficients",      both(coefficient(Coefficient::impactFactor, "0.9"), edit(Input::seismicCoefficient, "-0.2")), true, input(Input::seismicCoefficient)},
        RefusalCase{"coefficients in their order",     both(coefficient(Coefficient::youngModulus, "0"), coefficient(Coefficient::baseStrength, "0")), true, line(Coefficient::baseStrength)},
        // Each value at its boundary, both sides.
        RefusalCase{"G = 0",              edit(Input::craneWeight, "0"),       true, input(Input::craneWeight),        "入力に誤りがあります\nクレーン自重 G：0 より大きくします（G=0 kN）"},
        RefusalCase{"G = -40",            edit(Input::craneWeight, "-40"),     true, input(Input::craneWeight),        "入力に誤りがあります\nクレーン自重 G：0 より大きくします（G=-40 kN）"},
        RefusalCase{"G just above 0",     edit(Input::craneWeight, "5e-324"),  false},
        RefusalCase{"W = 0",              edit(Input::liftedLoad, "0"),        false},
        RefusalCase{"W just below 0",     edit(Input::liftedLoad, "-5e-324"),  true, input(Input::liftedLoad)},
        RefusalCase{"W = -5",             edit(Input::liftedLoad, "-5"),       true, input(Input::liftedLoad),         "入力に誤りがあります\n吊荷荷重 W：負の値です（W=-5 kN）"},
        RefusalCase{"L = 0",              edit(Input::girderSpan, "0"),        true, input(Input::girderSpan),         "入力に誤りがあります\n受梁の支持間距離 L：0 より大きくします（L=0 m）"},
        RefusalCase{"L = 0.5",            edit(Input::girderSpan, "0.5"),      false},
        RefusalCase{"l = 0",              both(edit(Input::craneSpan, "0"), edit(Input::hookApproach, "0")), true, input(Input::craneSpan), "入力に誤りがあります\nクレーンスパン l：0 より大きくします（l=0 m）"},
        RefusalCase{"a = 0",              edit(Input::wheelBase, "0"),         false},
        RefusalCase{"a just below 0",     edit(Input::wheelBase, "-5e-324"),   true, input(Input::wheelBase)},
        RefusalCase{"b = 0",              edit(Input::hookApproach, "0"),      false},
        RefusalCase{"b = -1",             edit(Input::hookApproach, "-1"),     true, input(Input::hookApproach),       "入力に誤りがあります\nフックの寄り b：負の値です（b=-1 m）"},
        RefusalCase{"b = l/2",            edit(Input::hookApproach, "10"),     false},
        RefusalCase{"b just above l/2",   [](Example &f) { f.state.input(Input::hookApproach) = nextTo(10, 11); }, true, input(Input::hookApproach)},
        RefusalCase{"b = 15 with l = 20", edit(Input::hookApproach, "15"),     true, input(Input::hookApproach),       "入力に誤りがあります\nフックの寄り b：クレーンスパン l の半分を超えています（b=15 m、l=20 m）"},
        RefusalCase{"girder weight 0",    edit(Input::girderWeight, "0"),      false},
        RefusalCase{"girder weight -0.5", edit(Input::girderWeight, "-0.5"),   true, input(Input::girderWeight),       "入力に誤りがあります\n受梁の自重：負の値です（-0.5 kN/m）"},
        RefusalCase{"rail weight -0.49",  edit(Input::railWeight, "-0.49"),    true, input(Input::railWeight),         "入力に誤りがあります\nレールの自重：負の値です（-0.49 kN/m）"},
        RefusalCase{"Ci = 0",             edit(Input::seismicCoefficient, "0"),   false},
        RefusalCase{"Ci = -0.2",          edit(Input::seismicCoefficient, "-0.2"), true, input(Input::seismicCoefficient), "入力に誤りがあります\n地震層せん断力係数 Ci：負の値です（Ci=-0.2）"},
        RefusalCase{"lb = 0",             edit(Input::bucklingLength, "0"),    false},
        RefusalCase{"lb = -1",            edit(Input::bucklingLength, "-1"),   true, input(Input::bucklingLength),     "入力に誤りがあります\n横座屈長さ lb：負の値です（lb=-1 m）"},
        RefusalCase{"P = 0",              table("0"),                          true, input(Input::tableWheelLoad),     "入力に誤りがあります\n最大車輪圧 P：0 より大きくします（P=0 kN）"},
        RefusalCase{"P = (G+Q)/2",        table("72.5"),                       false},
        RefusalCase{"P just above (G+Q)/2", [](Example &f) { table("")(f); f.state.input(Input::tableWheelLoad) = nextTo(72.5, 73); }, true, input(Input::tableWheelLoad)},
        RefusalCase{"P = 80",             table("80"),                         true, input(Input::tableWheelLoad),     "入力に誤りがあります\n最大車輪圧 P：(G+Q)/2 より大きいため Pb が負になります（P=80 kN、(G+Q)/2=72.5 kN）"},
        RefusalCase{"P = (G+Q)/4",        table("36.25"),                      false},
        RefusalCase{"P just below (G+Q)/4", [](Example &f) { table("")(f); f.state.input(Input::tableWheelLoad) = nextTo(36.25, 36); }, true, input(Input::tableWheelLoad)},
        RefusalCase{"P = 30",             table("30"),                         true, input(Input::tableWheelLoad),     "入力に誤りがあります\n最大車輪圧 P：(G+Q)/4 より小さいため Pb が P を超えます（P=30 kN、(G+Q)/4=36.25 kN）"},
        RefusalCase{"P = 30, four wheels", both(fourWheels, table("30")),      false},
        RefusalCase{"P = (G+Q)/8, four wheels", both(fourWheels, table("18.125")), false},
        RefusalCase{"P = 18, four wheels", both(fourWheels, table("18")),      true, input(Input::tableWheelLoad),     "入力に誤りがあります\n最大車輪圧 P：(G+Q)/(2n) より小さいため反対側のレールの車輪圧が P を超えます（P=18 kN、(G+Q)/(2n)=18.125 kN、n=4）"},
        // The coefficients, named with their line.
        RefusalCase{"i = 1",              coefficient(Coefficient::impactFactor, "1"),    false},
        RefusalCase{"i just below 1",     [](Example &f) { f.coefficientLines[0] = nextTo(1, 0); }, true, line(Coefficient::impactFactor)},
        RefusalCase{"i = 0.9",            coefficient(Coefficient::impactFactor, "0.9"),  true, line(Coefficient::impactFactor),  "入力に誤りがあります\n衝撃係数：1 以上にします（0.9、係数ファイルの 1 行目）"},
        RefusalCase{"braking factor 0",   coefficient(Coefficient::brakingFactor, "0"),   false},
        RefusalCase{"braking factor -0.1", coefficient(Coefficient::brakingFactor, "-0.1"), true, line(Coefficient::brakingFactor), "入力に誤りがあります\n制動力係数：負の値です（-0.1、係数ファイルの 2 行目）"},
        RefusalCase{"lateral factor 0",   coefficient(Coefficient::lateralFactor, "0"),   false},
        RefusalCase{"lateral factor -0.15", coefficient(Coefficient::lateralFactor, "-0.15"), true, line(Coefficient::lateralFactor), "入力に誤りがあります\n直角水平力係数：負の値です（-0.15、係数ファイルの 3 行目）"},
        RefusalCase{"n = 0",              coefficient(Coefficient::deflectionLimit, "0"), true, line(Coefficient::deflectionLimit), "入力に誤りがあります\nたわみの制限 n：0 より大きくします（n=0、係数ファイルの 4 行目）"},
        RefusalCase{"F = 0",              coefficient(Coefficient::baseStrength, "0"),    true, line(Coefficient::baseStrength),  "入力に誤りがあります\n基準強度 F：0 より大きくします（F=0 N/mm2、係数ファイルの 5 行目）"},
        RefusalCase{"F = -235",           coefficient(Coefficient::baseStrength, "-235"), true, line(Coefficient::baseStrength)},
        RefusalCase{"E = 0",              coefficient(Coefficient::youngModulus, "0"),    true, line(Coefficient::youngModulus),  "入力に誤りがあります\nヤング係数 E：0 より大きくします（E=0 kN/cm2、係数ファイルの 6 行目）"}),
    karteno::casenames::CaseName());
// clang-format on

// What the boundaries calculate: the table's P = (G+Q)/2 leaves the far rail
// nothing, P = (G+Q)/4 as much as the near one; b = l/2 puts the hook midway.
TEST(CalculateRefuses, NothingAtTheBoundariesThemselves)
{
    {
        Example f;
        table("72.5")(f);
        ASSERT_TRUE(f.run());
        EXPECT_EQ(f.state.result(Result::Pb), u"0"_s);
    }
    {
        Example f;
        table("36.25")(f);
        ASSERT_TRUE(f.run());
        EXPECT_EQ(f.state.result(Result::Pb), u"36.25"_s);
    }
    {
        Example f;
        f.state.input(Input::hookApproach) = u"10"_s;
        ASSERT_TRUE(f.run());
        EXPECT_EQ(f.state.result(Result::Pa), f.state.result(Result::Pb)); // 36.25 each
    }
}

// The place of a coefficient given elsewhere than in the file.
TEST(CalculateRefuses, NamesTheCoefficientsPlaceWhenGiven)
{
    Example f;
    f.coefficientLines[0] = u"0.9"_s;
    const CalculateResult result = runCalculate(f.state, f.dc, f.coefficientLines);
    ASSERT_FALSE(result.succeeded);
    EXPECT_EQ(calculateFailureMessage(result.failure, u"impact_factor 列"_s).oneLine(),
              u"入力に誤りがあります（衝撃係数：1 以上にします（0.9、impact_factor 列））"_s);
}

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
    Example f;
    f.state.result(Result::deflectionLimit) = QStringLiteral("old");
    EXPECT_FALSE(calculate(f.state, f.dc, coefficients.mid(0, 3)));
    EXPECT_EQ(f.dc[Slot::lateralFactor], 0.15);
    EXPECT_EQ(f.dc[Slot::deflectionLimit], 0);
    EXPECT_EQ(f.state.result(Result::deflectionLimit), QStringLiteral("old"));
    EXPECT_FALSE(calculate(f.state, f.dc, coefficients.mid(0, 5))); // line 5, E, is read before F
    EXPECT_EQ(f.dc[Slot::deflectionLimit], 1200);
    EXPECT_EQ(f.dc[Slot::ft], 0);
}

TEST(CalculateFailures, DivisionsThatNoGuardProtects)
{
    using Run = Example;
    const testsupport::ResultTexts &example =
        testsupport::workedExampleResults(); // rows done before the failure
    // F so small that ft rounds to 0 (F itself is above 0, which Calculate
    // asks of it).
    QStringList tinyF = coefficients;
    tinyF[4] = QStringLiteral("0.001");
    {
        Run f; // under lateral buckling: Λ² divides by ft
        EXPECT_FALSE(calculate(f.state, f.dc, tinyF));
        EXPECT_EQ(f.state.result(Result::spanRatio), example.at(Result::spanRatio));
        EXPECT_EQ(f.dc[Slot::lambdaBa], 120);
    }
    {
        Run f; // without buckling: the stress ratio divides by ft
        f.state.input(Input::bucklingLength) = QStringLiteral("2");
        f.state.result(Result::stressRatio) = QStringLiteral("old");
        EXPECT_FALSE(calculate(f.state, f.dc, tinyF));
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

// A wheel base longer than the span (a short span under a large crane): one
// wheel over the support, the other beyond the span, so the reactions of
// checks 2 to 5 are one wheel's; at a = L the factor 2 - a/L is 1 as well.
TEST(CalculateBoundaries, WheelBaseBeyondTheSpanTakesOneWheelInTheReactions)
{
    struct Span {
        const char *L;
        const char *a;
        const char *Rmax, *brakingRmax, *lateralRmax, *seismicRmax;
    };
    // Pa 59.88, i 1.2, braking 0.1, lateral 0.15, dead load 1.5 × L;
    // seismic (19/2/20 × 5 + 40/4) × 0.3 = 3.7125.
    const Span spans[] = {
        {"3", "4", "74.11", "5.99", "8.98", "3.71"},   // 59.88 × 1.2 + 4.5/2
        {"4", "4", "74.86", "5.99", "8.98", "3.71"},   // 59.88 × 1.2 × (2 - 4/4) + 6/2
        {"6", "4", "100.31", "7.98", "11.98", "4.95"}, // two wheels: 2 - 4/6 = 4/3
    };
    for (const Span &span : spans) {
        Example f;
        f.state.input(Input::girderSpan) = QString::fromLatin1(span.L);
        f.state.input(Input::wheelBase) = QString::fromLatin1(span.a);
        ASSERT_TRUE(f.run()) << span.L;
        EXPECT_EQ(f.state.result(Result::Pa), u"59.88"_s);
        EXPECT_EQ(f.state.result(Result::Rmax), QString::fromLatin1(span.Rmax)) << span.L;
        EXPECT_EQ(f.state.result(Result::shearQ), QString::fromLatin1(span.Rmax)) << span.L;
        EXPECT_EQ(f.state.result(Result::brakingRmax), QString::fromLatin1(span.brakingRmax)) << span.L;
        EXPECT_EQ(f.state.result(Result::lateralRmax), QString::fromLatin1(span.lateralRmax)) << span.L;
        EXPECT_EQ(f.state.result(Result::seismicRmax), QString::fromLatin1(span.seismicRmax)) << span.L;
    }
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
