#pragma once

#include "core/calc/designcase.h"
#include "core/calc/failure.h"
#include "core/calc/fieldnames.h"
#include "core/calc/movingloads.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace karteno {

// The train of wheel loads on one rail of the runway: crane 1, the crane of
// the main window, and an optional crane 2 behind it, buffers touching. Its
// checks stand beside checks 1 to 7, which stay the two-wheel check of
// crane 1 alone.

// The most wheels a crane may have along one rail.
inline constexpr int maxWheelsPerCrane = 8;

// The train's four inputs, as typed.
struct TrainTexts {
    // Crane 1's wheel offsets from its first wheel, m, separated by blanks,
    // non-decreasing from 0: "0 0.8 3.8 4.6". Empty: two wheels a apart.
    QString crane1Offsets;
    QString crane2Load;    // P2, kN per wheel, without impact (the maker's maximum wheel load)
    QString crane2Offsets; // crane 2's wheel offsets, in the same form
    QString craneGap;      // c, m, from crane 1's last wheel to crane 2's first wheel

    bool operator==(const TrainTexts &) const = default;
};

// The train's inputs as numbers.
struct TrainInput {
    std::vector<double> crane1Offsets; // m; empty: two wheels a apart
    bool hasCrane2 = false;
    double crane2Load = 0.0;           // P2, kN, > 0
    std::vector<double> crane2Offsets; // m
    double craneGap = 0.0;             // c, m, >= 0

    // Whether a train is set: crane 1's offsets are typed or crane 2 is given.
    // Without one, checks 1 to 7 are the whole check; the train's results
    // can still be worked out, for crane 1 with two wheels a apart.
    bool isSet() const { return !crane1Offsets.empty() || hasCrane2; }

    bool operator==(const TrainInput &) const = default;
};

// The number of crane 1's wheels on a rail: as many as its offsets typed,
// else 2.
int crane1WheelCount(const TrainInput &input);

// The fields a train's failure names: the train's own four, and the fields
// of the main window whose values the train cannot take.
enum class TrainField {
    none,
    crane1Offsets, // クレーン1の車輪位置
    crane2Load,    // クレーン2の最大車輪圧 P2
    crane2Offsets, // クレーン2の車輪位置
    craneGap,      // クレーン間隔 c
    wheelLoad,     // the main window's 最大車輪圧 P (the table box ticked)
    girderSpan,    // the main window's 受梁の支持間距離 L
    wheelBase,     // the main window's サドルのホイルベース a
};

// The field's name and symbol as a message names it: "クレーン1の車輪位置",
// "クレーン2の最大車輪圧 P2", "クレーン2の車輪位置", "クレーン間隔 c", and for the
// main window's fields their fieldTitle ("最大車輪圧 P"); empty for none.
QString trainFieldTitle(TrainField field);

// The main window's input field of wheelLoad, girderSpan and wheelBase; none
// for the others.
FieldRef mainWindowField(TrainField field);

// The text of one of the train's own four fields (crane1Offsets, crane2Load,
// crane2Offsets, craneGap); `field` is one of them.
QString &trainText(TrainTexts &texts, TrainField field);

// Why the train cannot be worked out.
enum class TrainFailureKind {
    missing,             // crane 2 half given: this one of P2, its offsets and c is empty
    notANumber,          // text: the text (of an offset list, the one number) that is not a number
    firstOffsetNotZero,  // value: the first offset
    offsetDecreasing,    // value: an offset below limit, the one before it
    tooManyWheels,       // count: more than maxWheelsPerCrane offsets
    notWheelBaseApart,   // crane 1 typed with two wheels: value, the second offset, is not limit, a
    loadNotPositive,     // value: P2 <= 0
    gapNegative,         // value: c < 0
    wheelLoadAboveShare, // the table's P (value) above limit = (G + Q) / n, count = n: the far rail
                         // would carry less than nothing
    spanNotPositive,     // value: L <= 0
    wheelBaseNegative,   // value: a < 0, crane 1's offsets empty
    divisionByZero,      // values: the design values that the checks divide by and are 0 ("Ix=0、Zx=0"):
                         // a design case that no successful Calculate left
    tooLarge,            // a result too large for a double
};

