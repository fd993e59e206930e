#include "refdata/regularfile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace karteno {
namespace {

// A file that grows while it is read is taken in pieces of this size.
constexpr qint64 pieceSize = 64 * 1024;

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString notRegularReason(mode_t mode)
{
    if (S_ISFIFO(mode))
        return QStringLiteral("FIFO (名前付きパイプ) は通常のファイルではありません。");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("デバイスは通常のファイルではありません。");
    if (S_ISSOCK(mode))
        return QStringLiteral("ソケットは通常のファイルではありません。");
    if (S_ISDIR(mode))
        return QStringLiteral("フォルダは通常のファイルではありません。");
    return QStringLiteral("このファイルは通常のファイルではありません。");
}

QString tooLargeReason(qint64 limit)
{
    return QStringLiteral("ファイルが上限の %1 MB (%2 バイト) を超えています。")
        .arg(limit / (1024 * 1024))
        .arg(limit);
}

OpenProblem::Kind kindOfError(int error)
{
    return error == ENOENT || error == ENOTDIR ? OpenProblem::Kind::Missing : OpenProblem::Kind::Unreadable;
}

// Opens for reading without waiting: a FIFO put in the file's place after it
// was looked at would otherwise wait for a writer.
int openWithoutWaiting(const QByteArray &name)
{
    int descriptor = -1;
    do
        descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

} // namespace

Failure cannotOpenFile(const QString &shownPath, const QString &reason)
{
    return Failure(QStringLiteral("ファイル %1 は開けません。 %2 ").arg(shownPath, reason));
}

RegularFile::RegularFile(const QString &path, qint64 limit) : limit_(limit)
{
    const QByteArray name = QFile::encodeName(path);
    if (name.contains('\0')) {
        refuse(OpenProblem::Kind::Missing, systemReason(ENOENT));
        return;
    }
    struct stat status {};
    if (::stat(name.constData(), &status) != 0) {
        const int error = errno;
        refuse(kindOfError(error), systemReason(error));
        return;
    }
    if (!S_ISREG(status.st_mode)) {
        refuse(OpenProblem::Kind::NotRegular, notRegularReason(status.st_mode));
        return;
    }
    const int descriptor = openWithoutWaiting(name);
    if (descriptor < 0) {
        const int error = errno;
        refuse(kindOfError(error), systemReason(error));
        return;
    }
    // The file that was opened, which need not be the one looked at.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > limit_) {
        const int error = errno;
        ::close(descriptor);
        if (!S_ISREG(status.st_mode))
            refuse(OpenProblem::Kind::NotRegular, notRegularReason(status.st_mode));
        else if (status.st_size > limit_)
            refuse(OpenProblem::Kind::TooLarge, tooLargeReason(limit_));
        else
            refuse(OpenProblem::Kind::Unreadable, systemReason(error));
        return;
    }
    // Reading a regular file never waits; the reads are made ordinary ones.
    if (const int flags = ::fcntl(descriptor, F_GETFL); flags >= 0)
        ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);
    auto file = std::make_unique<QFile>();
    if (!file->open(descriptor, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        refuse(OpenProblem::Kind::Unreadable, file->errorString());
        return;
    }
    size_ = status.st_size;
    file_ = std::move(file);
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
        const qint64 read = file_->read(bytes.data() + done, bytes.size() - done);
        if (read < 0) {
            refuse(OpenProblem::Kind::Unreadable, file_->errorString());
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

QByteArray readRegularFile(const QString &path, const QString &shownPath)
{
    RegularFile file(path);
    std::optional<QByteArray> bytes = file.readAll();
    if (!bytes)
        throw cannotOpenFile(shownPath, file.problem()->reason);
    return std::move(*bytes);
}

} // namespace karteno
