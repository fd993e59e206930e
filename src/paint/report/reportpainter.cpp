#include "paint/report/reportpainter.h"

#include "core/calc/failure.h"
#include "core/refdata/safefile.h"
#include "paint/app/fonts.h"
#include "paint/report/reportpictures.h"
#include "paint/report/trainpicture.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace karteno {
namespace {

constexpr qreal millimetresPerInch = 25.4;
constexpr int pdfResolution = 600;
// The sheet keeps its texts this far inside the paper's edge, so that a PDF
// prints whole on any printer.
constexpr qreal sheetMarginMm = 5.0;
// A text is drawn up to this many characters; condensed into the printable
// width, a longer one would show nothing more that could be read.
constexpr qsizetype longestDrawnText = 500;

// Millimetres of the page to pixels of the device.
struct DeviceScale {
    explicit DeviceScale(const QPaintDevice &device)
        : x(device.logicalDpiX() / millimetresPerInch), y(device.logicalDpiY() / millimetresPerInch)
    {
    }
    QPointF point(qreal leftMm, qreal topMm) const { return {leftMm * x, topMm * y}; }
    QRectF rect(const QRectF &mm) const
    {
        return {point(mm.left(), mm.top()), point(mm.right(), mm.bottom())};
    }
    qreal x;
    qreal y;
};

// The train of moving loads in its box: drawn as the window draws it, in
// units of its own at this width, then scaled to fit inside the box.
void paintTrainPicture(QPainter &painter, const DeviceScale &scale, const PlacedTrainPicture &picture)
{
    constexpr qreal drawnWidth = 560;
    constexpr int labelPixels = 12;
    QFont font = sheetFont(10);
    font.setPixelSize(labelPixels);
    const qreal drawnHeight = trainPictureHeight(QFontMetricsF(font));
    const QRectF box = scale.rect(picture.box);
    const qreal factor = std::min(box.width() / drawnWidth, box.height() / drawnHeight);
    painter.save();
    painter.translate(box.topLeft());
    painter.scale(factor, factor);
    painter.setFont(font);
    painter.setRenderHint(QPainter::Antialiasing);
    drawTrainPicture(painter, QRectF(0, 0, drawnWidth, drawnHeight), picture.results, picture.girderSpan);
    painter.restore();
}

} // namespace

QRectF printableAreaMm(const QPaintDevice &device)
{
    QRectF paper(0, 0, pageWidthMm, pageHeightMm);
    QMarginsF unprintable;
    if (const auto *paged = dynamic_cast<const QPagedPaintDevice *>(&device)) {
        const QPageLayout layout = paged->pageLayout();
        paper = layout.fullRect(QPageLayout::Millimeter);
        // The printer's unprintable border, in the layout's own units.
        const qreal toMm = paper.width() / layout.fullRect(layout.units()).width();
        unprintable = layout.minimumMargins() * toMm;
    }
    const qreal left = std::max(sheetMarginMm, unprintable.left());
    const qreal top = std::max(sheetMarginMm, unprintable.top());
    const qreal right = std::max(sheetMarginMm, unprintable.right());
    const qreal bottom = std::max(sheetMarginMm, unprintable.bottom());
    return paper.adjusted(left, top, -right, -bottom);
}

void paintGeneratedPage(QPainter &painter, const GeneratedPage &page)
{
    const DeviceScale scale(*painter.device());
    const qreal printableRight = printableAreaMm(*painter.device()).right() * scale.x;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const PlacedPicture &picture : page.pictures)
        painter.drawImage(scale.rect(pictureRect(picture)), reportPictureImage(picture.picture));
    for (const PlacedTrainPicture &picture : page.trainPictures)
        paintTrainPicture(painter, scale, picture);
    painter.setPen(Qt::black);
    for (const PlacedText &text : page.texts) {
        const QFont font = sheetFont(text.pointSize, text.underlined);
        painter.setFont(font);
        // The top of the line at the item's top; a longer text runs on, and
        // is condensed just enough where it would cross the printable edge.
        const QFontMetricsF metrics(font, painter.device());
        const QPointF origin = scale.point(text.left, text.top);
        const QString drawn = shortenedText(text.text, longestDrawnText);
        const qreal width = metrics.horizontalAdvance(drawn);
        const qreal room = printableRight - origin.x();
        if (width <= room || room <= 0) {
            painter.drawText(origin + QPointF(0, metrics.ascent()), drawn);
            continue;
        }
        painter.save();
        painter.translate(origin);
        painter.scale(room / width, 1.0);
        painter.drawText(QPointF(0, metrics.ascent()), drawn);
        painter.restore();
    }
    painter.restore();
}

void paintReportPage(QPainter &painter, const Layout &layout, int page, const ReportParameters &parameters)
{
    paintGeneratedPage(painter, generatePage(layout, page, parameters));
}

bool paintReportPages(QPainter &painter, QPagedPaintDevice &device, const std::vector<GeneratedPage> &pages,
                      int firstPage, const PageStep &step)
{
    for (std::size_t k = 0; k < pages.size(); ++k) {
        if (step && !step(firstPage + static_cast<int>(k)))
            return false;
        if (k > 0)
            device.newPage();
        paintGeneratedPage(painter, pages[k]);
    }
    return true;
}

QString sheetCreator()
{
    return u"カルテノ %1"_s.arg(QStringLiteral(KARTENO_VERSION));
}

bool writeReportPdf(const QString &path, const std::vector<GeneratedPage> &pages, int firstPage,
                    const PageStep &step, const QString &projectTitle)
{
    SafeFileWriter file(path, path);
    file.openTarget();
    bool complete = false;
    {
        QPdfWriter writer(&file);
        writer.setTitle(sheetDocumentTitle(projectTitle));
        writer.setCreator(sheetCreator());
        writer.setResolution(pdfResolution);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&writer);
        complete = paintReportPages(painter, writer, pages, firstPage, step);
        painter.end();
    }
    if (!complete) {
        file.cancel();
        return false;
    }
    file.commit();
    return true;
}

} // namespace karteno
