#include "cli/clisession.h"

#include "app/startfolder.h"
#include "app/windowsize.h"
#include "calc/calculate.h"
#include "calc/failure.h"
#include "project/projectfile.h"
#include "refdata/memberpick.h"
#include "refdata/safefile.h"
#include "refdata/textfile.h"

#include <QDir>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace karteno::cli {
namespace {

// A position given on the command line: decimal digits only.
std::optional<int> parsePosition(const QString &text)
{
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    return text.toInt();
}

} // namespace

std::optional<SessionOptions> parseSessionOptions(const QStringList &arguments, const OptionRules &rules,
                                                  QString &error)
{
    SessionOptions options;
    options.calculate = !rules.calculateOnRequest;
    bool haveProject = false;
    bool haveOutput = false;
    bool haveCalc = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        const auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= arguments.size()) {
                error = QStringLiteral("%1 needs a value").arg(argument);
                return std::nullopt;
            }
            return arguments.at(++i);
        };
        if (argument == u"--girder" || argument == u"--rail") {
            std::optional<int> &pick = argument == u"--girder" ? options.girder : options.rail;
            const auto text = value();
            if (!text)
                return std::nullopt;
            if (pick) {
                error = QStringLiteral("%1 given twice").arg(argument);
                return std::nullopt;
            }
            pick = parsePosition(*text);
            if (!pick) {
                error = QStringLiteral("%1 needs an entry number from 0, not '%2'")
                            .arg(argument, quotedText(*text));
                return std::nullopt;
            }
        } else if (argument == u"-o") {
            const auto text = value();
            if (!text)
                return std::nullopt;
            if (haveOutput || text->isEmpty()) {
                error =
                    haveOutput ? QStringLiteral("-o given twice") : QStringLiteral("-o needs a file name");
                return std::nullopt;
            }
            haveOutput = true;
            options.outputPath = *text;
        } else if (argument == u"--calc" && rules.calculateOnRequest) {
            if (haveCalc) {
                error = QStringLiteral("--calc given twice");
                return std::nullopt;
            }
            haveCalc = true;
            options.calculate = true;
        } else if (argument.startsWith(u'-') && argument.size() > 1) {
            error = QStringLiteral("unknown option %1").arg(quotedText(argument));
            return std::nullopt;
        } else if (haveProject) {
            error = QStringLiteral("only one project file may be given");
            return std::nullopt;
        } else {
            if (argument.isEmpty()) {
                error = QStringLiteral("the project file name is empty");
                return std::nullopt;
            }
            haveProject = true;
            options.projectPath = argument;
        }
    }
    if (!haveProject) {
        error = QStringLiteral("no project file given");
        return std::nullopt;
    }
    return options;
}

int prepareSession(const SessionOptions &options, Session &session)
{
    const StartFolder start = startFolderOfThisRun();
    for (const QString &message : start.messages + startUp(session, start.path))
        reportError(message);
    try {
        readProjectFile(options.projectPath, session.main, session.designCase);
        session.projectFileName = options.projectPath;
        if (options.rail)
            pickRail(session.startDirectory, session.lists, session.main, session.designCase, *options.rail);
        if (options.girder)
            pickGirder(session.startDirectory, session.lists, session.main, session.designCase,
                       *options.girder);
    } catch (const Failure &failure) {
        reportError(failure.message());
        return exitError;
    }
    if (options.calculate) {
        const CalculateResult result = runCalculate(session);
        if (!result) {
            reportError(calculateFailureMessage);
            reportError(calculateFailureText(result.failure));
            return exitCalculateFailed;
        }
    }
    return exitSuccess;
}

void warnWhenNoResults(const SessionOptions &options, const Session &session)
{
    if (!options.calculate && !showsJudgements(session.main))
        reportError(
            QStringLiteral("計算結果がありません（ファイルに ⑥ たわみと ⑦ 断面算定の判定がありません）。"
                           "--calc を付けると計算してから出力します。"));
}

namespace {

Failure standardOutputFailure(int error)
{
    return Failure(QStringLiteral("標準出力に書き込めません。") +
                   (error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : QString()));
}

void writeToStandardOutput(QByteArrayView bytes)
{
    errno = 0;
    const auto size = static_cast<std::size_t>(bytes.size());
    if (std::fwrite(bytes.data(), 1, size, stdout) != size)
        throw standardOutputFailure(errno);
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

int writeProjectOutput(const Session &session, const QString &outputPath)
{
    try {
        const int height = headlessOuterHeight(WindowSize::Expanded);
        const QStringList lines = projectFileLines(session.main, session.designCase, height);
        QList<char32_t> replaced;
        writeOutput(outputPath, [&](const ByteSink &sink) { replaced = encodeCp932Lines(lines, sink); });
        if (!replaced.isEmpty())
            reportError(replacedCharactersMessage(replaced));
    } catch (const Failure &failure) {
        reportError(failure.message());
        return exitError;
    }
    return exitSuccess;
}

void reportError(const QString &message)
{
    const QByteArray text = message.toUtf8() + '\n';
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stderr);
    std::fflush(stderr);
}

} // namespace karteno::cli
