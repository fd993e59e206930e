#include "core/app/sessionmarks.h"
#include "core/calc/mainstate.h"
#include "core/project/projectsession.h"
#include "core/report/resultsmatch.h"
#include "support/fieldtext.h"
#include "support/workedexample.h"

#include <gtest/gtest.h>

#include <functional>

using namespace karteno;
using namespace Qt::StringLiterals;

namespace {

TEST(ProjectSession, OpenedResultsAreCurrentOnlyWhenTheInputsGiveThem)
{
    Session session = testsupport::calculatedWorkedExample();
    projectOpened(session, u"/projects/第1工場.ktn"_s);
    EXPECT_EQ(resultsNotice(session), ResultsNotice::none);
    // A file saved after an input changed: its results are not those of its inputs.
    session.main.input(Input::craneWeight) = u"45"_s;
    projectOpened(session, u"/projects/第1工場.ktn"_s);
    EXPECT_EQ(resultsNotice(session), ResultsNotice::inputsChanged);
    // A failed Calculate before the file was opened again is not the file's.
    session.main.input(Input::craneWeight) = u"abc"_s;
    EXPECT_FALSE(calculate(session));
    EXPECT_EQ(resultsNotice(session), ResultsNotice::calculateFailed);
    session.main.input(Input::craneWeight) = u"45"_s;
    projectOpened(session, u"/projects/第1工場.ktn"_s);
    EXPECT_EQ(resultsNotice(session), ResultsNotice::inputsChanged);
}

TEST(ProjectSession, ANewSessionIsUnmodifiedAndCaptionedWithTheProgramAlone)
{
    Session session;
    EXPECT_FALSE(projectModified(session));
    EXPECT_EQ(windowCaption(session), u"カルテノ"_s);
    session.main.input(Input::craneWeight) = u"40"_s;
    EXPECT_TRUE(projectModified(session));
    EXPECT_EQ(windowCaption(session), u"無題* - カルテノ"_s);
    session.main.input(Input::craneWeight).clear();
    EXPECT_FALSE(projectModified(session));
}

TEST(ProjectSession, EverythingSaveWritesCountsButTheWindowSize)
{
    const std::pair<const char *, std::function<void(Session &)>> changes[] = {
        {"title", [](Session &s) { s.main.input(Input::title) = u"第2工場"_s; }},
        {"pick", [](Session &s) { s.main.railPick.setIndex(0); }},
        {"check box", [](Session &s) { setWheelLoadFromTable(s.main, true); }},
        {"result field", [](Session &s) { s.main.result(Result::Pa) = u"1"_s; }},
        {"design case", [](Session &s) { s.designCase[Slot::Ix] = 1; }},
    };
    for (const auto &[what, change] : changes) {
        Session session;
        session.main.railPick.items = QStringList{u"37kgA"_s};
        markProjectUnmodified(session);
        change(session);
        EXPECT_TRUE(projectModified(session)) << what;
    }
    Session session;
    session.main.size = WindowSize::Expanded;
    session.main.dimensionTexts = {{1, 2, u"3m"_s}};
    EXPECT_FALSE(projectModified(session));
}

TEST(ProjectSession, SavingAndOpeningNameTheFileAndClearTheMark)
{
    Session session = testsupport::calculatedWorkedExample();
    EXPECT_TRUE(projectModified(session));
    projectSaved(session, u"/projects/第1工場.ktn"_s);
    EXPECT_FALSE(projectModified(session));
    EXPECT_EQ(windowCaption(session), u"第1工場.ktn - カルテノ"_s);
    session.main.input(Input::liftedLoad) = u"120"_s;
    EXPECT_EQ(windowCaption(session), u"第1工場.ktn* - カルテノ"_s);
    EXPECT_EQ(projectDisplayName(session), u"第1工場.ktn"_s);

    projectOpened(session, u"/projects/第2工場.ktn"_s);
    EXPECT_EQ(windowCaption(session), u"第2工場.ktn - カルテノ"_s);
}

TEST(ProjectSession, NewStartsAnUntitledProjectWithoutResults)
{
    Session session = testsupport::calculatedWorkedExample();
    session.main.girderWebText = u"600,11"_s;
    projectSaved(session, u"/projects/第1工場.ktn"_s);
    DesignCase kept = session.designCase;
    ASSERT_NE(kept[Slot::Ix], 0.0);
    startNewProject(session);
    EXPECT_FALSE(showsResults(session.main));
    EXPECT_EQ(session.main.input(Input::craneWeight), QString());
    EXPECT_EQ(session.main.girderPick.text, girderPrompt);
    EXPECT_EQ(session.main.girderWebText, QString());
    EXPECT_EQ(session.projectFileName, QString());
    // The design case keeps its numbers but for the section of the girder
    // that the list no longer shows.
    forgetGirderSection(kept);
    EXPECT_EQ(session.designCase, kept);
    EXPECT_FALSE(projectModified(session));
    EXPECT_EQ(windowCaption(session), u"カルテノ"_s);
}

struct OpenedGirderCase {
    const char *name;
    const char *girder;
    const char *girderWebText;
};

class OpenedGirder : public testing::TestWithParam<OpenedGirderCase> {};

TEST_P(OpenedGirder, Label40ShowsTheWebOfTheGirderTheFilePicks)
{
    Session session;
    session.main.girderWebText = u"400,8"_s; // the previous project's girder
    session.main.girderPick.text = QString::fromUtf8(GetParam().girder);
    projectOpened(session, u"case.ktn"_s);
    EXPECT_EQ(session.main.girderWebText, QString::fromUtf8(GetParam().girderWebText));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(ProjectSession, OpenedGirder, testing::Values(
    OpenedGirderCase{"a girder",              "H-600×200×11×17", "600,11"},
    OpenedGirderCase{"no girder picked",      "",                ""},
    OpenedGirderCase{"a name without a dash", "梁材選択",        ""},
    OpenedGirderCase{"a web that is no number", "H-x×200×y×17",  "x,y"}),
    casenames::CaseName{});
// clang-format on

} // namespace
