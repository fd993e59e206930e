#pragma once

#include "core/calc/designcase.h"
#include "core/calc/failure.h"
#include "core/calc/mainstate.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace karteno {

// Today's checks beside check 7, for the state and design case that a
// Calculate left: lateral buckling by the 2001 notification (告示第1024号) and
// by the AIJ 2005 formula (鋼構造設計規準 式 5.7-5.16), both long-term with
// C = 1 and without a load-height term, and the shear on the clear web.
//
// Units are the program's: cm, cm2, cm4, cm6, kN, kN·cm, kN/cm2 (1 kN/cm2 =
// 10 N/mm2). Every formula runs in long double on the stored inputs and its
// result is stored as a double. The allowable stresses, the shear stress and
// the ratios are then rounded as check 7 rounds its own (stresses to 3
// decimals, ratios to 2) and the judgements compare the rounded values as
// check 7 does; the section and buckling values (i, Lambda, Iy, Iw, J, Me, My,
// lambda_b, nu, Aw) are not rounded. Each text is formatNumber of the value.

// A value and its text.
struct CheckNumber {
    double value = 0.0;
    QString text;
};

// A ratio with its sign and judgement: passes when not above 1 (or, for the
// shear, when tau is not above fs), as check 7 judges.
struct JudgedRatio {
    CheckNumber ratio;
    bool passes = true;
    QString sign;      // "≦" or "＞"
    QString judgement; // "OK" or "NG"
};

// The section as its name gives it (H-600×200×11×17: H, B, tw, tf in that
// order), with the fillet radius of its series.
struct CheckedSection {
    QString name;
    CheckNumber H, B, tw, tf; // cm
    CheckNumber r;            // cm; 0 when the series table does not list the size
    bool filletRadiusListed = false;
};

// The inputs of the checks, as read from the design case and the coefficients.
struct CheckInputs {
    CheckNumber lb;     // cm (bucklingLength × 100)
    CheckNumber F;      // kN/cm2, coefficient line 4 / 10
    CheckNumber E;      // kN/cm2, the design case's youngModulus
    CheckNumber G;      // kN/cm2, 7900
    CheckNumber Zx, Zy; // cm3
    CheckNumber ft, fs; // kN/cm2, as check 7 used them
    CheckNumber sigmaX; // kN/cm2, of check 7
    CheckNumber sigmaY; // kN/cm2, of check 7
    CheckNumber Q;      // kN, Rmax
};

// Which term gives the notification's fb.
enum class NotificationGoverning { fb1, fb2, ft };

// The T whose radius of gyration about the web axis is the notification's
// i: the compression flange, the web from the flange down to H/6 from the
// outer face, and the two root fillets (each the spandrel between web,
// flange and a quarter circle of radius r).
struct TeeSection {
    CheckNumber webDepth;       // cm, hw = H/6 − tf, not below 0
    CheckNumber filletArea;     // cm2, Ar = (1 − π/4)·r² of one fillet
    CheckNumber filletCentroid; // cm, er = (10 − 3π)/(12 − 3π)·r from the web face
    CheckNumber filletInertia; // cm4, Ir = (1 − 5π/16)·r⁴ − Ar·er², about its own axis along the web
    CheckNumber A;             // cm2, B·tf + tw·hw + 2·Ar
    CheckNumber I;             // cm4, tf·B³/12 + hw·tw³/12 + 2·{Ir + Ar·(tw/2 + er)²}
};

// 告示第1024号 第1 三号ハ: fb = min(max(fb1, fb2), F/1.5).
struct NotificationCheck {
    TeeSection tee;
    CheckNumber i;      // cm, √(I/A) of the tee
    CheckNumber Lambda; // 1500 / √(F/1.5), F in N/mm2
    CheckNumber fb1;    // kN/cm2, (F/1.5)·{1 − 0.4 (lb/i)² / Λ²}
    CheckNumber fb2;    // kN/cm2, 8900 / (lb·H/Af)
    CheckNumber fb;     // kN/cm2
    NotificationGoverning governing = NotificationGoverning::ft;
    JudgedRatio combined; // σx/fb + σy/ft
};

// The range of lambda_b that chooses the AIJ 2005 formula.
enum class Aij2005Range {
    plastic,   // λb ≤ pλb: fb = F/ν
    inelastic, // pλb < λb ≤ eλb: fb = {1 − 0.4 (λb − pλb)/(eλb − pλb)}·F/ν
    elastic,   // λb > eλb: fb = F/(2.17 λb²)
};

