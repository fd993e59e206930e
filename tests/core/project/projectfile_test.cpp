/*
 * Writes project files and reads them back, and holds the format to its bytes, its limits and its
 * errors. A file is 68 lines: inputs, two list picks, a flag, three lines of result texts, 60
 * design case values and the window's height, with a train's block after them when there is one.
 * Reading restores each part as it comes to it, so a bad line leaves what came before it restored
 * and the rest untouched; many tests here check exactly that boundary. The tests either go through
 * writeProjectFile and readProjectFile or change the lines of projectFileLines and write those.
 */
#include "core/app/windowsize.h"
#include "core/calc/calculate.h"
#include "core/calc/failure.h"
#include "core/calc/numbers.h"
#include "core/calc/train.h"
#include "core/project/projectfile.h"
#include "core/refdata/textfile.h"
#include "projectfiletest.h"
#include "support/cp932check.h"
#include "support/fieldtext.h"
#include "support/workedexample.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace karteno {
namespace {

using namespace projectfiletest;

// The full round trip: state and design case are written, read into a state as after start-up,
// compared, and written once more.
TEST_F(ProjectFileTest, CalculatedCaseComesBackWhole)
{
    const CalculatedCase written;
    // The file holds a height and not a size, so the height written below must be that of the size
    // the state has; otherwise the comparison of the states would fail on the size alone.
    ASSERT_EQ(written.state.size, WindowSize::Expanded);
    const QString file = path("case.ktn");
    writeProjectFile(file, written.state, written.designCase, headlessOuterHeight(WindowSize::Expanded));

    MainState state = startUpState();
    DesignCase designCase;
    readProjectFile(file, state, designCase);

    EXPECT_EQ(stateDifferences(state, written.state), QStringList());
    EXPECT_TRUE(state.tableWheelLoadShown);
    EXPECT_EQ(state.input(Input::title), QStringLiteral("第2工場 クレーン \"A\", 北側"));
    // This text is not among the comma lines. It is made again from its slot after the values are
    // read, which is why it must equal the formatted number.
    EXPECT_EQ(state.result(Result::brakingRmax), formatNumber(written.designCase[Slot::brakingRmax]));
    // Every slot of the example has at most 15 significant digits, so each
    // comes back as the same double.
    for (std::size_t k = 0; k < designCaseSlotCount; ++k)
        EXPECT_EQ(designCase.values[k], written.designCase.values[k]) << "slot " << k;
    // Nothing else is restored: Label40 and the diagram's texts stay.
    EXPECT_EQ(state.girderWebText, QString());
    EXPECT_TRUE(state.dimensionTexts.empty());

    // Writing what was read gives the same bytes again.
    writeProjectFile(path("again.ktn"), state, designCase, headlessOuterHeight(WindowSize::Expanded));
    // Equal bytes show that reading loses nothing that writing puts down, and that repeated saving
    // does not change a file.
    EXPECT_EQ(fileBytes(path("again.ktn")), fileBytes(file));
}

TEST_F(ProjectFileTest, SlotBeyondFifteenDigitsComesBackAsItsNearestFifteenDigitValue)
{
    MainState state = startUpState();
    DesignCase designCase;
    // The file carries 15 significant digits. This sum needs 17 to be told from 0.3, so it comes
    // back as 0.3 itself.
    designCase[Slot::delta] = 0.1 + 0.2; // 0.30000000000000004
    designCase[Slot::Ix] = 1.0 / 3.0;
    writeProjectFile(path("a.ktn"), state, designCase, 316);
    DesignCase read;
    readProjectFile(path("a.ktn"), state, read);
    EXPECT_EQ(read[Slot::delta], 0.3);
    // The expected value is parsed from the 15 digits, as 1.0 / 3.0 is a different double.
    EXPECT_EQ(read[Slot::Ix], parseNumber(QStringLiteral("0.333333333333333")));
}

TEST_F(ProjectFileTest, FileWrittenRightAfterStartUpHasTheExactBytes)
{
    const QString file = path("startup.ktn");
    writeProjectFile(file, startUpState(), DesignCase(), headlessOuterHeight(WindowSize::Compact));
    const QByteArray bytes = fileBytes(file);
    // The stored file pins the whole format byte for byte; the checks of single lines after it
    // tell which part has moved when the two differ.
    EXPECT_EQ(bytes, fileBytes(QStringLiteral(KARTENO_TEST_DATA "/project/startup.ktn")));

    const QStringList lines = splitLines(decodeText(bytes));
    // ASSERT, because the lines are indexed up to the last one below.
    ASSERT_EQ(lines.size(), projectFileLineCount);
    // Twelve commas part thirteen items, all empty at start-up; the title is the last of them.
    EXPECT_EQ(lines[0], QString(12, u','));
    // The two picks, girder and rail; -1 stands for nothing picked.
    EXPECT_EQ(lines[1], QStringLiteral("-1"));
    EXPECT_EQ(lines[2], QStringLiteral("-1"));
    EXPECT_EQ(lines[3], QStringLiteral("False"));
    // Nine commas part ten empty result texts.
    EXPECT_EQ(lines[4], QString(9, u','));
    // Captions such as δ1 and 判定 are in the result fields from the start, so they are written like
    // results.
    EXPECT_EQ(lines[5], QStringLiteral("δ1,δ2,,,,,判定,σx,fb,σy,fb,,,判定"));
    EXPECT_EQ(lines[6], QStringLiteral(",,,,,,判定"));
    for (int i = 7; i < 67; ++i)
        EXPECT_EQ(lines[i], QStringLiteral("0")) << "line " << i + 1;
    EXPECT_EQ(lines[67], QStringLiteral("316"));
    // The last line ends with CR LF too, so a file cut off in the line end differs from a whole
    // one.
    EXPECT_TRUE(bytes.endsWith("316\r\n"));
    // No byte order mark, since the text is code page 932 and not UTF-8.
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
}

TEST_F(ProjectFileTest, PickOutsideTheListIsWrittenAsNone)
{
    MainState state = startUpState();
    // An index too large and one below -1 are both brought to -1 on writing, so the file does not
    // hold a pick that the list cannot answer.
    state.girderPick.index = 7; // the list shrank since the pick
    state.railPick.index = -3;
    writeProjectFile(path("a.ktn"), state, DesignCase(), 316);
    const QStringList lines = splitLines(decodeText(fileBytes(path("a.ktn"))));
    EXPECT_EQ(lines[1], QStringLiteral("-1"));
    EXPECT_EQ(lines[2], QStringLiteral("-1"));
}

// A short or bad file: the lines are those of the calculated case, changed by
// `change`, read into a state that starts in `startSize`.
struct BadFile {
    const char *name;
    std::function<void(QStringList &lines)> change;
    QString error; // empty: reads without error
    // Chosen as the opposite of what the file's height gives where the size is under test, so that
    // a size which was not restored shows up.
    WindowSize startSize;
    // Looks at what a read left behind, after an error as well as after a success.
    std::function<void(const MainState &read, const DesignCase &readCase, const CalculatedCase &written)>
        check;
};

void PrintTo(const BadFile &badFile, std::ostream *out)
{
    *out << badFile.name;
}

// Joins the fixture that has the test's folder with the parameter; TestWithParam cannot be used as
// it brings a fixture base of its own.
class BadFileTest : public ProjectFileTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadFileTest, ReadsUpToTheFailingPoint)
{
    const BadFile &badFile = GetParam();
    const CalculatedCase written;
    QStringList lines = projectFileLines(written.state, written.designCase, 680);
    badFile.change(lines);
    writeBytes(path("bad.ktn"), encodeLines(lines));

