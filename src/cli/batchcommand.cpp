// karteno-cli batch: many cases in one run. Each row of a UTF-8 CSV table is
// one case: its inputs are typed into the fields of a copy of the started
// session, the rail and the girder are picked, and Calculate runs, as `calc`
// does for a project file. Each case gives one output row with its inputs,
// the result fields as the window shows them, the ratios and judgements of
// checks 6 and 7, and the message of a case that failed.

#include "cli/casetable.h"
#include "cli/clisession.h"
#include "cli/subcommands.h"

#include "app/startfolder.h"
#include "calc/calculate.h"
#include "calc/checkratios.h"
#include "calc/failure.h"
#include "calc/numbers.h"
#include "refdata/memberpick.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace karteno::cli {
namespace {

// ---- The columns

enum class InputKind {
    label,       // free text copied to the output
    number,      // a number typed into an edit field
    text,        // any text typed into an edit field
    tableBox,    // CheckBox1: 1 or 0
    girder,      // the girder pick: a name of the list, or its entry number
    rail,        // the rail pick
    coefficient, // a line of the coefficient list, in place of the file's
};

struct InputColumn {
    QString name;
    InputKind kind;
    int target = 0; // the edit field, or the coefficient line
    bool required = false;
    QString unit;
    QString meaning;
};

const std::vector<InputColumn> &inputColumns()
{
    static const std::vector<InputColumn> columns{
        {u"case"_s, InputKind::label, 0, false, {}, u"the case's name, copied to the output"_s},
        {u"G"_s, InputKind::number, 1, true, u"kN"_s, u"crane self weight"_s},
        {u"g"_s, InputKind::number, 2, true, u"kN"_s, u"hoist self weight"_s},
        {u"W"_s, InputKind::number, 3, true, u"kN"_s, u"lifted load"_s},
        {u"L"_s, InputKind::number, 4, true, u"m"_s, u"distance between the girder supports"_s},
        {u"l"_s, InputKind::number, 5, true, u"m"_s, u"crane span"_s},
        {u"a"_s, InputKind::number, 6, true, u"m"_s, u"saddle wheel base"_s},
        {u"b"_s, InputKind::number, 7, true, u"m"_s, u"hook approach"_s},
        {u"Ci"_s, InputKind::number, 11, true, {}, u"seismic storey shear coefficient"_s},
        {u"lb"_s, InputKind::number, 12, true, u"m"_s, u"lateral buckling length"_s},
        {u"table"_s, InputKind::tableBox, 0, false, u"0/1"_s,
         u"1: the maximum wheel load is P (the table check box)"_s},
        {u"P"_s, InputKind::number, 10, false, u"kN"_s, u"maximum wheel load, read only with table=1"_s},
        {u"girder"_s,
         InputKind::girder,
         0,
         true,
         {},
         u"girder section: its name in the list, or its entry number from 0"_s},
        {u"rail"_s,
         InputKind::rail,
         0,
         true,
         {},
         u"rail: its name in the list, or its entry number from 0"_s},
        {u"title"_s, InputKind::text, 13, false, {}, u"title of the case"_s},
        {u"impact_factor"_s, InputKind::coefficient, 0, false, {}, u"impact coefficient i"_s},
        {u"braking_factor"_s, InputKind::coefficient, 1, false, {}, u"braking force coefficient"_s},
        {u"lateral_factor"_s,
         InputKind::coefficient,
         2,
         false,
         {},
         u"perpendicular horizontal force coefficient"_s},
        {u"deflection_limit"_s, InputKind::coefficient, 3, false, {}, u"n of the deflection limit L/n"_s},
        {u"F"_s, InputKind::coefficient, 4, false, u"N/mm2"_s, u"base strength"_s},
        {u"E"_s, InputKind::coefficient, 5, false, u"kN/cm2"_s, u"Young's modulus"_s},
    };
    return columns;
}

// An output column past the inputs: a result field of the main window (its
// text as shown), or one of the values after them.
struct OutputColumn {
    QString name;
    int panel = 0; // the result field, 0 for the columns after them
    QString unit;
    QString meaning;
};

const std::vector<OutputColumn> &outputColumns()
{
    static const std::vector<OutputColumn> columns{
        {u"girder_weight"_s, 0, u"kN/m"_s, u"the girder's self weight, as its pick writes it"_s},
        {u"rail_weight"_s, 0, u"kN/m"_s, u"the rail's self weight, as its pick writes it"_s},
        {u"Pa"_s, 1, u"kN"_s, u"(1) maximum wheel load"_s},
        {u"Pb"_s, 2, u"kN"_s, u"(1) wheel load on the opposite rail"_s},
        {u"Mmax"_s, 3, u"kNm"_s, u"(2) maximum bending moment of the girder"_s},
        {u"Rmax"_s, 4, u"kN"_s, u"(2) maximum support reaction"_s},
        {u"travel_Rmax"_s, 33, u"kN"_s, u"(3) column reaction, travel direction"_s},
        {u"travel_H"_s, 34, u"kN"_s, u"(3) braking horizontal force"_s},
        {u"lateral_Rmax"_s, 6, u"kN"_s, u"(4) column reaction, perpendicular direction"_s},
        {u"lateral_H"_s, 7, u"kN"_s, u"(4) perpendicular horizontal force"_s},
        {u"lateral_My"_s, 8, u"kNm"_s, u"(4) weak-axis moment"_s},
        {u"seismic_Rmax"_s, 9, u"kN"_s, u"(5) column reaction under seismic force"_s},
        {u"seismic_H"_s, 10, u"kN"_s, u"(5) seismic horizontal force H'"_s},
        {u"seismic_My"_s, 25, u"kNm"_s, u"(5) weak-axis moment"_s},
        {u"delta1"_s, 11, u"cm"_s, u"(6) deflection from the wheel loads"_s},
        {u"delta2"_s, 12, u"cm"_s, u"(6) deflection from the dead load"_s},
        {u"delta"_s, 13, u"cm"_s, u"(6) deflection"_s},
        {u"L_over_delta"_s, 14, {}, u"(6) the denominator of L / delta = 1 / ..."_s},
        {u"sigma_x"_s, 17, u"kN/cm2"_s, u"(7) strong-axis bending stress"_s},
        {u"fb"_s, 18, u"kN/cm2"_s, u"(7) allowable bending stress of sigma_x"_s},
        {u"sigma_y"_s, 19, u"kN/cm2"_s, u"(7) weak-axis bending stress"_s},
        {u"ft"_s, 20, u"kN/cm2"_s, u"(7) allowable bending stress of sigma_y"_s},
        {u"Q"_s, 26, u"kN"_s, u"(7) shear force"_s},
        {u"web_t"_s, 27, u"cm"_s, u"(7) web thickness t"_s},
        {u"web_H"_s, 28, u"cm"_s, u"(7) girder depth H"_s},
        {u"tau"_s, 29, u"kN/cm2"_s, u"(7) shear stress"_s},
        {u"fs"_s, 31, u"kN/cm2"_s, u"(7) allowable shear stress"_s},
        {u"deflection_ratio"_s, 0, {}, u"delta / (L / deflection_limit), L in cm"_s},
        {u"bending_ratio"_s, 0, {}, u"sigma_x/fb + sigma_y/ft"_s},
        {u"shear_ratio"_s, 0, {}, u"tau / fs"_s},
        {u"deflection_judgement"_s, 0, {}, u"OK or NG, as the window judges (6)"_s},
        {u"bending_judgement"_s, 0, {}, u"OK or NG, as the window judges (7) in bending"_s},
        {u"shear_judgement"_s, 0, {}, u"OK or NG, as the window judges (7) in shear"_s},
        {u"error"_s, 0, {}, u"why the case has no results; empty when it was calculated"_s},
    };
    return columns;
}

QString columnLines(const QString &name, const QString &unit, const QString &meaning)
{
    return u"  %1 %2 %3\n"_s.arg(name, -22).arg(unit.isEmpty() ? u"-"_s : unit, -7).arg(meaning);
}

QString helpText()
{
    QString text = u"usage: karteno-cli batch CASES.csv [-o RESULTS.csv]\n\n"
                   "Runs every row of CASES.csv as one case: start-up once from the current folder,\n"
                   "then for each row its inputs typed in, the rail and the girder picked, and\n"
                   "Calculate. CASES.csv is UTF-8 text with a header row that names its columns\n"
                   "(in any order; names are case-sensitive). An empty cell is an empty field.\n"
                   "Writes one UTF-8 CSV row per case to RESULTS.csv, or to standard output.\n"
                   "Exit status: 0 every case calculated; 1 a case has an error (its row says\n"
                   "which, the others are written all the same); 2 CASES.csv is no CSV table,\n"
                   "cannot be read, or RESULTS.csv cannot be written.\n\n"
                   "Input columns (* required; the coefficients default to data/te.txt):\n"_s;
    for (const InputColumn &column : inputColumns())
        text +=
            columnLines(column.name + (column.required ? u" *"_s : QString()), column.unit, column.meaning);
    text += u"\nOutput columns: the input columns in the order above (girder and rail by\n"
            "their names, the coefficients as used), then:\n"_s;
    for (const OutputColumn &column : outputColumns())
        text += columnLines(column.name, column.unit, column.meaning);
    return text;
}

void appendCsvRow(QString &out, const QStringList &fields)
{
    for (qsizetype k = 0; k < fields.size(); ++k) {
        if (k > 0)
            out += u',';
        out += csvField(fields.at(k));
    }
    out += u'\n';
}

// ---- The cases

// Where each input column stands in the table's rows (-1: not there), and
// what is wrong with the header for every row.
struct HeaderMap {
    std::vector<qsizetype> positions; // by inputColumns()
    QString error;
};

HeaderMap mapHeader(const QStringList &header)
{
    const std::vector<InputColumn> &columns = inputColumns();
    HeaderMap map;
    map.positions.assign(columns.size(), -1);
    QStringList problems;
    for (qsizetype k = 0; k < header.size(); ++k) {
        const auto found = std::find_if(columns.begin(), columns.end(), [&](const InputColumn &column) {
            return column.name == header.at(k);
        });
        if (found == columns.end()) {
            problems.append(u"unknown column '%1'"_s.arg(quotedText(header.at(k))));
            continue;
        }
        qsizetype &position = map.positions[static_cast<std::size_t>(found - columns.begin())];
        if (position >= 0)
            problems.append(u"column '%1' given twice"_s.arg(quotedText(header.at(k))));
        position = k;
    }
    for (std::size_t c = 0; c < columns.size(); ++c)
        if (columns[c].required && map.positions[c] < 0)
            problems.append(u"missing column '%1'"_s.arg(columns[c].name));
    map.error = problems.join(u"; "_s);
    return map;
}

bool anyKnownColumn(const HeaderMap &map)
{
    return std::any_of(map.positions.begin(), map.positions.end(), [](qsizetype p) { return p >= 0; });
}

// The position in a pick list of a name, or of an entry number written in
// decimal digits. Throws Failure.
int pickPosition(const QStringList &items, const QString &given, const QString &what)
{
    const qsizetype byName = items.indexOf(given);
    if (byName >= 0)
        return static_cast<int>(byName);
    const bool digits =
        !given.isEmpty() && given.size() <= 9 &&
        std::all_of(given.begin(), given.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!digits)
        throw Failure(u"unknown %1 '%2'"_s.arg(what, quotedText(given)));
    const int entry = given.toInt();
    if (entry >= items.size())
        throw Failure(u"no %1 entry %2 (the list has %3)"_s.arg(what, given).arg(items.size()));
    return entry;
}

// The place of the first input column of a kind.
qsizetype inputIndex(InputKind kind)
{
    const std::vector<InputColumn> &columns = inputColumns();
    return std::find_if(columns.begin(), columns.end(),
                        [&](const InputColumn &c) { return c.kind == kind; }) -
           columns.begin();
}

// Types one row (its texts by inputColumns()) into a copy of the started
// session, picks the rail, then the girder, and calculates. Throws Failure
// with the message of the first step that failed.
void runCase(const QStringList &given, Session &session)
{
    const std::vector<InputColumn> &columns = inputColumns();
    bool table = false;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const InputColumn &column = columns[c];
        const QString &text = given.at(static_cast<qsizetype>(c));
        switch (column.kind) {
        case InputKind::label:
        case InputKind::girder:
        case InputKind::rail: break;
        case InputKind::number:
        case InputKind::coefficient:
            if (!text.isEmpty() && !isNumber(text))
                throw Failure(u"%1: '%2' is not a number"_s.arg(column.name, quotedText(text)));
            if (column.kind == InputKind::number) {
                session.main.edit(column.target) = text;
            } else if (!text.isEmpty()) {
                QStringList &lines = session.lists.coefficientList;
                while (lines.size() <= column.target)
                    lines.append(QString());
                lines[column.target] = text;
            }
            break;
        case InputKind::text: session.main.edit(column.target) = text; break;
        case InputKind::tableBox:
            if (!text.isEmpty() && text != u"0" && text != u"1")
                throw Failure(u"table: '%1' is neither 0 nor 1"_s.arg(quotedText(text)));
            table = text == u"1";
            break;
        }
    }
    // P stands in a field that only the table check box shows.
    setCheckBox1(session.main, table);
    if (!table)
        session.main.edit(inputs::tableWheelLoad).clear();
    const int rail =
        pickPosition(session.main.comboBox2.items, given.at(inputIndex(InputKind::rail)), u"rail"_s);
    const int girder =
        pickPosition(session.main.comboBox1.items, given.at(inputIndex(InputKind::girder)), u"girder"_s);
    pickRail(session.startDirectory, session.lists, session.main, session.designCase, rail);
    pickGirder(session.startDirectory, session.lists, session.main, session.designCase, girder);
    if (const CalculateResult result = runCalculate(session); !result)
        throw Failure(calculateFailureMessage + u"（"_s + calculateFailureText(result.failure) + u"）"_s);
}

