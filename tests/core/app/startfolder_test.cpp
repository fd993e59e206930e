// The start directory of a run: the current folder with its own reference
// files, or the per-user folder filled from the delivered files.

#include "core/app/session.h"
#include "core/app/startfolder.h"
#include "core/refdata/referencelists.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace karteno {
namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A temporary tree: the folder the program is started from, the per-user
// folder (not made yet) and an installed tree with the delivered files.
struct StartFolderTest : ::testing::Test {
    QTemporaryDir root;
    QString current = root.filePath("work");
    QString user = root.filePath("home/karteno");
    QString delivered = root.filePath("usr/share/karteno");

    // The delivered files, each holding its own name.
    const QStringList deliveredFiles{cgfile, rrfile, tefile, QStringLiteral("help/help.htm"),
                                     QStringLiteral("help/images/crane.png")};

    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(current));
        for (const QString &file : deliveredFiles)
            writeBytes(QDir(delivered).filePath(file), "delivered " + file.toUtf8());
    }
    QString in(const QString &folder, const QString &file) const { return QDir(folder).filePath(file); }
};

TEST_F(StartFolderTest, CurrentFolderWithItsOwnGirderFileIsTheStartDirectory)
{
    writeBytes(in(current, cgfile), "own");
    const StartFolder start = chooseStartFolder(current, user, delivered);
    EXPECT_EQ(start.path, current);
    EXPECT_TRUE(start.messages.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(user));
    EXPECT_EQ(fileBytes(in(current, cgfile)), "own");
}

// A girder file of the current folder that is no regular file (here a
// folder; the kinds of POSIX alone in startfolder_posix_test.cpp) keeps the
// current folder the start directory: start-up reports it as a file that
// cannot be opened, and nothing is copied into the per-user folder.
TEST_F(StartFolderTest, CurrentFolderWithAGirderFileItCannotReadIsTheStartDirectoryAndItIsReported)
{
    ASSERT_TRUE(QDir().mkpath(in(current, cgfile)));
    writeBytes(in(current, rrfile), "own");
    const StartFolder start = chooseStartFolder(current, user, delivered);
    EXPECT_EQ(start.path, current);
    EXPECT_TRUE(start.messages.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(user));
    Session session;
    EXPECT_EQ(
        startUp(session, start.path),
        QStringList{QStringLiteral("ファイル %1 は開けません。 フォルダは通常のファイルではありません。 ")
                        .arg(QDir::toNativeSeparators(cgfile))});
}

TEST_F(StartFolderTest, OtherwiseThePerUserFolderGetsEveryDeliveredFile)
{
    // data/ without the girder file does not make a project folder.
    writeBytes(in(current, rrfile), "own");
    const StartFolder start = chooseStartFolder(current, user, delivered);
    EXPECT_EQ(start.path, user);
    EXPECT_TRUE(start.messages.isEmpty()) << start.messages.join(u'\n').toStdString();
    for (const QString &file : deliveredFiles)
        EXPECT_EQ(fileBytes(in(user, file)), "delivered " + file.toUtf8()) << file.toStdString();
    EXPECT_FALSE(QFileInfo::exists(in(current, cgfile)));
}

TEST_F(StartFolderTest, FilesOfThePerUserFolderAreNeverReplaced)
{
    writeBytes(in(user, cgfile), "edited by the data editor");
    writeBytes(in(user, "help/help.htm"), "");
    const StartFolder start = chooseStartFolder(current, user, delivered);
    EXPECT_EQ(start.path, user);
    EXPECT_TRUE(start.messages.isEmpty());
    EXPECT_EQ(fileBytes(in(user, cgfile)), "edited by the data editor");
    EXPECT_EQ(fileBytes(in(user, "help/help.htm")), "");
    // What the user folder lacked is filled in.
    EXPECT_EQ(fileBytes(in(user, rrfile)), "delivered " + rrfile.toUtf8());
    EXPECT_EQ(fileBytes(in(user, "help/images/crane.png")), "delivered help/images/crane.png");
}

