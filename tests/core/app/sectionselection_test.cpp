// Section selection over the delivered girder list: every entry picked and
// calculated on a copy, the session left as it was.
#include "core/app/sectionselection.h"
#include "core/app/session.h"
#include "core/calc/calculate.h"
#include "core/calc/currentchecks.h"
#include "core/project/projectfile.h"
#include "core/refdata/memberpick.h"
#include "core/refdata/textfile.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QTemporaryDir>

using namespace karteno;
using namespace Qt::StringLiterals;

namespace {

struct SectionSelectionTest : testing::Test {
    Session session;

    void SetUp() override
    {
        ASSERT_EQ(startUp(session, QStringLiteral(KARTENO_SOURCE_DIR)), QStringList());
        // The worked example: a 10 t crane on a 6 m span, the 30 kgA rail.
        readProjectFile(QStringLiteral(KARTENO_TEST_DATA "/cli/case.ktn"), session.main, session.designCase);
        ASSERT_TRUE(calculate(session));
    }

    // What the main window shows after choosing the entry and pressing 計算.
    CheckRatios manualPick(int entry) const
    {
        Session manual = session;
        pickGirder(manual.startDirectory, manual.lists, manual.main, manual.designCase, entry);
        EXPECT_TRUE(calculate(manual));
        return checkRatios(manual.main, manual.designCase);
    }
};

TEST_F(SectionSelectionTest, LeavesTheSessionExactlyAsItWas)
{
    const MainState state = session.main;
    const DesignCase designCase = session.designCase;
    selectSections(session);
    selectSections(session, BendingMethod::aij2005);
    EXPECT_EQ(session.main, state);
    EXPECT_EQ(session.designCase, designCase);
}

// A selection reads no file: it picks from the lists the session holds, so
// that its time grows with the girders alone and a girder file replaced or
// removed meanwhile changes no row.
TEST_F(SectionSelectionTest, ReadsNoFile)
{
    const SectionSelection before = selectSections(session);
    Session moved = session;
    moved.startDirectory = QStringLiteral(KARTENO_TEST_DATA "/no such folder");
    const SectionSelection after = selectSections(moved);
    ASSERT_EQ(after.rows.size(), before.rows.size());
    for (std::size_t k = 0; k < before.rows.size(); ++k) {
        EXPECT_EQ(after.rows[k].entry, before.rows[k].entry);
        EXPECT_TRUE(after.rows[k].failure.isEmpty()) << after.rows[k].failure.toStdString();
        ASSERT_TRUE(after.rows[k].ratios && before.rows[k].ratios);
        EXPECT_EQ(after.rows[k].ratios->bending, before.rows[k].ratios->bending);
        EXPECT_EQ(after.rows[k].ratios->deflection, before.rows[k].ratios->deflection);
    }
}

TEST_F(SectionSelectionTest, EveryEntryByWeightWithTheLightestPassingMarked)
{
    const SectionSelection selection = selectSections(session);
    ASSERT_EQ(selection.rows.size(), std::size_t(session.main.girderPick.items.size()));
    EXPECT_EQ(selection.rail, session.main.railPick.text);

    // H-300×305×15×15 (entry 4) and H-390×300×10×16 (entry 12) both weigh
    // 105 kg/m: list order decides.
    std::vector<int> entriesAt105;
    for (const SectionRow &row : selection.rows)
        if (row.weight == u"105")
            entriesAt105.push_back(row.entry);
    EXPECT_EQ(entriesAt105, (std::vector<int>{4, 12}));

    const SectionRow *lightest = selection.lightest();
    ASSERT_NE(lightest, nullptr);
    EXPECT_EQ(lightest->name, QStringLiteral("H-482×300×11×15"));
    bool beforeLightest = true;
    for (std::size_t i = 0; i < selection.rows.size(); ++i) {
        const SectionRow &row = selection.rows[i];
        if (i > 0) {
            EXPECT_LE(selection.rows[i - 1].weight.toDouble(), row.weight.toDouble()) << i;
        }
        ASSERT_TRUE(row.ratios) << row.name.toStdString();
        if (&row == lightest) {
            beforeLightest = false;
        } else if (beforeLightest) {
            EXPECT_FALSE(row.passes()) << row.name.toStdString();
        }
        EXPECT_EQ(row.lightest, &row == lightest);

        const CheckRatios manual = manualPick(row.entry);
        EXPECT_EQ(row.ratios->bending, manual.bending) << row.name.toStdString();
        EXPECT_EQ(row.ratios->shear, manual.shear) << row.name.toStdString();
        EXPECT_EQ(row.ratios->deflection, manual.deflection) << row.name.toStdString();
        EXPECT_EQ(row.passes(), manual.passes()) << row.name.toStdString();
    }
}

TEST_F(SectionSelectionTest, RatiosAreTheThreeChecksOfTheWindow)
{
    const SectionSelection selection = selectSections(session);
    const SectionRow *lightest = selection.lightest();
    ASSERT_NE(lightest, nullptr);
    // δ = 0.333 cm against 600 cm / 1200, τ = 2.127 against fs = 9.045,
    // σx/fb + σy/ft as check 7 prints it.
    EXPECT_EQ(ratioText(lightest->ratios->deflection).toStdString(), "0.666");
    EXPECT_EQ(ratioText(lightest->ratios->shear).toStdString(), "0.235");
    EXPECT_EQ(ratioText(lightest->ratios->bending).toStdString(), "0.82");
    EXPECT_TRUE(lightest->buckling);
    EXPECT_DOUBLE_EQ(lightest->fb, 13.731);
}

TEST_F(SectionSelectionTest, AnotherMethodTakesItsOwnFbForTheBendingRatio)
{
    const SectionSelection selection = selectSections(session, BendingMethod::aij2005);
    for (const SectionRow &row : selection.rows) {
        Session manual = session;
        pickGirder(manual.startDirectory, manual.lists, manual.main, manual.designCase, row.entry);
        ASSERT_TRUE(calculate(manual));
        const CurrentChecks checks =
            currentChecks(manual.main, manual.designCase, manual.lists.coefficientList);
        EXPECT_EQ(row.fb, checks.aij2005.fb.value) << row.name.toStdString();
        EXPECT_EQ(row.ratios->bending, checks.aij2005.combined.ratio.value) << row.name.toStdString();
        EXPECT_EQ(row.ratios->bendingPasses, checks.aij2005.combined.passes) << row.name.toStdString();
        // Deflection and shear stay those of the window's checks.
        EXPECT_EQ(row.ratios->shear, manualPick(row.entry).shear);
    }
    // The AIJ fb is lower than check 7's: the lightest passing girder is no lighter.
    ASSERT_NE(selection.lightest(), nullptr);
    EXPECT_GE(selection.lightest()->weight.toDouble(), selectSections(session).lightest()->weight.toDouble());
}

TEST_F(SectionSelectionTest, NoGirderPassesUnderAHeavyCrane)
{
    session.main.input(Input::liftedLoad) = QStringLiteral("2000");
    const SectionSelection selection = selectSections(session);
    EXPECT_FALSE(selection.everyEntryFailed());
    EXPECT_EQ(selection.lightest(), nullptr);
    for (const SectionRow &row : selection.rows) {
        ASSERT_TRUE(row.ratios) << row.name.toStdString();
        EXPECT_FALSE(row.passes()) << row.name.toStdString();
        EXPECT_FALSE(row.lightest);
    }
}

// A second crane like the first, 1 m behind it: the lightest girder that
// passes checks 1 to 7 alone fails under the train, and says which of the
// train's judgements; a heavier one passes both.
TEST_F(SectionSelectionTest, ATrainMakesNgAGirderThatTheSevenChecksPass)
{
    const QString alone = selectSections(session).lightest()->name;
    session.main.train = parseTrainTexts({{}, u"59.88"_s, u"0 3"_s, u"1"_s}).input;
    ASSERT_TRUE(session.main.train.isSet());
    const SectionSelection selection = selectSections(session);
    const auto row = std::find_if(selection.rows.begin(), selection.rows.end(),
                                  [&](const SectionRow &r) { return r.name == alone; });
    ASSERT_NE(row, selection.rows.end());
    ASSERT_TRUE(row->ratios && row->train);
    EXPECT_TRUE(row->ratios->passes());
    EXPECT_FALSE(row->train->passes());
    EXPECT_FALSE(row->passes());
    EXPECT_TRUE(row->note().startsWith(u"移動荷重："_s)) << row->note().toStdString();
    EXPECT_TRUE(row->note().endsWith(u"が NG"_s)) << row->note().toStdString();

    const SectionRow *lightest = selection.lightest();
    ASSERT_NE(lightest, nullptr);
    EXPECT_GT(lightest->weight.toDouble(), row->weight.toDouble());
    EXPECT_TRUE(lightest->train && lightest->train->passes());
    EXPECT_TRUE(lightest->note().isEmpty());
    for (const SectionRow &r : selection.rows) // every girder was judged under the train
        EXPECT_TRUE(r.train.has_value()) << r.name.toStdString();
}

// A train that Calculate cannot take fails every girder with its message.
TEST_F(SectionSelectionTest, ATrainCalculateRefusesFailsEveryEntry)
{
    session.main.train.crane1Offsets = {0, 3.5};
    const SectionSelection selection = selectSections(session);
    EXPECT_TRUE(selection.everyEntryFailed());
    EXPECT_EQ(selection.rows.front().calculateFailure->text,
              u"クレーン1の車輪位置：2 個の車輪はサドルのホイルベース a だけ離します（3.5 m、a=3 m）"_s);
}

TEST_F(SectionSelectionTest, MissingInputFailsEveryEntryWithCalculatesMessage)
{
    session.main.input(Input::girderSpan).clear();
    const SectionSelection selection = selectSections(session);
    EXPECT_TRUE(selection.everyEntryFailed());
    EXPECT_EQ(selection.lightest(), nullptr);
    const InputMessage refused{missingInputHeading, u"受梁の支持間距離 L：未記入です"_s};
    for (const SectionRow &row : selection.rows) {
        EXPECT_EQ(row.calculateFailure, refused) << row.name.toStdString();
        EXPECT_EQ(row.failure, u"未記入のものがあります（受梁の支持間距離 L：未記入です）"_s);
    }
}

// The delivered girders and a made-up one whose web is beyond its
// width-thickness limit (d/tw = 80.8 > 70.88): lighter than all of them and,
// by its made-up properties, strong enough for every fb.
struct SlenderSectionSelection : testing::Test {
    QTemporaryDir folder;
    Session session;
    static inline const QString slender = QStringLiteral("H-900×300×10×28");

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("data")));
        const QString source = QStringLiteral(KARTENO_SOURCE_DIR "/data/");
        const QString target = folder.filePath(QStringLiteral("data/"));
        QStringList girders = readTextFileLines(source + QStringLiteral("cg.txt"), QStringLiteral("cg.txt"));
        girders.append(slender + QStringLiteral(",30,400000,9000,840,8,5,6"));
        writeTextFileLines(target + QStringLiteral("cg.txt"), QStringLiteral("cg.txt"), girders);
        for (const QString &name : {QStringLiteral("rr.txt"), QStringLiteral("te.txt")})
            ASSERT_TRUE(QFile::copy(source + name, target + name));
        ASSERT_EQ(startUp(session, folder.path()), QStringList());
        readProjectFile(QStringLiteral(KARTENO_TEST_DATA "/cli/case.ktn"), session.main, session.designCase);
    }

    const SectionRow &slenderRow(const SectionSelection &selection) const { return selection.rows.front(); }
};

