#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QCoreApplication;

namespace karteno::cli {

// One subcommand of karteno-cli: its name, its synopsis for the usage text
// (what follows "karteno-cli NAME"), its run over the arguments after the
// name, returning the exit status (cli::ExitCode), and what its --help says
// after the usage line.
struct Subcommand {
    QString name;
    QString synopsis;
    int (*run)(const QStringList &arguments);
    QString help = {};
};

// calc IN.ktn [--girder N] [--rail N] [train options] [-o OUT.ktn] (calccommand.cpp).
Subcommand calcSubcommand();

// Report subcommands (reportcommands.cpp):
// params IN.ktn [--calc] [--girder N] [--rail N] [train options];
// report IN.ktn [--calc] [--girder N] [--rail N] [train options] [--current] [--moving-loads]
//   (--txt OUT.txt | --pdf OUT.pdf).
Subcommand paramsSubcommand();
Subcommand reportSubcommand();

// check IN.ktn [--calc] [--girder N] [--rail N] [train options]
// (checkcommand.cpp): today's checks beside check 7 and the train's results
// as name=value lines.
Subcommand checkSubcommand();

// select IN.ktn [--rail N] [--csv] [--method M] (selectcommand.cpp): every
// girder of the list checked with the project's inputs.
Subcommand selectSubcommand();

// batch CASES.csv [-o RESULTS.csv] (batchcommand.cpp): one case per row of a
// CSV table, all in this one run.
Subcommand batchSubcommand();

// The application object of a run (reportcommands.cpp): a GUI application
// when the run draws a PDF (on the offscreen platform but on Windows), a core
// application otherwise.
std::unique_ptr<QCoreApplication> createApplication(int &argc, char **argv);

// Prints "usage: karteno-cli NAME SYNOPSIS" and the reason on standard error;
// returns exitError.
int usageError(const Subcommand &subcommand, const QString &reason);

// --help of a subcommand: "usage: karteno-cli NAME SYNOPSIS", a blank line
// and its help on standard output; returns exitSuccess.
int printUsage(const Subcommand &subcommand);

} // namespace karteno::cli
