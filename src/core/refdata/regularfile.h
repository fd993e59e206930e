#pragma once

#include "core/calc/failure.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <limits>
#include <memory>
#include <optional>

namespace karteno {

// The most that a reference file or a project file may hold: 64 MB. Far
// above any real file (the delivered cg.txt holds about 2 KB, a project file
// a few hundred bytes), and low enough that reading one whole stays within
// four times its size and 20 MB.
inline constexpr qint64 readLimit = 64 * 1024 * 1024;
// For a file that is read piece by piece (the case tables of karteno-cli).
inline constexpr qint64 noSizeLimit = std::numeric_limits<qint64>::max();

// "ファイル <shownPath> は開けません。 <reason> "
Failure cannotOpenFile(const QString &shownPath, const QString &reason);

// Why a file was not opened for reading.
struct OpenProblem {
    enum class Kind {
        Missing,    // no such file (or a folder of its path is missing)
        NotRegular, // a FIFO, a device, a socket or a folder
        TooLarge,   // larger than the limit
        Unreadable, // no access, or another error of the system
    };
    Kind kind;
    QString reason; // the system's reason, or "…は通常のファイルではありません。", or the limit
};

// Every file that the program reads as its input is opened here, so that
// only a regular file is read and nothing waits or reads without end:
// - the path is looked at first (after its symbolic links); a FIFO, a
//   device, a socket or a folder is not opened at all;
// - a regular file is opened without waiting, and the opened file is looked
//   at again, so that one replaced meanwhile by a FIFO is refused all the
//   same;
// - a file larger than the limit is refused, and readAll() reads no further
//   than the limit even when the file grows meanwhile.
class RegularFile {
public:
    explicit RegularFile(const QString &path, qint64 limit = readLimit);

    bool isOpen() const { return file_ != nullptr; }
    // Why the file is not open; nothing when it is.
    const std::optional<OpenProblem> &problem() const { return problem_; }
    // The open file, read from its start. Only when isOpen().
    QFile &file() { return *file_; }

    // The whole file. Nothing when it cannot be read or holds more than the
    // limit, with the reason in problem().
    std::optional<QByteArray> readAll();

private:
    void refuse(OpenProblem::Kind kind, const QString &reason);

    qint64 limit_;
    qint64 size_ = 0; // as found on opening
    std::unique_ptr<QFile> file_;
    std::optional<OpenProblem> problem_;
};

// The bytes of a regular file, whole. Throws cannotOpenFile with the reason.
QByteArray readRegularFile(const QString &path, const QString &shownPath);

} // namespace karteno
