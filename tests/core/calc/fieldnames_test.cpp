#include "calc/fieldnames.h"
#include "calc/mainstate.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

using namespace karteno;
using namespace Qt::StringLiterals;

namespace {

// Every control of the main window that the user types into, picks from or
// reads a result from.
std::vector<QString> namedMainWindowControls()
{
    std::vector<QString> names;
    for (int n = 1; n <= inputs::count; ++n)
        names.push_back(u"Edit%1"_s.arg(n));
    for (int n = 1; n <= results::count; ++n)
        if (n != results::band)
            names.push_back(u"Panel%1"_s.arg(n));
    names.insert(names.end(), {u"ComboBox1"_s, u"ComboBox2"_s, u"CheckBox1"_s});
    return names;
}

TEST(FieldNames, NameEveryControlOfTheMainWindowOnce)
{
    for (const QString &objectName : namedMainWindowControls()) {
        const FieldName *entry = findMainWindowField(objectName);
        ASSERT_NE(entry, nullptr) << objectName.toStdString();
        EXPECT_EQ(findFieldName(entry->field), entry) << objectName.toStdString();
        EXPECT_FALSE(fieldLabel(*entry).isEmpty()) << objectName.toStdString();
    }
    EXPECT_EQ(findMainWindowField(u"Panel5"), nullptr);
    EXPECT_EQ(findMainWindowField(u"Edit14"), nullptr);

    std::set<QString> objectNames;
    std::set<std::pair<QString, QString>> shownNames;
    for (const FieldName &entry : fieldNames()) {
        if (entry.field.kind == FieldKind::coefficient)
            continue;
        EXPECT_TRUE(objectNames.insert(entry.objectName).second) << entry.objectName.toStdString();
        // Within its check a result's name says which field it is.
        EXPECT_TRUE(shownNames.insert({entry.group, fieldLabel(entry)}).second)
            << fieldLabel(entry).toStdString();
    }
}

TEST(FieldNames, CoefficientLinesAreTheDataEditorsFields)
{
    for (int line = 0; line < 6; ++line) {
        const FieldName *entry = findFieldName(FieldRef::coefficient(line));
        ASSERT_NE(entry, nullptr) << line;
        EXPECT_EQ(entry->objectName, u"Edit%1"_s.arg(line + 1));
        EXPECT_TRUE(entry->numeric);
    }
    // The main window's Edit5 is the crane span, not coefficient line 4.
    EXPECT_EQ(findMainWindowField(u"Edit5")->field, FieldRef::input(inputs::craneSpan));
    EXPECT_EQ(findFieldName(FieldRef::coefficient(6)), nullptr);
}

TEST(FieldNames, NumericAreTheFieldsWhoseTextsAreNumbers)
{
    for (int n = 1; n <= 12; ++n)
        EXPECT_TRUE(findFieldName(FieldRef::input(n))->numeric) << "Edit" << n;
    EXPECT_FALSE(findFieldName(FieldRef::input(inputs::title))->numeric);
    EXPECT_FALSE(findFieldName(FieldRef::girderList())->numeric);
    EXPECT_FALSE(findFieldName(FieldRef::railList())->numeric);
    for (int n = 1; n <= results::count; ++n) {
        if (const FieldName *entry = findFieldName(FieldRef::result(n))) {
            EXPECT_FALSE(entry->numeric) << "Panel" << n;
        }
    }
}

struct LabelCase {
    const char *name;
    FieldRef field;
    const char *label; // tooltip and accessible name
    const char *title; // in the status line
};

void PrintTo(const LabelCase &c, std::ostream *out)
{
    *out << c.name;
}

class FieldLabel : public testing::TestWithParam<LabelCase> {};

TEST_P(FieldLabel, JoinsNameSymbolAndUnit)
{
    const LabelCase &c = GetParam();
    const FieldName *entry = findFieldName(c.field);
    EXPECT_EQ(entry ? fieldLabel(*entry) : QString(), QString::fromUtf8(c.label));
    EXPECT_EQ(fieldTitle(c.field), QString::fromUtf8(c.title));
}

INSTANTIATE_TEST_SUITE_P(
    Fields, FieldLabel,
    testing::Values(
        LabelCase{"lifted load", FieldRef::input(inputs::liftedLoad), "吊荷荷重 W [kN]", "吊荷荷重 W"},
        LabelCase{"crane weight", FieldRef::input(inputs::craneWeight), "クレーン自重 G [kN]",
                  "クレーン自重 G"},
        LabelCase{"no unit", FieldRef::input(inputs::seismicCoefficient), "地震層せん断力係数 Ci",
                  "地震層せん断力係数 Ci"},
        LabelCase{"no symbol", FieldRef::input(inputs::girderWeight), "受梁の自重 [kN/m]", "受梁の自重"},
        LabelCase{"text field", FieldRef::input(inputs::title), "タイトル", "タイトル"},
        LabelCase{"girder pick list", FieldRef::girderList(), "梁材", "梁材"},
        LabelCase{"base strength", FieldRef::coefficient(4), "基準強度 F [N/mm2]", "基準強度 F"},
        LabelCase{"combined ratio", FieldRef::result(results::stressRatio), "σx/fb+σy/ft", "σx/fb+σy/ft"},
        LabelCase{"shear stress", FieldRef::result(results::tau), "τ [kN/cm2]", "τ"},
        LabelCase{"seismic H", FieldRef::result(results::seismicH), "H' [kN]", "H'"},
        LabelCase{"judgement", FieldRef::result(results::shearJudgement), "せん断の判定", "せん断の判定"},
        LabelCase{"no field", FieldRef{}, "", ""}),
    karteno::casenames::CaseName());

} // namespace