    MainState state = startUpState();
    state.size = badFile.startSize;
    DesignCase designCase;
    QString error;
    // A read without an error leaves `error` empty, which is what the cases that must succeed
    // expect.
    try {
        readProjectFile(path("bad.ktn"), state, designCase);
    } catch (const Failure &failure) {
        error = failure.message();
    }
    EXPECT_EQ(error, badFile.error);
    // The state is checked whether or not the read failed, for the restored part is as much the
    // rule as the message.
    badFile.check(state, designCase, written);
}

bool slotsEqualUpTo(const DesignCase &a, const DesignCase &b, std::size_t lineCount)
{
    // Line 8 + 2k holds slot k, line 9 + 2k slot 30 + k.
    for (std::size_t line = 8; line < 8 + lineCount; ++line) {
        const std::size_t k = (line - 8) / 2;
        const std::size_t slot = (line - 8) % 2 == 0 ? k : 30 + k;
        if (a.values[slot] != b.values[slot])
            return false;
    }
    return true;
}

// What a field must still hold when a read stopped before reaching it.
const MainState freshState = startUpState();

INSTANTIATE_TEST_SUITE_P(
    ShortAndBadFiles, BadFileTest,
    ::testing::Values(
        BadFile{"SixtySevenLines", [](QStringList &lines) { lines.removeLast(); },
                QStringLiteral("'' は浮動小数点数ではありません"), WindowSize::Compact,
                [](const MainState &read, const DesignCase &readCase, const CalculatedCase &written) {
                    MainState expected = written.state;
                    expected.size = WindowSize::Compact;
                    EXPECT_EQ(stateDifferences(read, expected), QStringList());
                    EXPECT_EQ(readCase, written.designCase);
                }},
        BadFile{"ValueNotANumber", [](QStringList &lines) { lines[19] = QStringLiteral("abc"); },
                QStringLiteral("'abc' は浮動小数点数ではありません"), WindowSize::Compact,
                [](const MainState &read, const DesignCase &readCase, const CalculatedCase &written) {
                    // Lines 1 to 7 are restored, but Panel33 and Panel34 come
                    // after the value lines.
                    MainState expected = written.state;
                    expected.size = WindowSize::Compact;
                    expected.result(Result::brakingRmax) = freshState.result(Result::brakingRmax);
                    expected.result(Result::brakingH) = freshState.result(Result::brakingH);
                    EXPECT_EQ(stateDifferences(read, expected), QStringList());
                    EXPECT_TRUE(slotsEqualUpTo(readCase, written.designCase, 12)); // lines 8 to 19
                    EXPECT_EQ(readCase[Slot::lateralMy], 0.0);                     // line 21
                    EXPECT_EQ(readCase[Slot::hookApproach], 0.0);                  // line 20
                }},
        BadFile{"LongValueIsQuotedShort",
                [](QStringList &lines) { lines[19] = QString(100000, u'7') + u'x'; },
                u'\'' + QString(200, u'7') + QStringLiteral("…' は浮動小数点数ではありません"),
                WindowSize::Compact,
                [](const MainState &, const DesignCase &readCase, const CalculatedCase &written) {
                    // The message quotes the first 200 characters and an ellipsis, but the value
                    // fails as a whole, at the same line as a short one. An overlong pick index is
                    // shortened in its message in the same way.
                    EXPECT_TRUE(slotsEqualUpTo(readCase, written.designCase, 12));
                }},
        BadFile{"LongIndexIsQuotedShort", [](QStringList &lines) { lines[2] = QString(300, u'1'); },
                QStringLiteral("''") + QString(200, u'1') + QStringLiteral("…'' は整数ではありません"),
                WindowSize::Compact, [](const MainState &, const DesignCase &, const CalculatedCase &) {}},
        BadFile{"IndexNotAnInteger", [](QStringList &lines) { lines[1] = QStringLiteral("x"); },
                QStringLiteral("''x'' は整数ではありません"), WindowSize::Compact,
                [](const MainState &read, const DesignCase &readCase, const CalculatedCase &written) {
                    for (const Input field : allInputs)
                        EXPECT_EQ(read.input(field), written.state.input(field));
                    EXPECT_EQ(read.girderPick, freshState.girderPick);
                    EXPECT_EQ(read.railPick, freshState.railPick);
                    EXPECT_FALSE(read.wheelLoadFromTable);
                    EXPECT_EQ(read.result(Result::Pa), QString());
                    EXPECT_EQ(readCase, DesignCase());
                }},
        BadFile{"FlagInSmallLetters", [](QStringList &lines) { lines[3] = QStringLiteral("true"); },
                QString(), WindowSize::Compact,
                [](const MainState &read, const DesignCase &, const CalculatedCase &) {
                    // The flag counts as set only when written as the format writes it, with a
                    // capital T and small letters. Another spelling is no error but means False,
                    // and the three parts of the field for the table's load are hidden with it.
                    EXPECT_FALSE(read.wheelLoadFromTable);
                    EXPECT_FALSE(read.tableWheelLoadShown);
                    EXPECT_FALSE(read.tableWheelLoadCaptionShown);
                    EXPECT_FALSE(read.tableWheelLoadUnitShown);
                    EXPECT_EQ(read.size, WindowSize::Expanded);
                }},
        BadFile{"FlagInCapitals", [](QStringList &lines) { lines[3] = QStringLiteral("TRUE"); }, QString(),
                WindowSize::Compact,
                [](const MainState &read, const DesignCase &, const CalculatedCase &) {
                    // The second spelling keeps a comparison that ignores case from slipping in.
                    EXPECT_FALSE(read.wheelLoadFromTable);
                    EXPECT_FALSE(read.tableWheelLoadShown);
                }},
        BadFile{"Height399IsCompact", [](QStringList &lines) { lines[67] = QStringLiteral("399"); },
                QString(), WindowSize::Expanded,
                [](const MainState &read, const DesignCase &, const CalculatedCase &) {
                    // This case and the next pin the limit from both sides: 399 is still Compact
                    // and 400 is Expanded. Each starts in the other size.
                    EXPECT_EQ(read.size, WindowSize::Compact);
                }},
        BadFile{"Height400IsExpanded", [](QStringList &lines) { lines[67] = QStringLiteral("400"); },
                QString(), WindowSize::Compact,
                [](const MainState &read, const DesignCase &, const CalculatedCase &) {
                    EXPECT_EQ(read.size, WindowSize::Expanded);
                }},
        BadFile{"IndexBeyondTheList", [](QStringList &lines) { lines[1] = QStringLiteral("5"); }, QString(),
                WindowSize::Compact,
                [](const MainState &read, const DesignCase &, const CalculatedCase &) {
                    // An index past the end of the list is no error. It becomes no pick at all,
                    // with an empty text, and the rail's pick on the next line is read as usual.
                    EXPECT_EQ(read.girderPick.index, -1);
                    EXPECT_EQ(read.girderPick.text, QString());
                    EXPECT_EQ(read.railPick.index, 2);
                    EXPECT_EQ(read.railPick.text, QStringLiteral("50kgN"));
                    // Written again, the pick is -1; the index 5 of the file is not carried along.
                    EXPECT_EQ(projectFileLines(read, DesignCase(), 680).at(1), QStringLiteral("-1"));
                }},
        BadFile{"NegativeIndex", [](QStringList &lines) { lines[2] = QStringLiteral("-2"); }, QString(),
                WindowSize::Compact,
                [](const MainState &read, const DesignCase &, const CalculatedCase &) {
                    // Any pick below 0 becomes -1, so the rest of the program has a single value
                    // to test for.
                    EXPECT_EQ(read.railPick.index, -1);
                    EXPECT_EQ(projectFileLines(read, DesignCase(), 680).at(2), QStringLiteral("-1"));
                }},
        BadFile{"EmptyCommaLine", [](QStringList &lines) { lines[4].clear(); },
                QStringLiteral("リストのインデックスが範囲を超えています (0)"), WindowSize::Compact,
                [](const MainState &read, const DesignCase &readCase, const CalculatedCase &written) {
                    for (const Input field : allInputs)
                        EXPECT_EQ(read.input(field), written.state.input(field));
                    EXPECT_TRUE(read.wheelLoadFromTable);
                    EXPECT_TRUE(read.tableWheelLoadShown);
                    // None of the ten results of that line is set, and the later lines are not
                    // reached, so each result is still that of start-up.
                    for (const Result field : allResults)
                        EXPECT_EQ(read.result(field), freshState.result(field)) << field;
                    EXPECT_EQ(readCase, DesignCase());
                }},
        BadFile{"ShortCommaLine", [](QStringList &lines) { lines[6] = QStringLiteral("112.28,1.1,60"); },
                QStringLiteral("リストのインデックスが範囲を超えています (3)"), WindowSize::Compact,
                [](const MainState &read, const DesignCase &, const CalculatedCase &written) {
                    EXPECT_EQ(read.result(Result::bendingJudgement),
                              written.state.result(Result::bendingJudgement)); // line 6
                    // The items are set one after the other: 0, 1 and 2 are there, and item 3, τ,
                    // raises the error. The judgement, which comes later on the line, keeps its
                    // caption.
                    EXPECT_EQ(read.result(Result::shearQ), QStringLiteral("112.28"));
                    EXPECT_EQ(read.result(Result::webHeight), QStringLiteral("60"));
                    EXPECT_EQ(read.result(Result::tau), QString()); // the missing item
                    EXPECT_EQ(read.result(Result::shearJudgement), freshState.result(Result::shearJudgement));
                }},
        BadFile{"EmptyFile", [](QStringList &lines) { lines.clear(); },
                QStringLiteral("リストのインデックスが範囲を超えています (0)"), WindowSize::Compact,
                [](const MainState &read, const DesignCase &readCase, const CalculatedCase &) {
                    EXPECT_EQ(stateDifferences(read, freshState), QStringList());
                    EXPECT_EQ(readCase, DesignCase());
                }},
        BadFile{"ExtraItemsAndLinesAreIgnored",
                [](QStringList &lines) {
                    lines[0] += QStringLiteral(",extra");
                    lines.append(QStringLiteral("not a number"));
                },
                QString(), WindowSize::Compact,
                [](const MainState &read, const DesignCase &readCase, const CalculatedCase &written) {
                    EXPECT_EQ(stateDifferences(read, written.state), QStringList());
                    EXPECT_EQ(readCase, written.designCase);
                }}),
    [](const ::testing::TestParamInfo<BadFile> &info) { return std::string(info.param.name); });

