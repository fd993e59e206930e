#pragma once

// The worked example of the sheet: G 40, g 5, W 100, L 6, l 20, a 3, b 1,
// Ci 0.3, lb 6, the girder H-600×200×11×17 with its properties as its pick
// leaves them, girder and rail 1.01 + 0.49 kN/m, and the six coefficients.

#include "app/session.h"
#include "refdata/dataeditor.h"
#include "report/reportparameters.h"

#include <QDateTime>
#include <QLocale>

#include <utility>

namespace karteno::testing {

inline Session workedExampleSession()
{
    using namespace Qt::StringLiterals;
    Session s;
    s.lists.coefficientList = {u"1.2"_s, u"0.1"_s, u"0.15"_s, u"1200"_s, u"235"_s, u"20500"_s};
    fillCoefficientFields(s.editor, s.lists.coefficientList);
    s.main.comboBox1.text = u"H-600×200×11×17"_s;
    s.main.comboBox2.text = u"50kgレール"_s;
    const std::pair<int, QString> fields[] = {
        {1, u"40"_s}, {2, u"5"_s},    {3, u"100"_s},  {4, u"6"_s},    {5, u"20"_s}, {6, u"3"_s},
        {7, u"1"_s},  {8, u"1.01"_s}, {9, u"0.49"_s}, {11, u"0.3"_s}, {12, u"6"_s}, {13, u"第1工場 東側"_s},
    };
    for (const auto &[edit, text] : fields)
        s.main.edit(edit) = text;
    s.designCase[Slot::Ix] = 20000;
    s.designCase[Slot::Zx] = 1500;
    s.designCase[Slot::Zy] = 300;
    s.designCase[Slot::ib] = 5;
    s.designCase[Slot::eta] = 3;
    s.designCase[Slot::maxlb] = 3;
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

// The worked example with every optional line of the sheet written (table
// wheel load, title, lateral buckling), a second before the end of a year.
inline ReportParameters workedExampleParametersWithEveryLine()
{
    using namespace Qt::StringLiterals;
    Session s = workedExampleSession();
    calculate(s);
    s.main.edit(10) = u"59.88"_s;
    return buildReportParameters(s, QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58)), japaneseLocale);
}

} // namespace karteno::testing
