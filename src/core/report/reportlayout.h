#pragma once

#include "core/calc/train.h"
#include "core/report/reportparameters.h"

#include <QRectF>
#include <QSize>
#include <QString>

#include <array>
#include <vector>

namespace karteno {

// The sheet is A4 portrait; every place on it is in whole millimetres from
// the top-left corner of the page.
inline constexpr int pageWidthMm = 210;
inline constexpr int pageHeightMm = 297;
inline constexpr int pagesPerLayout = 2;

// The heading of page 1.
inline const QString sheetHeading = QStringLiteral("天井走行クレーン計算");

// The sheet as a document (the title of a PDF file, the name of a print
// job): the project's title on one line (at most 200 characters, then "…"),
// or the sheet's heading for a project without one.
QString sheetDocumentTitle(const QString &projectTitle);

// The four fixed pictures of the sheet.
enum class ReportPicture {
    A, // the crane seen along the runway, with 2PA, 2PB, b and l
    B, // the girder with two loads P at a, placed for the maximum moment
    C, // the girder with the first load over the left support, for Rmax
    D, // the girder with one load P at mid-span
};

// The bitmap size of a picture in pixels.
QSize pictureBitmapSize(ReportPicture picture);

// One item of a page: a fixed text, the text of a named parameter, or a
// picture in its box. Texts are one line, left-aligned, the top of the line
// at `top`, never cut or wrapped.
struct LayoutItem {
    enum class Kind { Text, Parameter, Picture };
    Kind kind = Kind::Text;
    int top = 0;                                               // mm
    int left = 0;                                              // mm
    int width = 0;                                             // mm
    int height = 0;                                            // mm, pictures only
    QString text;                                              // the literal of a text
    SheetParameter parameter = SheetParameter::programAndDate; // the text of a parameter
    int pointSize = 10;
    bool underlined = false;
    ReportPicture picture = ReportPicture::A;
};

struct LayoutPage {
    std::vector<LayoutItem> items; // in the order they are drawn, top to bottom
};

struct Layout {
    QString name;
    std::array<LayoutPage, pagesPerLayout> pages;
    // report2 asks the printer for a user-defined 210 x 297 mm paper; report1
    // leaves the printer's paper as it is.
    bool asksForPageSize = false;
};

const Layout &reportLayout(LayoutChoice choice);

// The layout of that name, matched without regard to case; null for none.
const Layout *findLayout(QStringView name);

// A page with the parameters put in: what is drawn, in mm. An empty
// parameter places nothing, so its line stays blank.
struct PlacedText {
    int top = 0;
    int left = 0;
    int width = 0;
    QString text;
    int pointSize = 10;
    bool underlined = false;
};

struct PlacedPicture {
    ReportPicture picture = ReportPicture::A;
    QRectF box; // mm, the box of the layout
};

// The train of moving loads at the place of its largest moment, drawn from
// its results (paint/report/trainpicture.h) into its box, scaled to fit
// inside with its aspect ratio kept, from the top-left corner.
struct PlacedTrainPicture {
    QRectF box; // mm
    TrainResults results;
    double girderSpan = 0.0; // L, m
};

struct GeneratedPage {
    std::vector<PlacedText> texts;
    std::vector<PlacedPicture> pictures;
    std::vector<PlacedTrainPicture> trainPictures;
};

// Page numbers count from 1. Throws Failure for a page the layout lacks.
GeneratedPage generatePage(const Layout &layout, int page, const ReportParameters &parameters);

// Pages fromPage to toPage, counted from 1.
std::vector<GeneratedPage> generatePages(const Layout &layout, const ReportParameters &parameters,
                                         int fromPage, int toPage);

// Where a picture is drawn in its box, in mm: scaled to the width of the box
// with its aspect ratio kept, picture C instead scaled to fit inside the box.
// Both start at the top-left corner of the box.
QRectF pictureRect(const PlacedPicture &placed);

} // namespace karteno
