#pragma once

#include <QLabel>
#include <QList>
#include <QRect>
#include <QStringList>

namespace karteno {

// Where one piece of a caption goes, in the coordinates of the label's
// parent: between left and right, at the left end (moving left when it does
// not fit), at the right end, or centred (squeezed to fit when it is wider).
// A place that follows its previous piece begins 2 pixels right of it.
struct PiecePlace {
    enum class Align { Left, Right, Centre };
    int left = 0;
    int right = 0;
    Align align = Align::Left;
    bool followsPrevious = false;
};

// The pieces of a caption: its texts between runs of two or more blanks.
QStringList captionPieces(const QString &caption);

// A caption whose runs of blanks make room for the fields that lie over it
// ("ｸﾚｰﾝ自重G               kN"). The label keeps the whole caption as its
// text but draws each piece at a place of its own, so that no field hides a
// piece and each unit stands right of its field whatever the widths of the
// font. Blanks inside a piece are drawn as narrow as the window's designed
// font draws them.
class CaptionLabel : public QLabel {
    Q_OBJECT
public:
    CaptionLabel(const QString &caption, QWidget *parent);

    // One place per piece; lays the pieces out and gives the label the span
    // from the first piece to the last, at the given top and height.
    void setPlaces(const QList<PiecePlace> &places, int top, int height);

    // Where each piece is drawn, in the parent's coordinates.
    QList<QRect> pieceRects() const { return pieceRects_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont pieceFont(int stretch) const;

    QStringList pieces_;
    QList<QRect> pieceRects_;
    QList<int> stretches_;
};

} // namespace karteno