QString judgementText(bool passes)
{
    return passes ? u"OK"_s : u"NG"_s;
}

// The result columns of a calculated case.
QStringList resultFields(const Session &session)
{
    const CheckRatios ratios = checkRatios(session.main, session.designCase);
    QStringList fields{session.main.edit(inputs::girderWeight), session.main.edit(inputs::railWeight)};
    for (const OutputColumn &column : outputColumns())
        if (column.panel > 0)
            fields.append(session.main.panel(column.panel));
    fields += {ratioText(ratios.deflection),
               ratioText(ratios.bending),
               ratioText(ratios.shear),
               judgementText(ratios.deflectionPasses),
               judgementText(ratios.bendingPasses),
               judgementText(ratios.shearPasses),
               QString()};
    Q_ASSERT(fields.size() == static_cast<qsizetype>(outputColumns().size()));
    return fields;
}

// The output row of one case: its inputs, then its results or its error.
QStringList caseRow(const QStringList &row, const HeaderMap &map, qsizetype headerSize,
                    const Session &started)
{
    QStringList inputs;
    for (const qsizetype position : map.positions)
        inputs.append(position >= 0 ? row.value(position) : QString());
    QString error = map.error;
    if (error.isEmpty() && row.size() != headerSize)
        error = u"the row has %1 fields, the header %2"_s.arg(row.size()).arg(headerSize);
    Session session = started;
    if (error.isEmpty()) {
        try {
            runCase(inputs, session);
        } catch (const Failure &failure) {
            error = failure.message();
        }
    }
    const std::vector<InputColumn> &columns = inputColumns();
    for (std::size_t c = 0; c < columns.size(); ++c)
        if (columns[c].kind == InputKind::coefficient)
            inputs[static_cast<qsizetype>(c)] = session.lists.coefficientList.value(columns[c].target);
    if (error.isEmpty()) {
        inputs[inputIndex(InputKind::girder)] = session.main.comboBox1.text;
        inputs[inputIndex(InputKind::rail)] = session.main.comboBox2.text;
        return inputs + resultFields(session);
    }
    QStringList empty(static_cast<qsizetype>(outputColumns().size()) - 1);
    return inputs + empty + QStringList{error};
}

