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
        return exitSuccess;
    };
    return runSessionCommand(calcSubcommand(), calc, arguments);
}

} // namespace

Subcommand calcSubcommand()
{
    return {QStringLiteral("calc"), QStringLiteral("IN.ktn [--girder N] [--rail N] [-o OUT.ktn]"), runCalc};
}

} // namespace karteno::cli
