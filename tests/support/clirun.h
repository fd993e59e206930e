#pragma once

// karteno-cli run as a process, for the command-line tests (each target
// defines KARTENO_CLI, the program's path).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace karteno::testsupport {

struct CliRun {
    int exitCode = -1; // -1 when the run did not end normally
    QByteArray out;
    QString err;
};

// The XDG_DATA_HOME of the runs that name none, so that a run from a folder
// without data/cg.txt never fills the real per-user folder.
inline QString cliDataHome()
{
    static const QTemporaryDir folder;
    return folder.path();
}

// The runtime folder of the runs, made for the user alone (QTemporaryDir
// makes its folders so).
inline QString cliRuntimeFolder()
{
    static const QTemporaryDir folder;
    return folder.path();
}

// A message with the names of the temporary folders and of the test data
// made the same on every system: "{temp}/{folder}", "{data}" and "/".
inline QString withNeutralPaths(QString text)
{
    for (const QString &root : {QDir::tempPath(), QStringLiteral(KARTENO_TEST_DATA)}) {
        const QString name = root == QDir::tempPath() ? QStringLiteral("{temp}") : QStringLiteral("{data}");
        text.replace(QDir::toNativeSeparators(root), name, Qt::CaseInsensitive);
        text.replace(QDir::fromNativeSeparators(root), name, Qt::CaseInsensitive);
    }
    text.replace(u'\\', u'/');
    static const QRegularExpression folderName(QStringLiteral(R"(\{temp\}/[^/\s"]+)"));
    return text.replace(folderName, QStringLiteral("{temp}/{folder}"));
}

// With KARTENO_CLI_RECORD set, every run is written into that folder as
// TEST/N.exit, N.out, N.err and N.file-K (the bytes of argument K after the
// run, where it names a file), so that two builds' runs of the same tests can
// be compared byte for byte (scripts/check-windows).
inline void recordRun(const QString &folder, const QStringList &arguments, int exitCode,
                      const QByteArray &out, const QString &err)
{
    const QString records = qEnvironmentVariable("KARTENO_CLI_RECORD");
    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (records.isEmpty() || !test)
        return;
    const QString name =
        QString::fromStdString(std::string(test->test_suite_name()) + '.' + test->name()).replace(u'/', u'_');
    static std::map<QString, int> runs;
    const QString base = QDir(records).filePath(name + u'/' + QString::number(runs[name]++));
    QDir().mkpath(QFileInfo(base).path());
    const auto put = [](const QString &path, const QByteArray &bytes) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    };
    put(base + QStringLiteral(".exit"), QByteArray::number(exitCode));
    put(base + QStringLiteral(".out"), out);
    put(base + QStringLiteral(".err"), withNeutralPaths(err).toUtf8());
    for (qsizetype k = 0; k < arguments.size(); ++k) {
        const QFileInfo named(QDir(folder), arguments[k]);
        if (!arguments[k].startsWith(u'-') && named.isFile()) {
            QFile file(named.filePath());
            if (file.open(QIODevice::ReadOnly))
                put(base + QStringLiteral(".file-%1").arg(k), file.readAll());
        }
    }
}

// Runs karteno-cli in `folder` with the environment and `prepare` applied to
// the process before it starts.
inline CliRun runCliIn(const QString &folder, const QStringList &arguments,
                       QProcessEnvironment environment = QProcessEnvironment::systemEnvironment(),
                       const std::function<void(QProcess &)> &prepare = {})
{
    if (!environment.contains(QStringLiteral("XDG_DATA_HOME")))
        environment.insert(QStringLiteral("XDG_DATA_HOME"), cliDataHome());
    // The PDF program's Qt says on standard error when the session has no
    // runtime folder, as a shell without a login (CI's) has none: the runs
    // get one of their own (private to the user), as a desktop session does.
    if (!environment.contains(QStringLiteral("XDG_RUNTIME_DIR")))
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), cliRuntimeFolder());
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessEnvironment(environment);
    if (prepare)
        prepare(process);
    process.start(QStringLiteral(KARTENO_CLI), arguments);
    CliRun run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = QString::fromUtf8(process.readAllStandardError());
    recordRun(folder, arguments, run.exitCode, run.out, run.err);
    return run;
}

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace karteno::testsupport
