#include "paint/app/inputdiagram.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <cstdlib>

namespace karteno {
namespace {

const QColor black(0, 0, 0);
const QColor yellow(255, 255, 0);
const QColor red(255, 0, 0);

// A drawing surface with the rules of the sketch: rectangles and ellipses are
// given as left, top, right, bottom with the right and bottom edges just
// outside the shape; a line leaves out its end point; the pen is one pixel
// wide and solid, the brush solid; colours stay until they are set again.
class Canvas {
public:
    explicit Canvas(QImage &picture) : painter_(&picture)
    {
        painter_.setRenderHint(QPainter::Antialiasing, false);
    }

    void setPen(const QColor &colour) { pen_ = colour; }
    void setBrush(const QColor &colour) { brush_ = colour; }

    // The brush over left..right-1, top..bottom-1, without outline.
    void fillRect(int left, int top, int right, int bottom)
    {
        painter_.fillRect(QRect(left, top, right - left, bottom - top), brush_);
    }

    // Filled with the brush, outlined with the pen.
    void rectangle(int left, int top, int right, int bottom)
    {
        fillRect(left, top, right, bottom);
        line(left, top, right - 1, top);
        line(right - 1, top, right - 1, bottom - 1);
        line(right - 1, bottom - 1, left, bottom - 1);
        line(left, bottom - 1, left, top);
    }

    // The pixels from (x1, y1) towards (x2, y2), the end point left out.
    void line(int x1, int y1, int x2, int y2)
    {
        const int dx = std::abs(x2 - x1);
        const int dy = -std::abs(y2 - y1);
        const int stepX = x1 < x2 ? 1 : -1;
        const int stepY = y1 < y2 ? 1 : -1;
        int error = dx + dy;
        int x = x1;
        int y = y1;
        while (x != x2 || y != y2) {
            plot(x, y);
            const int twice = 2 * error;
            if (twice >= dy) {
                error += dy;
                x += stepX;
            }
            if (twice <= dx) {
                error += dx;
                y += stepY;
            }
        }
    }

    // Segment after segment, each leaving out its end point.
    void polyline(std::initializer_list<QPoint> points)
    {
        const QPoint *previous = nullptr;
        for (const QPoint &point : points) {
            if (previous)
                line(previous->x(), previous->y(), point.x(), point.y());
            previous = &point;
        }
    }

    void ellipse(int left, int top, int right, int bottom)
    {
        preparePainter();
        painter_.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
    }

    void roundedRectangle(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight)
    {
        preparePainter();
        painter_.drawRoundedRect(QRect(left, top, right - left - 1, bottom - top - 1), cornerWidth / 2.0,
                                 cornerHeight / 2.0);
    }

    void polygon(std::initializer_list<QPoint> points)
    {
        preparePainter();
        painter_.drawPolygon(QPolygon(QList<QPoint>(points)));
    }

private:
    void plot(int x, int y) { painter_.fillRect(QRect(x, y, 1, 1), pen_); }

    void preparePainter()
    {
        painter_.setPen(QPen(pen_, 0));
        painter_.setBrush(brush_);
    }

    QPainter painter_;
    QColor pen_ = black;
    QColor brush_ = Qt::white;
};

void drawCraneAlongTheRunway(Canvas &canvas)
{
    canvas.setPen(black);
    canvas.setBrush(lightCyan);
    canvas.rectangle(30, 80, 39, 92); // left runway girder, end-on
    canvas.line(34, 80, 34, 92);      // its centre line
    canvas.rectangle(171, 80, 180, 92);
    canvas.line(175, 80, 175, 92);
    canvas.line(75, 80, 75, 101);                                  // hoist rope
    canvas.polyline({{34, 99}, {34, 170}, {175, 170}, {175, 99}}); // dimension line of l
    canvas.polyline({{34, 140}, {75, 140}, {75, 113}});            // b: girder centre to hook
}

void drawDimensionLinesOfTheGirder(Canvas &canvas)
{
    canvas.polyline({{315, 75}, {315, 60}, {335, 60}, {335, 75}});     // a
    canvas.polyline({{277, 129}, {277, 170}, {382, 170}, {382, 129}}); // L
}

void drawGirderFromTheSide(Canvas &canvas)
{
    canvas.setBrush(lightYellow);
    canvas.fillRect(270, 90, 390, 95); // rail
    canvas.line(270, 90, 390, 90);     // top edge of the rail
    canvas.setBrush(lightCyan);
    canvas.fillRect(270, 95, 390, 110); // runway girder
}

void drawBridgeSupportsHoistAndSaddle(Canvas &canvas)
{
    canvas.setPen(black);
    canvas.setBrush(teal);
    canvas.rectangle(30, 60, 180, 80); // crane bridge
    canvas.setBrush(black);
    canvas.fillRect(275, 110, 280, 120); // left support
    canvas.fillRect(380, 110, 385, 120); // right support
    canvas.setPen(orange);
    canvas.setBrush(orange);
    canvas.roundedRectangle(60, 75, 90, 85, 5, 5); // hoist
    canvas.fillRect(305, 80, 345, 90);             // saddle
    canvas.setPen(black);
    canvas.setBrush(yellow);
    canvas.ellipse(310, 85, 320, 95); // wheels
    canvas.ellipse(330, 85, 340, 95);
}

void drawEndMarksHookAndFlanges(Canvas &canvas)
{
    canvas.setPen(black);
    canvas.setBrush(black);
    const QPoint endMarks[] = {{32, 138}, {32, 168}, {73, 138},  {173, 168},
                               {313, 58}, {333, 58}, {275, 168}, {380, 168}};
    for (const QPoint &mark : endMarks)
        canvas.ellipse(mark.x(), mark.y(), mark.x() + 5, mark.y() + 5);
    canvas.setBrush(red);
    canvas.polygon({{70, 101}, {80, 101}, {75, 110}, {70, 101}}); // hook, pointing down
    canvas.line(270, 95, 390, 95);                                // upper flange line
    canvas.line(270, 109, 390, 109);                              // lower flange line
}

} // namespace

QImage newDiagramPicture()
{
    QImage picture(diagramWidth, diagramHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

void drawInputDiagram(QImage &picture)
{
    Canvas canvas(picture);
    canvas.setBrush(moneyGreen);
    canvas.fillRect(0, 0, 539, 201); // background of the whole picture
    drawCraneAlongTheRunway(canvas);
    drawDimensionLinesOfTheGirder(canvas);
    drawGirderFromTheSide(canvas);
    drawBridgeSupportsHoistAndSaddle(canvas);
    drawEndMarksHookAndFlanges(canvas);
}

void drawDimensionTexts(QImage &picture, const std::vector<DimensionText> &texts, const QFont &font)
{
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(black);
    const QFontMetrics metrics(font);
    for (const DimensionText &text : texts) {
        const QRect box(text.x, text.y, metrics.horizontalAdvance(text.text), metrics.height());
        painter.fillRect(box, moneyGreen);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, text.text);
    }
}

QImage transparentDiagram(const QImage &picture)
{
    QImage shown = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb background = picture.pixel(0, picture.height() - 1);
    for (int y = 0; y < shown.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(shown.scanLine(y));
        for (int x = 0; x < shown.width(); ++x) {
            if (line[x] == background)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return shown;
}

} // namespace karteno
