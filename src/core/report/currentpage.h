#pragma once

#include "core/app/session.h"
#include "core/calc/currentchecks.h"
#include "core/report/reportlayout.h"
#include "core/report/reportparameters.h"

#include <QString>

#include <vector>

namespace karteno {

// Pages 3 and 4 of the sheet, the appendix "付録 現行規準による断面算定",
// printed only when it is asked for. Page 3 holds today's checks beside
// check 7 for the same σx, σy and Q, with every formula written out with its
// numbers as page 2 writes check 7's: the notification 告示第1024号 with the
// T-section of its i, AIJ 2005, the shear on the clear web and the
// width-thickness ratios. Page 4 holds check 7's own fb and ratio beside
// them in a table, what the program does with the crane coefficients and how
// the standard reads them, the readings this program takes, the sources, and
// the checks it does not make. Both pages carry the sheet's title (cr17, as
// page 1 places it beside its heading) and its date line (cr, where page 2
// has it); they are the same in both layouts. Section and buckling values are
// printed as readingText writes them, the stresses and ratios as check 7
// rounds them. Texts are one line each, 10 pt unless said otherwise, placed
// from the top in steps of whole millimetres so that no two share a line of
// the plain-text grid (except the columns of the comparison table).
inline constexpr int currentChecksFirstPage = pagesPerLayout + 1;
inline constexpr int currentChecksPageCount = 2;
inline constexpr int currentChecksLastPage = pagesPerLayout + currentChecksPageCount;

// The title of the appendix, as the output dialog names it too.
QString currentChecksPageTitle();

// The appendix for the session's state, design case and coefficient line 4,
// with the title and date line of `parameters`. When the checks cannot be
// made (a girder name without H×B×tw×tf, lb not above 0, no coefficient
// line 4 ...) page 3 shows the reason in place of the numbers and page 4 the
// coefficients, readings, sources and omissions; it never throws.
std::vector<GeneratedPage> currentChecksPages(const Session &session, const ReportParameters &parameters);

} // namespace karteno
