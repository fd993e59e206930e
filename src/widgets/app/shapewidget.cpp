#include "widgets/app/shapewidget.h"

#include <QPainter>

namespace karteno {

ShapeWidget::ShapeWidget(const QColor &fill, const QColor &frame, int frameWidth, QWidget *parent)
    : QWidget(parent), fill_(fill), frame_(frame), frameWidth_(frameWidth)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), frameWidth_ > 0 ? frame_ : fill_);
    if (frameWidth_ > 0)
        painter.fillRect(rect().adjusted(frameWidth_, frameWidth_, -frameWidth_, -frameWidth_), fill_);
}

} // namespace karteno
