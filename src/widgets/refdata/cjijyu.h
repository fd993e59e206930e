#pragma once

// cjijyu (クレーン自重, crane self weight) is the unit name of TForm3 from the
// program's first version; it is kept on purpose.

#include "app/session.h"

#include <QWidget>

class QPushButton;

namespace karteno {

class StringGrid;

// The crane self-weight window "クレーン自重Ｇ": a built-in table of crane
// self weights (tf) by rated load and span. A picked value, turned into kN,
// goes into the main window's field of G with OK. Created hidden; closing only
// hides it, with its grid, current cell and edits kept.
class TForm3 : public QWidget {
    Q_OBJECT
public:
    // A window of its own, owned by the main window `parent`.
    TForm3(Session &session, QWidget *parent);

    // Picks the current cell: pickedCraneWeight := its value in kN.
    void StringGrid1Click();
    // キャンセル
    void Button1Click();
    // ＯＫ: G := the picked value, then the window closes.
    void Button2Click();

signals:
    // The main window's state was changed: the main window shows it afresh.
    void mainStateChanged();

private:
    void FormCreate();

    Session &session_;
    StringGrid *StringGrid1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
};

} // namespace karteno
