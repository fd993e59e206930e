#include "widgets/refdata/dataeditorwindow.h"

#include "core/refdata/dataeditorcommands.h"
#include "core/refdata/textfile.h"
#include "widgets/common/messages.h"
#include "widgets/refdata/referencewindow.h"
#include "widgets/refdata/stringgrid.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace karteno {
namespace {

const QList<int> girderColumnWidths{114, 43, 43, 41, 43, 43, 45, 44};
const QList<int> railColumnWidths{47, 47, 40, 40, 40};
constexpr int rowHeight = 24;

// The selected rows of a grid, from the top to the bottom selected row; the
// current row when nothing is selected; the heading row of an empty grid.
RowSpan selectedRows(const StringGrid *grid)
{
    if (grid->rowCount() == 0)
        return {-1, -1};
    const QList<QTableWidgetSelectionRange> ranges = grid->selectedRanges();
    if (ranges.isEmpty()) {
        const int row = std::max(grid->currentRow(), 0);
        return {row, row};
    }
    RowSpan span{ranges.first().topRow(), ranges.first().bottomRow()};
    for (const QTableWidgetSelectionRange &range : ranges) {
        span.top = std::min<qsizetype>(span.top, range.topRow());
        span.bottom = std::max<qsizetype>(span.bottom, range.bottomRow());
    }
    return span;
}

// A label whose text has gaps where edit fields stand: its pieces at their
// places, the whole named as one label and letting clicks through.
QWidget *addGappedLabel(QWidget *parent, const QString &name, QPoint place,
                        std::initializer_list<std::pair<int, QString>> pieces)
{
    auto *label = new QWidget(parent);
    label->setObjectName(name);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    int width = 0;
    for (const auto &[left, text] : pieces) {
        QLabel *piece = addLabel(label, QString(), text, {left, 0});
        width = std::max(width, left + piece->width());
    }
    label->setGeometry(place.x(), place.y(), width, 13);
    return label;
}

// The notes beside the coefficients stand between the rail grid and the
// coefficient box.
constexpr int coefficientNoteLeft = 256;
constexpr int coefficientBoxLeft = 370;

// A note of two short lines beside a coefficient, with the whole statement
// as its tooltip.
QLabel *addCoefficientNote(QWidget *parent, const QString &name, const QString &text, int top,
                           const QString &toolTip)
{
    auto *note = new QLabel(text, parent);
    note->setObjectName(name);
    note->setToolTip(toolTip);
    note->adjustSize();
    note->setGeometry(coefficientNoteLeft, top, coefficientBoxLeft - 3 - coefficientNoteLeft, note->height());
    return note;
}

// What the program multiplies by the two horizontal coefficients, and how
// the standard reads them.
const QString brakingNoteToolTip = QStringLiteral(
    "制動力係数：最大車輪圧 Pa（衝撃係数は掛けない）に掛けて、③の走行方向の水平力 H=Pa×係数（1車輪当り）と"
    "支持柱の Rmax=(2-a/L)×Pa×係数 を求めます。\n"
    "日本建築学会 鋼構造設計規準 3.3 の読み（二次資料 imayomu-kentiku.jp/?p=4907 による）："
    "走行方向の水平力は制動輪の車輪荷重の 15%。同梱の値 0.1 はこの読みと異なります。");
const QString lateralNoteToolTip = QStringLiteral(
    "直角水平力係数：最大車輪圧 Pa に掛けて、④の直角方向の水平力 H=Pa×係数（1車輪当り）と Rmax、"
    "受梁の弱軸の My（⑦の σy）を求めます。\n"
    "日本建築学会 鋼構造設計規準 3.3 の読み（二次資料による）："
    "直角方向の水平力は車輪荷重の 10% で、両側の受梁に同時に作用します。同梱の値 0.15 "
    "はこの読みと異なります。");

} // namespace

