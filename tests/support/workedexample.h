#pragma once

// The one worked example of the tests, the sheet's own: G 40, g 5, W 100, L 6,
// l 20, a 3, b 1, Ci 0.3, lb 6, the girder H-600×200×11×17 with its
// properties as its pick leaves them, girder and rail 1.01 + 0.49 kN/m, the
// six coefficients; the fixed clock and locale of the sheet's date. Here too
// are its expected results, the one place the tests take them from.
//
// The tests enter the example in two ways, which differ in the girder's
// weight alone:
//
// - typed (workedExampleResults): the engine, report and command-line tests
//   type the weights as the sheet prints them, girder 1.01 kN/m (103 kg/m, as
//   the delivered data/cg.txt lists H-600×200×11×17) and rail 0.49 kN/m, a
//   dead load of 1.5 kN/m;
// - picked (workedExamplePickedResults): the window tests pick the girder as
//   the user does, from the reference file of tests/data/app, which lists it
//   with 94.6 kg/m: 0.928 kN/m and a dead load of 1.418 kN/m.
//
// The dead load enters Mmax, Rmax (and with it Q and τ), δ2 (with δ and L/δ)
// and σx; every other field shows the same in both (σx/fb + σy/ft rounds to
// 1.19 in both).

#include "core/app/session.h"
#include "core/calc/designcase.h"
#include "core/calc/mainstate.h"
#include "core/refdata/dataeditor.h"
#include "core/report/currentpage.h"
#include "core/report/reportparameters.h"
#include "core/report/trainpage.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <iterator>
#include <map>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace karteno::testsupport {

// The worked example's inputs in the order of their fields: G 40, g 5, W 100,
// L 6, l 20, a 3, b 1, the girder's and the rail's weight 1.01 and 0.49 kN/m,
// Ci 0.3, lb 6.
inline const std::vector<std::pair<Input, QString>> &workedExampleInputs()
{
    using namespace Qt::StringLiterals;
    static const std::vector<std::pair<Input, QString>> inputs{
        {Input::craneWeight, u"40"_s},   {Input::hoistWeight, u"5"_s},
        {Input::liftedLoad, u"100"_s},   {Input::girderSpan, u"6"_s},
        {Input::craneSpan, u"20"_s},     {Input::wheelBase, u"3"_s},
        {Input::hookApproach, u"1"_s},   {Input::girderWeight, u"1.01"_s},
        {Input::railWeight, u"0.49"_s},  {Input::seismicCoefficient, u"0.3"_s},
        {Input::bucklingLength, u"6"_s},
    };
    return inputs;
}

// The six coefficients of the delivered te.txt.
inline const QStringList workedExampleCoefficients{QStringLiteral("1.2"),  QStringLiteral("0.1"),
                                                   QStringLiteral("0.15"), QStringLiteral("1200"),
                                                   QStringLiteral("235"),  QStringLiteral("20500")};

// The texts of the result fields, by field.
using ResultTexts = std::map<Result, QString>;

// The worked example's results with the weights typed: every result field
// after Calculate.
inline const ResultTexts &workedExampleResults()
{
    using namespace Qt::StringLiterals;
    using enum Result;
    static const ResultTexts results{
        {Pa, u"59.88"_s},
        {Pb, u"12.62"_s},
        {Mmax, u"128.01"_s},
        {Rmax, u"112.28"_s},
        {brakingRmax, u"8.98"_s},
        {brakingH, u"5.99"_s},
        {lateralRmax, u"13.47"_s},
        {lateralH, u"8.98"_s},
        {lateralMy, u"15.15"_s},
        {seismicRmax, u"5.57"_s},
        {seismicH, u"3.71"_s},
        {seismicMy, u"6.26"_s},
        {delta1, u"0.904"_s},
        {delta2, u"0.062"_s},
        {delta, u"0.966"_s},
        {spanRatio, u"621"_s},
        {deflectionSign, u"＞"_s},
        {deflectionLimit, u"1200"_s},
        {deflectionJudgement, u"NG"_s},
        {sigmaX, u"8.534"_s},
        {fb, u"15.667"_s},
        {sigmaY, u"10.1"_s},
        {ft, u"15.667"_s},
        {stressRatio, u"1.19"_s},
        {bendingSign, u"＞"_s},
        {bendingJudgement, u"NG"_s},
        {shearQ, u"112.28"_s},
        {webThickness, u"1.1"_s},
        {webHeight, u"60"_s},
        {tau, u"1.701"_s},
        {shearSign, u"≦"_s},
        {fs, u"9.045"_s},
        {shearJudgement, u"OK"_s},
    };
    return results;
}

