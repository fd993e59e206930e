/*
 * Extends QTableWidget with texts condensed to their columns, a pick signal and row lines that can
 * be dragged inside the grid. Sizes and the number of fixed columns are set first, then setTexts
 * fills the cells. After that, signals connected in the constructor refit a cell that is edited
 * and a column that is resized. Filling blocks the grid's own signals, so putting in new texts
 * does not count as a pick. The mouse handlers share draggedRow_: while it is 0 or more, moves and
 * releases go to the row drag and not to the base class.
 */
#include "widgets/refdata/stringgrid.h"

#include "paint/app/fonts.h"
#include "widgets/common/textroom.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QSignalBlocker>

#include <algorithm>
#include <cstdlib>

namespace karteno {
namespace {

constexpr int gridLine = 1;
constexpr int rowLineGrip = 2; // pixels on either side of a row line that grab it

} // namespace

StringGrid::StringGrid(const QString &name, QWidget *parent) : QTableWidget(parent)
{
    setObjectName(name);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setWordWrap(false);
    // Without tracking, moves arrive only while a button is held, and the split cursor over a row
    // line would not appear before the press.
    setMouseTracking(true);
    // The row is -1 when no cell is current, for example after the last row is removed; that is no
    // pick, and neither is a fixed column.
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int column, int, int) {
        if (row >= 0 && column >= fixedColumns_)
            emit cellPicked();
    });
    // A click on another cell has already been reported by currentCellChanged. Comparing with the
    // cell that was current before the press leaves just the repeated click, so one click does not
    // emit cellPicked twice.
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (currentAtPress_.isValid() && currentAtPress_.row() == row && currentAtPress_.column() == column &&
            column >= fixedColumns_)
            emit cellPicked();
    });
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *changed) { fitCell(changed); });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column) { fitColumn(column); });
}

void StringGrid::fitCell(QTableWidgetItem *cell)
{
    if (!cell || cell->column() < 0)
        return;
    // setFont changes the item and would emit itemChanged, which calls this method again.
    const QSignalBlocker blocker(this);
    // The cell lies left of its grid line; the item view keeps a margin of
    // its focus frame and one pixel on each side of the text.
    const int padding = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    const int cellWidth = columnWidth(cell->column()) - (showGrid() ? gridLine : 0);
    // Measured as the pick lists measure a name: by its start alone.
    cell->setFont(condensedToFit(font(), measuredPart(cell->text()), cellWidth - padding));
}

void StringGrid::fitHeading(int column)
{
    QTableWidgetItem *heading = horizontalHeaderItem(column);
    if (!heading)
        return;
    // The font is reset before measuring, because the size hint follows the heading's own font; a
    // font condensed earlier would give a wrong padding.
    const QSignalBlocker blocker(this);
    // The header's own room around a text: what it asks for beyond the text.
    heading->setFont(font());
    const int padding =
        horizontalHeader()->sectionSizeHint(column) - QFontMetrics(font()).horizontalAdvance(heading->text());
    heading->setFont(condensedToFit(font(), heading->text(), columnWidth(column) - padding));
}

void StringGrid::fitColumn(int column)
{
    fitHeading(column);
    for (int row = 0; row < rowCount(); ++row)
        fitCell(item(row, column));
}

// Each size grows by the grid line: a 35-pixel cell makes a 36-pixel column, and a row height of
// 20 makes 21. The column count is set here, so this comes before setTexts, which fills the
// existing columns.
void StringGrid::setCellSizes(const QList<int> &columnWidths, int rowHeight)
{
    setColumnCount(static_cast<int>(columnWidths.size()));
    for (int c = 0; c < columnWidths.size(); ++c)
        setColumnWidth(c, columnWidths.at(c) + gridLine);
    verticalHeader()->setDefaultSectionSize(rowHeight + gridLine);
    horizontalHeader()->setFixedHeight(rowHeight + gridLine);
}

void StringGrid::setUniformColumns(int columns, int columnWidth, int rowHeight)
{
    setCellSizes(QList<int>(columns, columnWidth), rowHeight);
}

void StringGrid::setFixedColumns(int columns)
{
    // Only the number is stored; cells get the fixed look when setTexts next creates them.
    fixedColumns_ = columns;
}

void StringGrid::styleFixedCell(QTableWidgetItem *item) const
{
    // With no flags set, the cell can be neither selected nor edited.
    item->setFlags(Qt::NoItemFlags);
    item->setBackground(palette().button());
    item->setForeground(palette().buttonText());
}

