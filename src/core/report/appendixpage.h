#pragma once

#include "core/report/reportlayout.h"
#include "core/report/reportparameters.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <vector>

namespace karteno {

// The pages of the sheet after the layout's two, its appendices (pages 3 and
// 4 of today's checks, the train of moving loads): texts one line each, 10 pt
// unless said otherwise, placed from the top in steps of whole millimetres so
// that no two share a line of the plain-text grid. Each page carries its
// heading with the sheet's title beside it (cr17, as page 1 places it beside
// its own), and at its foot page 2's date line (cr) and its number. Here
// too: which of the appendices a sheet prints, in their order, and the
// sheet's pages with them.

// Places, in mm. A step of 5 mm keeps every line on a line of its own in the
// plain-text grid (6 lines per inch, 4.23 mm).
namespace appendixplace {
inline constexpr int lineStep = 5;
inline constexpr int sectionGap = 2;
inline constexpr int headingLeft = 25;
inline constexpr int lineLeft = 30;
inline constexpr int formulaLeft = 35;
inline constexpr int continuedLeft = 40;
inline constexpr int lineWidth = 170;
inline constexpr int firstLineTop = 23; // below the heading
inline constexpr int dateLineTop = 260; // the date line, as page 2 places it
} // namespace appendixplace

// The texts of a page from the top down.
class PageWriter {
public:
    // `sections` is the number of the last section of the pages before.
    PageWriter(int top, int sections) : top_(top), sections_(sections) {}

    // A text at the current line, which then moves one step down.
    void line(int left, const QString &text, int pointSize = 10);
    // A text at the current line, which stays.
    void cell(int left, const QString &text, int pointSize = 10, int width = appendixplace::lineWidth);
    // The heading of the next section, numbered "(1)", "(2)" ... down the
    // appendix.
    void section(const QString &title);
    // A picture of the train in a box from the current line down, which then
    // moves below it.
    void trainPicture(const PlacedTrainPicture &picture);
    void at(int top) { top_ = top; }
    int top() const { return top_; }
    int sections() const { return sections_; }
    const GeneratedPage &page() const { return page_; }

private:
    int top_;
    int sections_;
    GeneratedPage page_;
};

// The heading of a page, in 12 pt, with the sheet's title beside it; the
// writer then stands at the first line.
void appendixHeading(PageWriter &out, const QString &pageTitle, const QString &sheetTitle);

// The page with the date line and its number at its foot.
GeneratedPage finishedAppendixPage(PageWriter &out, const QString &dateLine, int pageNumber);

// The pieces of a text, one after the other: a formula with its numbers.
QString joined(std::initializer_list<QString> pieces);

// What a sheet is asked to print after the layout's pages.
struct AppendixChoice {
    bool currentChecks = false; // pages 3 and 4 of today's checks
    bool train = false;         // the train's appendix
    bool trainSet = false;      // a train is set: its appendix is printed whatever was asked
};

// Pages whose numbers follow those before them: given the number of their
// first page.
using NumberedPages = std::function<std::vector<GeneratedPage>(int firstPage)>;

// The pages after the layout's: pages 3 and 4 of today's checks
// (`currentChecks`) when they are asked for, then the train's appendix
// (`trainPages`) when it is asked for or a train is set, numbered on from the
// page after those before it. A part not given is not printed.
std::vector<GeneratedPage> sheetAppendix(const AppendixChoice &choice,
                                         const std::vector<GeneratedPage> *currentChecks,
                                         const NumberedPages &trainPages);

// A page of the sheet, counted from 1: a page of the layout or, from page 3
// on, one of `appendix`, the pages after the layout's (sheetAppendix) when it
// is given. Throws Failure for a page the sheet lacks.
GeneratedPage sheetPage(const Layout &layout, int page, const ReportParameters &parameters,
                        const std::vector<GeneratedPage> *appendix);

// Pages fromPage to toPage of the sheet, as sheetPage gives them.
std::vector<GeneratedPage> sheetPages(const Layout &layout, const ReportParameters &parameters,
                                      const std::vector<GeneratedPage> *appendix, int fromPage, int toPage);

} // namespace karteno
