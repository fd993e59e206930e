#include "core/calc/controlnames.h"
#include "core/calc/fieldnames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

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
}

// The typed names keep the numbers of the captions they stand for.
TEST(ControlNames, CaptionsAreTheLabelsOfTheirNumbers)
{
    std::set<QString> names;
    for (const Caption caption : allCaptions()) {
        EXPECT_EQ(controlName(caption), u"Label%1"_s.arg(static_cast<int>(caption)));
        EXPECT_TRUE(names.insert(controlName(caption)).second) << static_cast<int>(caption);
    }
    // Every one of Label1 to Label40, and the title's caption Label66.
    for (int n = 1; n <= 40; ++n)
        EXPECT_EQ(names.count(u"Label%1"_s.arg(n)), 1u) << n;
    EXPECT_EQ(names.count(u"Label66"_s), 1u);
    EXPECT_EQ(names.size(), 41u);
    EXPECT_EQ(controlName(Caption::girderWeb), u"Label40"_s);
}

TEST(ControlNames, EveryHandlerOnceWithItsOriginalName)
{
    std::set<std::tuple<QString, QString, QString>> originals;
    std::set<std::pair<QString, QString>> handlers;
    for (const HandlerName &entry : handlerNames()) {
        EXPECT_TRUE(entry.window == u"Form1"_s || entry.window == u"Form2"_s || entry.window == u"Form3"_s ||
                    entry.window == u"Form4"_s)
            << entry.window.toStdString();
        EXPECT_FALSE(entry.original.isEmpty());
        EXPECT_FALSE(entry.handler.isEmpty()) << entry.original.toStdString();
        EXPECT_TRUE(originals.insert({entry.window, entry.control, entry.original}).second)
            << entry.window.toStdString() << ' ' << entry.original.toStdString();
        // One function for one handler of a window.
        EXPECT_TRUE(handlers.insert({entry.window, entry.handler}).second) << entry.handler.toStdString();
        // A control's handler was named after the control.
        const bool namedAfterControl =
            entry.control.startsWith(u"Button"_s) || entry.control.startsWith(u"ComboBox"_s) ||
            entry.control.startsWith(u"CheckBox"_s) || entry.control.startsWith(u"StringGrid"_s);
        if (namedAfterControl) {
            EXPECT_TRUE(entry.original.startsWith(entry.control)) << entry.original.toStdString();
        }
        if (entry.control.endsWith(u"Action"_s) || entry.control == u"HelpActiom"_s) {
            EXPECT_EQ(entry.original, entry.control + u"Execute"_s);
        }
    }
    // Every button, action and pick list of the main window has its row.
    for (const Control control :
         {Control::craneWeightTableButton, Control::dataEditorButton, Control::calculateButton,
          Control::clearButton, Control::copyButton, Control::newAction, Control::openAction,
          Control::saveAction, Control::saveAsAction, Control::reportAction, Control::exitAction,
          Control::helpAction, Control::aboutAction, Control::sectionButton, Control::comparisonButton}) {
        const QString name = controlName(control);
        EXPECT_TRUE(std::any_of(handlerNames().begin(), handlerNames().end(), [&](const HandlerName &entry) {
            return entry.window == u"Form1"_s && entry.control == name;
        })) << name.toStdString();
    }
    for (const FieldRef field : {FieldRef::girderList(), FieldRef::railList(), FieldRef::tableBox()}) {
        const QString name = controlName(field);
        EXPECT_TRUE(std::any_of(handlerNames().begin(), handlerNames().end(), [&](const HandlerName &entry) {
            return entry.control == name;
        })) << name.toStdString();
    }
}
