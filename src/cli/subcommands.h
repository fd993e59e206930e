#pragma once

#include <QString>
#include <QStringList>

namespace karteno::cli {

// One subcommand of karteno-cli: its name, its synopsis for the usage text
// (what follows "karteno-cli NAME"), and its run over the arguments after the
// name, returning the exit status (cli::ExitCode).
struct Subcommand {
    QString name;
    QString synopsis;
    int (*run)(const QStringList &arguments);
};

// calc IN.ktn [--girder N] [--rail N] [-o OUT.ktn] (calccommand.cpp).
Subcommand calcSubcommand();

// Report subcommands (reportcommands.cpp) are declared here, e.g.
// Subcommand paramsSubcommand();
// Subcommand reportSubcommand();

// Prints "usage: karteno-cli NAME SYNOPSIS" and the reason on standard error;
// returns exitError.
int usageError(const Subcommand &subcommand, const QString &reason);

} // namespace karteno::cli
