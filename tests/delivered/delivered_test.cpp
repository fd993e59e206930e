// The delivered reference files in data/: they must load, every line must
// pick, and the girder values must hold what the sheet relies on.
#include "core/app/session.h"
#include "core/calc/calculate.h"
#include "core/calc/currentchecks.h"
#include "core/calc/numbers.h"
#include "core/refdata/fieldrule.h"
#include "core/refdata/memberpick.h"
#include "core/refdata/textfile.h"
#include "support/fieldtext.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include <cmath>
#include <map>

using namespace karteno;

namespace {

const QString sourceDir = QStringLiteral(KARTENO_SOURCE_DIR);

QByteArray fileBytes(const QString &relativePath)
{
    QFile file(sourceDir + u'/' + relativePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

struct DeliveredFiles : testing::Test {
    Session session;

    void SetUp() override { ASSERT_EQ(startUp(session, sourceDir), QStringList()); }

    // A 10 t overhead crane on a 6 m girder span, the girder and the rail
    // picked from the delivered files.
    void enterCraneCase()
    {
        using enum Input;
        const std::map<Input, const char *> inputs{
            {craneWeight, "150"}, {hoistWeight, "20"},         {liftedLoad, "98"},
            {girderSpan, "6"},    {craneSpan, "15"},           {wheelBase, "3"},
            {hookApproach, "1"},  {seismicCoefficient, "0.2"}, {bucklingLength, "6"}};
        for (const auto &[field, text] : inputs)
            session.main.input(field) = QString::fromUtf8(text);
    }

    int girderPosition(const QString &name) const { return session.main.girderPick.items.indexOf(name); }

    void pickGirder(int position)
    {
        karteno::pickGirder(session.startDirectory, session.lists, session.main, session.designCase,
                            position);
    }
    void pickRail(int position)
    {
        karteno::pickRail(session.startDirectory, session.lists, session.main, session.designCase, position);
    }

    double value(Slot slot) const { return session.designCase[slot]; }
};

TEST(DeliveredFileBytes, AreCodePage932WithCrLfAndNoMarkAndSurviveTheEditorsRewrite)
{
    for (const QString &path :
         {QStringLiteral("data/cg.txt"), QStringLiteral("data/rr.txt"), QStringLiteral("data/te.txt")}) {
        SCOPED_TRACE(path.toStdString());
        const QByteArray bytes = fileBytes(path);
        ASSERT_FALSE(bytes.isEmpty());
        EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") ||
                     bytes.startsWith("\xFE\xFF"));
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n"));
        EXPECT_EQ(bytes.count("\r"), bytes.count("\r\n"));
        // The data editor's OK writes a list back in exactly these bytes.
        const QStringList lines = splitLines(decodeText(bytes));
        EXPECT_EQ(encodeLines(lines), bytes);
        EXPECT_FALSE(lines.contains(QString()));
    }
    // "×" in code page 932.
    EXPECT_TRUE(fileBytes(QStringLiteral("data/cg.txt"))
                    .startsWith("H-300\x81\x7E"
                                "150\x81\x7E"));
}

TEST_F(DeliveredFiles, HoldTheStartCoefficients)
{
    const QStringList expected{QStringLiteral("1.2"),  QStringLiteral("0.1"), QStringLiteral("0.15"),
                               QStringLiteral("1200"), QStringLiteral("235"), QStringLiteral("20500")};
    EXPECT_EQ(session.lists.coefficientList, expected);
    for (const Coefficient line : allCoefficients)
        EXPECT_EQ(session.editor.coefficientField(line), expected.at(coefficientLine(line)));
}

TEST_F(DeliveredFiles, EveryGirderPicksWithTheWebOfItsName)
{
    const QStringList &names = session.main.girderPick.items;
    ASSERT_GE(names.size(), 30);
    EXPECT_EQ(names.first(), QStringLiteral("H-300×150×6.5×9"));
    EXPECT_EQ(names.last(), QStringLiteral("H-900×300×16×28"));
    QStringList distinct = names;
    EXPECT_EQ(distinct.removeDuplicates(), 0);

    const QRegularExpression shape(QStringLiteral("^H-([0-9.]+)×([0-9.]+)×([0-9.]+)×([0-9.]+)$"));
    for (int position = 0; position < names.size(); ++position) {
        const QString name = names.at(position);
        SCOPED_TRACE(name.toStdString());
        const QRegularExpressionMatch match = shape.match(name);
        ASSERT_TRUE(match.hasMatch());
        const QStringList fields = splitFields(session.lists.girderList.at(position));
        ASSERT_EQ(fields.size(), 8);

        ASSERT_NO_THROW(pickGirder(position));
        EXPECT_DOUBLE_EQ(value(Slot::webHeight), match.captured(1).toDouble() / 10.0);
        EXPECT_DOUBLE_EQ(value(Slot::webThickness), match.captured(3).toDouble() / 10.0);
        EXPECT_EQ(session.main.girderWebText, match.captured(1) + u',' + match.captured(3));
        EXPECT_EQ(session.main.input(Input::girderWeight), formatNumber(selfWeightPerMetre(fields.at(1))));

        // Zx = Ix / (H/2) and η = ib·H/Af hold to the three figures written.
        const double H = value(Slot::webHeight);
        const double flangeArea = match.captured(2).toDouble() * match.captured(4).toDouble() / 100.0;
        EXPECT_NEAR(value(Slot::Zx) * H / 2.0 / value(Slot::Ix), 1.0, 0.01);
        EXPECT_NEAR(value(Slot::ib) * H / flangeArea / value(Slot::eta), 1.0, 0.01);
        EXPECT_GT(value(Slot::maxlb), 0.0);
    }
}

// Published table values of three sections, as printed: w (kg/m), Ix, Zx,
// Zy, ib, η.
struct PublishedRow {
    const char *name;
    std::array<const char *, 6> values;
};

TEST_F(DeliveredFiles, EqualThePublishedTablesToTheirPrintedDigits)
{
    const PublishedRow rows[] = {
        {"H-300×150×6.5×9", {"36.7", "7210", "481", "67.7", "3.87", "8.61"}},
        {"H-400×200×8×13", {"65.4", "23500", "1170", "174", "5.29", "8.13"}},
        {"H-600×200×11×17", {"103", "75600", "2520", "227", "5.09", "8.98"}},
    };
    for (const PublishedRow &row : rows) {
        const QString name = QString::fromUtf8(row.name);
        SCOPED_TRACE(row.name);
        const int position = girderPosition(name);
        ASSERT_GE(position, 0);
        const QStringList fields = splitFields(session.lists.girderList.at(position));
        for (std::size_t k = 0; k < row.values.size(); ++k)
            EXPECT_EQ(fields.at(static_cast<qsizetype>(k + 1)), QString::fromUtf8(row.values[k]))
                << "field " << k + 2;
    }
}

// ib is the i of the lateral buckling check by the notification, to the
// three figures written, and every delivered size has its fillet radius.
TEST_F(DeliveredFiles, GiveTheRadiusOfGyrationOfTheNotificationCheck)
{
    session.designCase[Slot::bucklingLength] = 6;
    session.designCase[Slot::youngModulus] = 20500;
    session.designCase[Slot::ft] = 15.667;
    session.designCase[Slot::fs] = 9.045;
    for (int position = 0; position < session.main.girderPick.items.size(); ++position) {
        SCOPED_TRACE(session.main.girderPick.items.at(position).toStdString());
        pickGirder(position);
        const CurrentChecks checks =
            currentChecks(session.main, session.designCase, session.lists.coefficientList);
        EXPECT_TRUE(checks.section.filletRadiusListed);
        const QString ib = splitFields(session.lists.girderList.at(position)).at(5);
        // Three figures are two decimals for every delivered ib (1 to 10 cm).
        EXPECT_EQ(QString::number(checks.notification.i.value, 'f', 2), ib);
    }
}

TEST_F(DeliveredFiles, EveryRailPicks)
{
    const QStringList expected{QStringLiteral("22kg"),  QStringLiteral("30kgA"), QStringLiteral("37kgA"),
                               QStringLiteral("50kgN"), QStringLiteral("60kg"),  QStringLiteral("CR73"),
                               QStringLiteral("CR100")};
    EXPECT_EQ(session.main.railPick.items, expected);
    for (int position = 0; position < session.lists.railList.size(); ++position) {
        SCOPED_TRACE(session.lists.railList.at(position).toStdString());
        const QStringList fields = splitFields(session.lists.railList.at(position));
        ASSERT_EQ(fields.size(), 5);
        for (qsizetype k = 1; k < fields.size(); ++k)
            EXPECT_GT(parseNumber(fields.at(k)), 0.0);
        ASSERT_NO_THROW(pickRail(position));
        EXPECT_EQ(value(Slot::railWeight), selfWeightPerMetre(fields.at(1)));
        EXPECT_GT(value(Slot::railWeight), 0.2);
    }
}

TEST_F(DeliveredFiles, CarryACraneCaseThroughCalculate)
{
    enterCraneCase();
    const int girder = girderPosition(QStringLiteral("H-600×200×11×17"));
    ASSERT_GE(girder, 0);
    pickGirder(girder);
    pickRail(static_cast<int>(session.main.railPick.items.indexOf(QStringLiteral("37kgA"))));
    ASSERT_TRUE(calculate(session));

    EXPECT_EQ(session.main.result(Result::deflectionLimit), QStringLiteral("1200"));
    EXPECT_EQ(session.main.result(Result::ft), QStringLiteral("15.667"));
    EXPECT_EQ(session.main.result(Result::fs), QStringLiteral("9.045"));
    EXPECT_EQ(value(Slot::youngModulus), 20500.0);
    EXPECT_EQ(value(Slot::impactFactor), 1.2);
    // lb = 6 m is beyond this section's maxlb: the buckling formulas ran.
    EXPECT_GT(value(Slot::bucklingLength), value(Slot::maxlb));
    EXPECT_GT(value(Slot::fb), 0.0);
    EXPECT_LT(value(Slot::fb), value(Slot::ft));
    EXPECT_EQ(session.main.result(Result::fb), formatNumber(value(Slot::fb)));
    EXPECT_GT(value(Slot::delta), 0.0);
    EXPECT_GT(value(Slot::sigmaX), 0.0);
    EXPECT_GT(value(Slot::tau), 0.0);
    for (const Result judgement :
         {Result::deflectionJudgement, Result::bendingJudgement, Result::shearJudgement})
        EXPECT_TRUE(session.main.result(judgement) == u"OK" || session.main.result(judgement) == u"NG")
            << judgement;
}

// maxlb is the largest lb in centimetres at which the buckling formulas
// still give fb = ft; one centimetre more and fb falls below ft.
TEST_F(DeliveredFiles, MaxlbIsWhereTheBucklingFormulasLeaveFt)
{
    enterCraneCase();
    pickRail(0);
    for (int position = 0; position < session.main.girderPick.items.size(); ++position) {
        SCOPED_TRACE(session.main.girderPick.items.at(position).toStdString());
        pickGirder(position);
        const QString maxlbText = splitFields(session.lists.girderList.at(position)).at(7);
        const long cents = std::lround(parseNumber(maxlbText) * 100.0);
        ASSERT_EQ(QString::number(static_cast<double>(cents) / 100.0, 'f', 2), maxlbText);

        session.main.input(Input::bucklingLength) = maxlbText;
        ASSERT_TRUE(calculate(session));
        EXPECT_EQ(session.main.result(Result::fb), QStringLiteral("15.667"));

        // The same lb with the reduction forced on.
        session.designCase[Slot::maxlb] = 0.0;
        ASSERT_TRUE(calculate(session));
        EXPECT_EQ(value(Slot::fb), value(Slot::ft))
            << "fba " << value(Slot::fba) << " fbb " << value(Slot::fbb);

        session.main.input(Input::bucklingLength) =
            QString::number(static_cast<double>(cents + 1) / 100.0, 'f', 2);
        ASSERT_TRUE(calculate(session));
        EXPECT_LT(value(Slot::fb), value(Slot::ft))
            << "fba " << value(Slot::fba) << " fbb " << value(Slot::fbb);

        // With the file's maxlb back, one centimetre beyond it takes the
        // reduced stress too.
        pickGirder(position);
        ASSERT_TRUE(calculate(session));
        EXPECT_EQ(session.main.result(Result::fb), formatNumber(value(Slot::fb)));
        EXPECT_LT(value(Slot::fb), value(Slot::ft));
    }
}

} // namespace

namespace {

// The help page says what the program does with the crane coefficients and
// where the reading comes from, and what it does not check, by clause.
TEST(DeliveredHelpPage, NamesTheCoefficientsSourceAndTheChecksLeftOut)
{
    const QString help = QString::fromUtf8(fileBytes(QStringLiteral("help/help.htm")));
    ASSERT_FALSE(help.isEmpty());
    for (const char *text :
         {"id=\"cranecoefficients\"", "最大車輪圧 Pa", "二次資料", "imayomu-kentiku.jp/?p=4907",
          "制動される各車輪の車輪荷重の 15 %", "車輪荷重の 10 %、両側の受梁に同時に作用",
          "クリップリング、9.5", "疲労（7 章）", "たわみの制限（10.1",
          "幅厚比が制限値を超えるため、有効断面による検討が必要です", "3～4 ページ目"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(text))) << text;
    EXPECT_FALSE(help.contains(QStringLiteral("クリッピング")));
}

} // namespace
