#include "core/refdata/filekind.h"
#include "core/refdata/safefile.h"

#include <QFile>

#include <csignal>
#include <sys/stat.h>

namespace karteno {

FileKind fileKindOf(const QString &path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return FileKind::Missing;
    if (S_ISREG(status.st_mode))
        return FileKind::Regular;
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode) || S_ISFIFO(status.st_mode))
        return FileKind::DeviceOrFifo;
    if (S_ISSOCK(status.st_mode))
        return FileKind::Socket;
    return FileKind::Other; // a folder: the save file reports it
}

void ignoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace karteno
