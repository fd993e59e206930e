// The safe writer on a write that is cancelled, its temporary files and the
// longest names. Its writes onto what is not a regular file (a FIFO, a
// device, a socket, a symbolic link) and those that the system stops
// part-way are POSIX's: safefile_posix_test.cpp.

#include "core/refdata/replacementfile.h"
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
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"sheet.pdf"});
}

// A name of as many units as the system takes in one part of a path (255
// bytes of UTF-8 on Linux, 255 UTF-16 units on Windows) is created and then
// saved again over itself.
TEST_F(SafeWriterTest, TheLongestNameTheSystemTakesIsSavedTwice)
{
    const QString file = path(longestName());
    for (const QByteArray &bytes : {QByteArray("first"), QByteArray("second")}) {
        SafeFileWriter writer(file, QStringLiteral("shown"));
        ASSERT_NO_THROW(writer.openTarget());
        writer.writeAll(bytes);
        ASSERT_NO_THROW(writer.commit());
        EXPECT_EQ(fileBytes(file), bytes);
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{longestName()});
}

// What an interrupted save left (its temporary file, under the program's own
// name for it) goes with the next save to the same file; a user's file of a
// name like it stays.
TEST_F(SafeWriterTest, TheNextSaveRemovesTheTemporaryFileOfAnInterruptedOneAndNothingElse)
{
    for (const QString &name : {QStringLiteral("第1工場.ktn"), longestName()}) {
        const QString file = path(name);
        const QString leftover = path(temporaryFileName(name, 255, systemNameUnits));
        putBytes(file, "old");
        putBytes(leftover, "half a save");
        const QString backup = path(QStringLiteral("第1工場.ktn.backup"));
        putBytes(backup, "the user's");
        writeFileBytes(file, file, "new");
        EXPECT_EQ(fileBytes(file), QByteArray("new"));
        EXPECT_FALSE(QFile::exists(leftover));
        EXPECT_EQ(fileBytes(backup), QByteArray("the user's"));
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
        QFile::remove(file);
        QFile::remove(backup);
    }
}

struct TemporaryNameCase {
    const char *name;
    QString fileName;
    qsizetype room;
    NameUnits units;
    QString expected; // empty: shortened (checked by its form)
};

class TemporaryNameTest : public ::testing::TestWithParam<TemporaryNameCase> {};

TEST_P(TemporaryNameTest, IsMarkedFitsItsRoomAndIsAlwaysTheSame)
{
    const TemporaryNameCase &c = GetParam();
    const QString name = temporaryFileName(c.fileName, c.room, c.units);
    EXPECT_EQ(name, temporaryFileName(c.fileName, c.room, c.units));
    EXPECT_TRUE(name.startsWith(u'.') && name.endsWith(QStringLiteral(".karteno-tmp"))) << name.toStdString();
    EXPECT_LE(nameLength(name, c.units), c.room);
    if (!c.expected.isEmpty()) {
        EXPECT_EQ(name, c.expected);
        return;
    }
    // Shortened: the name's start in whole characters, "~", 16 digits.
    const QString start = name.sliced(1, name.size() - 1 - 17 - 12);
    EXPECT_TRUE(c.fileName.startsWith(start)) << name.toStdString();
    EXPECT_FALSE(start.isEmpty() || start.back().isHighSurrogate()) << name.toStdString();
    EXPECT_EQ(name.at(1 + start.size()), u'~');
    EXPECT_GE(nameLength(name, c.units), c.room - 3); // as long as whole characters allow
}

const QString japanese85 = QString(85, QChar(0x5DE5));                // 工: 255 bytes of UTF-8
const QString pairs = QString::fromUcs4(U"\U0001F3ED").repeated(130); // 🏭: a pair each, 4 bytes

INSTANTIATE_TEST_SUITE_P(
    Names, TemporaryNameTest,
    ::testing::Values(TemporaryNameCase{"Short", QStringLiteral("第1工場.ktn"), 255, NameUnits::utf8Bytes,
                                        QStringLiteral(".第1工場.ktn.karteno-tmp")},
                      TemporaryNameCase{"JustFits", QString(242, u'a'), 255, NameUnits::utf8Bytes,
                                        u'.' + QString(242, u'a') + QStringLiteral(".karteno-tmp")},
                      TemporaryNameCase{"OneByteOver", QString(243, u'a'), 255, NameUnits::utf8Bytes, {}},
                      TemporaryNameCase{"JapaneseOf255Bytes", japanese85, 255, NameUnits::utf8Bytes, {}},
                      TemporaryNameCase{"JapaneseIn255Units", japanese85, 255, NameUnits::utf16Units,
                                        u'.' + japanese85 + QStringLiteral(".karteno-tmp")},
                      TemporaryNameCase{"PairsInBytes", pairs, 255, NameUnits::utf8Bytes, {}},
                      TemporaryNameCase{"PairsInUnits", pairs, 255, NameUnits::utf16Units, {}}),
    [](const ::testing::TestParamInfo<TemporaryNameCase> &info) { return std::string(info.param.name); });

TEST(TemporaryNameTest, TwoLongNamesThatStartAlikeGetTwoNamesAndNoRoomGivesNone)
{
    const QString one = QString(300, u'a') + QStringLiteral("1.ktn");
    const QString two = QString(300, u'a') + QStringLiteral("2.ktn");
    EXPECT_NE(temporaryFileName(one, 255, NameUnits::utf8Bytes),
              temporaryFileName(two, 255, NameUnits::utf8Bytes));
    EXPECT_EQ(temporaryFileName(one, 29, NameUnits::utf8Bytes), QString());
    EXPECT_FALSE(temporaryFileName(one, 30, NameUnits::utf8Bytes).isEmpty());
}

} // namespace
} // namespace karteno
