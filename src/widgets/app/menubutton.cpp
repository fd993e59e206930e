#include "widgets/app/menubutton.h"

#include <QPainter>
#include <QStyleOptionToolButton>

namespace karteno {

MenuButton::MenuButton(QWidget *parent, bool opensMenu, const MenuButtonColours &colours)
    : QToolButton(parent), arrowWidth_(opensMenu ? 8 : 0), colours_(colours)
{
    setAttribute(Qt::WA_Hover);
}

QSize MenuButton::sizeHint() const
{
    const int caption = fontMetrics().horizontalAdvance(QString(text()).remove(u'&'));
    return {caption + 2 * padding + arrowWidth_, 21};
}

void MenuButton::paintEvent(QPaintEvent *)
{
    QStyleOptionToolButton option;
    initStyleOption(&option);
    const bool sunken = option.state & (QStyle::State_Sunken | QStyle::State_On);
    const bool hovered = option.state & QStyle::State_MouseOver;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colours_.frame);
    painter.setBrush(sunken ? colours_.frame : hovered ? colours_.hovered : colours_.face);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    const QRect caption = rect().adjusted(padding, 0, -padding - arrowWidth_, 0);
    painter.setPen(Qt::white);
    painter.drawText(caption, Qt::AlignCenter | Qt::TextShowMnemonic, text());
    if (arrowWidth_ == 0)
        return;
    // The drop-down arrow.
    const QPointF tip(width() - padding - arrowWidth_ / 2.0, height() / 2.0 + 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygonF({tip + QPointF(-3, -3), tip + QPointF(3, -3), tip}));
}

} // namespace karteno
