#include "widgets/app/sectionwindow.h"

#include "core/calc/calculate.h"
#include "core/calc/judgement.h"
#include "core/calc/numbers.h"
#include "paint/app/inputdiagram.h"
#include "widgets/common/messages.h"
#include "widgets/refdata/referencewindow.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace karteno {
namespace {

enum Column { name, weight, bending, shear, deflection, fb, buckling, judgement, remark, columnCount };

const QColor ngGrey(128, 128, 128);

QStringList rowTexts(const SectionRow &row)
{
    QStringList texts(columnCount);
    texts[name] = row.name;
    texts[weight] = row.weight;
    if (row.ratios) {
        texts[bending] = ratioText(row.ratios->bending);
        texts[shear] = ratioText(row.ratios->shear);
        texts[deflection] = ratioText(row.ratios->deflection);
        texts[fb] = formatNumber(row.fb);
        texts[buckling] = row.buckling ? u"○"_s : QString();
        texts[judgement] = judgementText(row.passes());
    }
    texts[remark] = row.lightest ? u"最も軽い OK の断面"_s : row.note();
    return texts;
}

QTableWidgetItem *cell(const QString &text, Column column)
{
    auto *item = new QTableWidgetItem(text); // owned by the table
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    const bool leftAligned = column == name || column == remark;
    item->setTextAlignment(Qt::AlignVCenter | (leftAligned ? Qt::AlignLeft : Qt::AlignRight));
    if (column == buckling || column == judgement)
        item->setTextAlignment(Qt::AlignCenter);
    return item;
}

// The first row whose failure is not Calculate's own, or the first row.
const SectionRow &failureToShow(const SectionSelection &selection)
{
    for (const SectionRow &row : selection.rows)
        if (!row.calculateFailure)
            return row;
    return selection.rows.front();
}

} // namespace

QStringList sectionTableHeadings()
{
    return {u"部材名"_s,
            u"w\n(kg/m)"_s,
            u"曲げ\nσx/fb+σy/ft"_s,
            u"せん断\nτ/fs"_s,
            u"たわみ\nδ÷(L/n)"_s,
            u"fb\n(kN/cm2)"_s,
            u"横座屈\nlb>maxlb"_s,
            u"判定"_s,
            u"備考"_s};
}

SectionSelectionWindow::SectionSelectionWindow(const Session &session, QWidget *parent)
    : QWidget(parent, Qt::Window), session_(session)
{
    setObjectName(u"SectionWindow"_s);
    setWindowTitle(u"断面選定"_s);
    applyDesignFont(this);

    railLabel_ = new QLabel(this);
    railLabel_->setObjectName(u"RailLabel"_s);
    auto *methodLabel = new QLabel(u"許容曲げ応力度 fb："_s, this);
    methodBox_ = new QComboBox(this);
    methodBox_->setObjectName(u"MethodBox"_s);
    methodBox_->addItem(u"チェック⑦ (fba・fbb)"_s, int(BendingMethod::old));
    methodBox_->addItem(u"告示第1024号"_s, int(BendingMethod::notification));
    methodBox_->addItem(u"AIJ 2005"_s, int(BendingMethod::aij2005));

    table_ = new QTableWidget(0, columnCount, this);
    table_->setObjectName(u"SectionTable"_s);
    table_->setHorizontalHeaderLabels(sectionTableHeadings());
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    chooseButton_ = addButton(this, u"ChooseButton"_s, u"選択"_s, {0, 0, 75, 24});
    closeButton_ = addButton(this, u"CloseButton"_s, u"閉じる"_s, {0, 0, 75, 24});
    chooseButton_->setDefault(true);

    const int margin = 8;
    railLabel_->move(margin, margin + 3);
    methodLabel->adjustSize();
    methodLabel->move(200, margin + 3);
    methodBox_->setGeometry(200 + methodLabel->width() + 4, margin, 160, 22);
    table_->move(margin, 38);

    connect(table_, &QTableWidget::cellDoubleClicked, this, [this] { chooseCurrentRow(); });
    connect(chooseButton_, &QPushButton::clicked, this, &SectionSelectionWindow::chooseCurrentRow);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::hide);
    connect(methodBox_, &QComboBox::activated, this, &SectionSelectionWindow::methodChanged);
}

