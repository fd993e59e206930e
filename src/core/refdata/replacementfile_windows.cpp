// The temporary file of a save on Windows: created with no sharing, so that
// another save to the same file can neither open nor remove it while it is
// written, and moved over the target by MoveFileExW. Every path is given to
// the system in its long form (\\?\C:\…), so that a name near the limits
// still works.

#include "core/refdata/longpath.h"
#include "core/refdata/replacementfile.h"
#include "core/refdata/systemreason.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <string>
#include <utility>

#include <windows.h>

namespace karteno {
namespace {

// The longest name of a part of a path, in UTF-16 units, and the longest
// path in its long form.
constexpr qsizetype nameLimit = 255;
constexpr qsizetype longPathLimit = 32767;

HANDLE handleOf(std::intptr_t handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

bool isOpen(std::intptr_t handle)
{
    return handleOf(handle) != INVALID_HANDLE_VALUE;
}

} // namespace

ReplacementFile::ReplacementFile(QString target)
    : target_(std::move(target)), handle_(reinterpret_cast<std::intptr_t>(INVALID_HANDLE_VALUE))
{
}

ReplacementFile::~ReplacementFile()
{
    discard();
}

bool ReplacementFile::create(QString &reason)
{
    const QFileInfo target(target_);
    if (target.fileName().isEmpty() || target.isDir()) {
        reason = windowsReason(ERROR_DIRECTORY);
        return false;
    }
    const DWORD attributes = GetFileAttributesW(longPathName(target_).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
        reason = windowsReason(ERROR_ACCESS_DENIED);
        return false;
    }
    const QString folder = target.absolutePath();
    const qsizetype room =
        std::min(nameLimit, longPathLimit - 1 - static_cast<qsizetype>(longPathName(folder).size()) - 1);
    const QString name = temporaryFileName(target.fileName(), room, NameUnits::utf16Units);
    if (name.isEmpty()) {
        reason = windowsReason(ERROR_FILENAME_EXCED_RANGE);
        return false;
    }
    temporary_ = QDir(folder).filePath(name);
    const std::wstring temporaryName = longPathName(temporary_);
    for (int attempt = 0; attempt < 2; ++attempt) {
        const HANDLE file = CreateFileW(temporaryName.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            handle_ = reinterpret_cast<std::intptr_t>(file);
            return true;
        }
        const DWORD error = GetLastError();
        if ((error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) || attempt > 0) {
            reason = windowsReason(error);
            break;
        }
        // Left by an interrupted save; a save that writes it now holds it
        // open without sharing, and it cannot be removed.
        if (!DeleteFileW(temporaryName.c_str())) {
            const DWORD removeError = GetLastError();
            if (removeError == ERROR_SHARING_VIOLATION) {
                reason = QStringLiteral("ほかの保存がこのファイルを書いています。");
                break;
            }
            if (removeError != ERROR_FILE_NOT_FOUND) {
                reason = windowsReason(removeError);
                break;
            }
        }
    }
    temporary_.clear();
    return false;
}

bool ReplacementFile::write(const char *data, qint64 size, QString &reason)
{
    qint64 done = 0;
    while (done < size) {
        const DWORD piece = static_cast<DWORD>(std::min<qint64>(size - done, 1 << 30));
        DWORD written = 0;
        if (!WriteFile(handleOf(handle_), data + done, piece, &written, nullptr) || written == 0) {
            reason = windowsReason(GetLastError());
            return false;
        }
        done += written;
    }
    return true;
}

bool ReplacementFile::commit(QString &reason)
{
    if (!FlushFileBuffers(handleOf(handle_))) {
        reason = windowsReason(GetLastError());
        discard();
        return false;
    }
    close();
    if (!MoveFileExW(longPathName(temporary_).c_str(), longPathName(target_).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        reason = windowsReason(GetLastError());
        DeleteFileW(longPathName(temporary_).c_str());
        temporary_.clear();
        return false;
    }
    temporary_.clear();
    return true;
}

void ReplacementFile::discard()
{
    const bool ours = isOpen(handle_);
    close();
    if (ours && !temporary_.isEmpty())
        DeleteFileW(longPathName(temporary_).c_str());
    temporary_.clear();
}

void ReplacementFile::close()
{
    if (isOpen(handle_))
        CloseHandle(handleOf(handle_));
    handle_ = reinterpret_cast<std::intptr_t>(INVALID_HANDLE_VALUE);
}

} // namespace karteno
