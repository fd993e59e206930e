#include "core/report/plaintextreport.h"

#include "core/calc/failure.h"
#include "support/workedexample.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <random>
#include <vector>

using namespace Qt::StringLiterals;

namespace karteno {
namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The grid as a row of cells, one per column, that every character is
// written into: the plain rule the page's lines follow, kept here to check
// them against.
class CellLine {
public:
    void write(int column, const QString &text)
    {
        int at = column;
        int last = -1; // the cell of the latest character
        for (const char32_t c : text.toUcs4()) {
            const int width = gridColumns(c);
            const QString character = QString::fromUcs4(&c, 1);
            if (width == 0) {
                if (last >= 0)
                    cells_[static_cast<std::size_t>(last)].text += character;
                continue;
            }
            place(at, width, character);
            last = at;
            at += width;
        }
    }

    QString text() const
    {
        QString line;
        for (const Cell &cell : cells_)
            line += cell.kind == Cell::Blank ? u" "_s : cell.text;
        while (line.endsWith(u' '))
            line.chop(1);
        return line;
    }

private:
    struct Cell {
        enum Kind { Blank, Character, SecondHalf };
        Kind kind = Blank;
        QString text;
        int width = 1;
    };

    Cell &cell(int k) { return cells_[static_cast<std::size_t>(k)]; }

    void place(int column, int width, const QString &character)
    {
        if (cells_.size() < static_cast<std::size_t>(column + width + 1))
            cells_.resize(static_cast<std::size_t>(column + width + 1));
        // A wide character cut in half leaves a blank.
        if (cell(column).kind == Cell::SecondHalf)
            cell(column - 1) = Cell{};
        const int end = column + width - 1;
        if (cell(end).kind == Cell::Character && cell(end).width == 2)
            cell(end + 1) = Cell{};
        cell(column) = Cell{Cell::Character, character, width};
        if (width == 2)
            cell(column + 1) = Cell{Cell::SecondHalf, QString(), 1};
    }

    std::vector<Cell> cells_;
};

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

// Texts of narrow, wide and combining characters, blanks and broken
// surrogate pairs, written over each other at random columns: each line is
// what a grid of cells makes of them.
TEST(PlainTextReport, OverlappingTextsGiveWhatAGridOfCellsGives)
{
    const QStringList pieces{u"a"_s,
                             u"b"_s,
                             u" "_s,
                             u"受"_s,
                             u"梁"_s,
                             u"Ｇ"_s,
                             u"\u0301"_s,
                             u"\U00020B9F"_s,
                             QString(QChar(0xD800)),
                             QString(QChar(0xDC00)),
                             u"×"_s};
    std::mt19937 random(14);
    const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int run = 0; run < 3000; ++run) {
        GeneratedPage page;
        CellLine expected;
        for (int k = below(5) + 1; k > 0; --k) {
            QString text;
            for (int n = below(6) + 1; n > 0; --n)
                text += pieces.at(below(static_cast<int>(pieces.size())));
            const int left = below(12);
            page.texts.push_back({0, left, 10, text, 10, false});
            expected.write(plainTextColumn(left), text);
        }
        const QStringList lines = plainTextPageLines(page);
        ASSERT_EQ(lines.size(), 1);
        ASSERT_EQ(lines[0], expected.text()) << "run " << run;
    }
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
    const ReportParameters &sheet = testsupport::workedExampleSheet();
    EXPECT_TRUE(bytes.left(formFeed).contains(sheet[SheetParameter::Mmax].toUtf8()));
    EXPECT_TRUE(bytes.mid(formFeed).contains(sheet[SheetParameter::programAndDate].toUtf8()));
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
