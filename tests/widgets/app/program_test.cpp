// The program as a shell starts it, with SIGXFSZ at its default: once it
// runs, it ignores the signal, so that a limit on the size of written files
// (ulimit -f) makes Save fail with its error box instead of ending the
// program with the engineer's input.

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <optional>

namespace {

// Whether the process ignores the signal, from its SigIgn mask; nothing when
// the process is gone.
std::optional<bool> ignoresSignal(qint64 pid, int signal)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (!line.startsWith("SigIgn:"))
            continue;
        bool ok = false;
        const qulonglong mask = line.mid(7).trimmed().toULongLong(&ok, 16);
        return ok && (mask >> (signal - 1) & 1) != 0;
    }
    return std::nullopt;
}

TEST(ProgramStart, IgnoresTheFileSizeSignal)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QTemporaryDir home; // the per-user folder is never the real one
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(QStringLiteral(KARTENO_TEST_DATA "/cli"));
    program.setChildProcessModifier([] { std::signal(SIGXFSZ, SIG_DFL); });
    program.start(QStringLiteral(KARTENO_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted());

    // The main function ignores it first thing; give it the time to start.
    bool ignored = false;
    const QDeadlineTimer deadline(20000);
    while (!ignored && !deadline.hasExpired() && program.state() == QProcess::Running) {
        ignored = ignoresSignal(program.processId(), SIGXFSZ).value_or(false);
        QThread::msleep(10);
    }
    program.kill();
    program.waitForFinished();
    EXPECT_TRUE(ignored);
}

} // namespace
