#pragma once

#include "calc/designcase.h"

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

// The main window's input fields Edit1 to Edit13, by what they hold.
namespace inputs {
inline constexpr int craneWeight = 1;         // G, kN
inline constexpr int hoistWeight = 2;         // g, kN
inline constexpr int liftedLoad = 3;          // W, kN
inline constexpr int girderSpan = 4;          // L, m
inline constexpr int craneSpan = 5;           // l, m
inline constexpr int wheelBase = 6;           // a, the saddle's wheel base, m
inline constexpr int hookApproach = 7;        // b, the hook's approach, m
inline constexpr int girderWeight = 8;        // kN/m, set by the girder pick
inline constexpr int railWeight = 9;          // kN/m, set by the rail pick
inline constexpr int tableWheelLoad = 10;     // P, kN, from the wheel-load table
inline constexpr int seismicCoefficient = 11; // Ci
inline constexpr int bucklingLength = 12;     // lb, m
inline constexpr int title = 13;
inline constexpr int count = 13;
} // namespace inputs

// The main window's result fields Panel1 to Panel34, by what they show
// (Panel5 is the band behind the toolbar).
namespace results {
inline constexpr int Pa = 1;
inline constexpr int Pb = 2;
inline constexpr int Mmax = 3;
inline constexpr int Rmax = 4;
inline constexpr int band = 5;
inline constexpr int lateralRmax = 6;
inline constexpr int lateralH = 7;
inline constexpr int lateralMy = 8;
inline constexpr int seismicRmax = 9;
inline constexpr int seismicH = 10;
inline constexpr int delta1 = 11;
inline constexpr int delta2 = 12;
inline constexpr int delta = 13;
inline constexpr int spanRatio = 14;       // L/δ
inline constexpr int deflectionLimit = 15; // the n of L/n
inline constexpr int deflectionJudgement = 16;
inline constexpr int sigmaX = 17;
inline constexpr int fb = 18;
inline constexpr int sigmaY = 19;
inline constexpr int ft = 20;
inline constexpr int stressRatio = 21;
inline constexpr int bendingSign = 22;
inline constexpr int bendingJudgement = 23;
inline constexpr int deflectionSign = 24;
inline constexpr int seismicMy = 25;
inline constexpr int shearQ = 26;
inline constexpr int webThickness = 27;
inline constexpr int webHeight = 28;
inline constexpr int tau = 29;
inline constexpr int shearSign = 30;
inline constexpr int fs = 31;
inline constexpr int shearJudgement = 32;
inline constexpr int brakingRmax = 33;
inline constexpr int brakingH = 34;
inline constexpr int count = 34;
} // namespace results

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
    QString label40;                // the picked girder's web height and thickness, "600,11"
    PickList comboBox1;             // girder pick list
    PickList comboBox2;             // rail pick list
    bool checkBox1 = false;         // 最大車輪圧を表より求める場合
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
// lists back at their prompts (and the section values of the girder that was
// picked forgotten), the check box off with Edit10 and Label12 hidden. The
// size of the window is the caller's.
void resetInputs(MainState &state, DesignCase &designCase);

} // namespace karteno
