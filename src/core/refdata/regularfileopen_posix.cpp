#include "core/refdata/regularfileopen.h"
#include "core/refdata/systemreason.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace karteno {
namespace {

NotRegularKind notRegularKind(mode_t mode)
{
    if (S_ISFIFO(mode))
        return NotRegularKind::Fifo;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return NotRegularKind::Device;
    if (S_ISSOCK(mode))
        return NotRegularKind::Socket;
    if (S_ISDIR(mode))
        return NotRegularKind::Folder;
    return NotRegularKind::Other;
}

OpenProblem notRegular(mode_t mode)
{
    return {OpenProblem::Kind::NotRegular, notRegularReason(notRegularKind(mode))};
}

OpenProblem systemProblem(int error)
{
    const bool missing = error == ENOENT || error == ENOTDIR;
    return {missing ? OpenProblem::Kind::Missing : OpenProblem::Kind::Unreadable, systemReason(error)};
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

std::variant<OpenedFile, OpenProblem> openRegularFile(const QString &path, qint64 limit)
{
    const QByteArray name = QFile::encodeName(path);
    if (name.contains('\0'))
        return systemProblem(ENOENT);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0)
        return systemProblem(errno);
    if (!S_ISREG(status.st_mode))
        return notRegular(status.st_mode);
    const int descriptor = openWithoutWaiting(name);
    if (descriptor < 0)
        return systemProblem(errno);
    // The file that was opened, which need not be the one looked at.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > limit) {
        const int error = errno;
        ::close(descriptor);
        if (!S_ISREG(status.st_mode))
            return notRegular(status.st_mode);
        if (status.st_size > limit)
            return OpenProblem{OpenProblem::Kind::TooLarge, tooLargeReason(limit)};
        return OpenProblem{OpenProblem::Kind::Unreadable, systemReason(error)};
    }
    // Reading a regular file never waits; the reads are made ordinary ones.
    if (const int flags = ::fcntl(descriptor, F_GETFL); flags >= 0)
        ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);
    auto file = std::make_unique<QFile>();
    if (!file->open(descriptor, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return OpenProblem{OpenProblem::Kind::Unreadable, file->errorString()};
    }
    return OpenedFile{std::move(file), status.st_size};
}

} // namespace karteno
