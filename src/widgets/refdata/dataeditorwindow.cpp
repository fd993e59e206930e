/*
 * Makes the data editor window from its layout table and keeps its controls in step with
 * session_.editor, the working copy of the edits. Changes in cells and fields are written there at
 * once, and refreshView shows that copy again. Row commands change the copy first and then refill
 * the grid. Cancel resets the copy from the lists, while OK hands it to acceptDataEditor. An open
 * cell editor has to be committed before any of these steps, because its text is not yet in the
 * copy.
 */
#include "widgets/refdata/dataeditorwindow.h"

#include "core/refdata/dataeditorcommands.h"
#include "core/refdata/textfile.h"
#include "widgets/common/messages.h"
#include "widgets/refdata/dataeditorlayout.h"
#include "widgets/refdata/referencewindow.h"
#include "widgets/refdata/stringgrid.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <variant>

namespace karteno {

using namespace dataeditor;

namespace {

// The selected rows of a grid, from the top to the bottom selected row; the
// current row when nothing is selected; the heading row of an empty grid.
RowSpan selectedRows(const StringGrid *grid)
{
    if (grid->rowCount() == 0)
        return {-1, -1};
    const QList<QTableWidgetSelectionRange> ranges = grid->selectedRanges();
    if (ranges.isEmpty()) {
        // Without a current cell currentRow() is -1, which becomes the first row.
        const int row = std::max(grid->currentRow(), 0);
        return {row, row};
    }
    RowSpan span{ranges.first().topRow(), ranges.first().bottomRow()};
    // The ranges come in no promised order and may have gaps: ranges 5 to 6 and 2 to 3 give the
    // span 2 to 6, rows between them included.
    for (const QTableWidgetSelectionRange &range : ranges) {
        span.top = std::min<qsizetype>(span.top, range.topRow());
        span.bottom = std::max<qsizetype>(span.bottom, range.bottomRow());
    }
    return span;
}

// Makes the parts of the window from its layout, row by row, and connects
// each button to its command.
class Builder {
public:
    explicit Builder(DataEditorWindow &window) : window_(window) {}

    void add(const Label &label) { addLabel(&window_, controlName(label.part), label.text, label.place); }

    // The pieces at their places, the whole named as one label and letting
    // clicks through.
    void add(const GappedLabel &label)
    {
        auto *gapped = new QWidget(&window_);
        gapped->setObjectName(controlName(label.part));
        gapped->setAttribute(Qt::WA_TransparentForMouseEvents);
        int width = 0;
        for (const auto &[left, text] : label.pieces) {
            QLabel *piece = addLabel(gapped, QString(), text, {left, 0});
            // The right edge of the rightmost piece gives the width: a piece at 234 that is 40
            // wide makes 274.
            width = std::max(width, left + piece->width());
        }
        gapped->setGeometry(label.place.x(), label.place.y(), width, 13);
    }

    void add(const CoefficientField &field)
    {
        // The coefficient's line is its index in the array; at() throws for a line outside 0 to 5.
        coefficientEdits.at(static_cast<std::size_t>(coefficientLine(field.line))) =
            addEdit(&window_, controlName(field.line), field.text, field.place);
    }

    void add(const Grid &grid)
    {
        auto *made = new StringGrid(controlName(grid.part), &window_);
        made->setGeometry(grid.place);
        made->setCellSizes(grid.columnWidths, gridRowHeight);
        made->setRowSizingAnywhere(true);
        (grid.part == Part::girderGrid ? girderGrid : railGrid) = made;
    }

    void add(const Button &button)
    {
        QPushButton *made = addButton(&window_, controlName(button.part), button.caption, button.place);
        QObject::connect(made, &QPushButton::clicked, &window_, button.command.run);
    }

    void add(const Box &box)
    {
        auto *frame = new QFrame(&window_);
        frame->setObjectName(controlName(box.part));
        frame->setGeometry(box.place);
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        // A plain QFrame leaves its background unpainted, so the palette colour set below would
        // not show without this.
        frame->setAutoFillBackground(true);
        QPalette fill = frame->palette();
        fill.setColor(QPalette::Window, box.fill);
        frame->setPalette(fill);
    }

    void add(const Note &note)
    {
        auto *made = new QLabel(note.text, &window_);
        made->setObjectName(controlName(note.part));
        made->setToolTip(note.toolTip);
        // Sizes the label to its two lines first, as only that height is kept. The width is then
        // fixed at 370 - 3 - 256 = 111.
        made->adjustSize();
        made->setGeometry(noteLeft, note.top, coefficientBoxLeft - 3 - noteLeft, made->height());
    }

    // The controls belong to the window as its children; these pointers only hand them to the
    // constructor before the builder goes.
    StringGrid *girderGrid = nullptr;
    StringGrid *railGrid = nullptr;
    std::array<QLineEdit *, 6> coefficientEdits{};

private:
    DataEditorWindow &window_;
};

} // namespace

// The program's first version made the window in FormCreate.
DataEditorWindow::DataEditorWindow(Session &session, QWidget *parent)
    : QWidget(parent, Qt::Window), session_(session)
{
    setObjectName(controlName(Part::window));
    setWindowTitle(windowCaption);
    applyDesignFont(this);
    setClientSize(this, clientSize);
    Builder builder(*this);
    // The visit picks the add overload for the row's type. A new type in Row does not compile
    // until Builder has an overload for it.
    for (const Row &row : rows())
        std::visit([&builder](const auto &part) { builder.add(part); }, row);
    girderGrid_ = builder.girderGrid;
    railGrid_ = builder.railGrid;
    coefficientEdits_ = builder.coefficientEdits;

    // The grids, the pick lists and the coefficient fields come from the
    // lists through session.editor, which start-up has already filled.
    refreshView();

    // Connected after the first fill, because itemChanged is emitted for changes made by the
    // program as well as for typing.
    connect(girderGrid_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        keepCell(session_.editor.girderRows, item->row(), item->column(), item->text());
    });
    connect(railGrid_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        keepCell(session_.editor.railRows, item->row(), item->column(), item->text());
    });
    for (const Coefficient line : allCoefficients) {
        // The six coefficients are numbers: named as the field table names them.
        QLineEdit *edit = coefficientEdit(line);
        if (const FieldName *field = findFieldName(FieldRef::coefficient(line)))
            applyFieldName(edit, *field);
        // textEdited reports typing only, so the setText calls of refreshView do not write back
        // into the session.
        connect(edit, &QLineEdit::textEdited, this, [this, line, edit](const QString &text) {
            session_.editor.coefficientField(line) = halfWidthTyped(edit, text);
        });
    }
}

