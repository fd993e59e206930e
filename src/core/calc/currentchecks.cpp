#include "core/calc/currentchecks.h"

#include "core/calc/filletradii.h"
#include "core/calc/judgement.h"
#include "core/calc/numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace karteno {
namespace {

constexpr long double pi = 3.141592653589793238462643383279502884L;

Failure notPositive(const QString &what)
{
    return Failure(u"%1 が 0 以下のため規準比較の計算ができません"_s.arg(what));
}

long double quotient(long double numerator, long double divisor)
{
    if (divisor == 0.0L)
        throw Failure(u"規準比較の計算に 0 で割る式があります"_s);
    return numerator / divisor;
}

double stored(long double value)
{
    const double result = static_cast<double>(value);
    if (!std::isfinite(result))
        throw Failure(u"規準比較の計算が数値の範囲を超えました"_s);
    return result;
}

CheckNumber number(double value)
{
    return {value, formatNumber(value)};
}

// A formula's result stored as a double, not rounded.
CheckNumber unrounded(long double value)
{
    return number(stored(value));
}

// A formula's result stored as a double, then rounded half-up.
CheckNumber rounded(long double value, int decimals)
{
    return number(roundHalfUp(stored(value), decimals));
}

JudgedRatio judged(CheckNumber ratio, bool passes)
{
    return {std::move(ratio), passes, comparisonSign(passes), judgementText(passes)};
}

// σx/fb + σy/ft to 2 decimals, passing when not above 1.
JudgedRatio combinedRatio(const CheckInputs &in, const CheckNumber &fb)
{
    const CheckNumber ratio =
        rounded(quotient(in.sigmaX.value, fb.value) + quotient(in.sigmaY.value, in.ft.value), 2);
    return judged(ratio, !(ratio.value > 1.0));
}

// τ/fs to 2 decimals, passing when τ is not above fs.
JudgedRatio shearRatio(const CheckNumber &tau, const CheckNumber &fs)
{
    return judged(rounded(quotient(tau.value, fs.value), 2), !(tau.value > fs.value));
}

// The texts H, B, tw and tf of a name of the form H-600×200×11×17, cut at the
// same places as the girder pick's web text: after the first "-", then at the "×".
std::optional<std::array<QString, 4>> dimensionTexts(const QString &name)
{
    const QChar times(0x00D7);
    const qsizetype dash = name.indexOf(u'-');
    const qsizetype first = name.indexOf(times);
    if (dash < 0 || first <= dash)
        return std::nullopt;
    const qsizetype second = name.indexOf(times, first + 1);
    const qsizetype third = second < 0 ? -1 : name.indexOf(times, second + 1);
    if (third < 0)
        return std::nullopt;
    return std::array<QString, 4>{name.mid(dash + 1, first - dash - 1),
                                  name.mid(first + 1, second - first - 1),
                                  name.mid(second + 1, third - second - 1), name.mid(third + 1)};
}

// The dimensions in long double and cm, as the formulas use them.
struct Dimensions {
    long double H = 0.0L, B = 0.0L, tw = 0.0L, tf = 0.0L, r = 0.0L;
};

Dimensions sectionOf(const QString &name, CheckedSection &section)
{
    const auto texts = dimensionTexts(name);
    if (!texts)
        throw noSectionDimensions(name);
    std::array<long double, 4> millimetres{};
    for (std::size_t k = 0; k < texts->size(); ++k) {
        if (!isNumber(texts->at(k)))
            throw noSectionDimensions(name);
        millimetres[k] = parseNumberExtended(texts->at(k));
        if (!(millimetres[k] > 0.0L))
            throw noSectionDimensions(name);
    }
    const auto [H, B, tw, tf] = millimetres;
    if (!(H > 2.0L * tf))
        throw noSectionDimensions(name);
    const std::optional<long double> radius = filletRadius(H, B);
    const Dimensions d{H / 10.0L, B / 10.0L, tw / 10.0L, tf / 10.0L, radius.value_or(0.0L) / 10.0L};

    section.name = name;
    section.H = unrounded(d.H);
    section.B = unrounded(d.B);
    section.tw = unrounded(d.tw);
    section.tf = unrounded(d.tf);
    section.r = unrounded(d.r);
    section.filletRadiusListed = radius.has_value();
    return d;
}

long double positive(long double value, const QString &what)
{
    if (!(value > 0.0L))
        throw notPositive(what);
    return value;
}

// The T of the notification's i, in long double (see TeeSection).
struct Tee {
    long double webDepth = 0.0L, filletArea = 0.0L, filletCentroid = 0.0L, filletInertia = 0.0L;
    long double A = 0.0L, I = 0.0L;
};

Tee teeOf(const Dimensions &d)
{
    const long double r = d.r;
    Tee t;
    t.filletArea = (1.0L - pi / 4.0L) * r * r;
    // The spandrel's centroid lies (10 − 3π)/(12 − 3π)·r from the web face;
    // about the web face its second moment is (1 − 5π/16)·r⁴.
    t.filletCentroid = (10.0L - 3.0L * pi) / (12.0L - 3.0L * pi) * r;
    t.filletInertia =
        (1.0L - 5.0L * pi / 16.0L) * r * r * r * r - t.filletArea * t.filletCentroid * t.filletCentroid;
    t.webDepth = std::max(d.H / 6.0L - d.tf, 0.0L);
    t.A = d.B * d.tf + d.tw * t.webDepth + 2.0L * t.filletArea;
    const long double armToWebAxis = d.tw / 2.0L + t.filletCentroid;
    t.I = d.tf * d.B * d.B * d.B / 12.0L + t.webDepth * d.tw * d.tw * d.tw / 12.0L +
          2.0L * (t.filletInertia + t.filletArea * armToWebAxis * armToWebAxis);
    return t;
}

TeeSection storedTee(const Tee &t)
{
    return {unrounded(t.webDepth),      unrounded(t.filletArea), unrounded(t.filletCentroid),
            unrounded(t.filletInertia), unrounded(t.A),          unrounded(t.I)};
}

// A plate against its limit, both stored unrounded, judged on the stored values.
PlateSlenderness plate(long double width, long double thickness, long double limit)
{
    PlateSlenderness p;
    p.width = unrounded(width);
    p.ratio = unrounded(quotient(width, thickness));
    p.limit = unrounded(limit);
    p.passes = !(p.ratio.value > p.limit.value);
    p.sign = comparisonSign(p.passes);
    p.judgement = judgementText(p.passes);
    return p;
}

class Checks {
public:
    Checks(const MainState &state, const DesignCase &designCase, const QStringList &coefficients)
        : state_(state), dc_(designCase), coefficients_(coefficients)
    {
    }

