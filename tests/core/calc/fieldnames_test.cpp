/*
 * Checks the field name table from both sides: from an object name to its entry, and from a typed
 * input, result, coefficient or pick list to its entry and object name. The two lookups have to
 * meet in the same entry, which carries the group, the numeric flag and the parts that the labels
 * are built from. The tests keep their own local sets and share no state, so they can run in any
 * order.
 */
#include "core/calc/fieldnames.h"
#include "core/calc/mainstate.h"
#include "support/fieldtext.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <utility>

using namespace karteno;
using namespace Qt::StringLiterals;

namespace {

// Every control of the main window that the user types into, picks from or
// reads a result from, by the object names it has always had: Edit1 to
// Edit13, Panel1 to Panel34 but the band Panel5, the pick lists and the box.
std::vector<QString> namedMainWindowControls()
{
    // 13 edits, 33 panels and 3 others make 49 names.
    std::vector<QString> names;
    for (int n = 1; n <= 13; ++n)
        names.push_back(u"Edit%1"_s.arg(n));
    for (int n = 1; n <= 34; ++n)
        if (n != 5)
            names.push_back(u"Panel%1"_s.arg(n));
    names.insert(names.end(), {u"ComboBox1"_s, u"ComboBox2"_s, u"CheckBox1"_s});
    return names;
}

TEST(FieldNames, NameEveryControlOfTheMainWindowOnce)
{
    for (const QString &objectName : namedMainWindowControls()) {
        const FieldName *entry = findMainWindowField(objectName);
        // An assertion, since the next lines dereference the entry; a missing name ends the whole
        // test here.
        ASSERT_NE(entry, nullptr) << objectName.toStdString();
        // Compares addresses, not contents: both lookups must point at the same table element. Two
        // object names entered for one field cannot both pass, as the field leads back to only one
        // of them.
        EXPECT_EQ(findFieldName(entry->field), entry) << objectName.toStdString();
        EXPECT_FALSE(fieldLabel(*entry).isEmpty()) << objectName.toStdString();
    }
    // Panel5 is the gap within the panel numbers, Edit14 the first number past the edits.
    EXPECT_EQ(findMainWindowField(u"Panel5"), nullptr);
    EXPECT_EQ(findMainWindowField(u"Edit14"), nullptr);

    std::set<QString> objectNames;
    std::set<std::pair<QString, QString>> shownNames;
    for (const FieldName &entry : fieldNames()) {
        // Coefficient lines reuse object names of the main window, such as Edit1 for the impact
        // factor, and would count as duplicates here.
        if (entry.field.kind() == FieldKind::coefficient)
            continue;
        EXPECT_TRUE(objectNames.insert(entry.objectName).second) << entry.objectName.toStdString();
        // Within its check a result's name says which field it is.
        EXPECT_TRUE(shownNames.insert({entry.group, fieldLabel(entry)}).second)
            << fieldLabel(entry).toStdString();
    }
}

// The typed names stand for the controls' object names, which are the
// contract: the project file's lines, --print-state, the tests and the
// screenshots go by them. The inputs are Edit1 to Edit13 in their order; the
// results, check by check, the panels of these numbers.
TEST(FieldNames, TypedNamesAreTheControlsOfTheirNumbers)
{
    std::set<QString> names;
    for (std::size_t k = 0; k < allInputs.size(); ++k) {
        EXPECT_EQ(controlName(allInputs[k]), u"Edit%1"_s.arg(k + 1));
        EXPECT_TRUE(names.insert(controlName(allInputs[k])).second) << allInputs[k];
    }
    // In the order of allResults, which is not that of the panel numbers: the fifth result, at
    // index 4, is Panel33. A new result needs its number at the same position here.
    const int panels[] = {1,  2,  3,  4,  33, 34, 6,  7,  8,  9,  10, 25, 11, 12, 13, 14, 24,
                          15, 16, 17, 18, 19, 20, 21, 22, 23, 26, 27, 28, 29, 30, 31, 32};
    // Must hold before the loop, which uses an index of allResults to read panels and would run
    // past its end if there were more results.
    ASSERT_EQ(std::size(panels), allResults.size());
    for (std::size_t k = 0; k < allResults.size(); ++k) {
        EXPECT_EQ(controlName(allResults[k]), u"Panel%1"_s.arg(panels[k]));
        EXPECT_TRUE(names.insert(controlName(allResults[k])).second) << allResults[k];
    }
    EXPECT_EQ(names.size(), 13u + 33u);
    // The loops tie names only to positions in the lists. These fixed pairs tie them to the
    // enumerators, so two that trade places in a list together with their names are still noticed.
    EXPECT_EQ(controlName(Input::liftedLoad), u"Edit3"_s);
    EXPECT_EQ(controlName(Result::sigmaX), u"Panel17"_s);
    EXPECT_EQ(controlName(Result::brakingH), u"Panel34"_s);
    EXPECT_EQ(controlName(FieldRef::girderList()), u"ComboBox1"_s);
    EXPECT_EQ(controlName(FieldRef::railList()), u"ComboBox2"_s);
    EXPECT_EQ(controlName(FieldRef::tableBox()), u"CheckBox1"_s);
    EXPECT_EQ(controlName(FieldRef{}), QString());
}

TEST(FieldNames, CoefficientLinesAreTheDataEditorsFields)
{
    for (const Coefficient line : allCoefficients) {
        const FieldName *entry = findFieldName(FieldRef::coefficient(line));
        ASSERT_NE(entry, nullptr) << line;
        EXPECT_EQ(entry->objectName, u"Edit%1"_s.arg(coefficientLine(line) + 1));
        EXPECT_EQ(controlName(line), entry->objectName);
        EXPECT_TRUE(entry->numeric);
    }
    EXPECT_EQ(coefficientLine(Coefficient::impactFactor), 0);
    EXPECT_EQ(coefficientLine(Coefficient::youngModulus), 5);
    // The main window's Edit5 is the crane span, not coefficient line 4.
    EXPECT_EQ(findMainWindowField(u"Edit5")->field, FieldRef::input(Input::craneSpan));
    // A value without an entry has to give null, not a neighbouring line.
    EXPECT_EQ(findFieldName(FieldRef::coefficient(static_cast<Coefficient>(6))), nullptr);
}

// The flag does not follow from the unit: the seismic coefficient has none and is numeric, while
// the shear stress has one and, like every result, is not.
TEST(FieldNames, NumericAreTheFieldsWhoseTextsAreNumbers)
{
    for (const Input field : allInputs) {
        if (field != Input::title) {
            EXPECT_TRUE(findFieldName(FieldRef::input(field))->numeric) << field;
        }
    }
    EXPECT_FALSE(findFieldName(FieldRef::input(Input::title))->numeric);
    EXPECT_FALSE(findFieldName(FieldRef::girderList())->numeric);
    EXPECT_FALSE(findFieldName(FieldRef::railList())->numeric);
    for (const Result field : allResults) {
        const FieldName *entry = findFieldName(FieldRef::result(field));
        ASSERT_NE(entry, nullptr) << field;
        EXPECT_FALSE(entry->numeric) << field;
    }
}

struct LabelCase {
    const char *name;
    FieldRef field;
    const char *label; // tooltip and accessible name
    const char *title; // in the status line
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LabelCase.
void PrintTo(const LabelCase &c, std::ostream *out)
{
    *out << c.name;
}

class FieldLabel : public testing::TestWithParam<LabelCase> {};

TEST_P(FieldLabel, JoinsNameSymbolAndUnit)
{
    const LabelCase &c = GetParam();
    const FieldName *entry = findFieldName(c.field);
    // The case without a field finds no entry and takes the empty string instead; fieldTitle gets
    // the field itself and must return an empty title for it.
    EXPECT_EQ(entry ? fieldLabel(*entry) : QString(), QString::fromUtf8(c.label));
    EXPECT_EQ(fieldTitle(c.field), QString::fromUtf8(c.title));
}

// The cases leave out name, symbol and unit in turn. A part that is absent must leave no stray
// space or empty brackets: without a symbol the unit follows the name directly, and the shear
// stress starts with its symbol.
INSTANTIATE_TEST_SUITE_P(
    Fields, FieldLabel,
    testing::Values(
        LabelCase{"lifted load", FieldRef::input(Input::liftedLoad), "吊荷荷重 W [kN]", "吊荷荷重 W"},
        LabelCase{"crane weight", FieldRef::input(Input::craneWeight), "クレーン自重 G [kN]",
                  "クレーン自重 G"},
        LabelCase{"no unit", FieldRef::input(Input::seismicCoefficient), "地震層せん断力係数 Ci",
                  "地震層せん断力係数 Ci"},
        LabelCase{"no symbol", FieldRef::input(Input::girderWeight), "受梁の自重 [kN/m]", "受梁の自重"},
        LabelCase{"text field", FieldRef::input(Input::title), "タイトル", "タイトル"},
        LabelCase{"girder pick list", FieldRef::girderList(), "梁材", "梁材"},
        LabelCase{"base strength", FieldRef::coefficient(Coefficient::baseStrength), "基準強度 F [N/mm2]",
                  "基準強度 F"},
        LabelCase{"combined ratio", FieldRef::result(Result::stressRatio), "σx/fb+σy/ft", "σx/fb+σy/ft"},
        LabelCase{"shear stress", FieldRef::result(Result::tau), "τ [kN/cm2]", "τ"},
        LabelCase{"seismic H", FieldRef::result(Result::seismicH), "H' [kN]", "H'"},
        LabelCase{"judgement", FieldRef::result(Result::shearJudgement), "せん断の判定", "せん断の判定"},
        LabelCase{"no field", FieldRef{}, "", ""}),
    karteno::casenames::CaseName());

} // namespace
