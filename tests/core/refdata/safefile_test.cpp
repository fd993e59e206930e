// The safe writer on a write that is cancelled. Its writes onto what is not
// a regular file (a FIFO, a device, a socket, a symbolic link) and those that
// the system stops part-way are POSIX's: safefile_posix_test.cpp.

#include "core/refdata/safefile.h"
#include "safefiletest.h"

#include <gtest/gtest.h>

#include <QDir>

namespace karteno {
namespace {

using namespace safefiletest;

TEST_F(SafeWriterTest, CancelledWriteLeavesTheOldFile)
{
    const QString file = path("sheet.pdf");
    putBytes(file, "old");
    {
        SafeFileWriter writer(file, file);
        writer.openTarget();
        writer.writeAll("new");
        writer.cancel();
    }
    {
        SafeFileWriter writer(file, file);
        writer.openTarget();
        writer.write("never committed");
    }
    EXPECT_EQ(fileBytes(file), QByteArray("old"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"sheet.pdf"});
}

} // namespace
} // namespace karteno
