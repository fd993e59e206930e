#pragma once

// A temporary folder for the files a fuzz target needs on disk, in memory
// where the system has /dev/shm, so that each run costs no disk write.

#include <QDir>
#include <QTemporaryDir>

namespace karteno::fuzzing {

inline QTemporaryDir &memoryFolder()
{
    static QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
                                    ? QStringLiteral("/dev/shm/karteno-fuzz-XXXXXX")
                                    : QDir::temp().filePath(QStringLiteral("karteno-fuzz-XXXXXX")));
    return folder;
}

} // namespace karteno::fuzzing
