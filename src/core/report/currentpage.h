#pragma once

#include "app/session.h"
#include "calc/currentchecks.h"
#include "report/reportlayout.h"

#include <QString>

#include <vector>

namespace karteno {

// Page 3 of the sheet, "付録 現行規準による断面算定", printed only when it is
// asked for: today's checks beside check 7 for the same σx, σy and Q, with
// every formula written out with its numbers as page 2 writes check 7's (the
// notification 告示第1024号, AIJ 2005 and the shear on the clear web), check
// 7's own fb and ratio beside them, the readings this program takes, the
// sources, and the checks it does not make. The page is the same in both
// layouts. Its texts are one line each, 10 pt unless said otherwise, placed
// from the top in steps of whole millimetres so that no two share a line of
// the plain-text grid (except the columns of the comparison table).
inline constexpr int currentChecksPageNumber = pagesPerLayout + 1;

// The title of the page, as the output dialog names it too.
QString currentChecksPageTitle();

// The page for the session's state, design case and coefficient line 4.
// When the checks cannot be made (a girder name without H×B×tw×tf, lb not
// above 0, no coefficient line 4 ...) the page shows the reason in place of
// the numbers, with the same readings, sources and omissions; it never throws.
GeneratedPage currentChecksPage(const Session &session);

// The page for checks already made; `baseStrength` is the text of coefficient
// line 4 (F in N/mm²), as page 2 prints it.
GeneratedPage currentChecksPage(const CurrentChecks &checks, const QString &baseStrength);

// The page that shows why the checks could not be made.
GeneratedPage currentChecksFailurePage(const QString &message);

// A page of the sheet, counted from 1: a page of the layout or, as page 3,
// `currentChecks` when it is given. Throws Failure for a page the sheet lacks.
GeneratedPage sheetPage(const Layout &layout, int page, const ReportParameters &parameters,
                        const GeneratedPage *currentChecks);

// Pages fromPage to toPage of the sheet, as sheetPage gives them.
std::vector<GeneratedPage> sheetPages(const Layout &layout, const ReportParameters &parameters,
                                      const GeneratedPage *currentChecks, int fromPage, int toPage);

} // namespace karteno
