// The window program's command line: karteno [--help] [--version] [FILE.ktn].

#include "core/app/programarguments.h"

#include <gtest/gtest.h>

namespace karteno {
namespace {

using Request = ProgramArguments::Request;

struct CommandLine {
    const char *name;
    QStringList arguments; // after the program's name
    Request request;
    QString projectFile;
    bool printState;
    QString text; // part of the help, version or usage error text
};

void PrintTo(const CommandLine &line, std::ostream *out)
{
    *out << line.name;
}

class ProgramArgumentsTest : public ::testing::TestWithParam<CommandLine> {};

TEST_P(ProgramArgumentsTest, TellsWhatIsAsked)
{
    const CommandLine &line = GetParam();
    const ProgramArguments parsed =
        parseProgramArguments(QStringList{QStringLiteral("karteno")} + line.arguments);
    EXPECT_EQ(parsed.request, line.request);
    EXPECT_EQ(parsed.projectFile, line.projectFile);
    EXPECT_EQ(parsed.printState, line.printState);
    EXPECT_TRUE(parsed.text.contains(line.text)) << parsed.text.toStdString();
}

const QString version = QStringLiteral("karteno " KARTENO_VERSION "\n");
const QString usage = QStringLiteral("usage: karteno [--help] [--version] [FILE.ktn]");

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Lines, ProgramArgumentsTest,
    ::testing::Values(
        CommandLine{"NoArguments",       {},                             Request::Start,      {},          false, {}},
        CommandLine{"ProjectFile",       {"a b.ktn"},                    Request::Start,      "a b.ktn",   false, {}},
        CommandLine{"PrintState",        {"--print-state", "x.ktn"},     Request::Start,      "x.ktn",     true,  {}},
        CommandLine{"Help",              {"--help"},                     Request::Help,       {},          false, "[FILE.ktn]"},
        CommandLine{"ShortHelp",         {"-h", "x.ktn"},                Request::Help,       {},          false, "--version"},
        CommandLine{"HelpNamesTheStart", {"--help"},                     Request::Help,       {},          false, "per-user folder"},
        CommandLine{"Version",           {"--version"},                  Request::Version,    {},          false, version},
        CommandLine{"ShortVersion",      {"x.ktn", "-v"},                Request::Version,    {},          false, version},
        CommandLine{"HelpBeforeError",   {"--bogus", "--help"},          Request::Help,       {},          false, "[FILE.ktn]"},
        CommandLine{"UnknownOption",     {"--bogus", "x.ktn"},           Request::UsageError, {},          false, usage},
        CommandLine{"TwoFiles",          {"a.ktn", "b.ktn"},             Request::UsageError, {},          false, "only one"},
        CommandLine{"EmptyFileName",     {""},                           Request::UsageError, {},          false, usage}),
    karteno::casenames::CaseName());
// clang-format on

TEST(ProgramArguments, HelpDoesNotListThePackageTestsOption)
{
    const ProgramArguments parsed =
        parseProgramArguments({QStringLiteral("karteno"), QStringLiteral("--help")});
    EXPECT_FALSE(parsed.text.contains(QStringLiteral("print-state")));
}

} // namespace
} // namespace karteno
