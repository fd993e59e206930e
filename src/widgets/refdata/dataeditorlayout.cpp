/*
 * Holds the data editor's layout as two tables, each built on its first use and then kept. One
 * maps every Part to its object name; the other lists the rows from which the window is made, with
 * places, texts and button commands. A part added to the enum needs an entry in the name table
 * before controlName can name it, and a row before it appears in the window. The coefficient
 * fields carry a Coefficient instead of a Part and are not named here.
 */
#include "widgets/refdata/dataeditorlayout.h"

#include "widgets/common/nametable.h"
#include "widgets/refdata/dataeditorwindow.h"

using namespace Qt::StringLiterals;

namespace karteno::dataeditor {
namespace {

const NameTable<Part> &nameTable()
{
    // The order of these entries is the order that allParts returns.
    static const NameTable<Part> table{
        {Part::window, u"Form2"_s},
        {Part::girderHeading, u"Label6"_s},
        {Part::strengthCaptions, u"Label5"_s},
        {Part::girderGrid, u"StringGrid1"_s},
        {Part::insertGirderButton, u"Button3"_s},
        {Part::deleteGirderButton, u"Button4"_s},
        {Part::railHeading, u"Label7"_s},
        {Part::railGrid, u"StringGrid2"_s},
        {Part::insertRailButton, u"Button5"_s},
        {Part::deleteRailButton, u"Button6"_s},
        {Part::coefficientBox, u"Shape1"_s},
        {Part::impactCaption, u"Label1"_s},
        {Part::brakingCaption, u"Label2"_s},
        {Part::lateralCaption, u"Label3"_s},
        {Part::brakingNote, u"BrakingFactorNote"_s},
        {Part::lateralNote, u"LateralFactorNote"_s},
        {Part::deflectionCaptions, u"Label4"_s},
        {Part::cancelButton, u"Button1"_s},
        {Part::okButton, u"Button2"_s},
    };
    return table;
}

// What the program multiplies by the two horizontal coefficients, and how
// the standard reads them.
const QString brakingNoteToolTip =
    u"制動力係数：最大車輪圧 Pa（衝撃係数は掛けない）に掛けて、③の走行方向の水平力 H=Pa×係数（1車輪当り）と"
    u"支持柱の Rmax=(2-a/L)×Pa×係数 を求めます。\n"
    u"日本建築学会 鋼構造設計規準 3.3 の読み（二次資料 imayomu-kentiku.jp/?p=4907 による）："
    u"走行方向の水平力は制動輪の車輪荷重の 15%。同梱の値 0.1 はこの読みと異なります。"_s;
// The rows copy both tooltips when rows() is first called. That call must therefore come after the
// strings of this file are initialised, not from the static initialiser of another file.
const QString lateralNoteToolTip =
    u"直角水平力係数：最大車輪圧 Pa に掛けて、④の直角方向の水平力 H=Pa×係数（1車輪当り）と Rmax、"
    u"受梁の弱軸の My（⑦の σy）を求めます。\n"
    u"日本建築学会 鋼構造設計規準 3.3 の読み（二次資料による）："
    u"直角方向の水平力は車輪荷重の 10% で、両側の受梁に同時に作用します。同梱の値 0.15 "
    u"はこの読みと異なります。"_s;

} // namespace

QString controlName(Part part)
{
    return nameTable().nameOf(part);
}

const std::vector<Part> &allParts()
{
    return nameTable().names();
}

// The order matters beyond the tab order. Widgets made later lie above earlier ones, so the filled
// coefficient box has to come before the captions and fields that stand on it, or it would cover
// them.
const std::vector<Row> &rows()
{
    static const std::vector<Row> table{
        Label{Part::girderHeading, u"梁受け材"_s, {13, 10}},
        GappedLabel{Part::strengthCaptions,
                    {96, 10},
                    {{0, u"基準強度"_s}, {84, u"N/mm2"_s}, {128, u"ヤング係数"_s}, {234, u"kN/cm2"_s}}},
        CoefficientField{Coefficient::baseStrength, u"235"_s, {147, 6, 30, 21}},
        CoefficientField{Coefficient::youngModulus, {}, {282, 6, 45, 21}},
        Grid{Part::girderGrid, {9, 30, 445, 150}, {114, 43, 43, 41, 43, 43, 45, 44}},
        Button{Part::insertGirderButton,
               u"行挿入"_s,
               {460, 120, 50, 24},
               {u"Button3Click"_s, &DataEditorWindow::insertGirderRows}},
        Button{Part::deleteGirderButton,
               u"行削除"_s,
               {460, 155, 50, 24},
               {u"Button4Click"_s, &DataEditorWindow::deleteGirderRows}},
        Label{Part::railHeading, u"レール材"_s, {11, 190}},
        Grid{Part::railGrid, {9, 205, 240, 150}, {47, 47, 40, 40, 40}},
        Button{Part::insertRailButton,
               u"行挿入"_s,
               {255, 295, 50, 24},
               {u"Button5Click"_s, &DataEditorWindow::insertRailRows}},
        Button{Part::deleteRailButton,
               u"行削除"_s,
               {255, 330, 50, 24},
               {u"Button6Click"_s, &DataEditorWindow::deleteRailRows}},
        Box{Part::coefficientBox, {coefficientBoxLeft, 188, 139, 100}, QColor(204, 255, 204)},
        Label{Part::impactCaption, u"衝撃係数"_s, {387, 195}},
        CoefficientField{Coefficient::impactFactor, u"1.2"_s, {463, 192, 35, 21}},
        Label{Part::brakingCaption, u"制動力係数"_s, {379, 219}},
        CoefficientField{Coefficient::brakingFactor, u"0.1"_s, {464, 215, 35, 21}},
        Label{Part::lateralCaption, u"直角水平力係数"_s, {374, 244}},
        CoefficientField{Coefficient::lateralFactor, u"0.15"_s, {463, 239, 35, 21}},
        Note{Part::brakingNote, u"Pa×係数＝走行方向\n規準3.3：制動輪15%"_s, 211, brakingNoteToolTip},
        Note{Part::lateralNote, u"Pa×係数＝直角方向\n規準3.3：車輪10%"_s, 238, lateralNoteToolTip},
        GappedLabel{Part::deflectionCaptions, {376, 266}, {{0, u"たわみδ=1/"_s}, {99, u"以下"_s}}},
        CoefficientField{Coefficient::deflectionLimit, u"1200"_s, {437, 263, 35, 21}},
        Button{Part::cancelButton,
               u"キャンセル"_s,
               {445, 300, 65, 24},
               {u"Button1Click"_s, &DataEditorWindow::cancelEdits}},
        Button{Part::okButton,
               u"ＯＫ"_s,
               {445, 330, 65, 24},
               {u"Button2Click"_s, &DataEditorWindow::acceptEdits}},
    };
    return table;
}

} // namespace karteno::dataeditor
