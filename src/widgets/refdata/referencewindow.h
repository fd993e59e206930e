#pragma once

#include "core/calc/fieldnames.h"

#include <QRect>
#include <QSize>
#include <QString>

class QColor;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace karteno {

// Small builders that the windows share: controls placed at their designed
// client positions, each owned by its parent; grids filled afresh and texts
// coloured.

// The design font of every window, 11 pixels high.
void applyDesignFont(QWidget *window);
// The designed client area.
void setClientSize(QWidget *window, QSize client);
// A raised heading box with its text centred (the boxes over the table grids).
QLabel *addHeadingBox(QWidget *parent, const QString &name, const QString &text, QRect place);
QLabel *addLabel(QWidget *parent, const QString &name, const QString &text, QPoint place);
QLineEdit *addEdit(QWidget *parent, const QString &name, const QString &text, QRect place);
QPushButton *addButton(QWidget *parent, const QString &name, const QString &text, QRect place);

// Empties a grid that a window fills afresh: its items and their widgets go.
void clearGrid(QGridLayout *grid);
// The colour of a control's text (an NG in red).
void setTextColour(QWidget *control, const QColor &colour);

// Names a control as the field table names it: tooltip and accessible name
// "吊荷荷重 W [kN]". A numeric field also tells the input method that it
// takes numbers.
void applyFieldName(QWidget *control, const FieldName &field);

// The text just typed or pasted into a numeric field, with full-width
// digits, point and minus made half-width in the field itself (the cursor
// stays where it was).
QString halfWidthTyped(QLineEdit *edit, const QString &typed);

} // namespace karteno
