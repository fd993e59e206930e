#include "core/report/resultsmatch.h"

#include "core/app/sessionmarks.h"
#include "core/calc/mainstate.h"
#include "core/report/trainstatus.h"
#include "support/fieldtext.h"
#include "support/workedexample.h"

#include <gtest/gtest.h>

#include <functional>

using namespace karteno;
using namespace Qt::StringLiterals;

namespace {

// ---- Results that no longer belong to the inputs ----------------------------

struct ChangeCase {
    const char *name;
    std::function<void(Session &)> change;
    bool stale;
};

class ChangeAfterCalculating : public testing::TestWithParam<ChangeCase> {};

TEST_P(ChangeAfterCalculating, MarksTheResultsStaleWhenTheyNoLongerBelongToTheInputs)
{
    Session session = testsupport::calculatedWorkedExample();
    ASSERT_TRUE(showsResults(session.main));
    ASSERT_EQ(resultsNotice(session), ResultsNotice::none);
    ASSERT_EQ(sheetResults(session), SheetResults::current);
    GetParam().change(session);
    const bool stale = GetParam().stale;
    EXPECT_EQ(resultsNotice(session), stale ? ResultsNotice::inputsChanged : ResultsNotice::none);
    EXPECT_EQ(sheetResults(session), stale ? SheetResults::inputsChanged : SheetResults::current);
    EXPECT_EQ(sheetMatchesInputs(session), !stale);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(ResultsMatch, ChangeAfterCalculating, testing::Values(
    ChangeCase{"crane weight typed",        [](Session &s) { s.main.input(Input::craneWeight) = u"45"_s; },     true},
    ChangeCase{"span typed",                [](Session &s) { s.main.input(Input::girderSpan) = u"7"_s; },      true},
    ChangeCase{"girder weight typed",       [](Session &s) { s.main.input(Input::girderWeight) = u"1.2"_s; },  true},
    ChangeCase{"text that is no number",    [](Session &s) { s.main.input(Input::liftedLoad) = u"abc"_s; },    true},
    ChangeCase{"value that is refused",     [](Session &s) { s.main.input(Input::hookApproach) = u"11"_s; },   true},
    ChangeCase{"another girder picked",     [](Session &s) { s.designCase[Slot::Zx] = 1000; },                 true},
    ChangeCase{"girder name of the pick",   [](Session &s) { s.main.girderPick.text = u"H-500×200×10×16"_s; },  true},
    ChangeCase{"coefficient of the editor", [](Session &s) { s.lists.coefficientList[coefficientLine(Coefficient::impactFactor)] = u"1.3"_s; },         true},
    ChangeCase{"base strength of the file", [](Session &s) { s.lists.coefficientList[coefficientLine(Coefficient::baseStrength)] = u"325"_s; },        true},
    ChangeCase{"table wheel load used",     [](Session &s) { setWheelLoadFromTable(s.main, true); s.main.input(Input::tableWheelLoad) = u"60"_s; }, true},
    ChangeCase{"typed and typed back",      [](Session &s) { s.main.input(Input::craneWeight) = u"45"_s; s.main.input(Input::craneWeight) = u"40"_s; }, false},
    ChangeCase{"title typed",               [](Session &s) { s.main.input(Input::title) = u"第2工場"_s; },     false},
    ChangeCase{"window made compact",       [](Session &s) { s.main.size = WindowSize::Compact; },            false},
    // A number that the design case keeps and that neither the window shows nor the sheet prints.
    ChangeCase{"the table's P kept",        [](Session &s) { s.designCase[Slot::tableWheelLoad] = 60; },       false},
    ChangeCase{"calculated again",          [](Session &s) { s.main.input(Input::craneWeight) = u"45"_s; calculate(s); },        false},
    // The train of moving loads is an input: the sheet's appendix prints its results.
    ChangeCase{"train set",                 [](Session &s) { s.main.train.crane1Offsets = {0, 0.8, 3.8, 4.6}; },  true},
    ChangeCase{"train set and calculated",  [](Session &s) { s.main.train.crane1Offsets = {0, 0.8, 3.8, 4.6}; calculate(s); }, false},
    ChangeCase{"train set and set back",    [](Session &s) { s.main.train.crane1Offsets = {0, 3}; s.main.train = {}; }, false}),
    casenames::CaseName{});
// clang-format on

TEST(ResultsMatch, NoResultsShowNoNoticeButTheSheetIsNotCalculated)
{
    Session session = testsupport::workedExampleSession();
    EXPECT_FALSE(showsResults(session.main));
    EXPECT_EQ(resultsNotice(session), ResultsNotice::none);
    EXPECT_EQ(sheetResults(session), SheetResults::notCalculated);
    EXPECT_FALSE(sheetMatchesInputs(session));
    // The girder pick fills the web thickness and height of the result area.
    session.main.result(Result::webThickness) = u"1.1"_s;
    session.main.result(Result::webHeight) = u"60"_s;
    EXPECT_FALSE(showsResults(session.main));
}

TEST(ResultsMatch, AFailedCalculateSaysSoUntilOneSucceeds)
{
    Session session = testsupport::calculatedWorkedExample();
    session.main.input(Input::girderSpan) = u"abc"_s;
    EXPECT_FALSE(calculate(session));
    EXPECT_EQ(resultsNotice(session), ResultsNotice::calculateFailed);
    EXPECT_EQ(sheetResults(session), SheetResults::calculateFailed);
    session.main.input(Input::girderSpan) = u"7"_s; // mended, not yet calculated
    EXPECT_EQ(resultsNotice(session), ResultsNotice::calculateFailed);
    EXPECT_TRUE(calculate(session));
    EXPECT_EQ(resultsNotice(session), ResultsNotice::none);
    EXPECT_EQ(sheetResults(session), SheetResults::current);
}

TEST(ResultsMatch, ClearLeavesNoNoticeAndASheetNotCalculated)
{
    Session session = testsupport::calculatedWorkedExample();
    resetInputs(session.main, session.designCase);
    clearResultFields(session.main);
    EXPECT_FALSE(showsResults(session.main));
    EXPECT_EQ(resultsNotice(session), ResultsNotice::none);
    // The design case keeps the last numbers, which the sheet's formulas print.
    EXPECT_EQ(sheetResults(session), SheetResults::notCalculated);
}

// The first Calculate after the table box was unticked keeps the table's P in
// the design case (it is read before the field is emptied); nothing shows or
// prints it, so that Calculate leaves current results.
TEST(ResultsMatch, OneCalculateAfterTheTableBoxWasUntickedIsCurrent)
{
    Session session = testsupport::workedExampleSession();
    setWheelLoadFromTable(session.main, true);
    session.main.input(Input::tableWheelLoad) = u"60"_s;
    ASSERT_TRUE(calculate(session));
    setWheelLoadFromTable(session.main, false);
    EXPECT_EQ(resultsNotice(session), ResultsNotice::inputsChanged);
    ASSERT_TRUE(calculate(session));
    EXPECT_EQ(session.designCase[Slot::tableWheelLoad], 60);
    EXPECT_EQ(resultsNotice(session), ResultsNotice::none);
    EXPECT_EQ(sheetResults(session), SheetResults::current);
}

// A train changed after 計算, calculated and then changed: its results are
// no longer those the sheet would print; one that 計算 cannot take fails it.
TEST(ResultsMatch, ATrainChangedSinceCalculatingIsAnInputChanged)
{
    Session session = testsupport::workedExampleSession();
    session.main.train.crane1Offsets = {0, 0.8, 3.8, 4.6};
    ASSERT_TRUE(calculate(session));
    EXPECT_EQ(sheetResults(session), SheetResults::current);
    session.main.train.crane1Offsets = {0, 1.2, 3.8, 5};
    EXPECT_EQ(resultsNotice(session), ResultsNotice::inputsChanged);
    EXPECT_EQ(sheetResults(session), SheetResults::inputsChanged);
    session.main.train = {};
    EXPECT_EQ(sheetResults(session), SheetResults::inputsChanged); // the appendix would go
    session.main.train.crane1Offsets = {0, 3.5};                   // not a apart
    EXPECT_FALSE(calculate(session));
    EXPECT_EQ(sheetResults(session), SheetResults::calculateFailed);
    session.main.train.crane1Offsets = {0, 1.2, 3.8, 5};
    EXPECT_EQ(sheetResults(session), SheetResults::calculateFailed); // until a 計算 succeeds
    ASSERT_TRUE(calculate(session));
    EXPECT_EQ(sheetResults(session), SheetResults::current);
}

// The table's P of a crane on four wheels a rail may lie below (G+Q)/4:
// checks 1 to 7 of that train stay current for the window 移動荷重, whichever
// train it works out on them.
TEST(ResultsMatch, TheTrainShownTakesTheChecksOfTheTrainTheyWereCalculatedWith)
{
    Session session = testsupport::workedExampleSession(); // G+Q = 145
    session.main.train.crane1Offsets = {0, 1, 2, 3};
    setWheelLoadFromTable(session.main, true);
    session.main.input(Input::tableWheelLoad) = u"30"_s; // (G+Q)/8 <= P < (G+Q)/4
    ASSERT_TRUE(calculate(session));
    ASSERT_EQ(resultsNotice(session), ResultsNotice::none);
    EXPECT_EQ(trainStatus(session, session.main.train).state, TrainStatus::State::shown);
    EXPECT_EQ(trainStatus(session, TrainInput{}).state, TrainStatus::State::shown);
    session.main.input(Input::craneWeight) = u"45"_s;
    EXPECT_EQ(trainStatus(session, session.main.train).state, TrainStatus::State::stale);
}

// The sheet alone: what only the window shows does not count for it.
TEST(ResultsMatch, TheSheetComparesWhatItPrints)
{
    Session session = testsupport::calculatedWorkedExample();
    session.main.girderWebText = u"600,12"_s; // beside the girder list, not on the sheet
    EXPECT_TRUE(sheetMatchesInputs(session));
    EXPECT_FALSE(resultsMatchInputs(session));
    EXPECT_EQ(resultsNotice(session), ResultsNotice::inputsChanged);
}

} // namespace
