#pragma once

#include "cli/commandline.h"
#include "core/app/session.h"
#include "core/calc/failure.h"
#include "core/calc/train.h"
#include "core/refdata/textfile.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace karteno::cli {

struct Subcommand;

// Exit status of every subcommand.
enum ExitCode : int {
    exitSuccess = 0,         // the command did what was asked
    exitCalculateFailed = 1, // Calculate failed; its output is still written
    exitError = 2,           // any other error, or a usage error; nothing written
};

// The train of moving loads as the options give it: the text of each field
// whose option is given (--wheels "0 0.8 3.8 4.6", --crane2-load P2,
// --crane2-wheels "0 3", --crane-gap c), in place of the project file's
// (trainTexts of its train).
struct TrainOptions {
    std::vector<std::pair<TrainField, QString>> texts;

    bool any() const { return !texts.empty(); }
};

// What the subcommands that work on one project file have in common:
//   IN.ktn [--girder N] [--rail N] [train options] [-o OUT] [--calc]
struct SessionOptions {
    QString projectPath;       // IN.ktn
    std::optional<int> girder; // --girder N: girder pick of entry N (from 0)
    std::optional<int> rail;   // --rail N: rail pick of entry N (from 0)
    TrainOptions train;        // the train of moving loads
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
inline const QString trainHelp =
    QStringLiteral("  --wheels X      crane 1's wheels along one rail: their offsets from the first\n"
                   "                  wheel in m, separated by blanks (\"0 0.8 3.8 4.6\"); empty: two\n"
                   "                  wheels a apart\n"
                   "  --crane2-load P2, --crane2-wheels X, --crane-gap C\n"
                   "                  crane 2 behind crane 1: its maximum wheel load in kN without\n"
                   "                  impact, its wheels' offsets, and the gap in m from crane 1's\n"
                   "                  last wheel to its first; the three go together (all empty:\n"
                   "                  no crane 2)\n"
                   "                  Each replaces that value of the file's train of moving loads;\n"
                   "                  a train that does not parse is refused naming its field\n"
                   "                  (exit status 2).\n");
// The train's options in a synopsis.
inline const QString trainSynopsis =
    QStringLiteral("[--wheels X] [--crane2-load P2 --crane2-wheels X --crane-gap C]");

// The common options.
inline const Option girderOption{QStringLiteral("--girder"), OptionValue::entryNumber};
inline const Option railOption{QStringLiteral("--rail"), OptionValue::entryNumber};
inline const Option calcOption{QStringLiteral("--calc")};
inline const Option outputFileOption{QStringLiteral("-o"), OptionValue::fileName};
inline const Option wheelsOption{QStringLiteral("--wheels"), OptionValue::text};
inline const Option crane2LoadOption{QStringLiteral("--crane2-load"), OptionValue::text};
inline const Option crane2WheelsOption{QStringLiteral("--crane2-wheels"), OptionValue::text};
inline const Option craneGapOption{QStringLiteral("--crane-gap"), OptionValue::text};

// The command line of a subcommand on one project file: --girder and --rail,
// the train's options, --calc and -o as `rules` say, then the subcommand's
// `own` options.
CommandLineForm sessionForm(const OptionRules &rules, std::vector<Option> own = {});

// The common options out of arguments read with sessionForm(rules).
SessionOptions sessionOptionsOf(const ParsedArguments &parsed, const OptionRules &rules);

// The steps shared by the subcommands, on a fresh session:
// 1. start-up in the start directory of the window program (the current
//    folder when it holds data/cg.txt, else the per-user folder, startfolder.h);
//    copy and load failures are reported on standard error and the run goes
//    on with the lists that loaded;
// 2. Open of the project file, as the window opens it (projectOpened);
// 3. the rail pick, then the girder pick, when asked for, from the lists that
//    start-up read (the run reads each reference file once);
// 4. the train's options put into the file's train, which must then parse
//    (a train that does not is reported naming its field and option: exitError);
// 5. Calculate, when asked for.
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