    CurrentChecks run()
    {
        d_ = sectionOf(state_.girderPick.text, result_.section);
        readInputs();
        oldCheck();
        notification();
        aij2005();
        webShear();
        widthThickness();
        return result_;
    }

private:
    void readInputs()
    {
        if (coefficients_.size() <= coefficientLine(Coefficient::baseStrength))
            throw listIndexOutOfRange(4);
        F_ = positive(parseNumberExtended(coefficients_.at(coefficientLine(Coefficient::baseStrength))),
                      u"基準強度 F"_s);
        lb_ = positive(dc_[Slot::bucklingLength] * 100.0L, u"横座屈長さ lb"_s);
        E_ = positive(dc_[Slot::youngModulus], u"ヤング係数 E"_s);
        Zx_ = positive(dc_[Slot::Zx], u"Zx"_s);
        Zy_ = positive(dc_[Slot::Zy], u"Zy"_s);
        CheckInputs &in = result_.inputs;
        in.lb = unrounded(lb_);
        in.F = unrounded(F_ / 10.0L);
        in.E = number(dc_[Slot::youngModulus]);
        in.G = unrounded(shearModulus);
        in.Zx = number(dc_[Slot::Zx]);
        in.Zy = number(dc_[Slot::Zy]);
        in.ft = number(dc_[Slot::ft]);
        in.fs = number(dc_[Slot::fs]);
        in.sigmaX = number(dc_[Slot::sigmaX]);
        in.sigmaY = number(dc_[Slot::sigmaY]);
        in.Q = number(dc_[Slot::Rmax]);
    }

    void oldCheck()
    {
        OldCheck &old = result_.old;
        const bool buckling = dc_[Slot::bucklingLength] > dc_[Slot::maxlb];
        old.fb = number(buckling ? dc_[Slot::fb] : dc_[Slot::ft]);
        const double ratio = dc_[Slot::stressRatio];
        old.combined = judged(number(ratio), !(ratio > 1.0));
        old.tau = number(dc_[Slot::tau]);
        old.shear = shearRatio(old.tau, result_.inputs.fs);
    }

    // 告示第1024号 第1 三号ハ, long-term, C = 1.
    void notification()
    {
        NotificationCheck &n = result_.notification;
        const Tee tee = teeOf(d_);
        const long double i = std::sqrt(tee.I / tee.A);
        const long double ft = F_ / 1.5L / 10.0L;
        const long double Lambda = 1500.0L / std::sqrt(F_ / 1.5L);
        const long double slenderness = lb_ / i;
        const long double fb1 = ft * (1.0L - 0.4L * slenderness * slenderness / (Lambda * Lambda));
        // 89 000 N/mm² = 8 900 kN/cm².
        const long double fb2 = 8900.0L / (lb_ * d_.H / (d_.B * d_.tf));
        const long double larger = std::max(fb1, fb2);
        n.governing = larger >= ft ? NotificationGoverning::ft
                      : fb1 >= fb2 ? NotificationGoverning::fb1
                                   : NotificationGoverning::fb2;
        n.tee = storedTee(tee);
        n.i = unrounded(i);
        n.Lambda = unrounded(Lambda);
        n.fb1 = rounded(fb1, 3);
        n.fb2 = rounded(fb2, 3);
        n.fb = rounded(std::min(larger, ft), 3);
        n.combined = combinedRatio(result_.inputs, n.fb);
    }

