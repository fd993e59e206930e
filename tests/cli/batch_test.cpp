// karteno-cli batch, run as a process from the folder of the command-line
// fixtures (data/ with two girders and three rails, case.ktn).

#include "core/app/session.h"
#include "core/calc/calculate.h"
#include "core/calc/checkratios.h"
#include "core/calc/train.h"
#include "core/refdata/memberpick.h"
#include "core/refdata/textfile.h"

#include "batchtest.h"
#include "support/clirun.h"
#include "support/specialfiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <iterator>
#include <map>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace karteno {
namespace {

using namespace batchtest;

// One output row by column name.
using Row = std::map<QString, QString>;

// The output CSV: a header, then rows; quoted fields may hold commas.
std::vector<Row> outputRows(const QByteArray &bytes)
{
    std::vector<QStringList> lines;
    QStringList fields;
    QString field;
    bool quoted = false;
    const QString text = QString::fromUtf8(bytes);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted && c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
            field += c;
            ++i;
        } else if (c == u'"') {
            quoted = !quoted;
        } else if (!quoted && (c == u',' || c == u'\n')) {
            fields.append(field);
            field.clear();
            if (c == u'\n') {
                lines.push_back(fields);
                fields.clear();
            }
        } else {
            field += c;
        }
    }
    std::vector<Row> rows;
    for (std::size_t r = 1; r < lines.size(); ++r) {
        Row row;
        for (qsizetype k = 0; k < lines.front().size(); ++k)
            row[lines.front().at(k)] = lines[r].value(k);
        row[u"#fields"_s] = QString::number(lines[r].size() - lines.front().size());
        rows.push_back(row);
    }
    return rows;
}

// The inputs of a case as the engine takes them.
struct EngineCase {
    std::map<Input, QString> inputs; // input field -> text
    int girder = 0;
    int rail = 0;
    bool table = false;
    std::map<Coefficient, QString> coefficients;
};

// The fields of case.ktn: G 40, g 5, W 100, L 6, l 20, a 3, b 1, Ci 0.2, lb 6.
EngineCase projectCase(int girder, int rail)
{
    using enum Input;
    return {{{craneWeight, u"40"_s},
             {hoistWeight, u"5"_s},
             {liftedLoad, u"100"_s},
             {girderSpan, u"6"_s},
             {craneSpan, u"20"_s},
             {wheelBase, u"3"_s},
             {hookApproach, u"1"_s},
             {seismicCoefficient, u"0.2"_s},
             {bucklingLength, u"6"_s}},
            girder,
            rail,
            false,
            {}};
}

// What the window shows after typing the case in, picking the rail, then the
// girder, and Calculate.
Session engineSession(const EngineCase &input)
{
    Session s;
    startUp(s, fixtures);
    for (const auto &[line, text] : input.coefficients)
        s.lists.coefficientList[coefficientLine(line)] = text;
    setWheelLoadFromTable(s.main, input.table);
    for (const auto &[field, text] : input.inputs)
        s.main.input(field) = text;
    pickRail(s.startDirectory, s.lists, s.main, s.designCase, input.rail);
    pickGirder(s.startDirectory, s.lists, s.main, s.designCase, input.girder);
    EXPECT_TRUE(calculate(s));
    return s;
}

// The columns the batch must give, with what the window shows for them.
void expectEngineResults(const Row &row, const Session &s)
{
    const CheckRatios ratios = checkRatios(s.main, s.designCase);
    const std::map<QString, QString> expected{
        {u"Pa"_s, s.main.result(Result::Pa)},
        {u"Pb"_s, s.main.result(Result::Pb)},
        {u"Mmax"_s, s.main.result(Result::Mmax)},
        {u"Rmax"_s, s.main.result(Result::Rmax)},
        {u"delta"_s, s.main.result(Result::delta)},
        {u"deflection_ratio"_s, ratioText(ratios.deflection)},
        {u"bending_ratio"_s, ratioText(ratios.bending)},
        {u"shear_ratio"_s, ratioText(ratios.shear)},
        {u"deflection_judgement"_s, s.main.result(Result::deflectionJudgement)},
        {u"bending_judgement"_s, s.main.result(Result::bendingJudgement)},
        {u"shear_judgement"_s, s.main.result(Result::shearJudgement)},
        {u"error"_s, QString()},
    };
    for (const auto &[name, text] : expected) {
        ASSERT_TRUE(row.count(name)) << "no column " << name.toStdString();
        EXPECT_EQ(row.at(name), text) << name.toStdString();
    }
    EXPECT_FALSE(row.at(u"Pa"_s).isEmpty());
    EXPECT_EQ(row.at(u"#fields"_s), u"0"_s);
}

