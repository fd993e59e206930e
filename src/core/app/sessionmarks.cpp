#include "core/app/sessionmarks.h"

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

} // namespace

bool showsResults(const MainState &state)
{
    return std::any_of(allResults.begin(), allResults.end(), [&](Result field) {
        return showsCalculation(field) && state.result(field) != resultDesignText(field);
    });
}

} // namespace karteno
