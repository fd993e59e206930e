#include "widgets/refdata/tablewindow.h"

#include "core/calc/numbers.h"
#include "widgets/common/messages.h"
#include "widgets/refdata/referencewindow.h"
#include "widgets/refdata/stringgrid.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace karteno {
namespace {

// The parts of both windows, by the names they have always had.
const QString loadHeadingName = QStringLiteral("Panel1");
const QString spanHeadingName = QStringLiteral("Panel2");
const QString gridName = QStringLiteral("StringGrid1");
const QString craneTypeGroupName = QStringLiteral("RadioGroup1");
const QString cancelButtonName = QStringLiteral("Button1");
const QString okButtonName = QStringLiteral("Button2");

constexpr int rowHeight = 20;
constexpr int fixedColumns = 2; // the main and the auxiliary hoist's loads

// The items of a radio group share the room inside its frame below the
// caption, one row each, as a radio group lays out its items.
void placeRadioItems(QGroupBox *group, const QList<QAbstractButton *> &items)
{
    group->ensurePolished();
    const QRect contents = group->contentsRect();
    const int itemHeight = contents.height() / static_cast<int>(items.size());
    for (int position = 0; position < items.size(); ++position)
        items.at(position)->setGeometry(contents.left() + 4, contents.top() + itemHeight * position,
                                        contents.width() - 4, itemHeight);
}

} // namespace

TableWindow::TableWindow(Session &session, const TableWindowLayout &layout, QWidget *parent)
    : QWidget(parent, Qt::Window), session_(session), layout_(layout)
{
    setObjectName(layout_.objectName);
    setWindowTitle(layout_.caption);
    applyDesignFont(this);
    setClientSize(this, layout_.clientSize);
    addHeadingBox(this, loadHeadingName, QStringLiteral("定格荷重(tf)"), layout_.loadHeading);
    addHeadingBox(this, spanHeadingName, QStringLiteral("ｽﾊﾟﾝ(m)"), layout_.spanHeading);
    grid_ = new StringGrid(gridName, this);
    grid_->setUniformColumns(layout_.columns, layout_.columnWidth, rowHeight);
    grid_->setFixedColumns(fixedColumns);
    if (!layout_.craneTypes.isEmpty())
        createCraneTypeGroup();
    QPushButton *cancelButton =
        addButton(this, cancelButtonName, QStringLiteral("キャンセル"), layout_.cancelButton);
    QPushButton *okButton = addButton(this, okButtonName, QStringLiteral("ＯＫ"), layout_.okButton);

    sizeGrid(craneTypePosition());
    if (!layout_.refillsOnActivation)
        refillGrid();

    connect(grid_, &StringGrid::cellPicked, this, &TableWindow::pickCell);
    connect(cancelButton, &QPushButton::clicked, this, &TableWindow::cancel);
    connect(okButton, &QPushButton::clicked, this, &TableWindow::acceptPick);
}

void TableWindow::createCraneTypeGroup()
{
    auto *group = new QGroupBox(QStringLiteral("形式"), this);
    group->setObjectName(craneTypeGroupName);
    group->setGeometry(layout_.craneTypeGroup);
    craneTypes_ = new QButtonGroup(this);
    for (int position = 0; position < layout_.craneTypes.size(); ++position)
        craneTypes_->addButton(new QRadioButton(layout_.craneTypes.at(position), group), position);
    placeRadioItems(group, craneTypes_->buttons());
    craneTypes_->button(layout_.initialCraneType)->setChecked(true);
    connect(craneTypes_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            switchTable();
    });
}

int TableWindow::craneTypePosition() const
{
    return craneTypes_ ? craneTypes_->checkedId() : -1;
}

void TableWindow::setCraneTypePosition(int position)
{
    if (!craneTypes_)
        return;
    if (QAbstractButton *item = craneTypes_->button(position))
        item->setChecked(true);
}

void TableWindow::sizeGrid(int position)
{
    const QSignalBlocker blocker(grid_);
    grid_->setRowCount(static_cast<int>(layout_.table(position).size()) - 1);
    grid_->setGeometry(QRect(layout_.gridPlace, QSize(layout_.gridWidth, layout_.gridHeight(position))));
}

bool TableWindow::event(QEvent *event)
{
    if (layout_.refillsOnActivation && event->type() == QEvent::WindowActivate)
        refillGrid();
    return QWidget::event(event);
}

void TableWindow::refillGrid()
{
    grid_->setTexts(layout_.table(craneTypePosition()));
}

void TableWindow::switchTable()
{
    const int position = craneTypePosition();
    sizeGrid(position);
    grid_->setTexts(layout_.table(position));
}

void TableWindow::pickCell()
{
    const QString cellText = grid_->text(grid_->currentRow(), grid_->currentColumn());
    runGuarded(this, [&] { pickTableCell(session_.*layout_.picked, cellText); });
}

void TableWindow::cancel()
{
    hide();
}

void TableWindow::acceptPick()
{
    session_.main.input(layout_.field) = formatNumber(session_.*layout_.picked);
    emit mainStateChanged();
    hide();
}

} // namespace karteno
