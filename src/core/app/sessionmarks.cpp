#include "core/app/sessionmarks.h"

#include "core/calc/calculate.h"

#include <algorithm>

namespace karteno {
namespace {

// The result fields that Clear empties or gives back their design texts,
// without the web thickness and height that the girder pick writes and the
// three signs, which Clear leaves.
bool showsCalculation(Result field)
{
    switch (field) {
    case Result::webThickness:
    case Result::webHeight:
    case Result::deflectionSign:
    case Result::bendingSign:
    case Result::shearSign: return false;
    default: return true;
    }
}

// The design case keeps the numbers of a calculation (slots 30 to 59).
bool holdsResults(const DesignCase &designCase)
{
    return std::any_of(designCase.values.begin() + designCaseSlotCount / 2, designCase.values.end(),
                       [](double value) { return value != 0.0; });
}

} // namespace

bool showsResults(const MainState &state)
{
    return std::any_of(allResults.begin(), allResults.end(), [&](Result field) {
        return showsCalculation(field) && state.result(field) != resultDesignText(field);
    });
}

bool resultsMatchInputs(const Session &session)
{
    MainState state = session.main;
    DesignCase designCase = session.designCase;
    if (!calculate(state, designCase, session.lists.coefficientList))
        return false;
    state.size = session.main.size;
    state.dimensionTexts = session.main.dimensionTexts;
    return state == session.main && designCase == session.designCase;
}

bool resultsStale(const Session &session)
{
    return showsResults(session.main) && !resultsMatchInputs(session);
}

bool sheetNeedsCalculation(const Session &session)
{
    return (showsResults(session.main) || holdsResults(session.designCase)) && !resultsMatchInputs(session);
}

} // namespace karteno
