// The appendix 付録 移動荷重 of the sheet: the formulas with their numbers for
// the trains whose maxima the engine's tests pin (worked out there by
// statics and on a dense exact grid), every written-out formula followed by
// hand to its result, the pages and their places, when it is printed, and
// the page of a train that cannot be worked out.

#include "core/calc/numbers.h"
#include "core/report/plaintextreport.h"
#include "core/report/trainpage.h"
#include "support/workedexample.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace karteno {
namespace {

// The worked example (dead load 9 kN, Ix 20000, Zx 1500, Zy 300) with a
// train, calculated.
Session withTrain(const TrainTexts &texts)
{
    Session s = testsupport::workedExampleSession();
    s.main.train = parseTrainTexts(texts).input;
    EXPECT_TRUE(calculate(s));
    return s;
}

const TrainTexts twoCranesOfUnequalWheels{u"0 0.8 3.8 4.6"_s, u"42"_s, u"0 1.1"_s, u"0.9"_s};
const TrainTexts twoEqualCranes{u"0 3"_s, u"59.88"_s, u"0 3"_s, u"1"_s};

QStringList texts(const std::vector<GeneratedPage> &pages)
{
    QStringList all;
    for (const GeneratedPage &page : pages)
        for (const PlacedText &text : page.texts)
            all.append(text.text);
    return all;
}

// The formulas of the pages, a formula's lines at continuedLeft joined to it.
QStringList formulas(const std::vector<GeneratedPage> &pages)
{
    QStringList joined;
    for (const GeneratedPage &page : pages) {
        for (const PlacedText &text : page.texts) {
            if (text.left == 40 && !joined.isEmpty())
                joined.last() += text.text;
            else
                joined.append(text.text);
        }
    }
    return joined;
}

// The value of a written-out formula, as a checker works it by hand:
// + - × / ^, brackets and |absolute values|; nothing for a text that is not
// one.
class Arithmetic {
public:
    static std::optional<double> of(const QString &text)
    {
        static const QRegularExpression formula(u"^[0-9.+\\-×/^()|]*[+\\-×/^][0-9.+\\-×/^()|]*$"_s);
        if (!formula.match(text).hasMatch())
            return std::nullopt;
        Arithmetic parser(text);
        const double value = parser.sum();
        if (parser.at_ != text.size())
            return std::nullopt;
        return value;
    }

private:
    explicit Arithmetic(const QString &text) : text_(text) {}
    QChar peek() const { return at_ < text_.size() ? text_[at_] : QChar(); }
    double sum()
    {
        double value = product();
        while (peek() == u'+' || peek() == u'-')
            value = text_[at_++] == u'+' ? value + product() : value - product();
        return value;
    }
    double product()
    {
        double value = power();
        while (peek() == u'×' || peek() == u'/')
            value = text_[at_++] == u'×' ? value * power() : value / power();
        return value;
    }
    double power()
    {
        const double base = factor();
        if (peek() != u'^')
            return base;
        ++at_;
        return std::pow(base, factor());
    }
    double factor()
    {
        if (peek() == u'-') {
            ++at_;
            return -factor();
        }
        if (peek() == u'(' || peek() == u'|') {
            const QChar open = text_[at_++];
            const double inner = sum();
            ++at_; // ")" or "|"
            return open == u'|' ? std::fabs(inner) : inner;
        }
        const qsizetype start = at_;
        while (peek().isDigit() || peek() == u'.')
            ++at_;
        return text_.mid(start, at_ - start).toDouble();
    }

