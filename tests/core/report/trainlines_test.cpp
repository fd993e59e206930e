// The texts of the window 移動荷重: the wheel under the largest moment named
// by its own crane, the train named as it was typed, and the results written
// out with the design case's numbers and their judgements.

#include "core/report/trainlines.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace karteno {
namespace {

struct MomentPlaceCase {
    std::string name;
    int crane1Wheels;
    int crane2Wheels;
    std::vector<PlacedWheel> wheels; // on the span, left to right
    int momentWheel;                 // an index into wheels
    QString expected;
};

class MomentPlace : public testing::TestWithParam<MomentPlaceCase> {};

TEST_P(MomentPlace, NamesTheWheelByItsCrane)
{
    const MomentPlaceCase &c = GetParam();
    TrainResults results;
    results.crane1Wheels = c.crane1Wheels;
    results.crane2Wheels = c.crane2Wheels;
    results.moment.wheels = c.wheels;
    results.moment.momentWheel = c.momentWheel;
    EXPECT_EQ(momentPlaceLine(results), c.expected);
}

// clang-format off
const MomentPlaceCase momentPlaceCases[] = {
    {"first wheel of crane 1", 2, 0, {{0, 59.88L, 1.5L}, {1, 59.88L, 4.5L}}, 0,
     u"Mmax はクレーン1の 1 番目の車輪の下、A から x = 1.5 m（寸法の単位は m）"_s},
    // The wheels on the span start at the train's third: the index into
    // them is not the wheel's number.
    {"last wheel of crane 1", 4, 2, {{2, 29.94L, 1.25L}, {3, 29.94L, 2.05L}, {4, 42.0L, 2.95L}}, 1,
     u"Mmax はクレーン1の 4 番目の車輪の下、A から x = 2.05 m（寸法の単位は m）"_s},
    {"first wheel of crane 2", 4, 2, {{3, 29.94L, 1.9L}, {4, 42.0L, 2.8L}, {5, 42.0L, 3.9L}}, 1,
     u"Mmax はクレーン2の 1 番目の車輪の下、A から x = 2.8 m（寸法の単位は m）"_s},
    {"second wheel of crane 2, x to 3 decimals", 4, 2, {{4, 42.0L, 1.1L}, {5, 42.0L, 2.20049L}}, 1,
     u"Mmax はクレーン2の 2 番目の車輪の下、A から x = 2.2 m（寸法の単位は m）"_s},
    {"x rounded half up", 2, 0, {{0, 59.88L, 0.0625L}, {1, 59.88L, 3.0625L}}, 1,
     u"Mmax はクレーン1の 2 番目の車輪の下、A から x = 3.063 m（寸法の単位は m）"_s},
    {"no wheel on the span", 2, 0, {}, -1, QString()},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(TrainLines, MomentPlace, testing::ValuesIn(momentPlaceCases), casenames::CaseName{});

TEST(TrainLines, NameTheTrainAsItWasTyped)
{
    TrainResults results;
    results.crane1Wheels = 2;
    results.P1 = 59.88;
    EXPECT_EQ(trainSummaryLine(results, {}),
              u"クレーン1：2 輪、P1 = 59.88 kN（移動荷重は未設定：a だけ離れた 2 輪）"_s);

    results.crane1Wheels = 4;
    results.P1 = 29.94;
    TrainInput crane1Only;
    crane1Only.crane1Offsets = {0, 0.8, 3.8, 4.6};
    EXPECT_EQ(trainSummaryLine(results, crane1Only), u"クレーン1：4 輪、P1 = 29.94 kN"_s);

    results.crane2Wheels = 2;
    results.P2 = 42;
    const TrainInput twoCranes{{0, 0.8, 3.8, 4.6}, true, 42, {0, 1.1}, 0.9};
    EXPECT_EQ(trainSummaryLine(results, twoCranes),
              u"クレーン1：4 輪、P1 = 29.94 kN　クレーン2：2 輪、P2 = 42 kN、c = 0.9 m"_s);
}

std::map<QString, TrainResultLine> linesByName(const TrainResults &results, const DesignCase &designCase)
{
    std::map<QString, TrainResultLine> lines;
    for (const TrainResultLine &line : trainResultLines(results, designCase))
        lines[line.name] = line;
    return lines;
}

// δ2, n, ft, fs, t and H come from the design case, the rest from the
// train's results; each judgement has its sign and its OK or NG.
TEST(TrainLines, WriteTheResultsOutWithTheirJudgements)
{
    DesignCase dc;
    dc[Slot::delta2] = 0.062;
    dc[Slot::deflectionLimit] = 1200;
    dc[Slot::ft] = 15.667;
    dc[Slot::fs] = 9.045;
    dc[Slot::webThickness] = 1.1;
    dc[Slot::webHeight] = 60;
    TrainResults r;
    r.delta1 = 1.338;
    r.delta = 1.4;
    r.LOverDelta = 429;
    r.sigmaX = 12.777;
    r.sigmaY = 15.407;
    r.f1 = 14.5;
    r.ratio = 1.94;
    r.Rmax = 140.37;
    r.tau = 2.127;
    r.shearPasses = true;

    std::map<QString, TrainResultLine> lines = linesByName(r, dc);
    EXPECT_EQ(lines.at(u"train_delta"_s).value, u"1.338 + 0.062 = 1.4"_s);
    EXPECT_FALSE(lines.at(u"train_delta"_s).passes);
    EXPECT_EQ(lines.at(u"train_delta"_s).judgement(), QString());

    const TrainResultLine &deflection = lines.at(u"train_L_over_delta"_s);
    EXPECT_EQ(deflection.value, u"1 / 429"_s);
    EXPECT_EQ(deflection.comparison, u"＞ 1 / 1200"_s);
    EXPECT_EQ(deflection.judgement(), u"NG"_s);
    EXPECT_EQ(deflection.judgementName, u"train_deflection_judgement"_s);

    const TrainResultLine &bending = lines.at(u"train_ratio"_s);
    EXPECT_EQ(bending.value, u"12.777 / 14.5 + 15.407 / 15.667 = 1.94"_s);
    EXPECT_EQ(bending.comparison, u"＞ 1"_s);
    EXPECT_EQ(bending.judgement(), u"NG"_s);
    EXPECT_EQ(bending.judgementName, u"train_bending_judgement"_s);

    const TrainResultLine &shear = lines.at(u"train_tau"_s);
    EXPECT_EQ(shear.value, u"140.37 / (1.1 × 60) = 2.127"_s);
    EXPECT_EQ(shear.comparison, u"≦ fs = 9.045"_s);
    EXPECT_EQ(shear.judgement(), u"OK"_s);
    EXPECT_EQ(shear.judgementName, u"train_shear_judgement"_s);

    r.LOverDelta = 1429;
    r.deflectionPasses = true;
    r.ratio = 0.98;
    r.bendingPasses = true;
    lines = linesByName(r, dc);
    EXPECT_EQ(lines.at(u"train_L_over_delta"_s).comparison, u"≦ 1 / 1200"_s);
    EXPECT_EQ(lines.at(u"train_L_over_delta"_s).judgement(), u"OK"_s);
    EXPECT_EQ(lines.at(u"train_ratio"_s).comparison, u"≦ 1"_s);
    EXPECT_EQ(lines.at(u"train_ratio"_s).judgement(), u"OK"_s);
}

} // namespace
} // namespace karteno
