// karteno-cli select: every girder of the list picked and calculated with the
// project's inputs, lightest first, the lightest that passes marked.

#include "cli/clisession.h"
#include "cli/subcommands.h"

#include "core/app/sectionselection.h"
#include "core/calc/failure.h"
#include "core/calc/judgement.h"
#include "core/calc/numbers.h"

#include <cstdio>

using namespace Qt::StringLiterals;

namespace karteno::cli {
namespace {

// select's own options beside the project file and --rail.
struct SelectOptions {
    bool csv = false;
    BendingMethod method = BendingMethod::old;
};

QStringList methodNames()
{
    QStringList names;
    for (const BendingMethod method : bendingMethods)
        names.append(bendingMethodName(method));
    return names;
}

// select's own options beside --rail.
const Option csvOption{u"--csv"_s};
const Option methodOption{u"--method"_s, OptionValue::choice, methodNames()};

// The session of select opens the file and picks the rail; it does not
// calculate: each girder is calculated on a copy of it.
std::optional<SessionOptions> parseSelectOptions(const QStringList &arguments, SelectOptions &own,
                                                 QString &error)
{
    const CommandLineForm form{projectFileOperand, {railOption, csvOption, methodOption}};
    const auto parsed = parseArguments(form, arguments, error);
    if (!parsed)
        return std::nullopt;
    own.csv = parsed->isSet(csvOption);
    if (parsed->isSet(methodOption))
        own.method = *bendingMethodNamed(parsed->value(methodOption));
    SessionOptions options;
    options.projectPath = parsed->operand;
    options.rail = parsed->entryNumber(railOption);
    options.calculate = false;
    options.help = parsed->helpAsked();
    return options;
}

QString csvField(const QString &text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n'))
        return text;
    return u'"' + QString(text).replace(u"\""_s, u"\"\""_s) + u'"';
}

// The row's judgement, OK or NG; empty for a girder that was not calculated.
QString rowJudgementText(const SectionRow &row)
{
    return row.ratios ? judgementText(row.passes()) : QString();
}

// OK or NG under a method that judges the plates; empty under check 7's own.
QString widthThicknessText(const SectionRow &row)
{
    if (!row.widthThicknessPasses)
        return QString();
    return judgementText(*row.widthThicknessPasses);
}

QStringList rowFields(const SectionRow &row)
{
    const bool calculated = row.ratios.has_value();
    return {QString::number(row.entry),
            row.name,
            row.weight,
            calculated ? ratioText(row.ratios->bending) : QString(),
            calculated ? ratioText(row.ratios->shear) : QString(),
            calculated ? ratioText(row.ratios->deflection) : QString(),
            rowJudgementText(row),
            row.lightest ? u"1"_s : u"0"_s,
            row.failure,
            calculated ? formatNumber(row.fb) : QString(),
            calculated ? (row.buckling ? u"1"_s : u"0"_s) : QString(),
            widthThicknessText(row)};
}

const QStringList columns{u"entry"_s,
                          u"name"_s,
                          u"w"_s,
                          u"bending_ratio"_s,
                          u"shear_ratio"_s,
                          u"deflection_ratio"_s,
                          u"judgement"_s,
                          u"lightest"_s,
                          u"error"_s,
                          u"fb"_s,
                          u"lb_over_maxlb"_s,
                          u"judgement_width_thickness"_s};

// The train's judgements on a girder: OK, NG, or empty when it has no results.
QString trainJudgementText(const SectionRow &row)
{
    if (!row.train)
        return QString();
    return judgementText(row.train->passes());
}

// With a train of moving loads set, a last column says what it makes of each
// girder (judgement counts it already).
QString csvTable(const SectionSelection &selection, bool withTrain)
{
    QStringList header = columns;
    if (withTrain)
        header.append(u"train_judgement"_s);
    QString text = header.join(u',') + u'\n';
    for (const SectionRow &row : selection.rows) {
        QStringList fields = rowFields(row);
        if (withTrain)
            fields.append(trainJudgementText(row));
        for (QString &field : fields)
            field = csvField(field);
        text += fields.join(u',') + u'\n';
    }
    return text;
}

// Columns padded to their widest text; the error, when there is one, last.
QString alignedTable(const SectionSelection &selection, BendingMethod method)
{
    const QStringList shown{u"entry"_s, u"name"_s,       u"w"_s,        u"bending"_s,
                            u"shear"_s, u"deflection"_s, u"judgement"_s};
    QList<QStringList> table{shown};
    for (const SectionRow &row : selection.rows)
        table.append(rowFields(row).mid(0, shown.size()));
    QList<qsizetype> widths(shown.size(), 0);
    for (const QStringList &line : table)
        for (qsizetype c = 0; c < line.size(); ++c)
            widths[c] = std::max(widths[c], line.at(c).size());
    QString text = u"rail: %1   method: %2\n"_s.arg(selection.rail, bendingMethodName(method));
    for (qsizetype r = 0; r < table.size(); ++r) {
        QString line;
        for (qsizetype c = 0; c < table.at(r).size(); ++c)
            line += table.at(r).at(c).leftJustified(widths[c] + 2);
        if (r > 0) {
            const SectionRow &row = selection.rows[static_cast<std::size_t>(r - 1)];
            if (row.lightest)
                line += u"<- lightest that passes"_s;
            else
                line += row.note();
        }
        text += line.trimmed() + u'\n';
    }
    return text;
}

// The table of every girder; exitCalculateFailed when none calculated. Throws
// Failure.
int printSelection(const Session &session, const SelectOptions &options)
{
    if (session.main.girderPick.items.isEmpty())
        throw Failure(u"karteno-cli select: the girder list is empty"_s);
    const SectionSelection selection = selectSections(session, options.method);
    const QString table = options.csv ? csvTable(selection, session.main.train.isSet())
                                      : alignedTable(selection, options.method);
    std::fputs(table.toUtf8().constData(), stdout);
    if (selection.everyEntryFailed()) {
        const SectionRow &first = selection.rows.front();
        reportError(first.calculateFailure ? first.calculateFailure->lines() : first.failure);
        return exitCalculateFailed;
    }
    return exitSuccess;
}

int runSelect(const QStringList &arguments)
{
    SelectOptions own;
    SessionCommand select;
    select.parse = [&own](const QStringList &given, QString &error) {
        return parseSelectOptions(given, own, error);
    };
    // Each girder is calculated on its own; the file's results are not printed.
    select.staleResults = StaleResults::printed;
    select.write = [&own](const Session &session, const SessionOptions &) {
        return printSelection(session, own);
    };
    return runSessionCommand(selectSubcommand(), select, arguments);
}

} // namespace

Subcommand selectSubcommand()
{
    return {u"select"_s, u"IN.ktn [--rail N] [--csv] [--method old|notification|aij2005]"_s, runSelect,
            u"Picks and calculates every girder of the list with the project's inputs and\n"
            "prints them lightest first; the lightest that passes is marked. With a train\n"
            "of moving loads in the file, a girder passes only when the train's three\n"
            "judgements pass too (the CSV then ends with train_judgement).\n"
            "  --rail N        pick entry N of the rail list (from 0) first\n"
            "  --csv           UTF-8 CSV instead of the aligned table\n"
            "  --method M      the allowable bending stress of the bending ratio: old\n"
            "                  (check 7's own, the default), notification or aij2005\n"
            "Exit status: 0 the table was made; 1 Calculate failed for every girder;\n"
            "2 any other error.\n"_s};
}

} // namespace karteno::cli
