// karteno-cli: the engine without windows. Each subcommand opens a project
// file in a session started as the window program starts (clisession.h) and
// writes its result to a file or to standard output.

#include "cli/clisession.h"
#include "cli/subcommands.h"
#include "core/app/argumentnames.h"
#include "core/app/standardstreams.h"
#include "core/app/startfolder.h"
#include "core/refdata/safefile.h"

#include <QCommandLineParser>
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
        // ---- Many cases from a CSV table (batchcommand.cpp):
        batchSubcommand(),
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

// The program's own options, --help and --version, stand before the
// subcommand; from the subcommand's name on every argument is the
// subcommand's.
// The options are Qt's help and version options, spelt out: Qt's own help
// option adds "-?" on Windows, and the help text is the same on every system.
struct ProgramOptions {
    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Displays help on commandline options.")};
    QCommandLineOption helpAll{QStringLiteral("help-all"),
                               QStringLiteral("Displays help including Qt specific options.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Displays version information.")};

    ProgramOptions()
    {
        parser.addOptions({help, helpAll, version});
        parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
        parser.addPositionalArgument(QStringLiteral("subcommand"), QStringLiteral("One of those below."),
                                     QStringLiteral("SUBCOMMAND [ARGUMENTS...]"));
    }
    bool helpAsked() const { return parser.isSet(help) || parser.isSet(helpAll); }
};

void printOut(const QString &text)
{
    std::fputs(text.toUtf8().constData(), stdout);
}

} // namespace

int usageError(const Subcommand &subcommand, const QString &reason)
{
    reportError(QStringLiteral("karteno-cli %1: %2\nusage: karteno-cli %1 %3")
                    .arg(subcommand.name, reason, subcommand.synopsis));
    return exitError;
}

int printUsage(const Subcommand &subcommand)
{
    printOut(QStringLiteral("usage: karteno-cli %1 %2\n\n%3")
                 .arg(subcommand.name, subcommand.synopsis, subcommand.help));
    return exitSuccess;
}

int runCommandLine(const QStringList &commandLine)
{
    ProgramOptions options;
    if (!options.parser.parse(QStringList{QStringLiteral("karteno-cli")} + commandLine)) {
        reportError(
            QStringLiteral("karteno-cli: %1\n%2").arg(options.parser.errorText(), usageText().trimmed()));
        return exitError;
    }
    const QStringList arguments = options.parser.positionalArguments();
    if (options.helpAsked() || arguments.value(0) == u"help") {
        printOut(options.parser.helpText() + u'\n' + usageText());
        return exitSuccess;
    }
    if (options.parser.isSet(options.version)) {
        printOut(QStringLiteral("karteno-cli %1\n").arg(QStringLiteral(KARTENO_VERSION)));
        return exitSuccess;
    }
    if (arguments.isEmpty()) {
        reportError(usageText().trimmed());
        return exitError;
    }
    const QString &name = arguments.first();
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
    karteno::useBinaryStandardStreams();
    // A name that no file of this system can have is refused before it is
    // turned into another name.
    if (const std::vector<karteno::InvalidNameArgument> invalid = karteno::invalidNameArguments(argc, argv);
        !invalid.empty()) {
        karteno::cli::reportError(QStringLiteral("karteno-cli: ") + invalid.front().message);
        return karteno::cli::exitError;
    }
    const std::unique_ptr<QCoreApplication> application = karteno::cli::createApplication(argc, argv);
    karteno::identifyProgram();
    return karteno::cli::runCommandLine(QCoreApplication::arguments().mid(1));
}
