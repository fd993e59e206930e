#include "refdata/syarin.h"

#include "calc/numbers.h"
#include "common/messages.h"
#include "refdata/referencewindow.h"
#include "refdata/stringgrid.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace karteno {
namespace {

constexpr int gridLeft = 8;
constexpr int gridTop = 24;
constexpr int gridWidth = 580;

// The items of a radio group share the room inside its frame below the
// caption, one row each, as a radio group lays out its items.
void placeRadioItems(QGroupBox *group, const QList<QAbstractButton *> &items)
{
    group->ensurePolished();
    const QRect contents = group->contentsRect();
    const int rowHeight = contents.height() / static_cast<int>(items.size());
    for (int position = 0; position < items.size(); ++position)
        items.at(position)->setGeometry(contents.left() + 4, contents.top() + rowHeight * position,
                                        contents.width() - 4, rowHeight);
}

} // namespace

TForm4::TForm4(Session &session, QWidget *parent) : QWidget(parent, Qt::Window), session_(session)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("最大車輪圧"));
    applyDesignFont(this);
    setClientSize(this, {596, 321}); // 604 × 355 with frame and caption
    addHeadingBox(this, QStringLiteral("Panel1"), QStringLiteral("定格荷重(tf)"), {9, 8, 73, 17});
    addHeadingBox(this, QStringLiteral("Panel2"), QStringLiteral("ｽﾊﾟﾝ(m)"), {81, 8, 505, 17});
    StringGrid1 = new StringGrid(QStringLiteral("StringGrid1"), this);
    StringGrid1->setUniformColumns(16, 35, 20);
    StringGrid1->setFixedColumns(2);

    RadioGroup1 = new QGroupBox(QStringLiteral("形式"), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setGeometry(8, 265, 106, 51);
    radioItems_ = new QButtonGroup(this);
    const QString items[] = {QStringLiteral("高速形"), QStringLiteral("普通・低速形")};
    for (int position = 0; position < 2; ++position)
        radioItems_->addButton(new QRadioButton(items[position], RadioGroup1), position);
    placeRadioItems(RadioGroup1, radioItems_->buttons());

    Button1 = addButton(this, QStringLiteral("Button1"), QStringLiteral("キャンセル"), {425, 285, 78, 24});
    Button2 = addButton(this, QStringLiteral("Button2"), QStringLiteral("ＯＫ"), {520, 285, 65, 24});

    // Created with "普通・低速形" chosen and the grid sized for its rows, but
    // empty until the first activation.
    radioItems_->button(1)->setChecked(true);
    setGridRows(CraneType::NormalLowSpeed);

    connect(radioItems_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            RadioGroup1Click();
    });
    connect(StringGrid1, &StringGrid::cellPicked, this, &TForm4::StringGrid1Click);
    connect(Button1, &QPushButton::clicked, this, &TForm4::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm4::Button2Click);
}

int TForm4::radioGroup1ItemIndex() const
{
    return radioItems_->checkedId();
}

void TForm4::setRadioGroup1ItemIndex(int position)
{
    if (QAbstractButton *item = radioItems_->button(position))
        item->setChecked(true);
}

void TForm4::setGridRows(CraneType type)
{
    const QSignalBlocker blocker(StringGrid1);
    StringGrid1->setRowCount(static_cast<int>(wheelLoadTable(type).size()) - 1);
    StringGrid1->setGeometry(gridLeft, gridTop, gridWidth, wheelLoadGridHeight(type));
}

bool TForm4::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(event);
}

void TForm4::FormActivate()
{
    StringGrid1->setTexts(wheelLoadTable(craneTypeAt(radioGroup1ItemIndex())));
}

void TForm4::RadioGroup1Click()
{
    const CraneType type = craneTypeAt(radioGroup1ItemIndex());
    setGridRows(type);
    StringGrid1->setTexts(wheelLoadTable(type));
}

void TForm4::StringGrid1Click()
{
    const QString cellText = StringGrid1->text(StringGrid1->currentRow(), StringGrid1->currentColumn());
    runGuarded(this, [&] { pickTableCell(session_.pickedWheelLoad, cellText); });
}

void TForm4::Button1Click()
{
    hide();
}

void TForm4::Button2Click()
{
    session_.main.input(Input::tableWheelLoad) = formatNumber(session_.pickedWheelLoad);
    emit mainStateChanged();
    hide();
}

} // namespace karteno
