#pragma once

#include "core/app/session.h"
#include "core/report/reportlayout.h"
#include "core/report/reportparameters.h"

#include <QString>

#include <vector>

namespace karteno {

// The appendix "付録 移動荷重": the train of moving loads on the runway worked
// out on the session's calculation and written out as the other pages write
// their checks, so that a checker can follow it by hand: the train (each
// crane's wheels and offsets, P1 = Pa × 2 / n or the table's P, P2, c, the
// lateral force of a wheel), for each maximum the wheels on the span at its
// governing position and the formula with its numbers (the moment under its
// wheel from the reaction, the end reaction, the column reaction and the
// column forces of the travel and the perpendicular direction, the moment
// of the lateral forces, the mid-span deflection δ1 with its sum), then δ,
// L/δ, σx, σy, the ratio and τ with ≦/＞ and OK/NG as page 2 writes them, the
// picture of the train at its largest moment, and what the appendix assumes.
// It says that checks 2 to 7 of pages 1 and 2 are the two-wheel check of
// crane 1 alone and that the train governs. Places and the values between
// the formulas are printed rounded to 3 decimals (places in mm), the maxima
// found from the exact ones; the page says so. A long sum runs on over lines
// of its own; a section that no longer fits on the page starts the next one,
// headed "付録 移動荷重（続き）".
//
// The sheet prints it after the layout's pages and after pages 3 and 4 when
// those are printed: whenever a train is set, and when asked for otherwise,
// for crane 1's two wheels a apart. When the train cannot be worked out on
// the calculation (none yet, a train Calculate refuses) the page gives the
// reason; it never throws.

// The title of the appendix, as the output dialog names it too.
QString trainPageTitle();

// Whether the sheet prints the appendix whatever the output dialog asks:
// the session holds a train.
bool printsTrainPages(const Session &session);

// The appendix's pages for the session, numbered from firstPage, with the
// title and date line of `parameters`.
std::vector<GeneratedPage> trainPages(const Session &session, const ReportParameters &parameters,
                                      int firstPage);

} // namespace karteno
