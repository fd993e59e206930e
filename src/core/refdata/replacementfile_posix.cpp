#include "core/refdata/replacementfile.h"
#include "core/refdata/systemreason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace karteno {
namespace {

QByteArray nativeName(const QString &path)
{
    return QFile::encodeName(path);
}

// The longest file name that the folder's file system takes, in bytes.
qsizetype nameRoom(const QString &folder)
{
    const long room = ::pathconf(nativeName(folder).constData(), _PC_NAME_MAX);
    return room > 0 ? room : 255;
}

int openTemporary(const QByteArray &name)
{
    int descriptor = -1;
    do
        descriptor = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

// Removes the temporary file that an interrupted save left under the name,
// unless another save holds it now (its lock). False with the reason.
bool removeLeftover(const QByteArray &name, QString &reason)
{
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0)
        return errno == ENOENT; // gone meanwhile
    if (!S_ISREG(status.st_mode)) {
        reason = QStringLiteral("保存用の一時ファイルの名前 %1 に、通常のファイルでないものがあります。")
                     .arg(QFile::decodeName(name));
        return false;
    }
    const int old = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (old < 0) {
        if (errno == ENOENT)
            return true;
        reason = systemReason(errno);
        return false;
    }
    if (::flock(old, LOCK_EX | LOCK_NB) != 0) {
        ::close(old);
        reason = QStringLiteral("ほかの保存がこのファイルを書いています。");
        return false;
    }
    const bool removed = ::unlink(name.constData()) == 0 || errno == ENOENT;
    if (!removed)
        reason = systemReason(errno);
    ::close(old);
    return removed;
}

// Whether the name still names the open file: another program may have
// removed it and put a file of its own there.
bool namesFile(const QByteArray &name, int descriptor)
{
    struct stat named {};
    struct stat open {};
    return ::lstat(name.constData(), &named) == 0 && ::fstat(descriptor, &open) == 0 &&
           named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

bool syncToDisk(int descriptor)
{
#if defined(__linux__)
    const int synced = ::fdatasync(descriptor);
#else
    const int synced = ::fsync(descriptor);
#endif
    // A file system that cannot sync (EINVAL) has nothing to put on a disk.
    return synced == 0 || errno == EINVAL || errno == EROFS;
}

} // namespace

ReplacementFile::ReplacementFile(QString target) : target_(std::move(target)) {}

ReplacementFile::~ReplacementFile()
{
    discard();
}

bool ReplacementFile::create(QString &reason)
{
    const QFileInfo target(target_);
    const QByteArray targetName = nativeName(target_);
    struct stat status {};
    const bool exists = ::stat(targetName.constData(), &status) == 0;
    if (target.fileName().isEmpty() || (exists && S_ISDIR(status.st_mode))) {
        reason = systemReason(EISDIR);
        return false;
    }
    if (exists && ::access(targetName.constData(), W_OK) != 0) {
        reason = systemReason(errno);
        return false;
    }
    const QString folder = target.absolutePath();
    const QString name = temporaryFileName(target.fileName(), nameRoom(folder), NameUnits::utf8Bytes);
    if (name.isEmpty()) {
        reason = systemReason(ENAMETOOLONG);
        return false;
    }
    temporary_ = QDir(folder).filePath(name);
    const QByteArray temporaryName = nativeName(temporary_);
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int descriptor = openTemporary(temporaryName);
        if (descriptor >= 0) {
            // Held until the file is renamed or removed: a save that finds
            // the name taken leaves a locked file alone.
            ::flock(descriptor, LOCK_EX | LOCK_NB);
            if (exists)
                ::fchmod(descriptor, status.st_mode & 07777);
            handle_ = descriptor;
            return true;
        }
        if (errno != EEXIST || attempt > 0) {
            reason = systemReason(errno);
            break;
        }
        if (!removeLeftover(temporaryName, reason))
            break;
    }
    temporary_.clear();
    return false;
}

bool ReplacementFile::write(const char *data, qint64 size, QString &reason)
{
    const int descriptor = static_cast<int>(handle_);
    qint64 done = 0;
    while (done < size) {
        const ssize_t written = ::write(descriptor, data + done, static_cast<std::size_t>(size - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            reason = systemReason(written < 0 ? errno : EIO);
            return false;
        }
        done += written;
    }
    return true;
}

bool ReplacementFile::commit(QString &reason)
{
    const int descriptor = static_cast<int>(handle_);
    const QByteArray temporaryName = nativeName(temporary_);
    if (!syncToDisk(descriptor)) {
        reason = systemReason(errno);
    } else if (!namesFile(temporaryName, descriptor)) {
        reason = QStringLiteral("保存用の一時ファイル %1 がほかのプログラムに置き換えられました。")
                     .arg(QDir::toNativeSeparators(temporary_));
        close();
        temporary_.clear(); // not ours to remove
        return false;
    } else if (::rename(temporaryName.constData(), nativeName(target_).constData()) != 0) {
        reason = systemReason(errno);
    } else {
        close();
        temporary_.clear();
        return true;
    }
    discard();
    return false;
}

void ReplacementFile::discard()
{
    const QByteArray temporaryName = nativeName(temporary_);
    if (!temporary_.isEmpty() && handle_ >= 0 && namesFile(temporaryName, static_cast<int>(handle_)))
        ::unlink(temporaryName.constData());
    temporary_.clear();
    close();
}

void ReplacementFile::close()
{
    if (handle_ >= 0)
        ::close(static_cast<int>(handle_));
    handle_ = -1;
}

} // namespace karteno