    QString text_;
    qsizetype at_ = 0;
};

// The number a text begins with ("74.577 kN" → 74.577).
std::optional<double> leadingNumber(const QString &text)
{
    static const QRegularExpression number(u"^-?[0-9]+(\\.[0-9]+)?"_s);
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured().toDouble();
}

// Every "…=written-out numbers=result" of the pages: the numbers, worked by
// hand, give the result to within what the printed rounding of the places
// and of the values between the formulas leaves. Returns how many.
int expectEveryFormulaFollowsByHand(const std::vector<GeneratedPage> &pages)
{
    int followed = 0;
    for (const QString &formula : formulas(pages)) {
        const QStringList parts = formula.split(u'=');
        for (qsizetype k = 0; k + 1 < parts.size(); ++k) {
            const std::optional<double> worked = Arithmetic::of(parts[k]);
            const std::optional<double> result = leadingNumber(parts[k + 1]);
            if (!worked || !result)
                continue;
            ++followed;
            EXPECT_NEAR(*worked, *result, 2e-3 * std::fabs(*result) + 0.006) << formula.toStdString();
        }
    }
    return followed;
}

bool contains(const QStringList &all, const QString &text)
{
    return all.contains(text);
}

// Crane 1 on two bogies and crane 2 of two wheels: the maxima the engine's
// tests pin (moment 154.08798, end reaction 113.226, column reaction
// 137.552, deflection sum 26325.354, lateral moment 23.1115) and the
// results they round to.
TEST(TrainPage, WritesTheFormulasOfTwoCranesWithTheirNumbers)
{
    const Session s = withTrain(twoCranesOfUnequalWheels);
    const std::vector<GeneratedPage> pages = testsupport::trainAppendixPages(s);
    const QStringList all = texts(pages);
    const QStringList lines = formulas(pages);
    for (const QString &text : {
             u"付録 移動荷重"_s,
             u"クレーン1：車輪 4 個、位置 0、0.8、3.8、4.6 m（最初の車輪から）"_s,
             u"P1=Pa×2/n=59.88×2/4=29.94 kN（1車輪当り、衝撃を含まない）"_s,
             u"クレーン2：車輪 2 個、位置 0、1.1 m（最初の車輪から）"_s,
             u"P2=42 kN（1車輪当り、衝撃を含まない）"_s,
             u"c=0.9 m（クレーン1の最後の車輪からクレーン2の最初の車輪まで）"_s,
             u"車輪列の位置（最初の車輪から）：0、0.8、3.8、4.6、5.5、6.6 m"_s,
             u"H1=P1×0.15=29.94×0.15=4.49 kN"_s,
             u"H2=P2×0.15=42×0.15=6.3 kN"_s,
             u"位置：クレーン2の1番目の車輪の直下（x=3.11 m）"_s,
             u"Mmax=i×M+W×L/8=1.2×154.088+9×6/8=191.66 kNm"_s,
             u"Rmax=i×R+W/2=1.2×113.226+9/2=140.37 kN"_s,
             u"Rc=i×R+W=1.2×137.552+9=174.06 kN"_s,
             u"③ 走行方向：Rmax=R×制動力係数=137.552×0.1=13.76 kN"_s,
             u"④ 直角方向：Rmax=R×直角水平力係数=137.552×0.15=20.63 kN"_s,
             u"δ=δ1+δ2=1.338+0.062=1.4 cm　　　1.4/600=1/429 ＞ 1/1200 → NG"_s,
             u"σx=Mx/Zx=191.66×100/1500=12.777 kN/cm2"_s,
             u"σy=My/Zy=23.11×100/(300/2)=15.407 kN/cm2"_s,
             u"σx/fb+σy/ft=12.777/15.667+15.407/15.667=1.8 ＞ 1 → NG"_s,
             u"τ=Q/(tH)=140.37/(1.1×60)=2.127 kN/cm2 ≦ fs=9.045 kN/cm2 → OK"_s,
         })
        EXPECT_TRUE(contains(all, text)) << text.toStdString();
    for (const QString &text : {
             u"M=RA×xk-ΣP×(xk-x)=74.577×3.11-29.94×(3.11-1.41)-29.94×(3.11-2.21)=154.088 kNm"_s,
             u"δ1=ΣP×ξ×(3×L^2-4×ξ^2)/48/E/Ix×10^6=26325.354/48/20500/20000×10^6=1.338 cm"_s,
         })
        EXPECT_TRUE(contains(lines, text)) << text.toStdString();
    const auto startsOneOf = [&lines](const QString &start, const QString &end) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const QString &line) { return line.startsWith(start) && line.endsWith(end); });
    };
    EXPECT_TRUE(startsOneOf(u"R=ΣP×(L-x)/L=(42×(6-0)+"_s, u")/6=113.226 kN"_s));
    EXPECT_TRUE(startsOneOf(u"R=ΣP×(L-|x-L|)/L=("_s, u")/6=137.552 kN"_s));
    EXPECT_TRUE(startsOneOf(u"ΣP×ξ×(3×L^2-4×ξ^2)="_s, u"=26325.354 kNm3"_s));
    EXPECT_TRUE(startsOneOf(u"My=RA×xk-ΣH×(xk-x)="_s, u"=23.11 kNm"_s));
    EXPECT_GE(expectEveryFormulaFollowsByHand(pages), 20);
}

