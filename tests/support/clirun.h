#pragma once

// karteno-cli run as a process, for the command-line tests (each target
// defines KARTENO_CLI, the program's path).

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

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

// Runs karteno-cli in `folder` with the environment and `prepare` applied to
// the process before it starts.
inline CliRun runCliIn(const QString &folder, const QStringList &arguments,
                       QProcessEnvironment environment = QProcessEnvironment::systemEnvironment(),
                       const std::function<void(QProcess &)> &prepare = {})
{
    if (!environment.contains(QStringLiteral("XDG_DATA_HOME")))
        environment.insert(QStringLiteral("XDG_DATA_HOME"), cliDataHome());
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
    return run;
}

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace karteno::testsupport