// A train of moving loads, written after line 68 and read back.
struct TrainBlock {
    const char *name;
    // Full-width and untidy forms are allowed here; what the file must hold is the tidy form in
    // blockLines.
    TrainTexts texts;       // as typed
    // Four lines, without the marker; a text that is not given is an empty line.
    QStringList blockLines; // as written after line 68
};

void PrintTo(const TrainBlock &block, std::ostream *out)
{
    *out << block.name;
}

class TrainBlockTest : public ProjectFileTest, public ::testing::WithParamInterface<TrainBlock> {};

TEST_P(TrainBlockTest, IsWrittenAfterLine68AndReadBackWhole)
{
    const TrainBlock &block = GetParam();
    // Not const, unlike in the other tests, because the train is put into the state before
    // writing.
    CalculatedCase written;
    const TrainParse parse = parseTrainTexts(block.texts);
    // The parse result is tested as a bool; a text refused here would otherwise show up only as a
    // missing block.
    ASSERT_TRUE(parse) << trainFailureText(parse.failure).toStdString();
    written.state.train = parse.input;
    const QString file = path("train.ktn");
    writeProjectFile(file, written.state, written.designCase, 680);

    const QStringList lines = splitLines(decodeText(fileBytes(file)));
    ASSERT_EQ(lines.size(), projectFileLineCount + trainBlockLineCount);
    // projectFileLines gives the train's block as well, so both sides are cut to 68 lines. The
    // block must add to the file and not change the lines before it.
    EXPECT_EQ(lines.mid(0, projectFileLineCount),
              projectFileLines(written.state, written.designCase, 680).mid(0, 68));
    // The marker comes first and tells the block from extra lines, which are ignored.
    EXPECT_EQ(lines.mid(projectFileLineCount), QStringList{trainBlockMarker} + block.blockLines);

    MainState state = startUpState();
    DesignCase designCase;
    readProjectFile(file, state, designCase);
    EXPECT_EQ(stateDifferences(state, written.state), QStringList());
    EXPECT_EQ(state.train, written.state.train);
}

