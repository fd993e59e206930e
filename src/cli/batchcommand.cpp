// karteno-cli batch: many cases in one run. Each row of a UTF-8 CSV table is
// one case: its inputs are typed into the fields of a copy of the started
// session, the rail and the girder are picked, and Calculate runs, as `calc`
// does for a project file. Each case gives one output row with its inputs,
// the result fields as the window shows them, the ratios and judgements of
// checks 6 and 7, the results of the train of moving loads, and the message
// of a case that failed.

#include "cli/casetable.h"
#include "cli/clisession.h"
#include "cli/subcommands.h"

#include "core/app/startfolder.h"
#include "core/calc/calculate.h"
#include "core/calc/checkratios.h"
#include "core/calc/failure.h"
#include "core/calc/judgement.h"
#include "core/calc/numbers.h"
#include "core/calc/train.h"
#include "core/refdata/memberpick.h"
#include "core/refdata/regularfile.h"

#include <QDir>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <variant>
#include <vector>

using namespace Qt::StringLiterals;

namespace karteno::cli {
namespace {

// ---- The columns

enum class InputKind {
    label,       // free text copied to the output
    number,      // a number typed into an edit field
    text,        // any text typed into an edit field
    tableBox,    // the check box of the table wheel load: 1 or 0
    girder,      // the girder pick: a name of the list, or its entry number
    rail,        // the rail pick
    coefficient, // a line of the coefficient list, in place of the file's
    train,       // a text of the train of moving loads
};

struct InputColumn {
    QString name;
    InputKind kind;
    // The input field, the coefficient line, or the train's field.
    std::variant<std::monostate, Input, Coefficient, TrainField> target;
    bool required = false;
    QString unit;
    QString meaning;
};

const std::vector<InputColumn> &inputColumns()
{
    static const std::vector<InputColumn> columns{
        {u"case"_s, InputKind::label, {}, false, {}, u"the case's name, copied to the output"_s},
        {u"G"_s, InputKind::number, Input::craneWeight, true, u"kN"_s, u"crane self weight"_s},
        {u"g"_s, InputKind::number, Input::hoistWeight, true, u"kN"_s, u"hoist self weight"_s},
        {u"W"_s, InputKind::number, Input::liftedLoad, true, u"kN"_s, u"lifted load"_s},
        {u"L"_s, InputKind::number, Input::girderSpan, true, u"m"_s,
         u"distance between the girder supports"_s},
        {u"l"_s, InputKind::number, Input::craneSpan, true, u"m"_s, u"crane span"_s},
        {u"a"_s, InputKind::number, Input::wheelBase, true, u"m"_s, u"saddle wheel base"_s},
        {u"b"_s, InputKind::number, Input::hookApproach, true, u"m"_s, u"hook approach"_s},
        {u"Ci"_s,
         InputKind::number,
         Input::seismicCoefficient,
         true,
         {},
         u"seismic storey shear coefficient"_s},
        {u"lb"_s, InputKind::number, Input::bucklingLength, true, u"m"_s, u"lateral buckling length"_s},
        {u"table"_s,
         InputKind::tableBox,
         {},
         false,
         u"0/1"_s,
         u"1: the maximum wheel load is P (the table check box)"_s},
        {u"P"_s, InputKind::number, Input::tableWheelLoad, false, u"kN"_s,
         u"maximum wheel load, read only with table=1"_s},
        {u"girder"_s,
         InputKind::girder,
         {},
         true,
         {},
         u"girder section: its name in the list, or its entry number from 0"_s},
        {u"rail"_s,
         InputKind::rail,
         {},
         true,
         {},
         u"rail: its name in the list, or its entry number from 0"_s},
        {u"title"_s, InputKind::text, Input::title, false, {}, u"title of the case"_s},
        {u"impact_factor"_s,
         InputKind::coefficient,
         Coefficient::impactFactor,
         false,
         {},
         u"impact coefficient i"_s},
        {u"braking_factor"_s,
         InputKind::coefficient,
         Coefficient::brakingFactor,
         false,
         {},
         u"braking force coefficient"_s},
        {u"lateral_factor"_s,
         InputKind::coefficient,
         Coefficient::lateralFactor,
         false,
         {},
         u"perpendicular horizontal force coefficient"_s},
        {u"deflection_limit"_s,
         InputKind::coefficient,
         Coefficient::deflectionLimit,
         false,
         {},
         u"n of the deflection limit L/n"_s},
        {u"F"_s, InputKind::coefficient, Coefficient::baseStrength, false, u"N/mm2"_s, u"base strength"_s},
        {u"E"_s, InputKind::coefficient, Coefficient::youngModulus, false, u"kN/cm2"_s, u"Young's modulus"_s},
        {u"wheel_offsets"_s, InputKind::train, TrainField::crane1Offsets, false, u"m"_s,
         u"crane 1's wheel offsets from its first wheel, separated by blanks; empty: two wheels a apart"_s},
        {u"crane2_P"_s, InputKind::train, TrainField::crane2Load, false, u"kN"_s,
         u"crane 2 behind crane 1: its maximum wheel load, without impact"_s},
        {u"crane2_offsets"_s, InputKind::train, TrainField::crane2Offsets, false, u"m"_s,
         u"crane 2's wheel offsets (required with crane2_P)"_s},
        {u"crane_gap"_s, InputKind::train, TrainField::craneGap, false, u"m"_s,
         u"from crane 1's last wheel to crane 2's first, buffers touching (required with crane2_P)"_s},
    };
    return columns;
}

// The train's columns that must stand beside crane2_P.
bool goesWithCrane2Load(const InputColumn &column)
{
    return column.kind == InputKind::train &&
           (std::get<TrainField>(column.target) == TrainField::crane2Offsets ||
            std::get<TrainField>(column.target) == TrainField::craneGap);
}

// An output column past the inputs: a result field of the main window (its
// text as shown), or one of the values after them.
struct OutputColumn {
    QString name;
    std::optional<Result> field; // the result field, none for the columns after them
    QString unit;
    QString meaning;
};

const std::vector<OutputColumn> &outputColumns()
{
    static const std::vector<OutputColumn> columns{
        {u"girder_weight"_s, {}, u"kN/m"_s, u"the girder's self weight, as its pick writes it"_s},
        {u"rail_weight"_s, {}, u"kN/m"_s, u"the rail's self weight, as its pick writes it"_s},
        {u"Pa"_s, Result::Pa, u"kN"_s, u"(1) maximum wheel load"_s},
        {u"Pb"_s, Result::Pb, u"kN"_s, u"(1) wheel load on the opposite rail"_s},
        {u"Mmax"_s, Result::Mmax, u"kNm"_s, u"(2) maximum bending moment of the girder"_s},
        {u"Rmax"_s, Result::Rmax, u"kN"_s, u"(2) maximum support reaction"_s},
        {u"travel_Rmax"_s, Result::brakingRmax, u"kN"_s, u"(3) column reaction, travel direction"_s},
        {u"travel_H"_s, Result::brakingH, u"kN"_s, u"(3) braking horizontal force"_s},
        {u"lateral_Rmax"_s, Result::lateralRmax, u"kN"_s, u"(4) column reaction, perpendicular direction"_s},
        {u"lateral_H"_s, Result::lateralH, u"kN"_s, u"(4) perpendicular horizontal force"_s},
        {u"lateral_My"_s, Result::lateralMy, u"kNm"_s, u"(4) weak-axis moment"_s},
        {u"seismic_Rmax"_s, Result::seismicRmax, u"kN"_s, u"(5) column reaction under seismic force"_s},
        {u"seismic_H"_s, Result::seismicH, u"kN"_s, u"(5) seismic horizontal force H'"_s},
        {u"seismic_My"_s, Result::seismicMy, u"kNm"_s, u"(5) weak-axis moment"_s},
        {u"delta1"_s, Result::delta1, u"cm"_s, u"(6) deflection from the wheel loads"_s},
        {u"delta2"_s, Result::delta2, u"cm"_s, u"(6) deflection from the dead load"_s},
        {u"delta"_s, Result::delta, u"cm"_s, u"(6) deflection"_s},
        {u"L_over_delta"_s, Result::spanRatio, {}, u"(6) the denominator of L / delta = 1 / ..."_s},
        {u"sigma_x"_s, Result::sigmaX, u"kN/cm2"_s, u"(7) strong-axis bending stress"_s},
        {u"fb"_s, Result::fb, u"kN/cm2"_s, u"(7) allowable bending stress of sigma_x"_s},
        {u"sigma_y"_s, Result::sigmaY, u"kN/cm2"_s, u"(7) weak-axis bending stress"_s},
        {u"ft"_s, Result::ft, u"kN/cm2"_s, u"(7) allowable bending stress of sigma_y"_s},
        {u"Q"_s, Result::shearQ, u"kN"_s, u"(7) shear force"_s},
        {u"web_t"_s, Result::webThickness, u"cm"_s, u"(7) web thickness t"_s},
        {u"web_H"_s, Result::webHeight, u"cm"_s, u"(7) girder depth H"_s},
        {u"tau"_s, Result::tau, u"kN/cm2"_s, u"(7) shear stress"_s},
        {u"fs"_s, Result::fs, u"kN/cm2"_s, u"(7) allowable shear stress"_s},
        {u"deflection_ratio"_s, {}, {}, u"delta / (L / deflection_limit), L in cm"_s},
        {u"bending_ratio"_s, {}, {}, u"sigma_x/fb + sigma_y/ft"_s},
        {u"shear_ratio"_s, {}, {}, u"tau / fs"_s},
        {u"deflection_judgement"_s, {}, {}, u"OK or NG, as the window judges (6)"_s},
        {u"bending_judgement"_s, {}, {}, u"OK or NG, as the window judges (7) in bending"_s},
        {u"shear_judgement"_s, {}, {}, u"OK or NG, as the window judges (7) in shear"_s},
        {u"train_P1"_s,
         {},
         u"kN"_s,
         u"train: crane 1's wheel load, Pa x 2 / n (the table's P with table=1)"_s},
        {u"train_Mmax"_s, {}, u"kNm"_s, u"train: largest moment, impact and dead load included"_s},
        {u"train_Rmax"_s,
         {},
         u"kN"_s,
         u"train: largest end reaction of one span, impact and dead load included"_s},
        {u"train_column_R"_s, {}, u"kN"_s, u"train: largest reaction at a column between two spans"_s},
        {u"train_travel_R"_s,
         {},
         u"kN"_s,
         u"train: column force of (3), braking factor x the column reaction"_s},
        {u"train_lateral_R"_s,
         {},
         u"kN"_s,
         u"train: column force of (4), lateral factor x the column reaction"_s},
        {u"train_lateral_My"_s, {}, u"kNm"_s, u"train: largest moment of the lateral forces"_s},
        {u"train_delta1"_s, {}, u"cm"_s, u"train: mid-span deflection from the wheels"_s},
        {u"train_delta"_s, {}, u"cm"_s, u"train: train_delta1 + delta2"_s},
        {u"train_L_over_delta"_s, {}, {}, u"train: the denominator of L / train_delta = 1 / ..."_s},
        {u"train_deflection_judgement"_s, {}, {}, u"train: OK or NG against deflection_limit"_s},
        {u"train_sigma_x"_s, {}, u"kN/cm2"_s, u"train: strong-axis bending stress"_s},
        {u"train_sigma_y"_s, {}, u"kN/cm2"_s, u"train: weak-axis bending stress"_s},
        {u"train_ratio"_s, {}, {}, u"train: sigma_x/fb + sigma_y/ft"_s},
        {u"train_bending_judgement"_s, {}, {}, u"train: OK or NG in bending"_s},
        {u"train_tau"_s, {}, u"kN/cm2"_s, u"train: shear stress, train_Rmax / (t x H)"_s},
        {u"train_shear_judgement"_s, {}, {}, u"train: OK or NG in shear"_s},
        {u"error"_s, {}, {}, u"why the case has no results; empty when it was calculated"_s},
    };
    return columns;
}

QString columnLines(const QString &name, const QString &unit, const QString &meaning)
{
    return u"  %1 %2 %3\n"_s.arg(name, -22).arg(unit.isEmpty() ? u"-"_s : unit, -7).arg(meaning);
}

QString rowLimitText()
{
    return u"%1 MB (%2 bytes)"_s.arg(csvRowLimit / (1024 * 1024)).arg(csvRowLimit);
}

// The limit as the messages of the rows give it, in Japanese like the
// window's.
QString rowLimitMessageText()
{
    return u"%1 MB（%2 バイト）"_s.arg(csvRowLimit / (1024 * 1024)).arg(csvRowLimit);
}

// A text of the table as the messages quote it: 「…」.
QString quoted(const QString &text)
{
    return u"「"_s + quotedText(text) + u"」"_s;
}

// Where a coefficient given in the table came from: "impact_factor 列".
QString columnPlace(const QString &column)
{
    return column + u" 列"_s;
}

QString helpText()
{
    QString text =
        u"usage: karteno-cli batch CASES.csv [-o RESULTS.csv]\n\n"
        "Runs every row of CASES.csv as one case: start-up once from the current folder,\n"
        "then for each row its inputs typed in, the rail and the girder picked, and\n"
        "Calculate. CASES.csv is UTF-8 text with a header row that names its columns\n"
        "(in any order; names are case-sensitive). An empty cell is an empty field.\n"
        "A row longer than %1 is an error of its own.\n"
        "Writes one UTF-8 CSV row per case to RESULTS.csv, or to standard output.\n"
        "Exit status: 0 every case calculated; 1 a case has an error (its row says\n"
        "which, the others are written all the same); 2 CASES.csv is no CSV table,\n"
        "cannot be read, or RESULTS.csv cannot be written.\n\n"
        "Input columns (* required; the coefficients default to data/te.txt):\n"_s.arg(rowLimitText());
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
            problems.append(u"見出しの%1は列の名前ではありません"_s.arg(quoted(header.at(k))));
            continue;
        }
        qsizetype &position = map.positions[static_cast<std::size_t>(found - columns.begin())];
        if (position >= 0)
            problems.append(u"列%1が二つあります"_s.arg(quoted(header.at(k))));
        position = k;
    }
    for (std::size_t c = 0; c < columns.size(); ++c)
        if (columns[c].required && map.positions[c] < 0)
            problems.append(u"列%1がありません"_s.arg(quoted(columns[c].name)));
    // Crane 2 is given whole or not at all.
    const auto crane2Load = std::find_if(columns.begin(), columns.end(), [](const InputColumn &column) {
        return column.kind == InputKind::train &&
               std::get<TrainField>(column.target) == TrainField::crane2Load;
    });
    if (map.positions[static_cast<std::size_t>(crane2Load - columns.begin())] >= 0)
        for (std::size_t c = 0; c < columns.size(); ++c)
            if (goesWithCrane2Load(columns[c]) && map.positions[c] < 0)
                problems.append(
                    u"列%1がありません（crane2_P 列とそろえます）"_s.arg(quoted(columns[c].name)));
    map.error = problems.join(u"、"_s);
    return map;
}

