#pragma once

#include "core/calc/designcase.h"
#include "core/calc/fields.h"
#include "core/calc/train.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace karteno {

inline const QString girderPrompt = QStringLiteral("梁材選択");
inline const QString railPrompt = QStringLiteral("ﾚｰﾙ材選択");

// A drop-down pick list with an editable text: its entries, the picked
// position (-1 when none) and the text in its edit part.
struct PickList {
    QStringList items;
    int index = -1;
    QString text;

    // Sets the picked position as the program does (no pick handling runs):
    // a position that selects no entry leaves none picked and empties the text.
    void setIndex(int position);
    // Nothing picked, then the prompt text.
    void reset(const QString &prompt);
    bool operator==(const PickList &) const = default;
};

enum class WindowSize { Compact, Expanded };

// A text that Calculate draws onto the input diagram, at a position in the
// diagram's own pixels.
struct DimensionText {
    int x = 0;
    int y = 0;
    QString text;
    bool operator==(const DimensionText &) const = default;
};

// The plain state of the main window's controls. The engine reads and writes
// it; the window mirrors it.
struct MainState {
    MainState();

    QString girderWebText;            // the picked girder's web height and thickness, "600,11"
    PickList girderPick;              // the girder pick list
    PickList railPick;                // the rail pick list
    bool wheelLoadFromTable = false;  // 最大車輪圧を表より求める場合: Pa is the table's P
    bool tableWheelLoadShown = false; // the field of P
    bool tableWheelLoadCaptionShown = false; // the caption before it, "P … kN"
    bool tableWheelLoadUnitShown = false;    // the unit after it, "kN"
    WindowSize size = WindowSize::Compact;
    // The texts that the last successful Calculate drew onto the diagram;
    // empty once the diagram has been drawn afresh.
    std::vector<DimensionText> dimensionTexts;
    // The moving loads of the runway: crane 1's wheels and an optional crane 2
    // (none set: checks 1 to 7 are the whole check).
    TrainInput train;

    QString &input(Input field) { return inputTexts_[field]; }
    const QString &input(Input field) const { return inputTexts_[field]; }
    QString &result(Result field) { return resultTexts_[field]; }
    const QString &result(Result field) const { return resultTexts_[field]; }

    bool operator==(const MainState &) const = default;

private:
    ByField<Input, QString, inputCount> inputTexts_;
    ByField<Result, QString, resultCount> resultTexts_;
};

// The design text of a result field (empty for most).
QString resultDesignText(Result field);

// Empties the input fields.
void emptyInputFields(MainState &state);

// The result fields as Clear leaves them: empty, or with their design texts
// again; the three signs keep what they show.
void clearResultFields(MainState &state);

} // namespace karteno

namespace karteno {

// Sets the check box 最大車輪圧を表より求める場合 as the program does: a change
// of state runs its click handling on the state (on: the field of P with its
// caption and unit shown; off: the three hidden). Returns true when the box
// was turned on, so that the window then shows the maximum wheel load table.
bool setWheelLoadFromTable(MainState &state, bool fromTable);

// The inputs as New and Clear leave them: the input fields empty, both pick
// lists back at their prompts (the girder unpicked as unpickGirder does), the
// check box off with the field of P and its caption hidden, and no train of
// moving loads. The size of the window is the caller's.
void resetInputs(MainState &state, DesignCase &designCase);

// Nothing picked in the girder list, its prompt shown, no web height and
// thickness beside it, and the section values of the girder that was picked
// forgotten, so that checks 6 and 7 cannot judge a girder the list no longer
// shows.
void unpickGirder(MainState &state, DesignCase &designCase);

} // namespace karteno
