// The options of every karteno-cli subcommand, run as a process from the folder
// of the command-line fixtures: one set of rules for an option given twice, a
// value the option refuses, an option the subcommand lacks and an option
// without its value, each a usage error that names the option.

#include "support/clirun.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <map>

using namespace Qt::StringLiterals;

namespace karteno {
namespace {

const QString fixtures = QStringLiteral(KARTENO_TEST_DATA "/cli");

using testsupport::CliRun;

// What follows "usage: karteno-cli NAME" in every usage error.
const std::map<QString, QString> synopses{
    {u"calc"_s,
     u"IN.ktn [--girder N] [--rail N] [--wheels X] [--crane2-load P2 --crane2-wheels X --crane-gap C] [-o OUT.ktn]"_s},
    {u"params"_s,
     u"IN.ktn [--calc] [--girder N] [--rail N] [--wheels X] [--crane2-load P2 --crane2-wheels X --crane-gap C]"_s},
    {u"report"_s, u"IN.ktn [--calc] [--girder N] [--rail N] [--wheels X] [--crane2-load P2 --crane2-wheels X "
                  u"--crane-gap C] [--current] [--moving-loads] (--txt OUT.txt | --pdf OUT.pdf)"_s},
    {u"check"_s,
     u"IN.ktn [--calc] [--girder N] [--rail N] [--wheels X] [--crane2-load P2 --crane2-wheels X --crane-gap C]"_s},
    {u"select"_s, u"IN.ktn [--rail N] [--csv] [--method old|notification|aij2005]"_s},
    {u"batch"_s, u"CASES.csv [-o RESULTS.csv] (--help lists the columns)"_s},
};

// A command line that the subcommand's options refuse. OUT stands for a file
// in a folder of the test's own, which stays empty.
struct UsageError {
    const char *name;
    QStringList arguments;
    QString reason; // what follows "karteno-cli NAME: "
};

void PrintTo(const UsageError &error, std::ostream *out)
{
    *out << error.name;
}

class UsageErrorTest : public ::testing::TestWithParam<UsageError> {
protected:
    QTemporaryDir output;
};

TEST_P(UsageErrorTest, ExitsWithTwoNamesTheOptionAndWritesNothing)
{
    QStringList arguments = GetParam().arguments;
    arguments.replaceInStrings(u"OUT"_s, output.filePath(u"out"_s));
    const CliRun run = testsupport::runCliIn(fixtures, arguments);
    const QString &subcommand = arguments.first();
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, u"karteno-cli %1: %2\nusage: karteno-cli %1 %3\n"_s.arg(subcommand, GetParam().reason,
                                                                               synopses.at(subcommand)));
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    EXPECT_FALSE(QFile::exists(output.filePath(u"out"_s)));
}

// The reasons for an entry-number option: a value it refuses, no value.
QString notAnEntryNumber(const char *option, const char *value)
{
    return u"%1 needs an entry number from 0, not '%2'"_s.arg(QString::fromUtf8(option),
                                                              QString::fromUtf8(value));
}

QString noEntryNumber(const char *option)
{
    return QString::fromUtf8(option) + u" needs an entry number from 0"_s;
}

const QString methods = u"--method needs one of old, notification, aij2005"_s;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    EverySubcommand, UsageErrorTest,
    ::testing::Values(
        UsageError{"CalcRailTwice",          {"calc", "case.ktn", "--rail", "0", "--rail", "1"},                    u"--rail given twice"_s},
        UsageError{"CalcOutputTwice",        {"calc", "case.ktn", "-o", "OUT", "-o", "OUT"},                        u"-o given twice"_s},
        UsageError{"CalcPlusSign",           {"calc", "case.ktn", "--rail", "+1"},                                  notAnEntryNumber("--rail", "+1")},
        UsageError{"CalcTextAfterDigits",    {"calc", "case.ktn", "--girder", "1x", "-o", "OUT"},                   notAnEntryNumber("--girder", "1x")},
        UsageError{"CalcEmptyNumber",        {"calc", "case.ktn", "--rail", ""},                                    notAnEntryNumber("--rail", "")},
        UsageError{"CalcNegativeNumber",     {"calc", "case.ktn", "--rail", "-1"},                                  notAnEntryNumber("--rail", "-1")},
        UsageError{"CalcOptionAsValue",      {"calc", "case.ktn", "--rail", "--girder", "0"},                       notAnEntryNumber("--rail", "--girder")},
        UsageError{"CalcEmptyOutput",        {"calc", "case.ktn", "-o", ""},                                        u"-o needs a file name"_s},
        UsageError{"CalcUnknown",            {"calc", "case.ktn", "--calc"},                                        u"unknown option --calc"_s},
        UsageError{"CalcMissingValue",       {"calc", "case.ktn", "--rail"},                                        noEntryNumber("--rail")},
        UsageError{"CalcMissingOutput",      {"calc", "case.ktn", "-o"},                                            u"-o needs a file name"_s},
        UsageError{"CalcTwoProjects",        {"calc", "case.ktn", "case.ktn"},                                      u"only one project file may be given"_s},
        UsageError{"CalcNoProject",          {"calc", "--rail", "0"},                                               u"no project file given"_s},
        UsageError{"CalcWheelsTwice",        {"calc", "case.ktn", "--wheels", "0 3", "--wheels", ""},               u"--wheels given twice"_s},
        UsageError{"CalcMissingGap",         {"calc", "case.ktn", "--crane2-load", "40", "--crane-gap"},            u"--crane-gap needs a value"_s},
        UsageError{"ParamsRailTwice",        {"params", "case.ktn", "--rail", "0", "--rail", "1"},                  u"--rail given twice"_s},
        UsageError{"ParamsCalcTwice",        {"params", "case.ktn", "--calc", "--calc"},                            u"--calc given twice"_s},
        UsageError{"ParamsPlusSign",         {"params", "case.ktn", "--rail", "+1"},                                notAnEntryNumber("--rail", "+1")},
        UsageError{"ParamsTextAfterDigits",  {"params", "case.ktn", "--rail", "1x"},                                notAnEntryNumber("--rail", "1x")},
        UsageError{"ParamsEmptyNumber",      {"params", "case.ktn", "--girder", ""},                                notAnEntryNumber("--girder", "")},
        UsageError{"ParamsUnknown",          {"params", "case.ktn", "-o", "OUT"},                                   u"unknown option -o"_s},
        UsageError{"ParamsMissingValue",     {"params", "case.ktn", "--calc", "--girder"},                          noEntryNumber("--girder")},
        UsageError{"ReportRailTwice",        {"report", "case.ktn", "--txt", "OUT", "--rail", "0", "--rail", "1"},  u"--rail given twice"_s},
        UsageError{"ReportTxtTwice",         {"report", "case.ktn", "--txt", "OUT", "--txt", "OUT"},                u"--txt given twice"_s},
        UsageError{"ReportCurrentTwice",     {"report", "case.ktn", "--current", "--txt", "OUT", "--current"},      u"--current given twice"_s},
        UsageError{"ReportPlusSign",         {"report", "case.ktn", "--txt", "OUT", "--rail", "+1"},                notAnEntryNumber("--rail", "+1")},
        UsageError{"ReportTextAfterDigits",  {"report", "case.ktn", "--pdf", "OUT", "--rail", "1x"},                notAnEntryNumber("--rail", "1x")},
        UsageError{"ReportEmptyNumber",      {"report", "case.ktn", "--txt", "OUT", "--rail", ""},                  notAnEntryNumber("--rail", "")},
        UsageError{"ReportEmptySheet",       {"report", "case.ktn", "--pdf", ""},                                   u"--pdf needs a file name"_s},
        UsageError{"ReportUnknown",          {"report", "case.ktn", "--pdf", "OUT", "-o", "OUT"},                   u"unknown option -o"_s},
        UsageError{"ReportMissingValue",     {"report", "case.ktn", "--current", "--txt"},                          u"--txt needs a file name"_s},
        UsageError{"ReportBothSheets",       {"report", "case.ktn", "--txt", "OUT", "--pdf", "OUT"},                u"only one of --txt and --pdf may be given"_s},
        UsageError{"ReportNoSheet",          {"report", "case.ktn", "--calc"},                                      u"one of --txt OUT.txt and --pdf OUT.pdf is needed"_s},
        UsageError{"CheckRailTwice",         {"check", "case.ktn", "--calc", "--rail", "0", "--rail", "1"},         u"--rail given twice"_s},
        UsageError{"CheckPlusSign",          {"check", "case.ktn", "--calc", "--rail", "+1"},                       notAnEntryNumber("--rail", "+1")},
        UsageError{"CheckTextAfterDigits",   {"check", "case.ktn", "--girder", "1x"},                               notAnEntryNumber("--girder", "1x")},
        UsageError{"CheckEmptyNumber",       {"check", "case.ktn", "--rail", ""},                                   notAnEntryNumber("--rail", "")},
        UsageError{"CheckUnknown",           {"check", "case.ktn", "--calc", "--bogus"},                            u"unknown option --bogus"_s},
        UsageError{"CheckMissingValue",      {"check", "case.ktn", "--calc", "--rail"},                             noEntryNumber("--rail")},
        UsageError{"SelectRailTwice",        {"select", "case.ktn", "--rail", "0", "--rail", "1"},                  u"--rail given twice"_s},
        UsageError{"SelectCsvTwice",         {"select", "case.ktn", "--csv", "--csv"},                              u"--csv given twice"_s},
        UsageError{"SelectMethodTwice",      {"select", "case.ktn", "--method", "old", "--method", "old"},          u"--method given twice"_s},
        UsageError{"SelectPlusSign",         {"select", "case.ktn", "--rail", "+1"},                                notAnEntryNumber("--rail", "+1")},
        UsageError{"SelectTextAfterDigits",  {"select", "case.ktn", "--rail", "1x"},                                notAnEntryNumber("--rail", "1x")},
        UsageError{"SelectEmptyNumber",      {"select", "case.ktn", "--rail", ""},                                  notAnEntryNumber("--rail", "")},
        UsageError{"SelectUnknown",          {"select", "case.ktn", "--girder", "0"},                               u"unknown option --girder"_s},
        UsageError{"SelectMissingValue",     {"select", "case.ktn", "--rail"},                                      noEntryNumber("--rail")},
        UsageError{"SelectMissingMethod",    {"select", "case.ktn", "--method"},                                    methods},
        UsageError{"SelectTwoProjects",      {"select", "case.ktn", "case.ktn"},                                    u"only one project file may be given"_s},
        UsageError{"BatchOutputTwice",       {"batch", "cases.csv", "-o", "OUT", "-o", "OUT"},                      u"-o given twice"_s},
        UsageError{"BatchHelpTwice",         {"batch", "-h", "--help"},                                             u"--help given twice"_s},
        UsageError{"BatchEmptyOutput",       {"batch", "cases.csv", "-o", ""},                                      u"-o needs a file name"_s},
        UsageError{"BatchUnknown",           {"batch", "cases.csv", "--rail", "1"},                                 u"unknown option --rail"_s},
        UsageError{"BatchMissingValue",      {"batch", "cases.csv", "-o"},                                          u"-o needs a file name"_s},
        UsageError{"BatchTwoTables",         {"batch", "cases.csv", "cases.csv"},                                   u"only one case table may be given"_s},
        UsageError{"BatchNoTable",           {"batch", "-o", "OUT"},                                                u"no case table given"_s}),
    karteno::casenames::CaseName());
