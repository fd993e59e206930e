#include "core/report/resultsmatch.h"

#include "core/app/sessionmarks.h"
#include "core/calc/calculate.h"
#include "core/report/reportlayout.h"
#include "core/report/reportparameters.h"
#include "core/report/trainpage.h"

#include <QDateTime>
#include <QLocale>

namespace karteno {
namespace {

// What the sheet prints of a session, at one fixed clock: the date line is
// no result.
struct PrintedSheet {
    LayoutChoice layout;
    ReportParameters parameters;
    QStringList trainAppendix; // the texts of 付録 移動荷重, when a train is set

    bool operator==(const PrintedSheet &) const = default;
};

QStringList textsOf(const std::vector<GeneratedPage> &pages)
{
    QStringList texts;
    for (const GeneratedPage &page : pages)
        for (const PlacedText &text : page.texts)
            texts.append(text.text);
    return texts;
}

PrintedSheet printedSheet(const Session &session)
{
    static const QDateTime fixedClock(QDate(2000, 1, 1), QTime(0, 0));
    static const QLocale fixedLocale = QLocale::c();
    PrintedSheet sheet{
        chooseLayout(session.designCase), buildReportParameters(session, fixedClock, fixedLocale), {}};
    if (printsTrainPages(session))
        sheet.trainAppendix = textsOf(trainPages(session, sheet.parameters, pagesPerLayout + 1));
    return sheet;
}

// The window shows the state of the main window but for its size and the
// texts drawn onto the diagram.
bool showsTheSame(const MainState &calculated, const MainState &shown)
{
    MainState compared = calculated;
    compared.size = shown.size;
    compared.dimensionTexts = shown.dimensionTexts;
    return compared == shown;
}

enum class Compared { sheet, windowAndSheet };

bool matchesInputs(const Session &session, Compared compared)
{
    // A train changed since the results were calculated is an input changed.
    if (session.main.train != session.calculatedTrain)
        return false;
    Session calculated = session;
    if (!calculate(calculated))
        return false;
    if (compared == Compared::windowAndSheet && !showsTheSame(calculated.main, session.main))
        return false;
    return printedSheet(calculated) == printedSheet(session);
}

} // namespace

bool sheetMatchesInputs(const Session &session)
{
    return matchesInputs(session, Compared::sheet);
}

bool resultsMatchInputs(const Session &session)
{
    return matchesInputs(session, Compared::windowAndSheet);
}

ResultsNotice resultsNotice(const Session &session)
{
    if (!showsResults(session.main) || resultsMatchInputs(session))
        return ResultsNotice::none;
    return session.lastCalculateFailed ? ResultsNotice::calculateFailed : ResultsNotice::inputsChanged;
}

SheetResults sheetResults(const Session &session)
{
    if (sheetMatchesInputs(session))
        return SheetResults::current;
    if (!showsResults(session.main))
        return SheetResults::notCalculated;
    return session.lastCalculateFailed ? SheetResults::calculateFailed : SheetResults::inputsChanged;
}

} // namespace karteno
