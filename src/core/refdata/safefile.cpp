#include "core/refdata/safefile.h"

#include "core/refdata/filekind.h"
#include "core/refdata/replacementfile.h"
#include "core/refdata/systemreason.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace karteno {
namespace {

// Small writes (the PDF writer's) are gathered into blocks of this size.
constexpr qsizetype blockSize = 64 * 1024;

// The reason of a failed call on a file written directly.
QString reasonOf(const QFile &file, int error)
{
    return failedCallReason(file, error, QStringLiteral("書き込めませんでした。"));
}

// The file that a path names after its symbolic links, as far as they lead
// (a link to a name that does not exist yet names that name).
QString afterLinks(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 40 && info.isSymbolicLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymbolicLink() ? path : info.filePath();
}

} // namespace

Failure cannotCreateFile(const QString &shownPath, const QString &reason)
{
    return Failure(QStringLiteral("ファイル \"%1\" を作成できません。%2").arg(shownPath, reason));
}

SafeFileWriter::SafeFileWriter(const QString &path, const QString &shownPath, Target target)
    : path_(path), shownPath_(shownPath), target_(target)
{
}

SafeFileWriter::~SafeFileWriter() = default;

void SafeFileWriter::openTarget()
{
    const FileKind kind = fileKindOf(path_);
    if (kind == FileKind::Socket)
        throw cannotCreateFile(shownPath_, QStringLiteral("ソケットには書き込めません。"));
    const bool direct = kind == FileKind::DeviceOrFifo;
    if (direct && target_ == Target::RefuseNonRegular)
        throw cannotCreateFile(shownPath_,
                               QStringLiteral("通常のファイルではないため、置き換えられません。"));
    if (direct) {
        direct_ = std::make_unique<QFile>(path_);
        // Unbuffered: this device gathers the blocks itself, so that every
        // failing write is seen with its reason.
        errno = 0;
        if (!direct_->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            throw cannotCreateFile(shownPath_, reasonOf(*direct_, errno));
    } else {
        replacement_ = std::make_unique<ReplacementFile>(afterLinks(path_));
        QString reason;
        if (!replacement_->create(reason))
            throw cannotCreateFile(shownPath_, reason);
    }
    QIODevice::open(QIODevice::WriteOnly);
}

void SafeFileWriter::writeAll(QByteArrayView bytes)
{
    if (write(bytes.data(), bytes.size()) != bytes.size() || !drain())
        throw failure();
}

void SafeFileWriter::commit()
{
    if (!failedReason_.isEmpty() || !drain()) {
        const Failure failed = failure();
        cancel();
        throw failed;
    }
    QIODevice::close();
    if (direct_) {
        errno = 0;
        direct_->close();
        if (direct_->error() != QFileDevice::NoError)
            throw cannotCreateFile(shownPath_, reasonOf(*direct_, errno));
        return;
    }
    QString reason;
    if (!replacement_->commit(reason))
        throw cannotCreateFile(shownPath_, reason);
}

void SafeFileWriter::cancel()
{
    buffer_.clear();
    QIODevice::close();
    if (direct_)
        direct_->close();
    if (replacement_)
        replacement_->discard();
}

qint64 SafeFileWriter::readData(char *, qint64)
{
    return -1;
}

qint64 SafeFileWriter::writeData(const char *data, qint64 size)
{
    if (!failedReason_.isEmpty())
        return -1;
    if (size >= blockSize) {
        if (!drain() || !writeThrough(data, size))
            return -1;
        return size;
    }
    buffer_.append(data, size);
    if (buffer_.size() >= blockSize && !drain())
        return -1;
    return size;
}

bool SafeFileWriter::drain()
{
    const bool written = writeThrough(buffer_.constData(), buffer_.size());
    buffer_.clear();
    return written;
}

bool SafeFileWriter::writeThrough(const char *data, qint64 size)
{
    if (!failedReason_.isEmpty())
        return false;
    if (replacement_)
        return replacement_->write(data, size, failedReason_);
    // A write that stops part-way (the disk filled up, the size limit was
    // reached) writes the rest again: that write fails with the reason.
    qint64 done = 0;
    while (done < size) {
        errno = 0;
        const qint64 written = direct_->write(data + done, size - done);
        if (written <= 0) {
            failedReason_ = reasonOf(*direct_, errno);
            return false;
        }
        done += written;
    }
    return true;
}

Failure SafeFileWriter::failure() const
{
    return cannotCreateFile(shownPath_, failedReason_);
}

void writeFileBytes(const QString &path, const QString &shownPath, QByteArrayView bytes,
                    SafeFileWriter::Target target)
{
    SafeFileWriter file(path, shownPath, target);
    file.openTarget();
    file.writeAll(bytes);
    file.commit();
}

} // namespace karteno
