#pragma once

#include "core/calc/failure.h"

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>

#include <limits>
#include <memory>
#include <optional>

namespace karteno {

// The most that each kind of file may hold (KB is 1 024 bytes, MB 1 048 576
// bytes). Far above any real file (the delivered cg.txt has 31 lines of about
// 55 bytes, a project file 68 lines and a few hundred bytes, the help page
// some 50 KB), and low enough that a program that reads every kind at its
// limit stays small and starts at once (./scripts/bench measures it):
// - a reference file (girders, rails, coefficients): 1 MB and 20 000 lines
//   (textfile.h counts them as the reader splits them);
// - a project file: 1 MB;
// - the help page, a page it links to and a style sheet: 128 KB, since the
//   window lays a page out at once: one of 128 KB takes it 1.3 s at the worst
//   (a single word without a break; a table 0.5 s), one of 4 MB 21 s as a
//   table and longer than a minute as a single word;
// - each picture of a page: 8 MB (core/app/helppage.h).
inline constexpr qint64 kilobyte = 1024;
inline constexpr qint64 megabyte = 1024 * kilobyte;
inline constexpr qint64 referenceFileLimit = 1 * megabyte;
inline constexpr qsizetype referenceLineLimit = 20000;
inline constexpr qint64 projectFileLimit = 1 * megabyte;
inline constexpr qint64 helpPageLimit = 128 * kilobyte;
inline constexpr qint64 helpPictureLimit = 8 * megabyte;

// A limit as the messages give it: "1 MB (1048576 バイト)", "128 KB (131072 バイト)".
QString limitText(qint64 bytes);
// For a file that is read piece by piece (the case tables of karteno-cli).
inline constexpr qint64 noSizeLimit = std::numeric_limits<qint64>::max();

// "ファイルが上限の 1 MB (1048576 バイト) を超えています。"
QString tooLargeReason(qint64 limit);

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
    RegularFile(const QString &path, qint64 limit);

    bool isOpen() const { return file_ != nullptr; }
    // Why the file is not open; nothing when it is.
    const std::optional<OpenProblem> &problem() const { return problem_; }
    // The open file, read from its start. Only when isOpen().
    QFile &file() { return *file_; }
    // Its size when it was opened.
    qint64 openedSize() const { return size_; }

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

// The bytes of an open RegularFile as they were when it was opened: a device
// that reads them from the start up to the size found then, however the file
// grows meanwhile (one that shrinks ends where it ends), so that a file read
// in passes, each from its start (the case tables of karteno-cli), gives the
// same bytes to every pass and no pass reads for as long as it grows.
class OpenedBytes : public QIODevice {
public:
    explicit OpenedBytes(RegularFile &file);

    bool isSequential() const override { return false; }
    qint64 size() const override { return size_; }
    bool seek(qint64 position) override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QFile &file_;
    qint64 size_;
};

// The bytes of a regular file of at most `limit` bytes, whole. Throws
// cannotOpenFile with the reason.
QByteArray readRegularFile(const QString &path, const QString &shownPath, qint64 limit);

} // namespace karteno
