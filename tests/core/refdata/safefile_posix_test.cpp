// The safe writer on what is not a regular file (a FIFO, a device, a socket,
// a symbolic link) and on a write that the system stops part-way.

#include "core/calc/failure.h"
#include "core/refdata/replacementfile.h"
#include "core/refdata/safefile.h"
#include "core/refdata/systemreason.h"
#include "core/refdata/textfile.h"
#include "safefiletest.h"
#include "support/specialfiles.h"

#include <gtest/gtest.h>

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace karteno {
namespace {

using namespace karteno::testing;
using namespace safefiletest;

// The message of the write's failure; empty when it wrote.
QString failureOf(const QString &path, const QByteArray &bytes)
{
    try {
        writeFileBytes(path, path, bytes);
    } catch (const Failure &failure) {
        return failure.message();
    }
    return {};
}

// More than a pipe holds, so that the writer has to wait for the reader.
QByteArray manyBytes()
{
    QByteArray bytes;
    for (int k = 0; bytes.size() < 200000; ++k)
        bytes += QByteArray::number(k) + "\r\n";
    return bytes;
}

TEST_F(SafeWriterTest, AFifoGetsTheBytesAndStaysAFifo)
{
    const QString fifo = path("sheet.fifo");
    ASSERT_TRUE(makeFifo(fifo));
    FifoReader reader(fifo);
    ASSERT_TRUE(reader.isOpen());
    const QByteArray bytes = manyBytes();
    EXPECT_EQ(failureOf(fifo, bytes), QString());
    EXPECT_EQ(reader.finish(), bytes);
    EXPECT_EQ(fileType(fifo), S_IFIFO);
}

TEST_F(SafeWriterTest, AFifoBehindASymbolicLinkIsWrittenThroughIt)
{
    const QString fifo = path("real.fifo");
    ASSERT_TRUE(makeFifo(fifo));
    ASSERT_TRUE(QFile::link(fifo, path("link")));
    FifoReader reader(fifo);
    EXPECT_EQ(failureOf(path("link"), "abc\r\n"), QString());
    EXPECT_EQ(reader.finish(), QByteArray("abc\r\n"));
    EXPECT_EQ(fileType(path("link")), S_IFLNK);
    EXPECT_EQ(fileType(fifo), S_IFIFO);
}

// A writer that replaces its file as a whole (the data editor's three files)
// refuses what cannot be replaced.
TEST_F(SafeWriterTest, AFifoIsRefusedWhereTheFileMustBeReplaceable)
{
    const QString fifo = path("cg.txt");
    ASSERT_TRUE(makeFifo(fifo));
    try {
        writeFileBytes(fifo, "data/cg.txt", "abc", SafeFileWriter::Target::RefuseNonRegular);
        FAIL() << "written";
    } catch (const Failure &failure) {
        EXPECT_EQ(failure.message(),
                  QStringLiteral("ファイル \"data/cg.txt\" "
                                 "を作成できません。通常のファイルではないため、置き換えられません。"));
    }
    EXPECT_EQ(fileType(fifo), S_IFIFO);
}

TEST_F(SafeWriterTest, ASymbolicLinkStaysAndItsFileIsReplaced)
{
    putBytes(path("real.ktn"), "old");
    ASSERT_TRUE(QFile::link(path("real.ktn"), path("link.ktn")));
    EXPECT_EQ(failureOf(path("link.ktn"), "new"), QString());
    EXPECT_EQ(fileType(path("link.ktn")), S_IFLNK);
    EXPECT_EQ(fileBytes(path("real.ktn")), QByteArray("new"));
}

// A device node of the test's own, like /dev/null and /dev/full.
struct DeviceCase {
    const char *name;
    unsigned minor;
    int error; // 0: the write succeeds
};

void PrintTo(const DeviceCase &c, std::ostream *out)
{
    *out << c.name;
}

class DeviceNodeTest : public SafeWriterTest, public ::testing::WithParamInterface<DeviceCase> {};

TEST_P(DeviceNodeTest, IsWrittenDirectlyAndStaysADevice)
{
    const QString node = path(QString::fromLatin1(GetParam().name));
    if (!makeDeviceNode(node, 1, GetParam().minor))
        GTEST_SKIP() << "no device nodes here (needs CAP_MKNOD and a file system without nodev)";
    const QString failure = failureOf(node, manyBytes());
    if (GetParam().error == 0) {
        EXPECT_EQ(failure, QString());
    } else {
        EXPECT_TRUE(failure.startsWith(QStringLiteral("ファイル \"%1\" を作成できません。").arg(node)))
            << failure.toStdString();
        EXPECT_TRUE(failure.endsWith(systemReason(GetParam().error))) << failure.toStdString();
    }
    EXPECT_EQ(fileType(node), S_IFCHR);
}

INSTANTIATE_TEST_SUITE_P(Devices, DeviceNodeTest,
                         ::testing::Values(DeviceCase{"null", 3, 0},     // takes everything
                                           DeviceCase{"full", 7, ENOSPC} // "No space left on device"
                                           ),
                         [](const ::testing::TestParamInfo<DeviceCase> &info) {
                             return std::string(info.param.name);
                         });

TEST_F(SafeWriterTest, ASocketIsRefusedAndStays)
{
    const QString socket = path("s");
    const int fd = makeSocket(socket);
    ASSERT_GE(fd, 0);
    const QString failure = failureOf(socket, "abc");
    ::close(fd);
    EXPECT_EQ(failure,
              QStringLiteral("ファイル \"%1\" を作成できません。ソケットには書き込めません。").arg(socket));
    EXPECT_EQ(fileType(socket), S_IFSOCK);
}

// A size limit that lets the first part of the file through: the write that
// goes beyond it fails, and the message gives the system's reason.
TEST_F(SafeWriterTest, AWriteStoppedPartWayNamesTheReasonAndKeepsTheOldFile)
{
    const QString file = path("case.ktn");
    putBytes(file, "old");
    const ChildRun run = runInChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        if (!limitFileSize(100))
            return std::string("no limit");
        return failureOf(file, manyBytes()).toStdString();
    });
    ASSERT_TRUE(run.exited) << "signal " << run.signal;
    const QString message = QString::fromStdString(run.output);
    EXPECT_EQ(message, QStringLiteral("ファイル \"%1\" を作成できません。%2").arg(file, systemReason(EFBIG)));
    EXPECT_EQ(fileBytes(file), QByteArray("old"));
}