// The girder weight that the pick of H-600×200×11×17 writes in the window
// tests: 94.6 kg/m × 9.80665 / 1000, rounded to 3 decimals.
inline const QString pickedGirderWeight = QStringLiteral("0.928");

// The worked example's results with the girder picked in the window tests:
// those of the typed weights but for the ones the lighter dead load changes.
inline const ResultTexts &workedExamplePickedResults()
{
    using namespace Qt::StringLiterals;
    using enum Result;
    static const ResultTexts results = [] {
        ResultTexts picked = workedExampleResults();
        const ResultTexts lighter{
            {Mmax, u"127.64"_s}, {Rmax, u"112.04"_s},   {shearQ, u"112.04"_s}, {delta2, u"0.058"_s},
            {delta, u"0.962"_s}, {spanRatio, u"624"_s}, {sigmaX, u"8.509"_s},  {tau, u"1.698"_s},
        };
        for (const auto &[field, text] : lighter)
            picked.at(field) = text;
        return picked;
    }();
    return results;
}

// Enters the worked example: the inputs, the girder H-600×200×11×17 and the
// section values its pick leaves (Ix 20000, Zx 1500, Zy 300, ib 5, η 3,
// maxlb 3).
inline void enterWorkedExample(MainState &state, DesignCase &designCase)
{
    for (const auto &[field, text] : workedExampleInputs())
        state.input(field) = text;
    state.girderPick.text = QStringLiteral("H-600×200×11×17");
    designCase[Slot::Ix] = 20000;
    designCase[Slot::Zx] = 1500;
    designCase[Slot::Zy] = 300;
    designCase[Slot::ib] = 5;
    designCase[Slot::eta] = 3;
    designCase[Slot::maxlb] = 3;
}

// The worked example as a session: the coefficients, the rail and a title.
inline Session workedExampleSession()
{
    using namespace Qt::StringLiterals;
    Session s;
    s.lists.coefficientList = workedExampleCoefficients;
    fillCoefficientFields(s.editor, s.lists.coefficientList);
    enterWorkedExample(s.main, s.designCase);
    s.main.railPick.text = u"50kgレール"_s;
    s.main.input(Input::title) = u"第1工場 東側"_s;
    return s;
}

// The worked example as a session, calculated; a calculation that fails
// fails the test that asked for it.
inline Session calculatedWorkedExample()
{
    Session s = workedExampleSession();
    if (!calculate(s))
        throw std::logic_error("the worked example did not calculate");
    return s;
}

inline const QDateTime fixedMidnight{QDate(2024, 3, 5), QTime(0, 0)};
inline const QLocale japaneseLocale{QLocale::Japanese, QLocale::Japan};

// The worked example calculated, at the fixed clock in the Japanese locale.
inline ReportParameters workedExampleParameters()
{
    return buildReportParameters(calculatedWorkedExample(), fixedMidnight, japaneseLocale);
}

