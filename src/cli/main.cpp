// karteno-cli: the engine without windows. Each subcommand opens a project
// file in a session started from the current directory (clisession.h) and
// writes its result to a file or to standard output.

#include "cli/clisession.h"
#include "cli/subcommands.h"
#include "refdata/safefile.h"

#include <QCoreApplication>

#include <cstdio>

#include <vector>

namespace karteno::cli {
namespace {

const std::vector<Subcommand> &subcommands()
{
    static const std::vector<Subcommand> all{
        calcSubcommand(),
        // ---- Report subcommands (reportcommands.cpp):
        paramsSubcommand(),
        reportSubcommand(),
        // ---- Today's checks beside check 7 (checkcommand.cpp):
        checkSubcommand(),
        // ---- Section selection (selectcommand.cpp):
        selectSubcommand(),
    };
    return all;
}

QString usageText()
{
    QString text = QStringLiteral("usage:\n");
    for (const Subcommand &subcommand : subcommands())
        text += QStringLiteral("  karteno-cli %1 %2\n").arg(subcommand.name, subcommand.synopsis);
    return text;
}

} // namespace

int usageError(const Subcommand &subcommand, const QString &reason)
{
    reportError(QStringLiteral("karteno-cli %1: %2\nusage: karteno-cli %1 %3")
                    .arg(subcommand.name, reason, subcommand.synopsis));
    return exitError;
}

int runCommandLine(const QStringList &arguments)
{
    if (arguments.isEmpty()) {
        reportError(usageText().trimmed());
        return exitError;
    }
    const QString &name = arguments.first();
    if (name == u"--help" || name == u"-h" || name == u"help") {
        std::fputs(usageText().toUtf8().constData(), stdout);
        return exitSuccess;
    }
    for (const Subcommand &subcommand : subcommands())
        if (subcommand.name == name)
            return subcommand.run(arguments.mid(1));
    reportError(QStringLiteral("karteno-cli: unknown subcommand '%1'\n%2").arg(name, usageText().trimmed()));
    return exitError;
}

} // namespace karteno::cli

int main(int argc, char *argv[])
{
    karteno::ignoreFileSizeSignal();
    const std::unique_ptr<QCoreApplication> application = karteno::cli::createApplication(argc, argv);
    return karteno::cli::runCommandLine(QCoreApplication::arguments().mid(1));
}
