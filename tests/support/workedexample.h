#pragma once

// The one worked example of the tests, the sheet's own: G 40, g 5, W 100, L 6,
// l 20, a 3, b 1, Ci 0.3, lb 6, the girder H-600×200×11×17 with its
// properties as its pick leaves them, girder and rail 1.01 + 0.49 kN/m, the
// six coefficients; the fixed clock and locale of the sheet's date.

#include "app/session.h"
#include "calc/designcase.h"
#include "calc/mainstate.h"
#include "refdata/dataeditor.h"
#include "report/currentpage.h"
#include "report/reportparameters.h"

#include <QDateTime>
#include <QLocale>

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

inline const QDateTime fixedMidnight{QDate(2024, 3, 5), QTime(0, 0)};
inline const QLocale japaneseLocale{QLocale::Japanese, QLocale::Japan};

// The worked example calculated, at the fixed clock in the Japanese locale.
inline ReportParameters workedExampleParameters()
{
    Session s = workedExampleSession();
    calculate(s);
    return buildReportParameters(s, fixedMidnight, japaneseLocale);
}

// Pages 3 and 4 of a session's sheet, with the title and date line of its
// parameters at the fixed clock in the Japanese locale.
inline std::vector<GeneratedPage> appendixPages(const Session &s)
{
    return currentChecksPages(s, buildReportParameters(s, fixedMidnight, japaneseLocale));
}

// The worked example with every optional line of the sheet written (table
// wheel load, title, lateral buckling), a second before the end of a year.
inline ReportParameters workedExampleParametersWithEveryLine()
{
    using namespace Qt::StringLiterals;
    Session s = workedExampleSession();
    calculate(s);
    s.main.input(Input::tableWheelLoad) = u"59.88"_s;
    return buildReportParameters(s, QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58)), japaneseLocale);
}

} // namespace karteno::testsupport
