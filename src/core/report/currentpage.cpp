#include "report/currentpage.h"

#include "calc/failure.h"
#include "calc/numbers.h"

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace karteno {
namespace {

// Places, in mm. A step of 5 mm keeps every line on a line of its own in the
// plain-text grid (6 lines per inch, 4.23 mm).
constexpr int lineStep = 5;
constexpr int sectionGap = 2;
constexpr int headingLeft = 25;
constexpr int lineLeft = 30;
constexpr int formulaLeft = 35;
constexpr int continuedLeft = 40;
constexpr int lineWidth = 170;
// The comparison table's columns.
constexpr int tableValueLeft = 95;
constexpr int tableRatioLeft = 128;
constexpr int tableJudgementLeft = 163;

QString joined(std::initializer_list<QString> pieces)
{
    QString text;
    for (const QString &piece : pieces)
        text += piece;
    return text;
}

QString plasticSlenderness()
{
    return formatNumber(static_cast<double>(aijPlasticSlenderness));
}

QString elasticSlenderness()
{
    return formatNumber(static_cast<double>(aijElasticSlenderness()));
}

// The texts of the page from the top down.
class PageWriter {
public:
    explicit PageWriter(int top) : top_(top) {}

    // A text at the current line, which then moves one step down.
    void line(int left, const QString &text, int pointSize = 10)
    {
        cell(left, text, pointSize);
        top_ += lineStep;
    }
    // A text at the current line, which stays.
    void cell(int left, const QString &text, int pointSize = 10)
    {
        page_.texts.push_back({top_, left, lineWidth, text, pointSize, false});
    }
    // The heading of the next section, numbered "(1)", "(2)" ... down the page.
    void section(const QString &title)
    {
        top_ += sectionGap;
        line(headingLeft, u"(%1) %2"_s.arg(++sections_).arg(title));
    }
    void at(int top) { top_ = top; }
    GeneratedPage page() const { return page_; }

private:
    int top_;
    int sections_ = 0;
    GeneratedPage page_;
};

void title(PageWriter &out)
{
    out.line(20, currentChecksPageTitle(), 12);
    out.at(23);
    out.line(headingLeft,
             u"検討⑦と同じ応力（σx、σy、Q）について、現行の規準による許容曲げ応力度とせん断を示す（長期）"_s);
}

QString ratioLine(const CheckInputs &in, const CheckNumber &fb, const JudgedRatio &combined)
{
    return joined({u"σx/fb+σy/ft="_s, in.sigmaX.text, u"/"_s, fb.text, u"+"_s, in.sigmaY.text, u"/"_s,
                   in.ft.text, u"="_s, combined.ratio.text, u" "_s, combined.sign, u" 1 → "_s,
                   combined.judgement});
}

void sectionAndStresses(PageWriter &out, const CurrentChecks &c)
{
    const CheckedSection &s = c.section;
    const CheckInputs &in = c.inputs;
    out.section(u"断面と応力"_s);
    const QString radius = s.filletRadiusListed
                               ? joined({u"r="_s, s.r.text, u" cm（フィレット半径、シリーズ別の表による）"_s})
                               : u"r=0 cm（フィレット半径の表にないサイズのため r=0）"_s;
    out.line(lineLeft, joined({s.name, u"：H="_s, s.H.text, u"、B="_s, s.B.text, u"、tw="_s, s.tw.text,
                               u"、tf="_s, s.tf.text, u"、"_s, radius}));
    out.line(lineLeft, joined({u"lb="_s, in.lb.text, u" cm、F="_s, in.F.text, u" kN/cm2、E="_s, in.E.text,
                               u" kN/cm2、G="_s, in.G.text, u" kN/cm2、Zx="_s, in.Zx.text, u" cm3、Zy="_s,
                               in.Zy.text, u" cm3"_s}));
    out.line(lineLeft,
             joined({u"σx="_s, in.sigmaX.text, u"、σy="_s, in.sigmaY.text, u"、ft="_s, in.ft.text, u"、fs="_s,
                     in.fs.text, u" kN/cm2、Q=Rmax="_s, in.Q.text, u" kN（検討⑦による）"_s}));
}

QString governingText(NotificationGoverning governing)
{
    switch (governing) {
    case NotificationGoverning::fb1: return u"（fb1 による）"_s;
    case NotificationGoverning::fb2: return u"（fb2 による）"_s;
    case NotificationGoverning::ft: return u"（上限 F/1.5 による）"_s;
    }
    return {};
}

void notification(PageWriter &out, const CurrentChecks &c, const QString &baseStrength)
{
    const NotificationCheck &n = c.notification;
    const CheckInputs &in = c.inputs;
    const CheckedSection &s = c.section;
    const QString ft = joined({in.F.text, u"/1.5"_s});
    out.section(u"横座屈：告示第1024号 第1 三号ハ（長期、C=1）"_s);
    out.line(formulaLeft, joined({u"i="_s, n.i.text,
                                  u" cm（圧縮フランジ、せいの1/6までのウェブとフィレット2つのT形断面）"_s}));
    out.line(formulaLeft, joined({u"Λ=1500/√(F/1.5)=1500/√("_s, baseStrength, u"/1.5)="_s, n.Lambda.text,
                                  u"（F は N/mm2）"_s}));
    out.line(formulaLeft, u"fb1=F/1.5×{1-0.4×(lb/i)^2/(C×Λ^2)}"_s);
    out.line(continuedLeft, joined({u"="_s, ft, u"×{1-0.4×("_s, in.lb.text, u"/"_s, n.i.text, u")^2/(1×"_s,
                                    n.Lambda.text, u"^2)}="_s, n.fb1.text, u" kN/cm2"_s}));
    out.line(formulaLeft, u"fb2=89000/(lb×h/Af) N/mm2=8900/{lb×H/(B×tf)} kN/cm2"_s);
    out.line(continuedLeft, joined({u"=8900/{"_s, in.lb.text, u"×"_s, s.H.text, u"/("_s, s.B.text, u"×"_s,
                                    s.tf.text, u")}="_s, n.fb2.text, u" kN/cm2"_s}));
    out.line(formulaLeft,
             joined({u"fb=min{max(fb1,fb2),F/1.5}=min{max("_s, n.fb1.text, u","_s, n.fb2.text, u"),"_s,
                     in.ft.text, u"}="_s, n.fb.text, u" kN/cm2"_s, governingText(n.governing)}));
    out.line(formulaLeft, ratioLine(in, n.fb, n.combined));
}

void aijAllowableStress(PageWriter &out, const CurrentChecks &c)
{
    const Aij2005Check &a = c.aij2005;
    const QString F = c.inputs.F.text;
    const QString lambdaB = a.lambdaB.text;
    const QString pLambdaB = plasticSlenderness();
    const QString eLambdaB = elasticSlenderness();
    const QString result = joined({u"="_s, a.fb.text, u" kN/cm2"_s});
    switch (a.range) {
    case Aij2005Range::plastic:
        out.line(formulaLeft, u"λb≦pλb より fb=F/ν"_s);
        out.line(continuedLeft, joined({u"="_s, F, u"/"_s, a.nu.text, result}));
        return;
    case Aij2005Range::inelastic:
        out.line(formulaLeft, u"pλb＜λb≦eλb より fb={1-0.4×(λb-pλb)/(eλb-pλb)}×F/ν"_s);
        out.line(continuedLeft, joined({u"={1-0.4×("_s, lambdaB, u"-"_s, pLambdaB, u")/("_s, eLambdaB, u"-"_s,
                                        pLambdaB, u")}"_s}));
        out.line(continuedLeft + 3, joined({u"×"_s, F, u"/"_s, a.nu.text, result}));
        return;
    case Aij2005Range::elastic:
        out.line(formulaLeft, u"λb＞eλb より fb=F/(2.17×λb^2)"_s);
        out.line(continuedLeft, joined({u"="_s, F, u"/(2.17×"_s, lambdaB, u"^2)"_s, result}));
        return;
    }
}

void aij2005(PageWriter &out, const CurrentChecks &c)
{
    const Aij2005Check &a = c.aij2005;
    const CheckInputs &in = c.inputs;
    const CheckedSection &s = c.section;
    out.section(u"横座屈：日本建築学会 鋼構造設計規準（2005）式5.7～5.16（長期、C=1）"_s);
    out.line(formulaLeft,
             joined({u"My=F×Zx="_s, in.F.text, u"×"_s, in.Zx.text, u"="_s, a.My.text, u" kN·cm、Iy=Zy×B/2="_s,
                     in.Zy.text, u"×"_s, s.B.text, u"/2="_s, a.Iy.text, u" cm4"_s}));
    out.line(formulaLeft, joined({u"Iw=Iy×(H-tf)^2/4="_s, a.Iy.text, u"×("_s, s.H.text, u"-"_s, s.tf.text,
                                  u")^2/4="_s, a.Iw.text, u" cm6"_s}));
    out.line(formulaLeft,
             joined({u"J={2×B×tf^3+(H-2×tf)×tw^3}/3={2×"_s, s.B.text, u"×"_s, s.tf.text, u"^3+("_s, s.H.text,
                     u"-2×"_s, s.tf.text, u")×"_s, s.tw.text, u"^3}/3="_s, a.J.text, u" cm4"_s}));
    out.line(formulaLeft, u"Me=C×√(π^4×E×Iy×E×Iw/lb^4+π^2×E×Iy×G×J/lb^2)"_s);
    out.line(continuedLeft, joined({u"=√(π^4×"_s, in.E.text, u"×"_s, a.Iy.text, u"×"_s, in.E.text, u"×"_s,
                                    a.Iw.text, u"/"_s, in.lb.text, u"^4"_s}));
    out.line(continuedLeft + 3, joined({u"+π^2×"_s, in.E.text, u"×"_s, a.Iy.text, u"×"_s, in.G.text, u"×"_s,
                                        a.J.text, u"/"_s, in.lb.text, u"^2)="_s, a.Me.text, u" kN·cm"_s}));
    out.line(formulaLeft,
             joined({u"λb=√(My/Me)=√("_s, a.My.text, u"/"_s, a.Me.text, u")="_s, a.lambdaB.text}));
    out.line(formulaLeft, joined({u"pλb="_s, plasticSlenderness(), u"、eλb=1/√0.6="_s, elasticSlenderness(),
                                  u"、ν=3/2+2/3×(λb/eλb)^2"_s}));
    out.line(continuedLeft,
             joined({u"=3/2+2/3×("_s, a.lambdaB.text, u"/"_s, elasticSlenderness(), u")^2="_s, a.nu.text}));
    aijAllowableStress(out, c);
    out.line(formulaLeft, ratioLine(in, a.fb, a.combined));
}

void webShear(PageWriter &out, const CurrentChecks &c)
{
    const WebShearCheck &w = c.web;
    const CheckedSection &s = c.section;
    out.section(u"せん断：フランジ間のウェブ（内法）"_s);
    out.line(formulaLeft, joined({u"Aw=tw×(H-2×tf)="_s, s.tw.text, u"×("_s, s.H.text, u"-2×"_s, s.tf.text,
                                  u")="_s, w.Aw.text, u" cm2"_s}));
    out.line(formulaLeft,
             joined({u"τ=Q/Aw="_s, c.inputs.Q.text, u"/"_s, w.Aw.text, u"="_s, w.tau.text, u" kN/cm2 "_s,
                     w.shear.sign, u" fs=F/(1.5√3)="_s, w.fs.text, u" kN/cm2 → "_s, w.shear.judgement,
                     u"（τ/fs="_s, w.shear.ratio.text, u"）"_s}));
}

void tableRow(PageWriter &out, const QString &method, const QString &value, const QString &ratio,
              const QString &judgement)
{
    out.cell(lineLeft, method);
    out.cell(tableValueLeft, value);
    out.cell(tableRatioLeft, ratio);
    out.line(tableJudgementLeft, judgement);
}

void bendingRow(PageWriter &out, const QString &method, const CheckNumber &fb, const JudgedRatio &combined)
{
    tableRow(out, method, fb.text, joined({combined.ratio.text, u" "_s, combined.sign, u" 1"_s}),
             combined.judgement);
}

void shearRow(PageWriter &out, const QString &method, const CheckNumber &tau, const JudgedRatio &shear)
{
    tableRow(out, method, tau.text, shear.ratio.text, shear.judgement);
}

void comparison(PageWriter &out, const CurrentChecks &c)
{
    out.section(u"比較（検討⑦と現行の規準、同じ応力による）"_s);
    tableRow(out, u"曲げ"_s, u"fb（kN/cm2）"_s, u"σx/fb+σy/ft"_s, u"判定"_s);
    bendingRow(out, u"検討⑦（旧規準）"_s, c.old.fb, c.old.combined);
    bendingRow(out, u"告示第1024号"_s, c.notification.fb, c.notification.combined);
    bendingRow(out, u"AIJ 2005"_s, c.aij2005.fb, c.aij2005.combined);
    tableRow(out, u"せん断"_s, u"τ（kN/cm2）"_s, u"τ/fs"_s, u"判定"_s);
    shearRow(out, u"検討⑦ τ=Q/(tH)"_s, c.old.tau, c.old.shear);
    shearRow(out, u"ウェブ内法 τ=Q/Aw"_s, c.web.tau, c.web.shear);
}

// The readings, the sources and what is not checked: the same on every page 3.
void notes(PageWriter &out)
{
    out.section(u"読み方と出典"_s);
    for (const QString &text : {
             u"・i：圧縮フランジ、外面からせいの1/6までのウェブ、根元の2つのフィレットからなる"_s,
             u"　T形断面のウェブ軸まわりの断面二次半径（メーカーのカタログの ib と同じ読み方）"_s,
             u"・r：シリーズ別のフィレット半径の表による（表にないサイズは r=0）"_s,
             joined({u"・Iy=Zy×B/2、G="_s, formatNumber(static_cast<double>(shearModulus)),
                     u" kN/cm2、J は薄肉断面の近似、C=1（最大モーメントはスパン内）"_s}),
             joined({u"・pλb="_s, plasticSlenderness(),
                     u"、eλb=1/√0.6、荷重の作用高さによる Me の補正はしない"_s}),
             u"・出典：告示第1024号（平成13年）第1 三号ハ、日本建築学会 鋼構造設計規準（2005）式5.7～5.16"_s,
         })
        out.line(lineLeft, text);
    out.section(u"このプログラムで検討しないもの"_s);
    out.line(lineLeft,
             u"車輪直下のウェブの局部圧縮（クリッピング）、疲労、クレーンの等級によるたわみの制限"_s);
}

GeneratedPage finished(PageWriter &out)
{
    out.at(280);
    out.line(107, QString::number(currentChecksPageNumber));
    return out.page();
}

} // namespace

QString currentChecksPageTitle()
{
    return u"付録 現行規準による断面算定"_s;
}

GeneratedPage currentChecksPage(const CurrentChecks &checks, const QString &baseStrength)
{
    PageWriter out(15);
    title(out);
    sectionAndStresses(out, checks);
    notification(out, checks, baseStrength);
    aij2005(out, checks);
    webShear(out, checks);
    comparison(out, checks);
    notes(out);
    return finished(out);
}

GeneratedPage currentChecksFailurePage(const QString &message)
{
    PageWriter out(15);
    title(out);
    out.section(u"現行規準による検討ができない理由"_s);
    out.line(lineLeft, message);
    notes(out);
    return finished(out);
}

GeneratedPage currentChecksPage(const Session &session)
{
    const QStringList &coefficients = session.lists.coefficientList;
    try {
        return currentChecksPage(currentChecks(session.main, session.designCase, coefficients),
                                 coefficients.value(4));
    } catch (const Failure &failure) {
        return currentChecksFailurePage(failure.message());
    }
}

GeneratedPage sheetPage(const Layout &layout, int page, const ReportParameters &parameters,
                        const GeneratedPage *currentChecks)
{
    if (page == currentChecksPageNumber && currentChecks)
        return *currentChecks;
    return generatePage(layout, page, parameters);
}

std::vector<GeneratedPage> sheetPages(const Layout &layout, const ReportParameters &parameters,
                                      const GeneratedPage *currentChecks, int fromPage, int toPage)
{
    std::vector<GeneratedPage> pages;
    for (int page = fromPage; page <= toPage; ++page)
        pages.push_back(sheetPage(layout, page, parameters, currentChecks));
    return pages;
}

} // namespace karteno
