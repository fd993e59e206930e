#pragma once

#include <QString>
#include <QStringList>

#include <array>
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

    std::array<QString, 14> edits;  // Edit1 to Edit13 at [1] to [13]
    std::array<QString, 35> panels; // Panel1 to Panel34 at [1] to [34]
    QString label40 = QStringLiteral("Label40");
    PickList comboBox1;     // girder pick list
    PickList comboBox2;     // rail pick list
    bool checkBox1 = false; // 最大車輪圧を表より求める場合
    bool edit10Visible = false;
    bool label12Visible = false;
    bool label32Visible = false;
    WindowSize size = WindowSize::Compact;
    // The texts that the last successful Calculate drew onto the diagram;
    // empty once the diagram has been drawn afresh.
    std::vector<DimensionText> dimensionTexts;

    QString &edit(int n) { return edits.at(static_cast<std::size_t>(n)); }
    const QString &edit(int n) const { return edits.at(static_cast<std::size_t>(n)); }
    QString &panel(int n) { return panels.at(static_cast<std::size_t>(n)); }
    const QString &panel(int n) const { return panels.at(static_cast<std::size_t>(n)); }

    bool operator==(const MainState &) const = default;
};

// The design texts of the result fields (empty for the others).
QString panelDesignText(int n);

// Empties Edit1 to Edit13.
void emptyInputFields(MainState &state);

// Result fields that Clear empties, and those whose design texts it restores.
void clearResultFields(MainState &state);

} // namespace karteno

namespace karteno {

// Sets CheckBox1 as the program does: a change of state runs its click
// handling on the state (on: Edit10, Label12 and Label32 shown; off: the three
// hidden). Returns true when the box was turned on, so that the window then
// shows the maximum wheel load table.
bool setCheckBox1(MainState &state, bool checked);

// The inputs as New and Clear leave them: Edit1 to Edit13 empty, both pick
// lists back at their prompts, the check box off with Edit10 and Label12
// hidden. The size of the window is the caller's.
void resetInputs(MainState &state);

} // namespace karteno
