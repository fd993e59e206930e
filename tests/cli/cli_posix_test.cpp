// karteno-cli calc on what only POSIX systems have: the per-user folder that
// XDG_DATA_HOME moves, size limits on written files, FIFOs, device nodes,
// sockets.

#include "clitest.h"
#include "core/calc/failure.h"
#include "core/refdata/systemreason.h"

#include "support/clirun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <vector>

namespace karteno {
namespace {

using namespace clitest;

TEST_F(CalcCommandTest, FromAFolderWithoutDataRunsOnTheDeliveredFilesInThePerUserFolder)
{
    QTemporaryDir empty;
    QTemporaryDir home;
    const CliRun run =
        runCli({"calc", QDir(fixtures).filePath("case.ktn"), "-o", outPath()}, empty.path(), home.path());
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString userFolder = home.filePath("karteno");
    for (const QString &file : {cgfile, rrfile, tefile, QStringLiteral("help/help.htm")})
        EXPECT_EQ(fileBytes(QDir(userFolder).filePath(file)),
                  fileBytes(QStringLiteral(KARTENO_SOURCE_DIR "/") + file))
            << file.toStdString();
    EXPECT_EQ(fileBytes(outPath()), engineResult("case.ktn", {}, {}, userFolder));
    EXPECT_TRUE(QDir(empty.path()).isEmpty());
}

TEST_F(CalcCommandTest, MissingReferenceFilesAreReportedAndTheRunGoesOn)
{
    QTemporaryDir empty;
    ASSERT_TRUE(QFile::copy(QDir(fixtures).filePath("case.ktn"), empty.filePath("case.ktn")));
    // A file where the per-user folder should be: nothing can be copied.
    QTemporaryDir home;
    QFile blocker(home.filePath("karteno"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const CliRun run = runCli({"calc", "case.ktn", "-o", outPath()}, empty.path(), home.path());
    // Without the coefficient list Calculate fails; the file is still written.
    EXPECT_EQ(run.exitCode, 1);
    const QStringList messages = run.err.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GE(messages.size(), 3) << run.err.toStdString();
    EXPECT_EQ(messages.at(0), QStringLiteral("フォルダ %1 を作成できません。").arg(blocker.fileName()));
    EXPECT_TRUE(messages.at(1).contains(blocker.fileName())) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(missingInputHeading));
    const QStringList written = lines(fileBytes(outPath()));
    ASSERT_EQ(written.size(), 68);
    EXPECT_EQ(written[1], QStringLiteral("-1")); // no pick list entries
}

// The program as a shell starts it under "ulimit -f": the size signal at its
// default, a limit on the size of written files.
void limitFileSizeOf(QProcess &process, rlim_t bytes)
{
    process.setChildProcessModifier([bytes] {
        std::signal(SIGXFSZ, SIG_DFL);
        testing::limitFileSize(bytes);
    });
}

TEST_F(CalcCommandTest, ASizeLimitIsAnErrorWithItsReasonAndKeepsTheOldFile)
{
    const QByteArray old = fileBytes(QDir(fixtures).filePath("case.ktn"));
    ASSERT_TRUE(QFile::copy(QDir(fixtures).filePath("case.ktn"), outPath()));
    const CliRun run = runCli({"calc", "case.ktn", "-o", outPath()}, fixtures, testsupport::cliDataHome(),
                              [](QProcess &process) { limitFileSizeOf(process, 100); });
    EXPECT_EQ(run.exitCode, 2); // -1: ended by the signal
    EXPECT_EQ(run.err.trimmed(), QStringLiteral("ファイル \"%1\" を作成できません。%2")
                                     .arg(QDir::toNativeSeparators(outPath()), systemReason(EFBIG)));
    EXPECT_EQ(fileBytes(outPath()), old);
}

TEST_F(CalcCommandTest, ASizeLimitOnStandardOutputNamesTheReason)
{
    const CliRun run =
        runCli({"calc", "case.ktn"}, fixtures, testsupport::cliDataHome(), [this](QProcess &process) {
            process.setStandardOutputFile(outPath("stdout.ktn"));
            limitFileSizeOf(process, 100);
        });
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err.trimmed(), QStringLiteral("標準出力に書き込めません。") + systemReason(EFBIG));
}

// karteno-cli started by a shell with arguments whose bytes are not UTF-8
// (printf makes the byte 0xFF, which QProcess could not pass).
CliRun runWithRawBytes(const QString &command, const QString &folder)
{
    QProcess process;
    process.setWorkingDirectory(fixtures);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), testsupport::cliDataHome());
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), command, QStringLiteral(KARTENO_CLI), folder});
    CliRun run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// An output or input name that no file can have here is refused with the