// The cases cover crane 1 alone, crane 2 alone behind two wheels that are not typed, and both
// cranes with a gap of 0, which must be written as "0" and not left empty.
INSTANTIATE_TEST_SUITE_P(
    Trains, TrainBlockTest,
    ::testing::Values(TrainBlock{"BogiesOfCrane1",
                                 {QStringLiteral("０ ０．８  3.8 4.60"), {}, {}, {}},
                                 {QStringLiteral("0 0.8 3.8 4.6"), {}, {}, {}}},
                      TrainBlock{"Crane2BehindTwoWheels",
                                 {{}, QStringLiteral("85.5"), QStringLiteral("0 3"), QStringLiteral("1.2")},
                                 {{}, QStringLiteral("85.5"), QStringLiteral("0 3"), QStringLiteral("1.2")}},
                      TrainBlock{"TwoCranesOfFourWheels",
                                 {QStringLiteral("0 0.8 3.8 4.6"), QStringLiteral("60"),
                                  QStringLiteral("0 0.8 3.8 4.6"), QStringLiteral("0")},
                                 {QStringLiteral("0 0.8 3.8 4.6"), QStringLiteral("60"),
                                  QStringLiteral("0 0.8 3.8 4.6"), QStringLiteral("0")}}),
    [](const ::testing::TestParamInfo<TrainBlock> &info) { return std::string(info.param.name); });

