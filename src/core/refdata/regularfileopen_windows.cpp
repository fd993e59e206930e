// Opening a file for reading on Windows. The names of devices (NUL, CON,
// COM1…, \\.\ paths) are refused by their name alone, since opening one may
// wait or connect to it; a named pipe (\\.\pipe\…) is the FIFO of Windows.
// Every other path is opened in its long form (longpath.h), after its
// symbolic links, without waiting, and the open handle is looked at: only a
// file on a disk that is no folder is read.

#include "core/refdata/filekind.h"
#include "core/refdata/longpath.h"
#include "core/refdata/regularfileopen.h"
#include "core/refdata/systemreason.h"

#include <QDir>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace karteno {
namespace {

// Closes the handle unless it was handed on.
class HandleGuard {
public:
    explicit HandleGuard(HANDLE handle) : handle_(handle) {}
    HandleGuard(const HandleGuard &) = delete;
    HandleGuard &operator=(const HandleGuard &) = delete;
    ~HandleGuard()
    {
        if (handle_ != INVALID_HANDLE_VALUE)
            CloseHandle(handle_);
    }

    HANDLE get() const { return handle_; }
    HANDLE release() { return std::exchange(handle_, INVALID_HANDLE_VALUE); }

private:
    HANDLE handle_;
};

OpenProblem systemProblem(DWORD error)
{
    const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
                         error == ERROR_INVALID_NAME || error == ERROR_DIRECTORY ||
                         error == ERROR_BAD_NETPATH || error == ERROR_BAD_PATHNAME;
    return {missing ? OpenProblem::Kind::Missing : OpenProblem::Kind::Unreadable, windowsReason(error)};
}

OpenProblem notRegular(NotRegularKind kind)
{
    return {OpenProblem::Kind::NotRegular, notRegularReason(kind)};
}

bool isPipeName(const QString &path)
{
    return QDir::toNativeSeparators(path).startsWith(QStringLiteral("\\\\.\\pipe\\"), Qt::CaseInsensitive);
}

// What the open handle is, when it is not a regular file.
std::optional<NotRegularKind> notRegularKindOf(HANDLE handle, const BY_HANDLE_FILE_INFORMATION &information)
{
    switch (GetFileType(handle)) {
    case FILE_TYPE_DISK: break;
    case FILE_TYPE_CHAR: return NotRegularKind::Device;
    case FILE_TYPE_PIPE: return NotRegularKind::Fifo;
    default: return NotRegularKind::Other;
    }
    if (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        return NotRegularKind::Folder;
    return std::nullopt;
}

qint64 sizeOf(const BY_HANDLE_FILE_INFORMATION &information)
{
    return static_cast<qint64>((static_cast<quint64>(information.nFileSizeHigh) << 32) |
                               information.nFileSizeLow);
}

// The handle as a QFile that closes it.
std::variant<OpenedFile, OpenProblem> fileOfHandle(HandleGuard &handle, qint64 size)
{
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle.get()), _O_RDONLY | _O_BINARY);
    if (descriptor < 0)
        return systemProblem(ERROR_INVALID_HANDLE);
    handle.release(); // the descriptor owns it now
    auto file = std::make_unique<QFile>();
    if (!file->open(descriptor, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        _close(descriptor);
        return OpenProblem{OpenProblem::Kind::Unreadable, file->errorString()};
    }
    return OpenedFile{std::move(file), size};
}

} // namespace

std::variant<OpenedFile, OpenProblem> openRegularFile(const QString &path, qint64 limit)
{
    if (path.contains(QChar(0)))
        return systemProblem(ERROR_FILE_NOT_FOUND);
    if (isPipeName(path))
        return notRegular(NotRegularKind::Fifo);
    if (fileKindOf(path) == FileKind::DeviceOrFifo)
        return notRegular(NotRegularKind::Device);
    // Others may write, rename or delete the file meanwhile, as on POSIX; a
    // folder opens only with backup semantics, so that it can be told.
    const std::wstring name = longPathName(path);
    HandleGuard handle(CreateFileW(name.c_str(), GENERIC_READ,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (handle.get() == INVALID_HANDLE_VALUE)
        return systemProblem(GetLastError());
    BY_HANDLE_FILE_INFORMATION information{};
    if (GetFileType(handle.get()) == FILE_TYPE_DISK &&
        !GetFileInformationByHandle(handle.get(), &information))
        return systemProblem(GetLastError());
    if (const std::optional<NotRegularKind> kind = notRegularKindOf(handle.get(), information))
        return notRegular(*kind);
    if (sizeOf(information) > limit)
        return OpenProblem{OpenProblem::Kind::TooLarge, tooLargeReason(limit)};
    return fileOfHandle(handle, sizeOf(information));
}

} // namespace karteno
