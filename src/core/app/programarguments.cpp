#include "core/app/programarguments.h"

#include "core/app/standardstreams.h"
#include "core/app/startfolder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace karteno {
namespace {

const QString usageLine = QStringLiteral("usage: karteno [--help] [--version] [FILE.ktn]");

QString description()
{
    return QStringLiteral("カルテノ: the runway girder of an overhead travelling crane and the forces on its "
                          "columns.\n"
                          "The program starts in the current folder when it holds data/cg.txt, otherwise in "
                          "the per-user folder %1,\n"
                          "which gets a copy of the delivered data/ and help/ that it lacks (a file there is "
                          "never replaced).")
        .arg(QDir::toNativeSeparators(userFolder()));
}

void print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

ProgramArguments usageError(const QString &reason)
{
    ProgramArguments arguments;
    arguments.request = ProgramArguments::Request::UsageError;
    arguments.text = QStringLiteral("karteno: %1\n%2").arg(reason, usageLine);
    return arguments;
}

} // namespace

ProgramArguments parseProgramArguments(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(description());
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    QCommandLineOption printState(QStringLiteral("print-state"));
    printState.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(printState);
    parser.addPositionalArgument(QStringLiteral("FILE.ktn"),
                                 QStringLiteral("The project file to open at start-up, as the file menu's "
                                                "Open does."),
                                 QStringLiteral("[FILE.ktn]"));

    const bool parsed = parser.parse(arguments);
    ProgramArguments result;
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        result.request = ProgramArguments::Request::Help;
        result.text = parser.helpText();
        return result;
    }
    if (parser.isSet(version)) {
        result.request = ProgramArguments::Request::Version;
        result.text = QStringLiteral("%1 %2\n").arg(programName, QStringLiteral(KARTENO_VERSION));
        return result;
    }
    if (!parsed)
        return usageError(parser.errorText());
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return usageError(QStringLiteral("only one project file may be given"));
    if (!files.isEmpty() && files.first().isEmpty())
        return usageError(QStringLiteral("the project file name is empty"));
    result.projectFile = files.value(0);
    result.printState = parser.isSet(printState);
    return result;
}

void refuseInvalidProjectFileName(ProgramArguments &arguments,
                                  const std::vector<InvalidNameArgument> &invalid)
{
    if (arguments.projectFile.isEmpty())
        return;
    for (const InvalidNameArgument &argument : invalid)
        if (argument.text == arguments.projectFile)
            arguments.refusedProjectFile = argument.message;
}

std::optional<int> answerWithoutWindow(const ProgramArguments &arguments)
{
    if (arguments.request != ProgramArguments::Request::Start)
        connectStandardStreamsToStartingConsole();
    switch (arguments.request) {
    case ProgramArguments::Request::Start: return std::nullopt;
    case ProgramArguments::Request::Help:
    case ProgramArguments::Request::Version: print(stdout, arguments.text); return 0;
    case ProgramArguments::Request::UsageError: print(stderr, arguments.text + u'\n'); return 2;
    }
    return std::nullopt;
}

std::optional<int> answerHelpOrVersion(int &argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    identifyProgram();
    const ProgramArguments arguments = parseProgramArguments(QCoreApplication::arguments());
    if (arguments.request != ProgramArguments::Request::Help &&
        arguments.request != ProgramArguments::Request::Version)
        return std::nullopt;
    return answerWithoutWindow(arguments);
}

} // namespace karteno