    // AIJ 2005, 式 5.7-5.16, long-term, C = 1, no load-height term.
    void aij2005()
    {
        Aij2005Check &a = result_.aij2005;
        const long double F = F_ / 10.0L;
        const long double E = E_;
        const long double G = shearModulus;
        const long double lb = lb_;
        const long double My = F * Zx_;
        const long double Iy = Zy_ * d_.B / 2.0L;
        const long double warpingArm = d_.H - d_.tf;
        const long double Iw = Iy * warpingArm * warpingArm / 4.0L;
        const long double webDepth = d_.H - 2.0L * d_.tf;
        const long double J = (2.0L * d_.B * d_.tf * d_.tf * d_.tf + webDepth * d_.tw * d_.tw * d_.tw) / 3.0L;
        const long double piSquared = pi * pi;
        const long double warping = piSquared * piSquared * E * Iy * E * Iw / (lb * lb * lb * lb);
        const long double torsion = piSquared * E * Iy * G * J / (lb * lb);
        const long double Me = std::sqrt(warping + torsion);
        const long double lambdaB = std::sqrt(quotient(My, Me));
        const long double eLambdaB = aijElasticSlenderness();
        const long double pLambdaB = aijPlasticSlenderness;
        const long double relative = lambdaB / eLambdaB;
        const long double nu = 1.5L + 2.0L / 3.0L * relative * relative;
        long double fb = 0.0L;
        if (lambdaB <= pLambdaB) {
            a.range = Aij2005Range::plastic;
            fb = F / nu;
        } else if (lambdaB <= eLambdaB) {
            a.range = Aij2005Range::inelastic;
            fb = (1.0L - 0.4L * (lambdaB - pLambdaB) / (eLambdaB - pLambdaB)) * F / nu;
        } else {
            a.range = Aij2005Range::elastic;
            fb = F / (2.17L * lambdaB * lambdaB);
        }
        a.My = unrounded(My);
        a.Iy = unrounded(Iy);
        a.Iw = unrounded(Iw);
        a.J = unrounded(J);
        a.Me = unrounded(Me);
        a.lambdaB = unrounded(lambdaB);
        a.nu = unrounded(nu);
        a.fb = rounded(fb, 3);
        a.combined = combinedRatio(result_.inputs, a.fb);
    }

    void webShear()
    {
        WebShearCheck &w = result_.web;
        const long double Aw = d_.tw * (d_.H - 2.0L * d_.tf);
        w.Aw = unrounded(Aw);
        w.tau = rounded(quotient(dc_[Slot::Rmax], Aw), 3);
        w.fs = result_.inputs.fs;
        w.shear = shearRatio(w.tau, w.fs);
    }

    // 鋼構造設計規準 8.1, a rolled H-section beam.
    void widthThickness()
    {
        WidthThicknessCheck &w = result_.widthThickness;
        const long double rootEF = std::sqrt(E_ / (F_ / 10.0L));
        w.rootEF = unrounded(rootEF);
        w.flange = plate(d_.B / 2.0L, d_.tf, flangeSlendernessFactor * rootEF);
        w.web = plate(d_.H - 2.0L * d_.tf - 2.0L * d_.r, d_.tw, webSlendernessFactor * rootEF);
    }

    const MainState &state_;
    const DesignCase &dc_;
    const QStringList &coefficients_;
    CurrentChecks result_;
    Dimensions d_;
    long double F_ = 0.0L;  // N/mm²
    long double lb_ = 0.0L; // cm
    long double E_ = 0.0L;
    long double Zx_ = 0.0L;
    long double Zy_ = 0.0L;
};

} // namespace

long double aijElasticSlenderness()
{
    return 1.0L / std::sqrt(0.6L);
}

QString WidthThicknessCheck::judgement() const
{
    return judgementText(passes());
}

QString readingText(const CheckNumber &number)
{
    return formatSignificant(number.value, 4);
}

Failure noSectionDimensions(const QString &name)
{
    return Failure(u"部材名 '%1' から寸法 H×B×tw×tf が読めません"_s.arg(quotedText(name)));
}

CurrentChecks currentChecks(const MainState &state, const DesignCase &designCase,
                            const QStringList &coefficientList)
{
    return Checks(state, designCase, coefficientList).run();
}

ChecksAsFarAsPossible currentChecksAsFarAsPossible(const MainState &state, const DesignCase &designCase,
                                                   const QStringList &coefficientList)
{
    ChecksAsFarAsPossible result;
    try {
        result.checks = currentChecks(state, designCase, coefficientList);
        result.section = result.checks->section;
        return result;
    } catch (const Failure &failure) {
        result.failure = failure.message();
    }
    try {
        CheckedSection section;
        sectionOf(state.girderPick.text, section);
        result.section = section;
    } catch (const Failure &) {
        // the failure above names it
    }
    return result;
}

} // namespace karteno
