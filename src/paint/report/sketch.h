#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace karteno {

// The pens of the sheet's line drawings: members and labels black, load
// arrows green, support triangles red, dimension and centre lines blue.
inline const QColor memberColour(Qt::black);
inline const QColor loadColour(0, 150, 0);
inline const QColor supportColour(220, 0, 0);
inline const QColor dimensionColour(0, 0, 220);

// Draws with those pens on a painter that is open already, in the painter's
// font; places and sizes are the painter's pixels, texts are placed by
// their baseline.
class Sketch {
public:
    explicit Sketch(QPainter &painter);

    // A member: a girder drawn as a black bar between x1 and x2.
    void girder(qreal x1, qreal x2, qreal top, qreal depth);
    void box(const QRectF &rect);
    void line(QPointF from, QPointF to, const QColor &colour = memberColour, qreal width = 1.2);
    // A support: a red triangle with its apex at (x, top) and a ground line.
    void support(qreal x, qreal top);
    // A load arrow from `from` to its head at `to`.
    void arrow(QPointF from, QPointF to, const QColor &colour = loadColour);

    // A blue dimension line between x1 and x2 at height y, with end ticks,
    // arrow heads and its label centred above, or left of it when the line is
    // too short to carry it.
    enum class LabelPlace { Above, Left };
    void dimension(qreal x1, qreal x2, qreal y, const QString &text, LabelPlace place = LabelPlace::Above);
    // A blue dash-dot centre line.
    void centreLine(qreal x, qreal top, qreal bottom);

    // A label with its baseline at y, starting at x.
    void label(qreal x, qreal y, const QString &text, const QColor &colour = memberColour);
    // A label that ends at x.
    void labelBefore(qreal x, qreal y, const QString &text, const QColor &colour = memberColour);
    void labelCentred(qreal x, qreal y, const QString &text, const QColor &colour = memberColour);
    // A wheel: a small white circle about (x, y).
    void wheel(qreal x, qreal y);

    // The advance of a text in the painter's font.
    qreal textWidth(const QString &text) const;

private:
    QPainter &painter_;
};

} // namespace karteno
