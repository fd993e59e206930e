#pragma once

// What the tests of the reader of regular files share: a folder of their
// own, files with holes, and the message of a reading in a guarded child.

#include "core/calc/failure.h"
#include "core/refdata/regularfile.h"
#include "core/refdata/systemreason.h"
#include "support/specialfiles.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <string>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace karteno::regularfiletest {

class RegularFileTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString path(const QString &name) const { return folder.filePath(name); }

    // A file of `size` bytes that begins with `start`; the rest is a hole,
    // which takes no room on the disk and reads as NUL bytes.
    QString sparseFile(const QString &name, const QByteArray &start, qint64 size) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(start);
        EXPECT_TRUE(file.resize(size));
        return path(name);
    }
};

// Run in a child that ends itself after 10 s and may not take much memory, so
// that a reader that waits or reads without end fails the test instead of
// hanging it or filling the machine's memory.
inline std::string messageOfReading(const QString &path)
{
    const testing::ChildRun run = testing::runInChild([&] {
        testing::limitRunningTime(10);
        testing::limitDataSize(200'000'000);
        try {
            readRegularFile(path, QStringLiteral("shown"), referenceFileLimit);
            return std::string("read");
        } catch (const Failure &failure) {
            return std::string(failure.what());
        }
    });
    return run.exited ? run.output : "ended by signal " + std::to_string(run.signal);
}

// Each kind of file that is not a regular one: the folder here, the kinds of
// POSIX alone in regularfile_posix_test.cpp.
class NotRegularFileTest : public RegularFileTest,
                           public ::testing::WithParamInterface<testing::NotRegular> {};

inline std::string kindCaseName(const ::testing::TestParamInfo<testing::NotRegular> &info)
{
    return testing::kindName(info.param);
}

// The system's reason for a file that is not there.
inline QString missingFileReason()
{
#ifdef Q_OS_WIN
    return windowsReason(ERROR_FILE_NOT_FOUND);
#else
    return systemReason(ENOENT);
#endif
}

} // namespace karteno::regularfiletest