TEST_F(ProjectFileTest, WithoutATrainTheFileHasItsSixtyEightLinesAndOpensWithoutOne)
{
    CalculatedCase written;
    const QString file = path("plain.ktn");
    writeProjectFile(file, written.state, written.designCase, 680);
    // No marker and no empty block: a project without a train has the plain 68 lines.
    EXPECT_EQ(splitLines(decodeText(fileBytes(file))).size(), projectFileLineCount);

    // Open of a file without a train leaves none of the project before.
    MainState state = startUpState();
    // A train left from the project before. Without it the test could not tell a cleared train
    // from one that was never there.
    state.train = parseTrainTexts({QStringLiteral("0 1 4 5"), {}, {}, {}}).input;
    DesignCase designCase;
    readProjectFile(file, state, designCase);
    EXPECT_FALSE(state.train.isSet());
}

// A block that is cut short or holds a bad train is Open's error; what the 68
// lines restored stays, and the train stays as it was.
struct BadTrainBlock {
    const char *name;
    // May be fewer than four lines, for a file cut off within the block.
    QStringList blockLines; // after the marker
    QString error;
};

void PrintTo(const BadTrainBlock &block, std::ostream *out)
{
    *out << block.name;
}

class BadTrainBlockTest : public ProjectFileTest, public ::testing::WithParamInterface<BadTrainBlock> {};

