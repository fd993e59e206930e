// The train of moving loads on the command line: the options of calc, params,
// report and check, the lines of check, the train stored by calc -o, and the
// refusals. case.ktn holds the worked example's loads (dead load 9 kN), so
// the train's forces are those of the engine's tests.

#include "cli/clisession.h"
#include "clitest.h"
#include "core/calc/failure.h"
#include "core/calc/train.h"
#include "core/project/projectfile.h"
#include "support/workedexample.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include <map>

namespace karteno {
namespace {

using namespace clitest;
using namespace Qt::StringLiterals;

// The train's lines of a check run, by name.
std::map<QString, QString> trainValues(const QByteArray &out)
{
    std::map<QString, QString> values;
    for (const QString &line : QString::fromUtf8(out).split(u'\n', Qt::SkipEmptyParts))
        if (line.startsWith(u"train_"_s))
            values[line.section(u'=', 0, 0)] = line.section(u'=', 1);
    return values;
}

// Crane 1 on two bogies and crane 2 of two wheels, whose forces the engine's
// tests pin.
const QStringList twoCranes{"--wheels",        "0 0.8 3.8 4.6", "--crane2-load", "42",
                            "--crane2-wheels", "0 1.1",         "--crane-gap",   "0.9"};

class TrainCliTest : public CalcCommandTest {};

// Without a train the lines are crane 1's two wheels a apart: the window's
// checks 2 to 4 (a = 3 m of L = 6 m is below (2 - √2) L, where the closed
// forms are exact).
TEST_F(TrainCliTest, CheckPrintsTheTrainsLinesForTheTwoWheelCraneToo)
{
    const CliRun run = runCli({"check", "case.ktn", "--calc"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    std::map<QString, QString> values = trainValues(run.out);
    EXPECT_EQ(values.size(), static_cast<std::size_t>(trainResultNames().size()));
    const testsupport::ResultTexts &window = testsupport::workedExampleResults();
    EXPECT_EQ(values[u"train_P1"_s], window.at(Result::Pa));
    EXPECT_EQ(values[u"train_Mmax"_s], window.at(Result::Mmax));
    EXPECT_EQ(values[u"train_Rmax"_s], window.at(Result::Rmax));
    EXPECT_EQ(values[u"train_travel_R"_s], window.at(Result::brakingRmax));
    EXPECT_EQ(values[u"train_lateral_R"_s], window.at(Result::lateralRmax));
    EXPECT_EQ(values[u"train_lateral_My"_s], window.at(Result::lateralMy));
    EXPECT_EQ(values[u"train_tau"_s], window.at(Result::tau));
}

TEST_F(TrainCliTest, CheckTakesTheTrainOfTheOptions)
{
    const CliRun run = runCli(QStringList{"check", "case.ktn", "--calc"} + twoCranes);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    std::map<QString, QString> values = trainValues(run.out);
    const std::map<QString, QString> pinned{
        {u"train_P1"_s, u"29.94"_s},        {u"train_Mmax"_s, u"191.66"_s},
        {u"train_Rmax"_s, u"140.37"_s},     {u"train_column_R"_s, u"174.06"_s},
        {u"train_travel_R"_s, u"13.76"_s},  {u"train_lateral_R"_s, u"20.63"_s},
        {u"train_lateral_My"_s, u"23.11"_s}};
    for (const auto &[name, value] : pinned)
        EXPECT_EQ(values[name], value) << name.toStdString();
    for (const char *judgement :
         {"train_deflection_judgement", "train_bending_judgement", "train_shear_judgement"}) {
        const QString text = values[QString::fromLatin1(judgement)];
        EXPECT_TRUE(text == u"OK" || text == u"NG") << judgement;
    }
}

// calc -o stores the train in the file's block after line 68; the file then
// checks as it stands, its results current; empty options take the train away.
TEST_F(TrainCliTest, CalcStoresTheTrainInTheProject)
{
    const CliRun run = runCli(QStringList{"calc", "case.ktn", "-o", outPath()} + twoCranes);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList written = lines(fileBytes(outPath()));
    ASSERT_EQ(written.size(), projectFileLineCount + trainBlockLineCount);
    EXPECT_EQ(written.mid(projectFileLineCount),
              (QStringList{trainBlockMarker, u"0 0.8 3.8 4.6"_s, u"42"_s, u"0 1.1"_s, u"0.9"_s}));

    const CliRun calculated = runCli(QStringList{"check", "case.ktn", "--calc"} + twoCranes);
    const CliRun stored = runCli({"check", outPath()});
    EXPECT_EQ(stored.exitCode, 0) << stored.err.toStdString();
    EXPECT_TRUE(stored.err.isEmpty()) << stored.err.toStdString();
    EXPECT_EQ(trainValues(stored.out), trainValues(calculated.out));

    // Crane 2 away, crane 1 back to two wheels: the file as without a train.
    const CliRun cleared = runCli({"calc", outPath(), "-o", outPath(u"cleared.ktn"_s), "--wheels", "",
                                   "--crane2-load", "", "--crane2-wheels", "", "--crane-gap", ""});
    ASSERT_EQ(cleared.exitCode, 0) << cleared.err.toStdString();
    ASSERT_EQ(runCli({"calc", "case.ktn", "-o", outPath(u"plain.ktn"_s)}).exitCode, 0);
    EXPECT_EQ(fileBytes(outPath(u"cleared.ktn"_s)), fileBytes(outPath(u"plain.ktn"_s)));
}

// A train that the options make unreadable: both lines, the field and its
// option named, exit 2 and nothing written.
struct BadTrainOption {
    const char *name;
    QStringList options;
    QString message;
};

void PrintTo(const BadTrainOption &c, std::ostream *out)
{
    *out << c.name;
}

class BadTrainOptionTest : public TrainCliTest, public ::testing::WithParamInterface<BadTrainOption> {};

TEST_P(BadTrainOptionTest, IsRefusedNamingItsFieldAndOption)
{
    const CliRun run = runCli(QStringList{"calc", "case.ktn", "-o", outPath()} + GetParam().options);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err.trimmed(), GetParam().message);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_FALSE(QFile::exists(outPath()));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(TrainCli, BadTrainOptionTest, ::testing::Values(
    BadTrainOption{"not a number", {"--wheels", "0 ３ x"},
        u"入力に誤りがあります\nクレーン1の車輪位置（--wheels）：「x」は数値ではありません"_s},
    BadTrainOption{"decreasing", {"--crane2-wheels", "0 3 2", "--crane2-load", "40", "--crane-gap", "1"},
        u"入力に誤りがあります\nクレーン2の車輪位置（--crane2-wheels）：車輪の位置が前の車輪より小さくなっています（3 m の次に 2 m）"_s},
    BadTrainOption{"nine wheels", {"--wheels", "0 1 2 3 4 5 6 7 8"},
        u"入力に誤りがあります\nクレーン1の車輪位置（--wheels）：車輪は 8 個までです（9 個）"_s},
    BadTrainOption{"load not above 0", {"--crane2-load", "0", "--crane2-wheels", "0 3", "--crane-gap", "1"},
        u"入力に誤りがあります\nクレーン2の最大車輪圧 P2（--crane2-load）：0 より大きくします（P2=0 kN）"_s},
    BadTrainOption{"negative gap", {"--crane2-load", "40", "--crane2-wheels", "0 3", "--crane-gap", "-1"},
        u"入力に誤りがあります\nクレーン間隔 c（--crane-gap）：負の値です（c=-1 m）"_s},
    BadTrainOption{"crane 2 half given", {"--crane2-load", "40", "--crane-gap", "1"},
        u"未記入のものがあります\nクレーン2の車輪位置（--crane2-wheels）：未記入です（クレーン2は P2、車輪位置、c をそろえて入力します）"_s}),
    casenames::CaseName{});
// clang-format on

// A train that parses but that Calculate cannot take fails it like any
// input: exit 1, both lines, the file written with the train as the window
// would save it.
TEST_F(TrainCliTest, ATrainCalculateRefusesFailsItAndTheFileIsStillWritten)
{
    const CliRun run = runCli({"calc", "case.ktn", "-o", outPath(), "--wheels", "0 3.5"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(
        run.err.trimmed(),
        u"入力に誤りがあります\nクレーン1の車輪位置：2 個の車輪はサドルのホイルベース a だけ離します（3.5 m、a=3 m）"_s);
    const QStringList written = lines(fileBytes(outPath()));
    ASSERT_EQ(written.size(), projectFileLineCount + trainBlockLineCount);
    EXPECT_EQ(written.at(projectFileLineCount + 1), u"0 3.5"_s);
}

// A train changes the inputs: without --calc the file's results are not
// those of the train, as for any input.
TEST_F(TrainCliTest, ATrainOptionNeedsCalculate)
{
    const CliRun report =
        runCli(QStringList{"report", "case.ktn", "--txt", outPath(u"sheet.txt"_s)} + twoCranes);
    EXPECT_EQ(report.exitCode, 1);
    EXPECT_EQ(report.err.trimmed(), cli::resultsNotCurrentMessage);
    EXPECT_FALSE(QFile::exists(outPath(u"sheet.txt"_s)));

    ASSERT_EQ(runCli({"calc", "case.ktn", "-o", outPath()}).exitCode, 0);
    const CliRun params = runCli(QStringList{"params", outPath()} + twoCranes);
    EXPECT_EQ(params.exitCode, 0);
    EXPECT_EQ(params.err.trimmed(), cli::resultsNotCurrentMessage);
    // The file's own train given again changes nothing.
    EXPECT_TRUE(runCli({"params", outPath(), "--wheels", ""}).err.isEmpty());

    const CliRun calculated =
        runCli(QStringList{"report", "case.ktn", "--calc", "--txt", outPath(u"sheet.txt"_s)} + twoCranes);
    EXPECT_EQ(calculated.exitCode, 0) << calculated.err.toStdString();
    EXPECT_TRUE(QFile::exists(outPath(u"sheet.txt"_s)));
}

// select judges every girder with the file's train: the CSV then ends with
// train_judgement, and a girder the train fails is NG; without a train the
// table is as it was. A heavy second crane close behind the first fails
// H-700×300×13×24, which passes checks 1 to 7 alone.
TEST_F(TrainCliTest, SelectJudgesEveryGirderWithTheTrain)
{
    ASSERT_EQ(runCli({"calc", "case.ktn", "-o", outPath(), "--crane2-load", "150", "--crane2-wheels", "0 3",
                      "--crane-gap", "0.5"})
                  .exitCode,
              0);
    const CliRun plain = runCli({"select", "case.ktn", "--csv"});
    const CliRun train = runCli({"select", outPath(), "--csv"});
    ASSERT_EQ(train.exitCode, 0) << train.err.toStdString();
    const QStringList plainRows = QString::fromUtf8(plain.out).split(u'\n', Qt::SkipEmptyParts);
    const QStringList trainRows = QString::fromUtf8(train.out).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(trainRows.size(), plainRows.size());
    EXPECT_FALSE(plainRows.front().contains(u"train_judgement"_s));
    EXPECT_EQ(trainRows.front(), plainRows.front() + u",train_judgement"_s);
    const qsizetype judgement = plainRows.front().split(u',').indexOf(u"judgement"_s);
    int failedByTheTrain = 0;
    for (qsizetype r = 1; r < trainRows.size(); ++r) {
        const QStringList fields = trainRows[r].split(u',');
        const QString trainJudgement = fields.last();
        EXPECT_TRUE(trainJudgement == u"OK" || trainJudgement == u"NG") << trainRows[r].toStdString();
        if (trainJudgement == u"NG") {
            EXPECT_EQ(fields[judgement], u"NG"_s);
            failedByTheTrain += plainRows[r].split(u',')[judgement] == u"OK" ? 1 : 0;
        }
    }
    EXPECT_EQ(failedByTheTrain, 1);
    const CliRun aligned = runCli({"select", outPath()});
    EXPECT_TRUE(QString::fromUtf8(aligned.out).contains(u"移動荷重："_s)) << aligned.out.toStdString();
}

// report adds the train's appendix after the layout's pages, after pages 3
// and 4 with --current, whenever a train is set; --moving-loads adds it
// without a train, for crane 1's two wheels.
TEST_F(TrainCliTest, ReportAddsTheTrainsAppendix)
{
    const auto pagesOf = [this](const QStringList &arguments) {
        const QString sheet = outPath(u"sheet.txt"_s);
        const CliRun run = runCli(QStringList{"report", "case.ktn", "--calc", "--txt", sheet} + arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        // The date line holds the clock, a second apart from one run to the next.
        static const QRegularExpression dateLine(u"karteno03b   [^\r]*"_s);
        return QString::fromUtf8(fileBytes(sheet)).replace(dateLine, u"DATE"_s).split(u'\f');
    };
    const QStringList plain = pagesOf({});
    ASSERT_EQ(plain.size(), 2);
    EXPECT_FALSE(plain.join(QString()).contains(u"付録 移動荷重"_s));

    const QStringList train = pagesOf(twoCranes);
    ASSERT_EQ(train.size(), 4);
    EXPECT_TRUE(train[2].contains(u"付録 移動荷重"_s));
    EXPECT_TRUE(train[2].contains(u"Mmax=i×M+W×L/8=1.2×154.088+9×6/8=191.66 kNm"_s));
    EXPECT_TRUE(train[3].contains(u"付録 移動荷重（続き）"_s));
    EXPECT_TRUE(train[3].trimmed().endsWith(u"4"_s));

    const QStringList afterCurrent = pagesOf(twoCranes + QStringList{"--current"});
    ASSERT_EQ(afterCurrent.size(), 6);
    EXPECT_TRUE(afterCurrent[2].contains(u"付録 現行規準による断面算定"_s));
    EXPECT_TRUE(afterCurrent[4].contains(u"付録 移動荷重"_s));
    EXPECT_TRUE(afterCurrent[5].trimmed().endsWith(u"6"_s));

    const QStringList asked = pagesOf({"--moving-loads"});
    ASSERT_GE(asked.size(), 3);
    EXPECT_TRUE(asked[2].contains(u"クレーン2：なし"_s));
    EXPECT_EQ(asked.mid(0, 2), plain);
}

} // namespace
} // namespace karteno
