#include "cli/pdfhandover.h"

#include "core/calc/failure.h"

#include <QDir>
#include <QProcess>

#include <cstdio>

namespace karteno::cli {

int handOverToProgram(const QString &path, const QStringList &arguments)
{
    std::fflush(stdout);
    std::fflush(stderr);
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.setInputChannelMode(QProcess::ForwardedInputChannel);
    program.start(path, arguments);
    if (!program.waitForStarted(-1))
        throw Failure(QStringLiteral("%1 を起動できません。%2")
                          .arg(QDir::toNativeSeparators(path), program.errorString()));
    program.waitForFinished(-1);
    if (program.exitStatus() != QProcess::NormalExit)
        throw Failure(QStringLiteral("%1 が異常終了しました。").arg(QDir::toNativeSeparators(path)));
    return program.exitCode();
}

} // namespace karteno::cli
