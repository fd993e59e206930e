#pragma once

#include <QString>

namespace karteno {

// What a path names, after its symbolic links, as the safe writer sorts it:
// a device or a FIFO is written directly, a regular file or a new name is
// replaced, a socket is refused. On Windows the reserved device names (NUL,
// CON, PRN, AUX, COM1 to COM9, LPT1 to LPT9, with any extension, in any
// folder) and the \\.\ device paths are devices. The POSIX and the Windows
// answers are in filekind_posix.cpp and filekind_windows.cpp, with
// ignoreFileSizeSignal (safefile.h), which has nothing to do on Windows.
enum class FileKind { Missing, Regular, Other, DeviceOrFifo, Socket };

FileKind fileKindOf(const QString &path);

} // namespace karteno
