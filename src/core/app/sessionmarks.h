#pragma once

#include "core/app/session.h"

namespace karteno {

// Whether the results of a session belong to its inputs, worked out from its
// plain state: the stale mark of the main window's result area, and the
// question before printing.

// The result area shows the results of a calculation: a result field holds
// something other than its design text. The web thickness and height, which
// the girder pick fills, and the three sign fields, which Clear leaves, do
// not count.
bool showsResults(const MainState &state);

// The results belong to the inputs: a Calculate now, on copies of the state
// and the design case, succeeds and changes none of the fields, result
// fields and design-case numbers (the window's size and the diagram's texts
// aside). The title is no input.
bool resultsMatchInputs(const Session &session);

// The result area's mark: results are shown that do not belong to the
// inputs, because an input, a pick, a coefficient or a table value changed
// since, or the last Calculate failed part-way.
bool resultsStale(const Session &session);

// Printing has to calculate first: the sheet would print results (the result
// fields, or the numbers of an earlier calculation that the design case
// keeps after Clear and New) that do not belong to the inputs.
bool sheetNeedsCalculation(const Session &session);

} // namespace karteno
