#include "report/plaintextreport.h"

#include "calc/failure.h"
#include "support/workedexample.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace karteno {
namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

ReportParameters goldenParameters()
{
    return testsupport::workedExampleParameters();
}

TEST(PlainTextReport, MatchesTheGoldenPagesOfBothLayouts)
{
    const ReportParameters parameters = goldenParameters();
    for (const char *name : {"report1", "report2"}) {
        const Layout *layout = findLayout(QString::fromLatin1(name));
        ASSERT_NE(layout, nullptr);
        const QByteArray golden = fileBytes(QStringLiteral(KARTENO_TEST_DATA "/report/%1.txt").arg(name));
        ASSERT_FALSE(golden.isEmpty()) << name;
        EXPECT_EQ(plainTextReport(*layout, parameters), QString::fromUtf8(golden)) << name;
    }
}

TEST(PlainTextReport, PlacesItemsOnTheTenBySixGrid)
{
    EXPECT_EQ(plainTextColumn(30), 12);  // 11.81
    EXPECT_EQ(plainTextColumn(107), 42); // 42.13
    EXPECT_EQ(plainTextLine(15), 4);     // 3.54
    EXPECT_EQ(plainTextLine(218), 51);   // 51.496
    EXPECT_EQ(plainTextLine(280), 66);   // 66.14

    GeneratedPage page;
    page.texts.push_back({28, 30, 150, u"Ｇ：40 kN"_s, 10, false});
    const QStringList lines = plainTextPageLines(page);
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[7], QString(12, u' ') + u"Ｇ：40 kN"_s);
    for (int k = 0; k < 7; ++k)
        EXPECT_TRUE(lines[k].isEmpty());
}

TEST(PlainTextReport, LaterItemOverwritesFromItsColumn)
{
    GeneratedPage page;
    // Columns 0 to 9: "ab" then three wide characters (2 to 7) then "cd".
    page.texts.push_back({0, 0, 100, u"ab受梁材cd"_s, 10, false});
    // Column 3 is the second half of 受: that half and its first half go.
    page.texts.push_back({0, 8, 10, u"X"_s, 10, false}); // column round(3.15) = 3
    // Column 6 starts 材; a wide character over 6 and 7 replaces it whole.
    page.texts.push_back({0, 15, 10, u"Ｙ"_s, 10, false}); // column round(5.9) = 6
    const QStringList lines = plainTextPageLines(page);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0], u"ab X梁Ｙcd"_s);

    GeneratedPage gap;
    gap.texts.push_back({0, 0, 10, u"ab"_s, 10, false});
    gap.texts.push_back({0, 10, 10, u"梁"_s, 10, false}); // column 4, blanks between
    gap.texts.push_back({0, 5, 10, u"Z"_s, 10, false});   // column 2: covers nothing wide
    EXPECT_EQ(plainTextPageLines(gap).value(0), u"abZ 梁"_s);

    GeneratedPage halfCover;
    halfCover.texts.push_back({0, 0, 10, u"受梁"_s, 10, false});
    halfCover.texts.push_back({0, 3, 10, u"材"_s, 10, false}); // column 1: halves of 受 and 梁 go
    EXPECT_EQ(plainTextPageLines(halfCover).value(0), u" 材"_s);
}

TEST(PlainTextReport, FullWidthTakesTwoColumns)
{
    for (const char32_t wide : {U'受', U'　', U'＞', U'、', U'Ｇ', U'（', U'ア'})
        EXPECT_EQ(gridColumns(wide), 2) << static_cast<unsigned>(wide);
    for (const char32_t narrow : {U'a', U'×', U'≦', U'δ', U'√', U'→', U'ｱ', U'∴', U'π'})
        EXPECT_EQ(gridColumns(narrow), 1) << static_cast<unsigned>(narrow);
    EXPECT_EQ(gridColumns(U'\u0301'), 0);
    EXPECT_EQ(gridColumns(U'\U00020B9F'), 2);
}

TEST(PlainTextReport, PagesSeparatedByAFormFeedInUtf8WithCrLf)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"sheet.txt"_s);
    const ReportParameters parameters = goldenParameters();
    const Layout &layout = reportLayout(LayoutChoice::report1);
    writePlainTextReport(path, generatePages(layout, parameters, 1, 2));
    const QByteArray bytes = fileBytes(path);
    EXPECT_EQ(bytes.count('\f'), 1);
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    EXPECT_TRUE(bytes.contains(u"天井走行クレーン計算"_s.toUtf8()));
    const qsizetype formFeed = bytes.indexOf('\f');
    EXPECT_TRUE(bytes.left(formFeed).contains(u"Mmax=1.2×59.88/2/6×(6-3/2)^2+9×6/8=128.01 kNm"_s.toUtf8()));
    EXPECT_TRUE(bytes.mid(formFeed).contains(u"karteno03b   2024/03/05"_s.toUtf8()));
    EXPECT_FALSE(bytes.left(formFeed).contains("karteno03b"));

    const std::vector<GeneratedPage> second = generatePages(layout, parameters, 2, 2);
    EXPECT_FALSE(plainTextReport(second).contains(u'\f'));
    EXPECT_TRUE(plainTextReport(second).contains(u"7.たわみの計算"_s));
}

TEST(PlainTextReport, UnwritableFileFails)
{
    QTemporaryDir folder;
    const std::vector<GeneratedPage> pages{GeneratedPage{}};
    EXPECT_THROW(writePlainTextReport(folder.filePath(u"missing/sheet.txt"_s), pages), Failure);
}

} // namespace
} // namespace karteno
