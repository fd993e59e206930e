#include "core/calc/checkratios.h"

#include "core/calc/judgement.h"
#include "core/calc/numbers.h"

namespace karteno {
namespace {

double ratio(long double value, long double limit)
{
    return limit == 0.0L ? 0.0 : static_cast<double>(value / limit);
}

} // namespace

CheckRatios checkRatios(const MainState &state, const DesignCase &designCase)
{
    CheckRatios ratios;
    const long double allowedDeflection =
        static_cast<long double>(designCase[Slot::girderSpan]) * 100.0L / designCase[Slot::deflectionLimit];
    ratios.deflection =
        designCase[Slot::deflectionLimit] == 0.0 ? 0.0 : ratio(designCase[Slot::delta], allowedDeflection);
    ratios.bending = designCase[Slot::stressRatio];
    ratios.shear = ratio(designCase[Slot::tau], designCase[Slot::fs]);
    const QString ok = judgementText(true);
    ratios.deflectionPasses = state.result(Result::deflectionJudgement) == ok;
    ratios.bendingPasses = state.result(Result::bendingJudgement) == ok;
    ratios.shearPasses = state.result(Result::shearJudgement) == ok;
    return ratios;
}

QString ratioText(double ratio)
{
    return formatNumber(roundHalfUp(ratio, 3));
}

} // namespace karteno
