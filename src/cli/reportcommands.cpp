// karteno-cli params and karteno-cli report: the 48 texts of the calculation
// sheet, and the sheet itself as a plain-text or PDF file.

#include "cli/clisession.h"
#include "cli/pdfhandover.h"
#include "cli/subcommands.h"

#include "core/calc/failure.h"
#include "core/report/appendixpage.h"
#include "core/report/currentpage.h"
#include "core/report/plaintextreport.h"
#include "core/report/reportlayout.h"
#include "core/report/reportparameters.h"
#include "core/report/trainpage.h"

#ifdef KARTENO_CLI_PDF
#include "paint/report/reportpainter.h"

#include <QGuiApplication>
#endif

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <vector>

using namespace Qt::StringLiterals;

namespace karteno::cli {
namespace {

enum class SheetFormat { PlainText, Pdf };

// The sheet that report writes: its form, its file, whether pages 3 and 4
// follow, and whether the train's appendix follows them when no train is set.
struct SheetRequest {
    SheetFormat format = SheetFormat::PlainText;
    QString path;
    bool withCurrentPage = false;
    bool withTrainPage = false;
};

// The sheet's own options beside the common ones.
const Option txtOption{u"--txt"_s, OptionValue::fileName};
const Option pdfOption{u"--pdf"_s, OptionValue::fileName};
const Option currentPageOption{u"--current"_s};    // pages 3 and 4, today's checks
const Option trainPageOption{u"--moving-loads"_s}; // the train's appendix without a train
const OptionRules sheetRules{.calculateOnRequest = true};

std::optional<SessionOptions> parseReportOptions(const QStringList &arguments, SheetRequest &sheet,
                                                 QString &error)
{
    const auto parsed =
        parseArguments(sessionForm(sheetRules, {txtOption, pdfOption, currentPageOption, trainPageOption}),
                       arguments, error);
    if (!parsed)
        return std::nullopt;
    const bool plainText = parsed->isSet(txtOption);
    if (plainText == parsed->isSet(pdfOption) && !parsed->helpAsked()) {
        error = plainText ? u"only one of --txt and --pdf may be given"_s
                          : u"one of --txt OUT.txt and --pdf OUT.pdf is needed"_s;
        return std::nullopt;
    }
    sheet = {plainText ? SheetFormat::PlainText : SheetFormat::Pdf,
             parsed->value(plainText ? txtOption : pdfOption), parsed->isSet(currentPageOption),
             parsed->isSet(trainPageOption)};
    return sessionOptionsOf(*parsed, sheetRules);
}

ReportParameters sheetParameters(const Session &session)
{
    return buildReportParameters(session, QDateTime::currentDateTime(), QLocale::system());
}

// The 48 texts, cr first, one "name=text" line each, LF line ends.
QByteArray parameterLines(const ReportParameters &parameters)
{
    QByteArray lines;
    for (const SheetParameter line : allSheetParameters)
        lines += (ReportParameters::name(line) + u'=' + parameters[line]).toUtf8() + '\n';
    return lines;
}

int runParams(const QStringList &arguments)
{
    SessionCommand params;
    params.parse = commonOptionsParser(sheetRules);
    params.write = [](const Session &session, const SessionOptions &) {
        writeOutputBytes(parameterLines(sheetParameters(session)), QString());
        return exitSuccess;
    };
    return runSessionCommand(paramsSubcommand(), params, arguments);
}

void writeSheet(const Session &session, const SheetRequest &sheet)
{
    const Layout &layout = reportLayout(chooseLayout(session.designCase));
    const ReportParameters parameters = sheetParameters(session);
    const AppendixChoice choice{sheet.withCurrentPage, sheet.withTrainPage, printsTrainPages(session)};
    const std::vector<GeneratedPage> currentChecks =
        choice.currentChecks ? currentChecksPages(session, parameters) : std::vector<GeneratedPage>();
    const std::vector<GeneratedPage> appendix =
        sheetAppendix(choice, &currentChecks, [&session, &parameters](int firstPage) {
            return trainPages(session, parameters, firstPage);
        });
    const std::vector<GeneratedPage> pages =
        sheetPages(layout, parameters, &appendix, 1, pagesPerLayout + static_cast<int>(appendix.size()));
    if (sheet.format == SheetFormat::PlainText) {
        writePlainTextReport(sheet.path, pages);
        return;
    }
#ifdef KARTENO_CLI_PDF
    writeReportPdf(sheet.path, pages, 1, {}, session.main.input(Input::title));
#else
    throw Failure(u"このプログラムは PDF を出力できません。"_s);
#endif
}

#if !defined(KARTENO_CLI_PDF) && defined(KARTENO_CLI_PDF_PROGRAM)
// The program that draws PDF sheets: beside this one, or in its folder
// relative to this program's own folder; empty when there is none.
QString pdfProgramPath()
{
    const QDir ownFolder(QCoreApplication::applicationDirPath());
    for (const QString &folder : {u"."_s, QStringLiteral(KARTENO_CLI_PDF_PROGRAM_FOLDER)}) {
        const QString path =
            QDir::cleanPath(ownFolder.filePath(folder + u'/' + QStringLiteral(KARTENO_CLI_PDF_PROGRAM)));
        if (QFileInfo(path).isExecutable())
            return path;
    }
    return QString();
}

// Runs the PDF program as "report ARGUMENTS..." in place of this run
// (pdfhandover.h) and gives its exit status. Throws Failure.
int handOverToPdfProgram(const QStringList &arguments)
{
    const QString path = pdfProgramPath();
    if (path.isEmpty())
        throw Failure(u"このプログラムは PDF を出力できません。"_s);
    return handOverToProgram(path, QStringList{u"report"_s} + arguments);
}
#endif

int runReport(const QStringList &arguments)
{
    SheetRequest sheet;
    SessionCommand report;
    report.parse = [&sheet](const QStringList &given, QString &error) {
        return parseReportOptions(given, sheet, error);
    };
#if !defined(KARTENO_CLI_PDF) && defined(KARTENO_CLI_PDF_PROGRAM)
    report.handOver = [&]() -> std::optional<int> {
        if (sheet.format != SheetFormat::Pdf)
            return std::nullopt;
        return handOverToPdfProgram(arguments);
    };
#endif
    // A sheet only of results that belong to the inputs: none after a failed
    // Calculate, none without --calc from a file whose results are not current.
    report.writesAfterFailedCalculate = false;
    report.staleResults = StaleResults::refused;
    report.write = [&sheet](const Session &session, const SessionOptions &) {
        writeSheet(session, sheet);
        return exitSuccess;
    };
    return runSessionCommand(reportSubcommand(), report, arguments);
}

bool drawsPdf(int argc, char **argv)
{
    if (argc < 2 || std::strcmp(argv[1], "report") != 0)
        return false;
    for (int k = 2; k < argc; ++k)
        if (std::strcmp(argv[k], "--pdf") == 0)
            return true;
    return false;
}

} // namespace

Subcommand paramsSubcommand()
{
    return {u"params"_s, u"IN.ktn [--calc] [--girder N] [--rail N] "_s + trainSynopsis, runParams,
            u"Prints the 48 texts of the calculation sheet as name=text lines.\n"_s + calcHelp + picksHelp +
                trainHelp +
                u"Without --calc the file is printed as it stands; when its results are not\n"
                "those of its inputs and today's data/te.txt, standard error says so.\n"
                "Exit status: 0 printed; 1 Calculate failed; 2 any other error.\n"_s};
}

Subcommand reportSubcommand()
{
    return {u"report"_s,
            u"IN.ktn [--calc] [--girder N] [--rail N] "_s + trainSynopsis +
                u" [--current] [--moving-loads] (--txt OUT.txt | --pdf OUT.pdf)"_s,
            runReport,
            u"Writes the calculation sheet as plain text or as an A4 PDF.\n"_s + calcHelp + picksHelp +
                trainHelp +
                u"  --current       add pages 3 and 4, today's checks beside check 7\n"
                "  --moving-loads  add the appendix 付録 移動荷重 for crane 1's two wheels a\n"
                "                  apart; with a train of moving loads it is always added\n"
                "  --txt OUT.txt   the plain-text sheet\n"
                "  --pdf OUT.pdf   the PDF sheet\n"
                "A sheet is written only of results that belong to the inputs: without\n"
                "--calc a file never calculated, or calculated with other inputs or another\n"
                "data/te.txt, is refused.\n"
                "Exit status: 0 written; 1 refused or Calculate failed (nothing written);\n"
                "2 any other error.\n"_s};
}

std::unique_ptr<QCoreApplication> createApplication(int &argc, char **argv)
{
#ifdef KARTENO_CLI_PDF
    // The PDF needs fonts, hence a GUI application; the command line shows
    // no window, so it needs no display either. On Windows Qt's own platform
    // needs none and has the system's fonts (its offscreen platform has none).
    if (drawsPdf(argc, argv)) {
#ifndef Q_OS_WIN
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
        return std::make_unique<QGuiApplication>(argc, argv);
    }
#else
    (void)drawsPdf;
#endif
    return std::make_unique<QCoreApplication>(argc, argv);
}

} // namespace karteno::cli
