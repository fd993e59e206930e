#include "widgets/app/captionlabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace karteno {
namespace {

// The width of a blank in the window's designed font (Tahoma at 11 pixels).
constexpr qreal designedBlankWidth = 3.0;

} // namespace

QStringList captionPieces(const QString &caption)
{
    static const QRegularExpression blankRun(QStringLiteral(" {2,}"));
    QStringList pieces = caption.trimmed().split(blankRun, Qt::SkipEmptyParts);
    return pieces;
}

CaptionLabel::CaptionLabel(const QString &caption, QWidget *parent)
    : QLabel(caption, parent), pieces_(captionPieces(caption))
{
}

QFont CaptionLabel::pieceFont(int stretch) const
{
    QFont narrow = font();
    const qreal blank = QFontMetricsF(narrow).horizontalAdvance(QLatin1Char(' '));
    if (blank > designedBlankWidth + 0.5)
        narrow.setWordSpacing(designedBlankWidth - blank);
    if (stretch != 100)
        narrow.setStretch(stretch);
    return narrow;
}

void CaptionLabel::setPlaces(const QList<PiecePlace> &places, int top, int height)
{
    if (places.size() != pieces_.size())
        throw std::logic_error("a caption needs one place per piece");
    pieceRects_.clear();
    stretches_.clear();
    const QFontMetricsF metrics(pieceFont(100));
    for (qsizetype i = 0; i < pieces_.size(); ++i) {
        PiecePlace place = places.at(i);
        if (place.followsPrevious && !pieceRects_.isEmpty())
            place.left = pieceRects_.last().x() + pieceRects_.last().width() + 2;
        const int room = place.right - place.left;
        int width = static_cast<int>(std::ceil(metrics.horizontalAdvance(pieces_.at(i))));
        int stretch = 100;
        if (place.align == PiecePlace::Align::Centre && width > room && width > 0) {
            stretch = std::max(50, room * 100 / width);
            width = static_cast<int>(
                std::ceil(QFontMetricsF(pieceFont(stretch)).horizontalAdvance(pieces_.at(i))));
        }
        int left = place.left;
        switch (place.align) {
        case PiecePlace::Align::Left: left = std::min(place.left, place.right - width); break;
        case PiecePlace::Align::Right: left = place.right - width; break;
        case PiecePlace::Align::Centre: left = place.left + (room - width) / 2; break;
        }
        pieceRects_.append(QRect(left, top, width, height));
        stretches_.append(stretch);
    }
    QRect span;
    for (const QRect &rect : pieceRects_)
        span = span.united(rect);
    setGeometry(span);
}

void CaptionLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    for (qsizetype i = 0; i < pieceRects_.size(); ++i) {
        painter.setFont(pieceFont(stretches_.at(i)));
        const QRect box = pieceRects_.at(i).translated(-pos());
        painter.drawText(box.adjusted(0, 0, 4, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                         pieces_.at(i));
    }
}

} // namespace karteno
