// Pages 3 and 4 of the sheet, today's checks: the formulas with their
// numbers, the branch texts (AIJ range, the term that gives the
// notification's fb, a fillet radius that the table does not list, a plate
// beyond its width-thickness limit), the title and date line, the failure
// pages, the plain text, and the sheet's pages with and without them.

#include "core/calc/failure.h"
#include "core/calc/numbers.h"
#include "core/report/appendixpage.h"
#include "core/report/currentpage.h"
#include "core/report/plaintextreport.h"
#include "support/workedexample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace karteno {
namespace {

// The worked example with the delivered properties of H-600×200×11×17
// (Zx 2520, Zy 227 cm3), lb as given, calculated.
Session calculatedCase(const QString &girder = u"H-600×200×11×17"_s, double Zx = 2520, double Zy = 227,
                       const QString &lb = u"6"_s)
{
    Session s = testsupport::workedExampleSession();
    s.main.girderPick.text = girder;
    s.designCase[Slot::Zx] = Zx;
    s.designCase[Slot::Zy] = Zy;
    s.main.input(Input::bucklingLength) = lb;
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

// The texts of both pages, page 3 first.
QStringList texts(const std::vector<GeneratedPage> &pages)
{
    QStringList all;
    for (const GeneratedPage &page : pages)
        all += texts(page);
    return all;
}

std::vector<GeneratedPage> appendixOf(const Session &s)
{
    return testsupport::appendixPages(s);
}

// The text that follows `first` on the page.
QString after(const QStringList &all, const QString &first)
{
    const qsizetype k = all.indexOf(first);
    return k < 0 ? QString() : all.value(k + 1);
}

// The numbers were worked out apart from the program (40 digits), and are
// printed to 4 significant digits, whole numbers whole; the stresses and
// ratios as check 7 rounds them.
TEST(CurrentChecksPage, WritesTheWorkedExampleWithItsNumbers)
{
    const std::vector<GeneratedPage> pages = appendixOf(calculatedCase());
    ASSERT_EQ(pages.size(), 2u);
    for (const GeneratedPage &page : pages) {
        ASSERT_TRUE(page.pictures.empty());
        ASSERT_FALSE(page.texts.empty());
        EXPECT_EQ(page.texts.front().pointSize, 12);
        EXPECT_EQ(page.texts.back().top, 280);
    }
    EXPECT_EQ(pages[0].texts.front().text, u"付録 現行規準による断面算定"_s);
    EXPECT_EQ(pages[1].texts.front().text, u"付録 現行規準による断面算定（続き）"_s);
    EXPECT_EQ(pages[0].texts.back().text, u"3"_s);
    EXPECT_EQ(pages[1].texts.back().text, u"4"_s);

    const QStringList three = texts(pages[0]);
    for (
        const QString &line : {
            u"H-600×200×11×17：H=60、B=20、tw=1.1、tf=1.7、r=1.3 cm（フィレット半径、シリーズ別の表による）"_s,
            u"lb=600 cm、F=23.5 kN/cm2、E=20500 kN/cm2、G=7900 kN/cm2、Zx=2520 cm3、Zy=227 cm3"_s,
            u"hw=H/6-tf=60/6-1.7=8.3 cm、Ar=(1-π/4)×r^2=0.3627 cm2（フィレット1つ）"_s,
            u"er=(10-3π)/(12-3π)×r=0.2904 cm（ウェブ面から）、Ir=(1-5π/16)×r^4-Ar×er^2=0.02155 cm4"_s,
            u"A=B×tf+tw×hw+2×Ar=20×1.7+1.1×8.3+2×0.3627=43.86 cm2"_s,
            u"I=tf×B^3/12+hw×tw^3/12+2×{Ir+Ar×(tw/2+er)^2}"_s,
            u"=1.7×20^3/12+8.3×1.1^3/12+2×{0.02155+0.3627×(1.1/2+0.2904)^2}=1135 cm4"_s,
            u"i=√(I/A)=√(1135/43.86)=5.087 cm"_s,
            u"Λ=1500/√(F/1.5)=1500/√(235/1.5)=119.8（F は N/mm2）"_s,
            u"=23.5/1.5×{1-0.4×(600/5.087)^2/(1×119.8^2)}=9.596 kN/cm2"_s,
            u"=8900/{600×60/(20×1.7)}=8.406 kN/cm2"_s,
            u"fb=min{max(fb1,fb2),F/1.5}=min{max(9.596,8.406),15.667}=9.596 kN/cm2（fb1 による）"_s,
            u"My=F×Zx=23.5×2520=59220 kN·cm、Iy=Zy×B/2=227×20/2=2270 cm4"_s,
            u"Iw=Iy×(H-tf)^2/4=2270×(60-1.7)^2/4=1928870 cm6"_s,
            u"J={2×B×tf^3+(H-2×tf)×tw^3}/3={2×20×1.7^3+(60-2×1.7)×1.1^3}/3=90.62 cm4"_s,
            u"=√(π^4×20500×2270×20500×1928870/600^4"_s,
            u"+π^2×20500×2270×7900×90.62/600^2)=47920 kN·cm"_s,
            u"λb=√(My/Me)=√(59220/47920)=1.112"_s,
            u"pλb=0.3、eλb=1/√0.6=1.291、ν=3/2+2/3×(λb/eλb)^2"_s,
            u"=3/2+2/3×(1.112/1.291)^2=1.994"_s,
            u"={1-0.4×(1.112-0.3)/(1.291-0.3)}"_s,
            u"×23.5/1.994=7.923 kN/cm2"_s,
            u"Aw=tw×(H-2×tf)=1.1×(60-2×1.7)=62.26 cm2"_s,
            u"(5) 幅厚比：日本建築学会 鋼構造設計規準 8.1（圧延H形鋼の梁）"_s,
            u"√(E/F)=√(20500/23.5)=29.54（E、F は kN/cm2）"_s,
            u"フランジ：b/tf=(B/2)/tf=(20/2)/1.7=5.882 ≦ 0.53×√(E/F)=15.65 → OK"_s,
            u"ウェブ：d/tw=(H-2×tf-2×r)/tw=(60-2×1.7-2×1.3)/1.1=49.09 ≦ 2.4×√(E/F)=70.88 → OK"_s,
        })
        EXPECT_TRUE(three.contains(line)) << line.toStdString();
    EXPECT_FALSE(three.contains(widthThicknessExceededMessage));

    // σx, σy and Q are check 7's; the combined ratios and the shear follow them.
    const DesignCase &dc = calculatedCase().designCase;
    const QString sigmas =
        u"%1/%3+%2/15.667="_s.arg(formatNumber(dc[Slot::sigmaX]), formatNumber(dc[Slot::sigmaY]));
    EXPECT_TRUE(three.contains(u"σx/fb+σy/ft="_s + sigmas.arg(u"9.596"_s) + u"1.38 ＞ 1 → NG"_s));
    EXPECT_TRUE(three.contains(u"σx/fb+σy/ft="_s + sigmas.arg(u"7.923"_s) + u"1.49 ＞ 1 → NG"_s));
    EXPECT_TRUE(
        three.contains(u"τ=Q/Aw=%1/62.26=1.803 kN/cm2 ≦ fs=F/(1.5√3)=9.045 kN/cm2 → OK（τ/fs=0.2）"_s.arg(
            formatNumber(dc[Slot::Rmax]))));

    // Page 4, the comparison table: check 7's fb and ratio beside the two
    // methods, and the two plates against their limits.
    const QStringList four = texts(pages[1]);
    EXPECT_EQ(after(four, u"検討⑦（旧規準）"_s), formatNumber(dc[Slot::fb]));
    EXPECT_EQ(after(four, u"告示第1024号"_s), u"9.596"_s);
    EXPECT_EQ(after(four, u"AIJ 2005"_s), u"7.923"_s);
    EXPECT_EQ(after(four, u"ウェブ内法 τ=Q/Aw"_s), u"1.803"_s);
    EXPECT_EQ(after(four, u"検討⑦ τ=Q/(tH)"_s), formatNumber(dc[Slot::tau]));
    EXPECT_EQ(four.mid(four.indexOf(u"フランジ b/tf"_s), 4),
              (QStringList{u"フランジ b/tf"_s, u"5.882"_s, u"≦ 15.65"_s, u"OK"_s}));
    EXPECT_EQ(four.mid(four.indexOf(u"ウェブ d/tw"_s), 4),
              (QStringList{u"ウェブ d/tw"_s, u"49.09"_s, u"≦ 70.88"_s, u"OK"_s}));

    for (
        const QString &note : {
            u"・pλb=0.3、eλb=1/√0.6、荷重の作用高さによる Me の補正はしない"_s,
            u"・出典：告示第1024号（平成13年）第1 三号ハ、日本建築学会 鋼構造設計規準（2005）式5.7～5.16、8.1"_s,
            u"・車輪直下のウェブの局部圧縮（クリップリング）：9.5"_s,
            u"・繰返し回数が 1×10^4 を超えるときの疲労：7章"_s,
            u"・クレーンの等級によるたわみの制限：10.1（たわみの制限 L/n の n は係数ファイルで技術者が決める）"_s,
        })
        EXPECT_TRUE(four.contains(note)) << note.toStdString();
    EXPECT_TRUE(texts(pages).filter(u"クリッピング"_s).isEmpty());
}

// What the program multiplies by each crane coefficient, with the values
// Calculate used, and how the standard reads them, from its secondary source.
TEST(CurrentChecksPage, StatesWhatTheCraneCoefficientsMultiply)
{
    Session s = calculatedCase();
    s.lists.coefficientList[coefficientLine(Coefficient::brakingFactor)] = u"0.15"_s;
    s.lists.coefficientList[coefficientLine(Coefficient::lateralFactor)] = u"0.1"_s;
    calculate(s);
    const QStringList four = texts(appendixOf(s)[1]);
    for (
        const QString &line : {
            u"(7) クレーンの係数（係数ファイル、データ編集で設定）"_s,
            u"・衝撃係数 1.2：②の Mmax と Rmax で最大車輪圧 Pa に掛ける（Pa×1.2）"_s,
            u"・制動力係数 0.15：走行方向の水平力 H=Pa×0.15（1車輪当り）、支持柱の Rmax=(2-a/L)×Pa×0.15（③）"_s,
            u"・直角水平力係数 0.1：直角方向の水平力 H=Pa×0.1（1車輪当り）と Rmax、受梁の My と σy（④、⑦）"_s,
            u"・日本建築学会 鋼構造設計規準 3.2、3.3 の読み（二次資料による）：衝撃は車輪荷重の10%、20%、30%（種類による）、"_s,
            u"　走行方向の水平力は制動輪の車輪荷重の15%、直角方向は車輪荷重の10%で両側の受梁に同時に作用"_s,
        })
        EXPECT_TRUE(four.contains(line)) << line.toStdString();
    EXPECT_EQ(four.filter(u"二次資料：imayomu-kentiku.jp/?p=4907"_s).size(), 1);
}

// The texts that change with the case: the AIJ range and its formula, the
// term that gives the notification's fb, r when the table lacks the size,
// and the judgement of each plate with the message when one is beyond its
// limit.
struct BranchRow {
    const char *name;
    const char *girder;
    double Zx, Zy;
    const char *lb;
    const char *aijRange;
    const char *governing;
    bool radiusListed;
    const char *flange, *web;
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
    const QStringList all = texts(appendixOf(s));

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

    const QString flange = QString::fromUtf8(row.flange);
    const QString web = QString::fromUtf8(row.web);
    const QStringList flangeLines = all.filter(u"フランジ：b/tf="_s);
    const QStringList webLines = all.filter(u"ウェブ：d/tw="_s);
    ASSERT_EQ(flangeLines.size(), 1);
    ASSERT_EQ(webLines.size(), 1);
    EXPECT_TRUE(flangeLines.first().endsWith(u" → "_s + flange)) << flangeLines.first().toStdString();
    EXPECT_TRUE(webLines.first().endsWith(u" → "_s + web)) << webLines.first().toStdString();
    EXPECT_EQ(flangeLines.first().contains(u" ＞ 0.53×√(E/F)="_s), flange == u"NG");
    EXPECT_EQ(webLines.first().contains(u" ＞ 2.4×√(E/F)="_s), web == u"NG");
    const bool exceeded = flange == u"NG" || web == u"NG";
    EXPECT_EQ(all.count(widthThicknessExceededMessage), exceeded ? 1 : 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, CurrentChecksPageBranches, ::testing::Values(
    //        name             girder              Zx    Zy   lb     AIJ range                                                        notification's fb        r listed  flange web
    BranchRow{"Inelastic",     "H-600×200×11×17",  2520, 227, "6",   "pλb＜λb≦eλb より fb={1-0.4×(λb-pλb)/(eλb-pλb)}×F/ν",  "（fb1 による）",        true,     "OK",  "OK"},
    BranchRow{"Elastic",       "H-600×200×11×17",  2520, 227, "10",  "λb＞eλb より fb=F/(2.17×λb^2)",                          "（fb2 による）",        true,     "OK",  "OK"},
    BranchRow{"Plastic",       "H-350×350×12×19",  2280, 776, "1.5", "λb≦pλb より fb=F/ν",                                     "（上限 F/1.5 による）", true,     "OK",  "OK"},
    BranchRow{"UnlistedSize",  "H-610×230×12×18",  2800, 300, "6",   "pλb＜λb≦eλb より fb={1-0.4×(λb-pλb)/(eλb-pλb)}×F/ν",  "（fb1 による）",        false,    "OK",  "OK"},
    BranchRow{"SlenderFlange", "H-300×300×10×9",   1000, 270, "2",   "λb≦pλb より fb=F/ν",                                     "（上限 F/1.5 による）", true,     "NG",  "OK"},
    BranchRow{"SlenderWeb",    "H-900×300×10×28",  8000, 840, "12",  "λb＞eλb より fb=F/(2.17×λb^2)",                          "（fb2 による）",        true,     "OK",  "NG"}));
// clang-format on

TEST(CurrentChecksPage, ShowsWhyTheChecksCannotBeMade)
{
    Session noDimensions = calculatedCase();
    noDimensions.main.girderPick.text = u"特注材"_s;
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
        const std::vector<GeneratedPage> pages = appendixOf(session);
        ASSERT_EQ(pages.size(), 2u);
        const QStringList three = texts(pages[0]);
        const QStringList four = texts(pages[1]);
        EXPECT_EQ(three.front(), u"付録 現行規準による断面算定"_s);
        EXPECT_EQ(three.back(), u"3"_s);
        EXPECT_EQ(four.back(), u"4"_s);
        const QString reason = after(three, u"(1) 現行規準による検討ができない理由"_s);
        EXPECT_FALSE(reason.isEmpty());
        if (!message.isEmpty()) {
            EXPECT_EQ(reason, message);
        }
        const QStringList all = three + four;
        EXPECT_TRUE(all.filter(u"σx/fb"_s).isEmpty()) << reason.toStdString();
        EXPECT_TRUE(all.filter(u"b/tf"_s).isEmpty());
        EXPECT_TRUE(all.filter(u"kN/cm2"_s).size() <= 1); // only the note on G
        EXPECT_TRUE(four.contains(u"(2) クレーンの係数（係数ファイル、データ編集で設定）"_s));
        EXPECT_TRUE(four.contains(u"(4) このプログラムで検討しないもの（日本建築学会 鋼構造設計規準）"_s));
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
                             calculatedCase(u"H-610×230×12×18"_s, 2800, 300, u"20"_s),
                             calculatedCase(u"H-900×300×10×28"_s, 8000, 840, u"12"_s)}) {
        for (const GeneratedPage &page : appendixOf(s)) {
            const QStringList lines = plainTextPageLines(page);
            for (const PlacedText &text : page.texts) {
                const QString line = lines.value(plainTextLine(text.top));
                EXPECT_TRUE(fromColumn(line, plainTextColumn(text.left)).startsWith(text.text))
                    << text.text.toStdString() << "\n"
                    << line.toStdString();
            }
        }
    }
}

TEST(CurrentChecksPage, JoinsTheSheetAsPagesThreeAndFourOnly)
{
    const ReportParameters parameters = testsupport::workedExampleParameters();
    const Session s = calculatedCase();
    const std::vector<GeneratedPage> appendix = appendixOf(s);
    for (const LayoutChoice choice : {LayoutChoice::report1, LayoutChoice::report2}) {
        const Layout &layout = reportLayout(choice);
        const auto two = generatePages(layout, parameters, 1, 2);
        EXPECT_EQ(plainTextReport(sheetPages(layout, parameters, nullptr, 1, 2)), plainTextReport(two));
        EXPECT_EQ(plainTextReport(sheetPages(layout, parameters, &appendix, 1, 2)), plainTextReport(two));
        const QString sheet = plainTextReport(sheetPages(layout, parameters, &appendix, 1, 4));
        EXPECT_EQ(sheet, plainTextReport(two) + u'\f' + plainTextReport(appendix));
        EXPECT_EQ(plainTextReport(sheetPages(layout, parameters, &appendix, 3, 4)),
                  plainTextReport(appendix));
        EXPECT_EQ(plainTextReport(sheetPages(layout, parameters, &appendix, 4, 4)),
                  plainTextReport({appendix[1]}));
        EXPECT_THROW(sheetPages(layout, parameters, nullptr, 1, 3), Failure);
        EXPECT_THROW(sheetPages(layout, parameters, &appendix, 1, 5), Failure);
    }
}

// Both pages carry the sheet's title as page 1 writes it and the date line
// where page 2 has it, in either layout and with the checks or without.
TEST(CurrentChecksPage, CarryTheTitleAndTheDateLineOfTheSheet)
{
    Session noChecks = calculatedCase();
    noChecks.main.girderPick.text = u"特注材"_s;
    Session untitled = calculatedCase();
    untitled.main.input(Input::title).clear();
    for (const Session &s : {calculatedCase(), noChecks, untitled}) {
        for (const QDateTime &clock :
             {testsupport::fixedMidnight, QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58))}) {
            const ReportParameters parameters = buildReportParameters(s, clock, testsupport::japaneseLocale);
            ASSERT_TRUE(parameters[SheetParameter::programAndDate].startsWith(u"karteno03b   2024/"_s))
                << parameters[SheetParameter::programAndDate].toStdString();
            const std::vector<GeneratedPage> appendix = currentChecksPages(s, parameters);
            for (const LayoutChoice choice : {LayoutChoice::report1, LayoutChoice::report2}) {
                const Layout &layout = reportLayout(choice);
                const auto pages = sheetPages(layout, parameters, &appendix, 1, 4);
                const auto placed = [](const GeneratedPage &page, const QString &text) {
                    const auto found = std::find_if(page.texts.begin(), page.texts.end(),
                                                    [&](const PlacedText &t) { return t.text == text; });
                    return found == page.texts.end() ? std::optional<PlacedText>() : *found;
                };
                const auto pageTwoDate = placed(pages[1], parameters[SheetParameter::programAndDate]);
                ASSERT_TRUE(pageTwoDate);
                const auto pageOneTitle = placed(pages[0], parameters[SheetParameter::title]);
                for (const std::size_t k : {2u, 3u}) {
                    const auto date = placed(pages[k], parameters[SheetParameter::programAndDate]);
                    ASSERT_TRUE(date) << k;
                    EXPECT_EQ(date->top, pageTwoDate->top);
                    EXPECT_EQ(date->left, pageTwoDate->left);
                    EXPECT_EQ(date->pointSize, pageTwoDate->pointSize);
                    const auto title = placed(pages[k], parameters[SheetParameter::title]);
                    EXPECT_EQ(title.has_value(), pageOneTitle.has_value()) << k;
                    if (title) {
                        EXPECT_EQ(title->top, pageOneTitle->top);
                        EXPECT_EQ(parameters[SheetParameter::title], u"　：第1工場 東側"_s);
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace karteno
