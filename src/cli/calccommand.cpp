#include "cli/clisession.h"
#include "cli/subcommands.h"

namespace karteno::cli {
namespace {

int runCalc(const QStringList &arguments)
{
    QString error;
    const auto options = parseSessionOptions(arguments, OptionRules{.outputFile = true}, error);
    if (!options)
        return usageError(calcSubcommand(), error);
    Session session;
    const int prepared = prepareSession(*options, session);
    if (prepared == exitError)
        return exitError;
    // After a failed Calculate the file is written with the state it left.
    if (writeProjectOutput(session, options->outputPath) != exitSuccess)
        return exitError;
    return prepared;
}

} // namespace

Subcommand calcSubcommand()
{
    return {QStringLiteral("calc"), QStringLiteral("IN.ktn [--girder N] [--rail N] [-o OUT.ktn]"), runCalc};
}

} // namespace karteno::cli
