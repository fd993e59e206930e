#pragma once

// The arguments of a command line that can name no file of this system:
// bytes that are not UTF-8 on POSIX systems (Qt would give the program U+FFFD
// in their place, and a file would be written under another name), an
// unpaired surrogate on Windows. Both programs refuse them before anything
// else, judged on the arguments as the system gave them: on POSIX the bytes
// of argv, on Windows the UTF-16 of the command line
// (argumentnames_posix.cpp, argumentnames_windows.cpp).

#include <QString>

#include <vector>

namespace karteno {

struct InvalidNameArgument {
    QString text;    // the argument as the program's text holds it (QCoreApplication::arguments())
    QString message; // why it names no file, the argument shown with its bad bytes or units escaped
};

// The arguments after the program's name that name no file, in order.
std::vector<InvalidNameArgument> invalidNameArguments(int argc, char **argv);

} // namespace karteno
