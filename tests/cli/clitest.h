#pragma once

// What the tests of karteno-cli's calc share: the fixture folder, a run of
// the program, the engine's own result, and the reference and project files
// that are not regular files.

#include "core/app/session.h"
#include "core/calc/calculate.h"
#include "core/project/projectfile.h"
#include "core/refdata/memberpick.h"
#include "core/refdata/referencelists.h"
#include "core/refdata/textfile.h"
#include "support/clirun.h"
#include "support/specialfiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace karteno::clitest {

inline const QString fixtures = QStringLiteral(KARTENO_TEST_DATA "/cli");

using testsupport::CliRun;
using testsupport::fileBytes;

// XDG_DATA_HOME is `home` (a folder of the tests' own unless given).
inline CliRun runCli(const QStringList &arguments, const QString &folder = fixtures,
                     const QString &home = testsupport::cliDataHome(),
                     const std::function<void(QProcess &)> &prepare = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home);
    return testsupport::runCliIn(folder, arguments, environment, prepare);
}

inline QStringList lines(const QByteArray &bytes)
{
    return splitLines(decodeText(bytes));
}

// What the engine makes of a fixture: start-up in the fixture folder (or
// `start`), Open, the picks, Calculate, and the file as Save writes it.
inline QByteArray engineResult(const QString &project, std::optional<int> girder = {},
                               std::optional<int> rail = {}, const QString &start = fixtures)
{
    Session session;
    startUp(session, start);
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

// Files that are not regular files.

// A run that a reader that waits or reads without end would hang or fill up:
// its memory is limited, and runCliIn ends it after a generous timeout.
inline CliRun runGuarded(const QStringList &arguments, const QString &folder, const QString &home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home);
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       testing::guardedAsanOptions(environment.value(QStringLiteral("ASAN_OPTIONS"))));
    return testsupport::runCliIn(folder, arguments, environment, [](QProcess &process) {
        testing::limitDataSizeOfChild(process, 200'000'000);
    });
}

enum class StartIn { CurrentFolder, PerUserFolder };

using ReferenceCase = std::tuple<testing::NotRegular, QString, StartIn>;

class NotRegularReferenceFileTest : public ::testing::TestWithParam<ReferenceCase> {
protected:
    QTemporaryDir folder; // the current folder
    QTemporaryDir home;   // XDG_DATA_HOME
};

inline std::string referenceCaseName(const ::testing::TestParamInfo<ReferenceCase> &info)
{
    const auto &[kind, file, startIn] = info.param;
    return std::string(testing::kindName(kind)) + "_As_" + casenames::nameFrom(file.toStdString()) + "_In" +
           (startIn == StartIn::CurrentFolder ? "CurrentFolder" : "PerUserFolder");
}

// Each subcommand, given a project file that is not a regular file: exit 2
// and the message of a file that cannot be opened.
using ProjectCase = std::tuple<testing::NotRegular, QStringList>;

class NotRegularProjectFileTest : public ::testing::TestWithParam<ProjectCase> {};

// The subcommands given the project file IN (and the output OUT).
inline const std::vector<QStringList> projectCommandLines{{"calc", "IN", "-o", "OUT"},
                                                          {"params", "IN", "--calc"},
                                                          {"report", "IN", "--txt", "OUT"},
                                                          {"check", "IN", "--calc"},
                                                          {"select", "IN", "--csv"}};

inline std::string projectCaseName(const ::testing::TestParamInfo<ProjectCase> &info)
{
    return std::string(testing::kindName(std::get<0>(info.param))) + "_For_" +
           std::get<1>(info.param).first().toStdString();
}

} // namespace karteno::clitest
