#pragma once

#include "core/refdata/tables.h"

#include <QPersistentModelIndex>
#include <QTableWidget>

namespace karteno {

// A text grid as the reference windows use it: the heading row is the
// horizontal header (fixed, its lines drag the column widths), data rows
// below it, no row header. Sizes are given as the cell sizes the windows
// were designed with; every cell also carries its 1-pixel grid line.
class StringGrid : public QTableWidget {
    Q_OBJECT
public:
    StringGrid(const QString &name, QWidget *parent);

    // Column widths and the height of every row, heading row included, in
    // cell pixels (the grid line comes on top).
    void setCellSizes(const QList<int> &columnWidths, int rowHeight);
    void setUniformColumns(int columns, int columnWidth, int rowHeight);
    // The first `columns` columns are fixed: drawn in the button-face colour,
    // never current, never edited. Row lines can be dragged in them.
    void setFixedColumns(int columns);
    // Row lines can be dragged anywhere (a grid without fixed columns).
    void setRowSizingAnywhere(bool anywhere) { rowSizingAnywhere_ = anywhere; }

    // Heading row and data rows as texts; the current cell stays where it
    // was when it still exists. Emits no signal of its own.
    void setTexts(const QStringList &headings, const QList<QStringList> &rows);
    void setTexts(const TableTexts &table) { setTexts(table.value(0), table.mid(1)); }
    QString text(int row, int column) const;
    QStringList headings() const;

    // Makes a cell current and the only selected one.
    void moveCurrentCell(int row, int column);

    // Puts the text of an open in-place editor into its cell.
    void commitEdit();

signals:
    // The current cell was picked: moved to another cell by a click or the
    // keyboard, or clicked while it was current.
    void cellPicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // A text that is wider than its column is condensed just enough to show
    // whole in it, never cut; a cell is measured by its first measuredLength
    // characters (widgets/common/textroom.h).
    void fitCell(QTableWidgetItem *cell);
    void fitHeading(int column);
    void fitColumn(int column);
    int rowLineAt(const QPoint &position) const;
    void styleFixedCell(QTableWidgetItem *item) const;

    int fixedColumns_ = 0;
    bool rowSizingAnywhere_ = false;
    int draggedRow_ = -1;
    int dragStartY_ = 0;
    int dragStartHeight_ = 0;
    QPersistentModelIndex currentAtPress_;
};

} // namespace karteno