// name shown, exit 2, and nothing is written, under that name or another.
TEST_F(CalcCommandTest, ANameWhoseBytesAreNotUtf8IsRefused)
{
    QTemporaryDir folder;
    const CliRun output = runWithRawBytes(
        QStringLiteral("exec \"$0\" calc case.ktn -o \"$1/out$(printf '\\377').ktn\""), folder.path());
    EXPECT_EQ(output.exitCode, 2);
    EXPECT_EQ(output.err.trimmed(),
              QStringLiteral("karteno-cli: 引数 %1/out\\xFF.ktn には UTF-8 として正しくないバイトがあるため、"
                             "ファイル名として使えません。")
                  .arg(folder.path()));
    EXPECT_TRUE(output.out.isEmpty());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());

    const CliRun input =
        runWithRawBytes(QStringLiteral("exec \"$0\" check \"case$(printf '\\377').ktn\""), folder.path());
    EXPECT_EQ(input.exitCode, 2);
    EXPECT_TRUE(input.err.startsWith(QStringLiteral("karteno-cli: 引数 case\\xFF.ktn には")))
        << input.err.toStdString();
    EXPECT_TRUE(input.out.isEmpty());
}

TEST_F(CalcCommandTest, OutputIntoAFifoReachesItsReader)
{
    const QString fifo = outPath("out.fifo");
    ASSERT_TRUE(testing::makeFifo(fifo));
    testing::FifoReader reader(fifo);
    const CliRun run = runCli({"calc", "case.ktn", "-o", fifo});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(reader.finish(), engineResult("case.ktn"));
    EXPECT_EQ(testing::fileType(fifo), S_IFIFO);
}

TEST_F(CalcCommandTest, OutputOntoADeviceWritesIntoItAndLeavesItADevice)
{
    const QString null = outPath("null"), full = outPath("full");
    if (!testing::makeDeviceNode(null, 1, 3) || !testing::makeDeviceNode(full, 1, 7))
        GTEST_SKIP() << "no device nodes here";
    const CliRun intoNull = runCli({"calc", "case.ktn", "-o", null});
    EXPECT_EQ(intoNull.exitCode, 0) << intoNull.err.toStdString();
    const CliRun intoFull = runCli({"calc", "case.ktn", "-o", full});
    EXPECT_EQ(intoFull.exitCode, 2);
    EXPECT_TRUE(intoFull.err.contains(systemReason(ENOSPC))) << intoFull.err.toStdString();
    EXPECT_EQ(testing::fileType(null), S_IFCHR);
    EXPECT_EQ(testing::fileType(full), S_IFCHR);
}

// Every case that the folder's instances leave out (cli_test.cpp): the
// kinds of POSIX alone, and the per-user folder, which XDG_DATA_HOME moves.
std::vector<ReferenceCase> posixReferenceCases()
{
    std::vector<ReferenceCase> cases;
    for (const testing::NotRegular kind : testing::everyNotRegular)
        for (const QString &file : {cgfile, rrfile, tefile})
            for (const StartIn startIn : {StartIn::CurrentFolder, StartIn::PerUserFolder})
                if (kind != testing::NotRegular::Folder || startIn == StartIn::PerUserFolder)
                    cases.emplace_back(kind, file, startIn);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(PosixKindsAndFolders, NotRegularReferenceFileTest,
                         ::testing::ValuesIn(posixReferenceCases()), referenceCaseName);

INSTANTIATE_TEST_SUITE_P(PosixKinds, NotRegularProjectFileTest,
                         ::testing::Combine(::testing::ValuesIn(testing::posixOnlyNotRegular),
                                            ::testing::ValuesIn(projectCommandLines)),
                         projectCaseName);

} // namespace
} // namespace karteno
