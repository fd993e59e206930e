// Project files on what only POSIX systems have: permissions, a size limit
// on written files, a pipe whose writer stays open.

#include "core/refdata/textfile.h"
#include "projectfiletest.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <functional>
#include <mutex>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace karteno {
namespace {

using namespace projectfiletest;

// Writing over `file` fails; the old file must stay byte for byte.
void expectOldFileKept(const QString &file, const std::function<void()> &save)
{
    const QByteArray old = fileBytes(file);
    ASSERT_FALSE(old.isEmpty());
    try {
        save();
        ADD_FAILURE() << "the save did not fail";
    } catch (const Failure &failure) {
        EXPECT_TRUE(failure.message().contains(QDir::toNativeSeparators(file))) << failure.what();
    }
    EXPECT_EQ(fileBytes(file), old);
}

class FailedSaveTest : public ProjectFileTest {
protected:
    void SetUp() override { writeProjectFile(file, startUpState(), DesignCase(), 316); }
    void save() const { writeProjectFile(file, written.state, written.designCase, 680); }

    const CalculatedCase written;
    const QString file = path("old.ktn");
};

TEST_F(FailedSaveTest, IntoAReadOnlyFolderKeepsTheOldFile)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the super-user";
    ASSERT_EQ(chmod(QFile::encodeName(folder.path()).constData(), 0555), 0);
    expectOldFileKept(file, [this] { save(); });
    chmod(QFile::encodeName(folder.path()).constData(), 0755);
}

TEST_F(FailedSaveTest, OverAReadOnlyFileKeepsTheOldFile)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the super-user";
    ASSERT_EQ(chmod(QFile::encodeName(file).constData(), 0444), 0);
    expectOldFileKept(file, [this] { save(); });
}

// A full disk, made by a limit on the size of the files this process writes
// (which binds the super-user too).
TEST_F(FailedSaveTest, OnAFullDiskKeepsTheOldFile)
{
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit oldLimit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
    rlimit limit = oldLimit;
    limit.rlim_cur = 200;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    expectOldFileKept(file, [this] { save(); });
    setrlimit(RLIMIT_FSIZE, &oldLimit);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.ktn"});
}

// A project file from a pipe whose writer stays open: the reader takes the
// 68 lines and the train's block as they arrive and does not wait for the
// end.
TEST_F(ProjectFileTest, ReadingStopsAfterTheTrainsBlock)
{
    CalculatedCase written;
    written.state.train = parseTrainTexts({QStringLiteral("0 0.8 3.8 4.6"), {}, {}, {}}).input;
    const QByteArray bytes =
        encodeLines(projectFileLines(written.state, written.designCase, 680)) + "more that is never read\r\n";
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    QFile pipe;
    ASSERT_TRUE(pipe.open(ends[0], QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    std::mutex mutex;
    std::condition_variable readerDone;
    bool done = false;
    std::atomic<bool> writerClosed = false;
    std::thread writer([&, fd = ends[1]] {
        (void)!::write(fd, bytes.constData(), static_cast<std::size_t>(bytes.size()));
        std::unique_lock lock(mutex);
        readerDone.wait_for(lock, std::chrono::seconds(10), [&] { return done; });
        writerClosed = true;
        ::close(fd);
    });
    MainState state = startUpState();
    DesignCase designCase;
    readProjectDevice(pipe, QStringLiteral("pipe"), state, designCase);
    const bool closedBeforeTheEnd = writerClosed;
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    readerDone.notify_one();
    writer.join();
    EXPECT_FALSE(closedBeforeTheEnd);
    EXPECT_EQ(stateDifferences(state, written.state), QStringList());
    EXPECT_EQ(designCase, written.designCase);
}

} // namespace
} // namespace karteno