TEST_F(SlenderSectionSelection, IsNgUnderTheCurrentMethodsWithTheMessage)
{
    for (const BendingMethod method : {BendingMethod::notification, BendingMethod::aij2005}) {
        SCOPED_TRACE(bendingMethodName(method).toStdString());
        const SectionSelection selection = selectSections(session, method);
        const SectionRow &row = slenderRow(selection);
        ASSERT_EQ(row.name, slender);
        ASSERT_TRUE(row.ratios);
        EXPECT_TRUE(row.ratios->passes()); // bending, shear and deflection pass
        EXPECT_EQ(row.widthThicknessPasses, false);
        EXPECT_FALSE(row.passes());
        EXPECT_FALSE(row.lightest);
        EXPECT_EQ(row.note(), widthThicknessExceededMessage);
        ASSERT_NE(selection.lightest(), nullptr);
        EXPECT_NE(selection.lightest()->name, slender);
        EXPECT_EQ(selection.lightest()->widthThicknessPasses, true);
        EXPECT_TRUE(selection.lightest()->note().isEmpty());
    }
}

TEST_F(SlenderSectionSelection, KeepsTheOriginalsJudgementUnderCheckSeven)
{
    const SectionSelection selection = selectSections(session);
    const SectionRow &row = slenderRow(selection);
    ASSERT_EQ(row.name, slender);
    EXPECT_FALSE(row.widthThicknessPasses.has_value());
    EXPECT_TRUE(row.passes());
    EXPECT_TRUE(row.lightest);
    EXPECT_TRUE(row.note().isEmpty());
}

} // namespace