const QByteArray header = "G,g,W,L,l,a,b,Ci,lb,girder,rail\n";
const QByteArray goodFirst = "40,5,100,6,20,3,1,0.2,6,H-600×200×11×17,22kgレール\n";
const QByteArray goodLast = "40,5,100,6,20,3,1,0.2,6,1,2\n";

// The longest row that is read: 1 MB.
constexpr qsizetype rowLimit = 1024 * 1024;

// A row of `length` bytes before its line end: blanks, which the field drops,
// before the row's text.
QByteArray rowOfLength(qsizetype length, const QByteArray &text)
{
    return QByteArray(length - text.size(), ' ') + text + '\n';
}

// A row longer than the limit whose one quoted field holds commas and line
// breaks: where it ends is found by following its quotes.
QByteArray longQuotedRow()
{
    return "40,5,100,6,20,3,1,0.2,6,\"" + QByteArray("x,\n").repeated(rowLimit / 2) + "\",0\n";
}

TEST_F(BatchCommandTest, GoodRowsGiveWhatTheWindowShows)
{
    // With a byte-order mark, in another column order, with names, entry
    // numbers, the table wheel load, a coefficient and quoted fields.
    const CliRun run = batch("\xEF\xBB\xBF"
                             "case,rail,girder,G,g,W,L,l,a,b,Ci,lb,table,P,deflection_limit\r\n"
                             "by name,22kgレール,H-600×200×11×17,40,5,100,6,20,3,1,0.2,6,,,\r\n"
                             "\"by entry, long\",2,1,40,5,100,6,20,3,1,0.2,6,0,,\r\n"
                             "table,1,0,40,5,100,6,20,3,1,0.2,6,1,70,\r\n"
                             "n 600,0,0, 40 ,5,100,9,20,3,1,0.2,6,0,,600\r\n");
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    const std::vector<Row> rows = outputRows(run.out);
    ASSERT_EQ(rows.size(), 4u);

    EXPECT_EQ(rows[0].at(u"case"_s), u"by name"_s);
    expectEngineResults(rows[0], engineSession(projectCase(0, 0)));
    EXPECT_EQ(rows[1].at(u"case"_s), u"by entry, long"_s);
    EXPECT_EQ(rows[1].at(u"girder"_s), u"H-700×300×13×24"_s);
    EXPECT_EQ(rows[1].at(u"rail"_s), u"50kgN"_s);
    expectEngineResults(rows[1], engineSession(projectCase(1, 2)));

    EngineCase fromTable = projectCase(0, 1);
    fromTable.table = true;
    fromTable.inputs[Input::tableWheelLoad] = u"70"_s;
    const Session table = engineSession(fromTable);
    expectEngineResults(rows[2], table);
    EXPECT_EQ(rows[2].at(u"Pa"_s), u"70"_s);

    EngineCase limit = projectCase(0, 0);
    limit.inputs[Input::girderSpan] = u"9"_s;
    limit.coefficients[Coefficient::deflectionLimit] = u"600"_s;
    expectEngineResults(rows[3], engineSession(limit));
    EXPECT_EQ(rows[3].at(u"deflection_limit"_s), u"600"_s);
    EXPECT_EQ(rows[0].at(u"deflection_limit"_s), u"1200"_s); // from data/te.txt
}

TEST_F(BatchCommandTest, AgreesWithSelectOnTheRatiosAndJudgements)
{
    const CliRun select = runCli({u"select"_s, u"case.ktn"_s, u"--rail"_s, u"0"_s, u"--csv"_s});
    ASSERT_EQ(select.exitCode, 0) << select.err.toStdString();
    const CliRun run = batch(header + goodFirst + "40,5,100,6,20,3,1,0.2,6,H-700×300×13×24,0\n");
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const std::vector<Row> selected = outputRows(select.out);
    const std::vector<Row> batched = outputRows(run.out);
    ASSERT_EQ(selected.size(), 2u);
    ASSERT_EQ(batched.size(), 2u);
    for (const Row &s : selected) {
        const Row &b = batched[s.at(u"entry"_s).toUInt()];
        EXPECT_EQ(b.at(u"girder"_s), s.at(u"name"_s));
        for (const QString &name : {u"bending_ratio"_s, u"shear_ratio"_s, u"deflection_ratio"_s})
            EXPECT_EQ(b.at(name), s.at(name)) << name.toStdString();
        const bool passes = b.at(u"deflection_judgement"_s) == u"OK" &&
                            b.at(u"bending_judgement"_s) == u"OK" && b.at(u"shear_judgement"_s) == u"OK";
        EXPECT_EQ(passes ? u"OK"_s : u"NG"_s, s.at(u"judgement"_s));
    }
}

