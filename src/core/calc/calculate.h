#pragma once

#include "core/calc/designcase.h"
#include "core/calc/failure.h"
#include "core/calc/fieldnames.h"
#include "core/calc/mainstate.h"
#include "core/calc/train.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace karteno {

// Why a Calculate failed.
enum class CalculateFailureKind {
    notANumber,         // a field's text, or a coefficient line, is not a number
    girderNameUnread,   // the girder name gives no web height or thickness text
    missingCoefficient, // the coefficient list ends before the line
    noSection,          // a section value that checks 6 and 7 divide by is 0:
                        // no girder is picked (or its line lacks the value)
    divisionByZero,     // a divisor that no guard protects is 0
    tooLarge,           // a result too large for a double
    // Refused before any check runs, for an input or coefficient that the
    // checks cannot take (value: the field's value; limit as said):
    empty,                 // a field that the checks need is empty
    notPicked,             // the girder's or rail's self weight is empty and nothing is picked:
                           // the pick list is named
    notPositive,           // value <= 0
    negative,              // value < 0
    hookBeyondHalfSpan,    // b (value) > l / 2; limit: l
    wheelLoadAboveHalf,    // the table's P (value) > (G + Q) / 2 (limit): Pb would be negative
    wheelLoadBelowQuarter, // the table's P (value) < (G + Q) / (2 n) (limit), n crane 1's wheels a rail
                           // (wheels): the far rail's wheel load would exceed P
    impactBelowOne,        // the impact factor (value) < 1
    // After checks 1 to 7, the train of moving loads that the state holds
    // cannot be worked out: train says why.
    train,
};

// Where a Calculate failed: the field that caused it, so that the window can
// point at it (focus, frame, status line), and the text it held.
struct CalculateFailure {
    CalculateFailureKind kind = CalculateFailureKind::notANumber;
    // notANumber: the input field or the coefficient line; girderNameUnread and
    // noSection: the girder pick list; missingCoefficient: the missing line;
    // divisionByZero: the input or coefficient line whose value 0 is the
    // divisor, none when no one field is; tooLarge: none; the refusals: the
    // input field or coefficient line refused, for notPicked the pick list.
    FieldRef field;
    // notANumber: the text as it stood; girderNameUnread: the girder name;
    // empty for the others.
    QString text;
    // noSection: the section values that are 0, by their symbols ("Ix", "ib",
    // "Zx", "Zy", "t", "H", "t, H"); empty for the others.
    QString values;
    // The refusals: the value refused and the limit it passed, as the kind says.
    double value = 0.0;
    double limit = 0.0;
    // wheelLoadBelowQuarter: crane 1's wheels a rail, 2 unless a train gives
    // them.
    int wheels = 2;
    // train: the train's failure; field is then the main window's field it
    // names (L, a or P), none for a field of the window 移動荷重.
    TrainFailure train = {};

    bool operator==(const CalculateFailure &) const = default;
};

// The outcome of one Calculate: success, or where it failed.
struct CalculateResult {
    bool succeeded = true;
    CalculateFailure failure; // meaningful only when !succeeded
    // The train's results, when the state holds a train and Calculate
    // succeeded.
    std::optional<TrainResults> train;

    explicit operator bool() const { return succeeded; }
};

// The Calculate command (the "計算" button): reads every input field into the
// design case, refuses an empty field that the checks need or a value they
// cannot take, reads coefficient lines 0 to 5 and refuses those the checks
// cannot take, runs checks 1 to 7 writing each rounded result into its field,
// sets the signs and judgements, works out the train of moving loads when
// the state holds one (calculateTrain; a train it refuses fails the run),
// and leaves the four dimension texts for the diagram in
// state.dimensionTexts. The first failure ends it; what was
// written before stays (a refusal writes nothing beyond what reading the
// inputs writes: the girder's web text, height and thickness, the hoist
// weight's field and the inputs' slots). The caller shows
// calculateFailureMessage on failure and points at the failed field.
CalculateResult runCalculate(MainState &state, DesignCase &designCase, const QStringList &coefficientList);

// runCalculate, telling only whether it succeeded.
bool calculate(MainState &state, DesignCase &designCase, const QStringList &coefficientList);

// The first line of a failure's message: "入力に誤りがあります" for a value the
// checks cannot take, "未記入のものがあります" for an empty field and every
// other failure; a train's failure has its own (trainFailureHeading).
QString calculateFailureHeading(const CalculateFailure &failure);

// The second line, which the status line shows too, naming the field as
// fieldTitle does; `coefficientPlace` says where a coefficient came from
// ("impact_factor 列"), empty for its line of the coefficient file:
//   吊荷荷重 W：「４０」は数値ではありません
//   基準強度 F：「abc」は数値ではありません（係数ファイルの 5 行目）
//   梁材：「H-600×200」からウェブの高さ H と厚さ t が読めません
//   ヤング係数 E：係数ファイルの 6 行目がありません
//   梁材：断面の値 Ix がありません。梁材を一覧から選んでください
//   クレーンスパン l：0 では計算できません
//   計算できません：0 で割る式があります
//   計算できません：数値が大きすぎます
//   地震層せん断力係数 Ci：未記入です
//   梁材：梁材を一覧から選んでください
//   クレーン自重 G：0 より大きくします（G=-40 kN）
//   受梁の自重：負の値です（-0.5 kN/m）
//   フックの寄り b：クレーンスパン l の半分を超えています（b=15 m、l=20 m）
//   最大車輪圧 P：(G+Q)/2 より大きいため Pb が負になります（P=80 kN、(G+Q)/2=72.5 kN）
//   最大車輪圧 P：(G+Q)/4 より小さいため Pb が P を超えます（P=30 kN、(G+Q)/4=36.25 kN）
//   衝撃係数：1 以上にします（0.9、係数ファイルの 1 行目）
// and a train's failure as trainFailureText writes it. The failing text is quoted as failure messages quote
// texts (quotedText).
QString calculateFailureText(const CalculateFailure &failure, const QString &coefficientPlace = {});

// Both lines.
InputMessage calculateFailureMessage(const CalculateFailure &failure, const QString &coefficientPlace = {});

// The girder name step shared by Calculate and the girder pick: cuts the web
// height and thickness texts out of a name of the form H-600×200×11×17, sets
// girderWebText, webHeight and webThickness (cm), then the result fields of
// the web thickness and height. Throws Failure when a cut text is not a number.
void applyGirderName(MainState &state, DesignCase &designCase, const QString &name);

} // namespace karteno
