#pragma once

#include "core/app/argumentnames.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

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
    // Why FILE.ktn names no file of this system (argumentnames.h): start-up
    // then shows it in the standard error box in place of opening it.
    QString refusedProjectFile;
};

// Reads the window program's command line (the program's name first, as
// QCoreApplication::arguments() gives it).
ProgramArguments parseProgramArguments(const QStringList &arguments);

// Sets refusedProjectFile when FILE.ktn is one of the arguments that name no
// file (invalidNameArguments of the command line as the system gave it).
void refuseInvalidProjectFileName(ProgramArguments &arguments,
                                  const std::vector<InvalidNameArgument> &invalid);

// Prints the help or the version on standard output, or a usage error on
// standard error, and returns the exit status; nothing for Start.
std::optional<int> answerWithoutWindow(const ProgramArguments &arguments);

// Answers --help and --version before the window system is started, so that
// they work without a display; nothing when the command line asks for
// neither (its other errors are answered once the window system has taken
// its own options such as -platform).
std::optional<int> answerHelpOrVersion(int &argc, char **argv);

} // namespace karteno
