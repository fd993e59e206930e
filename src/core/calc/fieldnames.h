#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace karteno {

// The kinds of field the program names for its users.
enum class FieldKind {
    none,        // no field
    input,       // the main window's Edit1 to Edit13
    result,      // the main window's Panel1 to Panel34 (Panel5, the band, is none)
    girderList,  // ComboBox1, the girder pick list
    railList,    // ComboBox2, the rail pick list
    tableBox,    // CheckBox1, 最大車輪圧を表より求める場合
    coefficient, // a line of the coefficient list (data/te.txt), from 0; the data
                 // editor shows line k in its field Edit(k + 1)
};

// One field: its kind and its number (Edit n, Panel n, coefficient line n;
// 0 for the pick lists and the check box).
struct FieldRef {
    FieldKind kind = FieldKind::none;
    int number = 0;

    static constexpr FieldRef input(int edit) { return {FieldKind::input, edit}; }
    static constexpr FieldRef result(int panel) { return {FieldKind::result, panel}; }
    static constexpr FieldRef girderList() { return {FieldKind::girderList, 0}; }
    static constexpr FieldRef railList() { return {FieldKind::railList, 0}; }
    static constexpr FieldRef tableBox() { return {FieldKind::tableBox, 0}; }
    static constexpr FieldRef coefficient(int line) { return {FieldKind::coefficient, line}; }

    bool isNone() const { return kind == FieldKind::none; }
    bool operator==(const FieldRef &) const = default;
};

// What a field is called. The one table of these (fieldNames()) gives the
// tooltips and accessible names of the windows and the status line's texts.
struct FieldName {
    FieldRef field;
    QString objectName;   // the control's object name in its window ("Edit3", "Panel21",
                          // "ComboBox1"; for a coefficient line the data editor's "Edit5")
    QString group;        // for a result: the caption of its check ("⑦断面算定"); else empty
    QString name;         // what it holds ("吊荷荷重"); may be empty for a result
    QString symbol;       // its symbol ("W", "σx/fb+σy/ft"); may be empty
    QString unit;         // its unit as the window writes it ("kN", "kN/cm2"); may be empty
    bool numeric = false; // its text is a number the user types (numeric input hints,
                          // full-width digits made half-width)
};

// Every named field: the inputs Edit1 to Edit13, the two pick lists, the
// check box, the six coefficient lines, then the result fields in the order
// of the result area.
const std::vector<FieldName> &fieldNames();

// The entry of a field; nullptr for a field the table does not hold.
const FieldName *findFieldName(FieldRef field);

// The entry of a main-window control by its object name ("Edit3", "Panel21",
// "ComboBox1", "CheckBox1"); nullptr when none.
const FieldName *findMainWindowField(QStringView objectName);

// Name, symbol and unit as a tooltip and an accessible name show them:
// "吊荷荷重 W [kN]", "地震層せん断力係数 Ci", "σx/fb+σy/ft", "Rmax [kN]".
QString fieldLabel(const FieldName &field);

// Name and symbol as the status line names the field: "吊荷荷重 W".
QString fieldTitle(const FieldName &field);

// fieldTitle of a field of the table, or an empty text.
QString fieldTitle(FieldRef field);

} // namespace karteno