TEST_F(BatchCommandTest, WritesTheResultsFileAndNothingToStandardOutput)
{
    const CliRun toStdout = batch(header + goodFirst);
    const CliRun toFile = batch(header + goodFirst, {u"-o"_s, path(u"results.csv"_s)});
    EXPECT_EQ(toFile.exitCode, 0) << toFile.err.toStdString();
    EXPECT_TRUE(toFile.out.isEmpty());
    QFile results(path(u"results.csv"_s));
    ASSERT_TRUE(results.open(QIODevice::ReadOnly));
    EXPECT_EQ(results.readAll(), toStdout.out);
}

// A bad row between two good ones: its error, no results, and the good rows
// exactly as in a run without it.
struct BadRow {
    const char *name;
    QByteArray row;
    QString error; // part of the row's error
};

void PrintTo(const BadRow &bad, std::ostream *out)
{
    *out << bad.name;
}

class BadRowTest : public BatchCommandTest, public ::testing::WithParamInterface<BadRow> {};

TEST_P(BadRowTest, GetsItsErrorAndTheBatchGoesOn)
{
    const CliRun good = batch(header + goodFirst + goodLast);
    ASSERT_EQ(good.exitCode, 0) << good.err.toStdString();
    const CliRun run = batch(header + goodFirst + GetParam().row + goodLast);
    EXPECT_EQ(run.exitCode, 1);
    const std::vector<Row> expected = outputRows(good.out);
    const std::vector<Row> rows = outputRows(run.out);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], expected[0]);
    EXPECT_EQ(rows[2], expected[1]);
    EXPECT_TRUE(rows[1].at(u"error"_s).contains(GetParam().error)) << rows[1].at(u"error"_s).toStdString();
    for (const QString &name : {u"Pa"_s, u"Mmax"_s, u"delta"_s, u"bending_ratio"_s, u"shear_judgement"_s})
        EXPECT_TRUE(rows[1].at(name).isEmpty()) << name.toStdString();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, BadRowTest,
    ::testing::Values(
        BadRow{"NotANumber",       "40,5,1O0,6,20,3,1,0.2,6,0,0\n",     u"未記入のものがあります（吊荷荷重 W：「1O0」は数値ではありません）"_s},
        BadRow{"UnknownGirder",    "40,5,100,6,20,3,1,0.2,6,H-1×1,0\n", u"梁材：「H-1×1」は一覧にありません"_s},
        BadRow{"GirderBeyondList", "40,5,100,6,20,3,1,0.2,6,2,0\n",     u"梁材：一覧に 2 番はありません（一覧は 2 件です）"_s},
        BadRow{"UnknownRail",      "40,5,100,6,20,3,1,0.2,6,0,60kg\n",  u"レール材：「60kg」は一覧にありません"_s},
        BadRow{"TooFewFields",     "40,5,100\n",                        u"項目が 3 個あります（見出しは 11 個）"_s},
        BadRow{"TooManyFields",    "40,5,100,6,20,3,1,0.2,6,0,0,7\n",   u"項目が 12 個あります（見出しは 11 個）"_s},
        BadRow{"CalculateFails",   "40,5,100,,20,3,1,0.2,6,0,0\n",      u"未記入のものがあります（受梁の支持間距離 L：未記入です）"_s},
        BadRow{"LongValueQuotedShort", "40,5," + QByteArray(100000, '7') + "x,6,20,3,1,0.2,6,0,0\n",
               u"吊荷荷重 W：「"_s + QString(200, u'7') + u"…」は数値ではありません"_s},
        // The row limit: a row of 1 MB is read (its error is its number), one
        // byte more and the row is an error of its own.
        BadRow{"RowOfExactlyTheLimit",   rowOfLength(rowLimit, "40,5,1O0,6,20,3,1,0.2,6,0,0"),
               u"吊荷荷重 W：「1O0」は数値ではありません"_s},
        BadRow{"RowOneByteOverTheLimit", rowOfLength(rowLimit + 1, "40,5,1O0,6,20,3,1,0.2,6,0,0"),
               u"3 行目：行が 1 MB（1048576 バイト）を超えています"_s},
        BadRow{"LongRowWithQuotedLineBreaks", longQuotedRow(),
               u"3 行目：行が 1 MB（1048576 バイト）を超えています"_s}),
    [](const ::testing::TestParamInfo<BadRow> &info) { return info.param.name; });
