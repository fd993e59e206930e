// karteno-cli on Windows given an argument with an unpaired surrogate, which
// names no file of the system: refused before anything is written.

#include "clitest.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace karteno {
namespace {

using namespace clitest;

// Run without the record of the command-line runs: Linux has no such run to
// compare it with.
TEST(InvalidNameOnWindows, AnUnpairedSurrogateIsRefused)
{
    QTemporaryDir folder;
    const QString output = folder.filePath(QStringLiteral("out")) + QChar(0xD800) + QStringLiteral(".ktn");
    QProcess process;
    process.setWorkingDirectory(fixtures);
    process.start(QStringLiteral(KARTENO_CLI),
                  {QStringLiteral("calc"), QStringLiteral("case.ktn"), QStringLiteral("-o"), output});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 2);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    EXPECT_TRUE(err.startsWith(QStringLiteral("karteno-cli: 引数 ")) &&
                err.contains(QStringLiteral("out\\uD800.ktn には対になっていないサロゲートがあるため、"
                                            "ファイル名として使えません。")))
        << err.toStdString();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
}

} // namespace
} // namespace karteno