TEST_P(BadTrainBlockTest, IsOpensErrorAndChangesNoTrain)
{
    const BadTrainBlock &block = GetParam();
    const CalculatedCase written;
    // The calculated case has no train, so these are just the 68 lines and the marker can follow
    // them directly.
    QStringList lines = projectFileLines(written.state, written.designCase, 680);
    lines << trainBlockMarker << block.blockLines;
    writeBytes(path("bad.ktn"), encodeLines(lines));

    MainState state = startUpState();
    // A train different from those in the cases, so that a block taken in part would be seen.
    const TrainInput before = parseTrainTexts({QStringLiteral("0 1 4 5"), {}, {}, {}}).input;
    state.train = before;
    DesignCase designCase;
    QString error;
    try {
        readProjectFile(path("bad.ktn"), state, designCase);
    } catch (const Failure &failure) {
        error = failure.message();
    }
    // The message is the failure of the train's texts behind an opening that names the block, so
    // Open and the typed texts share one wording.
    EXPECT_EQ(error, block.error);
    // A bad block keeps the old train, while a file with no block at all clears it.
    EXPECT_EQ(state.train, before);
    // The values come before the block and are restored in spite of the error.
    EXPECT_EQ(designCase, written.designCase);
}

// Cut short, the block has two of its four lines, an empty one counted, so two more are asked for.
// The other two cases are complete blocks whose texts parseTrainTexts refuses.
INSTANTIATE_TEST_SUITE_P(
    BadTrains, BadTrainBlockTest,
    ::testing::Values(
        BadTrainBlock{"CutShort",
                      {QStringLiteral("0 3"), QString()},
                      QStringLiteral("移動荷重の行に誤りがあります。[移動荷重] 行の後にあと 2 行が要ります")},
        BadTrainBlock{
            "OffsetsDecrease",
            {QStringLiteral("0 3 2"), {}, {}, {}},
            QStringLiteral("移動荷重の行に誤りがあります。クレーン1の車輪位置：車輪の位置が前の車輪より"
                           "小さくなっています（3 m の次に 2 m）")},
        BadTrainBlock{
            "Crane2HalfGiven",
            {{}, QStringLiteral("50"), QStringLiteral("0 3"), {}},
            QStringLiteral("移動荷重の行に誤りがあります。クレーン間隔 c：未記入です（クレーン2は P2、車輪位"
                           "置、c をそろえて入力します）")}),
    [](const ::testing::TestParamInfo<BadTrainBlock> &info) { return std::string(info.param.name); });

TEST_F(ProjectFileTest, MissingFileChangesNothing)
{
    // Starts from a calculated case and not from start-up, so that a read which cleared the state
    // before opening the file would be caught.
    const CalculatedCase before;
    MainState state = before.state;
    DesignCase designCase = before.designCase;
    const QString file = path("none.ktn");
    try {
        readProjectFile(file, state, designCase);
        FAIL() << "no error";
    } catch (const Failure &failure) {
        // The message shows the path with the system's own separators, so the expected text is
        // converted in the same way.
        EXPECT_TRUE(failure.message().contains(QDir::toNativeSeparators(file))) << failure.what();
        EXPECT_TRUE(failure.message().contains(QStringLiteral("見つかりません"))) << failure.what();
    }
    EXPECT_EQ(stateDifferences(state, before.state), QStringList());
    EXPECT_EQ(designCase, before.designCase);
}

TEST_F(ProjectFileTest, FolderCannotBeOpenedAsAFile)
{
    MainState state = startUpState();
    DesignCase designCase;
    // A folder exists, so this is not the error of a missing file, but it must reach the caller as
    // the same kind of exception.
    EXPECT_THROW(readProjectFile(folder.path(), state, designCase), Failure);
    EXPECT_EQ(stateDifferences(state, startUpState()), QStringList());
}

