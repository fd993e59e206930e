// Every way of reaching 計算 without a girder's section ends Calculate before
// checks 6 and 7 can judge anything.

#include "core/app/session.h"
#include "core/calc/failure.h"
#include "core/project/projectfile.h"
#include "core/refdata/dataeditorcommands.h"
#include "core/refdata/memberpick.h"
#include "support/fieldtext.h"
#include "support/workedexample.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace karteno;
using namespace Qt::StringLiterals;

namespace {

const QString cliData = QStringLiteral(KARTENO_TEST_DATA "/cli");

// A start folder with copies of the command-line fixtures' reference files,
// started up.
struct StartedFolder {
    QTemporaryDir dir;
    Session session;

    StartedFolder()
    {
        QDir(dir.path()).mkdir(u"data"_s);
        for (const QString &name : {u"data/cg.txt"_s, u"data/rr.txt"_s, u"data/te.txt"_s})
            QFile::copy(QDir(cliData).filePath(name), dir.filePath(name));
        startUp(session, dir.path());
    }

    void typeWorkedExample()
    {
        for (const auto &[field, text] : testsupport::workedExampleInputs())
            session.main.input(field) = text;
    }

    // The worked example typed in, a girder and a rail picked and calculated,
    // so that the design case holds a whole section.
    void calculateWithAGirder()
    {
        typeWorkedExample();
        pickGirder(session.startDirectory, session.lists, session.main, session.designCase, 1);
        pickRail(session.startDirectory, session.lists, session.main, session.designCase, 0);
        ASSERT_TRUE(runCalculate(session).succeeded);
    }

    // Picks a girder whose pick fails; returns the pick's message.
    QString failedGirderPick(int position)
    {
        try {
            pickGirder(session.startDirectory, session.lists, session.main, session.designCase, position);
        } catch (const Failure &failure) {
            return failure.message();
        }
        return {};
    }
};

struct WithoutSectionCase {
    const char *name;
    std::function<void(StartedFolder &)> arrange;
};

void PrintTo(const WithoutSectionCase &c, std::ostream *out)
{
    *out << c.name;
}

class CalculateWithoutASection : public testing::TestWithParam<WithoutSectionCase> {};

TEST_P(CalculateWithoutASection, JudgesNothingInTheDeflectionAndSectionChecks)
{
    StartedFolder f;
    GetParam().arrange(f);
    const MainState before = f.session.main;
    const CalculateResult result = runCalculate(f.session);
    ASSERT_FALSE(result.succeeded);
    EXPECT_EQ(result.failure.kind, CalculateFailureKind::noSection);
    EXPECT_EQ(result.failure.field, FieldRef::girderList());
    EXPECT_EQ(result.failure.values, u"Ix"_s);
    const MainState &main = f.session.main;
    for (const Result judgement :
         {Result::deflectionJudgement, Result::bendingJudgement, Result::shearJudgement})
        EXPECT_EQ(main.result(judgement), u"判定"_s) << judgement;
    // The signs show what they showed (nothing, or what クリア leaves).
    for (const Result sign : {Result::deflectionSign, Result::bendingSign, Result::shearSign})
        EXPECT_EQ(main.result(sign), before.result(sign)) << sign;
    // Rows 1 to 5 are calculated as before.
    EXPECT_EQ(main.result(Result::Pa), testsupport::workedExampleResults().at(Result::Pa));
    EXPECT_FALSE(main.result(Result::seismicMy).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CalculateWithoutASection,
    testing::Values(
        WithoutSectionCase{"start-up without a pick", [](StartedFolder &f) { f.typeWorkedExample(); }},
        WithoutSectionCase{"Open of a file without section values",
                           [](StartedFolder &f) {
                               readProjectFile(QDir(cliData).filePath(u"nosection.ktn"_s), f.session.main,
                                               f.session.designCase);
                               ASSERT_EQ(f.session.main.girderPick.text, u"H-600×200×11×17"_s);
                           }},
        WithoutSectionCase{"data editor row with an empty Zx",
                           [](StartedFolder &f) {
                               f.session.editor.girderRows[0][3].clear();
                               acceptDataEditor(f.session.startDirectory, f.session.editor, f.session.lists,
                                                f.session.main, f.session.designCase);
                               f.typeWorkedExample();
                               EXPECT_EQ(f.failedGirderPick(0), u"'' は浮動小数点数ではありません"_s);
                           }},
        WithoutSectionCase{"data editor row with an empty Zx after another girder",
                           [](StartedFolder &f) {
                               Session &s = f.session;
                               pickGirder(s.startDirectory, s.lists, s.main, s.designCase, 1);
                               s.editor.girderRows[0][3].clear();
                               acceptDataEditor(s.startDirectory, s.editor, s.lists, s.main, s.designCase);
                               f.typeWorkedExample();
                               EXPECT_FALSE(f.failedGirderPick(0).isEmpty());
                           }},
        // The list shows no girder again after these, while the
        // design case still held the section of the one before.
        WithoutSectionCase{"Clear after a calculation, the inputs typed again",
                           [](StartedFolder &f) {
                               f.calculateWithAGirder();
                               resetInputs(f.session.main, f.session.designCase);
                               EXPECT_EQ(f.session.main.girderWebText, QString());
                               clearResultFields(f.session.main);
                               f.typeWorkedExample();
                           }},
        WithoutSectionCase{"data editor's OK after a calculation",
                           [](StartedFolder &f) {
                               f.calculateWithAGirder();
                               Session &s = f.session;
                               acceptDataEditor(s.startDirectory, s.editor, s.lists, s.main, s.designCase);
                               EXPECT_EQ(s.main.girderWebText, QString());
                               clearResultFields(s.main);
                           }}),
    karteno::casenames::CaseName());

} // namespace
