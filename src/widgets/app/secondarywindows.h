#pragma once

#include "app/session.h"

class QWidget;

namespace karteno {

class TForm1;

// The three windows created hidden at start-up after the main window, in
// this order; they live as long as the main window (its children).
struct SecondaryWindows {
    QWidget *form2 = nullptr; // data editor
    QWidget *form3 = nullptr; // crane self-weight table
    QWidget *form4 = nullptr; // maximum wheel load table
};

// Creates the data editor TForm2 and the two table windows TForm3 and TForm4
// (refdata/tablewindow.h) hidden. Returns the messages of errors
// raised while they are created (for the standard error box).
SecondaryWindows createSecondaryWindows(Session &session, TForm1 &form1, QStringList &messages);

} // namespace karteno
