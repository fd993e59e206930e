#pragma once

#include <QFont>

namespace karteno {

// The sheet's font: Arial where it is installed; the characters it lacks (all
// Japanese text) come from the installed Japanese font.
QFont reportFont(int pointSize, bool underlined = false);

} // namespace karteno
