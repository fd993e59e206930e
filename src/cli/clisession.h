#pragma once

#include "cli/commandline.h"
#include "core/app/session.h"
#include "core/refdata/textfile.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace karteno::cli {

struct Subcommand;

// Exit status of every subcommand.
enum ExitCode : int {
    exitSuccess = 0,         // the command did what was asked
    exitCalculateFailed = 1, // Calculate failed; its output is still written
    exitError = 2,           // any other error, or a usage error; nothing written
};

// What the subcommands that work on one project file have in common:
//   IN.ktn [--girder N] [--rail N] [-o OUT] [--calc]
struct SessionOptions {
    QString projectPath;       // IN.ktn
    std::optional<int> girder; // --girder N: girder pick of entry N (from 0)
    std::optional<int> rail;   // --rail N: rail pick of entry N (from 0)
    QString outputPath;        // -o OUT; empty: standard output
    bool calculate = true;     // run Calculate after the picks
    bool help = false;         // --help: the usage, and nothing else
};

// Which of the common options a subcommand takes.
struct OptionRules {
    // false: Calculate always runs and --calc is not accepted; true: it runs
    // only with --calc.
    bool calculateOnRequest = false;
    // -o OUT: the file the subcommand writes, in place of standard output.
    bool outputFile = false;
};

// The operand of the subcommands on one project file, as the messages name it.
inline const QString projectFileOperand = QStringLiteral("project file");

// The lines of --help on the common options.
inline const QString picksHelp =
    QStringLiteral("  --girder N      pick entry N of the girder list (from 0) after opening\n"
                   "  --rail N        pick entry N of the rail list (from 0), before the girder\n");
inline const QString calcHelp = QStringLiteral("  --calc          run Calculate after the picks\n");

// The common options.
inline const Option girderOption{QStringLiteral("--girder"), OptionValue::entryNumber};
inline const Option railOption{QStringLiteral("--rail"), OptionValue::entryNumber};
inline const Option calcOption{QStringLiteral("--calc")};
inline const Option outputFileOption{QStringLiteral("-o"), OptionValue::fileName};

// The command line of a subcommand on one project file: --girder and --rail,
// --calc and -o as `rules` say, then the subcommand's `own` options.
CommandLineForm sessionForm(const OptionRules &rules, std::vector<Option> own = {});

// The common options out of arguments read with sessionForm(rules).
SessionOptions sessionOptionsOf(const ParsedArguments &parsed, const OptionRules &rules);

// The steps shared by the subcommands, on a fresh session:
// 1. start-up in the start directory of the window program (the current
//    folder when it holds data/cg.txt, else the per-user folder, startfolder.h);
//    copy and load failures are reported on standard error and the run goes
//    on with the lists that loaded;
// 2. Open of the project file;
// 3. the rail pick, then the girder pick, when asked for, from the lists that
//    start-up read (the run reads each reference file once);
// 4. Calculate, when asked for.
// Returns exitSuccess, exitCalculateFailed (its message and the failed field,
// as the window's status line names it, already reported) or
// exitError (its message already reported; the caller writes nothing).
int prepareSession(const SessionOptions &options, Session &session);

// What a run without --calc says when the file's results are not those of
// its inputs and today's reference data (sheetMatchesInputs).
inline const QString resultsNotCurrentMessage = QStringLiteral(
    "計算結果が今の入力と参照データによるものではありません。--calc を付けて計算してください。");

// For the subcommands that print results without calculating: when a
// Calculate now would change what the sheet prints (a file never calculated,
// or calculated with other inputs or other coefficients), reports
// resultsNotCurrentMessage on standard error and returns true. Nothing when
// Calculate ran.
bool resultsNotCurrent(const SessionOptions &options, const Session &session);

// What a subcommand does with results that are not current in a run without
// --calc.
enum class StaleResults {
    printed, // no word: it does not print the file's results (calc, select)
    warned,  // resultsNotCurrent's word, and printed all the same (params, check)
    refused, // resultsNotCurrent's word, exitCalculateFailed and nothing written (report)
};

// Reads the arguments that follow a subcommand's name; on a usage error
// returns nothing and puts the reason into `error`.
using SessionOptionsParser =
    std::function<std::optional<SessionOptions>(const QStringList &arguments, QString &error)>;

// What a subcommand on one project file gives to runSessionCommand: how it
// reads its arguments and what it writes of the prepared session.
struct SessionCommand {
    // The common options out of the arguments; the subcommand's own options
    // it keeps itself.
    SessionOptionsParser parse;
    // When set, runs after the arguments are read and before the session: a
    // status it gives ends the run there (report hands its PDF sheet to the
    // program that draws it). Throws Failure.
    std::function<std::optional<int>()> handOver;
    // What a run without Calculate does with results that are not current.
    StaleResults staleResults = StaleResults::warned;
    // Whether write runs after a failed Calculate (calc writes the file as
    // the window would save it, params and check print what it left); when
    // false the run ends with exitCalculateFailed and writes nothing.
    bool writesAfterFailedCalculate = true;
    // Writes the output of the prepared session; returns exitSuccess, or
    // exitCalculateFailed (its message already reported) when what it wrote
    // holds no result. Throws Failure.
    std::function<int(const Session &session, const SessionOptions &options)> write;
};

// `parse` for a subcommand with the common options alone: the arguments read
// with sessionForm(rules).
SessionOptionsParser commonOptionsParser(const OptionRules &rules);

// The run of every subcommand on one project file: the arguments read (a
// usage error names `subcommand`; --help prints its usage and ends), handOver, a fresh session prepared
// (prepareSession, which ends the run on exitError, and on a failed
// Calculate unless writesAfterFailedCalculate), the word on results that are
// not current (staleResults), then write. A Failure of handOver or write is reported
// and gives exitError. Returns the status of write when it is not
// exitSuccess, else that of prepareSession.
int runSessionCommand(const Subcommand &subcommand, const SessionCommand &command,
                      const QStringList &arguments);

// Writes the session's project file as Save does, with the expanded outer
// height, to `outputPath` or, when it is empty, to standard output; the
// characters written as "?" are named on standard error. Throws Failure, also
// for a file larger than the program reads (projectFileLimit, regularfile.h).
void writeProjectOutput(const Session &session, const QString &outputPath);

// Writes what `produce` hands to its sink to `outputPath` through a safe
// writer, or to standard output when it is empty. Throws Failure with the
// system's reason.
void writeOutput(const QString &outputPath, const std::function<void(const ByteSink &)> &produce);

// The same for bytes at hand.
void writeOutputBytes(const QByteArray &bytes, const QString &outputPath);

// A message on standard error, in UTF-8, with a line break.
void reportError(const QString &message);

} // namespace karteno::cli
