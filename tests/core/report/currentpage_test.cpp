// Page 3 of the sheet, today's checks: the formulas with their numbers, the
// branch texts (AIJ range, the term that gives the notification's fb, a
// fillet radius that the table does not list), the failure page, the plain
// text, and the sheet's pages with and without it.

#include "calc/failure.h"
#include "calc/numbers.h"
#include "report/currentpage.h"
#include "report/plaintextreport.h"
#include "support/workedexample.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace karteno {
namespace {

// The worked example with the delivered properties of H-600×200×11×17
// (Zx 2520, Zy 227 cm3), lb as given, calculated.
Session calculatedCase(const QString &girder = u"H-600×200×11×17"_s, double Zx = 2520, double Zy = 227,
                       const QString &lb = u"6"_s)
{
    Session s = testsupport::workedExampleSession();
    s.main.comboBox1.text = girder;
    s.designCase[Slot::Zx] = Zx;
    s.designCase[Slot::Zy] = Zy;
    s.main.edit(12) = lb;
    calculate(s);
    return s;
}

QStringList texts(const GeneratedPage &page)
{
    QStringList all;
    for (const PlacedText &text : page.texts)
        all.append(text.text);
    return all;
}

// The text that follows `first` on the page.
QString after(const QStringList &all, const QString &first)
{
    const qsizetype k = all.indexOf(first);
    return k < 0 ? QString() : all.value(k + 1);
}

TEST(CurrentChecksPage, WritesTheWorkedExampleWithItsNumbers)
{
    const GeneratedPage page = currentChecksPage(calculatedCase());
    ASSERT_TRUE(page.pictures.empty());
    ASSERT_FALSE(page.texts.empty());
    EXPECT_EQ(page.texts.front().text, u"付録 現行規準による断面算定"_s);
    EXPECT_EQ(page.texts.front().pointSize, 12);
    EXPECT_EQ(page.texts.back().text, u"3"_s);
    EXPECT_EQ(page.texts.back().top, 280);

    const QStringList all = texts(page);
    for (
        const QString &line : {
            u"H-600×200×11×17：H=60、B=20、tw=1.1、tf=1.7、r=1.3 cm（フィレット半径、シリーズ別の表による）"_s,
            u"lb=600 cm、F=23.5 kN/cm2、E=20500 kN/cm2、G=7900 kN/cm2、Zx=2520 cm3、Zy=227 cm3"_s,
            u"i=5.08686408441292 cm（圧縮フランジ、せいの1/6までのウェブとフィレット2つのT形断面）"_s,
            u"Λ=1500/√(F/1.5)=1500/√(235/1.5)=119.840319290544（F は N/mm2）"_s,
            u"=23.5/1.5×{1-0.4×(600/5.08686408441292)^2/(1×119.840319290544^2)}=9.596 kN/cm2"_s,
            u"=8900/{600×60/(20×1.7)}=8.406 kN/cm2"_s,
            u"fb=min{max(fb1,fb2),F/1.5}=min{max(9.596,8.406),15.667}=9.596 kN/cm2（fb1 による）"_s,
            u"My=F×Zx=23.5×2520=59220 kN·cm、Iy=Zy×B/2=227×20/2=2270 cm4"_s,
            u"Iw=Iy×(H-tf)^2/4=2270×(60-1.7)^2/4=1928870.075 cm6"_s,
            u"J={2×B×tf^3+(H-2×tf)×tw^3}/3={2×20×1.7^3+(60-2×1.7)×1.1^3}/3=90.6182 cm4"_s,
            u"=√(π^4×20500×2270×20500×1928870.075/600^4"_s,
            u"+π^2×20500×2270×7900×90.6182/600^2)=47920.1513267108 kN·cm"_s,
            u"λb=√(My/Me)=√(59220/47920.1513267108)=1.11166801710309"_s,
            u"=3/2+2/3×(1.11166801710309/1.29099444873581)^2=1.99432231209997"_s,
            u"={1-0.4×(1.11166801710309-0.3)/(1.29099444873581-0.3)}"_s,
            u"×23.5/1.99432231209997=7.923 kN/cm2"_s,
            u"Aw=tw×(H-2×tf)=1.1×(60-2×1.7)=62.26 cm2"_s,
        })
        EXPECT_TRUE(all.contains(line)) << line.toStdString();

    // σx, σy and Q are check 7's; the combined ratios and the shear follow them.
    const DesignCase &dc = calculatedCase().designCase;
    const QString sigmas =
        u"%1/%3+%2/15.667="_s.arg(formatNumber(dc[Slot::sigmaX]), formatNumber(dc[Slot::sigmaY]));
    EXPECT_TRUE(all.contains(u"σx/fb+σy/ft="_s + sigmas.arg(u"9.596"_s) + u"1.38 ＞ 1 → NG"_s));
    EXPECT_TRUE(all.contains(u"σx/fb+σy/ft="_s + sigmas.arg(u"7.923"_s) + u"1.49 ＞ 1 → NG"_s));
    EXPECT_TRUE(
        all.contains(u"τ=Q/Aw=%1/62.26=1.803 kN/cm2 ≦ fs=F/(1.5√3)=9.045 kN/cm2 → OK（τ/fs=0.2）"_s.arg(
            formatNumber(dc[Slot::Rmax]))));

    // The comparison table: check 7's fb and ratio beside the two methods.
    EXPECT_EQ(after(all, u"検討⑦（旧規準）"_s), formatNumber(dc[Slot::fb]));
    EXPECT_EQ(after(all, u"告示第1024号"_s), u"9.596"_s);
    EXPECT_EQ(after(all, u"AIJ 2005"_s), u"7.923"_s);
    EXPECT_EQ(after(all, u"ウェブ内法 τ=Q/Aw"_s), u"1.803"_s);
    EXPECT_EQ(after(all, u"検討⑦ τ=Q/(tH)"_s), formatNumber(dc[Slot::tau]));

    for (const QString &note :
         {u"・pλb=0.3、eλb=1/√0.6、荷重の作用高さによる Me の補正はしない"_s,
          u"車輪直下のウェブの局部圧縮（クリッピング）、疲労、クレーンの等級によるたわみの制限"_s})
        EXPECT_TRUE(all.contains(note)) << note.toStdString();
    EXPECT_TRUE(all.contains(
        u"・出典：告示第1024号（平成13年）第1 三号ハ、日本建築学会 鋼構造設計規準（2005）式5.7～5.16"_s));
}

// The texts that change with the case: the AIJ range and its formula, the
// term that gives the notification's fb, and r when the table lacks the size.
struct BranchRow {
    const char *name;
    const char *girder;
    double Zx, Zy;
    const char *lb;
    const char *aijRange;
    const char *governing;
    bool radiusListed;
};

void PrintTo(const BranchRow &row, std::ostream *out)
{
    *out << row.name;
}

class CurrentChecksPageBranches : public ::testing::TestWithParam<BranchRow> {};

TEST_P(CurrentChecksPageBranches, NameTheFormulaThatApplies)
{
    const BranchRow &row = GetParam();
    const Session s =
        calculatedCase(QString::fromUtf8(row.girder), row.Zx, row.Zy, QString::fromUtf8(row.lb));
    const CurrentChecks checks = currentChecks(s.main, s.designCase, s.lists.coefficientList);
    const QStringList all = texts(currentChecksPage(s));

    const QStringList ranges = all.filter(u" より fb="_s);
    ASSERT_EQ(ranges.size(), 1);
    EXPECT_EQ(ranges.first(), QString::fromUtf8(row.aijRange));
    // The range's numbers end in AIJ's fb, on the line after the formula or
    // the one after that.
    const qsizetype formula = all.indexOf(ranges.first());
    const QString result = u"="_s + checks.aij2005.fb.text + u" kN/cm2"_s;
    EXPECT_TRUE(all.value(formula + 1).endsWith(result) || all.value(formula + 2).endsWith(result));

    const QStringList fb = all.filter(u"fb=min{max(fb1,fb2),F/1.5}="_s);
    ASSERT_EQ(fb.size(), 1);
    EXPECT_TRUE(fb.first().endsWith(u"="_s + checks.notification.fb.text + u" kN/cm2"_s +
                                    QString::fromUtf8(row.governing)))
        << fb.first().toStdString();

    const QString unlisted = u"r=0 cm（フィレット半径の表にないサイズのため r=0）"_s;
    EXPECT_EQ(all.filter(unlisted).size(), row.radiusListed ? 0 : 1);
    EXPECT_EQ(all.filter(u"（フィレット半径、シリーズ別の表による）"_s).size(), row.radiusListed ? 1 : 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, CurrentChecksPageBranches, ::testing::Values(
    //        name             girder              Zx    Zy   lb     AIJ range                                                        notification's fb        r listed
    BranchRow{"Inelastic",     "H-600×200×11×17",  2520, 227, "6",   "pλb＜λb≦eλb より fb={1-0.4×(λb-pλb)/(eλb-pλb)}×F/ν",  "（fb1 による）",        true},
    BranchRow{"Elastic",       "H-600×200×11×17",  2520, 227, "10",  "λb＞eλb より fb=F/(2.17×λb^2)",                          "（fb2 による）",        true},
    BranchRow{"Plastic",       "H-350×350×12×19",  2280, 776, "1.5", "λb≦pλb より fb=F/ν",                                     "（上限 F/1.5 による）", true},
    BranchRow{"UnlistedSize",  "H-610×230×12×18",  2800, 300, "6",   "pλb＜λb≦eλb より fb={1-0.4×(λb-pλb)/(eλb-pλb)}×F/ν",  "（fb1 による）",        false}));
// clang-format on

TEST(CurrentChecksPage, ShowsWhyTheChecksCannotBeMade)
{
    Session noDimensions = calculatedCase();
    noDimensions.main.comboBox1.text = u"特注材"_s;
    Session noBucklingLength = calculatedCase();
    noBucklingLength.designCase[Slot::bucklingLength] = 0;
    Session noCoefficient = calculatedCase();
    noCoefficient.lists.coefficientList = {u"1.2"_s};
    const std::pair<const Session &, QString> cases[] = {
        {noDimensions, u"部材名 '特注材' から寸法 H×B×tw×tf が読めません"_s},
        {noBucklingLength, u"横座屈長さ lb が 0 以下のため規準比較の計算ができません"_s},
        {noCoefficient, QString()},
    };
    for (const auto &[session, message] : cases) {
        const GeneratedPage page = currentChecksPage(session);
        const QStringList all = texts(page);
        EXPECT_EQ(all.front(), u"付録 現行規準による断面算定"_s);
        EXPECT_EQ(all.back(), u"3"_s);
        const QString reason = after(all, u"(1) 現行規準による検討ができない理由"_s);
        EXPECT_FALSE(reason.isEmpty());
        if (!message.isEmpty()) {
            EXPECT_EQ(reason, message);
        }
        EXPECT_TRUE(all.filter(u"σx/fb"_s).isEmpty()) << reason.toStdString();
        EXPECT_TRUE(all.filter(u"kN/cm2"_s).size() <= 1); // only the note on G
        EXPECT_TRUE(all.contains(u"(3) このプログラムで検討しないもの"_s));
    }
}

// Every text of the page stands whole on its line of the plain-text page:
// no line of the page shares a grid line with another, and the columns of
// the table keep clear of each other.
// The rest of a plain-text line from a grid column on; empty when the column
// falls inside a wide character or past the end.
QString fromColumn(const QString &line, int column)
{
    int at = 0;
    for (qsizetype k = 0; k < line.size(); ++k) {
        if (at == column)
            return line.mid(k);
        if (at > column)
            return {};
        at += gridColumns(line.at(k).unicode());
    }
    return {};
}

TEST(CurrentChecksPage, EveryTextStandsWholeInThePlainText)
{
    for (const Session &s : {calculatedCase(), calculatedCase(u"H-350×350×12×19"_s, 2280, 776, u"1.5"_s),
                             calculatedCase(u"H-610×230×12×18"_s, 2800, 300, u"20"_s)}) {
        const GeneratedPage page = currentChecksPage(s);
        const QStringList lines = plainTextPageLines(page);
        for (const PlacedText &text : page.texts) {
            const QString line = lines.value(plainTextLine(text.top));
            EXPECT_TRUE(fromColumn(line, plainTextColumn(text.left)).startsWith(text.text))
                << text.text.toStdString() << "\n"
                << line.toStdString();
        }
    }
}

TEST(CurrentChecksPage, JoinsTheSheetAsPageThreeOnly)
{
    const ReportParameters parameters = testsupport::workedExampleParameters();
    const Session s = calculatedCase();
    const GeneratedPage three = currentChecksPage(s);
    for (const LayoutChoice choice : {LayoutChoice::report1, LayoutChoice::report2}) {
        const Layout &layout = reportLayout(choice);
        const auto two = generatePages(layout, parameters, 1, 2);
        EXPECT_EQ(plainTextReport(sheetPages(layout, parameters, nullptr, 1, 2)), plainTextReport(two));
        EXPECT_EQ(plainTextReport(sheetPages(layout, parameters, &three, 1, 2)), plainTextReport(two));
        const QString sheet = plainTextReport(sheetPages(layout, parameters, &three, 1, 3));
        EXPECT_EQ(sheet, plainTextReport(two) + u'\f' + plainTextReport({three}));
        EXPECT_EQ(plainTextReport(sheetPages(layout, parameters, &three, 3, 3)), plainTextReport({three}));
        EXPECT_THROW(sheetPages(layout, parameters, nullptr, 1, 3), Failure);
    }
}

} // namespace
} // namespace karteno
