#pragma once

#include "core/calc/fieldnames.h"
#include "paint/app/inputdiagram.h"
#include "widgets/app/captionlabel.h"
#include "widgets/app/controlnames.h"
#include "widgets/app/menubutton.h"
#include "widgets/common/handler.h"

#include <QColor>
#include <QKeySequence>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <optional>
#include <variant>
#include <vector>

// The layout of the main window, MainWindow: every control with its place, its
// caption and its colours, the menus with their actions and keys, the tab
// order, and what each button, action and pick list runs. The window is built
// from it (widgets/app/mainwindowcontrols.h) and connects its commands from
// it. Places are client pixels of the window (of the band for the controls
// inside it), sizes width × height, in the designed font, Tahoma 11 pixels
// high.
namespace karteno {
class MainWindow;
} // namespace karteno

namespace karteno::mainwindow {

// What a button, an action or a key runs; what picking an entry of a pick
// list runs (with the entry's position); what a click on the check box runs
// (with its new state).
using Command = Handler<MainWindow>;
using PickHandler = Handler<MainWindow, int>;
using CheckHandler = Handler<MainWindow, bool>;

// ---- The window ---------------------------------------------------------------

inline constexpr int fontPixels = 11;
// The designed client area is 540 × 653. Compact shows it down to the button
// row (which ends at y = 280) and hides the result area (from y = 300).
inline constexpr int clientWidth = 540;
inline constexpr int compactClientHeight = 290;
inline constexpr int expandedClientHeight = 653;
// Every caption is 13 pixels high.
inline constexpr int labelHeight = 13;
// The inner edge of the result area's frame.
inline constexpr int rightMargin = 536;
// The room the status line keeps at each end of its text.
inline constexpr int statusMargin = 10;

// The frame of the result area, the strip of the stale line and the frame
// of the menu buttons.
inline const QColor resultFrame(0, 77, 77);
// Results that no longer belong to the inputs, on the white result fields
// and on the teal of the sign fields.
inline const QColor staleOnWhite(150, 150, 150);
inline const QColor staleOnTeal(110, 170, 170);

// The program's icon in the About box.
inline constexpr int aboutIconPixels = 64;

// The window becoming active draws the input diagram afresh (when,
// MainWindow::event says). The window's creation, FormCreate in the program's
// first version, is MainWindow's constructor.
const Command &activation();

// ---- The band along the top edge ------------------------------------------------

// Full width, money green; it holds the toolbar and the title.
inline constexpr QRect bandPlace{0, 0, clientWidth, 29};

// The toolbar, transparent and without edges: at its designed width, wider
// when its buttons need more.
inline constexpr QPoint toolBarPlace{3, 4};
inline constexpr QSize toolBarSize{133, 22};
inline const QString toolBarStyle =
    QStringLiteral("QToolBar { background: transparent; border: none; spacing: 2px; }");

// The buttons of the toolbar: white captions on teal, at least 55 × 21 and
// 21 high, never focused.
inline constexpr QSize menuButtonSize{55, 21};
inline const MenuButtonColours menuButtonColours{teal, QColor(0, 102, 102), resultFrame};

// What a button of a command says of itself: its tooltip, and the name that
// a screen reader reads out (the caption alone says too little, or is in
// half-width kana).
struct ButtonDescription {
    QString toolTip;
    QString accessibleName;
};

struct ToolButton {
    Control control;
    QString caption;
    std::variant<Control, Command> press; // the menu it drops down, or the command it runs
    ButtonDescription description = {};   // for a command; none for a menu
};
const std::vector<ToolButton> &toolButtons();

// The title's caption and field, right of the toolbar. The field keeps its
// designed right edge; when the toolbar's buttons reach into the caption (a
// wider font), it gives up width on its left.
inline const QString titleCaption = QStringLiteral("タイトル：");
inline constexpr QPoint titleCaptionPlace{290, 8};
inline constexpr QRect titleFieldPlace{335, 4, 200, 21};
inline constexpr int toolBarGap = 6; // between the toolbar and the title's caption
inline constexpr int captionGap = 2; // between a caption and the field it names

// ---- The menus ----------------------------------------------------------------

// The two menus, dropped down by the toolbar's first two buttons.
inline constexpr std::array<Control, 2> menus{Control::fileMenu, Control::helpMenu};

// An action: its caption, the menu that shows it (with a separator before it
// or not), its keys, which work while the menus are closed, and its command.
struct Action {
    Control control;
    QString caption;
    std::optional<Control> menu; // none: keys alone
    bool separatorBefore;
    QList<QKeySequence> keys;
    Command command;
};
// Every action, in the order of its menu.
const std::vector<Action> &actions();

// 最近使ったファイル: a menu inside the file menu, after 開く.
inline const QString recentFilesCaption = QStringLiteral("最近使ったファイル(&F)");
inline constexpr Control recentFilesAfter = Control::openAction;
// An entry shows the file's folder shortened to this width.
inline constexpr int recentFolderWidth = 320;

// ---- The input area -------------------------------------------------------------

// The input diagram, under the input area's captions and fields.
inline constexpr QRect diagramPlace{0, 30, diagramWidth, diagramHeight};

// A control of the input area, and what it runs: a button its command, a
// pick list its handler of a picked entry, the check box its handler of a
// click.
struct InputControl {
    enum class Kind { edit, pickList, checkBox, button, title };
    Kind kind;
    FieldRef field;                   // of an edit, a pick list, the check box, the title
    Control button = Control::window; // which button
    QRect place = {};                 // none for the title, which stands in the band
    QString caption = {};
    std::variant<std::monostate, Command, PickHandler, CheckHandler> handler = {};
    ButtonDescription description = {}; // of a button
};
// The input area's controls in their tab order; the title takes its turn in
// the chain from the band.
const std::vector<InputControl> &inputControls();

// ---- The captions -----------------------------------------------------------------

// A caption of one piece at its place, as wide as its text.
struct Label {
    Caption caption;
    QString text;
    QPoint place;
};
// A caption whose runs of blanks make room for fields: each piece at a
// place of its own (widgets/app/captionlabel.h).
struct PiecedCaption {
    Caption caption;
    QString text;
    int top;
    QList<PiecePlace> pieces;
};
// The bracket that joins g and W: a transparent caption in a larger font,
// ending at `right`, at least `minWidth` wide, wider to the left where the
// font's bracket needs it.
struct Bracket {
    Caption caption;
    QString text;
    int right;
    int top;
    int minWidth;
    int height;
    int fontPixels;
};
using CaptionRow = std::variant<Label, PiecedCaption, Bracket>;

// The captions of one area, opaque on its colour.
struct CaptionArea {
    std::optional<QColor> background; // none: the window's button face
    QColor text;
    std::vector<CaptionRow> rows;
};
const CaptionArea &inputCaptions();
const CaptionArea &resultCaptions();

// ---- The result area ------------------------------------------------------------

// A filled rectangle with a frame of its own colour (frameWidth 0: none).
struct Shape {
    Control control;
    QRect place;
    QColor fill;
    QColor frame;
    int frameWidth;
};
// The teal rectangle the result area lies on.
const Shape &resultArea();
// The white fraction bars under σx and σy.
const std::array<Shape, 2> &fractionBars();

// The result fields: white, flat, a 1-pixel frame, the text centred.
struct ResultField {
    Result field;
    QRect place;
};
const std::vector<ResultField> &resultFields();
// The sign fields ≦ / ＞: teal, without frame, white text.
inline constexpr std::array<Result, 3> signFields{Result::deflectionSign, Result::bendingSign,
                                                  Result::shearSign};
bool isSignField(Result field);

// The stale line, while the results do not belong to the inputs: on a dark
// strip across the top of the result area, from right of 計算結果 to the
// frame. It says what happened: the inputs changed, or the last 計算 failed.
inline const QString staleLineText = QStringLiteral("入力が変わりました。「計算」を押してください。");
inline const QString failedLineText =
    QStringLiteral("計算できませんでした。入力を直して「計算」を押してください。");
inline constexpr int staleLineTop = 305;
inline constexpr int staleLineGap = 10; // after 計算結果
inline constexpr int staleLineIndent = 6;

// The mark of the train of moving loads, while one is set and can be worked
// out on the calculation shown: "移動荷重：OK" or "移動荷重：NG" right of
// 計算結果, on the stale line's strip, white with a frame as the result
// fields, with this room on either side of its text; the stale line then
// starts after it.
inline constexpr int trainMarkIndent = 6;

} // namespace karteno::mainwindow
