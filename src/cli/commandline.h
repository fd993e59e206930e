#pragma once

// The one reader of the subcommands' arguments. Each subcommand declares its
// options in a table (a CommandLineForm); every subcommand then follows the
// same rules, and a usage error names the option:
//   an option given twice              "--rail given twice"
//   an option without its value        "--rail needs a value"
//   a value that the option refuses    "--rail needs an entry number from 0, not '+1'"
//   an option the subcommand lacks     "unknown option --bogus"
// The value of an option is the argument after it, whatever it looks like;
// options and the operand come in any order.

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace karteno::cli {

// What an option takes from the argument after it.
enum class OptionValue {
    none,        // nothing: a flag, given or not
    entryNumber, // a list position from 0: decimal digits only
    fileName,    // any text but an empty one
    choice,      // one of the option's choices
    text,        // any text, the empty one too
};

struct Option {
    QString name;                          // "--rail", "-o"
    OptionValue value = OptionValue::none; // what follows it
    QStringList choices = {};              // the texts a choice accepts
    QString alias = {};                    // a second name of the same option ("-h")
    bool standsAlone = false;              // given, the operand may be left out (batch --help)
};

// --help or -h: every subcommand takes it, and with it the operand may be
// left out; the subcommand then prints its usage and ends (exit status 0).
inline const Option helpOption{QStringLiteral("--help"), OptionValue::none, {}, QStringLiteral("-h"), true};

// A subcommand's command line: one operand, the file it works on, and its
// options (helpOption beside them).
struct CommandLineForm {
    QString operand; // what the operand is, for the messages: "project file"
    std::vector<Option> options;
};

// The arguments as a form has read them.
class ParsedArguments {
public:
    QString operand; // empty only when a standsAlone option was given

    bool isSet(const Option &option) const;
    // --help or -h was given.
    bool helpAsked() const { return isSet(helpOption); }
    // The option's value; empty when it was not given.
    QString value(const Option &option) const;
    // The value of an entry-number option; nothing when it was not given.
    std::optional<int> entryNumber(const Option &option) const;

private:
    friend std::optional<ParsedArguments> parseArguments(const CommandLineForm &, const QStringList &,
                                                         QString &);
    std::map<QString, QString> given_; // by the option's name
};

// Reads the arguments that follow the subcommand's name. On a usage error
// returns nothing and puts the reason into `error`.
std::optional<ParsedArguments> parseArguments(const CommandLineForm &form, const QStringList &arguments,
                                              QString &error);

} // namespace karteno::cli