// clang-format on

// --help or -h of every subcommand: its usage on standard output, exit 0,
// with or without its other arguments, nothing else done (OUT stays unwritten).
struct HelpCase {
    const char *name;
    QStringList arguments;
};

void PrintTo(const HelpCase &help, std::ostream *out)
{
    *out << help.name;
}

class SubcommandHelpTest : public ::testing::TestWithParam<HelpCase> {
protected:
    QTemporaryDir output;
};

TEST_P(SubcommandHelpTest, PrintsTheUsageAndExitsWithZero)
{
    QStringList arguments = GetParam().arguments;
    arguments.replaceInStrings(u"OUT"_s, output.filePath(u"out"_s));
    const CliRun run = testsupport::runCliIn(fixtures, arguments);
    const QString &subcommand = arguments.first();
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    const QString out = QString::fromUtf8(run.out);
    const QString usage = u"usage: karteno-cli %1 "_s.arg(subcommand);
    EXPECT_TRUE(out.startsWith(usage)) << run.out.toStdString();
    if (subcommand != u"batch") { // batch's usage line leaves out how its help is asked for
        EXPECT_TRUE(out.startsWith(usage + synopses.at(subcommand) + u'\n')) << run.out.toStdString();
    }
    EXPECT_TRUE(out.contains(u"Exit status"_s)) << run.out.toStdString();
    EXPECT_FALSE(QFile::exists(output.filePath(u"out"_s)));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    EverySubcommand, SubcommandHelpTest,
    ::testing::Values(
        HelpCase{"Calc",             {"calc", "--help"}},
        HelpCase{"CalcWithFile",     {"calc", "case.ktn", "-o", "OUT", "-h"}},
        HelpCase{"Params",           {"params", "--help"}},
        HelpCase{"Report",           {"report", "-h"}},
        HelpCase{"ReportWithSheet",  {"report", "case.ktn", "--calc", "--help", "--txt", "OUT"}},
        HelpCase{"Check",            {"check", "case.ktn", "--help"}},
        HelpCase{"Select",           {"select", "--help"}},
        HelpCase{"Batch",            {"batch", "--help"}},
        HelpCase{"BatchWithTable",   {"batch", "cases.csv", "-o", "OUT", "-h"}}),
    karteno::casenames::CaseName());
