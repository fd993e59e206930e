// The reader of every input file: only regular files, never waiting, never
// further than the limit.

#include "core/refdata/referencelists.h"
#include "regularfiletest.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <functional>
#include <optional>
#include <utility>

namespace karteno {
namespace {

using namespace regularfiletest;
using testing::NotRegular;

TEST_P(NotRegularFileTest, IsRefusedAsOneThatCannotBeOpenedWithItsReason)
{
    const QString special = path(QStringLiteral("special"));
    ASSERT_TRUE(testing::makeNotRegular(special, GetParam()));
    // The constructor does not throw: a refusal shows in isOpen() and problem(). The message check
    // below takes the other way, through readRegularFile, which turns the same reason into a
    // Failure.
    RegularFile file(special, referenceFileLimit);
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
    // In the second name the parent folder is missing too. Only the kind is compared for both; the
    // system's reason is compared below for the plain name alone.
    for (const QString &name : {QStringLiteral("none"), QStringLiteral("none/x")}) {
        RegularFile file(path(name), referenceFileLimit);
        ASSERT_TRUE(file.problem().has_value()) << name.toStdString();
        EXPECT_EQ(file.problem()->kind, OpenProblem::Kind::Missing) << name.toStdString();
    }
    EXPECT_EQ(RegularFile(path(QStringLiteral("none")), referenceFileLimit).problem()->reason,
              missingFileReason());
}

TEST_F(RegularFileTest, ARegularFileIsReadWholeFromItsStart)
{
    // Characters beyond ASCII and CR LF breaks must come back byte for byte, since the reader
    // neither decodes nor converts.
    const QByteArray bytes = "H-600×200×11×17,106\r\nH-700×300×13×24,185\r\n";
    QFile written(path(QStringLiteral("cg.txt")));
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    written.write(bytes);
    written.close();
    RegularFile file(path(QStringLiteral("cg.txt")), referenceFileLimit);
    ASSERT_TRUE(file.isOpen());
    EXPECT_FALSE(file.problem().has_value());
    EXPECT_EQ(file.readAll(), bytes);
}

// Each kind's limit: a file of the limit is read, one byte more is refused
// with the limit named.
struct KindLimit {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char *name;
    qint64 limit;
    const char16_t *reason;
};

// RegularFileTest already derives from Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class KindLimitTest : public RegularFileTest, public ::testing::WithParamInterface<KindLimit> {};

TEST_P(KindLimitTest, AFileOfTheLimitIsReadAndOneByteMoreIsRefusedWithTheLimitNamed)
{
    const qint64 limit = GetParam().limit;
    // The file is one "a" followed by a hole, so even the largest limit needs hardly any disk
    // space.
    const std::optional<QByteArray> bytes =
        RegularFile(sparseFile(QStringLiteral("at"), "a", limit), limit).readAll();
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(bytes->size(), limit);
    // The size is known at opening, so the file is refused there and no byte has to be read.
    RegularFile over(sparseFile(QStringLiteral("over"), "a", limit + 1), limit);
    EXPECT_FALSE(over.isOpen());
    EXPECT_EQ(over.problem()->kind, OpenProblem::Kind::TooLarge);
    EXPECT_EQ(over.problem()->reason, QString::fromUtf16(GetParam().reason));
}

// The messages are written out instead of being built from the constants, so changing a limit
// fails here until its text is changed too. The units are powers of two: 128 KB is 128 × 1024 =
// 131072 bytes.
INSTANTIATE_TEST_SUITE_P(
    Kinds, KindLimitTest,
    ::testing::Values(KindLimit{"ReferenceFile", referenceFileLimit,
                                u"ファイルが上限の 1 MB (1048576 バイト) を超えています。"},
                      KindLimit{"ProjectFile", projectFileLimit,
                                u"ファイルが上限の 1 MB (1048576 バイト) を超えています。"},
                      KindLimit{"HelpPage", helpPageLimit,
                                u"ファイルが上限の 128 KB (131072 バイト) を超えています。"},
                      KindLimit{"HelpPicture", helpPictureLimit,
                                u"ファイルが上限の 8 MB (8388608 バイト) を超えています。"}),
    [](const ::testing::TestParamInfo<KindLimit> &info) { return std::string(info.param.name); });

TEST_F(RegularFileTest, AFileThatGrowsBeyondTheLimitWhileItIsReadIsRefused)
{
    const QString growing = sparseFile(QStringLiteral("growing"), "0123456789", 10);
    // Ten bytes pass the limit of 12 at opening. The three appended make 13, so the size check at
    // opening is not enough and readAll has to notice the excess itself, giving no bytes and
    // setting the problem afterwards.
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

// A file read in passes, each from its start, gives every pass the bytes it
// had when it was opened, although it grows meanwhile.
TEST_F(RegularFileTest, ItsBytesAsOpenedStayThoseOfTheOpening)
{
    // The size equals the eight bytes of the text, so the file has no hole.
    const QString growing = sparseFile(QStringLiteral("cases.csv"), "a,b\nc,d\n", 8);
    RegularFile file(growing, noSizeLimit);
    ASSERT_TRUE(file.isOpen());
    // Has to be made before the file grows, as the eight bytes present now are what both passes
    // must give.
    OpenedBytes bytes(file);
    QFile more(growing);
    ASSERT_TRUE(more.open(QIODevice::Append));
    more.write("e,f\n");
    // Without the flush the new bytes could stay in QFile's buffer, and the reader would never
    // meet a grown file.
    more.flush();
    EXPECT_EQ(bytes.readAll(), QByteArray("a,b\nc,d\n"));
    ASSERT_TRUE(bytes.seek(0));
    more.write("g,h\n");
    more.flush();
    // Five of the eight bytes, so the readAll that follows must stop after the remaining three,
    // although the file holds 16 by now.
    EXPECT_EQ(bytes.read(5), QByteArray("a,b\nc"));
    EXPECT_EQ(bytes.readAll(), QByteArray(",d\n"));
    EXPECT_TRUE(bytes.atEnd());
}

// The girder file at its limits: 1 MB (the hole is one line of NUL
// characters) and 20 000 lines as the reader splits them; one byte or one
// line more and it is refused like a missing file, with the limit named.
struct ReferenceLimitCase {
    const char *name;
    // A function and not the bytes themselves, so the content is built when the test runs and not
    // when the cases are registered.
    std::function<QByteArray()> bytes; // the file, or empty for a sparse one
    qint64 size;                       // of a sparse file
    std::optional<qsizetype> entries;  // nothing: refused
    const char16_t *reason = u"";
};

class ReferenceLimitTest : public RegularFileTest,
                           public ::testing::WithParamInterface<ReferenceLimitCase> {};

// Each line is nine bytes plus its break. 20001 lines with CR LF make 220011 bytes, far below 1
// MB, so such a case can only be refused for its lines.
QByteArray linesOf(qsizetype count, const QByteArray &end)
{
    return QByteArray("H-600,106").append(end).repeated(count);
}

TEST_P(ReferenceLimitTest, IsReadToItsLimitAndRefusedBeyondIt)
{
    // The girder file's path lies in data, and neither QFile nor sparseFile creates folders.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("data")));
    const ReferenceLimitCase &c = GetParam();
    if (c.bytes) {
        QFile file(path(cgfile));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes());
    } else {
        // The text line is the first entry and the hole after it the second, hence the 2 expected
        // for the file of exactly 1 MB.
        sparseFile(cgfile, "H-600,106\r\n", c.size);
    }
    ReferenceLists lists;
    // No rail file is ever written, so a message comes back in every case. Which file it names
    // tells whether the girder file was refused or read.
    const std::optional<QString> message = loadReferenceLists(folder.path(), lists);
    if (!c.entries) {
        EXPECT_EQ(message, QStringLiteral("ファイル %1 は開けません。 %2 ")
                               .arg(QDir::toNativeSeparators(cgfile), QString::fromUtf16(c.reason)));
        EXPECT_TRUE(lists.girderList.isEmpty());
        // The checks below are for a girder file that was read.
        return;
    }
    ASSERT_TRUE(message.has_value()); // the rail file is missing
    EXPECT_TRUE(message->contains(QDir::toNativeSeparators(rrfile))) << message->toStdString();
    EXPECT_EQ(lists.girderList.size(), *c.entries);
    EXPECT_EQ(lists.girderList.first(), QStringLiteral("H-600,106"));
}

const char16_t *const tooManyLines = u"ファイルの行数が上限の 20000 行を超えています。";
const char16_t *const tooLarge = u"ファイルが上限の 1 MB (1048576 バイト) を超えています。";

INSTANTIATE_TEST_SUITE_P(
    Limits, ReferenceLimitTest,
    ::testing::Values(
        ReferenceLimitCase{"OfOneMegabyte", {}, referenceFileLimit, 2},
        ReferenceLimitCase{"OneByteOver", {}, referenceFileLimit + 1, std::nullopt, tooLarge},
        ReferenceLimitCase{"Of20000Lines", [] { return linesOf(20000, "\r\n"); }, 0, 20000},
        ReferenceLimitCase{"Of20000LinesWithoutTheLastBreak",
                           [] { return linesOf(20000, "\r\n").chopped(2); }, 0, 20000},
        ReferenceLimitCase{"OneLineOver", [] { return linesOf(20001, "\r\n"); }, 0, std::nullopt,
                           tooManyLines},
        ReferenceLimitCase{"OneLineOverAfterTheLastBreak", [] { return linesOf(20000, "\n") + "x"; }, 0,
                           std::nullopt, tooManyLines},
        ReferenceLimitCase{"OneLineOverOfLoneCarriageReturns", [] { return linesOf(20001, "\r"); }, 0,
                           std::nullopt, tooManyLines},
        ReferenceLimitCase{"OneLineOverOfEmptyLines",
                           [] { return linesOf(1, "\r\n") + QByteArray("\r\n").repeated(20000); }, 0,
                           std::nullopt, tooManyLines},
        ReferenceLimitCase{"OneLineOverInUtf16",
                           [] {
                               // The content is plain ASCII, so Latin-1 gives one UTF-16 unit for
                               // each byte. The size counts units, hence the factor 2; with the
                               // mark the file has 440024 bytes, still below the size limit.
                               const QString text = QString::fromLatin1(linesOf(20001, "\r\n"));
                               return QByteArray("\xFF\xFE") +
                                      QByteArray(reinterpret_cast<const char *>(text.utf16()),
                                                 text.size() * 2);
                           },
                           0, std::nullopt, tooManyLines}),
    [](const ::testing::TestParamInfo<ReferenceLimitCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace karteno