bool anyKnownColumn(const HeaderMap &map)
{
    return std::any_of(map.positions.begin(), map.positions.end(), [](qsizetype p) { return p >= 0; });
}

// The position in a pick list of a name, or of an entry number written in
// decimal digits; the messages name the list as the window does ("梁材").
// Throws Failure.
int pickPosition(const QStringList &items, const QString &given, FieldRef list)
{
    const qsizetype byName = items.indexOf(given);
    if (byName >= 0)
        return static_cast<int>(byName);
    const bool digits =
        !given.isEmpty() && given.size() <= 9 &&
        std::all_of(given.begin(), given.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    const QString what = fieldTitle(list);
    if (!digits)
        throw Failure(u"%1：%2は一覧にありません"_s.arg(what, quoted(given)));
    const int entry = given.toInt();
    if (entry >= items.size())
        throw Failure(
            u"%1：一覧に %2 番はありません（一覧は %3 件です）"_s.arg(what, given).arg(items.size()));
    return entry;
}

// The field of a number or coefficient column.
FieldRef columnField(const InputColumn &column)
{
    if (column.kind == InputKind::coefficient)
        return FieldRef::coefficient(std::get<Coefficient>(column.target));
    return FieldRef::input(std::get<Input>(column.target));
}

// Where Calculate's failure came from, when it was a coefficient that the
// row gives in its column: that column; else nothing (its file line).
QString coefficientPlace(const CalculateFailure &failure, const QStringList &given)
{
    if (failure.field.kind() != FieldKind::coefficient)
        return {};
    const std::vector<InputColumn> &columns = inputColumns();
    for (std::size_t c = 0; c < columns.size(); ++c)
        if (columns[c].kind == InputKind::coefficient &&
            std::get<Coefficient>(columns[c].target) == failure.field.coefficientField() &&
            !given.at(static_cast<qsizetype>(c)).isEmpty())
            return columnPlace(columns[c].name);
    return {};
}

// The place of the first input column of a kind.
qsizetype inputIndex(InputKind kind)
{
    const std::vector<InputColumn> &columns = inputColumns();
    return std::find_if(columns.begin(), columns.end(),
                        [&](const InputColumn &c) { return c.kind == kind; }) -
           columns.begin();
}

// The column of a field of the train.
QString trainColumnName(TrainField field)
{
    for (const InputColumn &column : inputColumns())
        if (column.kind == InputKind::train && std::get<TrainField>(column.target) == field)
            return column.name;
    return {};
}

// A train's failure naming its column: "クレーン1の車輪位置（wheel_offsets 列）：…".
QString trainFailureLine(const TrainFailure &failure)
{
    const QString column = trainColumnName(failure.field);
    return trainFailureMessage(failure, column.isEmpty() ? QString() : columnPlace(column)).oneLine();
}

// Types one row (its texts by inputColumns()) into a copy of the started
// session, picks the rail, then the girder, and calculates. Throws Failure
// with the message of the first step that failed. Returns the train's
// results: those of the row's train, or of crane 1's two wheels a apart
// when it sets none (nothing when they cannot be worked out).
std::optional<TrainResults> runCase(const QStringList &given, Session &session)
{
    const std::vector<InputColumn> &columns = inputColumns();
    bool table = false;
    TrainTexts train;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const InputColumn &column = columns[c];
        const QString &text = given.at(static_cast<qsizetype>(c));
        switch (column.kind) {
        case InputKind::label:
        case InputKind::girder:
        case InputKind::rail: break;
        case InputKind::number:
        case InputKind::coefficient:
            // As Calculate names a field whose text is no number.
            if (!text.isEmpty() && !isNumber(text)) {
                CalculateFailure notANumber;
                notANumber.field = columnField(column);
                notANumber.text = text;
                throw Failure(calculateFailureMessage(notANumber, columnPlace(column.name)).oneLine());
            }
            if (column.kind == InputKind::number) {
                session.main.input(std::get<Input>(column.target)) = text;
            } else if (!text.isEmpty()) {
                QStringList &lines = session.lists.coefficientList;
                const qsizetype line = coefficientLine(std::get<Coefficient>(column.target));
                while (lines.size() <= line)
                    lines.append(QString());
                lines[line] = text;
            }
            break;
        case InputKind::text: session.main.input(std::get<Input>(column.target)) = text; break;
        case InputKind::tableBox:
            if (!text.isEmpty() && text != u"0" && text != u"1")
                throw Failure(u"table 列：%1は 0 でも 1 でもありません"_s.arg(quoted(text)));
            table = text == u"1";
            break;
        case InputKind::train: trainText(train, std::get<TrainField>(column.target)) = text; break;
        }
    }
    const TrainParse parse = parseTrainTexts(train);
    if (!parse)
        throw Failure(trainFailureLine(parse.failure));
    session.main.train = parse.input;
    // P stands in a field that only the table check box shows.
    setWheelLoadFromTable(session.main, table);
    if (!table)
        session.main.input(Input::tableWheelLoad).clear();
    const int rail = pickPosition(session.main.railPick.items, given.at(inputIndex(InputKind::rail)),
                                  FieldRef::railList());
    const int girder = pickPosition(session.main.girderPick.items, given.at(inputIndex(InputKind::girder)),
                                    FieldRef::girderList());
    pickRailFromList(session.lists, session.main, session.designCase, rail);
    pickGirderFromList(session.lists, session.main, session.designCase, girder);
    CalculateResult result = runCalculate(session);
    if (!result && result.failure.kind == CalculateFailureKind::train && result.failure.field.isNone())
        throw Failure(trainFailureLine(result.failure.train));
    if (!result)
        throw Failure(
            calculateFailureMessage(result.failure, coefficientPlace(result.failure, given)).oneLine());
    if (result.train)
        return std::move(result.train);
    TrainOutcome twoWheels = calculateTrain({}, session.designCase, session.main.wheelLoadFromTable);
    if (!twoWheels)
        return std::nullopt;
    return std::move(twoWheels.results);
}