DataEditorWindow::DataEditorWindow(Session &session, QWidget *parent)
    : QWidget(parent, Qt::Window), session_(session)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("ﾃﾞｰﾀ編集"));
    applyDesignFont(this);
    setClientSize(this, {516, 365}); // 524 × 399 with frame and caption

    addLabel(this, QStringLiteral("Label6"), QStringLiteral("梁受け材"), {13, 10});
    addGappedLabel(this, QStringLiteral("Label5"), {96, 10},
                   {{0, QStringLiteral("基準強度")},
                    {84, QStringLiteral("N/mm2")},
                    {128, QStringLiteral("ヤング係数")},
                    {234, QStringLiteral("kN/cm2")}});
    coefficientEdit(Coefficient::baseStrength) =
        addEdit(this, controlName(Coefficient::baseStrength), QStringLiteral("235"), {147, 6, 30, 21});
    coefficientEdit(Coefficient::youngModulus) =
        addEdit(this, controlName(Coefficient::youngModulus), QString(), {282, 6, 45, 21});

    girderGrid_ = new StringGrid(QStringLiteral("StringGrid1"), this);
    girderGrid_->setGeometry(9, 30, 445, 150);
    girderGrid_->setCellSizes(girderColumnWidths, rowHeight);
    girderGrid_->setRowSizingAnywhere(true);
    QPushButton *insertGirderButton =
        addButton(this, QStringLiteral("Button3"), QStringLiteral("行挿入"), {460, 120, 50, 24});
    QPushButton *deleteGirderButton =
        addButton(this, QStringLiteral("Button4"), QStringLiteral("行削除"), {460, 155, 50, 24});

    addLabel(this, QStringLiteral("Label7"), QStringLiteral("レール材"), {11, 190});
    railGrid_ = new StringGrid(QStringLiteral("StringGrid2"), this);
    railGrid_->setGeometry(9, 205, 240, 150);
    railGrid_->setCellSizes(railColumnWidths, rowHeight);
    railGrid_->setRowSizingAnywhere(true);
    QPushButton *insertRailButton =
        addButton(this, QStringLiteral("Button5"), QStringLiteral("行挿入"), {255, 295, 50, 24});
    QPushButton *deleteRailButton =
        addButton(this, QStringLiteral("Button6"), QStringLiteral("行削除"), {255, 330, 50, 24});

    buildCoefficientArea();
    QPushButton *cancelButton =
        addButton(this, QStringLiteral("Button1"), QStringLiteral("キャンセル"), {445, 300, 65, 24});
    QPushButton *okButton =
        addButton(this, QStringLiteral("Button2"), QStringLiteral("ＯＫ"), {445, 330, 65, 24});

    // The grids, the pick lists and the coefficient fields come from the
    // lists through session.editor, which start-up has already filled.
    refreshView();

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
        connect(edit, &QLineEdit::textEdited, this, [this, line, edit](const QString &text) {
            session_.editor.coefficientField(line) = halfWidthTyped(edit, text);
        });
    }
    connect(cancelButton, &QPushButton::clicked, this, &DataEditorWindow::cancelEdits);
    connect(okButton, &QPushButton::clicked, this, &DataEditorWindow::acceptEdits);
    connect(insertGirderButton, &QPushButton::clicked, this, &DataEditorWindow::insertGirderRows);
    connect(deleteGirderButton, &QPushButton::clicked, this, &DataEditorWindow::deleteGirderRows);
    connect(insertRailButton, &QPushButton::clicked, this, &DataEditorWindow::insertRailRows);
    connect(deleteRailButton, &QPushButton::clicked, this, &DataEditorWindow::deleteRailRows);
}

void DataEditorWindow::buildCoefficientArea()
{
    auto *Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(370, 188, 139, 100);
    Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Shape1->setAutoFillBackground(true);
    QPalette green = Shape1->palette();
    green.setColor(QPalette::Window, QColor(204, 255, 204));
    Shape1->setPalette(green);

    addLabel(this, QStringLiteral("Label1"), QStringLiteral("衝撃係数"), {387, 195});
    coefficientEdit(Coefficient::impactFactor) =
        addEdit(this, controlName(Coefficient::impactFactor), QStringLiteral("1.2"), {463, 192, 35, 21});
    addLabel(this, QStringLiteral("Label2"), QStringLiteral("制動力係数"), {379, 219});
    coefficientEdit(Coefficient::brakingFactor) =
        addEdit(this, controlName(Coefficient::brakingFactor), QStringLiteral("0.1"), {464, 215, 35, 21});
    addLabel(this, QStringLiteral("Label3"), QStringLiteral("直角水平力係数"), {374, 244});
    coefficientEdit(Coefficient::lateralFactor) =
        addEdit(this, controlName(Coefficient::lateralFactor), QStringLiteral("0.15"), {463, 239, 35, 21});
    addCoefficientNote(this, QStringLiteral("BrakingFactorNote"),
                       QStringLiteral("Pa×係数＝走行方向\n規準3.3：制動輪15%"), 211, brakingNoteToolTip);
    addCoefficientNote(this, QStringLiteral("LateralFactorNote"),
                       QStringLiteral("Pa×係数＝直角方向\n規準3.3：車輪10%"), 238, lateralNoteToolTip);
    addGappedLabel(this, QStringLiteral("Label4"), {376, 266},
                   {{0, QStringLiteral("たわみδ=1/")}, {99, QStringLiteral("以下")}});
    coefficientEdit(Coefficient::deflectionLimit) =
        addEdit(this, controlName(Coefficient::deflectionLimit), QStringLiteral("1200"), {437, 263, 35, 21});
}

void DataEditorWindow::refreshView()
{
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
    const QSignalBlocker blocker(grid);
    grid->moveCurrentCell(std::clamp(currentRow, 0, grid->rowCount() - 1),
                          std::max(grid->currentColumn(), 0));
}

void DataEditorWindow::keepCell(QList<QStringList> &rows, int row, int column, const QString &text)
{
    if (row < 0 || row >= rows.size() || column < 0)
        return;
    QStringList &cells = rows[row];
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
    grid->commitEdit();
    const RowSpan selected = selectedRows(grid);
    insertRows(rows, columns, selected);
    showRows(grid, rows, grid->headings(), static_cast<int>(std::max<qsizetype>(selected.top, 0)));
}

void DataEditorWindow::deleteFrom(StringGrid *grid, QList<QStringList> &rows, qsizetype columns)
{
    grid->commitEdit();
    const RowSpan selected = selectedRows(grid);
    deleteRows(rows, columns, selected);
    showRows(grid, rows, grid->headings(), static_cast<int>(selected.top));
}

void DataEditorWindow::cancelEdits()
{
    commitEdits();
    cancelDataEditor(session_.editor, session_.lists);
    refreshView();
    hide();
}

void DataEditorWindow::acceptEdits()
{
    commitEdits();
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
    refreshView();
    QWidget::showEvent(event);
}

void DataEditorWindow::closeEvent(QCloseEvent *event)
{
    commitEdits();
    QWidget::closeEvent(event);
}

} // namespace karteno
