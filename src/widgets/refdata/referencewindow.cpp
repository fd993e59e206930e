/*
 * Creates child controls at fixed pixel places and adjusts controls that already exist. The parent
 * passed to a builder owns the new control, and the returned pointer lets the caller connect or
 * change it. No state is kept between calls. The remaining helpers set fonts, colours and field
 * names, empty a layout before it is filled again, or correct a field while it is being typed in.
 */
#include "widgets/refdata/referencewindow.h"

#include "core/calc/numbers.h"
#include "paint/app/fonts.h"

#include <QColor>
#include <QGridLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>
#include <QWidget>
#include <algorithm>

namespace karteno {

void applyDesignFont(QWidget *window)
{
    // Child controls inherit this font, so it has to be set before addLabel, which measures its
    // text with the label's font.
    window->setFont(designFont(11));
}

void setClientSize(QWidget *window, QSize client)
{
    window->resize(client);
}

QLabel *addHeadingBox(QWidget *parent, const QString &name, const QString &text, QRect place)
{
    auto *box = new QLabel(text, parent);
    box->setObjectName(name);
    box->setFrameStyle(QFrame::Panel | QFrame::Raised);
    box->setAlignment(Qt::AlignCenter);
    box->setGeometry(place);
    return box;
}

QLabel *addLabel(QWidget *parent, const QString &name, const QString &text, QPoint place)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->adjustSize();
    // The wider of Qt's own size and the measured text plus one pixel wins: 60 against a drawn
    // width of 62 gives 63.
    label->setGeometry(place.x(), place.y(), std::max(label->width(), drawnWidth(label->font(), text) + 1),
                       label->height());
    return label;
}

QLineEdit *addEdit(QWidget *parent, const QString &name, const QString &text, QRect place)
{
    auto *edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    edit->setGeometry(place);
    return edit;
}

QPushButton *addButton(QWidget *parent, const QString &name, const QString &text, QRect place)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    return button;
}

void clearGrid(QGridLayout *grid)
{
    // takeAt returns null once the grid is empty, which ends the loop. Deleting a layout item does
    // not delete its widget, so both are deleted.
    while (QLayoutItem *item = grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

void setTextColour(QWidget *control, const QColor &colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    control->setPalette(palette);
}

void applyFieldName(QWidget *control, const FieldName &field)
{
    const QString label = fieldLabel(field);
    control->setToolTip(label);
    control->setAccessibleName(label);
    if (field.numeric)
        control->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
}

QString halfWidthTyped(QLineEdit *edit, const QString &typed)
{
    const QString text = halfWidthNumberText(typed);
    if (text != typed) {
        // One character for one: the cursor keeps its place.
        const int cursor = edit->cursorPosition();
        // setText would emit textChanged and could run the calling slot again; the caller gets the
        // converted text as the return value instead.
        const QSignalBlocker blocker(edit);
        edit->setText(text);
        edit->setCursorPosition(cursor);
    }
    return text;
}

} // namespace karteno
