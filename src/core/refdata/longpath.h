#pragma once

// Windows alone (longpath_windows.cpp): a path in the form that the system
// takes whatever its length, so that a file whose path is beyond MAX_PATH can
// be read and saved as any other.

#include <QString>

#include <string>

namespace karteno {

// The absolute path, cleaned, with backslashes and the prefix "\\?\" ("\\?\UNC\"
// for a server's share): "C:\Users\…" becomes "\\?\C:\Users\…".
std::wstring longPathName(const QString &path);

} // namespace karteno
