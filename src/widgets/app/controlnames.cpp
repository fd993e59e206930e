/*
 * Maps the main window's controls and captions to their object names and back to full lists. Each
 * enum has one table, built on the first call and kept until the program ends; the two controlName
 * overloads look a name up in it, and allControls and allCaptions hand out its keys. The main
 * window sets its own object name from here, so a changed string changes what a search by name
 * finds.
 */
#include "widgets/app/controlnames.h"

#include "widgets/common/nametable.h"

using namespace Qt::StringLiterals;

namespace karteno {
namespace {

// Built inside the function rather than as a global, so that it is ready whenever the first caller
// comes, even during the start of another source file. The reference stays valid for the rest of
// the run.
const NameTable<Control> &controlTable()
{
    // The order is that of the enum and is what allControls() returns. The numbers in the names
    // follow no such order: resultArea is Shape3 and stands before sigmaXBar, which is Shape1.
    static const NameTable<Control> table{
        {Control::window, u"Form1"_s},
        {Control::band, u"Panel5"_s},
        {Control::toolBar, u"ToolBar1"_s},
        {Control::fileMenuButton, u"ToolButton1"_s},
        {Control::helpMenuButton, u"ToolButton2"_s},
        {Control::sectionButton, u"ToolButton3"_s},
        {Control::comparisonButton, u"ToolButton4"_s},
        {Control::trainButton, u"ToolButton5"_s},
        {Control::actionList, u"ActionList1"_s},
        {Control::fileMenu, u"PopupMenu1"_s},
        {Control::helpMenu, u"PopupMenu2"_s},
        {Control::recentFilesMenu, u"RecentFilesMenu"_s},
        {Control::newAction, u"NewAction"_s},
        {Control::openAction, u"OpenAction"_s},
        {Control::saveAction, u"SaveAction"_s},
        {Control::saveAsAction, u"SaveAsAction"_s},
        {Control::reportAction, u"RpAction"_s},
        {Control::exitAction, u"ExitAction"_s},
        {Control::helpAction, u"HelpActiom"_s}, // so spelt since the first version
        {Control::aboutAction, u"AboutAction"_s},
        {Control::calculateAction, u"CalculateAction"_s},
        {Control::diagram, u"Image1"_s},
        {Control::craneWeightTableButton, u"Button1"_s},
        {Control::dataEditorButton, u"Button2"_s},
        {Control::calculateButton, u"Button3"_s},
        {Control::clearButton, u"Button4"_s},
        {Control::copyButton, u"Button5"_s},
        {Control::resultArea, u"Shape3"_s},
        {Control::sigmaXBar, u"Shape1"_s},
        {Control::sigmaYBar, u"Shape2"_s},
        {Control::staleLine, u"StaleLine"_s},
        {Control::trainMark, u"TrainMark"_s},
        {Control::statusBar, u"StatusBar1"_s},
        {Control::failedFieldFrame, u"FailedFieldFrame"_s},
        {Control::aboutBox, u"AboutBox"_s},
    };
    return table;
}

// Kept apart from controlTable() because Caption is a type of its own; the argument's type alone
// decides which table controlName reads.
const NameTable<Caption> &captionTable()
{
    // Sorted by label number, not by the enum: after tableWheelLoad (Label12) comes
    // wheelLoadHeading (Label13), while the enum goes on with hookApproachUnit (Label25). A new
    // caption needs a row here as well as its enum value.
    static const NameTable<Caption> table{
        {Caption::craneWeight, u"Label1"_s},
        {Caption::hoistWeight, u"Label2"_s},
        {Caption::liftedLoad, u"Label3"_s},
        {Caption::girderSpanName, u"Label4"_s},
        {Caption::craneSpanName, u"Label5"_s},
        {Caption::wheelBase, u"Label6"_s},
        {Caption::hookApproach, u"Label7"_s},
        {Caption::craneSpan, u"Label8"_s},
        {Caption::girderSpan, u"Label9"_s},
        {Caption::railWeightUnit, u"Label10"_s},
        {Caption::girderWeightUnit, u"Label11"_s},
        {Caption::tableWheelLoad, u"Label12"_s},
        {Caption::wheelLoadHeading, u"Label13"_s},
        {Caption::movingLoadHeading, u"Label14"_s},
        {Caption::columnForceHeadings, u"Label15"_s},
        {Caption::seismicHeading, u"Label16"_s},
        {Caption::deflectionHeading, u"Label17"_s},
        {Caption::sectionHeading, u"Label18"_s},
        {Caption::wheelLoads, u"Label19"_s},
        {Caption::movingLoads, u"Label20"_s},
        {Caption::lateralForces, u"Label21"_s},
        {Caption::seismicForces, u"Label22"_s},
        {Caption::deflection, u"Label23"_s},
        {Caption::bending, u"Label24"_s},
        {Caption::hookApproachUnit, u"Label25"_s},
        {Caption::hoistWeightUnit, u"Label26"_s},
        {Caption::seismicCoefficient, u"Label27"_s},
        {Caption::liftedLoadUnit, u"Label28"_s},
        {Caption::loadBracket, u"Label29"_s},
        {Caption::hoistLoad, u"Label30"_s},
        {Caption::resultHeading, u"Label31"_s},
        {Caption::tableWheelLoadUnit, u"Label32"_s},
        {Caption::wheelBaseLegend, u"Label33"_s},
        {Caption::hookApproachLegend, u"Label34"_s},
        {Caption::inputHeading, u"Label35"_s},
        {Caption::bucklingLength, u"Label36"_s},
        {Caption::bucklingLengthLegend, u"Label37"_s},
        {Caption::shear, u"Label38"_s},
        {Caption::brakingForces, u"Label39"_s},
        {Caption::girderWeb, u"Label40"_s},
        {Caption::title, u"Label66"_s},
    };
    return table;
}

} // namespace

QString controlName(Control control)
{
    return controlTable().nameOf(control);
}

QString controlName(Caption caption)
{
    return captionTable().nameOf(caption);
}

// Not each entry is a widget that exists all the time: aboutBox names a message box that lives
// only while showAbout() runs.
const std::vector<Control> &allControls()
{
    return controlTable().names();
}

// A reference into the static table, so callers may keep it without copying.
const std::vector<Caption> &allCaptions()
{
    return captionTable().names();
}

} // namespace karteno
