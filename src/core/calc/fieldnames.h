#pragma once

#include "core/calc/fields.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace karteno {

// The kinds of field the program names for its users.
enum class FieldKind {
    none,        // no field
    input,       // an input field of the main window
    result,      // a result field of the main window
    girderList,  // the girder pick list
    railList,    // the rail pick list
    tableBox,    // the check box 最大車輪圧を表より求める場合
    coefficient, // a line of the coefficient list (data/te.txt), shown in a
                 // field of the data editor
};

// One field: its kind and, for an input, a result or a coefficient, which.
class FieldRef {
public:
    constexpr FieldRef() = default;

    static constexpr FieldRef input(Input field) { return {FieldKind::input, static_cast<int>(field)}; }
    static constexpr FieldRef result(Result field) { return {FieldKind::result, static_cast<int>(field)}; }
    static constexpr FieldRef girderList() { return {FieldKind::girderList, 0}; }
    static constexpr FieldRef railList() { return {FieldKind::railList, 0}; }
    static constexpr FieldRef tableBox() { return {FieldKind::tableBox, 0}; }
    static constexpr FieldRef coefficient(Coefficient line)
    {
        return {FieldKind::coefficient, static_cast<int>(line)};
    }

    constexpr FieldKind kind() const { return kind_; }
    bool isNone() const { return kind_ == FieldKind::none; }
    // Which field of its kind: meaningful only for that kind.
    constexpr Input inputField() const { return static_cast<Input>(which_); }
    constexpr Result resultField() const { return static_cast<Result>(which_); }
    constexpr Coefficient coefficientField() const { return static_cast<Coefficient>(which_); }

    bool operator==(const FieldRef &) const = default;

private:
    constexpr FieldRef(FieldKind kind, int which) : kind_(kind), which_(which) {}

    FieldKind kind_ = FieldKind::none;
    int which_ = 0;
};

// What a field is called. The one table of these (fieldNames()) gives the
// tooltips and accessible names of the windows and the status line's texts.
struct FieldName {
    FieldRef field;
    QString objectName;   // the control's object name in its window, as the program has
                          // always named it ("Edit3", "Panel21", "ComboBox1"; for a
                          // coefficient line the data editor's "Edit5")
    QString group;        // for a result: the caption of its check ("⑦断面算定"); else empty
    QString name;         // what it holds ("吊荷荷重"); may be empty for a result
    QString symbol;       // its symbol ("W", "σx/fb+σy/ft"); may be empty
    QString unit;         // its unit as the window writes it ("kN", "kN/cm2"); may be empty
    bool numeric = false; // its text is a number the user types (numeric input hints,
                          // full-width digits made half-width)
};

// Every named field: the inputs, the two pick lists, the check box, the six
// coefficient lines, then the result fields in the order of the result area.
// This is the one table of the controls' object names ("Edit3", "Panel17",
// "ComboBox1"): the windows name their controls by it, and --print-state,
// the screenshots and the window tests find them by these names.
const std::vector<FieldName> &fieldNames();

// The entry of a field; nullptr for a field the table does not hold.
const FieldName *findFieldName(FieldRef field);

// The entry of a main-window control by its object name ("Edit3", "Panel21",
// "ComboBox1", "CheckBox1"); nullptr when none.
const FieldName *findMainWindowField(QStringView objectName);

// The object name of a field's control: "Edit3", "Panel21", "ComboBox1", the
// data editor's "Edit5" for a coefficient line; empty for none.
QString controlName(FieldRef field);
QString controlName(Input field);
QString controlName(Result field);
QString controlName(Coefficient line);

// Name, symbol and unit as a tooltip and an accessible name show them:
// "吊荷荷重 W [kN]", "地震層せん断力係数 Ci", "σx/fb+σy/ft", "Rmax [kN]".
QString fieldLabel(const FieldName &field);

// Name and symbol as the status line names the field: "吊荷荷重 W".
QString fieldTitle(const FieldName &field);

// fieldTitle of a field of the table, or an empty text.
QString fieldTitle(FieldRef field);

// A field's value as a message gives it: its symbol, "=", the number in
// formatNumber and its unit ("b=15 m", "Ci=-0.2"), or without a symbol the
// number and its unit ("-0.5 kN/m", "0.9").
QString fieldValueText(FieldRef field, double value);

} // namespace karteno
