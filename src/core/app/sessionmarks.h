#pragma once

#include "core/app/session.h"

namespace karteno {

// The result area shows the results of a calculation: a result field holds
// something other than its design text. The web thickness and height, which
// the girder pick fills, and the three sign fields, which Clear leaves, do
// not count. Whether they belong to the inputs is core/report/resultsmatch.h.
bool showsResults(const MainState &state);

} // namespace karteno
