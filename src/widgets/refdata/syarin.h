#pragma once

// syarin (車輪, wheels) is the unit name of the wheel-load table TForm4 from
// the program's first version; it is kept on purpose.

#include "app/session.h"
#include "refdata/tables.h"

#include <QWidget>

class QButtonGroup;
class QGroupBox;
class QPushButton;

namespace karteno {

class StringGrid;

// The maximum wheel load window "最大車輪圧": the built-in wheel load tables
// (tf) of the two crane types, chosen in RadioGroup1 "形式". A picked value,
// turned into kN, goes into the main window's field of P with OK. Every
// activation gives the grid the table of the chosen type again. Created
// hidden with "普通・低速形" chosen; closing only hides it.
class TForm4 : public QWidget {
    Q_OBJECT
public:
    // A window of its own, owned by the main window `parent`.
    TForm4(Session &session, QWidget *parent);

    // The chosen position of RadioGroup1: 0 "高速形", 1 "普通・低速形".
    int radioGroup1ItemIndex() const;
    void setRadioGroup1ItemIndex(int position);

    // Fills the grid with the table of the chosen type.
    void FormActivate();
    // Row count, grid height and table of the chosen type.
    void RadioGroup1Click();
    // Picks the current cell: pickedWheelLoad := its value in kN.
    void StringGrid1Click();
    // キャンセル
    void Button1Click();
    // ＯＫ: P := the picked value, then the window closes.
    void Button2Click();

protected:
    bool event(QEvent *event) override;

signals:
    // The main window's state was changed: the main window shows it afresh.
    void mainStateChanged();

private:
    void setGridRows(CraneType type);

    Session &session_;
    StringGrid *StringGrid1 = nullptr;
    QGroupBox *RadioGroup1 = nullptr;
    QButtonGroup *radioItems_ = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
};

} // namespace karteno