// The signal's default ends the process; ignored, the write fails instead.
TEST_F(SafeWriterTest, WithTheSizeSignalIgnoredALimitIsAWriteError)
{
    const QString file = path("case.ktn");
    putBytes(file, "old");
    const ChildRun run = runInChild([&] {
        ignoreFileSizeSignal();
        if (!limitFileSize(0))
            return std::string("no limit");
        return failureOf(file, "new bytes").toStdString();
    });
    ASSERT_TRUE(run.exited) << "signal " << run.signal;
    EXPECT_TRUE(QString::fromStdString(run.output).endsWith(systemReason(EFBIG))) << run.output;
    EXPECT_EQ(fileBytes(file), QByteArray("old"));
}

// A temporary file under the program's name for it that another save holds
// (its lock) is that save's: this one stops with the reason and leaves both
// files alone, and goes through once the other is done.
TEST_F(SafeWriterTest, ATemporaryFileThatAnotherSaveIsWritingIsLeftAlone)
{
    const QString file = path("case.ktn");
    const QString busy = path(temporaryFileName(QStringLiteral("case.ktn"), 255, NameUnits::utf8Bytes));
    putBytes(file, "old");
    putBytes(busy, "being written");
    const int other = ::open(QFile::encodeName(busy).constData(), O_RDONLY);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    EXPECT_EQ(failureOf(file, "new"),
              QStringLiteral("ファイル \"%1\" を作成できません。ほかの保存がこのファイルを書いています。")
                  .arg(file));
    EXPECT_EQ(fileBytes(file), QByteArray("old"));
    EXPECT_EQ(fileBytes(busy), QByteArray("being written"));
    ::close(other);
    EXPECT_EQ(failureOf(file, "new"), QString());
    EXPECT_EQ(fileBytes(file), QByteArray("new"));
    EXPECT_FALSE(QFile::exists(busy));
}

TEST_F(SafeWriterTest, TheNewFileHasTheOldOnesPermissions)
{
    const QString file = path("case.ktn");
    putBytes(file, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0640), 0);
    EXPECT_EQ(failureOf(file, "new"), QString());
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

} // namespace
} // namespace karteno