// The 48 texts of the worked example's sheet (workedExampleParameters):
// the typed weights, calculated, at the fixed clock.
inline const ReportParameters &workedExampleSheet()
{
    using namespace Qt::StringLiterals;
    static const ReportParameters sheet = [] {
        const QString lines[] = {
            u"karteno03b   2024/03/05"_s,
            u"クレーン自重Ｇ：40 kN"_s,
            u"ホイスト自重ｇ：5 kN"_s,
            u"吊荷荷重ｗ：100 kN   Ｑ：5+100=105 kN"_s,
            u"受梁の支持間距離Ｌ：6 m"_s,
            u"クレーンスパンｌ：20 m"_s,
            u"サドルのホイルベースａ：3 m"_s,
            u"フックの寄りｂ：1 m"_s,
            u"受　梁：H-600×200×11×17　1.01 kN/m"_s,
            u"レール：50kgレール　0.49 kN/m、W=(1.01+0.49)×6=9 kN"_s,
            u"地震層せん断力係数ｃｉ：0.3"_s,
            u"横座屈長さ：6 m"_s,
            QString(),
            u"衝撃係数：1.2"_s,
            u"制動力係数：0.1"_s,
            u"直角水平力係数：0.15"_s,
            u"たわみは、スパンの：1/1200 以下とする"_s,
            u"　：第1工場 東側"_s,
            u"PA=40/4+(20-1)/2/20×105=59.88 kN"_s,
            u"PB=(40+105)/2-59.88=12.62 kN"_s,
            u"a≦0.586Lのとき"_s,
            u"Mmax=1.2×59.88/2/6×(6-3/2)^2+9×6/8=128.01 kNm"_s,
            u"Rmax=59.88×1.2×(2-3/6)+9/2=112.28 kN"_s,
            u"Rmax=59.88×(2-3/6)×0.15=13.47 kN"_s,
            u"H=59.88×0.15=8.98 kN"_s,
            u"My=8.98/2/6×(6-3/2)^2=15.15 kNm"_s,
            u"Rmax={40/4+(20-1)/2/20×5}×0.3×(2-3/6)=5.57 kN"_s,
            u"H'={40/4+(20-1)/2/20×5}×0.3=3.71 kN"_s,
            u"a≦0.586Lのとき"_s,
            u"My=3.71/2/6×(6-3/2)^2=6.26 kNm"_s,
            u"a≦0.65Lのとき"_s,
            u"δ1=59.88/48/20500/20000×(6-3)×{3×6^2-(6-3)^2}×10^6=0.904 cm"_s,
            u"δ2=5/384×9×6^3/20500/20000×10^6=0.062 cm"_s,
            u"δ=δ1+δ2=0.904+0.062=0.966 cm　　　0.966/600=1/621 ＞ 1/1200 → NG"_s,
            u"H-600×200×11×17、Ix=20000 cm4、Zx=1500cm3、Zy=300 cm3、ib=5、η=3、maxlb=3 m"_s,
            u"F=235 N/mm2、ft=F/1.5/10=235/1.5/10=15.667 kN/cm2、fs=F/1.5/10/√3=235/1.5/10/√3=9.045 kN/cm2"_s,
            u"lb＞maxlb"_s,
            u"λba=6×100/5=120、Λ^2=π^2×20500/0.9/15.667=14349.12"_s,
            u"fba=(1-0.4×120^2/14349.12)×15.667=9.378 kN/cm2"_s,
            u"λbb=6/5×3×10=36"_s,
            u"fbb=90/36×9.80665=24.517kN/cm2　　　fb=max(fba,fbb)=24.517 kN/cm2"_s,
            u"ft＜fbより fb=15.667 kN/cm2"_s,
            u"σx=Mx/Zx=128.01×100/1500=8.534 kN/cm2"_s,
            u"σy=My/Zy=15.15×100/(300/2)=10.1 kN/cm2"_s,
            u"σx/fb+σy/ft=8.534/15.667+10.1/15.667=1.19 ＞ 1 → NG"_s,
            u"τ=Q/(tH)=112.28/(1.1×60)=1.701 kN/cm2 ≦ fs=9.045 kN/cm2 → OK"_s,
            u"Rmax=59.88×(2-3/6)×0.1=8.98 kN"_s,
            u"H=59.88×0.1=5.99 kN"_s,
        };
        static_assert(std::extent_v<decltype(lines)> == ReportParameters::count);
        ReportParameters texts;
        std::copy(std::begin(lines), std::end(lines), texts.texts.begin());
        return texts;
    }();
    return sheet;
}

// Pages 3 and 4 of a session's sheet, with the title and date line of its
// parameters at the fixed clock in the Japanese locale.
inline std::vector<GeneratedPage> appendixPages(const Session &s)
{
    return currentChecksPages(s, buildReportParameters(s, fixedMidnight, japaneseLocale));
}

// The appendix of the train of a session's sheet, from page 3, with the
// title and date line of its parameters at the fixed clock.
inline std::vector<GeneratedPage> trainAppendixPages(const Session &s, int firstPage = pagesPerLayout + 1)
{
    return trainPages(s, buildReportParameters(s, fixedMidnight, japaneseLocale), firstPage);
}

// The worked example with every optional line of the sheet written (table
// wheel load, title, lateral buckling), a second before the end of a year.
inline ReportParameters workedExampleParametersWithEveryLine()
{
    using namespace Qt::StringLiterals;
    Session s = calculatedWorkedExample();
    s.main.input(Input::tableWheelLoad) = u"59.88"_s;
    return buildReportParameters(s, QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58)), japaneseLocale);
}

} // namespace karteno::testsupport