// Two equal cranes, each of two wheels 3 m apart, 1 m between them, on
// L = 6 m, by statics with P = 59.88: the largest moment 23/9 P, the end
// reaction 13/6 P, the column reaction 8/3 P.
TEST(TrainPage, TwoEqualCranesGiveTheMaximaOfStatics)
{
    const Session s = withTrain(twoEqualCranes);
    const std::vector<GeneratedPage> pages = testsupport::trainAppendixPages(s);
    const QStringList lines = formulas(pages);
    EXPECT_TRUE(contains(lines, u"Mmax=i×M+W×L/8=1.2×153.027+9×6/8=190.38 kNm"_s));
    EXPECT_TRUE(contains(lines, u"Rmax=i×R+W/2=1.2×129.74+9/2=160.19 kN"_s));
    EXPECT_TRUE(contains(lines, u"Rc=i×R+W=1.2×159.68+9=200.62 kN"_s));
    EXPECT_GE(expectEveryFormulaFollowsByHand(pages), 20);
}

// Without a train the appendix is crane 1's two wheels a apart, the checks
// of the window themselves; the sheet prints it only when asked for.
TEST(TrainPage, WithoutATrainIsTheTwoWheelCraneAndPrintedOnlyWhenAsked)
{
    Session s = testsupport::calculatedWorkedExample();
    EXPECT_FALSE(printsTrainPages(s));
    const std::vector<GeneratedPage> pages = testsupport::trainAppendixPages(s);
    const QStringList all = texts(pages);
    EXPECT_TRUE(contains(all, u"クレーン1：車輪 2 個、位置 0、3 m（最初の車輪から、間隔 a の 2 輪）"_s));
    EXPECT_TRUE(contains(all, u"クレーン2：なし"_s));
    EXPECT_TRUE(contains(all, u"P1=Pa×2/n=59.88×2/2=59.88 kN（1車輪当り、衝撃を含まない）"_s));
    const QString windowMmax = testsupport::workedExampleResults().at(Result::Mmax);
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const QString &text) {
        return text.startsWith(u"Mmax=i×M+W×L/8="_s) && text.endsWith(u"="_s + windowMmax + u" kNm"_s);
    }));
    EXPECT_TRUE(contains(all, u"1～2ページの検討②～⑦は、クレーン1だけを車輪2個（間隔 a）として"_s));
    EXPECT_TRUE(contains(all, u"・衝撃係数、制動力係数、直角水平力係数は、両クレーンのすべての"_s));
    EXPECT_TRUE(contains(all, u"・地震力（検討⑤）はクレーン1だけのものである"_s));
    EXPECT_TRUE(contains(all, u"　ほかの位置のたわみが最大で約3％大きいことがある"_s));
    EXPECT_TRUE(contains(all, u"・位置 x と ξ は mm（小数3桁）に、式の途中の値は小数3桁に"_s));

    s.main.train.crane1Offsets = {0, 3};
    EXPECT_TRUE(printsTrainPages(s));
    s.main.train = parseTrainTexts({{}, u"10"_s, u"0"_s, u"0"_s}).input;
    EXPECT_TRUE(printsTrainPages(s));
}

