/*
 * Describes the calc subcommand: calcSubcommand returns its name, synopsis and help text together
 * with runCalc, which hands an option parser and a write step to runSessionCommand.
 */
#include "cli/clisession.h"
#include "cli/subcommands.h"

namespace karteno::cli {
namespace {

int runCalc(const QStringList &arguments)
{
    SessionCommand calc;
    calc.parse = commonOptionsParser(OptionRules{.outputFile = true});
    // After a failed Calculate the file is written with the state it left.
    calc.write = [](const Session &session, const SessionOptions &options) {
        writeProjectOutput(session, options.outputPath);
        // The value is the same whether or not Calculate succeeded, so the exit status 1 named in
        // the help text does not come from here.
        return exitSuccess;
    };
    // The two functions refer to each other: the description returned by calcSubcommand holds
    // runCalc.
    return runSessionCommand(calcSubcommand(), calc, arguments);
}

} // namespace

Subcommand calcSubcommand()
{
    return {
        QStringLiteral("calc"),
        QStringLiteral("IN.ktn [--girder N] [--rail N] ") + trainSynopsis + QStringLiteral(" [-o OUT.ktn]"),
        runCalc,
        QStringLiteral("Opens IN.ktn, makes the picks, runs Calculate and writes the project file\n"
                       "as the window saves it, with the train of moving loads the options give.\n") +
            picksHelp + trainHelp +
            QStringLiteral("  -o OUT.ktn      the file to write, instead of standard output\n"
                           "Exit status: 0 calculated; 1 Calculate failed or refused an input (its two\n"
                           "lines on standard error, the file written all the same); 2 any other error.\n")};
}

} // namespace karteno::cli
