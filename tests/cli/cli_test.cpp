// karteno-cli calc, run as a process from a folder that holds data/ with the
// three reference files.

#include "app/session.h"
#include "calc/calculate.h"
#include "calc/numbers.h"
#include "project/projectfile.h"
#include "refdata/memberpick.h"
#include "refdata/textfile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <optional>

namespace karteno {
namespace {

const QString fixtures = QStringLiteral(KARTENO_TEST_DATA "/cli");

struct CliRun {
    int exitCode = -1;
    QByteArray out;
    QString err;
};

CliRun runCli(const QStringList &arguments, const QString &folder = fixtures)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(KARTENO_CLI), arguments);
    CliRun run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList lines(const QByteArray &bytes)
{
    return splitLines(decodeText(bytes));
}

// What the engine makes of a fixture: start-up in the fixture folder, Open,
// the picks, Calculate, and the file as Save writes it.
QByteArray engineResult(const QString &project, std::optional<int> girder = {}, std::optional<int> rail = {})
{
    Session session;
    startUp(session, fixtures);
    readProjectFile(QDir(fixtures).filePath(project), session.main, session.designCase);
    if (rail)
        pickRail(session.startDirectory, session.lists, session.main, session.designCase, *rail);
    if (girder)
        pickGirder(session.startDirectory, session.lists, session.main, session.designCase, *girder);
    calculate(session);
    return encodeLines(projectFileLines(session.main, session.designCase, 680));
}

class CalcCommandTest : public ::testing::Test {
protected:
    QTemporaryDir output;
    QString outPath(const QString &name = QStringLiteral("out.ktn")) const { return output.filePath(name); }
};

TEST_F(CalcCommandTest, CalculatesTheOpenedCaseIntoTheOutputFile)
{
    const CliRun run = runCli({"calc", "case.ktn", "-o", outPath()});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    const QByteArray bytes = fileBytes(outPath());
    EXPECT_EQ(bytes, engineResult("case.ktn"));

    const QStringList written = lines(bytes);
    ASSERT_EQ(written.size(), 68);
    EXPECT_EQ(written[0], QStringLiteral("40,5,100,6,20,3,1,0.928,0.572,,0.2,6,第2工場"));
    EXPECT_EQ(written[1], QStringLiteral("0"));
    EXPECT_EQ(written[2], QStringLiteral("1"));
    // Pa, Pb, Mmax, Rmax of the worked example.
    EXPECT_TRUE(written[4].startsWith(QStringLiteral("59.88,12.62,128.01,112.28,")))
        << written[4].toStdString();
    // The girder name of the stored pick gives t and H of the shear check.
    EXPECT_TRUE(written[6].startsWith(QStringLiteral("112.28,1.1,60,"))) << written[6].toStdString();
    EXPECT_EQ(written[67], QStringLiteral("680"));
}

TEST_F(CalcCommandTest, WritesToStandardOutputWithoutAnOutputFile)
{
    const CliRun run = runCli({"calc", "case.ktn"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, engineResult("case.ktn"));
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
}

TEST_F(CalcCommandTest, PicksTheRailThenTheGirderBeforeCalculating)
{
    const CliRun run = runCli({"calc", "--girder", "1", "case.ktn", "--rail", "0", "-o", outPath()});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QByteArray bytes = fileBytes(outPath());
    EXPECT_EQ(bytes, engineResult("case.ktn", 1, 0));
    const QStringList written = lines(bytes);
    ASSERT_EQ(written.size(), 68);
    // 185 kg/m and 22.3 kg/m in kN/m.
    EXPECT_EQ(written[0], QStringLiteral("40,5,100,6,20,3,1,1.814,0.219,,0.2,6,第2工場"));
    EXPECT_EQ(written[1], QStringLiteral("1"));
    EXPECT_EQ(written[2], QStringLiteral("0"));
    EXPECT_EQ(written[40 - 1], QStringLiteral("201000"));                // Ix from the picked line
    EXPECT_EQ(written[6].section(u',', 1, 2), QStringLiteral("1.3,70")); // t and H of the picked name
}

TEST_F(CalcCommandTest, StoredPickBeyondTheListSelectsNothing)
{
    const CliRun run = runCli({"calc", "beyond.ktn", "-o", outPath()});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList written = lines(fileBytes(outPath()));
    ASSERT_EQ(written.size(), 68);
    EXPECT_EQ(written[1], QStringLiteral("-1"));
    EXPECT_EQ(written[2], QStringLiteral("-1"));
    // An empty girder name has no web: t and H are 0.
    EXPECT_EQ(written[6].section(u',', 1, 2), QStringLiteral("0,0"));
}

TEST_F(CalcCommandTest, FailedCalculationStillWritesTheFile)
{
    const CliRun run = runCli({"calc", "incomplete.ktn", "-o", outPath()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.trimmed(), calculateFailureMessage);
    const QByteArray bytes = fileBytes(outPath());
    EXPECT_EQ(bytes, engineResult("incomplete.ktn"));
    const QStringList written = lines(bytes);
    ASSERT_EQ(written.size(), 68);
    EXPECT_EQ(written[67], QStringLiteral("680"));
}

TEST_F(CalcCommandTest, MissingReferenceFilesAreReportedAndTheRunGoesOn)
{
    QTemporaryDir empty;
    ASSERT_TRUE(QFile::copy(QDir(fixtures).filePath("case.ktn"), empty.filePath("case.ktn")));
    const CliRun run = runCli({"calc", "case.ktn", "-o", outPath()}, empty.path());
    // Without the coefficient list Calculate fails; the file is still written.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("ファイル data/cg.txt は開けません。")))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(calculateFailureMessage));
    const QStringList written = lines(fileBytes(outPath()));
    ASSERT_EQ(written.size(), 68);
    EXPECT_EQ(written[1], QStringLiteral("-1")); // no pick list entries
}

// Errors other than a failed Calculate: exit 2, the message, nothing written.
struct CommandError {
    const char *name;
    QStringList arguments;
    QString message; // part of standard error
};

void PrintTo(const CommandError &error, std::ostream *out)
{
    *out << error.name;
}

class CommandErrorTest : public CalcCommandTest, public ::testing::WithParamInterface<CommandError> {};

TEST_P(CommandErrorTest, ExitsWithTwoAndWritesNothing)
{
    QStringList arguments = GetParam().arguments;
    arguments.replaceInStrings(QStringLiteral("OUT"), outPath());
    const CliRun run = runCli(arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(GetParam().message)) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_FALSE(QFile::exists(outPath()));
}

INSTANTIATE_TEST_SUITE_P(
    Errors, CommandErrorTest,
    ::testing::Values(
        CommandError{"ShortFile",
                     {"calc", "short.ktn", "-o", "OUT"},
                     QStringLiteral("'' は浮動小数点数ではありません")},
        CommandError{"MissingFile",
                     {"calc", "none.ktn", "-o", "OUT"},
                     QStringLiteral("ファイル none.ktn は開けません。")},
        CommandError{"GirderBeyondTheList",
                     {"calc", "case.ktn", "--girder", "2", "-o", "OUT"},
                     QStringLiteral("リストのインデックスが範囲を超えています (2)")},
        CommandError{"RailBeyondTheList",
                     {"calc", "case.ktn", "--rail", "3"},
                     QStringLiteral("リストのインデックスが範囲を超えています (3)")},
        CommandError{"OutputIntoAMissingFolder",
                     {"calc", "case.ktn", "-o", "OUT/missing/out.ktn"},
                     QStringLiteral("を作成できません。")},
        CommandError{"NoArguments", {}, QStringLiteral("usage")},
        CommandError{"UnknownSubcommand", {"calculate", "case.ktn"}, QStringLiteral("usage")},
        CommandError{"NoProjectFile", {"calc", "-o", "OUT"}, QStringLiteral("usage: karteno-cli calc")},
        CommandError{
            "TwoProjectFiles", {"calc", "case.ktn", "beyond.ktn", "-o", "OUT"}, QStringLiteral("usage")},
        CommandError{"UnknownOption", {"calc", "case.ktn", "--calc", "-o", "OUT"}, QStringLiteral("usage")},
        CommandError{
            "PickWithoutNumber", {"calc", "case.ktn", "-o", "OUT", "--girder"}, QStringLiteral("usage")},
        CommandError{
            "PickNotANumber", {"calc", "case.ktn", "--rail", "x", "-o", "OUT"}, QStringLiteral("usage")},
        CommandError{
            "NegativePick", {"calc", "case.ktn", "--rail", "-1", "-o", "OUT"}, QStringLiteral("usage")},
        CommandError{"PickTwice",
                     {"calc", "case.ktn", "--rail", "1", "--rail", "2", "-o", "OUT"},
                     QStringLiteral("usage")},
        CommandError{"OutputTwice", {"calc", "case.ktn", "-o", "OUT", "-o", "OUT"}, QStringLiteral("usage")}),
    [](const ::testing::TestParamInfo<CommandError> &info) { return std::string(info.param.name); });

TEST_F(CalcCommandTest, UsageErrorNamesTheCommandLine)
{
    const CliRun run = runCli({"calc"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(
        run.err.contains(QStringLiteral("karteno-cli calc IN.ktn [--girder N] [--rail N] [-o OUT.ktn]")))
        << run.err.toStdString();
}

} // namespace
} // namespace karteno