// The table's P is a wheel's own load: P1 is it, not shared.
TEST(TrainPage, TheTablesWheelLoadIsP1)
{
    Session s = testsupport::workedExampleSession();
    setWheelLoadFromTable(s.main, true);
    s.main.input(Input::tableWheelLoad) = u"36.25"_s;
    s.main.train.crane1Offsets = {0, 0.8, 3.8, 4.6};
    ASSERT_TRUE(calculate(s));
    EXPECT_TRUE(contains(texts(testsupport::trainAppendixPages(s)),
                         u"P1=P=36.25 kN（最大車輪圧の表による1車輪当りの値）"_s));
}

// The page of a train the calculation cannot take: the reason, and the
// assumptions; it never throws.
TEST(TrainPage, GivesTheReasonWhenTheTrainCannotBeWorkedOut)
{
    Session notCalculated = testsupport::workedExampleSession();
    const QStringList all = texts(testsupport::trainAppendixPages(notCalculated));
    EXPECT_TRUE(contains(all, u"(1) 移動荷重の検討ができない理由"_s));
    EXPECT_TRUE(contains(all, u"受梁の支持間距離 L：0 より大きくします（L=0 m）"_s));

    Session refused = testsupport::calculatedWorkedExample();
    refused.main.train.crane1Offsets = {0, 3.5};
    EXPECT_TRUE(
        contains(texts(testsupport::trainAppendixPages(refused)),
                 u"クレーン1の車輪位置：2 個の車輪はサドルのホイルベース a だけ離します（3.5 m、a=3 m）"_s));
}

// A long train on a long span: its sums run on over lines of their own, the
// sections that no longer fit go on the next page, every text keeps inside
// the page's grid, and the pages are numbered from the first one given.
TEST(TrainPage, ALongTrainRunsOnOverLinesAndPagesInsideThePage)
{
    Session s = testsupport::workedExampleSession();
    s.main.input(Input::girderSpan) = u"12"_s;
    s.main.train = parseTrainTexts({u"0 0.6 1.2 1.8 2.4 3.0 3.6 4.2"_s, u"33.33"_s,
                                    u"0 0.6 1.2 1.8 2.4 3.0 3.6 4.2"_s, u"0.55"_s})
                       .input;
    ASSERT_TRUE(calculate(s));
    const std::vector<GeneratedPage> pages = testsupport::trainAppendixPages(s, 5);
    ASSERT_GE(pages.size(), 2u);
    const QStringList all = texts(pages);
    EXPECT_TRUE(contains(all, u"付録 移動荷重（続き）"_s));
    for (std::size_t k = 0; k < pages.size(); ++k) {
        const GeneratedPage &page = pages[k];
        EXPECT_EQ(page.texts.back().text, QString::number(5 + static_cast<int>(k)));
        for (const PlacedText &text : page.texts) {
            int columns = plainTextColumn(text.left);
            for (const char32_t c : text.text.toUcs4())
                columns += gridColumns(c);
            EXPECT_LE(columns, 82) << text.text.toStdString();
            EXPECT_GE(text.top, 15);
            EXPECT_LE(text.top, 280);
            // Nothing but the date line and the page number below the blocks.
            if (text.top > 257) {
                EXPECT_TRUE(text.top == 260 || text.top == 280) << text.text.toStdString();
            }
        }
        for (const PlacedTrainPicture &picture : page.trainPictures) {
            EXPECT_LE(picture.box.bottom(), 257);
            EXPECT_LE(picture.box.right(), 205);
        }
    }
    EXPECT_EQ(pages.front().trainPictures.size(), 1u);
    EXPECT_GE(expectEveryFormulaFollowsByHand(pages), 20);
    // Sixteen wheels on the two spans: the column reaction's sum runs on.
    const QStringList lines = formulas(pages);
    const auto column = std::find_if(lines.begin(), lines.end(), [](const QString &line) {
        return line.startsWith(u"R=ΣP×(L-|x-L|)/L="_s);
    });
    ASSERT_NE(column, lines.end());
    EXPECT_EQ(column->count(u"33.33×"_s) + column->count(u"14.97×"_s), 16);
}

} // namespace
} // namespace karteno