// ---- The command

struct BatchOptions {
    QString casesPath;
    QString outputPath;
    bool help = false;
};

std::optional<BatchOptions> parseBatchOptions(const QStringList &arguments, QString &error)
{
    BatchOptions options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == u"--help" || argument == u"-h") {
            options.help = true;
        } else if (argument == u"-o") {
            if (i + 1 >= arguments.size() || arguments.at(i + 1).isEmpty()) {
                error = u"-o needs a file name"_s;
                return std::nullopt;
            }
            if (!options.outputPath.isEmpty()) {
                error = u"-o given twice"_s;
                return std::nullopt;
            }
            options.outputPath = arguments.at(++i);
        } else if (argument.startsWith(u'-') && argument.size() > 1) {
            error = u"unknown option %1"_s.arg(argument);
            return std::nullopt;
        } else if (!options.casesPath.isEmpty()) {
            error = u"only one case table may be given"_s;
            return std::nullopt;
        } else if (argument.isEmpty()) {
            error = u"the case table's file name is empty"_s;
            return std::nullopt;
        } else {
            options.casesPath = argument;
        }
    }
    if (!options.help && options.casesPath.isEmpty()) {
        error = u"no case table given"_s;
        return std::nullopt;
    }
    return options;
}

std::optional<CsvTable> readCaseTable(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reportError(
            u"ファイル %1 は開けません。 %2 "_s.arg(QDir::toNativeSeparators(path), file.errorString()));
        return std::nullopt;
    }
    QString error;
    auto table = parseCsv(file.readAll(), error);
    if (!table) {
        reportError(
            u"karteno-cli batch: %1 is no CSV case table: %2"_s.arg(QDir::toNativeSeparators(path), error));
        return std::nullopt;
    }
    return table;
}

