#include "cli/commandline.h"

#include "core/calc/failure.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace karteno::cli {
namespace {

// What the option needs after it, as the messages say it.
QString neededValue(const Option &option)
{
    switch (option.value) {
    case OptionValue::none: return {};
    case OptionValue::entryNumber: return u"an entry number from 0"_s;
    case OptionValue::fileName: return u"a file name"_s;
    case OptionValue::choice: return u"one of "_s + option.choices.join(u", "_s);
    case OptionValue::text: return u"a value"_s;
    }
    return {};
}

// A list position as the command line gives it: decimal digits only, few
// enough for an int.
bool isEntryNumber(const QString &text)
{
    return !text.isEmpty() && text.size() <= 9 &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool accepts(const Option &option, const QString &text)
{
    switch (option.value) {
    case OptionValue::none: return true;
    case OptionValue::entryNumber: return isEntryNumber(text);
    case OptionValue::fileName: return !text.isEmpty();
    case OptionValue::choice: return option.choices.contains(text);
    case OptionValue::text: return true;
    }
    return false;
}

// Why the option refuses the text.
QString refusal(const Option &option, const QString &given, const QString &text)
{
    if (option.value == OptionValue::fileName)
        return u"%1 needs %2"_s.arg(given, neededValue(option));
    return u"%1 needs %2, not '%3'"_s.arg(given, neededValue(option), quotedText(text));
}

bool isNamed(const Option &option, const QString &argument)
{
    return option.name == argument || (!option.alias.isEmpty() && option.alias == argument);
}

// The form's option of that name, or the help option that every form takes.
const Option *optionNamed(const CommandLineForm &form, const QString &argument)
{
    const auto found = std::find_if(form.options.begin(), form.options.end(),
                                    [&](const Option &option) { return isNamed(option, argument); });
    if (found != form.options.end())
        return &*found;
    return isNamed(helpOption, argument) ? &helpOption : nullptr;
}

bool looksLikeAnOption(const QString &argument)
{
    return argument.size() > 1 && argument.startsWith(u'-');
}

} // namespace

bool ParsedArguments::isSet(const Option &option) const
{
    return given_.contains(option.name);
}

QString ParsedArguments::value(const Option &option) const
{
    const auto found = given_.find(option.name);
    return found == given_.end() ? QString() : found->second;
}

std::optional<int> ParsedArguments::entryNumber(const Option &option) const
{
    if (!isSet(option))
        return std::nullopt;
    return value(option).toInt();
}

std::optional<ParsedArguments> parseArguments(const CommandLineForm &form, const QStringList &arguments,
                                              QString &error)
{
    ParsedArguments parsed;
    bool haveOperand = false;
    bool operandOptional = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (const Option *option = optionNamed(form, argument)) {
            if (parsed.isSet(*option)) {
                error = u"%1 given twice"_s.arg(argument);
                return std::nullopt;
            }
            QString text;
            if (option->value != OptionValue::none) {
                if (i + 1 >= arguments.size()) {
                    error = u"%1 needs %2"_s.arg(argument, neededValue(*option));
                    return std::nullopt;
                }
                text = arguments.at(++i);
                if (!accepts(*option, text)) {
                    error = refusal(*option, argument, text);
                    return std::nullopt;
                }
            }
            parsed.given_.emplace(option->name, text);
            operandOptional = operandOptional || option->standsAlone;
        } else if (looksLikeAnOption(argument)) {
            error = u"unknown option %1"_s.arg(quotedText(argument));
            return std::nullopt;
        } else if (haveOperand) {
            error = u"only one %1 may be given"_s.arg(form.operand);
            return std::nullopt;
        } else if (argument.isEmpty()) {
            error = u"the %1 name is empty"_s.arg(form.operand);
            return std::nullopt;
        } else {
            haveOperand = true;
            parsed.operand = argument;
        }
    }
    if (!haveOperand && !operandOptional) {
        error = u"no %1 given"_s.arg(form.operand);
        return std::nullopt;
    }
    return parsed;
}

} // namespace karteno::cli
