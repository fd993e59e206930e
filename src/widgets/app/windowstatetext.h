#pragma once

#include <QString>

namespace karteno {

class TForm1;

// What the main window shows, read from its controls, as name=value lines:
// the start directory, the current project file, the size, Edit1 to Edit13,
// index, entry count and text of both pick lists, and the check box. The
// package test reads it from `karteno --print-state FILE.ktn`.
QString windowStateText(TForm1 &form1);

} // namespace karteno
