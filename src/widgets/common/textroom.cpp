#include "widgets/common/textroom.h"

#include "paint/app/fonts.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionViewItem>

#include <algorithm>

namespace karteno {
namespace {

// The width that the dropped list needs for its widest entry, as its item
// delegate measures an entry, with the options that the list gives it (the
// pick list's font among them): each entry is measured as a stand-in that
// holds its measured part.
int widestListEntry(const QComboBox *box)
{
    const QAbstractItemView *list = box->view();
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.font = box->font();
    option.fontMetrics = QFontMetrics(option.font);
    option.widget = list;
    QStandardItemModel standIn(1, 1);
    const QModelIndex entry = standIn.index(0, 0);
    int widest = 0;
    for (int i = 0; i < box->count(); ++i) {
        standIn.setData(entry, measuredPart(box->itemText(i)));
        widest = std::max(widest, list->itemDelegate()->sizeHint(option, entry).width());
    }
    return widest;
}

} // namespace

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

QString measuredPart(const QString &text)
{
    if (text.size() <= measuredLength)
        return text;
    const qsizetype length =
        text.at(measuredLength - 1).isHighSurrogate() ? measuredLength + 1 : measuredLength;
    return text.left(length);
}

void fitPickList(QComboBox *box)
{
    const QFontMetrics metrics(box->font());
    QString widest = measuredPart(box->lineEdit()->text());
    int widestWidth = metrics.horizontalAdvance(widest);
    for (int i = 0; i < box->count(); ++i) {
        QString part = measuredPart(box->itemText(i));
        const int width = metrics.horizontalAdvance(part);
        if (width > widestWidth) {
            widest = std::move(part);
            widestWidth = width;
        }
    }
    box->lineEdit()->setFont(condensedToFit(box->font(), widest, lineEditRoom(box->lineEdit())));
    QAbstractItemView *list = box->view();
    const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    list->setMinimumWidth(widestListEntry(box) + 2 * list->frameWidth() + scrollBar);
}

} // namespace karteno