TEST_F(ProjectFileTest, SaveIntoAMissingFolderNamesTheFile)
{
    // The save must not create the folder; it fails, and the message has to say which file was
    // meant.
    const QString file = path("missing/case.ktn");
    try {
        writeProjectFile(file, startUpState(), DesignCase(), 316);
        FAIL() << "no error";
    } catch (const Failure &failure) {
        EXPECT_TRUE(failure.message().contains(QDir::toNativeSeparators(file))) << failure.what();
    }
}

// Save writes no file larger than Open reads: a title that would make the
// file larger than 1 MB is refused with the limit, and the old file stays; a
// file of the limit is written and opened again.
TEST_F(ProjectFileTest, SaveRefusesAFileThatOpenWouldRefuse)
{
    const QString file = path("case.ktn");
    MainState state = startUpState();
    writeProjectFile(file, state, DesignCase(), 316);
    // Read with an empty title, so its size is what the file takes apart from the title.
    const QByteArray old = fileBytes(file);
    // Each T adds one byte and needs no quoting, so a title of `room` letters fills the file
    // exactly to the limit.
    const qint64 room = projectFileLimit - old.size();
    state.input(Input::title) = QString(room + 1, u'T');
    try {
        writeProjectFile(file, state, DesignCase(), 316);
        FAIL() << "written";
    } catch (const Failure &failure) {
        EXPECT_EQ(
            failure.message(),
            QStringLiteral("ファイル \"%1\" を作成できません。書き込む内容が上限の 1 MB (1048576 バイト) "
                           "を超えるため、読み込めなくなります。")
                .arg(QDir::toNativeSeparators(file)));
    }
    // The size is checked before the old file is replaced, so a refused save costs nothing.
    EXPECT_EQ(fileBytes(file), old);

    state.input(Input::title) = QString(room, u'T');
    writeProjectFile(file, state, DesignCase(), 316);
    // The limit itself is still allowed, for writing here and for reading just below.
    EXPECT_EQ(fileBytes(file).size(), projectFileLimit);
    MainState opened = startUpState();
    DesignCase designCase;
    readProjectFile(file, opened, designCase);
    EXPECT_EQ(opened.input(Input::title), state.input(Input::title));

    // One byte past the limit. An extra line by itself would be ignored, as shown further up, so
    // it is the size that makes the read fail.
    writeBytes(file, fileBytes(file) + "x");
    EXPECT_THROW(readProjectFile(file, opened, designCase), Failure);
}

// How a title is written on line 1, and that it reads back whole.
struct TitleForm {
    const char *name;
    QString title;
    QString written;
};

void PrintTo(const TitleForm &form, std::ostream *out)
{
    *out << form.name;
}

class TitleTest : public ProjectFileTest, public ::testing::WithParamInterface<TitleForm> {};

TEST_P(TitleTest, IsWrittenInItsFormAndReadBackWhole)
{
    MainState state = startUpState();
    // The item just before the title is filled too, so that a title which shifts the items or
    // swallows its neighbour is noticed.
    state.input(Input::bucklingLength) = QStringLiteral("6");
    state.input(Input::title) = GetParam().title;
    writeProjectFile(path("t.ktn"), state, DesignCase(), 316);
    const QStringList lines = splitLines(decodeText(fileBytes(path("t.ktn"))));
    // Eleven empty items, then the buckling length, then the title as the thirteenth.
    EXPECT_EQ(lines.at(0), QString(11, u',') + QStringLiteral("6,") + GetParam().written);

    MainState read = startUpState();
    DesignCase designCase;
    readProjectFile(path("t.ktn"), read, designCase);
    EXPECT_EQ(read.input(Input::bucklingLength), QStringLiteral("6"));
    QString expected = GetParam().title;
    expected.replace(u'\n', u' ');
    EXPECT_EQ(read.input(Input::title), expected);
}

