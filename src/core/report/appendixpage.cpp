/*
 * Places texts and train pictures on appendix pages at a running height in millimetres, and puts
 * the sheet together from the layout's pages and the appendix. A page is begun with
 * appendixHeading, filled through a PageWriter and closed with finishedAppendixPage, which moves
 * the writer to the foot and hands out the page. sheetAppendix fixes the order and the numbers of
 * the added pages; sheetPage later finds them by position alone.
 */
#include "core/report/appendixpage.h"

using namespace Qt::StringLiterals;

namespace karteno {
namespace {

using namespace appendixplace;

// The title of the sheet beside the page's heading, and the date line where
// page 2 has it.
constexpr int headingTop = 15;
constexpr int sheetTitleTop = 16;
constexpr int sheetTitleLeft = 115;
constexpr int dateLineLeft = 125;
constexpr int headerWidth = 80;
constexpr int pageNumberTop = 280;
constexpr int pageNumberLeft = 107;

} // namespace

void PageWriter::line(int left, const QString &text, int pointSize)
{
    cell(left, text, pointSize);
    top_ += lineStep;
}

void PageWriter::cell(int left, const QString &text, int pointSize, int width)
{
    // An empty text adds nothing to the page, but line still steps down after it, so a table row
    // keeps its height.
    if (!text.isEmpty())
        page_.texts.push_back({top_, left, width, text, pointSize, false});
}

void PageWriter::section(const QString &title)
{
    // The heading lands 7 mm below a preceding line: its step of 5 and the gap of 2.
    top_ += sectionGap;
    line(headingLeft, u"(%1) %2"_s.arg(++sections_).arg(title));
}

void PageWriter::trainPicture(const PlacedTrainPicture &picture)
{
    PlacedTrainPicture placed = picture;
    placed.box.moveTop(top_);
    page_.trainPictures.push_back(placed);
    // Whole millimetres only: a box 42.6 high moves the writer by 42.
    top_ += static_cast<int>(placed.box.height());
}

void appendixHeading(PageWriter &out, const QString &pageTitle, const QString &sheetTitle)
{
    out.at(headingTop);
    out.cell(20, pageTitle, 12);
    out.at(sheetTitleTop);
    out.cell(sheetTitleLeft, sheetTitle, 10, headerWidth);
    out.at(firstLineTop);
}

GeneratedPage finishedAppendixPage(PageWriter &out, const QString &dateLine, int pageNumber)
{
    out.at(dateLineTop);
    out.cell(dateLineLeft, dateLine, 10, headerWidth);
    out.at(pageNumberTop);
    out.line(pageNumberLeft, QString::number(pageNumber));
    return out.page();
}

QString joined(std::initializer_list<QString> pieces)
{
    QString text;
    for (const QString &piece : pieces)
        text += piece;
    return text;
}

std::vector<GeneratedPage> sheetAppendix(const AppendixChoice &choice,
                                         const std::vector<GeneratedPage> *currentChecks,
                                         const NumberedPages &trainPages)
{
    std::vector<GeneratedPage> appendix;
    if (choice.currentChecks && currentChecks)
        appendix = *currentChecks;
    if (trainPages && (choice.train || choice.trainSet)) {
        // With two layout pages the train starts at page 3, or at page 5 after two pages of
        // checks.
        const std::vector<GeneratedPage> train =
            trainPages(pagesPerLayout + 1 + static_cast<int>(appendix.size()));
        appendix.insert(appendix.end(), train.begin(), train.end());
    }
    return appendix;
}

GeneratedPage sheetPage(const Layout &layout, int page, const ReportParameters &parameters,
                        const std::vector<GeneratedPage> *appendix)
{
    // Page 3 gives index 0 when the layout has two pages. A negative index, or one past the
    // appendix, leaves the page to generatePage.
    const int after = page - pagesPerLayout - 1;
    if (appendix && after >= 0 && after < static_cast<int>(appendix->size()))
        return appendix->at(static_cast<std::size_t>(after));
    return generatePage(layout, page, parameters);
}

std::vector<GeneratedPage> sheetPages(const Layout &layout, const ReportParameters &parameters,
                                      const std::vector<GeneratedPage> *appendix, int fromPage, int toPage)
{
    std::vector<GeneratedPage> pages;
    for (int page = fromPage; page <= toPage; ++page)
        pages.push_back(sheetPage(layout, page, parameters, appendix));
    return pages;
}

} // namespace karteno