void StringGrid::setTexts(const QStringList &headings, const QList<QStringList> &rows)
{
    // While this is blocked, itemChanged does not fit the new cells and moving the current cell
    // emits no cellPicked. The columns are therefore fitted explicitly below.
    const QSignalBlocker blocker(this);
    // Read before the row count changes, since removing rows can move the current cell.
    const int row = currentRow();
    const int column = currentColumn();
    setHorizontalHeaderLabels(headings);
    setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            // A row shorter than the column count gives empty cells, as value returns an empty
            // string past the end.
            auto *item = new QTableWidgetItem(rows.at(r).value(c)); // owned by the grid
            if (c < fixedColumns_)
                styleFixedCell(item);
            setItem(r, c, item);
        }
    }
    for (int c = 0; c < columnCount(); ++c)
        fitColumn(c);
    // With no rows the upper bound of the clamp would be -1, below its lower bound, which
    // std::clamp does not allow.
    if (rowCount() == 0)
        return;
    // With no current cell, row -1 becomes 0. A kept row 9 in a table that now has 6 rows becomes
    // 5. The column stays at or right of the first column that is not fixed.
    const int keptRow = std::clamp(row, 0, rowCount() - 1);
    const int keptColumn = std::clamp(column, fixedColumns_, columnCount() - 1);
    moveCurrentCell(keptRow, keptColumn);
}

void StringGrid::moveCurrentCell(int row, int column)
{
    selectionModel()->setCurrentIndex(model()->index(row, column), QItemSelectionModel::ClearAndSelect);
}

QString StringGrid::text(int row, int column) const
{
    const QTableWidgetItem *cell = item(row, column);
    return cell ? cell->text() : QString();
}

QStringList StringGrid::headings() const
{
    QStringList texts;
    for (int c = 0; c < columnCount(); ++c) {
        const QTableWidgetItem *heading = horizontalHeaderItem(c);
        texts.append(heading ? heading->text() : QString());
    }
    return texts;
}

void StringGrid::commitEdit()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    // The in-place editor is a child of the viewport.
    const QList<QWidget *> editors = viewport()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *editor : editors) {
        if (editor->isHidden())
            continue;
        // Committed before closing, because closeEditor gives up the editor and the text in it.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

int StringGrid::rowLineAt(const QPoint &position) const
{
    // Unless sizing is allowed anywhere, a line can be grabbed just left of the right edge of the
    // last fixed column, which moves with horizontal scrolling.
    if (!rowSizingAnywhere_) {
        if (fixedColumns_ == 0)
            return -1;
        const int fixedRight = columnViewportPosition(fixedColumns_ - 1) + columnWidth(fixedColumns_ - 1);
        if (position.x() >= fixedRight)
            return -1;
    }
    // A line lies here when the points 2 pixels above and below fall in different rows. With
    // unscrolled rows of 21 pixels the first line is at 21: y from 19 to 22 returns row 0, while
    // at 23 both points are in row 1 and the result is -1. Below the last row nextRow is -1, so
    // its bottom line can be dragged too.
    const int row = rowAt(position.y() - rowLineGrip);
    const int nextRow = rowAt(position.y() + rowLineGrip);
    if (row < 0 || row == nextRow)
        return -1;
    const int line = rowViewportPosition(row) + rowHeight(row);
    return std::abs(position.y() - line) <= rowLineGrip ? row : -1;
}

void StringGrid::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        draggedRow_ = rowLineAt(event->position().toPoint());
        if (draggedRow_ >= 0) {
            dragStartY_ = event->position().toPoint().y();
            dragStartHeight_ = rowHeight(draggedRow_);
            // The base class does not see this press, so starting a drag neither moves the current
            // cell nor changes the selection.
            return;
        }
    }
    // Stored before the base class handles the press, which may move the current cell.
    currentAtPress_ = currentIndex();
    QTableWidget::mousePressEvent(event);
}

void StringGrid::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint position = event->position().toPoint();
    if (draggedRow_ >= 0) {
        // The height follows the distance from the press: a 21-pixel row pressed at y 40 and
        // dragged to 50 becomes 31. It stops at 2 pixels, so the row can still be grabbed.
        setRowHeight(draggedRow_, std::max(gridLine + 1, dragStartHeight_ + position.y() - dragStartY_));
        return;
    }
    if (rowLineAt(position) >= 0)
        viewport()->setCursor(Qt::SplitVCursor);
    else
        viewport()->unsetCursor();
    QTableWidget::mouseMoveEvent(event);
}

void StringGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (draggedRow_ >= 0) {
        draggedRow_ = -1;
        return;
    }
    // The base class emits cellClicked from here, and its slot compares against currentAtPress_,
    // so that is cleared afterwards.
    QTableWidget::mouseReleaseEvent(event);
    currentAtPress_ = QPersistentModelIndex();
}

} // namespace karteno
