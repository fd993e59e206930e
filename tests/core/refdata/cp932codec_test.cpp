// The code page 932 converter gives the same results on every system: the
// whole table (every byte, every pair, every UTF-16 unit) against the digest
// of the Linux converter's results, and the converter's handling of blocks.

#include "core/refdata/cp932codec.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>

#include <cstdlib>

namespace karteno {
namespace {

// SHA-256 of cp932Table() as the Linux build gives it.
constexpr const char *linuxTableDigest = "38958ee69c5eb0513303dbaf41e82572d6ff956001a5a4c8b4c6adfbb90c2583";

QByteArray unitsOf(const QString &text)
{
    QByteArray units;
    for (const QChar unit : text)
        units += ' ' + QByteArray::number(unit.unicode(), 16).rightJustified(4, '0');
    return units;
}

QByteArray hexOf(QByteArrayView bytes)
{
    return bytes.toByteArray().toHex(' ');
}

// One line for each byte and each pair read (stateless), and for each UTF-16
// unit written.
QByteArray cp932Table()
{
    QByteArray table;
    for (int byte = 0; byte < 0x100; ++byte) {
        const char single = char(byte);
        table +=
            "read " + hexOf(QByteArrayView(&single, 1)) + ':' + unitsOf(decodeCp932({&single, 1})) + '\n';
    }
    for (int lead = 0x80; lead < 0x100; ++lead) {
        for (int trail = 0; trail < 0x100; ++trail) {
            const char bytes[2] = {char(lead), char(trail)};
            const QByteArrayView pair(bytes, 2);
            table += "read " + hexOf(pair) + ':' + unitsOf(decodeCp932(pair)) + '\n';
        }
    }
    for (int unit = 0; unit < 0x10000; ++unit) {
        const QChar character(static_cast<char16_t>(unit));
        const std::optional<QByteArray> bytes = cp932BytesOf(QStringView(&character, 1));
        table += "write " + QByteArray::number(unit, 16).rightJustified(4, '0') + ": " +
                 (bytes ? hexOf(*bytes) : QByteArray("none")) + '\n';
    }
    return table;
}

TEST(Cp932Table, IsTheLinuxConvertersOnEverySystem)
{
    const QByteArray table = cp932Table();
    // KARTENO_CP932_TABLE names a file for the table, to compare two builds'.
    if (const char *path = std::getenv("KARTENO_CP932_TABLE")) {
        QFile file(QString::fromLocal8Bit(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(table);
    }
    EXPECT_EQ(QCryptographicHash::hash(table, QCryptographicHash::Sha256).toHex().toStdString(),
              linuxTableDigest);
}

struct ReadCase {
    const char *name;
    QByteArray bytes;
    QString text;
};

class Cp932ReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(Cp932ReadTest, GivesTheText)
{
    EXPECT_EQ(decodeCp932(GetParam().bytes), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, Cp932ReadTest,
    ::testing::Values(ReadCase{"Ideographic", "\x8C\x76\x8E\x5A", u"計算"_qs},
                      ReadCase{"HalfWidthKatakana", "\xB6\xD9\xC3\xC9", u"ｶﾙﾃﾉ"_qs},
                      ReadCase{"YenSignByteIsBackslash", "\x5C", u"\\"_qs},
                      ReadCase{"WaveDashIsFullWidthTilde", "\x81\x60", u"\uFF5E"_qs},
                      ReadCase{"NecRowThirteen", "\x87\x40", u"\u2460"_qs},
                      ReadCase{"UserDefinedArea", "\xF0\x40", u"\uE000"_qs},
                      ReadCase{"ControlCodesAsIbmTable", "\x1A\x1C\x7F", u"\u001C\u007F\u001A"_qs},
                      ReadCase{"ByteStartingNothing", "A\x80\xA0\xFD", u"A\u001A\u001A\u001A"_qs},
                      ReadCase{"LeadWithoutTrailReadsAgain", "\x81\x20", u"\u001A "_qs},
                      ReadCase{"PairNamingNothing", "\x85\x40", u"\uFFFD"_qs},
                      ReadCase{"LeadAtTheEndIsDropped", "A\x81", u"A"_qs}),
    [](const ::testing::TestParamInfo<ReadCase> &info) { return std::string(info.param.name); });

struct WriteCase {
    const char *name;
    QString character;
    std::optional<QByteArray> bytes;
};

class Cp932WriteTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(Cp932WriteTest, GivesTheBytes)
{
    EXPECT_EQ(cp932BytesOf(GetParam().character), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, Cp932WriteTest,
    ::testing::Values(WriteCase{"Ideographic", u"計"_qs, QByteArray("\x8C\x76")},
                      WriteCase{"FullWidthTilde", u"\uFF5E"_qs, QByteArray("\x81\x60")},
                      WriteCase{"ControlCodeAsIbmTable", u"\u007F"_qs, QByteArray("\x1C")},
                      WriteCase{"YenSignIsNotGuessed", u"\u00A5"_qs, std::nullopt},
                      WriteCase{"AccentedLetterIsNotGuessed", u"\u00C0"_qs, std::nullopt},
                      WriteCase{"C1ControlCode", u"\u0080"_qs, std::nullopt},
                      WriteCase{"SurrogatePair", u"\U0001F600"_qs, std::nullopt},
                      WriteCase{"LoneSurrogate", QString(QChar(0xD800)), std::nullopt}),
    [](const ::testing::TestParamInfo<WriteCase> &info) { return std::string(info.param.name); });

TEST(Cp932Decoder, FinishesAPairCutByTheEndOfABlock)
{
    for (int lead = 0x81; lead < 0x100; ++lead) {
        for (int trail = 0; trail < 0x100; ++trail) {
            const char pair[3] = {char(lead), char(trail), 'A'};
            Cp932Decoder decoder;
            QString text = decoder.decode(QByteArrayView(pair, 1));
            text += decoder.decode(QByteArrayView(pair + 1, 2));
            ASSERT_EQ(text, decodeCp932(QByteArrayView(pair, 3))) << lead << ' ' << trail;
        }
    }
}

TEST(Cp932Encoder, WritesAWholeTextAsItsCharacters)
{
    const QString text = u"クレーン 計算 ｶﾙﾃﾉ \u2460 \\~"_qs;
    QByteArray whole = "prefix";
    ASSERT_TRUE(appendCp932(whole, text));
    QByteArray byCharacter = "prefix";
    for (const QChar unit : text)
        byCharacter += cp932BytesOf(QStringView(&unit, 1)).value();
    EXPECT_EQ(whole, byCharacter);
    QByteArray failed;
    EXPECT_FALSE(appendCp932(failed, u"計\u00A5"_qs));
}

} // namespace
} // namespace karteno