BendingMethod SectionSelectionWindow::method() const
{
    return static_cast<BendingMethod>(methodBox_->currentData().toInt());
}

void SectionSelectionWindow::setMethod(BendingMethod method)
{
    methodBox_->setCurrentIndex(methodBox_->findData(int(method)));
}

bool SectionSelectionWindow::recompute()
{
    SectionSelection selection = selectSections(session_, method());
    if (selection.rows.empty()) {
        showInformation(parentWidget(), u"部材の一覧が空です。"_s);
        return false;
    }
    if (selection.everyEntryFailed()) {
        const SectionRow &why = failureToShow(selection);
        if (why.calculateFailure)
            showInformation(parentWidget(), why.calculateFailure->lines());
        else
            showError(parentWidget(), why.failure);
        return false;
    }
    selection_ = std::move(selection);
    fillTable();
    return true;
}

void SectionSelectionWindow::methodChanged()
{
    runGuarded(this, [this] { recompute(); });
}

void SectionSelectionWindow::fillTable()
{
    railLabel_->setText(u"レール：%1"_s.arg(selection_.rail));
    railLabel_->adjustSize();
    table_->clearContents();
    table_->setRowCount(int(selection_.rows.size()));
    QFont bold = font();
    bold.setBold(true);
    for (int r = 0; r < table_->rowCount(); ++r) {
        const SectionRow &row = selection_.rows[std::size_t(r)];
        const QStringList texts = rowTexts(row);
        for (int c = 0; c < columnCount; ++c) {
            QTableWidgetItem *item = cell(texts[c], Column(c));
            if (!row.passes())
                item->setForeground(c == judgement ? ngRed : ngGrey);
            if (row.lightest) {
                item->setBackground(lightYellow);
                item->setFont(bold);
            }
            table_->setItem(r, c, item);
        }
    }
    table_->resizeColumnsToContents();
    table_->resizeRowsToContents();
    table_->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
    for (int c = 0; c < columnCount; ++c)
        table_->setColumnWidth(c, table_->columnWidth(c) + 8);

    const auto lightest = std::find_if(selection_.rows.begin(), selection_.rows.end(),
                                       [](const SectionRow &row) { return row.lightest; });
    const int current = lightest == selection_.rows.end() ? 0 : int(lightest - selection_.rows.begin());
    table_->setCurrentCell(current, 0);
    table_->selectRow(current);

    // The table shows every column without a horizontal scroll bar and about
    // sixteen rows; the buttons sit below it on the right.
    const int margin = 8;
    int width = table_->frameWidth() * 2 + table_->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < columnCount; ++c)
        width += table_->columnWidth(c);
    const int rows = std::min(16, table_->rowCount());
    const int height =
        table_->frameWidth() * 2 + table_->horizontalHeader()->height() + rows * table_->rowHeight(0);
    table_->resize(width, height);
    const int buttonsTop = table_->y() + height + margin;
    closeButton_->move(margin + width - closeButton_->width(), buttonsTop);
    chooseButton_->move(closeButton_->x() - margin - chooseButton_->width(), buttonsTop);
    const int minimumWidth = methodBox_->x() + methodBox_->width() + margin;
    resize(std::max(minimumWidth, margin * 2 + width), buttonsTop + closeButton_->height() + margin);
}

void SectionSelectionWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (QTableWidgetItem *current = table_->currentItem())
        table_->scrollToItem(current, QAbstractItemView::PositionAtCenter);
}

void SectionSelectionWindow::chooseCurrentRow()
{
    const int current = table_->currentRow();
    if (current < 0 || current >= int(selection_.rows.size()))
        return;
    const int entry = selection_.rows[std::size_t(current)].entry;
    hide();
    emit girderChosen(entry);
}

} // namespace karteno
