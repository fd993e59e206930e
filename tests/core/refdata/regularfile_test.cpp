// The reader of every input file: only regular files, never waiting, never
// further than the limit.

#include "core/calc/failure.h"
#include "core/refdata/referencelists.h"
#include "core/refdata/regularfile.h"
#include "support/specialfiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#endif

namespace karteno {
namespace {

using testing::NotRegular;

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
std::string messageOfReading(const QString &path)
{
    const testing::ChildRun run = testing::runInChild([&] {
        testing::limitRunningTime(10);
        testing::limitDataSize(200'000'000);
        try {
            readRegularFile(path, QStringLiteral("shown"));
            return std::string("read");
        } catch (const Failure &failure) {
            return std::string(failure.what());
        }
    });
    return run.exited ? run.output : "ended by signal " + std::to_string(run.signal);
}

class NotRegularFileTest : public RegularFileTest, public ::testing::WithParamInterface<NotRegular> {};

TEST_P(NotRegularFileTest, IsRefusedAsOneThatCannotBeOpenedWithItsReason)
{
    if (GetParam() != NotRegular::Folder)
        KARTENO_SKIP_ON_WINDOWS("FIFOs, devices and sockets");
    const QString special = path(QStringLiteral("special"));
    ASSERT_TRUE(testing::makeNotRegular(special, GetParam()));
    RegularFile file(special);
    EXPECT_FALSE(file.isOpen());
    ASSERT_TRUE(file.problem().has_value());
    EXPECT_EQ(file.problem()->kind, OpenProblem::Kind::NotRegular);
    EXPECT_EQ(file.problem()->reason, testing::notRegularReason(GetParam()));
    EXPECT_EQ(QString::fromStdString(messageOfReading(special)),
              QStringLiteral("ファイル shown は開けません。 %1 ").arg(testing::notRegularReason(GetParam())));
}

TEST_P(NotRegularFileTest, BehindASymbolicLinkIsRefusedAllTheSame)
{
    KARTENO_SKIP_ON_WINDOWS("symbolic links");
    const QString special = path(QStringLiteral("special"));
    ASSERT_TRUE(testing::makeNotRegular(special, GetParam()));
    ASSERT_TRUE(QFile::link(special, path(QStringLiteral("link"))));
    EXPECT_EQ(QString::fromStdString(messageOfReading(path(QStringLiteral("link")))),
              QStringLiteral("ファイル shown は開けません。 %1 ").arg(testing::notRegularReason(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Kinds, NotRegularFileTest, ::testing::ValuesIn(testing::everyNotRegular),
                         [](const auto &info) { return std::string(testing::kindName(info.param)); });

// The system's reason for a file that is not there.
QString missingFileReason()
{
#ifdef _WIN32
    return qt_error_string(ERROR_FILE_NOT_FOUND);
#else
    return QString::fromLocal8Bit(std::strerror(ENOENT));
#endif
}

TEST_F(RegularFileTest, AMissingFileIsMissing)
{
    for (const QString &name : {QStringLiteral("none"), QStringLiteral("none/x")}) {
        RegularFile file(path(name));
        ASSERT_TRUE(file.problem().has_value()) << name.toStdString();
        EXPECT_EQ(file.problem()->kind, OpenProblem::Kind::Missing) << name.toStdString();
    }
    EXPECT_EQ(RegularFile(path(QStringLiteral("none"))).problem()->reason, missingFileReason());
}

TEST_F(RegularFileTest, ALinkToNothingIsMissing)
{
    KARTENO_SKIP_ON_WINDOWS("symbolic links");
    ASSERT_TRUE(QFile::link(path(QStringLiteral("gone")), path(QStringLiteral("dangling"))));
    RegularFile file(path(QStringLiteral("dangling")));
    ASSERT_TRUE(file.problem().has_value());
    EXPECT_EQ(file.problem()->kind, OpenProblem::Kind::Missing);
    EXPECT_EQ(file.problem()->reason, missingFileReason());
}

#ifdef _WIN32
// The devices of Windows are refused by their name, in any folder and case,
// with any extension, before anything is opened (opening CON or COM1 could
// wait); a named pipe is the FIFO of Windows.
TEST_F(RegularFileTest, OnWindowsDeviceNamesAndNamedPipesAreRefusedByTheirName)
{
    const QString device = testing::notRegularReason(NotRegular::Device);
    const QString fifo = testing::notRegularReason(NotRegular::Fifo);
    for (const auto &[name, reason] :
         {std::pair{QStringLiteral("NUL"), device}, std::pair{QStringLiteral("con"), device},
          std::pair{path(QStringLiteral("nul.txt")), device}, std::pair{path(QStringLiteral("COM1")), device},
          std::pair{path(QStringLiteral("AUX.csv")), device}, std::pair{QStringLiteral("\\\\.\\NUL"), device},
          std::pair{QStringLiteral("//./NUL"), device},
          std::pair{QStringLiteral("\\\\.\\pipe\\karteno-none"), fifo}}) {
        RegularFile file(name);
        EXPECT_FALSE(file.isOpen()) << name.toStdString();
        ASSERT_TRUE(file.problem().has_value()) << name.toStdString();
        EXPECT_EQ(file.problem()->kind, OpenProblem::Kind::NotRegular) << name.toStdString();
        EXPECT_EQ(file.problem()->reason, reason) << name.toStdString();
    }
}

// A file that another program holds open for writing is read all the same,
// as on POSIX.
TEST_F(RegularFileTest, OnWindowsAFileOpenForWritingElsewhereIsRead)
{
    QFile writer(path(QStringLiteral("open.txt")));
    ASSERT_TRUE(writer.open(QIODevice::WriteOnly));
    writer.write("written");
    writer.flush();
    EXPECT_EQ(RegularFile(path(QStringLiteral("open.txt"))).readAll(), QByteArray("written"));
}
#endif

TEST_F(RegularFileTest, ARegularFileIsReadWholeFromItsStart)
{
    const QByteArray bytes = "H-600×200×11×17,106\r\nH-700×300×13×24,185\r\n";
    QFile written(path(QStringLiteral("cg.txt")));
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    written.write(bytes);
    written.close();
    RegularFile file(path(QStringLiteral("cg.txt")));
    ASSERT_TRUE(file.isOpen());
    EXPECT_FALSE(file.problem().has_value());
    EXPECT_EQ(file.readAll(), bytes);
}

TEST_F(RegularFileTest, AFileAtTheLimitIsReadAndOneByteMoreIsRefusedWithTheLimitNamed)
{
    const QString atLimit = sparseFile(QStringLiteral("at"), "a", readLimit);
    const QString overLimit = sparseFile(QStringLiteral("over"), "a", readLimit + 1);
    const std::optional<QByteArray> bytes = RegularFile(atLimit).readAll();
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(bytes->size(), readLimit);
    RegularFile over(overLimit);
    EXPECT_FALSE(over.isOpen());
    EXPECT_EQ(over.problem()->kind, OpenProblem::Kind::TooLarge);
    EXPECT_EQ(over.problem()->reason,
              QStringLiteral("ファイルが上限の 64 MB (67108864 バイト) を超えています。"));
}

TEST_F(RegularFileTest, AFileThatGrowsBeyondTheLimitWhileItIsReadIsRefused)
{
    const QString growing = sparseFile(QStringLiteral("growing"), "0123456789", 10);
    RegularFile file(growing, 12);
    ASSERT_TRUE(file.isOpen());
    QFile more(growing);
    ASSERT_TRUE(more.open(QIODevice::Append));
    more.write("abc");
    more.close();
    EXPECT_EQ(file.readAll(), std::nullopt);
    EXPECT_EQ(file.problem()->kind, OpenProblem::Kind::TooLarge);

    RegularFile again(growing, 13); // now at the limit
    EXPECT_EQ(again.readAll(), QByteArray("0123456789abc"));
}

// The girder file at the limit: its lines are the list (the hole is one line
// of NUL characters); one byte more and it is refused like a missing file.
TEST_F(RegularFileTest, AReferenceFileJustUnderTheLimitIsReadAndOneJustOverIsRefused)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("data")));
    const QByteArray firstLine = "H-600,106\r\n";
    sparseFile(cgfile, firstLine, readLimit);
    ReferenceLists lists;
    const std::optional<QString> rails = loadReferenceLists(folder.path(), lists);
    ASSERT_TRUE(rails.has_value());
    EXPECT_TRUE(
        rails->startsWith(QStringLiteral("ファイル %1 は開けません。").arg(QDir::toNativeSeparators(rrfile))))
        << rails->toStdString();
    ASSERT_EQ(lists.girderList.size(), 2);
    EXPECT_EQ(lists.girderList.first(), QStringLiteral("H-600,106"));
    EXPECT_EQ(lists.girderList.last().size(), readLimit - firstLine.size());

    sparseFile(cgfile, firstLine, readLimit + 1);
    EXPECT_EQ(loadReferenceLists(folder.path(), lists),
              QStringLiteral(
                  "ファイル %1 は開けません。 ファイルが上限の 64 MB (67108864 バイト) を超えています。 ")
                  .arg(QDir::toNativeSeparators(cgfile)));
    EXPECT_TRUE(lists.girderList.isEmpty());
}

} // namespace
} // namespace karteno
