#include "core/refdata/regularfile.h"

#include "core/refdata/regularfileopen.h"
#include "core/refdata/systemreason.h"

#include <algorithm>
#include <cerrno>
#include <utility>

namespace karteno {
namespace {

// A file that grows while it is read is taken in pieces of this size.
constexpr qint64 pieceSize = 64 * 1024;

} // namespace

QString notRegularReason(NotRegularKind kind)
{
    switch (kind) {
    case NotRegularKind::Fifo:
        return QStringLiteral("FIFO (名前付きパイプ) は通常のファイルではありません。");
    case NotRegularKind::Device: return QStringLiteral("デバイスは通常のファイルではありません。");
    case NotRegularKind::Socket: return QStringLiteral("ソケットは通常のファイルではありません。");
    case NotRegularKind::Folder: return QStringLiteral("フォルダは通常のファイルではありません。");
    case NotRegularKind::Other: break;
    }
    return QStringLiteral("このファイルは通常のファイルではありません。");
}

QString limitText(qint64 bytes)
{
    const bool inMegabytes = bytes % megabyte == 0;
    return QStringLiteral("%1 %2 (%3 バイト)")
        .arg(bytes / (inMegabytes ? megabyte : kilobyte))
        .arg(inMegabytes ? QStringLiteral("MB") : QStringLiteral("KB"))
        .arg(bytes);
}

QString tooLargeReason(qint64 limit)
{
    return QStringLiteral("ファイルが上限の %1 を超えています。").arg(limitText(limit));
}

Failure cannotOpenFile(const QString &shownPath, const QString &reason)
{
    return Failure(QStringLiteral("ファイル %1 は開けません。 %2 ").arg(shownPath, reason));
}

RegularFile::RegularFile(const QString &path, qint64 limit) : limit_(limit)
{
    std::variant<OpenedFile, OpenProblem> opened = openRegularFile(path, limit);
    if (OpenProblem *problem = std::get_if<OpenProblem>(&opened)) {
        problem_ = std::move(*problem);
        return;
    }
    OpenedFile &file = std::get<OpenedFile>(opened);
    size_ = file.size;
    file_ = std::move(file.file);
}

void RegularFile::refuse(OpenProblem::Kind kind, const QString &reason)
{
    problem_ = OpenProblem{kind, reason};
}

std::optional<QByteArray> RegularFile::readAll()
{
    if (!file_)
        return std::nullopt;
    // One byte more than the file held when it was opened, to see its end
    // without growing the buffer.
    QByteArray bytes(size_ + 1, Qt::Uninitialized);
    qint64 done = 0;
    while (true) {
        if (done == bytes.size())
            bytes.resize(done + pieceSize); // the file has grown
        errno = 0;
        const qint64 read = file_->read(bytes.data() + done, bytes.size() - done);
        if (read < 0) {
            refuse(OpenProblem::Kind::Unreadable, failedCallReason(*file_, errno));
            return std::nullopt;
        }
        if (read == 0)
            break;
        done += read;
        if (done > limit_) {
            refuse(OpenProblem::Kind::TooLarge, tooLargeReason(limit_));
            return std::nullopt;
        }
    }
    bytes.truncate(done);
    return bytes;
}

OpenedBytes::OpenedBytes(RegularFile &file) : file_(file.file()), size_(file.openedSize())
{
    QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool OpenedBytes::seek(qint64 position)
{
    if (position < 0 || position > size_ || !file_.seek(position))
        return false;
    return QIODevice::seek(position);
}

qint64 OpenedBytes::readData(char *data, qint64 maxSize)
{
    const qint64 left = size_ - pos();
    if (left <= 0)
        return 0;
    errno = 0;
    const qint64 read = file_.read(data, std::min(maxSize, left));
    if (read < 0)
        setErrorString(failedCallReason(file_, errno));
    return read;
}

QByteArray readRegularFile(const QString &path, const QString &shownPath, qint64 limit)
{
    RegularFile file(path, limit);
    std::optional<QByteArray> bytes = file.readAll();
    if (!bytes)
        throw cannotOpenFile(shownPath, file.problem()->reason);
    return std::move(*bytes);
}

} // namespace karteno
