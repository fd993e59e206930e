#pragma once

#include "core/calc/designcase.h"
#include "core/calc/mainstate.h"
#include "core/refdata/referencelists.h"

namespace karteno {

// The girder pick of the window: picks entry `position` of the girder pick
// list, reloads the girder list from its file (so that a change made by
// another program is seen at the next pick), then takes the section from it
// as pickGirderFromList does. Throws Failure at the failing step; earlier
// steps stay done, except that the section's properties (Ix, Zx, Zy, ib, η,
// maxlb) are then all 0, so that Calculate finds no section rather than parts
// of two.
void pickGirder(const QString &startDirectory, ReferenceLists &lists, MainState &state,
                DesignCase &designCase, int position);

// The rail pick of the window: reloads the rail list, then as pickRailFromList.
void pickRail(const QString &startDirectory, ReferenceLists &lists, MainState &state, DesignCase &designCase,
              int position);

// The same picks from the lists as they stand, without reading any file:
// karteno-cli picks so from the lists its start-up read, every pick of a
// batch or a selection, so that a run reads each reference file once and a
// file changed during the run changes nothing in it. The girder pick writes
// the section's self weight into the field of the girder weight and its
// properties, web height and thickness into the design case; the rail pick
// the rail's self weight into the field of the rail weight. Throws Failure
// as the window's picks do.
void pickGirderFromList(const ReferenceLists &lists, MainState &state, DesignCase &designCase, int position);
void pickRailFromList(const ReferenceLists &lists, MainState &state, DesignCase &designCase, int position);

// kg/m to kN/m, rounded to 3 decimals: the self weight per metre of a line.
double selfWeightPerMetre(const QString &massPerMetre);

} // namespace karteno
