/*
 * Builds the texts that show the results of a train of moving loads: a summary of the train, the
 * place of its largest moment and a table of results with their comparisons. The functions keep no
 * state and calculate no result again: values and pass flags come from TrainResults, the limits
 * from the design case.
 */
#include "core/report/trainlines.h"

#include "core/calc/judgement.h"
#include "core/calc/numbers.h"

using namespace Qt::StringLiterals;

namespace karteno {

QString trainSummaryLine(const TrainResults &results, const TrainInput &input)
{
    QString line = u"クレーン1：%1 輪、P1 = %2 kN"_s.arg(results.crane1Wheels).arg(formatNumber(results.P1));
    if (input.hasCrane2)
        line += u"　クレーン2：%1 輪、P2 = %2 kN、c = %3 m"_s.arg(results.crane2Wheels)
                    .arg(formatNumber(results.P2), formatNumber(input.craneGap));
    // The input decides here, not the results: a train that is not set still has results, those of
    // two wheels.
    if (!input.isSet())
        line += u"（移動荷重は未設定：a だけ離れた 2 輪）"_s;
    return line;
}

QString momentPlaceLine(const TrainResults &results)
{
    const TrainMaximum &moment = results.moment;
    // Must stay ahead of the cast below: a negative index would become a huge std::size_t and at()
    // would throw.
    if (moment.momentWheel < 0)
        return {};
    // momentWheel counts within the placed wheels of this maximum, while craneWheel takes the
    // wheel's own index, under.wheel.
    const PlacedWheel &under = moment.wheels.at(static_cast<std::size_t>(moment.momentWheel));
    const CraneWheel wheel = craneWheel(results, under.wheel);
    return u"Mmax はクレーン%1の %2 番目の車輪の下、A から x = %3 m（寸法の単位は m）"_s.arg(wheel.crane)
        .arg(wheel.number)
        .arg(formatNumber(roundHalfUp(static_cast<double>(under.place), 3)));
}

QString TrainResultLine::judgement() const
{
    // Tests whether there is a judgement at all, not its outcome: a failed check still gives its
    // text.
    return passes ? judgementText(*passes) : QString();
}

std::vector<TrainResultLine> trainResultLines(const TrainResults &r, const DesignCase &dc)
{
    const auto f = [](double value) { return formatNumber(value); };
    const auto sign = [](bool passes) { return comparisonSign(passes) + u' '; };
    // The braces follow the field order of TrainResultLine; a line that stops after the unit keeps
    // an empty comparison and no judgement.
    return {
        {u"train_Mmax"_s, u"受梁の最大曲げモーメント"_s, u"Mmax"_s, f(r.Mmax), u"kNm"_s},
        {u"train_Rmax"_s, u"受梁の最大反力"_s, u"Rmax"_s, f(r.Rmax), u"kN"_s},
        {u"train_column_R"_s, u"支持柱の最大反力"_s, u"R"_s, f(r.columnR), u"kN"_s},
        {u"train_travel_R"_s, u"③ 走行方向（支持柱）"_s, u"Rmax"_s, f(r.travelR), u"kN"_s},
        {u"train_lateral_R"_s, u"④ 直角方向（支持柱）"_s, u"Rmax"_s, f(r.lateralR), u"kN"_s},
        {u"train_lateral_My"_s, u"④ 直角方向（受梁）"_s, u"My"_s, f(r.lateralMy), u"kNm"_s},
        {u"train_delta1"_s, u"⑥ たわみ"_s, u"δ1"_s, f(r.delta1), u"cm"_s},
        {u"train_delta"_s, QString(), u"δ = δ1 + δ2"_s,
         f(r.delta1) + u" + "_s + f(dc[Slot::delta2]) + u" = "_s + f(r.delta), u"cm"_s},
        {u"train_L_over_delta"_s, QString(), u"L / δ"_s, u"1 / "_s + f(r.LOverDelta), QString(),
         sign(r.deflectionPasses) + u"1 / "_s + f(dc[Slot::deflectionLimit]), r.deflectionPasses,
         u"train_deflection_judgement"_s},
        {u"train_sigma_x"_s, u"⑦ 断面算定"_s, u"σx"_s, f(r.sigmaX), u"kN/cm2"_s},
        {u"train_sigma_y"_s, QString(), u"σy"_s, f(r.sigmaY), u"kN/cm2"_s},
        {u"train_ratio"_s, QString(), u"σx / fb + σy / ft"_s,
         f(r.sigmaX) + u" / "_s + f(r.f1) + u" + "_s + f(r.sigmaY) + u" / "_s + f(dc[Slot::ft]) + u" = "_s +
             f(r.ratio),
         QString(), sign(r.bendingPasses) + u"1"_s, r.bendingPasses, u"train_bending_judgement"_s},
        {u"train_tau"_s, QString(), u"τ = Rmax / (t × H)"_s,
         f(r.Rmax) + u" / ("_s + f(dc[Slot::webThickness]) + u" × "_s + f(dc[Slot::webHeight]) + u") = "_s +
             f(r.tau),
         u"kN/cm2"_s, sign(r.shearPasses) + u"fs = "_s + f(dc[Slot::fs]), r.shearPasses,
         u"train_shear_judgement"_s},
    };
}

} // namespace karteno
