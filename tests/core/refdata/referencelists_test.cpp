#include "core/calc/failure.h"
#include "core/refdata/referencelists.h"
#include "core/refdata/textfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace karteno;

namespace {

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct ReferenceFolder : testing::Test {
    QTemporaryDir dir;
    ReferenceFolder() { QDir(dir.path()).mkdir(QStringLiteral("data")); }
    QString path(const QString &relative) const { return QDir(dir.path()).filePath(relative); }
};

TEST_F(ReferenceFolder, LoadsTheThreeListsInOrder)
{
    writeBytes(path(cgfile), encodeCp932(QStringLiteral("H-600×200×11×17,94.6\r\nH-400×200×8×13,65.4")));
    writeBytes(path(rrfile), "\xEF\xBB\xBF" + QStringLiteral("37kgA,37.2\n").toUtf8());
    writeBytes(path(tefile), "1.2\r0.1\r");
    ReferenceLists lists;
    EXPECT_EQ(loadReferenceLists(dir.path(), lists), std::nullopt);
    EXPECT_EQ(lists.girderList,
              (QStringList{QStringLiteral("H-600×200×11×17,94.6"), QStringLiteral("H-400×200×8×13,65.4")}));
    EXPECT_EQ(lists.railList, QStringList{QStringLiteral("37kgA,37.2")});
    EXPECT_EQ(lists.coefficientList, (QStringList{QStringLiteral("1.2"), QStringLiteral("0.1")}));
}

TEST_F(ReferenceFolder, LoadingStopsAtAFileThatCannotBeOpened)
{
    writeBytes(path(cgfile), "a,1\r\n");
    writeBytes(path(tefile), "1.2\r\n");
    ReferenceLists lists;
    lists.coefficientList = QStringList{QStringLiteral("stale")};
    const auto message = loadReferenceLists(dir.path(), lists);
    ASSERT_TRUE(message.has_value());
    EXPECT_TRUE(message->startsWith(QStringLiteral("ファイル %1 は開けません。 ")
                                        .arg(QDir::toNativeSeparators(QStringLiteral("data/rr.txt")))))
        << message->toStdString();
    EXPECT_TRUE(message->endsWith(u' '));
    EXPECT_EQ(lists.girderList, QStringList{QStringLiteral("a,1")});
    EXPECT_TRUE(lists.railList.isEmpty());
    EXPECT_EQ(lists.coefficientList, QStringList{QStringLiteral("stale")}); // never reached
}

TEST_F(ReferenceFolder, OnlyTheCoefficientFileMissing)
{
    writeBytes(path(cgfile), "a,1\r\n");
    writeBytes(path(rrfile), "r,2\r\n");
    ReferenceLists lists;
    EXPECT_TRUE(loadReferenceLists(dir.path(), lists).has_value());
    EXPECT_EQ(lists.railList, QStringList{QStringLiteral("r,2")});
    EXPECT_TRUE(lists.coefficientList.isEmpty());
}

TEST_F(ReferenceFolder, WritesCodePage932WithCrLfAfterEveryEntry)
{
    writeBytes(path(rrfile), "\xEF\xBB\xBF"
                             "old\n");
    writeList(dir.path(), rrfile, {QStringLiteral("ﾚｰﾙ,50"), QString(), QStringLiteral("x")});
    EXPECT_EQ(readBytes(path(rrfile)), encodeCp932(QStringLiteral("ﾚｰﾙ,50")) + "\r\n\r\nx\r\n");
}

TEST_F(ReferenceFolder, AFailedWriteKeepsTheOldFile)
{
    // data/ replaced by a plain file: nothing can be created below it, even as root.
    QDir(dir.path()).rmdir(QStringLiteral("data"));
    writeBytes(path(QStringLiteral("data")), "not a folder");
    try {
        writeList(dir.path(), cgfile, {QStringLiteral("a")});
        FAIL();
    } catch (const Failure &failure) {
        EXPECT_TRUE(
            failure.message().startsWith(QStringLiteral("ファイル \"%1\" を作成できません。")
                                             .arg(QDir::toNativeSeparators(QStringLiteral("data/cg.txt")))))
            << failure.message().toStdString();
    }
    EXPECT_EQ(readBytes(path(QStringLiteral("data"))), QByteArray("not a folder"));
}

TEST(ReferencePath, FailsWhenTheStartDirectoryIsGone)
{
    QString gone;
    {
        QTemporaryDir dir;
        gone = dir.path();
    }
    EXPECT_THROW(referencePath(gone, cgfile), Failure);
    QStringList list{QStringLiteral("kept")};
    EXPECT_THROW(reloadList(gone, cgfile, list), Failure);
    EXPECT_EQ(list, QStringList{QStringLiteral("kept")});
}

} // namespace
