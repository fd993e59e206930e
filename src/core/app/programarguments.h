#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace karteno {

// What the command line of the window program asks for:
//   karteno [--help] [--version] [FILE.ktn]
struct ProgramArguments {
    enum class Request { Start, Help, Version, UsageError };
    Request request = Request::Start;
    QString projectFile;     // opened at start-up as the file menu's Open does; empty: none
    bool printState = false; // --print-state (not in the help): print the window's state after
                             // start-up and the opening of FILE.ktn, then end, for the package test
    QString text;            // the help, version or usage error text
};

// Reads the window program's command line (the program's name first, as
// QCoreApplication::arguments() gives it).
ProgramArguments parseProgramArguments(const QStringList &arguments);

// Prints the help or the version on standard output, or a usage error on
// standard error, and returns the exit status; nothing for Start.
std::optional<int> answerWithoutWindow(const ProgramArguments &arguments);

// Answers --help and --version before the window system is started, so that
// they work without a display; nothing when the command line asks for
// neither (its other errors are answered once the window system has taken
// its own options such as -platform).
std::optional<int> answerHelpOrVersion(int &argc, char **argv);

} // namespace karteno
