#include "core/report/reportparameters.h"

#include "core/calc/numbers.h"
#include "core/refdata/dataeditor.h"
#include "support/workedexample.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QLocale>

#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace karteno {
namespace {

using Sheet = SheetParameter;

const QDateTime &midnight = testsupport::fixedMidnight;
const QLocale &japanese = testsupport::japaneseLocale;

Session workedExample()
{
    return testsupport::workedExampleSession();
}

TEST(ReportParameters, WorkedExampleGivesEveryFormulaLine)
{
    Session s = workedExample();
    ASSERT_TRUE(calculate(s));
    const Session before = s;
    const ReportParameters p = buildReportParameters(s, midnight, japanese);

    const ReportParameters &expected = testsupport::workedExampleSheet();
    for (const SheetParameter line : allSheetParameters)
        EXPECT_EQ(p[line], expected[line]) << ReportParameters::name(line).toStdString();
    EXPECT_EQ(chooseLayout(s.designCase), LayoutChoice::report1);
    EXPECT_TRUE(s.main == before.main && s.designCase == before.designCase && s.editor == before.editor)
        << "the report only reads";
}

TEST(ReportParameters, BeforeAnyCalculationPrintsZerosAndTheFieldsAsTheyStand)
{
    Session s;
    const ReportParameters p = buildReportParameters(s, midnight, japanese);
    EXPECT_EQ(p[Sheet::Pa], u"PA=0/4+(0-0)/2/0×0= kN"_s);
    EXPECT_EQ(p[Sheet::craneWeight], u"クレーン自重Ｇ： kN"_s);
    EXPECT_EQ(p[Sheet::girder], u"受　梁：梁材選択　 kN/m"_s);
    EXPECT_EQ(p[Sheet::momentCase], u"a＞0.586Lのとき"_s) << "0.586 × 0 > 0 is false";
    EXPECT_EQ(p[Sheet::seismicMomentCase], u"a≦0.586Lのとき"_s) << "0.586 × 0 >= 0 holds";
    EXPECT_EQ(p[Sheet::bucklingCase], u"lb≦maxlb  ∴fb=ft"_s);
    EXPECT_EQ(p[Sheet::allowableStresses],
              u"F= N/mm2、ft=F/1.5/10=/1.5/10=0 kN/cm2、fs=F/1.5/10/√3=/1.5/10/√3=0 kN/cm2"_s)
        << "no coefficient line 4";
    EXPECT_EQ(chooseLayout(s.designCase), LayoutChoice::report1);
    for (const SheetParameter line : {Sheet::tableWheelLoad, Sheet::title, Sheet::lambdaBa, Sheet::fba,
                                      Sheet::lambdaBb, Sheet::fbb, Sheet::fbLimitedToFt})
        EXPECT_TRUE(p[line].isEmpty()) << ReportParameters::name(line).toStdString();
}

// One conditional form per row: the state is set, the parameter checked.
struct Branch {
    const char *name;
    std::function<void(Session &)> arrange;
    SheetParameter parameter;
    QString expected;
};

void PrintTo(const Branch &branch, std::ostream *out)
{
    *out << branch.name << " (" << ReportParameters::name(branch.parameter).toStdString() << ')';
}

void setSpan(Session &s, double L, double a)
{
    s.designCase[Slot::girderSpan] = L;
    s.designCase[Slot::wheelBase] = a;
}

Session branchBase()
{
    Session s;
    s.designCase[Slot::craneWeight] = 40;
    s.designCase[Slot::hoistWeight] = 5;
    s.designCase[Slot::liftedLoad] = 100;
    s.designCase[Slot::hoistLoad] = 105;
    s.designCase[Slot::craneSpan] = 20;
    s.designCase[Slot::hookApproach] = 1;
    s.designCase[Slot::Pa] = 59.88;
    s.designCase[Slot::impactFactor] = 1.2;
    s.designCase[Slot::deadLoad] = 9;
    s.designCase[Slot::lateralH] = 8.98;
    s.designCase[Slot::seismicH] = 3.71;
    s.designCase[Slot::seismicCoefficient] = 0.3;
    s.designCase[Slot::youngModulus] = 20500;
    s.designCase[Slot::Ix] = 20000;
    s.main.result(Result::Pb) = u"12.62"_s;
    s.main.result(Result::Mmax) = u"M"_s;
    s.main.result(Result::lateralMy) = u"My"_s;
    s.main.result(Result::seismicRmax) = u"R"_s;
    s.main.result(Result::seismicH) = u"H'"_s;
    s.main.result(Result::delta1) = u"d1"_s;
    s.main.result(Result::seismicMy) = u"My'"_s;
    setSpan(s, 6, 3);
    return s;
}

class ConditionalForms : public ::testing::TestWithParam<Branch> {};

TEST_P(ConditionalForms, WriteTheFormOfTheirCondition)
{
    Session s = branchBase();
    GetParam().arrange(s);
    const ReportParameters p = buildReportParameters(s, midnight, japanese);
    EXPECT_EQ(p[GetParam().parameter], GetParam().expected);
}

// L = 7.66 and a = 4.48876 make 0.586 L (in extended precision) equal the
// stored a exactly; L = 1.25 and a = 0.8125 do the same for 0.65 L.
const Branch branches[] = {
    {"Mmax two wheels", [](Session &) {}, Sheet::Mmax, u"Mmax=1.2×59.88/2/6×(6-3/2)^2+9×6/8=M kNm"_s},
    {"Mmax one wheel", [](Session &s) { setSpan(s, 6, 4); }, Sheet::Mmax,
     u"Mmax=59.88×1.2×6/4+9×6/8=M kNm"_s},
    {"moment case at a = 0.586 L is strict", [](Session &s) { setSpan(s, 7.66, 4.48876); }, Sheet::momentCase,
     u"a＞0.586Lのとき"_s},
    {"Mmax at a = 0.586 L takes one wheel", [](Session &s) { setSpan(s, 7.66, 4.48876); }, Sheet::Mmax,
     u"Mmax=59.88×1.2×7.66/4+9×7.66/8=M kNm"_s},
    {"My at a = 0.586 L takes two wheels", [](Session &s) { setSpan(s, 7.66, 4.48876); }, Sheet::lateralMy,
     u"My=8.98/2/7.66×(7.66-4.48876/2)^2=My kNm"_s},
    {"seismic moment case at a = 0.586 L is inclusive", [](Session &s) { setSpan(s, 7.66, 4.48876); },
     Sheet::seismicMomentCase, u"a≦0.586Lのとき"_s},
    {"seismic My at a = 0.586 L", [](Session &s) { setSpan(s, 7.66, 4.48876); }, Sheet::seismicMy,
     u"My=3.71/2/7.66×(7.66-4.48876/2)^2=My' kNm"_s},
    {"My one wheel", [](Session &s) { setSpan(s, 6, 4); }, Sheet::lateralMy, u"My=8.98×6/4=My kNm"_s},
    {"seismic My one wheel", [](Session &s) { setSpan(s, 6, 4); }, Sheet::seismicMy,
     u"My=3.71×6/4=My' kNm"_s},
    {"seismic moment case beyond 0.586 L", [](Session &s) { setSpan(s, 6, 4); }, Sheet::seismicMomentCase,
     u"a＞0.586Lのとき"_s},
    {"deflection case at a = 0.65 L", [](Session &s) { setSpan(s, 1.25, 0.8125); }, Sheet::deflectionCase,
     u"a≦0.65Lのとき"_s},
    {"δ1 two loads at a = 0.65 L", [](Session &s) { setSpan(s, 1.25, 0.8125); }, Sheet::delta1,
     u"δ1=59.88/48/20500/20000×(1.25-0.8125)×{3×1.25^2-(1.25-0.8125)^2}×10^6=d1 cm"_s},
    {"deflection case beyond 0.65 L", [](Session &s) { setSpan(s, 6, 4); }, Sheet::deflectionCase,
     u"a＞0.65Lのとき"_s},
    {"δ1 one load", [](Session &s) { setSpan(s, 6, 4); }, Sheet::delta1,
     u"δ1=59.88/48/20500/20000×6^3×10^6=d1 cm"_s},
    {"seismic reaction with hoist", [](Session &) {}, Sheet::seismicRmax,
     u"Rmax={40/4+(20-1)/2/20×5}×0.3×(2-3/6)=R kN"_s},
    {"seismic reaction without hoist", [](Session &s) { s.designCase[Slot::hoistWeight] = 0; },
     Sheet::seismicRmax, u"Rmax=40/4×0.3×(2-3/6)=R kN"_s},
    {"seismic force without hoist", [](Session &s) { s.designCase[Slot::hoistWeight] = 0; }, Sheet::seismicH,
     u"H'=40/4×0.3=H' kN"_s},
    // With a > L one wheel stands over the support and the other beyond the
    // span: the reactions print without the factor (2-a/L); at a = L with it.
    {"reaction, a beyond L", [](Session &s) { setSpan(s, 3, 4); }, Sheet::Rmax, u"Rmax=59.88×1.2+9/2= kN"_s},
    {"reaction, a at L", [](Session &s) { setSpan(s, 4, 4); }, Sheet::Rmax,
     u"Rmax=59.88×1.2×(2-4/4)+9/2= kN"_s},
    {"braking reaction, a beyond L", [](Session &s) { setSpan(s, 3, 4); }, Sheet::brakingRmax,
     u"Rmax=59.88×0= kN"_s},
    {"braking reaction, a at L", [](Session &s) { setSpan(s, 4, 4); }, Sheet::brakingRmax,
     u"Rmax=59.88×(2-4/4)×0= kN"_s},
    {"perpendicular reaction, a beyond L",
     [](Session &s) {
         setSpan(s, 3, 4);
         s.designCase[Slot::lateralFactor] = 0.15;
     },
     Sheet::lateralRmax, u"Rmax=59.88×0.15= kN"_s},
    {"seismic reaction with hoist, a beyond L", [](Session &s) { setSpan(s, 3, 4); }, Sheet::seismicRmax,
     u"Rmax={40/4+(20-1)/2/20×5}×0.3=R kN"_s},
    {"seismic reaction without hoist, a beyond L",
     [](Session &s) {
         setSpan(s, 3, 4);
         s.designCase[Slot::hoistWeight] = 0;
     },
     Sheet::seismicRmax, u"Rmax=40/4×0.3=R kN"_s},
    {"PA from the table",
     [](Session &s) {
         s.main.wheelLoadFromTable = true;
         s.main.input(Input::tableWheelLoad) = u"61.5"_s;
     },
     Sheet::Pa, u"PA=61.5 kN"_s},
    {"PA computed", [](Session &s) { s.main.result(Result::Pa) = u"59.88"_s; }, Sheet::Pa,
     u"PA=40/4+(20-1)/2/20×105=59.88 kN"_s},
    {"PB computed uses Q", [](Session &) {}, Sheet::Pb, u"PB=(40+105)/2-59.88=12.62 kN"_s},
    {"PB from the table, g typed 0",
     [](Session &s) {
         s.main.wheelLoadFromTable = true;
         s.main.input(Input::hoistWeight) = u"0"_s;
     },
     Sheet::Pb, u"PB=(40+100)/2-59.88=12.62 kN"_s},
    {"PB from the table, g empty", [](Session &s) { s.main.wheelLoadFromTable = true; }, Sheet::Pb,
     u"PB=(40+100)/2-59.88=12.62 kN"_s},
    {"PB from the table, g typed 0.0",
     [](Session &s) {
         s.main.wheelLoadFromTable = true;
         s.main.input(Input::hoistWeight) = u"0.0"_s;
         s.designCase[Slot::hoistWeight] = 0;
     },
     Sheet::Pb, u"PB=(40+0+100)/2-59.88=12.62 kN"_s},
    {"PB from the table with g",
     [](Session &s) {
         s.main.wheelLoadFromTable = true;
         s.main.input(Input::hoistWeight) = u"5"_s;
     },
     Sheet::Pb, u"PB=(40+5+100)/2-59.88=12.62 kN"_s},
    {"table wheel load line", [](Session &s) { s.main.input(Input::tableWheelLoad) = u"61.50"_s; },
     Sheet::tableWheelLoad, u"最大車輪圧：61.50 kN"_s},
    {"no table wheel load", [](Session &) {}, Sheet::tableWheelLoad, QString()},
    {"no title", [](Session &) {}, Sheet::title, QString()},
    {"title", [](Session &s) { s.main.input(Input::title) = u"A棟"_s; }, Sheet::title, u"　：A棟"_s},
    {"lb = maxlb takes no reduction",
     [](Session &s) {
         s.designCase[Slot::bucklingLength] = 3;
         s.designCase[Slot::maxlb] = 3;
     },
     Sheet::bucklingCase, u"lb≦maxlb  ∴fb=ft"_s},
    {"lb = maxlb leaves λba empty",
     [](Session &s) {
         s.designCase[Slot::bucklingLength] = 3;
         s.designCase[Slot::maxlb] = 3;
         s.designCase[Slot::lambdaBa] = 120;
     },
     Sheet::lambdaBa, QString()},
    {"lb > maxlb",
     [](Session &s) {
         s.designCase[Slot::bucklingLength] = 3.5;
         s.designCase[Slot::maxlb] = 3;
     },
     Sheet::bucklingCase, u"lb＞maxlb"_s},
    {"fb from fba when larger",
     [](Session &s) {
         s.designCase[Slot::bucklingLength] = 3.5;
         s.designCase[Slot::maxlb] = 3;
         s.designCase[Slot::lambdaBb] = 36;
         s.designCase[Slot::fba] = 12.5;
         s.designCase[Slot::fbb] = 11.25;
     },
     Sheet::fbb, u"fbb=90/36×9.80665=11.25kN/cm2　　　fb=max(fba,fbb)=12.5 kN/cm2"_s},
    {"ft not below fb leaves fb = ft empty",
     [](Session &s) {
         s.designCase[Slot::bucklingLength] = 3.5;
         s.designCase[Slot::maxlb] = 3;
         s.designCase[Slot::ft] = 15.667;
         s.designCase[Slot::fba] = 12.5;
         s.designCase[Slot::fbb] = 11.25;
     },
     Sheet::fbLimitedToFt, QString()},
    {"ft below fb",
     [](Session &s) {
         s.designCase[Slot::bucklingLength] = 3.5;
         s.designCase[Slot::maxlb] = 3;
         s.designCase[Slot::ft] = 15.667;
         s.designCase[Slot::fbb] = 24.517;
     },
     Sheet::fbLimitedToFt, u"ft＜fbより fb=15.667 kN/cm2"_s},
    {"τ = fs passes",
     [](Session &s) {
         s.designCase[Slot::tau] = 9.045;
         s.designCase[Slot::fs] = 9.045;
         s.designCase[Slot::Rmax] = 112.28;
         s.designCase[Slot::webThickness] = 1.1;
         s.designCase[Slot::webHeight] = 60;
     },
     Sheet::shearCheck, u"τ=Q/(tH)=112.28/(1.1×60)=9.045 kN/cm2 ≦ fs=9.045 kN/cm2 → OK"_s},
    {"τ > fs fails",
     [](Session &s) {
         s.designCase[Slot::tau] = 9.046;
         s.designCase[Slot::fs] = 9.045;
     },
     Sheet::shearCheck, u"τ=Q/(tH)=0/(0×0)=9.046 kN/cm2 ＞ fs=9.045 kN/cm2 → NG"_s},
    {"one third with 15 digits", [](Session &s) { s.designCase[Slot::Pa] = 1.0 / 3.0; }, Sheet::brakingH,
     u"H=0.333333333333333×0= kN"_s},
    {"span in cm", [](Session &s) { setSpan(s, 6.1, 3); }, Sheet::deflection,
     u"δ=δ1+δ2=d1+δ2= cm　　　/610=1/  1/ → 判定"_s},
};

INSTANTIATE_TEST_SUITE_P(Report, ConditionalForms, ::testing::ValuesIn(branches),
                         karteno::casenames::CaseName());

TEST(ReportParameters, EqualityCasesReallyMeetTheThresholds)
{
    EXPECT_EQ(0.586L * 7.66, static_cast<long double>(parseNumber(u"4.48876"_s)));
    EXPECT_EQ(0.65L * 1.25, static_cast<long double>(parseNumber(u"0.8125"_s)));
}

TEST(ReportLayoutChoice, FollowsTheDeflectionThreshold)
{
    DesignCase dc;
    dc[Slot::girderSpan] = 1.25;
    dc[Slot::wheelBase] = 0.8125;
    EXPECT_EQ(chooseLayout(dc), LayoutChoice::report1) << "a = 0.65 L";
    dc[Slot::wheelBase] = std::nextafter(0.8125, 1.0);
    EXPECT_EQ(chooseLayout(dc), LayoutChoice::report2);
}

struct DateTimeCase {
    const char *name;
    QLocale locale;
    QTime time;
    QString expected;
};

void PrintTo(const DateTimeCase &c, std::ostream *os)
{
    *os << c.name;
}

class ReportDateTime : public ::testing::TestWithParam<DateTimeCase> {};

// The short date, then the long time unless it is exactly midnight, never
// with a time-zone name; Japanese as a Japanese Windows writes it.
TEST_P(ReportDateTime, ShortDateAndLongTimeWithoutTimeZone)
{
    const DateTimeCase &c = GetParam();
    EXPECT_EQ(reportDateTimeText(QDateTime(QDate(2026, 12, 21), c.time), c.locale), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, ReportDateTime,
    ::testing::Values(
        //           name                  locale                        time                   expected
        DateTimeCase{"JapaneseEvening", japanese, QTime(19, 42, 40), u"2026/12/21 19:42:40"_s},
        DateTimeCase{"JapaneseMorning", japanese, QTime(7, 5, 9), u"2026/12/21 7:05:09"_s},
        DateTimeCase{"JapaneseMidnight", japanese, QTime(0, 0), u"2026/12/21"_s},
        DateTimeCase{"JapaneseJustAfter", japanese, QTime(0, 0, 0, 1), u"2026/12/21 0:00:00"_s},
        DateTimeCase{"UnitedStates", QLocale(u"en_US"_s), QTime(19, 42, 40), u"12/21/26 7:42:40 PM"_s},
        DateTimeCase{"Germany", QLocale(u"de_DE"_s), QTime(19, 42, 40), u"21.12.26 19:42:40"_s}),
    [](const ::testing::TestParamInfo<DateTimeCase> &info) { return std::string(info.param.name); });

// The Japanese text is written digit by digit: the same as QLocale writes
// yyyy/MM/dd and H:mm:ss, over years of one to five digits and every hour.
TEST(ReportDateTimeJapanese, AsQLocaleWritesTheFormats)
{
    const QLocale locale = japanese;
    for (const int year : {-44, 1, 9, 999, 1000, 2026, 9999, 10000}) {
        for (const QDate date : {QDate(year, 1, 1), QDate(year, 2, 28), QDate(year, 12, 31)}) {
            for (int hour = 0; hour < 24; ++hour) {
                for (const QTime time : {QTime(hour, 0), QTime(hour, 9, 5), QTime(hour, 59, 59, 999)}) {
                    QString expected = locale.toString(date, u"yyyy/MM/dd"_s);
                    if (time != QTime(0, 0))
                        expected += u' ' + locale.toString(time, u"H:mm:ss"_s);
                    EXPECT_EQ(reportDateTimeText(QDateTime(date, time), locale), expected)
                        << date.toString(Qt::ISODate).toStdString() << ' ' << time.toString().toStdString();
                }
            }
        }
    }
}

TEST(ReportParameterNames, RunFromCrToCr47)
{
    EXPECT_EQ(ReportParameters::name(Sheet::programAndDate), u"cr"_s);
    EXPECT_EQ(ReportParameters::name(Sheet::craneWeight), u"cr1"_s);
    EXPECT_EQ(ReportParameters::name(Sheet::Pa), u"cr18"_s);
    EXPECT_EQ(ReportParameters::name(Sheet::brakingH), u"cr47"_s);
    EXPECT_EQ(ReportParameters::named(u"cr"), Sheet::programAndDate);
    EXPECT_EQ(ReportParameters::named(u"cr20"), Sheet::momentCase);
    EXPECT_EQ(ReportParameters::named(u"cr47"), Sheet::brakingH);
    for (const char16_t *bad : {u"cr0", u"cr48", u"cr01", u"cr1a", u"CR1", u"c", u"cr-1"})
        EXPECT_EQ(ReportParameters::named(bad), std::nullopt);
    // Every name once, in the order of the parameters.
    ASSERT_EQ(allSheetParameters.size(), std::size_t{ReportParameters::count});
    for (std::size_t k = 0; k < allSheetParameters.size(); ++k) {
        const SheetParameter line = allSheetParameters[k];
        const QString name = k == 0 ? u"cr"_s : u"cr%1"_s.arg(k);
        EXPECT_EQ(ReportParameters::name(line), name);
        EXPECT_EQ(ReportParameters::named(name), line);
    }
}

} // namespace
} // namespace karteno
