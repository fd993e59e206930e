// The in-process figures of the benchmark, in ns per case over the 31 girders
// x 7 rails of the delivered reference files:
//   the formulas alone (the floor, formulas.cpp), Calculate, the moving loads
//   of two cranes of four wheels on the calculated case, Calculate + the 48
//   report texts, the date-time text that one of them holds, and Open +
//   Calculate + the project file's bytes.
// Each round measures every figure once, in an order that turns round by round;
// the medians over the rounds are printed with their ratios to the floor.
//
//   karteno_enginebench START_DIR WORK_DIR [ROUNDS]
//   karteno_enginebench START_DIR --write-project OUT.ktn
//   karteno_enginebench START_DIR --write-batch OUT.csv
//     the same cases as a case table for karteno-cli batch
//   karteno_enginebench START_DIR --write-limits FOLDER
//     a start folder with reference files and a project file at the limits
//     that the programs read

#include "formulas.h"

#include "core/app/session.h"
#include "core/app/windowsize.h"
#include "core/calc/calculate.h"
#include "core/calc/numbers.h"
#include "core/calc/train.h"
#include "core/project/projectfile.h"
#include "core/refdata/memberpick.h"
#include "core/refdata/referencelists.h"
#include "core/refdata/regularfile.h"
#include "core/refdata/safefile.h"
#include "core/refdata/textfile.h"
#include "core/report/reportparameters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace karteno::bench {
namespace {

using Clock = std::chrono::steady_clock;

// Keeps the compiler from dropping work whose result nothing reads.
volatile std::size_t sink = 0;

// The worked example's inputs; the span varies with the rail so that both
// wheel-base splits and both layouts are among the cases.
void typeInputs(MainState &main, int variant)
{
    static const QString spans[] = {u"6"_s, u"4.5"_s, u"9"_s};
    using enum Input;
    const std::pair<Input, QString> fields[] = {
        {craneWeight, u"40"_s},           {hoistWeight, u"5"_s},          {liftedLoad, u"100"_s},
        {girderSpan, spans[variant % 3]}, {craneSpan, u"20"_s},           {wheelBase, u"3"_s},
        {hookApproach, u"1"_s},           {seismicCoefficient, u"0.3"_s}, {bucklingLength, u"6"_s},
        {title, u"第1工場 東側"_s},
    };
    for (const auto &[field, text] : fields)
        main.input(field) = text;
}

// A session started from the start directory with the worked example's
// inputs and the girder and rail picked; not calculated.
Session pickedSession(const QString &startDirectory, int girder, int rail)
{
    Session session;
    for (const QString &message : startUp(session, startDirectory))
        std::fprintf(stderr, "start-up: %s\n", qPrintable(message));
    typeInputs(session.main, rail);
    pickGirder(startDirectory, session.lists, session.main, session.designCase, girder);
    pickRail(startDirectory, session.lists, session.main, session.designCase, rail);
    return session;
}

FormulaInputs formulaInputs(const Session &s)
{
    const DesignCase &dc = s.designCase;
    FormulaInputs in;
    in.G = dc[Slot::craneWeight];
    in.g = dc[Slot::hoistWeight];
    in.W = dc[Slot::liftedLoad];
    in.L = dc[Slot::girderSpan];
    in.l = dc[Slot::craneSpan];
    in.a = dc[Slot::wheelBase];
    in.b = dc[Slot::hookApproach];
    in.girderWeight = dc[Slot::girderWeight];
    in.railWeight = dc[Slot::railWeight];
    in.Ci = dc[Slot::seismicCoefficient];
    in.lb = dc[Slot::bucklingLength];
    in.impact = dc[Slot::impactFactor];
    in.braking = dc[Slot::brakingFactor];
    in.lateral = dc[Slot::lateralFactor];
    in.E = dc[Slot::youngModulus];
    in.F = parseNumberExtended(s.lists.coefficientList.value(4));
    in.Ix = dc[Slot::Ix];
    in.Zx = dc[Slot::Zx];
    in.Zy = dc[Slot::Zy];
    in.ib = dc[Slot::ib];
    in.eta = dc[Slot::eta];
    in.maxlb = dc[Slot::maxlb];
    in.H = dc[Slot::webHeight];
    in.t = dc[Slot::webThickness];
    return in;
}

// Whether the floor gives Calculate's results for a calculated session.
bool floorMatches(const Session &s, const FormulaResults &r)
{
    const DesignCase &dc = s.designCase;
    const auto result = [&](Slot slot) { return r[static_cast<std::size_t>(slot) - 30]; };
    std::vector<Slot> compared = {Slot::Pa,          Slot::Pb,        Slot::Mmax,      Slot::Rmax,
                                  Slot::lateralRmax, Slot::lateralH,  Slot::lateralMy, Slot::seismicRmax,
                                  Slot::seismicH,    Slot::delta1,    Slot::delta2,    Slot::delta,
                                  Slot::spanRatio,   Slot::sigmaX,    Slot::sigmaY,    Slot::stressRatio,
                                  Slot::seismicMy,   Slot::hoistLoad, Slot::deadLoad,  Slot::tau,
                                  Slot::brakingRmax, Slot::brakingH};
    if (dc[Slot::bucklingLength] > dc[Slot::maxlb])
        compared.insert(compared.end(),
                        {Slot::lambdaBa, Slot::LambdaSq, Slot::fba, Slot::lambdaBb, Slot::fbb, Slot::fb});
    for (const Slot slot : compared)
        if (dc[slot] != result(slot))
            return false;
    return r[26] == dc[Slot::ft] && r[29] == dc[Slot::fs];
}

struct Figure {
    Figure(const char *figureName, std::function<void()> onePass) : name(figureName), pass(std::move(onePass))
    {
    }