// AIJ 鋼構造設計規準 2005, 式 5.7-5.16, long-term.
struct Aij2005Check {
    CheckNumber My;      // kN·cm, F·Zx
    CheckNumber Iy;      // cm4, Zy·B/2
    CheckNumber Iw;      // cm6, Iy·(H − tf)²/4
    CheckNumber J;       // cm4, [2·B·tf³ + (H − 2tf)·tw³]/3
    CheckNumber Me;      // kN·cm, √(π⁴·E·Iy·E·Iw/lb⁴ + π²·E·Iy·G·J/lb²)
    CheckNumber lambdaB; // √(My/Me)
    CheckNumber nu;      // 3/2 + (2/3)(λb/eλb)²
    CheckNumber fb;      // kN/cm2
    Aij2005Range range = Aij2005Range::plastic;
    JudgedRatio combined; // σx/fb + σy/ft
};

// The shear on the web between the flanges.
struct WebShearCheck {
    CheckNumber Aw;    // cm2, tw·(H − 2tf)
    CheckNumber tau;   // kN/cm2, Q/Aw
    CheckNumber fs;    // kN/cm2, F/(1.5√3) as check 7 rounded it
    JudgedRatio shear; // ratio τ/fs; passes when τ is not above fs
};

// One plate of the section against its width-thickness limit.
struct PlateSlenderness {
    CheckNumber width; // cm: the flange's b or the web's d
    CheckNumber ratio; // b/tf or d/tw
    CheckNumber limit; // its factor times √(E/F)
    bool passes = true;
    QString sign;      // "≦" or "＞"
    QString judgement; // "OK" or "NG"
};

// The width-thickness ratios of a rolled H-section beam (鋼構造設計規準 8.1):
// the flange, supported at one edge, b/tf ≤ 0.53·√(E/F) with b = B/2; the web
// in bending d/tw ≤ 2.4·√(E/F) with d = H − 2·tf − 2·r. The ratios and the
// limits are not rounded, and each plate passes when its ratio is not above
// its limit. A plate beyond its limit would need an effective section, which
// the program does not compute.
struct WidthThicknessCheck {
    CheckNumber rootEF; // √(E/F), E and F in kN/cm2
    PlateSlenderness flange;
    PlateSlenderness web;

    bool passes() const { return flange.passes && web.passes; }
    QString judgement() const;
};

inline constexpr long double flangeSlendernessFactor = 0.53L;
inline constexpr long double webSlendernessFactor = 2.4L;

// What the page, 規準比較 and 断面選定 say of a section beyond a limit.
inline const QString widthThicknessExceededMessage =
    QStringLiteral("幅厚比が制限値を超えるため、有効断面による検討が必要です");

// The original check 7, as the design case holds it.
struct OldCheck {
    CheckNumber fb;       // kN/cm2: fb when lb > maxlb, otherwise ft
    JudgedRatio combined; // the stored stressRatio
    CheckNumber tau;      // kN/cm2, Q/(t·H)
    JudgedRatio shear;    // ratio τ/fs
};

struct CurrentChecks {
    CheckedSection section;
    CheckInputs inputs;
    OldCheck old;
    NotificationCheck notification;
    Aij2005Check aij2005;
    WebShearCheck web;
    WidthThicknessCheck widthThickness;
};

// The constants of the AIJ 2005 formula.
inline constexpr long double aijPlasticSlenderness = 0.3L; // pλb
// eλb = 1/√0.6.
long double aijElasticSlenderness();
// G in kN/cm2.
inline constexpr long double shearModulus = 7900.0L;

// A section or buckling value as 規準比較 and the sheet's appendix show it:
// to 4 significant digits, whole numbers kept whole (i=5.087 cm, Λ=119.8,
// Iw=1928870 cm6). The stresses and ratios, already rounded as check 7 rounds
// its own, are shown by their text.
QString readingText(const CheckNumber &number);

// The checks for the girder name of the girder pick list (state.girderPick),
// the design case after Calculate and the coefficient list (line 4, F).
// Throws Failure for a name that gives no dimensions H, B, tw, tf, for a
// coefficient list without line 4 or with a line 4 that is no number, and for
// inputs the formulas cannot take (lb, F, E, Zx or Zy not above 0).
CurrentChecks currentChecks(const MainState &state, const DesignCase &designCase,
                            const QStringList &coefficientList);

// The checks as far as they can be made, for a state that need not hold the
// results of a Calculate: the section when the girder name gives one, every
// check when the inputs allow them, and otherwise the reason.
struct ChecksAsFarAsPossible {
    std::optional<CheckedSection> section;
    std::optional<CurrentChecks> checks;
    QString failure; // the message of currentChecks's Failure; empty when checks holds them
};
ChecksAsFarAsPossible currentChecksAsFarAsPossible(const MainState &state, const DesignCase &designCase,
                                                   const QStringList &coefficientList);

// "部材名 '%s' から寸法 H×B×tw×tf が読めません"
Failure noSectionDimensions(const QString &name);

} // namespace karteno
