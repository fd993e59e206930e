#include "core/calc/fieldnames.h"
#include "widgets/app/controlnames.h"

#include <gtest/gtest.h>

#include <set>

using namespace karteno;
using namespace Qt::StringLiterals;

namespace {

// The object names of the main window's fields (core/calc/fieldnames.h).
std::set<QString> fieldObjectNames()
{
    std::set<QString> names;
    for (const FieldName &entry : fieldNames())
        if (entry.field.kind() != FieldKind::coefficient)
            names.insert(entry.objectName);
    return names;
}

} // namespace

TEST(ControlNames, NameEveryControlOnceAndNoField)
{
    const std::set<QString> fields = fieldObjectNames();
    std::set<QString> names;
    for (const Control control : allControls()) {
        const QString name = controlName(control);
        EXPECT_FALSE(name.isEmpty()) << static_cast<int>(control);
        EXPECT_TRUE(names.insert(name).second) << name.toStdString();
        EXPECT_EQ(fields.count(name), 0u) << name.toStdString();
    }
    // Every value of the type, the last being aboutBox.
    EXPECT_EQ(names.size(), static_cast<std::size_t>(Control::aboutBox) + 1);
    EXPECT_EQ(controlName(Control::calculateButton), u"Button3"_s);
    EXPECT_EQ(controlName(Control::helpAction), u"HelpActiom"_s); // so spelt since the first version
    EXPECT_EQ(controlName(Control::reportAction), u"RpAction"_s);
    EXPECT_EQ(controlName(Control::sigmaXBar), u"Shape1"_s);
    EXPECT_EQ(controlName(Control::band), u"Panel5"_s); // a panel among the results that shows none
}

// The captions are Label1 to Label40 and the title's Label66, each once:
// the names are the contract, the typed names stand for them.
TEST(ControlNames, CaptionsAreTheLabelsOfTheWindow)
{
    std::set<QString> names;
    for (const Caption caption : allCaptions())
        EXPECT_TRUE(names.insert(controlName(caption)).second) << controlName(caption).toStdString();
    for (int n = 1; n <= 40; ++n)
        EXPECT_EQ(names.count(u"Label%1"_s.arg(n)), 1u) << n;
    EXPECT_EQ(names.count(u"Label66"_s), 1u);
    EXPECT_EQ(names.size(), 41u);
    // Every value of the type, the last being brakingForces.
    EXPECT_EQ(allCaptions().size(), static_cast<std::size_t>(Caption::brakingForces) + 1);
    EXPECT_EQ(controlName(Caption::craneWeight), u"Label1"_s);
    EXPECT_EQ(controlName(Caption::resultHeading), u"Label31"_s);
    EXPECT_EQ(controlName(Caption::girderWeb), u"Label40"_s);
    EXPECT_EQ(controlName(Caption::title), u"Label66"_s);
}
