#pragma once

#include "core/calc/fieldnames.h"
#include "widgets/app/controlnames.h"

#include <map>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStatusBar;
class QToolButton;
class QWidget;

namespace karteno {

class CaptionLabel;
class FailedFieldFrame;
class PickListBox;

// The controls of the main window, made as its layout (widgets/app/mainwindowlayout.h)
// places them: named, at their places, in their colours, stacked and in
// their tab order, every one owned by the window. The window connects them
// to what they do.
struct MainWindowControls {
    QLineEdit *edit(Input field) const { return inputEdits[field]; }
    QLabel *panel(Result field) const { return resultPanels[field]; }
    QPushButton *button(Control control) const { return buttons.at(control); }
    QToolButton *toolButton(Control control) const { return toolButtons.at(control); }
    QAction *action(Control control) const { return actions.at(control); }

    ByField<Input, QLineEdit *, inputCount> inputEdits;
    ByField<Result, QLabel *, resultCount> resultPanels;
    PickListBox *girderPickBox = nullptr;
    PickListBox *railPickBox = nullptr;
    QCheckBox *wheelLoadFromTableBox = nullptr;
    std::map<Control, QPushButton *> buttons;
    std::map<Control, QToolButton *> toolButtons;
    std::map<Control, QAction *> actions;

    QLabel *band = nullptr;                        // behind the toolbar and the title
    QLabel *diagram = nullptr;                     // shows the input diagram
    QLabel *girderWebLabel = nullptr;              // the picked girder's web height and thickness
    CaptionLabel *tableWheelLoadCaption = nullptr; // "P … kN" before the field of P
    QLabel *tableWheelLoadUnit = nullptr;          // "kN" after it
    QMenu *fileMenu = nullptr;
    QMenu *recentFilesMenu = nullptr;
    QLabel *staleLine = nullptr;
    QLabel *trainMark = nullptr; // 移動荷重：OK / NG
    QStatusBar *statusBar = nullptr;
    FailedFieldFrame *failedFieldFrame = nullptr;
};

// Makes every control of the main window as children of `window`, which has
// its design font already.
MainWindowControls createMainWindowControls(QWidget &window);

// Makes a caption as wide as its text and a caption's height.
void fitCaption(QLabel *label);

} // namespace karteno