// clang-format on

// The train of moving loads: its four columns echoed among the inputs, its
// results after today's columns and before error, always present (crane 1's
// two wheels a apart without a train), each as the engine works the train
// out on the row's case; a bad train is its row's error, naming the column.
TEST_F(BatchCommandTest, TrainColumnsWithOneAndTwoCranes)
{
    const CliRun run =
        batch("G,g,W,L,l,a,b,Ci,lb,girder,rail,wheel_offsets,crane2_P,crane2_offsets,crane_gap\n"
              "40,5,100,6,20,3,1,0.2,6,0,0,,,,\n"
              "40,5,100,6,20,3,1,0.2,6,0,0,０ 0.8 3.8 4.6,,,\n"
              "40,5,100,6,20,3,1,0.2,6,0,0,0 0.8 3.8 4.6,42,0 1.1,０．９\n"
              "40,5,100,6,20,3,1,0.2,6,0,0,,42,,1\n"
              "40,5,100,6,20,3,1,0.2,6,0,0,0 3.5,,,\n");
    EXPECT_EQ(run.exitCode, 1);
    const std::vector<Row> rows = outputRows(run.out);
    ASSERT_EQ(rows.size(), 5u);

    const QStringList header = QString::fromUtf8(run.out.left(run.out.indexOf('\n'))).split(u',');
    const qsizetype first = header.indexOf(u"train_P1"_s);
    EXPECT_EQ(header.mid(first, trainResultNames().size()), trainResultNames());
    EXPECT_EQ(header.at(first - 1), u"shear_judgement"_s);
    EXPECT_EQ(header.at(first + trainResultNames().size()), u"error"_s);
    EXPECT_LT(header.indexOf(u"crane_gap"_s), header.indexOf(u"girder_weight"_s));

    const TrainTexts texts[] = {
        {}, {u"0 0.8 3.8 4.6"_s, {}, {}, {}}, {u"0 0.8 3.8 4.6"_s, u"42"_s, u"0 1.1"_s, u"0.9"_s}};
    for (std::size_t r = 0; r < std::size(texts); ++r) {
        SCOPED_TRACE(r);
        const Row &row = rows[r];
        EXPECT_EQ(row.at(u"error"_s), QString());
        EXPECT_EQ(row.at(u"wheel_offsets"_s), texts[r].crane1Offsets);
        EXPECT_EQ(row.at(u"crane2_P"_s), texts[r].crane2Load);
        EXPECT_EQ(row.at(u"crane_gap"_s), texts[r].craneGap);
        const Session s = engineSession(projectCase(0, 0));
        const TrainOutcome engine =
            calculateTrain(parseTrainTexts(texts[r]).input, s.designCase, s.main.wheelLoadFromTable);
        ASSERT_TRUE(engine.succeeded);
        for (const auto &[name, text] : trainResultTexts(engine.results))
            EXPECT_EQ(row.at(name), text) << name.toStdString();
        expectEngineResults(row, s);
    }
    // The one crane of two wheels is the window's own.
    EXPECT_EQ(rows[0].at(u"train_Mmax"_s), rows[0].at(u"Mmax"_s));
    EXPECT_EQ(rows[0].at(u"train_Rmax"_s), rows[0].at(u"Rmax"_s));
    EXPECT_EQ(rows[2].at(u"train_P1"_s), u"29.94"_s);

    EXPECT_EQ(rows[3].at(u"error"_s),
              u"未記入のものがあります（クレーン2の車輪位置（crane2_offsets 列）：未記入です"
              u"（クレーン2は P2、車輪位置、c をそろえて入力します））"_s);
    EXPECT_EQ(rows[4].at(u"error"_s),
              u"入力に誤りがあります（クレーン1の車輪位置（wheel_offsets 列）：2 個の車輪は"
              u"サドルのホイルベース a だけ離します（3.5 m、a=3 m））"_s);
    for (const Row &bad : {rows[3], rows[4]})
        for (const QString &name : {u"Mmax"_s, u"train_Mmax"_s, u"train_shear_judgement"_s})
            EXPECT_TRUE(bad.at(name).isEmpty()) << name.toStdString();
}

