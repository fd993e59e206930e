#include "core/refdata/safefile.h"

#include "core/refdata/filekind.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace karteno {
namespace {

// Small writes (the PDF writer's) are gathered into blocks of this size.
constexpr qsizetype blockSize = 64 * 1024;

// The reason of a failed call on the file: Qt's text, or the system's text
// of errno where Qt has none.
QString reasonOf(const QFileDevice &file, int error)
{
    const QString text = file.errorString();
    const bool qtKnowsIt =
        file.error() != QFileDevice::NoError && !text.isEmpty() && text != QStringLiteral("Unknown error");
    if (qtKnowsIt || error == 0)
        return text;
    return QString::fromLocal8Bit(std::strerror(error));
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
    direct_ = kind == FileKind::DeviceOrFifo;
    if (direct_ && target_ == Target::RefuseNonRegular)
        throw cannotCreateFile(shownPath_,
                               QStringLiteral("通常のファイルではないため、置き換えられません。"));
    if (direct_)
        file_ = std::make_unique<QFile>(path_);
    else
        file_ = std::make_unique<QSaveFile>(path_);
    // Unbuffered: this device gathers the blocks itself, so that every
    // failing write is seen with its reason.
    errno = 0;
    if (!file_->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw cannotCreateFile(shownPath_, reasonOf(*file_, errno));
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
    errno = 0;
    if (direct_) {
        file_->close();
        if (file_->error() != QFileDevice::NoError)
            throw cannotCreateFile(shownPath_, reasonOf(*file_, errno));
        return;
    }
    auto &saveFile = static_cast<QSaveFile &>(*file_);
    if (!saveFile.commit())
        throw cannotCreateFile(shownPath_, reasonOf(saveFile, errno));
}

void SafeFileWriter::cancel()
{
    buffer_.clear();
    QIODevice::close();
    if (!file_)
        return;
    if (direct_)
        file_->close();
    else
        static_cast<QSaveFile &>(*file_).cancelWriting();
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
    // A write that stops part-way (the disk filled up, the size limit was
    // reached) writes the rest again: that write fails with the reason.
    qint64 done = 0;
    while (done < size) {
        errno = 0;
        const qint64 written = file_->write(data + done, size - done);
        if (written <= 0) {
            failedReason_ = reasonOf(*file_, errno);
            if (failedReason_.isEmpty())
                failedReason_ = QStringLiteral("書き込めませんでした。");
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