void DataEditorWindow::refreshView()
{
    // The current row is read before showRows refills the grid, so that the cursor can return to
    // it.
    showRows(girderGrid_, session_.editor.girderRows, girderHeadings, girderGrid_->currentRow());
    showRows(railGrid_, session_.editor.railRows, railHeadings, railGrid_->currentRow());
    for (const Coefficient line : allCoefficients)
        coefficientEdit(line)->setText(session_.editor.coefficientField(line));
}

void DataEditorWindow::showRows(StringGrid *grid, const QList<QStringList> &rows, const QStringList &headings,
                                int currentRow)
{
    grid->setTexts(headings, rows);
    if (grid->rowCount() == 0)
        return;
    // Moving the current cell here is not the user's doing, so the grid's signals are held back
    // until the function ends.
    const QSignalBlocker blocker(grid);
    // A row past the end goes to the last one, and -1 to the first: with 5 rows, 7 becomes 4.
    grid->moveCurrentCell(std::clamp(currentRow, 0, grid->rowCount() - 1),
                          std::max(grid->currentColumn(), 0));
}

void DataEditorWindow::keepCell(QList<QStringList> &rows, int row, int column, const QString &text)
{
    // A cell outside the stored rows is ignored, so a change in the heading row of an empty list
    // adds nothing.
    if (row < 0 || row >= rows.size() || column < 0)
        return;
    QStringList &cells = rows[row];
    // Stored rows may be shorter than the grid: for column 4 of a row with 2 cells, three empty
    // cells are added before the text is set.
    while (cells.size() <= column)
        cells.append(QString());
    cells[column] = text;
}

void DataEditorWindow::commitEdits()
{
    girderGrid_->commitEdit();
    railGrid_->commitEdit();
}

void DataEditorWindow::insertInto(StringGrid *grid, QList<QStringList> &rows, qsizetype columns)
{
    // Committed before the rows move; afterwards the open cell's row number could point to another
    // row.
    grid->commitEdit();
    const RowSpan selected = selectedRows(grid);
    insertRows(rows, columns, selected);
    // An empty grid gives a top of -1, which becomes row 0, the place of the first row.
    showRows(grid, rows, grid->headings(), static_cast<int>(std::max<qsizetype>(selected.top, 0)));
}

void DataEditorWindow::deleteFrom(StringGrid *grid, QList<QStringList> &rows, qsizetype columns)
{
    grid->commitEdit();
    const RowSpan selected = selectedRows(grid);
    deleteRows(rows, columns, selected);
    // The cursor stays where the deleted rows began. When those were the last ones, showRows
    // clamps it to the new last row.
    showRows(grid, rows, grid->headings(), static_cast<int>(selected.top));
}

void DataEditorWindow::cancelEdits()
{
    // Closes an open cell editor before the reset, so that its text cannot arrive later and
    // overwrite the restored rows.
    commitEdits();
    cancelDataEditor(session_.editor, session_.lists);
    refreshView();
    hide();
}

void DataEditorWindow::acceptEdits()
{
    commitEdits();
    // Stays false when acceptDataEditor throws. The window then stays open with its edits, and the
    // main window is not told of a change.
    bool written = false;
    QList<char32_t> replaced;
    runGuarded(this, [&] {
        replaced = acceptDataEditor(session_.startDirectory, session_.editor, session_.lists, session_.main,
                                    session_.designCase);
        written = true;
    });
    if (!written)
        return;
    emit mainStateChanged();
    hide();
    // The box gets the parent window as its parent, because this window is already hidden.
    if (!replaced.isEmpty())
        showInformation(parentWidget(), replacedCharactersMessage(replaced));
}

void DataEditorWindow::insertGirderRows()
{
    insertInto(girderGrid_, session_.editor.girderRows, girderHeadings.size());
}

void DataEditorWindow::deleteGirderRows()
{
    deleteFrom(girderGrid_, session_.editor.girderRows, girderHeadings.size());
}

void DataEditorWindow::insertRailRows()
{
    insertInto(railGrid_, session_.editor.railRows, railHeadings.size());
}

void DataEditorWindow::deleteRailRows()
{
    deleteFrom(railGrid_, session_.editor.railRows, railHeadings.size());
}

void DataEditorWindow::showEvent(QShowEvent *event)
{
    // Refilled at each showing, since the editor's copy may have changed while the window was
    // hidden.
    refreshView();
    QWidget::showEvent(event);
}

void DataEditorWindow::closeEvent(QCloseEvent *event)
{
    // Closing is no Cancel: the text of an open cell is kept, and the edits stay in
    // session_.editor for the next showing.
    commitEdits();
    QWidget::closeEvent(event);
}

} // namespace karteno
