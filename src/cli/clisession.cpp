#include "cli/clisession.h"
#include "cli/subcommands.h"

#include "core/app/startfolder.h"
#include "core/app/windowsize.h"
#include "core/calc/calculate.h"
#include "core/calc/failure.h"
#include "core/calc/train.h"
#include "core/project/projectfile.h"
#include "core/project/projectsession.h"
#include "core/refdata/memberpick.h"
#include "core/refdata/safefile.h"
#include "core/refdata/systemreason.h"
#include "core/refdata/textfile.h"
#include "core/report/resultsmatch.h"

#include <QDir>

#include <cerrno>
#include <cstdio>

namespace karteno::cli {

namespace {

// The train's four fields and the options that give them.
const std::pair<TrainField, const Option *> trainFieldOptions[] = {
    {TrainField::crane1Offsets, &wheelsOption},
    {TrainField::crane2Load, &crane2LoadOption},
    {TrainField::crane2Offsets, &crane2WheelsOption},
    {TrainField::craneGap, &craneGapOption},
};

// The option that gives a field of the train.
const Option &trainOption(TrainField field)
{
    for (const auto &[trainField, option] : trainFieldOptions)
        if (trainField == field)
            return *option;
    return wheelsOption;
}

} // namespace

CommandLineForm sessionForm(const OptionRules &rules, std::vector<Option> own)
{
    CommandLineForm form{projectFileOperand, {girderOption, railOption}};
    for (const auto &[field, option] : trainFieldOptions)
        form.options.push_back(*option);
    if (rules.calculateOnRequest)
        form.options.push_back(calcOption);
    if (rules.outputFile)
        form.options.push_back(outputFileOption);
    form.options.insert(form.options.end(), own.begin(), own.end());
    return form;
}

SessionOptions sessionOptionsOf(const ParsedArguments &parsed, const OptionRules &rules)
{
    SessionOptions options;
    options.projectPath = parsed.operand;
    options.girder = parsed.entryNumber(girderOption);
    options.rail = parsed.entryNumber(railOption);
    for (const auto &[field, option] : trainFieldOptions)
        if (parsed.isSet(*option))
            options.train.texts.emplace_back(field, parsed.value(*option));
    options.outputPath = parsed.value(outputFileOption);
    options.calculate = !rules.calculateOnRequest || parsed.isSet(calcOption);
    options.help = parsed.helpAsked();
    return options;
}

namespace {

// The file's train with the options' texts in place of its own; throws
// Failure with the two lines of a train that does not parse, the option
// named after its field.
TrainInput trainWithOptions(const TrainInput &fileTrain, const TrainOptions &given)
{
    TrainTexts texts = trainTexts(fileTrain);
    for (const auto &[field, text] : given.texts)
        trainText(texts, field) = text;
    const TrainParse parse = parseTrainTexts(texts);
    if (!parse)
        throw Failure(trainFailureMessage(parse.failure, trainOption(parse.failure.field).name).lines());
    return parse.input;
}

} // namespace

int prepareSession(const SessionOptions &options, Session &session)
{
    const StartFolder start = startFolderOfThisRun();
    for (const QString &message : start.messages + startUp(session, start.path))
        reportError(message);
    try {
        readProjectFile(options.projectPath, session.main, session.designCase);
        projectOpened(session, options.projectPath);
        if (options.rail)
            pickRailFromList(session.lists, session.main, session.designCase, *options.rail);
        if (options.girder)
            pickGirderFromList(session.lists, session.main, session.designCase, *options.girder);
        if (options.train.any())
            session.main.train = trainWithOptions(session.main.train, options.train);
    } catch (const Failure &failure) {
        reportError(failure.message());
        return exitError;
    }
    if (options.calculate) {
        const CalculateResult result = runCalculate(session);
        if (!result) {
            reportError(calculateFailureMessage(result.failure).lines());
            return exitCalculateFailed;
        }
    }
    return exitSuccess;
}

bool resultsNotCurrent(const SessionOptions &options, const Session &session)
{
    if (options.calculate || sheetMatchesInputs(session))
        return false;
    reportError(resultsNotCurrentMessage);
    return true;
}

namespace {

Failure standardOutputFailure(int error)
{
    return Failure(QStringLiteral("標準出力に書き込めません。") +
                   (error != 0 ? systemReason(error) : QString()));
}

void writeToStandardOutput(QByteArrayView bytes)
{
    errno = 0;
    const auto size = static_cast<std::size_t>(bytes.size());
    if (std::fwrite(bytes.data(), 1, size, stdout) != size)
        throw standardOutputFailure(errno);
}

// The message of `failure` reported; exitError.
int failureReported(const Failure &failure)
{
    reportError(failure.message());
    return exitError;
}

} // namespace

void writeOutput(const QString &outputPath, const std::function<void(const ByteSink &)> &produce)
{
    if (!outputPath.isEmpty()) {
        SafeFileWriter file(outputPath, QDir::toNativeSeparators(outputPath));
        file.openTarget();
        produce([&](QByteArrayView bytes) { file.writeAll(bytes); });
        file.commit();
        return;
    }
    produce(writeToStandardOutput);
    errno = 0;
    if (std::fflush(stdout) != 0)
        throw standardOutputFailure(errno);
}

void writeOutputBytes(const QByteArray &bytes, const QString &outputPath)
{
    writeOutput(outputPath, [&](const ByteSink &sink) { sink(bytes); });
}

void writeProjectOutput(const Session &session, const QString &outputPath)
{
    const int height = headlessOuterHeight(WindowSize::Expanded);
    const QStringList lines = projectFileLines(session.main, session.designCase, height);
    const QString shown =
        outputPath.isEmpty() ? QStringLiteral("標準出力") : QDir::toNativeSeparators(outputPath);
    const Cp932Bytes encoded = encodeWithinLimits(lines, projectFileLimits, shown);
    writeOutputBytes(encoded.bytes, outputPath);
    if (!encoded.replaced.isEmpty())
        reportError(replacedCharactersMessage(encoded.replaced));
}

SessionOptionsParser commonOptionsParser(const OptionRules &rules)
{
    return [rules](const QStringList &arguments, QString &error) -> std::optional<SessionOptions> {
        const auto parsed = parseArguments(sessionForm(rules), arguments, error);
        if (!parsed)
            return std::nullopt;
        return sessionOptionsOf(*parsed, rules);
    };
}

int runSessionCommand(const Subcommand &subcommand, const SessionCommand &command,
                      const QStringList &arguments)
{
    QString error;
    const std::optional<SessionOptions> options = command.parse(arguments, error);
    if (!options)
        return usageError(subcommand, error);
    if (options->help)
        return printUsage(subcommand);
    try {
        if (command.handOver)
            if (const std::optional<int> status = command.handOver())
                return *status;
    } catch (const Failure &failure) {
        return failureReported(failure);
    }
    Session session;
    const int prepared = prepareSession(*options, session);
    if (prepared == exitError)
        return exitError;
    if (prepared == exitCalculateFailed && !command.writesAfterFailedCalculate)
        return exitCalculateFailed;
    switch (command.staleResults) {
    case StaleResults::printed: break;
    case StaleResults::warned: resultsNotCurrent(*options, session); break;
    case StaleResults::refused:
        if (resultsNotCurrent(*options, session))
            return exitCalculateFailed;
        break;
    }
    try {
        const int written = command.write(session, *options);
        return written != exitSuccess ? written : prepared;
    } catch (const Failure &failure) {
        return failureReported(failure);
    }
}

void reportError(const QString &message)
{
    const QByteArray text = message.toUtf8() + '\n';
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stderr);
    std::fflush(stderr);
}

} // namespace karteno::cli
