#pragma once

#include "core/app/session.h"

class QWidget;

namespace karteno {

class MainWindow;

// The three windows created hidden at start-up after the main window, in
// this order; they live as long as the main window (its children).
struct SecondaryWindows {
    QWidget *dataEditor = nullptr;
    QWidget *craneWeightWindow = nullptr; // the crane self-weight table
    QWidget *wheelLoadWindow = nullptr;   // the maximum wheel load table
};

// Creates the data editor and the two table windows (widgets/refdata/tablewindow.h)
// hidden. Returns the messages of errors raised while they are created (for
// the standard error box).
SecondaryWindows createSecondaryWindows(Session &session, MainWindow &mainWindow, QStringList &messages);

} // namespace karteno