// Crane 2's load goes with its offsets and the gap: a table with the one
// column and without the others names them in every row.
TEST_F(BatchCommandTest, Crane2LoadWithoutItsOtherColumnsIsTheErrorOfEveryRow)
{
    const CliRun run = batch("G,g,W,L,l,a,b,Ci,lb,girder,rail,crane2_P\n40,5,100,6,20,3,1,0.2,6,0,0,\n");
    EXPECT_EQ(run.exitCode, 1);
    const std::vector<Row> rows = outputRows(run.out);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at(u"error"_s), u"列「crane2_offsets」がありません（crane2_P 列とそろえます）、"
                                      u"列「crane_gap」がありません（crane2_P 列とそろえます）"_s);
}

// Calculate's refusals are the errors of their rows, on one line, a
// coefficient named by its column; full-width digits, point and minus are
// taken as the window's fields take them.
TEST_F(BatchCommandTest, RefusedInputsAreTheErrorsOfTheirRows)
{
    const CliRun run = batch("G,g,W,L,l,a,b,Ci,lb,girder,rail,table,P,impact_factor\n"
                             "40,5,100,6,20,3,1,0.2,6,0,0,1,72.5,\n"
                             "40,5,100,6,20,3,1,0.2,6,0,0,1,72.51,\n"
                             "40,5,100,6,20,3,1,0.2,6,0,0,0,,0.9\n"
                             "40,5,100,6,20,3,11,0.2,6,0,0,0,,\n"
                             "４０,５,１００,６,２０,３,１,０．２,６,0,0,０,,１．２\n"
                             "40,5,100,6,20,3,1,0.2,6,0,0,0,,1.2\n"
                             "40,5,100,6,20,3,1,－0.2,6,0,0,0,,\n");
    EXPECT_EQ(run.exitCode, 1);
    const std::vector<Row> rows = outputRows(run.out);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0].at(u"error"_s), QString());
    EXPECT_EQ(rows[0].at(u"Pb"_s), u"0"_s); // P = (G+Q)/2
    EXPECT_EQ(rows[1].at(u"error"_s), u"入力に誤りがあります（最大車輪圧 P：(G+Q)/2 より大きいため Pb "
                                      u"が負になります（P=72.51 kN、(G+Q)/2=72.5 kN））"_s);
    EXPECT_EQ(rows[2].at(u"error"_s),
              u"入力に誤りがあります（衝撃係数：1 以上にします（0.9、impact_factor 列））"_s);
    EXPECT_EQ(rows[3].at(u"error"_s), u"入力に誤りがあります（フックの寄り b：クレーンスパン l "
                                      u"の半分を超えています（b=11 m、l=20 m））"_s);
    EXPECT_EQ(rows[6].at(u"error"_s),
              u"入力に誤りがあります（地震層せん断力係数 Ci：負の値です（Ci=-0.2））"_s);
    for (const std::size_t refused : {1u, 2u, 3u, 6u})
        EXPECT_TRUE(rows[refused].at(u"bending_judgement"_s).isEmpty()) << refused;
    // Typed in full width: the same case as in half width, its inputs shown half-width.
    EXPECT_EQ(rows[4], rows[5]);
    EXPECT_EQ(rows[4].at(u"G"_s), u"40"_s);
    EXPECT_EQ(rows[4].at(u"error"_s), QString());
}

