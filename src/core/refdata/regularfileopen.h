#pragma once

// What RegularFile (regularfile.h) does differently on each system: looking
// at a path and opening it for reading. regularfileopen_posix.cpp looks with
// stat, opens with O_NONBLOCK and looks again with fstat;
// regularfileopen_windows.cpp refuses the device names by their name, opens
// the rest with CreateFileW and looks at the open handle (GetFileType,
// GetFileInformationByHandle). Both give the same reasons for the same kind
// of file.

#include "core/refdata/regularfile.h"

#include <QFile>
#include <QString>

#include <memory>
#include <variant>

namespace karteno {

// The kinds of file that are not regular, each with its reason.
enum class NotRegularKind { Fifo, Device, Socket, Folder, Other };

// "FIFO (名前付きパイプ) は通常のファイルではありません。" and the like.
QString notRegularReason(NotRegularKind kind);

struct OpenedFile {
    std::unique_ptr<QFile> file; // open for reading, unbuffered, at its start
    qint64 size = 0;             // as found on opening
};

// Opens the regular file (after its symbolic links) at the path for reading,
// without waiting, when it holds at most `limit` bytes; otherwise why not.
std::variant<OpenedFile, OpenProblem> openRegularFile(const QString &path, qint64 limit);

} // namespace karteno