// clang-format on

// select --method: each method by its name, and the names it refuses.
struct MethodCase {
    const char *name;
    QString method;
    int exitCode;
    QString firstLine; // of standard output, or of standard error on exit 2
};

void PrintTo(const MethodCase &method, std::ostream *out)
{
    *out << method.name;
}

class SelectMethodTest : public ::testing::TestWithParam<MethodCase> {};

TEST_P(SelectMethodTest, TakesTheMethodByItsName)
{
    const CliRun run =
        testsupport::runCliIn(fixtures, {u"select"_s, u"case.ktn"_s, u"--method"_s, GetParam().method});
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.err.toStdString();
    const QString shown = run.exitCode == 2 ? run.err : QString::fromUtf8(run.out);
    EXPECT_EQ(shown.section(u'\n', 0, 0), GetParam().firstLine);
}

// The first line of the table, and of the usage error.
QString tableFor(const char *method)
{
    return u"rail: 37kgレール   method: "_s + QString::fromUtf8(method);
}

QString refusedMethod(const char *method)
{
    return u"karteno-cli select: %1, not '%2'"_s.arg(methods, QString::fromUtf8(method));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Methods, SelectMethodTest,
    ::testing::Values(
        MethodCase{"Old",           u"old"_s,          0, tableFor("old")},
        MethodCase{"Notification",  u"notification"_s, 0, tableFor("notification")},
        MethodCase{"Aij2005",       u"aij2005"_s,      0, tableFor("aij2005")},
        MethodCase{"Wrong",         u"aij"_s,          2, refusedMethod("aij")},
        MethodCase{"CapitalLetter", u"Old"_s,          2, refusedMethod("Old")},
        MethodCase{"Empty",         QString(),         2, refusedMethod("")}),
    karteno::casenames::CaseName());
// clang-format on

} // namespace
} // namespace karteno
