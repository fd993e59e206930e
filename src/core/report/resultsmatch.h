#pragma once

#include "core/app/session.h"

namespace karteno {

// Whether the results of a session belong to its inputs, worked out from its
// plain state: the rule of the result area's notice, of the question before
// printing and of the command line's sheet. A Calculate now, on copies of the
// state and the design case with today's coefficient list, must succeed and
// change nothing that is compared; the girder's and rail's values are the
// session's own (no pick runs again). The train of moving loads is an input:
// it must be the one the results were calculated with (calculatedTrain), and
// a train that cannot be worked out fails that Calculate.

// Nothing the sheet prints would change: its texts but the date, and its
// layout, with the appendix of the train when a train is set. Pages 3 and 4
// are worked out from values that pages 1 and 2 print.
bool sheetMatchesInputs(const Session &session);

// Nothing the main window shows (its fields, result fields, picks, check box
// and the visibility of the field of P; not its size or the diagram's texts)
// or the sheet prints would change. A value the design case keeps that
// neither shows nor prints (the table's P after the box was unticked) does
// not count.
bool resultsMatchInputs(const Session &session);

// The result area's notice over results that do not belong to the inputs.
enum class ResultsNotice {
    none,            // no results shown, or they belong to the inputs
    inputsChanged,   // an input, a pick, a coefficient or a table value changed since
    calculateFailed, // the last Calculate failed
};
ResultsNotice resultsNotice(const Session &session);

// Why the sheet has to be calculated before it is printed.
enum class SheetResults {
    current,         // the sheet matches the inputs: no question
    notCalculated,   // the window shows no results
    calculateFailed, // the last Calculate failed
    inputsChanged,   // the results are those of other inputs
};
SheetResults sheetResults(const Session &session);

} // namespace karteno