    const char *name;
    std::function<void()> pass;  // one pass over every case
    int repeats = 1;             // passes per sample
    std::vector<double> samples; // ns per case
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Passes per sample so that one sample takes about 5 ms.
int calibratedRepeats(const std::function<void()> &pass)
{
    const auto start = Clock::now();
    pass();
    const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    return std::max(1, static_cast<int>(5e6 / std::max(ns, 1.0)));
}

int writeWorkedProject(const QString &startDirectory, const QString &path)
{
    Session probe;
    startUp(probe, startDirectory);
    const int girder =
        std::max(0, static_cast<int>(probe.main.girderPick.items.indexOf(u"H-600×200×11×17"_s)));
    const int rail = std::max(0, static_cast<int>(probe.main.railPick.items.indexOf(u"37kgA"_s)));
    Session s = pickedSession(startDirectory, girder, rail);
    s.main.input(Input::girderSpan) = u"6"_s;
    calculate(s);
    writeProjectFile(path, s.main, s.designCase, headlessOuterHeight(WindowSize::Expanded));
    return 0;
}

int writeBatchTable(const QString &startDirectory, const QString &path)
{
    Session probe;
    startUp(probe, startDirectory);
    const auto girders = probe.main.girderPick.items.size();
    const auto rails = probe.main.railPick.items.size();
    QString table = u"case,G,g,W,L,l,a,b,Ci,lb,girder,rail,title\n"_s;
    for (qsizetype g = 0; g < girders; ++g) {
        for (qsizetype r = 0; r < rails; ++r) {
            MainState typed;
            typeInputs(typed, static_cast<int>(r));
            table += u"%1-%2"_s.arg(g).arg(r);
            using enum Input;
            for (const Input field : {craneWeight, hoistWeight, liftedLoad, girderSpan, craneSpan, wheelBase,
                                      hookApproach, seismicCoefficient, bucklingLength})
                table += u',' + typed.input(field);
            table += u",%1,%2,%3\n"_s.arg(g).arg(r).arg(typed.input(title));
        }
    }
    writeFileBytes(path, path, table.toUtf8());
    return 0;
}

// The worked project and reference files at the limits that the programs
// read (core/refdata/regularfile.h), in FOLDER: data/cg.txt of the delivered
// girder lines repeated up to 1 MB, data/rr.txt of 20 000 rail lines, the
// delivered te.txt and help/, and limit.ktn, the worked project whose title
// makes it 1 MB.
int writeLimitFolder(const QString &startDirectory, const QString &folder)
{
    const QDir start(startDirectory);
    const QDir limits(folder);
    if (!limits.mkpath(u"data"_s) || !limits.mkpath(u"help"_s))
        return 1;
    const auto repeatedUpTo = [](const QStringList &lines, qint64 bytes, qsizetype count) {
        QStringList repeated;
        qint64 size = 0;
        for (qsizetype k = 0; repeated.size() < count; ++k) {
            const QString &line = lines.at(k % lines.size());
            size += encodeLines({line}).size();
            if (size > bytes)
                break;
            repeated.append(line);
        }
        return repeated;
    };
    const QStringList girders = readTextFileLines(start.filePath(cgfile), cgfile);
    const QStringList rails = readTextFileLines(start.filePath(rrfile), rrfile);
    writeTextFileLines(limits.filePath(cgfile), cgfile,
                       repeatedUpTo(girders, referenceFileLimit, referenceLineLimit));
    writeTextFileLines(limits.filePath(rrfile), rrfile,
                       repeatedUpTo(rails, referenceFileLimit, referenceLineLimit));
    writeFileBytes(limits.filePath(tefile), tefile,
                   encodeLines(readTextFileLines(start.filePath(tefile), tefile)));
    for (const QString &name : QDir(start.filePath(u"help"_s)).entryList(QDir::Files))
        QFile::copy(start.filePath(u"help/"_s + name), limits.filePath(u"help/"_s + name));

    const QString project = limits.filePath(u"limit.ktn"_s);
    if (writeWorkedProject(startDirectory, project) != 0)
        return 1;
    Session s;
    startUp(s, folder);
    readProjectFile(project, s.main, s.designCase);
    const int height = headlessOuterHeight(WindowSize::Expanded);
    const qint64 room = projectFileLimit - encodeLines(projectFileLines(s.main, s.designCase, height)).size();
    s.main.input(Input::title) += QString(room, u'T');
    writeProjectFile(project, s.main, s.designCase, height);
    return QFileInfo(project).size() == projectFileLimit ? 0 : 1;
}

int run(const QString &startDirectory, const QString &workDirectory, int rounds)
{
    Session probe;
    startUp(probe, startDirectory);
    const auto girders = static_cast<int>(probe.main.girderPick.items.size());
    const auto rails = static_cast<int>(probe.main.railPick.items.size());

    std::vector<Session> sessions;
    std::vector<QString> projectPaths;
    std::vector<FormulaInputs> inputs;
    int failed = 0;
    int floorMismatches = 0;
    QDir().mkpath(workDirectory);
    for (int g = 0; g < girders; ++g) {
        for (int r = 0; r < rails; ++r) {
            Session s = pickedSession(startDirectory, g, r);
            if (!calculate(s))
                ++failed;
            const QString path = QDir(workDirectory).filePath(u"case-%1-%2.ktn"_s.arg(g).arg(r));
            writeProjectFile(path, s.main, s.designCase, headlessOuterHeight(WindowSize::Expanded));
            inputs.push_back(formulaInputs(s));
            FormulaResults results;
            runFormulas(inputs.back(), results);
            if (!floorMatches(s, results))
                ++floorMismatches;
            projectPaths.push_back(path);
            sessions.push_back(std::move(s));
        }
    }
    const std::size_t cases = sessions.size();

    const QDateTime now(QDate(2024, 3, 5), QTime(14, 30, 15));
    const QLocale locale(QLocale::Japanese, QLocale::Japan);
    std::vector<FormulaResults> results(cases);
    std::vector<Session> opened(sessions.size());
    for (std::size_t k = 0; k < cases; ++k)
        opened[k] = sessions[k]; // the lists and the data editor of start-up; Open replaces the rest

    const TrainInput twoCranes =
        parseTrainTexts({u"0 0.8 3.8 4.6"_s, u"42"_s, u"0 0.8 3.8 4.6"_s, u"1"_s}).input;
    std::vector<Figure> figures = {
        {"formulas alone (floor)",
         [&] {
             for (std::size_t k = 0; k < cases; ++k)
                 runFormulas(inputs[k], results[k]);
             sink = sink + static_cast<std::size_t>(results[cases - 1][0]);
         }},
        {"Calculate",
         [&] {
             for (Session &s : sessions)
                 sink = sink + calculate(s);
         }},
        {"train: 2 cranes, 8 wheels",
         [&] {
             for (const Session &s : sessions)
                 sink = sink + calculateTrain(twoCranes, s.designCase, false).succeeded;
         }},
        {"Calculate + 48 texts",
         [&] {
             for (Session &s : sessions) {
                 calculate(s);
                 sink = sink + buildReportParameters(s, now, locale)[SheetParameter::shearCheck].size();
             }
         }},
        {"date-time text of cr alone",
         [&] {
             for (std::size_t k = 0; k < cases; ++k)
                 sink = sink + reportDateTimeText(now, locale).size();
         }},
        {"Open + Calculate + file bytes",
         [&] {
             for (std::size_t k = 0; k < cases; ++k) {
                 Session &s = opened[k];
                 readProjectFile(projectPaths[k], s.main, s.designCase);
                 calculate(s);
                 const int height = headlessOuterHeight(WindowSize::Expanded);
                 sink = sink + encodeLines(projectFileLines(s.main, s.designCase, height)).size();
             }
         }},
    };
    // ONLY=NAME keeps the one figure of that name, for a profiler
    // (ONLY=Calculate).
    if (const QByteArray only = qgetenv("ONLY"); !only.isEmpty()) {
        std::erase_if(figures, [&](const Figure &f) { return only != f.name; });
        if (figures.empty())
            return 2;
    }
    for (Figure &f : figures) {
        f.pass(); // warm up
        f.repeats = calibratedRepeats(f.pass);
    }
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t j = 0; j < figures.size(); ++j) {
            Figure &f = figures[(j + static_cast<std::size_t>(round)) % figures.size()];
            const auto start = Clock::now();
            for (int rep = 0; rep < f.repeats; ++rep)
                f.pass();
            const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
            f.samples.push_back(ns / f.repeats / static_cast<double>(cases));
        }
    }