int runBatch(const QStringList &arguments)
{
    QString error;
    const auto options = parseBatchOptions(arguments, error);
    if (!options)
        return usageError(batchSubcommand(), error);
    if (options->help) {
        std::fputs(helpText().toUtf8().constData(), stdout);
        return exitSuccess;
    }
    const auto table = readCaseTable(options->casesPath);
    if (!table)
        return exitError;
    const HeaderMap map = mapHeader(table->header);
    if (!anyKnownColumn(map)) {
        reportError(
            u"karteno-cli batch: %1 is no CSV case table: its first row names none of the columns "
            "(karteno-cli batch --help lists them)"_s.arg(QDir::toNativeSeparators(options->casesPath)));
        return exitError;
    }
    Session started;
    const StartFolder start = startFolderOfThisRun();
    for (const QString &message : start.messages + startUp(started, start.path))
        reportError(message);

    QStringList header;
    for (const InputColumn &column : inputColumns())
        header.append(column.name);
    for (const OutputColumn &column : outputColumns())
        header.append(column.name);
    QString out;
    appendCsvRow(out, header);
    bool anyError = false;
    for (const QStringList &row : table->rows) {
        const QStringList fields = caseRow(row, map, table->header.size(), started);
        anyError = anyError || !fields.back().isEmpty();
        appendCsvRow(out, fields);
    }
    try {
        writeOutputBytes(out.toUtf8(), options->outputPath);
    } catch (const Failure &failure) {
        reportError(failure.message());
        return exitError;
    }
    return anyError ? exitCalculateFailed : exitSuccess;
}

} // namespace

Subcommand batchSubcommand()
{
    return {u"batch"_s, u"CASES.csv [-o RESULTS.csv] (--help lists the columns)"_s, runBatch};
}

} // namespace karteno::cli
