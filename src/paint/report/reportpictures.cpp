#include "paint/report/reportpictures.h"

#include "paint/app/fonts.h"
#include "paint/report/sketch.h"

#include <QPainter>

#include <array>

using namespace Qt::StringLiterals;

namespace karteno {
namespace {

// A painter on a white bitmap, in the pictures' font.
struct Canvas {
    explicit Canvas(QImage &image) : painter(&image), sketch(painter)
    {
        image.fill(Qt::white);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        QFont font = sheetFont(10);
        font.setPixelSize(13);
        painter.setFont(font);
    }

    QPainter painter;
    Sketch sketch;
};

// The crane seen along the runway: the crane girder on its end carriages
// over the two rails A and B, the hoist trolley near A.
void drawCrane(QImage &image)
{
    Canvas canvas(image);
    Sketch &s = canvas.sketch;
    const qreal a = 36;
    const qreal b = 172;
    const qreal trolley = 70;
    s.centreLine(trolley, 18, 104);
    s.box(QRectF(trolley - 11, 26, 22, 12));
    s.wheel(trolley - 6, 41);
    s.wheel(trolley + 6, 41);
    s.girder(a - 10, b + 10, 44, 10);
    s.box(QRectF(a - 8, 54, 16, 6));
    s.box(QRectF(b - 8, 54, 16, 6));
    s.support(a, 60);
    s.support(b, 60);
    s.labelBefore(a - 9, 70, u"A"_s);
    s.label(b + 10, 70, u"B"_s);
    s.arrow({a, 76}, {a, 98});
    s.arrow({b, 76}, {b, 98});
    s.labelBefore(a - 5, 94, u"2PA"_s, loadColour);
    s.labelBefore(b - 5, 94, u"2PB"_s, loadColour);
    s.dimension(a, trolley, 112, u"b"_s);
    s.dimension(a, b, 131, u"l"_s);
}

// The runway girder on its two supports.
void drawRunwayGirder(Sketch &s, qreal left, qreal right, qreal top)
{
    s.girder(left - 6, right + 6, top, 7);
    s.support(left, top + 7);
    s.support(right, top + 7);
}

// Two loads P a apart, the left one a/4 from the centre line: the place of
// the largest moment.
void drawMaximumMoment(QImage &image)
{
    Canvas canvas(image);
    Sketch &s = canvas.sketch;
    const qreal left = 20;
    const qreal right = 180;
    const qreal centre = (left + right) / 2;
    const qreal spacing = 72;
    const qreal first = centre - spacing / 4;
    const qreal second = first + spacing;
    drawRunwayGirder(s, left, right, 64);
    s.centreLine(centre, 28, 110);
    s.dimension(first, second, 20, u"a"_s);
    s.arrow({first, 26}, {first, 62});
    s.arrow({second, 26}, {second, 62});
    s.labelBefore(first - 5, 46, u"P"_s, loadColour);
    s.label(second + 5, 46, u"P"_s, loadColour);
    s.dimension(first, centre, 104, u"a/4"_s, Sketch::LabelPlace::Left);
    s.dimension(left, right, 136, u"L"_s);
}

// The first load over the left support, the second a from it, and the
// reaction Rmax at that support.
void drawMaximumReaction(QImage &image)
{
    Canvas canvas(image);
    Sketch &s = canvas.sketch;
    const qreal left = 20;
    const qreal right = 180;
    const qreal spacing = 72;
    drawRunwayGirder(s, left, right, 56);
    s.dimension(left, left + spacing, 14, u"a"_s);
    s.arrow({left, 20}, {left, 54});
    s.arrow({left + spacing, 20}, {left + spacing, 54});
    s.label(left + 5, 40, u"P"_s, loadColour);
    s.label(left + spacing + 5, 40, u"P"_s, loadColour);
    s.arrow({left, 112}, {left, 80});
    s.label(left + 6, 106, u"Rmax"_s, loadColour);
    s.dimension(left, right, 136, u"L"_s);
}

// One load P at mid-span.
void drawMidSpanLoad(QImage &image)
{
    Canvas canvas(image);
    Sketch &s = canvas.sketch;
    const qreal left = 16;
    const qreal right = 134;
    const qreal centre = (left + right) / 2;
    drawRunwayGirder(s, left, right, 44);
    s.centreLine(centre, 12, 84);
    s.arrow({centre, 10}, {centre, 42});
    s.label(centre + 5, 26, u"P"_s, loadColour);
    s.dimension(left, centre, 80, u"L/2"_s);
    s.dimension(centre, right, 80, u"L/2"_s);
    s.dimension(left, right, 104, u"L"_s);
}

QImage drawn(ReportPicture picture)
{
    QImage image(pictureBitmapSize(picture), QImage::Format_RGB32);
    switch (picture) {
    case ReportPicture::A: drawCrane(image); break;
    case ReportPicture::B: drawMaximumMoment(image); break;
    case ReportPicture::C: drawMaximumReaction(image); break;
    case ReportPicture::D: drawMidSpanLoad(image); break;
    }
    return image;
}

} // namespace

const QImage &reportPictureImage(ReportPicture picture)
{
    static const std::array<QImage, 4> images{drawn(ReportPicture::A), drawn(ReportPicture::B),
                                              drawn(ReportPicture::C), drawn(ReportPicture::D)};
    return images.at(static_cast<std::size_t>(picture));
}

} // namespace karteno