    const bool haveFloor = figures.front().name == std::string("formulas alone (floor)");
    const double floor = haveFloor ? median(figures.front().samples) : 0.0;
    std::printf("in one process: ns per case, median of %d alternated rounds over %zu cases "
                "(%d girders x %d rails)\n",
                rounds, cases, girders, rails);
    for (const Figure &f : figures) {
        const double m = median(f.samples);
        std::printf("  %-32s %9.0f ns", f.name, m);
        if (haveFloor)
            std::printf("  %6.1f x floor", m / floor);
        if (haveFloor && std::string(f.name) == "Calculate + 48 texts")
            std::printf("   target <= 10 x floor: %s", m <= 10 * floor ? "met" : "NOT MET");
        std::printf("\n");
    }
    std::printf("  (Calculate failed on %d cases; the floor differs from Calculate on %d cases)\n", failed,
                floorMismatches);
    return floorMismatches == 0 ? 0 : 1;
}

} // namespace
} // namespace karteno::bench

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 4 && args[2] == u"--write-project")
        return karteno::bench::writeWorkedProject(args[1], args[3]);
    if (args.size() == 4 && args[2] == u"--write-batch")
        return karteno::bench::writeBatchTable(args[1], args[3]);
    if (args.size() == 4 && args[2] == u"--write-limits")
        return karteno::bench::writeLimitFolder(args[1], args[3]);
    if (args.size() < 3 || args.size() > 4) {
        std::fprintf(stderr, "usage: karteno_enginebench START_DIR WORK_DIR [ROUNDS]\n"
                             "       karteno_enginebench START_DIR --write-project OUT.ktn\n"
                             "       karteno_enginebench START_DIR --write-batch OUT.csv\n"
                             "       karteno_enginebench START_DIR --write-limits FOLDER\n");
        return 2;
    }
    const int rounds = args.size() == 4 ? args[3].toInt() : 31;
    return karteno::bench::run(args[1], args[2], std::max(1, rounds));
}
