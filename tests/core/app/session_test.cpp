#include "core/app/session.h"
#include "core/refdata/textfile.h"
#include "startuptest.h"
#include "support/specialfiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <tuple>

using namespace karteno;
using namespace karteno::startuptest;
namespace special = karteno::testing;

namespace {

TEST_F(StartUp, FillsListsPickListsAndEditorFields)
{
    write(cgfile, {QStringLiteral("H-600×200×11×17,94.6,75600,2520,227,5.09,8.98,2.3"),
                   QStringLiteral("H-400×200×8×13,65.4")});
    write(rrfile, {QStringLiteral("37kgA,37.2,122,122,62.7")});
    write(tefile,
          {QStringLiteral("1.3"), QStringLiteral("0.1"), QStringLiteral("0.15"), QStringLiteral("1000"),
           QStringLiteral("325"), QStringLiteral("20500"), QStringLiteral("kept")});
    session.main.input(Input::girderSpan) = QStringLiteral("typed before");
    EXPECT_TRUE(startUp(session, dir.path()).isEmpty());
    EXPECT_EQ(session.startDirectory, dir.path());
    EXPECT_EQ(session.main.input(Input::girderSpan), QString());
    EXPECT_EQ(session.main.girderPick.items,
              (QStringList{QStringLiteral("H-600×200×11×17"), QStringLiteral("H-400×200×8×13")}));
    EXPECT_EQ(session.main.girderPick.text, girderPrompt);
    EXPECT_EQ(session.main.girderPick.index, -1);
    EXPECT_EQ(session.main.railPick.items, QStringList{QStringLiteral("37kgA")});
    EXPECT_EQ(
        session.editor.girderRows.at(1),
        (QStringList{QStringLiteral("H-400×200×8×13"), QStringLiteral("65.4"), {}, {}, {}, {}, {}, {}}));
    EXPECT_EQ(session.editor.coefficientField(Coefficient::impactFactor), QStringLiteral("1.3"));
    EXPECT_EQ(session.editor.coefficientField(Coefficient::youngModulus), QStringLiteral("20500"));
    EXPECT_EQ(session.main.girderWebText, QString()); // nothing until a girder is picked
    EXPECT_FALSE(session.main.tableWheelLoadShown);
    EXPECT_EQ(session.main.size, WindowSize::Compact);
    EXPECT_EQ(session.designCase, DesignCase{});
}

TEST_F(StartUp, MissingGirderFileLeavesEveryListEmpty)
{
    write(rrfile, {QStringLiteral("37kgA,37.2")});
    write(tefile, {QStringLiteral("1.2")});
    const QStringList messages = startUp(session, dir.path());
    // One message: the editor then finds no coefficient line and keeps its
    // start texts, without a second message for it.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.at(0).startsWith(QStringLiteral("ファイル %1 は開けません。")
                                              .arg(QDir::toNativeSeparators(QStringLiteral("data/cg.txt")))));
    EXPECT_TRUE(session.lists.railList.isEmpty());
    EXPECT_TRUE(session.main.railPick.items.isEmpty());
    EXPECT_EQ(session.editor.coefficientField(Coefficient::impactFactor), QStringLiteral("1.2"));
    EXPECT_EQ(session.editor.coefficientField(Coefficient::baseStrength), QStringLiteral("235"));
    EXPECT_EQ(session.editor.coefficientField(Coefficient::youngModulus), QString());
}

TEST_F(StartUp, ShortCoefficientFileStopsTheEditorFieldsAtTheMissingLine)
{
    write(cgfile, {});
    write(rrfile, {});
    write(tefile, {QStringLiteral("1.5"), QStringLiteral("0.2"), QStringLiteral("0.1")});
    const QStringList messages = startUp(session, dir.path());
    EXPECT_EQ(messages, QStringList{QStringLiteral("リストのインデックスが範囲を超えています (3)")});
    EXPECT_EQ(session.editor.coefficientField(Coefficient::lateralFactor), QStringLiteral("0.1"));
    EXPECT_EQ(session.editor.coefficientField(Coefficient::deflectionLimit), QStringLiteral("1200"));
    EXPECT_TRUE(session.editor.girderRows.isEmpty());
}

TEST_P(NotRegularReferenceFile, IsReportedAndLeavesItsListAndTheLaterOnesEmpty)
{
    const auto [kind, which] = GetParam();
    for (int k = 0; k < 3; ++k)
        if (k != which)
            write(referenceFiles[k], {QStringLiteral("entry %1").arg(k)});
    ASSERT_TRUE(special::makeNotRegular(QDir(dir.path()).filePath(referenceFiles[which]), kind));
    const special::ChildRun run = special::runInChild([&] {
        special::limitRunningTime(10);
        special::limitDataSize(200'000'000);
        const QStringList messages = startUp(session, dir.path());
        const QList<qsizetype> sizes{session.lists.girderList.size(), session.lists.railList.size(),
                                     session.lists.coefficientList.size()};
        QStringList listed;
        for (const qsizetype size : sizes)
            listed.append(QString::number(size));
        return (messages.value(0) + u'|' + listed.join(u',')).toStdString();
    });
    ASSERT_TRUE(run.exited) << "ended by signal " << run.signal;
    const QStringList sizes{which > 0 ? "1" : "0", which > 1 ? "1" : "0", "0"};
    EXPECT_EQ(QString::fromStdString(run.output),
              QStringLiteral("ファイル %1 は開けません。 %2 |%3")
                  .arg(QDir::toNativeSeparators(referenceFiles[which]), special::notRegularReason(kind),
                       sizes.join(u',')));
}

// The kinds of POSIX alone: session_posix_test.cpp.
INSTANTIATE_TEST_SUITE_P(Folders, NotRegularReferenceFile,
                         ::testing::Combine(::testing::Values(special::NotRegular::Folder),
                                            ::testing::Values(0, 1, 2)),
                         kindAndFileName);

} // namespace
