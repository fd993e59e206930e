// The reader of every input file: only regular files, never waiting, never
// further than the limit.

#include "core/refdata/referencelists.h"
#include "regularfiletest.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <utility>

namespace karteno {
namespace {

using namespace regularfiletest;
using testing::NotRegular;

TEST_P(NotRegularFileTest, IsRefusedAsOneThatCannotBeOpenedWithItsReason)
{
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

// The kinds of POSIX alone: regularfile_posix_test.cpp.
INSTANTIATE_TEST_SUITE_P(Folders, NotRegularFileTest, ::testing::Values(testing::NotRegular::Folder),
                         kindCaseName);

TEST_F(RegularFileTest, AMissingFileIsMissing)
{
    for (const QString &name : {QStringLiteral("none"), QStringLiteral("none/x")}) {
        RegularFile file(path(name));
        ASSERT_TRUE(file.problem().has_value()) << name.toStdString();
        EXPECT_EQ(file.problem()->kind, OpenProblem::Kind::Missing) << name.toStdString();
    }
    EXPECT_EQ(RegularFile(path(QStringLiteral("none"))).problem()->reason, missingFileReason());
}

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
