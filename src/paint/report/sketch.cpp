#include "paint/report/sketch.h"

#include <QPolygonF>

namespace karteno {

Sketch::Sketch(QPainter &painter) : painter_(painter) {}

void Sketch::girder(qreal x1, qreal x2, qreal top, qreal depth)
{
    painter_.setPen(QPen(memberColour, 1.2));
    painter_.setBrush(Qt::white);
    painter_.drawRect(QRectF(x1, top, x2 - x1, depth));
    painter_.setBrush(Qt::NoBrush);
}

void Sketch::box(const QRectF &rect)
{
    painter_.setPen(QPen(memberColour, 1.2));
    painter_.setBrush(Qt::white);
    painter_.drawRect(rect);
    painter_.setBrush(Qt::NoBrush);
}

void Sketch::line(QPointF from, QPointF to, const QColor &colour, qreal width)
{
    painter_.setPen(QPen(colour, width));
    painter_.drawLine(from, to);
}

void Sketch::support(qreal x, qreal top)
{
    const QPolygonF triangle{{x, top}, {x - 7, top + 11}, {x + 7, top + 11}};
    painter_.setPen(QPen(supportColour, 1.2));
    painter_.setBrush(supportColour.lighter(170));
    painter_.drawPolygon(triangle);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawLine(QPointF(x - 10, top + 13), QPointF(x + 10, top + 13));
}

void Sketch::arrow(QPointF from, QPointF to, const QColor &colour)
{
    painter_.setPen(QPen(colour, 1.6));
    painter_.drawLine(from, to);
    const qreal direction = to.y() > from.y() ? -1.0 : 1.0;
    const QPolygonF head{to, {to.x() - 4, to.y() + direction * 8}, {to.x() + 4, to.y() + direction * 8}};
    painter_.setBrush(colour);
    painter_.drawPolygon(head);
    painter_.setBrush(Qt::NoBrush);
}

void Sketch::dimension(qreal x1, qreal x2, qreal y, const QString &text, LabelPlace place)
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

void Sketch::centreLine(qreal x, qreal top, qreal bottom)
{
    QPen pen(dimensionColour, 1.0);
    pen.setStyle(Qt::DashDotLine);
    painter_.setPen(pen);
    painter_.drawLine(QPointF(x, top), QPointF(x, bottom));
}

void Sketch::label(qreal x, qreal y, const QString &text, const QColor &colour)
{
    painter_.setPen(colour);
    painter_.drawText(QPointF(x, y), text);
}

void Sketch::labelBefore(qreal x, qreal y, const QString &text, const QColor &colour)
{
    label(x - textWidth(text), y, text, colour);
}

void Sketch::labelCentred(qreal x, qreal y, const QString &text, const QColor &colour)
{
    label(x - textWidth(text) / 2, y, text, colour);
}

void Sketch::wheel(qreal x, qreal y)
{
    painter_.setPen(QPen(memberColour, 1.0));
    painter_.setBrush(Qt::white);
    painter_.drawEllipse(QPointF(x, y), 3, 3);
    painter_.setBrush(Qt::NoBrush);
}

qreal Sketch::textWidth(const QString &text) const
{
    return painter_.fontMetrics().horizontalAdvance(text);
}

} // namespace karteno