// Titles with a blank, a tab, a comma or a quote are put in quotes, and a quote within is doubled:
// "A with its leading quote becomes """A". Others are written bare, Japanese text and the × of a
// girder name included.
INSTANTIATE_TEST_SUITE_P(
    Titles, TitleTest,
    ::testing::Values(
        TitleForm{"Plain", QStringLiteral("第2工場クレーン"), QStringLiteral("第2工場クレーン")},
        TitleForm{"GirderName", QStringLiteral("H-600×200×11×17"), QStringLiteral("H-600×200×11×17")},
        TitleForm{"Empty", QString(), QString()},
        TitleForm{"Blank", QStringLiteral("第2工場 クレーン"), QStringLiteral("\"第2工場 クレーン\"")},
        TitleForm{"Quotes", QStringLiteral("第2工場 クレーン \"A\""),
                  QStringLiteral("\"第2工場 クレーン \"\"A\"\"\"")},
        TitleForm{"Comma", QStringLiteral("A,B"), QStringLiteral("\"A,B\"")},
        TitleForm{"LeadingQuote", QStringLiteral("\"A"), QStringLiteral("\"\"\"A\"")},
        TitleForm{"LeadingAndTrailingBlanks", QStringLiteral("  A  "), QStringLiteral("\"  A  \"")},
        TitleForm{"Tab", QStringLiteral("A\tB"), QStringLiteral("\"A\tB\"")},
        TitleForm{"LineBreakBecomesABlank", QStringLiteral("A\nB"), QStringLiteral("\"A B\"")}),
    [](const ::testing::TestParamInfo<TitleForm> &info) { return std::string(info.param.name); });

// Characters that code page 932 cannot hold: each is written as "?", once
// named; the file stays code page 932 for any other reader.
TEST_F(ProjectFileTest, CharactersOutsideCodePage932AreWrittenAsQuestionMarks)
{
    MainState state = startUpState();
    QString title = QStringLiteral("第2工場é€😀①\u00AD");
    // Appended as a QChar because a literal cannot hold half of a pair. The é after it does not
    // complete the pair, and also shows that a repeated character is reported once.
    title += QChar(0xD800); // half of a pair
    title += QStringLiteral("é");
    state.input(Input::title) = title;
    const QList<char32_t> replaced = writeProjectFile(path("t.ktn"), state, DesignCase(), 316);
    // In the order in which they first appear. The emoji is one entry although it takes two UTF-16
    // units, and ① is missing because the code page has it.
    EXPECT_EQ(replaced, (QList<char32_t>{0xE9, 0x20AC, 0x1F600, 0xAD, 0xD800}));
    const QByteArray bytes = fileBytes(path("t.ktn"));
    EXPECT_FALSE(bytes.contains("\xFC\xFC"));
    // Decoded by iconv first, so that the check does not rest on the program's own decoder; the
    // two must then agree.
    const std::optional<QString> text = testing::decodeWithIconv(bytes);
    ASSERT_TRUE(text.has_value()) << "not code page 932";
    // Three marks before ① for é, € and the emoji, and three after it for the soft hyphen, the
    // half pair and the second é.
    EXPECT_EQ(text->section(QStringLiteral("\r\n"), 0, 0),
              QString(12, u',') + QStringLiteral("第2工場???①???"));
    EXPECT_EQ(*text, decodeText(bytes));
    // The captions written at start-up, δ and σ among them, are in the code page, so a plain
    // project reports nothing.
    EXPECT_EQ(writeProjectFile(path("plain.ktn"), startUpState(), DesignCase(), 316), QList<char32_t>());
}

TEST_F(ProjectFileTest, QuotedResultTextKeepsTheLaterItemsInPlace)
{
    MainState state = startUpState();
    // Without quotes this text would be read as the two items 1 and 5, and Pb would get the 5 in
    // place of its 2.
    state.result(Result::Pa) = QStringLiteral("1,5");
    state.result(Result::Pb) = QStringLiteral("2");
    writeProjectFile(path("p.ktn"), state, DesignCase(), 316);
    MainState read = startUpState();
    DesignCase designCase;
    readProjectFile(path("p.ktn"), read, designCase);
    EXPECT_EQ(read.result(Result::Pa), QStringLiteral("1,5"));
    EXPECT_EQ(read.result(Result::Pb), QStringLiteral("2"));
}

TEST_F(ProjectFileTest, CharacterOutsideTheCodePageBecomesTheSubstitute)
{
    MainState state = startUpState();
    state.input(Input::title) = QStringLiteral("A😀B");
    writeProjectFile(path("s.ktn"), state, DesignCase(), 316);
    MainState read = startUpState();
    DesignCase designCase;
    readProjectFile(path("s.ktn"), read, designCase);
    // The loss cannot be undone by reading: the character is gone, but its neighbours on both
    // sides keep their places.
    EXPECT_NE(read.input(Input::title), state.input(Input::title));
    EXPECT_TRUE(read.input(Input::title).startsWith(u'A'));
    EXPECT_TRUE(read.input(Input::title).endsWith(u'B'));
}

} // namespace
} // namespace karteno
