#include "widgets/refdata/tablewindow.h"

#include "core/calc/numbers.h"
#include "widgets/common/messages.h"
#include "widgets/common/nametable.h"
#include "widgets/refdata/referencewindow.h"
#include "widgets/refdata/stringgrid.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace karteno {
namespace {

const NameTable<TablePart> &nameTable()
{
    static const NameTable<TablePart> table{
        {TablePart::loadHeading, u"Panel1"_s},   {TablePart::spanHeading, u"Panel2"_s},
        {TablePart::grid, u"StringGrid1"_s},     {TablePart::craneTypeGroup, u"RadioGroup1"_s},
        {TablePart::cancelButton, u"Button1"_s}, {TablePart::okButton, u"Button2"_s},
    };
    return table;
}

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

QString controlName(TablePart part)
{
    return nameTable().nameOf(part);
}

const std::vector<TablePart> &allTableParts()
{
    return nameTable().names();
}

const std::vector<TablePartCommand> &tablePartCommands()
{
    static const std::vector<TablePartCommand> table{
        {TablePart::grid, {u"StringGrid1Click"_s, &TableWindow::pickCell}},
        {TablePart::craneTypeGroup, {u"RadioGroup1Click"_s, &TableWindow::switchTable}},
        {TablePart::cancelButton, {u"Button1Click"_s, &TableWindow::cancel}},
        {TablePart::okButton, {u"Button2Click"_s, &TableWindow::acceptPick}},
    };
    return table;
}

const Handler<TableWindow> &tableWindowActivation()
{
    static const Handler<TableWindow> command{u"FormActivate"_s, &TableWindow::refillGrid};
    return command;
}

// The program's first version made the window in FormCreate.
TableWindow::TableWindow(Session &session, const TableWindowLayout &layout, QWidget *parent)
    : QWidget(parent, Qt::Window), session_(session), layout_(layout)
{
    setObjectName(layout_.objectName);
    setWindowTitle(layout_.caption);
    applyDesignFont(this);
    setClientSize(this, layout_.clientSize);
    addHeadingBox(this, controlName(TablePart::loadHeading), u"定格荷重(tf)"_s, layout_.loadHeading);
    addHeadingBox(this, controlName(TablePart::spanHeading), u"ｽﾊﾟﾝ(m)"_s, layout_.spanHeading);
    grid_ = new StringGrid(controlName(TablePart::grid), this);
    grid_->setUniformColumns(layout_.columns, layout_.columnWidth, rowHeight);
    grid_->setFixedColumns(fixedColumns);
    if (!layout_.craneTypes.isEmpty())
        createCraneTypeGroup();
    QPushButton *cancelButton =
        addButton(this, controlName(TablePart::cancelButton), u"キャンセル"_s, layout_.cancelButton);
    QPushButton *okButton = addButton(this, controlName(TablePart::okButton), u"ＯＫ"_s, layout_.okButton);

    sizeGrid(craneTypePosition());
    if (!layout_.refillsOnActivation)
        refillGrid();

    for (const TablePartCommand &entry : tablePartCommands()) {
        const auto run = entry.command.run;
        switch (entry.part) {
        case TablePart::grid: connect(grid_, &StringGrid::cellPicked, this, run); break;
        case TablePart::craneTypeGroup:
            if (craneTypes_) {
                connect(craneTypes_, &QButtonGroup::idToggled, this, [this, run](int, bool checked) {
                    if (checked)
                        (this->*run)();
                });
            }
            break;
        case TablePart::cancelButton: connect(cancelButton, &QPushButton::clicked, this, run); break;
        case TablePart::okButton: connect(okButton, &QPushButton::clicked, this, run); break;
        default: break;
        }
    }
}

void TableWindow::createCraneTypeGroup()
{
    auto *group = new QGroupBox(u"形式"_s, this);
    group->setObjectName(controlName(TablePart::craneTypeGroup));
    group->setGeometry(layout_.craneTypeGroup);
    craneTypes_ = new QButtonGroup(this);
    for (int position = 0; position < layout_.craneTypes.size(); ++position)
        craneTypes_->addButton(new QRadioButton(layout_.craneTypes.at(position), group), position);
    placeRadioItems(group, craneTypes_->buttons());
    craneTypes_->button(layout_.initialCraneType)->setChecked(true);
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
        (this->*tableWindowActivation().run)();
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
