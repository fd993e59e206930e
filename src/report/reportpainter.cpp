#include "report/reportpainter.h"

#include "app/fonts.h"
#include "calc/failure.h"
#include "report/reportpictures.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace karteno {
namespace {

constexpr qreal millimetresPerInch = 25.4;
constexpr int pdfResolution = 600;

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

QString cannotCreate(const QString &path, const QString &reason)
{
    return u"ファイル \"%1\" を作成できません。%2"_s.arg(path, reason);
}

} // namespace

void paintGeneratedPage(QPainter &painter, const GeneratedPage &page)
{
    const DeviceScale scale(*painter.device());
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const PlacedPicture &picture : page.pictures)
        painter.drawImage(scale.rect(pictureRect(picture)), reportPictureImage(picture.picture));
    painter.setPen(Qt::black);
    for (const PlacedText &text : page.texts) {
        const QFont font = sheetFont(text.pointSize, text.underlined);
        painter.setFont(font);
        // The top of the line at the item's top; a longer text runs on.
        const QFontMetricsF metrics(font, painter.device());
        painter.drawText(scale.point(text.left, text.top) + QPointF(0, metrics.ascent()), text.text);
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

bool writeReportPdf(const QString &path, const std::vector<GeneratedPage> &pages, int firstPage,
                    const PageStep &step)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw Failure(cannotCreate(path, file.errorString()));
    bool complete = false;
    {
        QPdfWriter writer(&file);
        writer.setTitle(u"Rave Report"_s);
        writer.setCreator(u"karteno"_s);
        writer.setResolution(pdfResolution);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&writer);
        complete = paintReportPages(painter, writer, pages, firstPage, step);
        painter.end();
    }
    if (!complete) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        throw Failure(cannotCreate(path, file.errorString()));
    return true;
}

} // namespace karteno
