#pragma once

#include "core/calc/designcase.h"
#include "core/calc/fieldnames.h"
#include "core/calc/mainstate.h"

#include <QString>
#include <QStringList>

namespace karteno {

// The one message of a failed Calculate.
inline const QString calculateFailureMessage = QStringLiteral("未記入のものがあります");

// Why a Calculate failed.
enum class CalculateFailureKind {
    notANumber,         // a field's text, or a coefficient line, is not a number
    girderNameUnread,   // the girder name gives no web height or thickness text
    missingCoefficient, // the coefficient list ends before the line
    noSection,          // a section value that checks 6 and 7 divide by is 0:
                        // no girder is picked (or its line lacks the value)
    divisionByZero,     // a divisor that no guard protects is 0
    tooLarge,           // a result too large for a double
};

// Where a Calculate failed: the field that caused it, so that the window can
// point at it (focus, frame, status line), and the text it held.
struct CalculateFailure {
    CalculateFailureKind kind = CalculateFailureKind::notANumber;
    // notANumber: the input field or the coefficient line; girderNameUnread and
    // noSection: the girder pick list; missingCoefficient: the missing line;
    // divisionByZero: the input or coefficient line whose value 0 is the
    // divisor, none when no one field is; tooLarge: none.
    FieldRef field;
    // notANumber: the text as it stood; girderNameUnread: the girder name;
    // empty for the others.
    QString text;
    // noSection: the section values that are 0, by their symbols ("Ix", "ib",
    // "Zx", "Zy", "t", "H", "t, H"); empty for the others.
    QString values;

    bool operator==(const CalculateFailure &) const = default;
};

// The outcome of one Calculate: success, or where it failed.
struct CalculateResult {
    bool succeeded = true;
    CalculateFailure failure; // meaningful only when !succeeded

    explicit operator bool() const { return succeeded; }
};

// The Calculate command (the "計算" button): reads every input field and
// coefficient lines 0 to 5 into the design case, runs checks 1 to 7 writing
// each rounded result into its field, sets the signs and judgements, and
// leaves the four dimension texts for the diagram in state.dimensionTexts.
// The first failure ends it; what was written before stays. The caller shows
// calculateFailureMessage on failure and, after it, may point at the failed
// field with calculateFailureText.
CalculateResult runCalculate(MainState &state, DesignCase &designCase, const QStringList &coefficientList);

// runCalculate, telling only whether it succeeded.
bool calculate(MainState &state, DesignCase &designCase, const QStringList &coefficientList);

// The status line's text for a failure, naming the field as fieldTitle does:
//   吊荷荷重 W：「４０」は数値ではありません
//   基準強度 F：「abc」は数値ではありません（係数ファイルの 5 行目）
//   梁材：「H-600×200」からウェブの高さ H と厚さ t が読めません
//   ヤング係数 E：係数ファイルの 6 行目がありません
//   梁材：断面の値 Ix がありません。梁材を一覧から選んでください
//   クレーンスパン l：0 では計算できません
//   計算できません：0 で割る式があります
//   計算できません：数値が大きすぎます
// The failing text is quoted as failure messages quote texts (quotedText).
QString calculateFailureText(const CalculateFailure &failure);

// Whether the main window shows the judgements of checks 6 and 7, each "OK"
// or "NG": false after start-up, Clear, or a project file written before any
// Calculate got to the end of check 7.
bool showsJudgements(const MainState &state);

// The girder name step shared by Calculate and the girder pick: cuts the web
// height and thickness texts out of a name of the form H-600×200×11×17, sets
// girderWebText, webHeight and webThickness (cm), then the result fields of
// the web thickness and height. Throws Failure when a cut text is not a number.
void applyGirderName(MainState &state, DesignCase &designCase, const QString &name);

} // namespace karteno
