#pragma once

#include "core/calc/fields.h"
#include "widgets/common/handler.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <utility>
#include <variant>
#include <vector>

namespace karteno {
class DataEditorWindow;
} // namespace karteno

// The layout of the data editor, DataEditorWindow: every part with its place
// and its text, in the order in which the window makes them (the tab order),
// and what its buttons run. Places are client pixels, sizes width × height,
// in the designed font, Tahoma 11 pixels high.
namespace karteno::dataeditor {

// The parts of the window that are no coefficient fields (the field table of
// core/calc/fieldnames.h names those), by what they are. controlName() gives
// the object name each has always had ("Form2", "Button2", "Label5").
enum class Part {
    window,             //
    girderHeading,      // 梁受け材
    strengthCaptions,   // 基準強度 … N/mm2 ヤング係数 … kN/cm2, around two fields
    girderGrid,         //
    insertGirderButton, // 行挿入
    deleteGirderButton, // 行削除
    railHeading,        // レール材
    railGrid,           //
    insertRailButton,   // 行挿入
    deleteRailButton,   // 行削除
    coefficientBox,     // the green box of the four coefficients below
    impactCaption,      // 衝撃係数
    brakingCaption,     // 制動力係数
    lateralCaption,     // 直角水平力係数
    brakingNote,        // what the braking factor multiplies
    lateralNote,        // what the lateral factor multiplies
    deflectionCaptions, // たわみδ=1/ … 以下, around a field
    cancelButton,       // キャンセル
    okButton,           // ＯＫ
};

// The object name of a part.
QString controlName(Part part);

// Every part, in the order of the name table.
const std::vector<Part> &allParts();

inline const QString windowCaption = QStringLiteral("ﾃﾞｰﾀ編集");
inline constexpr QSize clientSize{516, 365}; // 524 × 399 with frame and caption
// Every row of both grids, the heading row included.
inline constexpr int gridRowHeight = 24;

// What a button runs.
using Command = Handler<DataEditorWindow>;

// A caption as wide as its text.
struct Label {
    Part part;
    QString text;
    QPoint place;
};
// Captions with gaps where fields stand: each piece at its left, from the
// place; the whole is one part that lets clicks through.
struct GappedLabel {
    Part part;
    QPoint place;
    QList<std::pair<int, QString>> pieces;
};
// The field of a coefficient line, with its designed text (the editor's
// text replaces it as soon as the window is made).
struct CoefficientField {
    Coefficient line;
    QString text;
    QRect place;
};
struct Grid {
    Part part;
    QRect place;
    QList<int> columnWidths; // cell widths, the grid line comes on top
};
struct Button {
    Part part;
    QString caption;
    QRect place;
    Command command;
};
// A framed box filled with its colour.
struct Box {
    Part part;
    QRect place;
    QColor fill;
};
// A note of two short lines beside a coefficient, between the rail grid and
// the coefficient box, with the whole statement as its tooltip.
struct Note {
    Part part;
    QString text;
    int top;
    QString toolTip;
};
using Row = std::variant<Label, GappedLabel, CoefficientField, Grid, Button, Box, Note>;

// The notes stand between these two lefts.
inline constexpr int noteLeft = 256;
inline constexpr int coefficientBoxLeft = 370;

// Every part of the window, in the order it is made.
const std::vector<Row> &rows();

} // namespace karteno::dataeditor
