/*
 * Shows the crane self-weight table and carries a picked cell into the main window's field of G. A
 * click on the grid stores the value in session_.pickedCraneWeight; only OK copies it to the main
 * state and emits mainStateChanged. Cancel hides the window without undoing the pick.
 */
#include "refdata/cjijyu.h"

#include "calc/numbers.h"
#include "common/messages.h"
#include "refdata/referencewindow.h"
#include "refdata/stringgrid.h"
#include "refdata/tables.h"

#include <QPushButton>

namespace karteno {

TForm3::TForm3(Session &session, QWidget *parent) : QWidget(parent, Qt::Window), session_(session)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("クレーン自重Ｇ"));
    applyDesignFont(this);
    setClientSize(this, {475, 331}); // 483 × 365 with frame and caption
    addHeadingBox(this, QStringLiteral("Panel1"), QStringLiteral("定格荷重(tf)"), {11, 9, 84, 17});
    addHeadingBox(this, QStringLiteral("Panel2"), QStringLiteral("ｽﾊﾟﾝ(m)"), {93, 9, 370, 17});
    StringGrid1 = new StringGrid(QStringLiteral("StringGrid1"), this);
    StringGrid1->setGeometry(10, 25, 455, 257);
    StringGrid1->setUniformColumns(11, 40, 20);
    StringGrid1->setFixedColumns(2);
    Button1 = addButton(this, QStringLiteral("Button1"), QStringLiteral("キャンセル"), {320, 295, 65, 24});
    Button2 = addButton(this, QStringLiteral("Button2"), QStringLiteral("ＯＫ"), {400, 295, 65, 24});
    // The grid is filled before cellPicked is connected, so filling it cannot count as a pick.
    FormCreate();
    connect(StringGrid1, &StringGrid::cellPicked, this, &TForm3::StringGrid1Click);
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm3::Button2Click);
}

void TForm3::FormCreate()
{
    StringGrid1->setTexts(craneWeightTable());
}

void TForm3::StringGrid1Click()
{
    const QString cellText = StringGrid1->text(StringGrid1->currentRow(), StringGrid1->currentColumn());
    // Guarded, so that a cell whose text cannot be picked does not throw out of the click handler.
    runGuarded(this, [&] { pickTableCell(session_.pickedCraneWeight, cellText); });
}

void TForm3::Button1Click()
{
    hide();
}

void TForm3::Button2Click()
{
    // Writes the last value picked in this session, even when no cell was clicked since the window
    // was shown. The signal follows the write, so its receiver reads the new value.
    session_.main.input(Input::craneWeight) = formatNumber(session_.pickedCraneWeight);
    emit mainStateChanged();
    hide();
}

} // namespace karteno
