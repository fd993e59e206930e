#pragma once

#include "core/app/session.h"
#include "core/refdata/tables.h"
#include "widgets/common/handler.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

class QButtonGroup;

namespace karteno {

class StringGrid;
class TableWindow;

// The parts of both table windows, by what they are. controlName() gives the
// object name each has always had ("StringGrid1", "Button2").
enum class TablePart {
    loadHeading,    // 定格荷重(tf)
    spanHeading,    // ｽﾊﾟﾝ(m)
    grid,           //
    craneTypeGroup, // 形式, in a window with more than one table
    cancelButton,   // キャンセル
    okButton,       // ＯＫ
};
QString controlName(TablePart part);

// Every part, in the order of the name table.
const std::vector<TablePart> &allTableParts();

// What a part of a table window runs when it is clicked (a cell of the grid
// picked, a crane type chosen, a button pressed).
struct TablePartCommand {
    TablePart part;
    Handler<TableWindow> command;
};
const std::vector<TablePartCommand> &tablePartCommands();

// What the activation of a window that refills its grid runs.
const Handler<TableWindow> &tableWindowActivation();

// What sets one table window apart from the other: its name, caption and
// places, its tables, and the main window's field that a pick goes into.
// Places are client pixels; both windows have a heading box over the two
// fixed columns and one over the span columns, a grid with rows 20 pixels
// high, and キャンセル and ＯＫ.
struct TableWindowLayout {
    QString objectName; // "Form3"
    QString caption;
    QSize clientSize;
    QRect loadHeading; // "定格荷重(tf)"
    QRect spanHeading; // "ｽﾊﾟﾝ(m)"
    QPoint gridPlace;  // the grid's height is its table's
    int gridWidth;
    int columns;
    int columnWidth;
    QRect cancelButton;
    QRect okButton;
    // The radio group "形式" of crane types, its items by their positions
    // and the position chosen at creation; no items: the window has one
    // table.
    QStringList craneTypes;
    QRect craneTypeGroup;
    int initialCraneType;
    // The table of a crane type's position (of any position in a window
    // with one table) and the height of the grid that shows it.
    const TableTexts &(*table)(int position);
    int (*gridHeight)(int position);
    // True: the grid is empty until the window is first activated, and every
    // activation gives it its table again (what was typed into it goes).
    // False: it is filled once, when the window is created.
    bool refillsOnActivation;
    // The main window's field that ＯＫ fills, and the picked value (in kN,
    // kept for the whole run) that it takes.
    Input field;
    double Session::*picked;
};

// A built-in table window: the user picks a cell of a table in tf, and ＯＫ
// puts its value, turned into kN, into a field of the main window. The crane
// self-weight window (widgets/refdata/craneweightwindow.h) and the maximum wheel load window
// (widgets/refdata/wheelloadwindow.h) are its two instances. Created hidden; closing only
// hides it, with its grid, current cell and edits kept.
class TableWindow : public QWidget {
    Q_OBJECT
public:
    // A window of its own, owned by the main window `parent`.
    TableWindow(Session &session, const TableWindowLayout &layout, QWidget *parent);

    // The chosen position of the radio group "形式"; -1 without one.
    int craneTypePosition() const;
    void setCraneTypePosition(int position);

    // The grid's table again, as the window's activation gives it.
    void refillGrid();
    // The row count, grid height and table of the chosen crane type.
    void switchTable();
    // Picks the current cell: the picked value := its value in kN.
    void pickCell();
    // キャンセル
    void cancel();
    // ＯＫ: the main window's field := the picked value, then the window
    // closes.
    void acceptPick();

signals:
    // The main window's state was changed: the main window shows it afresh.
    void mainStateChanged();

protected:
    bool event(QEvent *event) override;

private:
    void createCraneTypeGroup();
    // The row count and the height of the table of a crane type's position.
    void sizeGrid(int position);

    Session &session_;
    const TableWindowLayout layout_;
    StringGrid *grid_ = nullptr;
    QButtonGroup *craneTypes_ = nullptr;
};

} // namespace karteno