// Girders of the list whose lines give no section: a Zx of 0 passes the pick
// and fails Calculate, an empty Zx fails the pick. Both rows get their error
// and no judgement.
TEST_F(BatchCommandTest, AGirderWithoutASectionIsTheErrorOfItsRow)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"data"_s));
    for (const QString &name : {u"data/rr.txt"_s, u"data/te.txt"_s})
        ASSERT_TRUE(QFile::copy(QDir(fixtures).filePath(name), path(name)));
    writeTextFileLines(path(u"data/cg.txt"_s), u"cg.txt"_s,
                       {u"H-600×200×11×17,94.6,75600,2520,227,5,3,3"_s,
                        u"H-600×200×11×17,94.6,75600,0,227,5,3,3"_s,
                        u"H-600×200×11×17,94.6,75600,,227,5,3,3"_s});
    const QString cases = writeFile(u"cases.csv"_s, header + "40,5,100,6,20,3,1,0.2,6,0,0\n"
                                                             "40,5,100,6,20,3,1,0.2,6,1,0\n"
                                                             "40,5,100,6,20,3,1,0.2,6,2,0\n");
    const CliRun run = testsupport::runCliIn(folder.path(), {u"batch"_s, cases});
    EXPECT_EQ(run.exitCode, 1);
    const std::vector<Row> rows = outputRows(run.out);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].at(u"error"_s), QString());
    EXPECT_EQ(rows[0].at(u"shear_judgement"_s), u"OK"_s);
    EXPECT_EQ(rows[1].at(u"error"_s),
              u"未記入のものがあります（梁材：断面の値 Zx がありません。梁材を一覧から選んでください）"_s);
    EXPECT_EQ(rows[2].at(u"error"_s), u"'' は浮動小数点数ではありません"_s);
    for (const Row &row : {rows[1], rows[2]})
        for (const QString &name :
             {u"Pa"_s, u"delta"_s, u"deflection_judgement"_s, u"bending_judgement"_s, u"shear_judgement"_s})
            EXPECT_TRUE(row.at(name).isEmpty()) << name.toStdString();
}

TEST_F(BatchCommandTest, AMissingOrUnknownColumnIsTheErrorOfEveryRow)
{
    const CliRun run = batch("G,g,W,l,a,b,Ci,Lb,girder,rail\n"
                             "40,5,100,20,3,1,0.2,6,0,0\n"
                             "40,5,100,20,3,1,0.2,6,1,0\n");
    EXPECT_EQ(run.exitCode, 1);
    const std::vector<Row> rows = outputRows(run.out);
    ASSERT_EQ(rows.size(), 2u);
    for (const Row &row : rows) {
        EXPECT_EQ(row.at(u"error"_s),
                  u"見出しの「Lb」は列の名前ではありません、列「L」がありません、列「lb」がありません"_s);
        EXPECT_TRUE(row.at(u"Pa"_s).isEmpty());
        EXPECT_EQ(row.at(u"G"_s), u"40"_s); // the inputs are still shown
    }
}

// Files that are no case table: exit 2, a message, no output.
struct NotATable {
    const char *name;
    QByteArray bytes;
    QString message; // part of standard error
};

void PrintTo(const NotATable &file, std::ostream *out)
{
    *out << file.name;
}

class NotATableTest : public BatchCommandTest, public ::testing::WithParamInterface<NotATable> {};

TEST_P(NotATableTest, ExitsWithTwoAndWritesNothing)
{
    const CliRun run = batch(GetParam().bytes, {u"-o"_s, path(u"results.csv"_s)});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(u"は CSV の表ではありません："_s)) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(GetParam().message)) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_FALSE(QFile::exists(path(u"results.csv"_s)));
}

QByteArray projectFileBytes()
{
    QFile file(QDir(fixtures).filePath(u"case.ktn"_s));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Files, NotATableTest,
    ::testing::Values(
        NotATable{"ProjectFile",    projectFileBytes(),                              u"UTF-8 のテキストではありません"_s},
        NotATable{"Binary",         QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), u"NUL バイトがあり"_s},
        NotATable{"Empty",          QByteArray(),                                    u"見出しの行がありません"_s},
        NotATable{"OpenQuote",      header + "40,\"5,100\n",                         u"閉じていません"_s},
        NotATable{"TextAfterQuote", header + "\"40\"x,5\n",                          u"2 行目：閉じた引用符の後に文字があります"_s},
        NotATable{"PlainText",      "Dear engineer,\nthe girders.\n",                u"最初の行に列の名前がありません"_s},
        NotATable{"FirstRowOverTheLimit", rowOfLength(rowLimit + 1, header.trimmed()) + goodFirst,
                  u"最初の行が 1 MB（1048576 バイト）を超えています"_s},
        // Faults further down, beyond the first bytes that are looked at for
        // NUL bytes: the whole table is read before any case runs.
        NotATable{"NulFurtherDown",   header + goodFirst.repeated(2000) + QByteArray(1, '\0'),
                  u"2002 行目に NUL バイトがあり、テキストファイルではありません"_s},
        NotATable{"NoUtf8FurtherDown", header + goodFirst.repeated(2000) + "\xFF\n",
                  u"2002 行目：UTF-8 のテキストではありません"_s}),
    [](const ::testing::TestParamInfo<NotATable> &info) { return info.param.name; });