TEST_F(StartFolderTest, CopiesAreTheUsersToWriteEvenFromReadOnlyDeliveredFiles)
{
    const QString delivered_cg = in(delivered, cgfile);
    ASSERT_TRUE(QFile::setPermissions(delivered_cg, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    chooseStartFolder(current, user, delivered);
    EXPECT_TRUE(QFileInfo(in(user, cgfile)).permissions() & QFile::WriteOwner);
}

TEST_F(StartFolderTest, FolderThatCannotBeMadeIsReportedAndStaysTheStartDirectory)
{
    writeBytes(user, "a file where the folder should be");
    const StartFolder start = chooseStartFolder(current, user, delivered);
    EXPECT_EQ(start.path, user);
    EXPECT_EQ(
        start.messages,
        QStringList{QStringLiteral("フォルダ %1 を作成できません。").arg(QDir::toNativeSeparators(user))});
    // Start-up then goes on with its own errors.
    Session session;
    const QStringList loadMessages = startUp(session, start.path);
    ASSERT_FALSE(loadMessages.isEmpty());
    EXPECT_TRUE(loadMessages.first().contains(user)) << loadMessages.first().toStdString();
}

TEST_F(StartFolderTest, FilesThatCannotBeCopiedAreReportedInOneMessageAndTheOthersCopied)
{
    // data/ is taken by a file, help/ is not.
    writeBytes(in(user, "data"), "not a folder");
    const StartFolder start = chooseStartFolder(current, user, delivered);
    EXPECT_EQ(start.path, user);
    ASSERT_EQ(start.messages.size(), 1);
    EXPECT_EQ(
        start.messages.first(),
        QStringLiteral("フォルダ %1 を作成できません。").arg(QDir::toNativeSeparators(in(user, "data"))));
    EXPECT_EQ(fileBytes(in(user, "help/help.htm")), "delivered help/help.htm");
}

TEST_F(StartFolderTest, WithoutDeliveredFilesAnEmptyPerUserFolderIsReported)
{
    const StartFolder start = chooseStartFolder(current, user, QString());
    EXPECT_EQ(start.path, user);
    ASSERT_EQ(start.messages.size(), 1);
    EXPECT_TRUE(start.messages.first().contains(QDir::toNativeSeparators(user)));

    writeBytes(in(user, cgfile), "own");
    EXPECT_TRUE(chooseStartFolder(current, user, QString()).messages.isEmpty());
}

TEST_F(StartFolderTest, WithoutAPerUserFolderTheCurrentFolderIsKeptAndReported)
{
    const StartFolder start = chooseStartFolder(current, QString(), delivered);
    EXPECT_EQ(start.path, current);
    ASSERT_EQ(start.messages.size(), 1);
    EXPECT_TRUE(start.messages.first().contains(QDir::toNativeSeparators(current)));
}

// Where the delivered files are looked for, from the program's folder.
struct DeliveredLayout {
    const char *name;
    QStringList girderFiles; // under the temporary root
    const char *programFolder;
    const char *found; // empty: none
};

void PrintTo(const DeliveredLayout &layout, std::ostream *out)
{
    *out << layout.name;
}

class DeliveredFolderTest : public ::testing::TestWithParam<DeliveredLayout> {};

TEST_P(DeliveredFolderTest, FindsTheFolderWithTheGirderFile)
{
    QTemporaryDir root;
    const DeliveredLayout &layout = GetParam();
    for (const QString &file : layout.girderFiles)
        writeBytes(root.filePath(file), "girders");
    ASSERT_TRUE(QDir().mkpath(root.filePath(layout.programFolder)));
    const QString expected = *layout.found ? root.filePath(layout.found) : QString();
    EXPECT_EQ(deliveredFolder(root.filePath(layout.programFolder)), expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Layouts, DeliveredFolderTest,
    ::testing::Values(
        DeliveredLayout{"Installed",         {"opt/k/share/karteno/data/cg.txt"},                    "opt/k/bin", "opt/k/share/karteno"},
        DeliveredLayout{"BuildTree",         {"build/src/data/cg.txt"},                               "build/src", "build/src"},
        DeliveredLayout{"InstalledFirst",    {"p/share/karteno/data/cg.txt", "p/bin/data/cg.txt"},     "p/bin",     "p/share/karteno"},
        DeliveredLayout{"DataWithoutGirders", {"p/share/karteno/data/rr.txt"},                         "p/bin",     ""},
        DeliveredLayout{"Nothing",           {},                                                     "p/bin",     ""}),
    karteno::casenames::CaseName());
// clang-format on

} // namespace
} // namespace karteno