// Where and why the train failed. Which of text, value, limit, count and
// values are meaningful is said at the kind.
struct TrainFailure {
    TrainFailureKind kind = TrainFailureKind::missing;
    TrainField field = TrainField::none;
    QString text;
    double value = 0.0;
    double limit = 0.0;
    int count = 0;
    QString values;

    bool operator==(const TrainFailure &) const = default;
};

// The first line of a failure's message: "未記入のものがあります" for a field
// left empty, otherwise "入力に誤りがあります".
QString trainFailureHeading(const TrainFailure &failure);

// The second line: the field, the reason and the values in formatNumber with
// their units, for example
//   クレーン1の車輪位置：「0,8」は数値ではありません
//   クレーン1の車輪位置：最初の車輪の位置は 0 にします（0.5 m）
//   クレーン1の車輪位置：車輪の位置が前の車輪より小さくなっています（3.8 m の次に 0.8 m）
//   クレーン2の車輪位置：車輪は 8 個までです（9 個）
//   クレーン1の車輪位置：2 個の車輪はサドルのホイルベース a だけ離します（3.5 m、a=3 m）
//   クレーン2の最大車輪圧 P2：0 より大きくします（P2=0 kN）
//   クレーン2の車輪位置：未記入です（クレーン2は P2、車輪位置、c をそろえて入力します）
//   最大車輪圧 P：クレーン1の車輪 1 個の分 (G+Q)/n を超えています（P=40 kN、(G+Q)/n=36.25 kN、n=4）
// A place, when given, follows the field's name: where the field's text came
// from, an option or a column ("クレーン1の車輪位置（--wheels）：…").
QString trainFailureText(const TrainFailure &failure, const QString &place = {});

// Both lines, in the one shape of the messages about the inputs that
// Calculate's failures have too (calculateFailureMessage).
InputMessage trainFailureMessage(const TrainFailure &failure, const QString &place = {});

// The outcome of parsing the texts: the input, or the first failure.
struct TrainParse {
    bool succeeded = true;
    TrainFailure failure; // meaningful only when !succeeded
    TrainInput input;

    explicit operator bool() const { return succeeded; }
};

// Parses the four texts, in the order crane 1's offsets, P2, crane 2's
// offsets, c. A text of blanks only is empty. Offsets are separated by
// blanks (space, tab or the full-width space); in every number the full-width
// digits, point and minus count as half-width ones (halfWidthNumberText).
// Refused: a number parseNumber does not take; offsets that do not start at
// 0 or decrease; more than maxWheelsPerCrane wheels a crane; P2 <= 0; c < 0;
// crane 2 half given (P2, its offsets and c go together). That crane 1's two
// wheels stand a apart is checked by calculateTrain, which knows a.
TrainParse parseTrainTexts(const TrainTexts &texts);

// Offsets as a project file and the window write them: formatNumber of
// each, separated by one blank ("0 0.8 3.8 4.6"); empty for none.
QString offsetsText(const std::vector<double> &offsets);

// The texts of an input, in that form: empty for what is not given.
TrainTexts trainTexts(const TrainInput &input);

// Crane 1's offsets: the typed ones, or 0 and a.
std::vector<double> crane1WheelOffsets(const TrainInput &input, double wheelBase);

// The train's wheels, first wheel first: crane 1's, each with crane1Load,
// then crane 2's, each with crane2Load, its first wheel c behind crane 1's
// last.
WheelTrain trainWheels(const TrainInput &input, double wheelBase, long double crane1Load,
                       long double crane2Load);

// The train's results, each rounded with roundHalfUp to its decimals and
// used rounded in what follows, as checks 1 to 7 round theirs; the names are
// those of trainResultNames. i, the braking and the lateral factor act on
// every wheel of both cranes.
struct TrainResults {
    int crane1Wheels = 0; // n of crane 1
    int crane2Wheels = 0; // 0 without crane 2
    double P1 = 0.0;      // kN per wheel: R2(Pa × 2 / n), or the table's P as check 1 takes it
    double P2 = 0.0;      // kN per wheel as typed; 0 without crane 2
    double H1 = 0.0;      // kN: R2(P1 × lateral factor), each wheel's lateral force
    double H2 = 0.0;      // kN: R2(P2 × lateral factor)

