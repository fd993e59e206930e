#include "core/calc/failure.h"
#include "core/calc/numbers.h"
#include "core/refdata/dataeditor.h"
#include "core/refdata/memberpick.h"
#include "core/refdata/textfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace karteno;

namespace {

struct Picks : testing::Test {
    QTemporaryDir dir;
    ReferenceLists lists;
    MainState state;
    DesignCase dc;

    Picks()
    {
        QDir(dir.path()).mkdir(QStringLiteral("data"));
        setGirders({QStringLiteral("H-600×200×11×17,94.6,75600,2520,227,5.09,8.98,2.3"),
                    QStringLiteral("Box100,10,1,2,3,4,5,6"), QStringLiteral("H-600×200,10,1,2,3,4,5,6"),
                    QStringLiteral("H-700×300×13×24,185,x,1,1,1,1,1"), QStringLiteral("H-1×1×1×1,1,2")});
        setRails({QStringLiteral("50kgN,50,153,127,65"), QStringLiteral("bad,w")});
        lists.girderList = readTextFileLines(path(cgfile), cgfile);
        lists.railList = readTextFileLines(path(rrfile), rrfile);
        DataEditorState editor;
        try {
            createDataEditor(editor, lists, state);
        } catch (const Failure &) {
            // no coefficient list here
        }
    }
    QString path(const QString &relative) const { return QDir(dir.path()).filePath(relative); }
    void setGirders(const QStringList &lines) { writeTextFileLines(path(cgfile), cgfile, lines); }
    void setRails(const QStringList &lines) { writeTextFileLines(path(rrfile), rrfile, lines); }
    QString failureOf(const std::function<void()> &pick)
    {
        try {
            pick();
        } catch (const Failure &failure) {
            return failure.message();
        }
        return {};
    }
};

// The picks of karteno-cli take the lists that start-up read: a file
// replaced after start-up changes no pick (the window's picks read it again).
TEST_F(Picks, APickFromTheListsReadsNoFile)
{
    setGirders({QStringLiteral("H-600×200×11×17,1,1,1,1,1,1,1")});
    setRails({QStringLiteral("50kgN,1,1,1,1")});
    pickGirderFromList(lists, state, dc, 0);
    pickRailFromList(lists, state, dc, 0);
    EXPECT_EQ(dc[Slot::Ix], 75600);
    EXPECT_EQ(state.input(Input::girderWeight), QStringLiteral("0.928"));
    EXPECT_EQ(state.input(Input::railWeight), QStringLiteral("0.49"));

    pickGirder(dir.path(), lists, state, dc, 0);
    EXPECT_EQ(dc[Slot::Ix], 1);
}

TEST_F(Picks, AFailedPickFromTheListsForgetsTheSection)
{
    pickGirderFromList(lists, state, dc, 0);
    EXPECT_EQ(failureOf([&] { pickGirderFromList(lists, state, dc, 3); }),
              QStringLiteral("'x' は浮動小数点数ではありません"));
    EXPECT_EQ(dc[Slot::Ix], 0);
    EXPECT_EQ(dc[Slot::Zx], 0);
}

TEST_F(Picks, GirderPickWritesWeightPropertiesAndWeb)
{
    pickGirder(dir.path(), lists, state, dc, 0);
    EXPECT_EQ(dc[Slot::girderWeight], 0.928); // 94.6 × 9.80665 / 1000 = 0.92770909
    EXPECT_EQ(state.input(Input::girderWeight), QStringLiteral("0.928"));
    EXPECT_EQ(dc[Slot::Ix], 75600);
    EXPECT_EQ(dc[Slot::Zx], 2520);
    EXPECT_EQ(dc[Slot::Zy], 227);
    EXPECT_EQ(dc[Slot::ib], 5.09);
    EXPECT_EQ(dc[Slot::eta], 8.98);
    EXPECT_EQ(dc[Slot::maxlb], 2.3);
    EXPECT_EQ(state.girderWebText, QStringLiteral("600,11"));
    EXPECT_EQ(dc[Slot::webHeight], 60);
    EXPECT_EQ(dc[Slot::webThickness], 1.1);
    EXPECT_EQ(state.result(Result::webHeight), QStringLiteral("60"));
    EXPECT_EQ(state.result(Result::webThickness), QStringLiteral("1.1"));
    EXPECT_EQ(state.girderPick.index, 0);
    EXPECT_EQ(state.girderPick.text, QStringLiteral("H-600×200×11×17"));
}

TEST_F(Picks, RailPickRoundsTheSelfWeight)
{
    pickRail(dir.path(), lists, state, dc, 0);
    EXPECT_EQ(dc[Slot::railWeight], 0.49); // 0.4903325 rounds down
    EXPECT_EQ(state.input(Input::railWeight), QStringLiteral("0.49"));
}

TEST_F(Picks, NameWithoutDashGivesNoWeb)
{
    pickGirder(dir.path(), lists, state, dc, 1);
    EXPECT_EQ(dc[Slot::webHeight], 0);
    EXPECT_EQ(state.result(Result::webThickness) + state.result(Result::webHeight), QStringLiteral("00"));
    EXPECT_EQ(state.girderWebText, QString());
}

TEST_F(Picks, FailuresKeepTheStepsBeforeButLeaveNoSection)
{
    const Slot section[] = {Slot::Ix, Slot::Zx, Slot::Zy, Slot::ib, Slot::eta, Slot::maxlb};
    const auto expectNoSection = [&](const char *pick) {
        for (const Slot slot : section)
            EXPECT_EQ(dc[slot], 0) << pick << " slot " << static_cast<int>(slot);
    };
    pickGirder(dir.path(), lists, state, dc, 0); // a section that must not be left behind

    // Only two "×": the thickness text is empty; the height is in.
    state.result(Result::webThickness) = QStringLiteral("old");
    EXPECT_EQ(failureOf([&] { pickGirder(dir.path(), lists, state, dc, 2); }),
              QStringLiteral("'' は浮動小数点数ではありません"));
    expectNoSection("only two ×");
    EXPECT_EQ(dc[Slot::webHeight], 60);
    EXPECT_EQ(state.girderWebText, QStringLiteral("600,"));
    EXPECT_EQ(state.result(Result::webThickness), QStringLiteral("old"));

    // A field that is not a number: the weight is written, no section.
    pickGirder(dir.path(), lists, state, dc, 0);
    EXPECT_EQ(failureOf([&] { pickGirder(dir.path(), lists, state, dc, 3); }),
              QStringLiteral("'x' は浮動小数点数ではありません"));
    EXPECT_EQ(dc[Slot::girderWeight], 1.814);
    expectNoSection("Ix not a number");

    // A short line: the missing field's position; Ix, read before it, goes too.
    pickGirder(dir.path(), lists, state, dc, 0);
    EXPECT_EQ(failureOf([&] { pickGirder(dir.path(), lists, state, dc, 4); }),
              QStringLiteral("リストのインデックスが範囲を超えています (3)"));
    expectNoSection("short line");

    // A position beyond the list.
    pickGirder(dir.path(), lists, state, dc, 0);
    EXPECT_EQ(failureOf([&] { pickGirder(dir.path(), lists, state, dc, 9); }),
              QStringLiteral("リストのインデックスが範囲を超えています (9)"));
    expectNoSection("beyond the list");

    EXPECT_EQ(failureOf([&] { pickRail(dir.path(), lists, state, dc, 1); }),
              QStringLiteral("'w' は浮動小数点数ではありません"));
}

TEST_F(Picks, EachPickReadsTheFileAnew)
{
    setGirders({QStringLiteral("H-400×200×8×13,65.4,23500,1170,174,5.29,8.13,2.6")});
    EXPECT_EQ(failureOf([&] { pickGirder(dir.path(), lists, state, dc, 3); }),
              QStringLiteral("リストのインデックスが範囲を超えています (3)"));
    EXPECT_EQ(lists.girderList.size(), 1);
    pickGirder(dir.path(), lists, state, dc, 0); // the pick list still names the old line 0
    EXPECT_EQ(dc[Slot::Ix], 23500);
    EXPECT_EQ(state.girderWebText, QStringLiteral("600,11")); // read from the pick list's text

    QFile::remove(path(rrfile));
    EXPECT_TRUE(failureOf([&] { pickRail(dir.path(), lists, state, dc, 0); })
                    .startsWith(QStringLiteral("ファイル %1 は開けません。")
                                    .arg(QDir::toNativeSeparators(QStringLiteral("data/rr.txt")))));
    EXPECT_TRUE(lists.railList.isEmpty());
}

} // namespace
