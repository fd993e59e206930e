#include "core/refdata/fieldrule.h"
#include "core/refdata/textfile.h"

#include <gtest/gtest.h>

using namespace karteno;

namespace {

struct SplitCase {
    const char *line;
    std::vector<const char *> fields;
};

void PrintTo(const SplitCase &c, std::ostream *out)
{
    *out << '"' << c.line << "\" -> " << c.fields.size() << " fields";
}

class FieldRule : public testing::TestWithParam<SplitCase> {};

TEST_P(FieldRule, SplitsALine)
{
    QStringList expected;
    for (const char *field : GetParam().fields)
        expected.append(QString::fromUtf8(field));
    EXPECT_EQ(splitFields(QString::fromUtf8(GetParam().line)), expected) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, FieldRule,
    testing::Values(SplitCase{"a, b", {"a", "b"}}, SplitCase{"a b", {"a", "b"}},
                    SplitCase{"a,,b", {"a", "", "b"}}, SplitCase{"a,b,", {"a", "b", ""}},
                    SplitCase{",,,,,,,", {"", "", "", "", "", "", "", ""}}, SplitCase{"", {}},
                    SplitCase{"   ", {}}, SplitCase{"  a\tb ", {"a", "b"}},
                    SplitCase{"a, ", {"a"}}, // the comma is not the last character
                    SplitCase{",a", {"", "a"}}, SplitCase{"\"x, y\",2", {"x, y", "2"}},
                    SplitCase{"\"say \"\"hi\"\"\" z", {"say \"hi\"", "z"}},
                    SplitCase{"\"ab\"cd,e", {"ab", "cd", "e"}},
                    SplitCase{"\"open quote, never closed", {"open quote, never closed"}},
                    SplitCase{"H-600×200×11×17,94.6,75600,2520,227,5.09,8.98,2.3",
                              {"H-600×200×11×17", "94.6", "75600", "2520", "227", "5.09", "8.98", "2.3"}},
                    SplitCase{"H 600,94.6", {"H", "600", "94.6"}}),
    [](const testing::TestParamInfo<SplitCase> &info) {
        return karteno::casenames::indexedName(info, info.param.line);
    });

TEST(QuoteField, ReadsBackWhole)
{
    for (const char *text :
         {"第2工場 クレーン \"A\"", "a,b", "", "plain", " lead", "tab\there", "\"", "x\"y"}) {
        const QString original = QString::fromUtf8(text);
        const QString line = quoteField(QStringLiteral("before")) + u',' + quoteField(original) + u',' +
                             quoteField(QStringLiteral("after"));
        const QStringList fields = splitFields(line);
        ASSERT_EQ(fields.size(), 3) << text;
        EXPECT_EQ(fields.at(1), original) << text;
    }
    EXPECT_EQ(quoteField(QStringLiteral("12.5")), QStringLiteral("12.5"));
    EXPECT_EQ(quoteField(QStringLiteral("a \"b\"")), QStringLiteral("\"a \"\"b\"\"\""));
}

TEST(TextDecoding, ByteOrderMarksAndCodePage932)
{
    const QString text = QStringLiteral("H-600×200×11×17,ﾚｰﾙ");
    EXPECT_EQ(decodeText(encodeCp932(text)), text);
    EXPECT_EQ(decodeText("\xEF\xBB\xBF" + text.toUtf8()), text);
    QByteArray le("\xFF\xFE", 2), be("\xFE\xFF", 2);
    for (const QChar c : text) {
        le += char(c.unicode() & 0xFF);
        le += char(c.unicode() >> 8);
        be += char(c.unicode() >> 8);
        be += char(c.unicode() & 0xFF);
    }
    EXPECT_EQ(decodeText(le), text);
    EXPECT_EQ(decodeText(be), text);
    EXPECT_EQ(encodeCp932(QStringLiteral("×")), QByteArray("\x81\x7E"));
}

TEST(TextLines, AnyLineEndAndNoExtraLineAtTheEnd)
{
    const QStringList abc{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    EXPECT_EQ(splitLines(QStringLiteral("a\r\nb\r\nc\r\n")), abc);
    EXPECT_EQ(splitLines(QStringLiteral("a\r\nb\r\nc")), abc);
    EXPECT_EQ(splitLines(QStringLiteral("a\nb\rc\n")), abc);
    EXPECT_EQ(splitLines(QStringLiteral("a\r\n\r\nb")),
              (QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")}));
    EXPECT_EQ(splitLines(QString()), QStringList());
    EXPECT_EQ(splitLines(QStringLiteral("\r\n")), QStringList{QString()});
    EXPECT_EQ(encodeLines(abc), QByteArray("a\r\nb\r\nc\r\n"));
}

// Long lines are decoded in blocks of 64 KB: a character, a broken one or a
// mark at any place around a block's end reads as in the text decoded whole,
// at the end of a line, of the file or neither.
struct BlockEdge {
    const char *name;
    QByteArrayView start;  // the mark, or nothing for code page 932
    QByteArrayView bytes;  // placed around the block's end
    QByteArrayView suffix; // what follows
};

void PrintTo(const BlockEdge &edge, std::ostream *out)
{
    *out << edge.name;
}

class DecodingBlocks : public ::testing::TestWithParam<BlockEdge> {};

TEST_P(DecodingBlocks, GiveTheLinesOfTheWholeText)
{
    const BlockEdge &edge = GetParam();
    constexpr qsizetype block = 64 * 1024;
    for (qsizetype at = block - 5; at <= block + 1; ++at) {
        const QByteArray bytes = edge.start.toByteArray() + QByteArray(at, 'a') + edge.bytes.toByteArray() +
                                 edge.suffix.toByteArray();
        EXPECT_EQ(decodeLines(bytes), splitLines(decodeText(bytes))) << "at " << at;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Edges, DecodingBlocks,
    ::testing::Values(BlockEdge{"Cp932Pair", "", "\x82\xA0\x82\xA0", "b\r\nc"},
                      BlockEdge{"Cp932LeadAtTheEnd", "", "\x82", ""},
                      BlockEdge{"Cp932LeadBeforeALineEnd", "", "\x82\x82\r\n", "\x82"},
                      BlockEdge{"Cp932BadTrail", "", "\x82\x20\x82", "\xA0"},
                      BlockEdge{"Utf8ThreeBytes", "\xEF\xBB\xBF", "\xE3\x81\x82\xE3\x81\x82", "b\r\nc"},
                      BlockEdge{"Utf8FourBytes", "\xEF\xBB\xBF", "\xF0\x9F\x98\x80", "b"},
                      BlockEdge{"Utf8UnfinishedAtTheEnd", "\xEF\xBB\xBF", "\xE3\x81", ""},
                      BlockEdge{"Utf8UnfinishedInside", "\xEF\xBB\xBF", "\xF0\x9F\x98", "b\xE3"},
                      BlockEdge{"Utf8StrayContinuations", "\xEF\xBB\xBF", "\x80\x80\x80\x80\x80", "b"},
                      BlockEdge{"Utf8MarkInside", "\xEF\xBB\xBF", "\xEF\xBB\xBF", "\xEF\xBB\xBFx"}),
    [](const ::testing::TestParamInfo<BlockEdge> &info) { return std::string(info.param.name); });

} // namespace
