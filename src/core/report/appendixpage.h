#pragma once

#include "core/report/reportlayout.h"

#include <QString>

namespace karteno {

// The pages of the sheet after the layout's two, its appendices (pages 3 and
// 4 of today's checks, the train of moving loads): texts one line each, 10 pt
// unless said otherwise, placed from the top in steps of whole millimetres so
// that no two share a line of the plain-text grid. Each page carries its
// heading with the sheet's title beside it (cr17, as page 1 places it beside
// its own), and at its foot page 2's date line (cr) and its number.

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

} // namespace karteno
