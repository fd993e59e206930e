#include "core/report/currentpage.h"

#include "core/calc/failure.h"
#include "core/calc/numbers.h"
#include "core/report/appendixpage.h"

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace karteno {
namespace {

using namespace appendixplace;

// The comparison table's columns.
constexpr int tableValueLeft = 95;
constexpr int tableRatioLeft = 128;
constexpr int tableJudgementLeft = 163;

QString plasticSlenderness()
{
    return formatNumber(static_cast<double>(aijPlasticSlenderness));
}

QString elasticSlenderness()
{
    return formatSignificant(static_cast<double>(aijElasticSlenderness()), 4);
}

// A section or buckling value as the page prints it.
QString shown(const CheckNumber &number)
{
    return readingText(number);
}

// What the appendix takes from the rest of the sheet.
struct SheetContext {
    QString title;         // cr17: "　：" and the title, or empty
    QString dateLine;      // cr
    QString baseStrength;  // coefficient line 4, F in N/mm², as page 2 prints it
    QString impactFactor;  // the coefficients as Calculate used them
    QString brakingFactor; //
    QString lateralFactor; //
};

void introduction(PageWriter &out)
{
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

// The T-section of i: its pieces, A and I, then i = √(I/A).
void teeSection(PageWriter &out, const CurrentChecks &c)
{
    const TeeSection &t = c.notification.tee;
    const CheckedSection &s = c.section;
    out.line(formulaLeft,
             u"i：圧縮フランジ、外面からせいの1/6までのウェブ、フィレット2つのT形断面のウェブ軸まわり"_s);
    out.line(formulaLeft,
             joined({u"hw=H/6-tf="_s, s.H.text, u"/6-"_s, s.tf.text, u"="_s, shown(t.webDepth),
                     u" cm、Ar=(1-π/4)×r^2="_s, shown(t.filletArea), u" cm2（フィレット1つ）"_s}));
    out.line(formulaLeft, joined({u"er=(10-3π)/(12-3π)×r="_s, shown(t.filletCentroid),
                                  u" cm（ウェブ面から）、Ir=(1-5π/16)×r^4-Ar×er^2="_s, shown(t.filletInertia),
                                  u" cm4"_s}));
    out.line(formulaLeft,
             joined({u"A=B×tf+tw×hw+2×Ar="_s, s.B.text, u"×"_s, s.tf.text, u"+"_s, s.tw.text, u"×"_s,
                     shown(t.webDepth), u"+2×"_s, shown(t.filletArea), u"="_s, shown(t.A), u" cm2"_s}));
    out.line(formulaLeft, u"I=tf×B^3/12+hw×tw^3/12+2×{Ir+Ar×(tw/2+er)^2}"_s);
    out.line(continuedLeft,
             joined({u"="_s, s.tf.text, u"×"_s, s.B.text, u"^3/12+"_s, shown(t.webDepth), u"×"_s, s.tw.text,
                     u"^3/12+2×{"_s, shown(t.filletInertia), u"+"_s, shown(t.filletArea), u"×("_s, s.tw.text,
                     u"/2+"_s, shown(t.filletCentroid), u")^2}="_s, shown(t.I), u" cm4"_s}));
    out.line(formulaLeft, joined({u"i=√(I/A)=√("_s, shown(t.I), u"/"_s, shown(t.A), u")="_s,
                                  shown(c.notification.i), u" cm"_s}));
}

void notification(PageWriter &out, const CurrentChecks &c, const QString &baseStrength)
{
    const NotificationCheck &n = c.notification;
    const CheckInputs &in = c.inputs;
    const CheckedSection &s = c.section;
    const QString ft = joined({in.F.text, u"/1.5"_s});
    out.section(u"横座屈：告示第1024号 第1 三号ハ（長期、C=1）"_s);
    teeSection(out, c);
    out.line(formulaLeft, joined({u"Λ=1500/√(F/1.5)=1500/√("_s, baseStrength, u"/1.5)="_s, shown(n.Lambda),
                                  u"（F は N/mm2）"_s}));
    out.line(formulaLeft, u"fb1=F/1.5×{1-0.4×(lb/i)^2/(C×Λ^2)}"_s);
    out.line(continuedLeft, joined({u"="_s, ft, u"×{1-0.4×("_s, in.lb.text, u"/"_s, shown(n.i), u")^2/(1×"_s,
                                    shown(n.Lambda), u"^2)}="_s, n.fb1.text, u" kN/cm2"_s}));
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
    const QString lambdaB = shown(a.lambdaB);
    const QString nu = shown(a.nu);
    const QString pLambdaB = plasticSlenderness();
    const QString eLambdaB = elasticSlenderness();
    const QString result = joined({u"="_s, a.fb.text, u" kN/cm2"_s});
    switch (a.range) {
    case Aij2005Range::plastic:
        out.line(formulaLeft, u"λb≦pλb より fb=F/ν"_s);
        out.line(continuedLeft, joined({u"="_s, F, u"/"_s, nu, result}));
        return;
    case Aij2005Range::inelastic:
        out.line(formulaLeft, u"pλb＜λb≦eλb より fb={1-0.4×(λb-pλb)/(eλb-pλb)}×F/ν"_s);
        out.line(continuedLeft, joined({u"={1-0.4×("_s, lambdaB, u"-"_s, pLambdaB, u")/("_s, eLambdaB, u"-"_s,
                                        pLambdaB, u")}"_s}));
        out.line(continuedLeft + 3, joined({u"×"_s, F, u"/"_s, nu, result}));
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
    const QString Iy = shown(a.Iy);
    const QString Iw = shown(a.Iw);
    const QString J = shown(a.J);
    const QString Me = shown(a.Me);
    const QString My = shown(a.My);
    const QString lambdaB = shown(a.lambdaB);
    out.section(u"横座屈：日本建築学会 鋼構造設計規準（2005）式5.7～5.16（長期、C=1）"_s);
    out.line(formulaLeft,
             joined({u"My=F×Zx="_s, in.F.text, u"×"_s, in.Zx.text, u"="_s, My, u" kN·cm、Iy=Zy×B/2="_s,
                     in.Zy.text, u"×"_s, s.B.text, u"/2="_s, Iy, u" cm4"_s}));
    out.line(formulaLeft, joined({u"Iw=Iy×(H-tf)^2/4="_s, Iy, u"×("_s, s.H.text, u"-"_s, s.tf.text,
                                  u")^2/4="_s, Iw, u" cm6"_s}));
    out.line(formulaLeft,
             joined({u"J={2×B×tf^3+(H-2×tf)×tw^3}/3={2×"_s, s.B.text, u"×"_s, s.tf.text, u"^3+("_s, s.H.text,
                     u"-2×"_s, s.tf.text, u")×"_s, s.tw.text, u"^3}/3="_s, J, u" cm4"_s}));
    out.line(formulaLeft, u"Me=C×√(π^4×E×Iy×E×Iw/lb^4+π^2×E×Iy×G×J/lb^2)"_s);
    out.line(continuedLeft, joined({u"=√(π^4×"_s, in.E.text, u"×"_s, Iy, u"×"_s, in.E.text, u"×"_s, Iw,
                                    u"/"_s, in.lb.text, u"^4"_s}));
    out.line(continuedLeft + 3, joined({u"+π^2×"_s, in.E.text, u"×"_s, Iy, u"×"_s, in.G.text, u"×"_s, J,
                                        u"/"_s, in.lb.text, u"^2)="_s, Me, u" kN·cm"_s}));
    out.line(formulaLeft, joined({u"λb=√(My/Me)=√("_s, My, u"/"_s, Me, u")="_s, lambdaB}));
    out.line(formulaLeft, joined({u"pλb="_s, plasticSlenderness(), u"、eλb=1/√0.6="_s, elasticSlenderness(),
                                  u"、ν=3/2+2/3×(λb/eλb)^2"_s}));
    out.line(continuedLeft,
             joined({u"=3/2+2/3×("_s, lambdaB, u"/"_s, elasticSlenderness(), u")^2="_s, shown(a.nu)}));
    aijAllowableStress(out, c);
    out.line(formulaLeft, ratioLine(in, a.fb, a.combined));
}

void webShear(PageWriter &out, const CurrentChecks &c)
{
    const WebShearCheck &w = c.web;
    const CheckedSection &s = c.section;
    out.section(u"せん断：フランジ間のウェブ（内法）"_s);
    out.line(formulaLeft, joined({u"Aw=tw×(H-2×tf)="_s, s.tw.text, u"×("_s, s.H.text, u"-2×"_s, s.tf.text,
                                  u")="_s, shown(w.Aw), u" cm2"_s}));
    out.line(formulaLeft,
             joined({u"τ=Q/Aw="_s, c.inputs.Q.text, u"/"_s, shown(w.Aw), u"="_s, w.tau.text, u" kN/cm2 "_s,
                     w.shear.sign, u" fs=F/(1.5√3)="_s, w.fs.text, u" kN/cm2 → "_s, w.shear.judgement,
                     u"（τ/fs="_s, w.shear.ratio.text, u"）"_s}));
}

void widthThickness(PageWriter &out, const CurrentChecks &c)
{
    const WidthThicknessCheck &w = c.widthThickness;
    const CheckedSection &s = c.section;
    const CheckInputs &in = c.inputs;
    out.section(u"幅厚比：日本建築学会 鋼構造設計規準 8.1（圧延H形鋼の梁）"_s);
    out.line(formulaLeft, joined({u"√(E/F)=√("_s, in.E.text, u"/"_s, in.F.text, u")="_s, shown(w.rootEF),
                                  u"（E、F は kN/cm2）"_s}));
    out.line(formulaLeft, joined({u"フランジ：b/tf=(B/2)/tf=("_s, s.B.text, u"/2)/"_s, s.tf.text, u"="_s,
                                  shown(w.flange.ratio), u" "_s, w.flange.sign, u" 0.53×√(E/F)="_s,
                                  shown(w.flange.limit), u" → "_s, w.flange.judgement}));
    out.line(formulaLeft,
             joined({u"ウェブ：d/tw=(H-2×tf-2×r)/tw=("_s, s.H.text, u"-2×"_s, s.tf.text, u"-2×"_s, s.r.text,
                     u")/"_s, s.tw.text, u"="_s, shown(w.web.ratio), u" "_s, w.web.sign, u" 2.4×√(E/F)="_s,
                     shown(w.web.limit), u" → "_s, w.web.judgement}));
    if (!w.passes())
        out.line(formulaLeft, widthThicknessExceededMessage);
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

void plateRow(PageWriter &out, const QString &plate, const PlateSlenderness &p)
{
    tableRow(out, plate, shown(p.ratio), joined({p.sign, u" "_s, shown(p.limit)}), p.judgement);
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
    tableRow(out, u"幅厚比"_s, u"幅厚比"_s, u"制限値"_s, u"判定"_s);
    plateRow(out, u"フランジ b/tf"_s, c.widthThickness.flange);
    plateRow(out, u"ウェブ d/tw"_s, c.widthThickness.web);
}

// What the program multiplies by each crane coefficient, and how the
// standard reads the horizontal forces: in a secondary source that quotes
// it, since the standard's own text was not at hand.
void craneCoefficients(PageWriter &out, const SheetContext &sheet)
{
    out.section(u"クレーンの係数（係数ファイル、データ編集で設定）"_s);
    for (
        const QString &text : {
            joined({u"・衝撃係数 "_s, sheet.impactFactor,
                    u"：②の Mmax と Rmax で最大車輪圧 Pa に掛ける（Pa×"_s, sheet.impactFactor, u"）"_s}),
            joined({u"・制動力係数 "_s, sheet.brakingFactor, u"：走行方向の水平力 H=Pa×"_s,
                    sheet.brakingFactor, u"（1車輪当り）、支持柱の Rmax=(2-a/L)×Pa×"_s, sheet.brakingFactor,
                    u"（③）"_s}),
            joined({u"・直角水平力係数 "_s, sheet.lateralFactor, u"：直角方向の水平力 H=Pa×"_s,
                    sheet.lateralFactor, u"（1車輪当り）と Rmax、受梁の My と σy（④、⑦）"_s}),
            u"・日本建築学会 鋼構造設計規準 3.2、3.3 の読み（二次資料による）：衝撃は車輪荷重の10%、20%、30%（種類による）、"_s,
            u"　走行方向の水平力は制動輪の車輪荷重の15%、直角方向は車輪荷重の10%で両側の受梁に同時に作用"_s,
            u"　この読みでは制動力係数が 0.15、直角水平力係数が 0.1 に当たる（同梱の値 0.1、0.15 と逆）"_s,
            u"・二次資料：imayomu-kentiku.jp/?p=4907（規準を引いた解説。規準の本文はこのプログラムでは確かめていない）"_s,
        })
        out.line(lineLeft, text);
}

// The readings, the sources and what is not checked: the same on every page 4.
void notes(PageWriter &out, const SheetContext &sheet)
{
    craneCoefficients(out, sheet);
    out.section(u"読み方と出典"_s);
    for (
        const QString &text : {
            u"・i：圧縮フランジ、外面からせいの1/6までのウェブ、根元の2つのフィレットからなる"_s,
            u"　T形断面のウェブ軸まわりの断面二次半径（メーカーのカタログの ib と同じ読み方）"_s,
            u"・r：シリーズ別のフィレット半径の表による（表にないサイズは r=0）"_s,
            joined({u"・Iy=Zy×B/2、G="_s, formatNumber(static_cast<double>(shearModulus)),
                    u" kN/cm2、J は薄肉断面の近似、C=1（最大モーメントはスパン内）"_s}),
            joined({u"・pλb="_s, plasticSlenderness(),
                    u"、eλb=1/√0.6、荷重の作用高さによる Me の補正はしない"_s}),
            u"・断面と横座屈の値は4桁で示す（計算は丸める前の値で行う）。応力度と比は検討⑦と同じ桁に丸めて判定する"_s,
            u"・出典：告示第1024号（平成13年）第1 三号ハ、日本建築学会 鋼構造設計規準（2005）式5.7～5.16、8.1"_s,
        })
        out.line(lineLeft, text);
    out.section(u"このプログラムで検討しないもの（日本建築学会 鋼構造設計規準）"_s);
    for (
        const QString &text : {
            u"・車輪直下のウェブの局部圧縮（クリップリング）：9.5"_s,
            u"・繰返し回数が 1×10^4 を超えるときの疲労：7章"_s,
            u"・クレーンの等級によるたわみの制限：10.1（たわみの制限 L/n の n は係数ファイルで技術者が決める）"_s,
            u"・幅厚比が制限値を超える断面の有効断面による検討"_s,
        })
        out.line(lineLeft, text);
}

std::vector<GeneratedPage> checksPages(const CurrentChecks &checks, const SheetContext &sheet)
{
    PageWriter three(15, 0);
    appendixHeading(three, currentChecksPageTitle(), sheet.title);
    introduction(three);
    sectionAndStresses(three, checks);
    notification(three, checks, sheet.baseStrength);
    aij2005(three, checks);
    webShear(three, checks);
    widthThickness(three, checks);

    PageWriter four(15, three.sections());
    appendixHeading(four, currentChecksPageTitle() + u"（続き）"_s, sheet.title);
    comparison(four, checks);
    notes(four, sheet);
    return {finishedAppendixPage(three, sheet.dateLine, currentChecksFirstPage),
            finishedAppendixPage(four, sheet.dateLine, currentChecksLastPage)};
}

std::vector<GeneratedPage> failurePages(const QString &message, const SheetContext &sheet)
{
    PageWriter three(15, 0);
    appendixHeading(three, currentChecksPageTitle(), sheet.title);
    introduction(three);
    three.section(u"現行規準による検討ができない理由"_s);
    three.line(lineLeft, message);

    PageWriter four(15, three.sections());
    appendixHeading(four, currentChecksPageTitle() + u"（続き）"_s, sheet.title);
    notes(four, sheet);
    return {finishedAppendixPage(three, sheet.dateLine, currentChecksFirstPage),
            finishedAppendixPage(four, sheet.dateLine, currentChecksLastPage)};
}

SheetContext sheetContext(const Session &session, const ReportParameters &parameters)
{
    const DesignCase &dc = session.designCase;
    return {parameters[SheetParameter::title],
            parameters[SheetParameter::programAndDate],
            session.lists.coefficientList.value(coefficientLine(Coefficient::baseStrength)),
            formatNumber(dc[Slot::impactFactor]),
            formatNumber(dc[Slot::brakingFactor]),
            formatNumber(dc[Slot::lateralFactor])};
}

} // namespace

QString currentChecksPageTitle()
{
    return u"付録 現行規準による断面算定"_s;
}

std::vector<GeneratedPage> currentChecksPages(const Session &session, const ReportParameters &parameters)
{
    const SheetContext sheet = sheetContext(session, parameters);
    try {
        return checksPages(currentChecks(session.main, session.designCase, session.lists.coefficientList),
                           sheet);
    } catch (const Failure &failure) {
        return failurePages(failure.message(), sheet);
    }
}

} // namespace karteno
