#include "widgets/app/failedfieldframe.h"

#include "paint/app/inputdiagram.h"

#include <QPainter>

namespace karteno {

FailedFieldFrame::FailedFieldFrame(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void FailedFieldFrame::surround(const QWidget *field)
{
    setGeometry(field->geometry().adjusted(-1, -1, 1, 1));
    raise();
    show();
}

void FailedFieldFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(ngRed, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

} // namespace karteno
