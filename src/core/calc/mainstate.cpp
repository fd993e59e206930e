#include "core/calc/mainstate.h"

namespace karteno {

void PickList::setIndex(int position)
{
    if (position >= 0 && position < items.size()) {
        index = position;
        text = items.at(position);
    } else {
        index = -1;
        text.clear();
    }
}

void PickList::reset(const QString &prompt)
{
    index = -1;
    text = prompt;
}

QString resultDesignText(Result field)
{
    switch (field) {
    case Result::delta1: return QStringLiteral("δ1");
    case Result::delta2: return QStringLiteral("δ2");
    case Result::deflectionJudgement:
    case Result::bendingJudgement:
    case Result::shearJudgement: return QStringLiteral("判定");
    case Result::sigmaX: return QStringLiteral("σx");
    case Result::fb:
    case Result::ft: return QStringLiteral("fb");
    case Result::sigmaY: return QStringLiteral("σy");
    default: return {};
    }
}

MainState::MainState()
{
    for (const Result field : allResults)
        result(field) = resultDesignText(field);
    girderPick.text = girderPrompt;
    railPick.text = railPrompt;
}

void emptyInputFields(MainState &state)
{
    for (const Input field : allInputs)
        state.input(field).clear();
}

void clearResultFields(MainState &state)
{
    using enum Result;
    for (const Result field : {Pa,          Pb,          Mmax,     Rmax,         lateralRmax, lateralH,
                               lateralMy,   seismicRmax, seismicH, delta,        spanRatio,   deflectionLimit,
                               stressRatio, seismicMy,   shearQ,   webThickness, webHeight,   tau,
                               fs,          brakingRmax, brakingH})
        state.result(field).clear();
    for (const Result field :
         {deflectionJudgement, bendingJudgement, shearJudgement, delta1, delta2, sigmaX, fb, sigmaY, ft})
        state.result(field) = resultDesignText(field);
}

} // namespace karteno

namespace karteno {

bool setWheelLoadFromTable(MainState &state, bool fromTable)
{
    if (state.wheelLoadFromTable == fromTable)
        return false;
    state.wheelLoadFromTable = fromTable;
    state.tableWheelLoadShown = fromTable;
    state.tableWheelLoadCaptionShown = fromTable;
    state.tableWheelLoadUnitShown = fromTable;
    return fromTable;
}

void unpickGirder(MainState &state, DesignCase &designCase)
{
    state.girderPick.reset(girderPrompt);
    state.girderWebText.clear();
    forgetGirderSection(designCase);
}

void resetInputs(MainState &state, DesignCase &designCase)
{
    emptyInputFields(state);
    unpickGirder(state, designCase);
    state.railPick.reset(railPrompt);
    setWheelLoadFromTable(state, false);
    state.tableWheelLoadShown = false;
    state.tableWheelLoadCaptionShown = false;
    state.train = {};
}

} // namespace karteno