    double Mmax = 0.0;      // train_Mmax, kNm: i × moment + deadLoad × L / 8, R2
    double Rmax = 0.0;      // train_Rmax, kN: i × endReaction + deadLoad / 2, R2
    double columnR = 0.0;   // train_column_R, kN: i × columnReaction + deadLoad, R2
    double travelR = 0.0;   // train_travel_R, kN: braking factor × columnReaction, R2
    double lateralR = 0.0;  // train_lateral_R, kN: lateral factor × columnReaction, R2
    double lateralMy = 0.0; // train_lateral_My, kNm: lateralMoment, R2
    double delta1 = 0.0;    // train_delta1, cm: deflection / 48 / E / Ix × 10^6, R3
    double delta = 0.0;     // train_delta, cm: delta1 + δ2 of check 6, not rounded again
    // train_L_over_delta: L × 100 / delta, R0; with delta 0, check 6's L/δ
    double LOverDelta = 0.0;
    bool deflectionPasses = false; // train_deflection_judgement: LOverDelta >= n
    double sigmaX = 0.0;           // train_sigma_x, kN/cm2: Mmax × 100 / Zx, R3
    double sigmaY = 0.0;           // train_sigma_y, kN/cm2: lateralMy × 100 / Zy × 2, R3
    double f1 = 0.0;               // kN/cm2: ft when lb <= maxlb, else fb, as check 7 chooses
    double ratio = 0.0;            // train_ratio: sigmaX / f1 + sigmaY / ft, R2
    bool bendingPasses = false;    // train_bending_judgement: ratio not above 1
    double tau = 0.0;              // train_tau, kN/cm2: Rmax / t / H, R3
    bool shearPasses = false;      // train_shear_judgement: tau not above fs

    // Where the maxima occur, for the sheet to write out.
    WheelTrain train;            // the wheel loads P1 and P2, without impact
    WheelTrain lateralTrain;     // the lateral forces H1 and H2
    TrainMaximum moment;         // of train, kNm
    TrainMaximum endReaction;    // of train, kN
    TrainMaximum columnReaction; // of train, kN
    TrainMaximum lateralMoment;  // of lateralTrain, kNm
    TrainMaximum deflection;     // of train: Σ P ξ (3L² − 4ξ²), kN m³

    // Whether all three judgements pass: "移動荷重：OK".
    bool passes() const { return deflectionPasses && bendingPasses && shearPasses; }
};

// The outcome of working the train out: the results, or why not.
struct TrainOutcome {
    bool succeeded = true;
    TrainFailure failure; // meaningful only when !succeeded
    TrainResults results;

    explicit operator bool() const { return succeeded; }
};

// Works the train out on the design case that a successful Calculate left:
// crane 1 and the span from it (Pa, a, L, G, Q), the dead load, i, the
// braking and lateral factors, E, Ix, δ2, n, Zx, Zy, ft, fb, lb, maxlb, fs, t
// and H; wheelLoadFromTable is the table box (最大車輪圧を表より求める場合). The
// design case is read only. Refused: L <= 0; with crane 1's offsets empty
// a < 0; crane 1 typed with two wheels not a apart; with the table box the
// table's P above (G + Q) / n; a value that is divided by and is 0.
TrainOutcome calculateTrain(const TrainInput &input, const DesignCase &designCase, bool wheelLoadFromTable);

// The names of the results in their order, as the command line prints them
// and a batch's columns name them: train_P1, train_Mmax, train_Rmax,
// train_column_R, train_travel_R, train_lateral_R, train_lateral_My,
// train_delta1, train_delta, train_L_over_delta, train_deflection_judgement,
// train_sigma_x, train_sigma_y, train_ratio, train_bending_judgement,
// train_tau, train_shear_judgement.
const QStringList &trainResultNames();

// Each name with its text: formatNumber of the value, "OK" or "NG" for a
// judgement.
std::vector<std::pair<QString, QString>> trainResultTexts(const TrainResults &results);

// A wheel of the train as its crane counts it: crane 1 or 2, and its number
// on that crane from 1. Crane 2's wheels follow crane 1's in the train, so
// wheel 4 of a train whose crane 1 has four wheels is crane 2's first.
struct CraneWheel {
    int crane = 1;
    int number = 1;

    bool operator==(const CraneWheel &) const = default;
};

// The crane and number of the train's wheel `wheel`, counted from 0.
CraneWheel craneWheel(const TrainResults &results, int wheel);

} // namespace karteno