// clang-format on

TEST_P(NotRegularTableTest, IsRefusedAsOneThatCannotBeOpened)
{
    const QString table = path(u"cases.csv"_s);
    ASSERT_TRUE(testing::makeNotRegular(table, GetParam()));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"ASAN_OPTIONS"_s, testing::guardedAsanOptions(environment.value(u"ASAN_OPTIONS"_s)));
    const CliRun run =
        testsupport::runCliIn(fixtures, {u"batch"_s, table, u"-o"_s, path(u"results.csv"_s)}, environment,
                              [](QProcess &process) { testing::limitDataSizeOfChild(process, 200'000'000); });
    EXPECT_EQ(run.exitCode, 2); // -1: it did not end
    EXPECT_EQ(run.err.trimmed(), u"ファイル %1 は開けません。 %2"_s.arg(
                                     QDir::toNativeSeparators(table), testing::notRegularReason(GetParam())));
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_FALSE(QFile::exists(path(u"results.csv"_s)));
}

// The kinds of POSIX alone: batch_posix_test.cpp.
INSTANTIATE_TEST_SUITE_P(Folders, NotRegularTableTest, ::testing::Values(testing::NotRegular::Folder),
                         kindCaseName);

// A table larger than the memory its run may take: the rows are read one by
// one, each row over the limit is an error of its own and the good rows
// between them are calculated. (Windows has no such limit: there the run is
// made without it, and its rows are checked all the same.)
TEST_F(BatchCommandTest, ATableLargerThanTheMemoryLimitRunsToItsEnd)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves its own memory";
#endif
    constexpr int longRows = 8;
    QByteArray table = header;
    for (int k = 0; k < longRows; ++k)
        table += goodFirst + longQuotedRow();
    table += goodLast;
    constexpr testing::rlim_t limit = 10'000'000;
    ASSERT_GT(table.size(), static_cast<qsizetype>(limit));
    const QString cases = writeFile(u"large.csv"_s, table);
    table = QByteArray();
    const CliRun good = batch(header + goodFirst + goodLast);
    const CliRun run =
        testsupport::runCliIn(fixtures, {u"batch"_s, cases}, QProcessEnvironment::systemEnvironment(),
                              [](QProcess &process) { testing::limitDataSizeOfChild(process, limit); });
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString(); // -1: ended by a failed allocation
    const std::vector<Row> expected = outputRows(good.out);
    const std::vector<Row> rows = outputRows(run.out);
    ASSERT_EQ(rows.size(), 2u * longRows + 1);
    for (int k = 0; k < longRows; ++k) {
        EXPECT_EQ(rows[2 * k], expected[0]) << k;
        EXPECT_EQ(rows[2 * k + 1].at(u"error"_s),
                  u"%1 行目：行が 1 MB（1048576 バイト）を超えています"_s.arg(3 + k * (2 + rowLimit / 2)));
    }
    EXPECT_EQ(rows.back(), expected[1]);
}

TEST_F(BatchCommandTest, AMissingCaseTableExitsWithTwo)
{
    const CliRun run = runCli({u"batch"_s, path(u"none.csv"_s)});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(u"は開けません。"_s)) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
}

TEST_F(BatchCommandTest, HelpListsEveryColumnWithItsUnit)
{
    const CliRun run = runCli({u"batch"_s, u"--help"_s});
    EXPECT_EQ(run.exitCode, 0);
    const QString help = QString::fromUtf8(run.out);
    const CliRun table = batch(header + goodFirst);
    const QString columns = QString::fromUtf8(table.out.left(table.out.indexOf('\n')));
    for (const QString &name : columns.split(u','))
        EXPECT_TRUE(help.contains(u"\n  "_s + name + u' ')) << name.toStdString();
    EXPECT_TRUE(help.contains(u"\n  Mmax "_s) && help.contains(u" kNm "_s));
}

} // namespace
} // namespace karteno
