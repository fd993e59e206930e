#pragma once

#include "core/calc/designcase.h"
#include "core/calc/mainstate.h"
#include "core/refdata/referencelists.h"

namespace karteno {

// The girder pick: picks entry `position` of the girder pick list, reloads
// the girder list from its file, and writes the section's self weight into
// the field of the girder weight and its properties, web height and thickness into the
// design case. Throws Failure at the failing step; earlier steps stay done,
// except that the section's properties (Ix, Zx, Zy, ib, η, maxlb) are then all
// 0, so that Calculate finds no section rather than parts of two.
void pickGirder(const QString &startDirectory, ReferenceLists &lists, MainState &state,
                DesignCase &designCase, int position);

// The rail pick: the rail's self weight into the field of the rail weight.
void pickRail(const QString &startDirectory, ReferenceLists &lists, MainState &state, DesignCase &designCase,
              int position);

// kg/m to kN/m, rounded to 3 decimals: the self weight per metre of a line.
double selfWeightPerMetre(const QString &massPerMetre);

} // namespace karteno
