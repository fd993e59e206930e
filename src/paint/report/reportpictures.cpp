#include "paint/report/reportpictures.h"

#include "paint/app/fonts.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <array>

using namespace Qt::StringLiterals;

namespace karteno {
namespace {

const QColor memberColour(Qt::black);
const QColor loadColour(0, 150, 0);
const QColor supportColour(220, 0, 0);
const QColor dimensionColour(0, 0, 220);

// A painter on a white bitmap with the pens and labels of the pictures.
class Sketch {
public:
    explicit Sketch(QImage &image) : painter_(&image)
    {
        image.fill(Qt::white);
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.setRenderHint(QPainter::TextAntialiasing);
        QFont font = sheetFont(10);
        font.setPixelSize(13);
        painter_.setFont(font);
    }

    // A member: a girder drawn as a black bar between x1 and x2.
    void girder(qreal x1, qreal x2, qreal top, qreal depth)
    {
        painter_.setPen(QPen(memberColour, 1.2));
        painter_.setBrush(Qt::white);
        painter_.drawRect(QRectF(x1, top, x2 - x1, depth));
        painter_.setBrush(Qt::NoBrush);
    }

    void box(const QRectF &rect)
    {
        painter_.setPen(QPen(memberColour, 1.2));
        painter_.setBrush(Qt::white);
        painter_.drawRect(rect);
        painter_.setBrush(Qt::NoBrush);
    }

    void line(QPointF from, QPointF to, const QColor &colour = memberColour, qreal width = 1.2)
    {
        painter_.setPen(QPen(colour, width));
        painter_.drawLine(from, to);
    }

    // A support: a red triangle with its apex at (x, top) and a ground line.
    void support(qreal x, qreal top)
    {
        const QPolygonF triangle{{x, top}, {x - 7, top + 11}, {x + 7, top + 11}};
        painter_.setPen(QPen(supportColour, 1.2));
        painter_.setBrush(supportColour.lighter(170));
        painter_.drawPolygon(triangle);
        painter_.setBrush(Qt::NoBrush);
        painter_.drawLine(QPointF(x - 10, top + 13), QPointF(x + 10, top + 13));
    }

    // A green load arrow from `from` to its head at `to`.
    void arrow(QPointF from, QPointF to)
    {
        painter_.setPen(QPen(loadColour, 1.6));
        painter_.drawLine(from, to);
        const qreal direction = to.y() > from.y() ? -1.0 : 1.0;
        const QPolygonF head{to, {to.x() - 4, to.y() + direction * 8}, {to.x() + 4, to.y() + direction * 8}};
        painter_.setBrush(loadColour);
        painter_.drawPolygon(head);
        painter_.setBrush(Qt::NoBrush);
    }

    // A blue dimension line between x1 and x2 at height y, with end ticks,
    // arrow heads and its label centred above, or left of it when the line is
    // too short to carry it.
    enum class LabelPlace { Above, Left };
    void dimension(qreal x1, qreal x2, qreal y, const QString &text, LabelPlace place = LabelPlace::Above)
    {
        painter_.setPen(QPen(dimensionColour, 1.0));
        painter_.drawLine(QPointF(x1, y), QPointF(x2, y));
        painter_.drawLine(QPointF(x1, y - 5), QPointF(x1, y + 5));
        painter_.drawLine(QPointF(x2, y - 5), QPointF(x2, y + 5));
        painter_.setBrush(dimensionColour);
        painter_.drawPolygon(QPolygonF{{x1, y}, {x1 + 6, y - 2.5}, {x1 + 6, y + 2.5}});
        painter_.drawPolygon(QPolygonF{{x2, y}, {x2 - 6, y - 2.5}, {x2 - 6, y + 2.5}});
        painter_.setBrush(Qt::NoBrush);
        if (place == LabelPlace::Above) {
            labelCentred((x1 + x2) / 2, y - 3, text, dimensionColour);
        } else {
            labelBefore(x1 - 4, y + 4, text, dimensionColour);
        }
    }

    // A blue dash-dot centre line.
    void centreLine(qreal x, qreal top, qreal bottom)
    {
        QPen pen(dimensionColour, 1.0);
        pen.setStyle(Qt::DashDotLine);
        painter_.setPen(pen);
        painter_.drawLine(QPointF(x, top), QPointF(x, bottom));
    }

    // A label with its baseline at y, starting at x.
    void label(qreal x, qreal y, const QString &text, const QColor &colour = memberColour)
    {
        painter_.setPen(colour);
        painter_.drawText(QPointF(x, y), text);
    }

    // A label that ends at x.
    void labelBefore(qreal x, qreal y, const QString &text, const QColor &colour = memberColour)
    {
        label(x - painter_.fontMetrics().horizontalAdvance(text), y, text, colour);
    }

    void labelCentred(qreal x, qreal y, const QString &text, const QColor &colour = memberColour)
    {
        const qreal width = painter_.fontMetrics().horizontalAdvance(text);
        label(x - width / 2, y, text, colour);
    }

    void wheel(qreal x, qreal y)
    {
        painter_.setPen(QPen(memberColour, 1.0));
        painter_.setBrush(Qt::white);
        painter_.drawEllipse(QPointF(x, y), 3, 3);
        painter_.setBrush(Qt::NoBrush);
    }

private:
    QPainter painter_;
};

// The crane seen along the runway: the crane girder on its end carriages
// over the two rails A and B, the hoist trolley near A.
void drawCrane(QImage &image)
{
    Sketch s(image);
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
    Sketch s(image);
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
    Sketch s(image);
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
    Sketch s(image);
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
