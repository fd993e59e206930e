#include "core/calc/comparisontable.h"

#include "core/calc/numbers.h"

using namespace Qt::StringLiterals;

namespace karteno {
namespace {

QString ratioLine(const CheckInputs &in, const CheckNumber &fb, const JudgedRatio &ratio)
{
    return u"%1/%2 + %3/%4 = %5 %6 1"_s.arg(in.sigmaX.text, fb.text, in.sigmaY.text, in.ft.text,
                                            ratio.ratio.text, ratio.sign);
}

QString oldFormula(const DesignCase &designCase)
{
    return designCase[Slot::bucklingLength] > designCase[Slot::maxlb] ? u"fb = max(fba, fbb) ≦ ft"_s
                                                                      : u"lb ≦ maxlb より fb = ft"_s;
}

QString oldNumbers(const DesignCase &designCase)
{
    if (designCase[Slot::bucklingLength] <= designCase[Slot::maxlb])
        return u"lb=%1 m ≦ maxlb=%2 m"_s.arg(formatNumber(designCase[Slot::bucklingLength]),
                                             formatNumber(designCase[Slot::maxlb]));
    return u"fba=%1, fbb=%2"_s.arg(formatNumber(designCase[Slot::fba]), formatNumber(designCase[Slot::fbb]));
}

QString notificationFormula(const NotificationCheck &n)
{
    switch (n.governing) {
    case NotificationGoverning::fb1: return u"fb = fb1 = (F/1.5)·{1 − 0.4(lb/i)²/Λ²}"_s;
    case NotificationGoverning::fb2: return u"fb = fb2 = 8900/(lb·h/Af)"_s;
    case NotificationGoverning::ft: return u"fb = F/1.5 (fb1, fb2 より小)"_s;
    }
    return {};
}

QString aijFormula(Aij2005Range range)
{
    switch (range) {
    case Aij2005Range::plastic: return u"λb ≦ pλb: fb = F/ν"_s;
    case Aij2005Range::inelastic: return u"pλb < λb ≦ eλb: fb = {1 − 0.4(λb − pλb)/(eλb − pλb)}·F/ν"_s;
    case Aij2005Range::elastic: return u"λb > eλb: fb = F/(2.17 λb²)"_s;
    }
    return {};
}

void addBendingLines(ComparisonTable &table, const CurrentChecks &c, const DesignCase &designCase)
{
    const CheckInputs &in = c.inputs;
    const NotificationCheck &n = c.notification;
    const Aij2005Check &a = c.aij2005;
    table.bending = {
        {u"fb の式"_s, {oldFormula(designCase), notificationFormula(n), aijFormula(a.range)}},
        {u"途中の値"_s,
         {oldNumbers(designCase),
          u"i=%1 cm, Λ=%2, fb1=%3, fb2=%4"_s.arg(readingText(n.i), readingText(n.Lambda), n.fb1.text,
                                                 n.fb2.text),
          u"Me=%1 kN·cm, My=%2 kN·cm, λb=%3, ν=%4"_s.arg(readingText(a.Me), readingText(a.My),
                                                         readingText(a.lambdaB), readingText(a.nu))}},
        {u"fb (kN/cm2)"_s, {c.old.fb.text, n.fb.text, a.fb.text}},
        {u"σx/fb + σy/ft"_s,
         {ratioLine(in, c.old.fb, c.old.combined), ratioLine(in, n.fb, n.combined),
          ratioLine(in, a.fb, a.combined)}},
        {u"判定"_s, {c.old.combined.judgement, n.combined.judgement, a.combined.judgement}},
    };
}

void addShearLines(ComparisonTable &table, const CurrentChecks &c)
{
    const CheckedSection &s = c.section;
    const CheckInputs &in = c.inputs;
    table.shear = {
        {u"断面積 (cm2)"_s,
         {u"t·H = %1×%2"_s.arg(s.tw.text, s.H.text), u"Aw = tw·(H − 2tf) = %1"_s.arg(readingText(c.web.Aw))}},
        {u"τ (kN/cm2)"_s,
         {u"Q/(t·H) = %1"_s.arg(c.old.tau.text),
          u"Q/Aw = %1/%2 = %3"_s.arg(in.Q.text, readingText(c.web.Aw), c.web.tau.text)}},
        {u"τ/fs"_s,
         {u"%1/%2 = %3 %4 1"_s.arg(c.old.tau.text, in.fs.text, c.old.shear.ratio.text, c.old.shear.sign),
          u"%1/%2 = %3 %4 1"_s.arg(c.web.tau.text, c.web.fs.text, c.web.shear.ratio.text, c.web.shear.sign)}},
        {u"判定"_s, {c.old.shear.judgement, c.web.shear.judgement}},
    };
}

void addWidthThicknessLines(ComparisonTable &table, const CurrentChecks &c)
{
    const WidthThicknessCheck &w = c.widthThickness;
    const QString root = readingText(w.rootEF);
    table.widthThickness = {
        {u"幅・せい (cm)"_s,
         {u"b = B/2 = %1"_s.arg(readingText(w.flange.width)),
          u"d = H − 2tf − 2r = %1"_s.arg(readingText(w.web.width))}},
        {u"幅厚比"_s,
         {u"b/tf = %1"_s.arg(readingText(w.flange.ratio)), u"d/tw = %1"_s.arg(readingText(w.web.ratio))}},
        {u"制限値"_s,
         {u"0.53√(E/F) = 0.53×%1 = %2"_s.arg(root, readingText(w.flange.limit)),
          u"2.4√(E/F) = 2.4×%1 = %2"_s.arg(root, readingText(w.web.limit))}},
        {u"判定"_s, {w.flange.judgement, w.web.judgement}},
    };
    if (!w.passes())
        table.widthThicknessNote = widthThicknessExceededMessage;
}

QString readingsNote(const CheckedSection &section)
{
    QString note = u"長期、C = 1、荷重作用位置による補正なし。i は圧縮フランジとウェブの h/6 まで"
                   u"（フィレット 2 箇所を含む）の T 形断面、J は薄肉断面、pλb = 0.3、eλb = 1/√0.6。"_s;
    if (!section.filletRadiusListed)
        note += u"この断面はフィレット半径の表にないため r = 0 として計算しています。"_s;
    return note;
}

} // namespace

ComparisonTable comparisonTable(const MainState &state, const DesignCase &designCase,
                                const QStringList &coefficientList)
{
    ComparisonTable table;
    table.bendingColumns = {u"チェック⑦ (fba・fbb)"_s, u"告示第1024号"_s, u"AIJ 2005"_s};
    table.shearColumns = {u"チェック⑦ (全せい H)"_s, u"ウェブ (H − 2tf)"_s};
    table.widthThicknessColumns = {u"フランジ（一縁支持）"_s, u"ウェブ（曲げ）"_s};
    // Check 7's judgement shows OK or NG only after a calculation.
    if (state.result(Result::bendingJudgement) != u"OK" && state.result(Result::bendingJudgement) != u"NG") {
        table.note = notCalculatedNote;
        return table;
    }
    try {
        const CurrentChecks checks = currentChecks(state, designCase, coefficientList);
        addBendingLines(table, checks, designCase);
        addShearLines(table, checks);
        addWidthThicknessLines(table, checks);
        table.note = readingsNote(checks.section);
    } catch (const Failure &failure) {
        table.note = failure.message();
    }
    return table;
}

} // namespace karteno
