#include "app/textroom.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace karteno {

int lineEditRoom(const QLineEdit *edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth =
        edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    return contents.width() - 4 - margins.left() - margins.right();
}

} // namespace karteno
