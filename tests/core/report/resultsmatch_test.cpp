#include "core/app/sessionmarks.h"
#include "core/calc/mainstate.h"
#include "support/fieldtext.h"
#include "support/workedexample.h"

#include <gtest/gtest.h>

#include <functional>

using namespace karteno;
using namespace Qt::StringLiterals;

namespace {

// ---- Stale results ----------------------------------------------------------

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
    ASSERT_FALSE(resultsStale(session));
    GetParam().change(session);
    EXPECT_EQ(resultsStale(session), GetParam().stale);
    EXPECT_EQ(sheetNeedsCalculation(session), GetParam().stale);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(SessionMarks, ChangeAfterCalculating, testing::Values(
    ChangeCase{"crane weight typed",        [](Session &s) { s.main.input(Input::craneWeight) = u"45"_s; },     true},
    ChangeCase{"span typed",                [](Session &s) { s.main.input(Input::girderSpan) = u"7"_s; },      true},
    ChangeCase{"girder weight typed",       [](Session &s) { s.main.input(Input::girderWeight) = u"1.2"_s; },  true},
    ChangeCase{"text that is no number",    [](Session &s) { s.main.input(Input::liftedLoad) = u"abc"_s; },    true},
    ChangeCase{"another girder picked",     [](Session &s) { s.designCase[Slot::Zx] = 1000; },                 true},
    ChangeCase{"girder name of the pick",   [](Session &s) { s.main.girderPick.text = u"H-500×200×10×16"_s; },  true},
    ChangeCase{"coefficient of the editor", [](Session &s) { s.lists.coefficientList[coefficientLine(Coefficient::impactFactor)] = u"1.3"_s; },         true},
    ChangeCase{"table wheel load used",     [](Session &s) { setWheelLoadFromTable(s.main, true); s.main.input(Input::tableWheelLoad) = u"60"_s; }, true},
    ChangeCase{"typed and typed back",      [](Session &s) { s.main.input(Input::craneWeight) = u"45"_s; s.main.input(Input::craneWeight) = u"40"_s; }, false},
    ChangeCase{"title typed",               [](Session &s) { s.main.input(Input::title) = u"第2工場"_s; },     false},
    ChangeCase{"window made compact",       [](Session &s) { s.main.size = WindowSize::Compact; },            false},
    ChangeCase{"calculated again",          [](Session &s) { s.main.input(Input::craneWeight) = u"45"_s; calculate(s); },        false}),
    casenames::CaseName{});
// clang-format on

TEST(SessionMarks, NoResultsAreNeverStale)
{
    Session session = testsupport::workedExampleSession();
    EXPECT_FALSE(showsResults(session.main));
    EXPECT_FALSE(resultsStale(session));
    EXPECT_FALSE(sheetNeedsCalculation(session)); // nothing calculated: the sheet prints as it stands
    // The girder pick fills the web thickness and height of the result area.
    session.main.result(Result::webThickness) = u"1.1"_s;
    session.main.result(Result::webHeight) = u"60"_s;
    EXPECT_FALSE(showsResults(session.main));
}

TEST(SessionMarks, AFailedCalculateLeavesStaleResults)
{
    Session session = testsupport::calculatedWorkedExample();
    session.main.input(Input::girderSpan) = u"abc"_s;
    EXPECT_FALSE(calculate(session));
    EXPECT_TRUE(resultsStale(session));
    session.main.input(Input::girderSpan) = u"6"_s;
    EXPECT_TRUE(calculate(session));
    EXPECT_FALSE(resultsStale(session));
}

TEST(SessionMarks, ClearLeavesNoMarkButTheSheetStillAsksToCalculate)
{
    Session session = testsupport::calculatedWorkedExample();
    resetInputs(session.main, session.designCase);
    clearResultFields(session.main);
    EXPECT_FALSE(showsResults(session.main));
    EXPECT_FALSE(resultsStale(session));
    // The design case keeps the last numbers, which the sheet's formulas print.
    EXPECT_TRUE(sheetNeedsCalculation(session));
}

} // namespace