// The result columns of a calculated case and its train.
QStringList resultFields(const Session &session, const std::optional<TrainResults> &train)
{
    const CheckRatios ratios = checkRatios(session.main, session.designCase);
    QStringList fields{session.main.input(Input::girderWeight), session.main.input(Input::railWeight)};
    for (const OutputColumn &column : outputColumns())
        if (column.field)
            fields.append(session.main.result(*column.field));
    fields += {ratioText(ratios.deflection),
               ratioText(ratios.bending),
               ratioText(ratios.shear),
               judgementText(ratios.deflectionPasses),
               judgementText(ratios.bendingPasses),
               judgementText(ratios.shearPasses)};
    if (train) {
        for (const auto &[name, text] : trainResultTexts(*train))
            fields.append(text);
    } else {
        for (qsizetype k = 0; k < trainResultNames().size(); ++k)
            fields.append(QString());
    }
    fields.append(QString());
    Q_ASSERT(fields.size() == static_cast<qsizetype>(outputColumns().size()));
    return fields;
}

// The output row of one case: its inputs, then its results or its error.
QStringList caseRow(const CsvRow &row, const HeaderMap &map, qsizetype headerSize, const Session &started)
{
    const std::vector<InputColumn> &columns = inputColumns();
    QStringList inputs;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const qsizetype position = map.positions[c];
        QString text = position >= 0 ? row.fields.value(position) : QString();
        // A number typed through an input method, as the window's fields take it.
        if (columns[c].kind == InputKind::number || columns[c].kind == InputKind::coefficient ||
            columns[c].kind == InputKind::tableBox || columns[c].kind == InputKind::train)
            text = halfWidthNumberText(text);
        inputs.append(text);
    }
    QString error = map.error;
    if (error.isEmpty() && row.tooLong)
        error = u"%1 行目：行が %2を超えています"_s.arg(row.line).arg(rowLimitMessageText());
    else if (error.isEmpty() && row.fields.size() != headerSize)
        error = u"項目が %1 個あります（見出しは %2 個）"_s.arg(row.fields.size()).arg(headerSize);
    Session session = started;
    std::optional<TrainResults> train;
    if (error.isEmpty()) {
        try {
            train = runCase(inputs, session);
        } catch (const Failure &failure) {
            error = failure.message();
        }
    }
    for (std::size_t c = 0; c < columns.size(); ++c)
        if (columns[c].kind == InputKind::coefficient)
            inputs[static_cast<qsizetype>(c)] = session.lists.coefficientList.value(
                coefficientLine(std::get<Coefficient>(columns[c].target)));
    if (error.isEmpty()) {
        inputs[inputIndex(InputKind::girder)] = session.main.girderPick.text;
        inputs[inputIndex(InputKind::rail)] = session.main.railPick.text;
        return inputs + resultFields(session, train);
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

// --help or -h gives the lists of the columns; no case table is needed then.
std::optional<BatchOptions> parseBatchOptions(const QStringList &arguments, QString &error)
{
    const CommandLineForm form{u"case table"_s, {outputFileOption}};
    const auto parsed = parseArguments(form, arguments, error);
    if (!parsed)
        return std::nullopt;
    return BatchOptions{parsed->operand, parsed->value(outputFileOption), parsed->helpAsked()};
}

// ---- Reading the table, row by row

QString noTableMessage(const QString &path, const QString &reason)
{
    return u"karteno-cli batch: %1 は CSV の表ではありません：%2"_s.arg(QDir::toNativeSeparators(path),
                                                                        reason);
}

// Reads the table from its start.
CsvReader readerFromStart(QIODevice &table, const QString &path)
{
    if (!table.seek(0))
        throw Failure(noTableMessage(path, u"読めません：%1"_s.arg(table.errorString())));
    return CsvReader(table);
}

// The first row, which says whether the file is a table at all: nothing
// (with the message reported) when it is none.
std::optional<QStringList> readHeader(QIODevice &table, const QString &path)
{
    CsvReader reader = readerFromStart(table, path);
    const std::optional<CsvRow> first = reader.next();
    if (!first || first->tooLong) {
        reportError(noTableMessage(path, first ? u"最初の行が %1を超えています"_s.arg(rowLimitMessageText())
                                               : reader.error()));
        return std::nullopt;
    }
    return first->fields;
}

// Reads the whole table once, row by row, before any case runs, so that a
// file that turns out to be no table further down gives no output at all.
bool isWholeTable(QIODevice &table, const QString &path)
{
    CsvReader reader = readerFromStart(table, path);
    while (reader.next()) {
    }
    if (reader.error().isEmpty())
        return true;
    reportError(noTableMessage(path, reader.error()));
    return false;
}

// Runs the case of every row after the header and hands each output row to
// the sink as it is made. Returns whether a row has an error.
bool writeCases(QIODevice &table, const QString &path, const HeaderMap &map, qsizetype headerSize,
                const Session &started, const ByteSink &sink)
{
    QStringList header;
    for (const InputColumn &column : inputColumns())
        header.append(column.name);
    for (const OutputColumn &column : outputColumns())
        header.append(column.name);
    QString out;
    appendCsvRow(out, header);
    sink(out.toUtf8());

    CsvReader reader = readerFromStart(table, path);
    reader.next(); // the header
    bool anyError = false;
    while (const std::optional<CsvRow> row = reader.next()) {
        const QStringList fields = caseRow(*row, map, headerSize, started);
        anyError = anyError || !fields.back().isEmpty();
        out.clear();
        appendCsvRow(out, fields);
        sink(out.toUtf8());
    }
    if (!reader.error().isEmpty()) // the file changed since it was looked through
        throw Failure(noTableMessage(path, reader.error()));
    return anyError;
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
    const QString &path = options->casesPath;
    RegularFile table(path, noSizeLimit);
    if (!table.isOpen()) {
        reportError(cannotOpenFile(QDir::toNativeSeparators(path), table.problem()->reason).message());
        return exitError;
    }
    // Every pass reads the table as it was when it was opened.
    OpenedBytes bytes(table);
    bool anyError = false;
    try {
        const std::optional<QStringList> header = readHeader(bytes, path);
        if (!header)
            return exitError;
        const HeaderMap map = mapHeader(*header);
        if (!anyKnownColumn(map)) {
            reportError(noTableMessage(path, u"最初の行に列の名前がありません"
                                             "（karteno-cli batch --help が列を示します）"_s));
            return exitError;
        }
        if (!isWholeTable(bytes, path))
            return exitError;
        Session started;
        const StartFolder start = startFolderOfThisRun();
        for (const QString &message : start.messages + startUp(started, start.path))
            reportError(message);
        writeOutput(options->outputPath, [&](const ByteSink &sink) {
            anyError = writeCases(bytes, path, map, header->size(), started, sink);
        });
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
