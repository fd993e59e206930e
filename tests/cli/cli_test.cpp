// karteno-cli calc, check, select and the program's own options, run as a process
// from a folder that holds data/ with the three reference files (or from an
// empty one, which makes the per-user folder the start directory).

#include "clitest.h"
#include "core/app/session.h"
#include "core/calc/calculate.h"
#include "core/calc/checkratios.h"
#include "core/calc/numbers.h"
#include "core/calc/train.h"
#include "core/project/projectfile.h"
#include "core/refdata/memberpick.h"
#include "core/refdata/referencelists.h"
#include "core/refdata/textfile.h"
#include "support/cp932check.h"
#include "support/specialfiles.h"
#include "support/workedexample.h"

#include "support/clirun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <tuple>

namespace karteno {
namespace {

using namespace clitest;

// The worked example's texts of `fields`, joined by commas as a line of the
// project file joins them. case.ktn and nosection.ktn store the worked
// example's loads with the girder and rail weights 0.928 + 0.572 kN/m, the
// 1.5 kN/m of the typed example: Pa, Pb, Mmax, Rmax, Q, t, H, τ and fs are
// the example's (their section and Ci are not).
QString exampleTexts(std::initializer_list<Result> fields)
{
    QStringList texts;
    for (const Result field : fields)
        texts.append(testsupport::workedExampleResults().at(field));
    return texts.join(u',');
}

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
    using enum Result;
    EXPECT_TRUE(written[4].startsWith(exampleTexts({Pa, Pb, Mmax, Rmax}) + u',')) << written[4].toStdString();
    // The girder name of the stored pick gives t and H of the shear check.
    EXPECT_TRUE(written[6].startsWith(exampleTexts({shearQ, webThickness, webHeight}) + u','))
        << written[6].toStdString();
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
    // An empty girder name has no web: t and H are 0, and the shear check
    // cannot be made.
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    EXPECT_EQ(run.err.trimmed(),
              missingInputHeading +
                  QStringLiteral("\n梁材：断面の値 t, H がありません。梁材を一覧から選んでください"));
    const QStringList written = lines(fileBytes(outPath()));
    ASSERT_EQ(written.size(), 68);
    EXPECT_EQ(written[1], QStringLiteral("-1"));
    EXPECT_EQ(written[2], QStringLiteral("-1"));
    EXPECT_EQ(written[6].section(u',', 1, 2), QStringLiteral("0,0"));
    EXPECT_EQ(written[6].section(u',', 6), QStringLiteral("判定"));
}

TEST_F(CalcCommandTest, AFileWithoutSectionValuesFailsBeforeTheDeflection)
{
    const CliRun run = runCli({"calc", "nosection.ktn", "-o", outPath()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.trimmed(),
              missingInputHeading +
                  QStringLiteral("\n梁材：断面の値 Ix がありません。梁材を一覧から選んでください"));
    const QByteArray bytes = fileBytes(outPath());
    EXPECT_EQ(bytes, engineResult("nosection.ktn"));
    const QStringList written = lines(bytes);
    ASSERT_EQ(written.size(), 68);
    using enum Result;
    EXPECT_TRUE(written[4].startsWith(exampleTexts({Pa, Pb, Mmax, Rmax}) + u',')) << written[4].toStdString();
    // No sign and no judgement in checks 6 and 7: Q, t, H, no τ, no sign, fs.
    EXPECT_EQ(written[5], QStringLiteral("δ1,δ2,,,,1200,判定,σx,fb,σy,15.667,,,判定"));
    EXPECT_EQ(written[6], exampleTexts({shearQ, webThickness, webHeight}) + QStringLiteral(",,,") +
                              exampleTexts({fs}) + QStringLiteral(",判定"));
}

TEST_F(CalcCommandTest, FailedCalculationStillWritesTheFile)
{
    const CliRun run = runCli({"calc", "incomplete.ktn", "-o", outPath()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.trimmed(),
              missingInputHeading + QStringLiteral("\n受梁の支持間距離 L：「abc」は数値ではありません"));
    const QByteArray bytes = fileBytes(outPath());
    EXPECT_EQ(bytes, engineResult("incomplete.ktn"));
    const QStringList written = lines(bytes);
    ASSERT_EQ(written.size(), 68);
    EXPECT_EQ(written[67], QStringLiteral("680"));
}

// A value that Calculate refuses, on either side of its rule: b = l/2 is
// calculated, b beyond it refused with both lines, and the file is written
// as the window would save it, with the results it held (none).
TEST_F(CalcCommandTest, RefusesAnImpossibleValueAndStillWritesTheFile)
{
    QStringList project = lines(fileBytes(QDir(fixtures).filePath("case.ktn")));
    const auto withHookApproach = [&](const char *b) {
        QStringList changed = project;
        changed[0].replace(QStringLiteral(",6,20,3,1,"), QStringLiteral(",6,20,3,%1,").arg(QLatin1String(b)));
        const QString path = outPath(QStringLiteral("b.ktn"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(encodeLines(changed));
        return path;
    };
    EXPECT_EQ(runCli({"calc", withHookApproach("10"), "-o", outPath()}).exitCode, 0);

    const CliRun run = runCli({"calc", withHookApproach("15"), "-o", outPath()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err,
              QStringLiteral("入力に誤りがあります\n"
                             "フックの寄り b：クレーンスパン l の半分を超えています（b=15 m、l=20 m）\n"));
    const QStringList written = lines(fileBytes(outPath()));
    ASSERT_EQ(written.size(), 68);
    EXPECT_EQ(written[0], QStringLiteral("40,5,100,6,20,3,15,0.928,0.572,,0.2,6,第2工場"));
    EXPECT_EQ(written[4], QStringLiteral(",,,,,,,,,")); // no result, as in the file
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

// A title with characters that code page 932 lacks: each is written as "?",
// the file stays code page 932 for any reader, and standard error names them.
TEST_F(CalcCommandTest, CharactersOutsideCodePage932AreWrittenAsQuestionMarks)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("data"));
    for (const char *name : {"data/cg.txt", "data/rr.txt", "data/te.txt"})
        ASSERT_TRUE(QFile::copy(QDir(fixtures).filePath(name), folder.filePath(name)));
    QStringList projectLines = lines(fileBytes(QDir(fixtures).filePath("case.ktn")));
    projectLines[0].replace(QStringLiteral("第2工場"), QStringLiteral("第2工場é€😀①"));
    QFile project(folder.filePath("title.ktn"));
    ASSERT_TRUE(project.open(QIODevice::WriteOnly));
    project.write(QByteArray("\xEF\xBB\xBF") + projectLines.join("\r\n").toUtf8()); // UTF-8 holds them all
    project.close();

    const QString warning =
        QStringLiteral("次の文字はコードページ 932 にないため、「?」として保存しました：é (U+00E9)、€ "
                       "(U+20AC)、😀 (U+1F600)");
    for (const bool toFile : {true, false}) {
        const QStringList arguments =
            toFile ? QStringList{"calc", "title.ktn", "-o", outPath()} : QStringList{"calc", "title.ktn"};
        const CliRun run = runCli(arguments, folder.path());
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.err.trimmed(), warning);
        const std::optional<QString> text = testing::decodeWithIconv(toFile ? fileBytes(outPath()) : run.out);
        ASSERT_TRUE(text.has_value()) << "not code page 932";
        EXPECT_TRUE(text->section(QStringLiteral("\r\n"), 0, 0).endsWith(QStringLiteral(",第2工場???①")))
            << text->left(100).toStdString();
    }
}

TEST_F(CalcCommandTest, ALongBadValueIsQuotedShort)
{
    QTemporaryDir folder;
    QStringList projectLines = lines(fileBytes(QDir(fixtures).filePath("case.ktn")));
    projectLines[7] = QString(100000, u'x');
    QFile project(folder.filePath("bad.ktn"));
    ASSERT_TRUE(project.open(QIODevice::WriteOnly));
    project.write(encodeLines(projectLines));
    project.close();
    const CliRun run = runCli({"calc", folder.filePath("bad.ktn"), "-o", outPath()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err.trimmed(),
              u'\'' + QString(200, u'x') + QStringLiteral("…' は浮動小数点数ではありません"));
}

// Input at the limits of its kind, the most that the program reads: a
// project file of 1 MB, a reference file of 1 MB or of 20 000 lines. The run
// stays under 150 MB of data (a limit on the memory of its data, setrlimit
// RLIMIT_DATA; not under the address sanitizer, which reserves memory of its
// own, nor on Windows, which has no such limit: there the input is only
// read). One byte or one line more is refused at once, with the limit named.
enum class Grown { ProjectLineOne, ValueLine, Title, GirderLine, GirderLines, RailLines };

struct LargeInput {
    const char *name;
    Grown grown;
    qint64 over;         // bytes or lines beyond the limit
    const char *command; // "calc" or "report"
    int exitCode;
    const char16_t *reason = nullptr; // of the refused file
};

void PrintTo(const LargeInput &input, std::ostream *out)
{
    *out << input.name;
}

class LargeInputTest : public ::testing::TestWithParam<LargeInput> {};

constexpr testing::rlim_t dataLimitAtTheLimits = 150'000'000;

// Bytes of a line's items (",1" each) that bring the lines to `size` bytes.
QString itemsToFill(const QStringList &lines, qint64 size)
{
    const qint64 missing = size - encodeLines(lines).size();
    return QStringLiteral(",1").repeated(missing / 2) + (missing % 2 ? QStringLiteral("1") : QString());
}

// The delivered-looking girder or rail line, `count` times.
QByteArray referenceLines(const QString &line, qsizetype count)
{
    return encodeLines({line}).repeated(count);
}

TEST_P(LargeInputTest, RunsWithinItsMemoryAtTheLimitAndIsRefusedBeyondIt)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves its own memory";
#endif
    const LargeInput &input = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("data"));
    for (const char *name : {"data/cg.txt", "data/rr.txt", "data/te.txt"})
        ASSERT_TRUE(QFile::copy(QDir(fixtures).filePath(name), folder.filePath(name)));
    QStringList project = lines(fileBytes(QDir(fixtures).filePath("case.ktn")));
    const qint64 projectSize = projectFileLimit + input.over;
    const auto putReferenceFile = [&](const char *name, const QByteArray &bytes) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    switch (input.grown) {
    case Grown::ProjectLineOne: project[0] += itemsToFill(project, projectSize); break;
    case Grown::ValueLine: project[7] += QString(projectSize - encodeLines(project).size(), u'x'); break;
    case Grown::Title: project[0] += QString(projectSize - encodeLines(project).size(), u'T'); break;
    case Grown::GirderLine: {
        QStringList girders = lines(fileBytes(folder.filePath("data/cg.txt")));
        girders.append(QStringLiteral("H-1"));
        girders.last() += itemsToFill(girders, referenceFileLimit + input.over);
        putReferenceFile("data/cg.txt", encodeLines(girders));
        break;
    }
    case Grown::GirderLines:
        putReferenceFile("data/cg.txt",
                         referenceLines(QStringLiteral("H-600×200×11×17,94.6,75600,2520,227,5"),
                                        referenceLineLimit + input.over));
        break;
    case Grown::RailLines:
        putReferenceFile("data/rr.txt", referenceLines(QStringLiteral("50kgN,50.4,153,127,65"),
                                                       referenceLineLimit + input.over));
        break;
    }
    QFile projectFile(folder.filePath("large.ktn"));
    ASSERT_TRUE(projectFile.open(QIODevice::WriteOnly));
    projectFile.write(encodeLines(project));
    projectFile.close();

    const QString out = folder.filePath("out");
    const QStringList arguments = QString::fromLatin1(input.command) == u"calc"
                                      ? QStringList{"calc", "large.ktn", "-o", out}
                                      : QStringList{"report", "large.ktn", "--calc", "--txt", out};
    const CliRun run = runCli(arguments, folder.path(), testsupport::cliDataHome(), [](QProcess &process) {
        testing::limitDataSizeOfChild(process, dataLimitAtTheLimits);
    });
    EXPECT_EQ(run.exitCode, input.exitCode) << run.err.toStdString(); // -1: ended by a failed allocation
    if (input.reason) {
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("ファイル ")) &&
                    run.err.contains(QStringLiteral("は開けません。 ") + QString::fromUtf16(input.reason)))
            << run.err.toStdString();
        EXPECT_LT(run.err.size(), 400) << "no further message";
    } else if (input.exitCode == 0) {
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        EXPECT_GT(fileBytes(out).size(), input.grown == Grown::Title ? projectSize - 2000 : 0);
    } else {
        EXPECT_LT(run.err.size(), 300) << "the bad value is quoted short";
    }
}

const char16_t *const oneMegabyte = u"ファイルが上限の 1 MB (1048576 バイト) を超えています。";
const char16_t *const lineLimit = u"ファイルの行数が上限の 20000 行を超えています。";

INSTANTIATE_TEST_SUITE_P(
    AtTheLimits, LargeInputTest,
    ::testing::Values(LargeInput{"ProjectLineOneOfOneMegabyte", Grown::ProjectLineOne, 0, "calc", 0},
                      LargeInput{"ProjectFileOneByteOver", Grown::ProjectLineOne, 1, "calc", 2, oneMegabyte},
                      LargeInput{"BadValue", Grown::ValueLine, 0, "calc", 2},
                      LargeInput{"GirderLineOfOneMegabyte", Grown::GirderLine, 0, "calc", 0},
                      LargeInput{"GirderFileOneByteOver", Grown::GirderLine, 1, "calc", 1, oneMegabyte},
                      LargeInput{"GirderFileOf20000Lines", Grown::GirderLines, 0, "calc", 0},
                      LargeInput{"GirderFileOneLineOver", Grown::GirderLines, 1, "calc", 1, lineLimit},
                      LargeInput{"RailFileOf20000Lines", Grown::RailLines, 0, "calc", 0},
                      LargeInput{"ProjectLineOneBeforeTheSheet", Grown::ProjectLineOne, 0, "report", 0},
                      LargeInput{"TitleOnThePlainTextSheet", Grown::Title, 0, "report", 0}),
    [](const ::testing::TestParamInfo<LargeInput> &info) { return std::string(info.param.name); });

// ---- Files that are not regular files

// A reference file that is not a regular file is reported as one that cannot
// be opened, its list and the later ones stay empty and the run goes on:
// Calculate then fails for want of the coefficients. The current folder with
// such a girder file stays the start folder: nothing is copied into the
// per-user folder.
TEST_P(NotRegularReferenceFileTest, IsReportedAndTheRunGoesOn)
{
    const auto &[kind, file, startIn] = GetParam();
    ASSERT_TRUE(QFile::copy(QDir(fixtures).filePath("case.ktn"), folder.filePath("case.ktn")));
    const QString data = startIn == StartIn::CurrentFolder ? folder.path() : home.filePath("karteno");
    ASSERT_TRUE(QDir().mkpath(QDir(data).filePath("data")));
    for (const QString &name : {cgfile, rrfile, tefile}) {
        if (name == file || startIn == StartIn::PerUserFolder)
            continue; // the per-user folder gets the delivered files
        ASSERT_TRUE(QFile::copy(QDir(fixtures).filePath(name), QDir(data).filePath(name)));
    }
    ASSERT_TRUE(testing::makeNotRegular(QDir(data).filePath(file), kind));

    const CliRun run =
        runGuarded({"calc", "case.ktn", "-o", folder.filePath("out.ktn")}, folder.path(), home.path());
    if (startIn == StartIn::CurrentFolder) {
        EXPECT_FALSE(QFileInfo::exists(home.filePath("karteno"))) << "nothing copied";
    }
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString(); // -1: it did not end
    const QStringList messages = run.err.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GE(messages.size(), 3);
    EXPECT_EQ(messages.first(), QStringLiteral("ファイル %1 は開けません。 %2 ")
                                    .arg(QDir::toNativeSeparators(file), testing::notRegularReason(kind)));
    EXPECT_EQ(messages.at(messages.size() - 2), missingInputHeading);
    EXPECT_EQ(messages.last(), QStringLiteral("衝撃係数：係数ファイルの 1 行目がありません"));
    EXPECT_EQ(lines(fileBytes(folder.filePath("out.ktn"))).size(), 68); // still written
}

// The folder, a kind that every system has, where every system keeps its
// reference files (the kinds of POSIX alone, and the per-user folder that
// XDG_DATA_HOME moves: cli_posix_test.cpp).
INSTANTIATE_TEST_SUITE_P(Folders, NotRegularReferenceFileTest,
                         ::testing::Combine(::testing::Values(testing::NotRegular::Folder),
                                            ::testing::Values(cgfile, rrfile, tefile),
                                            ::testing::Values(StartIn::CurrentFolder)),
                         referenceCaseName);

TEST_P(NotRegularProjectFileTest, ExitsWithTwoAndTheReason)
{
    const auto &[kind, command] = GetParam();
    QTemporaryDir folder;
    const QString project = folder.filePath("case.ktn");
    ASSERT_TRUE(testing::makeNotRegular(project, kind));
    QStringList arguments = command;
    arguments.replaceInStrings("IN", project);
    arguments.replaceInStrings("OUT", folder.filePath("out"));
    const CliRun run = runGuarded(arguments, fixtures, testsupport::cliDataHome());
    EXPECT_EQ(run.exitCode, 2); // -1: it did not end
    EXPECT_EQ(run.err.trimmed(),
              QStringLiteral("ファイル %1 は開けません。 %2")
                  .arg(QDir::toNativeSeparators(project), testing::notRegularReason(kind)));
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_FALSE(QFile::exists(folder.filePath("out")));
}

INSTANTIATE_TEST_SUITE_P(Folders, NotRegularProjectFileTest,
                         ::testing::Combine(::testing::Values(testing::NotRegular::Folder),
                                            ::testing::ValuesIn(projectCommandLines)),
                         projectCaseName);

TEST_F(CalcCommandTest, UsageErrorNamesTheCommandLine)
{
    const CliRun run = runCli({"calc"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(
        run.err.contains(QStringLiteral("karteno-cli calc IN.ktn [--girder N] [--rail N] [--wheels X] "
                                        "[--crane2-load P2 --crane2-wheels X --crane-gap C] [-o OUT.ktn]")))
        << run.err.toStdString();
}

// karteno-cli check: today's checks beside check 7 as name=value lines.
class CheckCommandTest : public CalcCommandTest {
protected:
    // The lines of a run as name to value; a name given twice fails the test.
    static std::map<QString, QString> values(const QByteArray &out)
    {
        std::map<QString, QString> result;
        QStringList printed = QString::fromUtf8(out).split(u'\n');
        EXPECT_TRUE(printed.takeLast().isEmpty()); // LF after the last line
        for (const QString &line : printed) {
            const qsizetype equals = line.indexOf(u'=');
            EXPECT_GT(equals, 0) << line.toStdString();
            EXPECT_TRUE(result.emplace(line.left(equals), line.mid(equals + 1)).second) << line.toStdString();
        }
        return result;
    }
};

TEST_F(CheckCommandTest, PrintsTheChecksOfTheCalculatedCase)
{
    const CliRun run = runCli({"check", "case.ktn", "--calc"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    EXPECT_FALSE(run.out.contains('\r'));
    std::map<QString, QString> printed = values(run.out);
    for (const char *name : {"i",
                             "Lambda",
                             "fb1",
                             "fb2",
                             "fb_notification",
                             "Iy",
                             "Iw",
                             "J",
                             "Me",
                             "My",
                             "lambda_b",
                             "nu",
                             "fb_aij2005",
                             "Aw",
                             "tau_web",
                             "ratio_old",
                             "ratio_notification",
                             "ratio_aij2005",
                             "judgement_old",
                             "judgement_notification",
                             "judgement_aij2005",
                             "shear_ratio_web",
                             "shear_judgement_web"})
        EXPECT_EQ(printed.count(QString::fromUtf8(name)), 1u) << name;

    // The section H-600×200×11×17 at lb = 6 m with F = 235 and E = 20 500,
    // under Mmax 128.01, the weak-axis moment 15.15 and Q = 112.28 of the case.
    const std::map<const char *, const char *> expected{
        {"girder", "H-600×200×11×17"},
        {"r", "1.3"},
        {"r_listed", "yes"},
        {"lb", "600"},
        {"i", "5.08686408441292"},
        {"fb1", "9.596"},
        {"fb2", "8.406"},
        {"fb_notification", "9.596"},
        {"fb_notification_from", "fb1"},
        {"Iy", "2270"},
        {"Iw", "1928870.075"},
        {"J", "90.6182"},
        {"My", "59220"},
        {"fb_aij2005", "7.923"},
        {"aij2005_range", "inelastic"},
        {"Aw", "62.26"},
        {"sigma_x", "5.08"},
        {"sigma_y", "13.348"},
        {"ratio_notification", "1.38"},
        {"judgement_notification", "NG"},
        {"ratio_aij2005", "1.49"},
        {"judgement_aij2005", "NG"},
        {"tau_web", "1.803"},
        {"shear_ratio_web", "0.2"},
        {"shear_judgement_web", "OK"},
    };
    for (const auto &[name, value] : expected)
        EXPECT_EQ(printed[QString::fromUtf8(name)], QString::fromUtf8(value)) << name;
    EXPECT_EQ(printed[QStringLiteral("tau_old")], exampleTexts({Result::tau}));

    // The width-thickness ratios come last of today's checks, unrounded:
    // b/tf = 10/1.7 and d/tw = (60 − 3.4 − 2.6)/1.1 against 0.53 and 2.4
    // times √(20500/23.5); the train's lines follow them.
    const QStringList printedLines = QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts);
    const qsizetype trainLines = trainResultNames().size();
    EXPECT_EQ(printedLines.mid(printedLines.size() - trainLines - 5, 5),
              (QStringList{QStringLiteral("flange_bt=5.88235294117647"),
                           QStringLiteral("flange_bt_limit=15.6537671354826"),
                           QStringLiteral("web_dt=49.0909090909091"),
                           QStringLiteral("web_dt_limit=70.8849832550155"),
                           QStringLiteral("judgement_width_thickness=OK")}));
    QStringList trainNames;
    for (const QString &line : printedLines.mid(printedLines.size() - trainLines))
        trainNames.append(line.section(u'=', 0, 0));
    EXPECT_EQ(trainNames, trainResultNames());

    // ratio_old is check 7's own ratio as Calculate stored it.
    Session session;
    startUp(session, fixtures);
    readProjectFile(QDir(fixtures).filePath("case.ktn"), session.main, session.designCase);
    ASSERT_TRUE(calculate(session));
    EXPECT_EQ(printed[QStringLiteral("ratio_old")], formatNumber(session.designCase[Slot::stressRatio]));
    EXPECT_EQ(printed[QStringLiteral("judgement_old")], session.main.result(Result::bendingJudgement));
}

TEST_F(CheckCommandTest, TakesThePickedGirder)
{
    const CliRun run = runCli({"check", "case.ktn", "--calc", "--girder", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    std::map<QString, QString> printed = values(run.out);
    EXPECT_EQ(printed[QStringLiteral("girder")], QStringLiteral("H-700×300×13×24"));
    EXPECT_EQ(printed[QStringLiteral("r")], QStringLiteral("1.8"));
    EXPECT_EQ(printed[QStringLiteral("Zx")], QStringLiteral("5760"));
}

// A Calculate that fails leaves the forces of the file; the checks are
// printed with them and the exit status says that Calculate failed.
TEST_F(CheckCommandTest, PrintsAfterAFailedCalculateWithExitOne)
{
    ASSERT_EQ(runCli({"calc", "case.ktn", "-o", outPath()}).exitCode, 0);
    QStringList project = lines(fileBytes(outPath()));
    // No crane span: refused before any check runs.
    project[0].replace(QStringLiteral(",6,20,3,"), QStringLiteral(",6,,3,"));
    const QString failing = outPath(QStringLiteral("failing.ktn"));
    QFile file(failing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(encodeLines(project));
    file.close();

    const CliRun run = runCli({"check", failing, "--calc"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.trimmed(), missingInputHeading + QStringLiteral("\nクレーンスパン l：未記入です"));
    std::map<QString, QString> printed = values(run.out);
    EXPECT_EQ(printed[QStringLiteral("sigma_x")], QStringLiteral("5.08"));
    EXPECT_EQ(printed[QStringLiteral("judgement_aij2005")], QStringLiteral("NG"));
}

// Where the checks cannot be made, check prints what it can work out (the
// section, when the girder name gives one) and the reason as the line error=:
// without --calc the file's values, which hold no Calculate of this case;
// after a failed Calculate its failure, not a value that it never stored
// (incomplete.ktn fails at L, before lb = 6 is read, so the design case
// still holds lb = 0).
struct PartialCheck {
    const char *name;
    QStringList arguments;
    int exitCode;
    bool section; // the section's lines come first
    QString reason;
};

void PrintTo(const PartialCheck &check, std::ostream *out)
{
    *out << check.name;
}

class PartialCheckTest : public ::testing::TestWithParam<PartialCheck> {};

TEST_P(PartialCheckTest, PrintsWhatItCanAndTheReason)
{
    const PartialCheck &c = GetParam();
    const CliRun run = runCli(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
    const QStringList printed = QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(printed.isEmpty());
    EXPECT_EQ(printed.last(), QStringLiteral("error=") + c.reason);
    EXPECT_EQ(printed.size(), c.section ? 8 : 1) << run.out.toStdString();
    if (c.section) {
        EXPECT_EQ(printed.first(), QStringLiteral("girder=H-600×200×11×17"));
    }
    // The failed Calculate's heading, or the word on results that are not current.
    const QString warning =
        c.arguments.contains(QStringLiteral("--calc")) ? missingInputHeading : QStringLiteral("計算結果が");
    EXPECT_TRUE(run.err.startsWith(warning)) << run.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    WithoutResults, PartialCheckTest,
    ::testing::Values(
        PartialCheck{"NotCalculated",
                     {"check", "case.ktn"},
                     0,
                     true,
                     QStringLiteral("横座屈長さ lb が 0 以下のため規準比較の計算ができません")},
        // The stored pick lies beyond the list: an empty girder name.
        PartialCheck{"GirderWithoutDimensions",
                     {"check", "beyond.ktn"},
                     0,
                     false,
                     QStringLiteral("部材名 '' から寸法 H×B×tw×tf が読めません")},
        PartialCheck{
            "CalculateFailedWithoutAGirder",
            {"check", "beyond.ktn", "--calc"},
            1,
            false,
            missingInputHeading +
                QStringLiteral("（梁材：断面の値 t, H がありません。梁材を一覧から選んでください）")},
        PartialCheck{"CalculateFailedBeforeLb",
                     {"check", "incomplete.ktn", "--calc"},
                     1,
                     true,
                     missingInputHeading +
                         QStringLiteral("（受梁の支持間距離 L：「abc」は数値ではありません）")}),
    [](const ::testing::TestParamInfo<PartialCheck> &info) { return std::string(info.param.name); });

struct CheckError {
    const char *name;
    QStringList arguments;
    QString message; // part of standard error
};

void PrintTo(const CheckError &error, std::ostream *out)
{
    *out << error.name;
}

class CheckErrorTest : public ::testing::TestWithParam<CheckError> {};

TEST_P(CheckErrorTest, ExitsWithTwoAndPrintsNothing)
{
    const CliRun run = runCli(GetParam().arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(GetParam().message)) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Errors, CheckErrorTest,
    ::testing::Values(
        CheckError{"MissingFile",
                   {"check", "none.ktn", "--calc"},
                   QStringLiteral("ファイル none.ktn は開けません。")},
        CheckError{"OutputFile",
                   {"check", "case.ktn", "--calc", "-o", "out.txt"},
                   QStringLiteral("usage: karteno-cli check IN.ktn [--calc] [--girder N] [--rail N]")},
        CheckError{"NoProjectFile", {"check", "--calc"}, QStringLiteral("usage: karteno-cli check")}),
    [](const ::testing::TestParamInfo<CheckError> &info) { return std::string(info.param.name); });

// karteno-cli select over the delivered girder list, compared entry by entry
// with karteno-cli calc run with that girder.
class SelectCommandTest : public ::testing::Test {
protected:
    QTemporaryDir folder; // the delivered data/ and the project

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QDir(folder.path()).mkdir(QStringLiteral("data"));
        for (const QString &name : QDir(QStringLiteral(KARTENO_SOURCE_DIR "/data")).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(QStringLiteral(KARTENO_SOURCE_DIR "/data/") + name,
                                    folder.filePath(QStringLiteral("data/") + name)));
    }

    // The worked example with one input of line 1 (from 0) replaced.
    void writeProject(int input, const QString &text)
    {
        QStringList project = lines(fileBytes(fixtures + QStringLiteral("/case.ktn")));
        QStringList inputs = project[0].split(u',');
        inputs[input] = text;
        project[0] = inputs.join(u',');
        QFile file(folder.filePath(QStringLiteral("case.ktn")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(encodeLines(project));
    }

    // Each CSV row as column name to text.
    static std::vector<std::map<QString, QString>> csvRows(const QByteArray &out)
    {
        QStringList rows = QString::fromUtf8(out).split(u'\n', Qt::SkipEmptyParts);
        const QStringList header = rows.takeFirst().split(u',');
        std::vector<std::map<QString, QString>> table;
        for (const QString &row : rows) {
            const QStringList fields = row.split(u',');
            EXPECT_EQ(fields.size(), header.size()) << row.toStdString();
            std::map<QString, QString> named;
            for (qsizetype i = 0; i < header.size() && i < fields.size(); ++i)
                named[header[i]] = fields[i];
            table.push_back(named);
        }
        return table;
    }

    // The ratios and judgement as the window shows them after picking the
    // girder and pressing 計算, read from the file karteno-cli calc writes.
    std::map<QString, QString> calculatedWith(const QString &entry)
    {
        const CliRun run = runCli({"calc", "case.ktn", "--girder", entry}, folder.path());
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QStringList file = lines(run.out);
        const QStringList inputs = file.value(0).split(u',');
        const QStringList check6and7 = file.value(5).split(u',');
        const QStringList shear = file.value(6).split(u',');
        const long double span = parseNumber(inputs.value(3)), delta = parseNumber(check6and7.value(2)),
                          limit = parseNumber(check6and7.value(5)), tau = parseNumber(shear.value(3)),
                          fs = parseNumber(shear.value(5));
        const bool passes =
            check6and7.value(6) == u"OK" && check6and7.value(13) == u"OK" && shear.value(6) == u"OK";
        return {{QStringLiteral("deflection_ratio"), ratioText(double(delta / (span * 100 / limit)))},
                {QStringLiteral("bending_ratio"), ratioText(parseNumber(check6and7.value(11)))},
                {QStringLiteral("shear_ratio"), ratioText(double(tau / fs))},
                {QStringLiteral("judgement"), passes ? QStringLiteral("OK") : QStringLiteral("NG")}};
    }

    // Runs select and checks every row against calc; returns the rows.
    std::vector<std::map<QString, QString>> selectAndCompare()
    {
        const CliRun run = runCli({"select", "case.ktn", "--csv"}, folder.path());
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        const auto rows = csvRows(run.out);
        EXPECT_EQ(rows.size(), std::size_t(31));
        for (const auto &row : rows) {
            const auto calculated = calculatedWith(row.at(QStringLiteral("entry")));
            for (const auto &[column, text] : calculated)
                EXPECT_EQ(row.at(column).toStdString(), text.toStdString())
                    << column.toStdString() << " of " << row.at(QStringLiteral("name")).toStdString();
            EXPECT_TRUE(row.at(QStringLiteral("error")).isEmpty());
        }
        return rows;
    }
};

TEST_F(SelectCommandTest, EveryRowIsThatOfCalcWithItsGirder)
{
    writeProject(2, QStringLiteral("100"));
    const auto rows = selectAndCompare();
    std::vector<QString> marked;
    for (const auto &row : rows)
        if (row.at(QStringLiteral("lightest")) == u"1")
            marked.push_back(row.at(QStringLiteral("name")));
    EXPECT_EQ(marked, std::vector<QString>{QStringLiteral("H-482×300×11×15")});
}

TEST_F(SelectCommandTest, NoRowPassesUnderAHeavyCraneAndTheTableIsStillMade)
{
    writeProject(2, QStringLiteral("2000")); // W in kN
    for (const auto &row : selectAndCompare()) {
        EXPECT_EQ(row.at(QStringLiteral("judgement")), u"NG");
        EXPECT_EQ(row.at(QStringLiteral("lightest")), u"0");
    }
}

TEST_F(SelectCommandTest, FailedCalculateForEveryEntryExitsWithOne)
{
    writeProject(3, QString()); // no span L
    const CliRun run = runCli({"select", "case.ktn", "--csv"}, folder.path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.trimmed(), missingInputHeading + QStringLiteral("\n受梁の支持間距離 L：未記入です"));
    for (const auto &row : csvRows(run.out)) {
        EXPECT_EQ(row.at(QStringLiteral("error")),
                  QStringLiteral("未記入のものがあります（受梁の支持間距離 L：未記入です）"));
        EXPECT_TRUE(row.at(QStringLiteral("judgement")).isEmpty());
    }
}

// A made-up girder whose web is beyond its width-thickness limit, lighter than
// every delivered one and strong enough for each fb: NG by the notification
// and AIJ 2005 with the message, the original's judgement by check 7.
TEST_F(SelectCommandTest, ASlenderWebIsNgUnderTheCurrentMethods)
{
    writeProject(2, QStringLiteral("100"));
    const QString girders = folder.filePath(QStringLiteral("data/cg.txt"));
    QStringList lines = readTextFileLines(girders, QStringLiteral("cg.txt"));
    lines.append(QStringLiteral("H-900×300×10×28,30,400000,9000,840,8,5,6"));
    writeTextFileLines(girders, QStringLiteral("cg.txt"), lines);
    const std::pair<const char *, const char *> methods[] = {
        {"old", ""}, {"notification", "NG"}, {"aij2005", "NG"}};
    for (const auto &[method, widthThickness] : methods) {
        SCOPED_TRACE(method);
        const CliRun csv = runCli({"select", "case.ktn", "--csv", "--method", method}, folder.path());
        EXPECT_EQ(csv.exitCode, 0) << csv.err.toStdString();
        EXPECT_TRUE(csv.out.startsWith("entry,name,w,bending_ratio,shear_ratio,deflection_ratio,judgement,"
                                       "lightest,error,fb,lb_over_maxlb,judgement_width_thickness\n"));
        const auto rows = csvRows(csv.out);
        ASSERT_EQ(rows.size(), std::size_t(32));
        const auto &slender = rows.front();
        EXPECT_EQ(slender.at(QStringLiteral("name")), QStringLiteral("H-900×300×10×28"));
        EXPECT_EQ(slender.at(QStringLiteral("judgement_width_thickness")),
                  QString::fromLatin1(widthThickness));
        const bool judged = *widthThickness != 0;
        EXPECT_EQ(slender.at(QStringLiteral("judgement")), judged ? u"NG" : u"OK");
        EXPECT_EQ(slender.at(QStringLiteral("lightest")), judged ? u"0" : u"1");
        EXPECT_TRUE(slender.at(QStringLiteral("error")).isEmpty());
        for (const auto &row : rows) {
            if (row.at(QStringLiteral("name")) != u"H-900×300×10×28") {
                EXPECT_EQ(row.at(QStringLiteral("judgement_width_thickness")), judged ? u"OK" : u"");
            }
        }

        const CliRun aligned = runCli({"select", "case.ktn", "--method", method}, folder.path());
        const QStringList shown = QString::fromUtf8(aligned.out).split(u'\n', Qt::SkipEmptyParts);
        ASSERT_EQ(shown.size(), 34);
        EXPECT_TRUE(shown[2].simplified().startsWith(QStringLiteral("31 H-900×300×10×28 30 ")))
            << shown[2].toStdString();
        EXPECT_EQ(
            shown[2].endsWith(QStringLiteral("幅厚比が制限値を超えるため、有効断面による検討が必要です")),
            judged)
            << shown[2].toStdString();
    }
}

TEST_F(SelectCommandTest, AlignedTableMarksTheLightest)
{
    writeProject(2, QStringLiteral("100"));
    const CliRun run = runCli({"select", "case.ktn"}, folder.path());
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList shown = QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(shown.size(), 33);
    EXPECT_EQ(shown[0], QStringLiteral("rail: 30kgA   method: old"));
    const QStringList marked = shown.filter(QStringLiteral("<- lightest that passes"));
    ASSERT_EQ(marked.size(), 1);
    EXPECT_TRUE(marked[0].contains(QStringLiteral("H-482×300×11×15"))) << marked[0].toStdString();
}

// The program's own options before the subcommand; what follows the
// subcommand's name stays the subcommand's.
struct ProgramOption {
    const char *name;
    QStringList arguments;
    int exitCode;
    QString out; // part of standard output
    QString err; // part of standard error
};

void PrintTo(const ProgramOption &option, std::ostream *out)
{
    *out << option.name;
}

class ProgramOptionTest : public ::testing::TestWithParam<ProgramOption> {};

TEST_P(ProgramOptionTest, AnswersAndEnds)
{
    const CliRun run = runCli(GetParam().arguments);
    EXPECT_EQ(run.exitCode, GetParam().exitCode);
    EXPECT_TRUE(QString::fromUtf8(run.out).contains(GetParam().out)) << run.out.toStdString();
    EXPECT_TRUE(run.err.contains(GetParam().err)) << run.err.toStdString();
}

const QString calcUsage = QStringLiteral("  karteno-cli calc IN.ktn [--girder N] [--rail N] [--wheels X] "
                                         "[--crane2-load P2 --crane2-wheels X --crane-gap C] [-o OUT.ktn]\n");
const QString version = QStringLiteral("karteno-cli " KARTENO_VERSION "\n");

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Options, ProgramOptionTest,
    ::testing::Values(
        ProgramOption{"Help",              {"--help"},                        0, calcUsage, {}},
        ProgramOption{"ShortHelp",         {"-h"},                            0, calcUsage, {}},
        ProgramOption{"HelpWord",          {"help"},                          0, calcUsage, {}},
        ProgramOption{"HelpListsOptions",  {"--help"},                        0, QStringLiteral("--version"), {}},
        ProgramOption{"Version",           {"--version"},                     0, version, {}},
        ProgramOption{"ShortVersion",      {"-v"},                            0, version, {}},
        ProgramOption{"UnknownOption",     {"--girder", "1", "calc"},         2, {}, calcUsage},
        ProgramOption{"VersionAfterCalc",  {"calc", "case.ktn", "--version"}, 2, {},
                      QStringLiteral("usage: karteno-cli calc")},
        ProgramOption{"HelpAfterCheck",    {"check", "case.ktn", "--help"},   0,
                      QStringLiteral("usage: karteno-cli check"), {}}),
    karteno::casenames::CaseName());
// clang-format on

} // namespace
} // namespace karteno
