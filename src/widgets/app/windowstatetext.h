#pragma once

#include <QString>

namespace karteno {

class MainWindow;

// What the main window shows, read from its controls, as name=value lines:
// the start directory, the current project file, the size, the input fields,
// index, entry count and text of both pick lists, and the check box, each
// under its control's object name (Edit1 to Edit13, ComboBox1, ComboBox2,
// CheckBox1). The package test reads it from `karteno --print-state FILE.ktn`.
QString windowStateText(MainWindow &mainWindow);

} // namespace karteno
