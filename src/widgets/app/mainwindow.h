#pragma once

#include "core/app/session.h"
#include "core/calc/calculate.h"
#include "widgets/app/mainwindowcontrols.h"
#include "widgets/project/filecommands.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;

namespace karteno {

class HelpWindow;
class SectionSelectionWindow;
class StandardsComparisonWindow;
class TrainWindow;

// The text of the About box: the program's name, version and purpose, the
// three methods of 断面選定, and the Qt version it runs on; its lines are
// broken between words.
QString aboutText();

// The status line after the sheet was written to a file.
QString sheetWrittenMessage(const QString &path);

// The main window. It is a view of session.main: every edit of a control is
// written into the state at once, every engine call changes the session, and
// refreshView() then puts the state back into the controls. The controls are
// made as the window's layout (widgets/app/mainwindowlayout.h) places them and named
// as they have always been (Edit1, Panel17, ComboBox1, Button3...), by the
// tables of core/calc/fieldnames.h and widgets/app/controlnames.h.
// The caption names the project and marks unsaved work; the result area
// greys its results and says so while they do not belong to the inputs, and
// shows NG in red; a status line below the window tells what a command did.
class MainWindow : public QWidget, public ProjectWindow {
    Q_OBJECT
public:
    explicit MainWindow(Session &session, QWidget *parent = nullptr);

    Session &session() override { return session_; }
    QWidget *dialogParent() override { return this; }

    // Puts the session's state into every control (texts, pick lists, check
    // box, visibility, and the size when the state asks for the other one).
    void refreshView() override;

    // The data editor, the crane self-weight table and the maximum wheel
    // load table, created hidden after the main window.
    void setSecondaryWindows(QWidget *dataEditor, QWidget *craneWeightWindow, QWidget *wheelLoadWindow);

    // The two window sizes: compact shows the input area down to the button
    // row and hides the result area, expanded shows the whole client area.
    // Each sets the real window and session.main.size.
    void applyCompactSize() override;
    void applyExpandedSize() override;

    // The outer height of the window, frame and caption included.
    int outerHeight() const override;

    // Shows the maximum wheel load table in front (nothing when it is absent).
    void showWheelLoadWindow() override;

    // The status line's text, whole (a long one is shown shortened).
    QString statusText() const;
    void showStatus(const QString &text) override;

    // The help window, created at the first Help.
    HelpWindow *helpWindow();

    // The picture of Image1 (the input diagram as Copy puts it on the
    // clipboard) and its fresh drawing, which wipes the dimension texts.
    const QImage &diagramPicture() const { return picture_; }
    void redrawInputDiagram();

    // The commands of the window's buttons, menus and keys. Each shows its
    // failure in the standard error box; the layout's tables
    // (widgets/app/mainwindowlayout.h) connect them and name the original
    // handler of each.
    void showCraneWeightTable(); // 表より
    void showDataEditor();       // ﾃﾞｰﾀ編集
    void calculate();            // 計算
    // クリア: the compact size, the inputs and results emptied, nothing
    // picked, the check box off; the design case stays.
    void clearForm();
    void copyDiagram(); // コピー: the diagram onto the clipboard
    // The check box 最大車輪圧を表より求める場合: on shows the field of P and
    // the maximum wheel load table, off hides the field.
    void takeWheelLoadFromTable(bool checked);
    // An entry picked in the girder or the rail list.
    void pickGirder(int position);
    void pickRail(int position);
    void newProject();
    void openProject();
    void saveProject();
    void saveProjectAs();
    // 印刷 (RpAction): with results that do not belong to the inputs, asks
    // 計算してから出力 / キャンセル first, and goes on to the output only
    // when that calculation succeeded.
    void printSheet();
    void exitProgram();
    void showHelp();
    void showAbout();
    void showSectionSelection();    // 断面選定
    void showStandardsComparison(); // 規準比較
    void showTrainWindow();         // 移動荷重

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void connectControls();
    void connectCommands();
    void createSectionWindow();
    void createComparisonWindow();
    void createTrainWindow();
    void fillRecentFilesMenu();

    QLineEdit *inputEdit(Input field) const { return controls_.edit(field); }
    QLabel *resultPanel(Result field) const { return controls_.panel(field); }

    void applySize(WindowSize size);
    void keepFrameOnScreen();
    int statusBarHeight() const;
    void placeStatusBar();
    // The caption, the stale mark and the judgement colours, from the session.
    void refreshMarks();
    void refreshResultColours(bool stale);
    // 移動荷重：OK / NG beside 計算結果, greyed with the results; the stale
    // line starts after it.
    void refreshTrainMark(bool stale);
    // 計算: true when Calculate succeeded.
    bool calculateAndShow();
    void pointAtFailedField(const CalculateFailure &failure);
    void forgetFailedField();
    // The control of a field of the main window (nullptr for another).
    QWidget *mainWindowControl(FieldRef field) const;
    // The text a field of the main window holds in the state.
    QString fieldText(FieldRef field) const;
    void applyFieldNames();
    // Text typed into a pick list that stands for the entry at `position`
    // (-1: none) goes into the state as typed.
    void pickListTyped(PickList &pick, const QString &text, int position);
    void runCommand(const std::function<void()> &body);
    void showSecondary(QWidget *window);
    void showDiagram();

    Session &session_;
    QPointer<QWidget> dataEditor_;
    QPointer<QWidget> craneWeightWindow_;
    QPointer<QWidget> wheelLoadWindow_;

    MainWindowControls controls_;
    SectionSelectionWindow *sectionWindow_ = nullptr;
    StandardsComparisonWindow *comparisonWindow_ = nullptr;
    TrainWindow *trainWindow_ = nullptr;
    HelpWindow *helpWindow_ = nullptr;
    // The field that made the last Calculate fail and the text it held then:
    // its frame and the status line go once it holds another text.
    FieldRef failedField_;
    QString failedFieldText_;
    // The inputs that take numbers.
    ByField<Input, bool, inputCount> numericInputs_;

    QImage picture_;
    bool refreshing_ = false;
    WindowSize appliedSize_ = WindowSize::Compact;
    bool sizeApplied_ = false;
    // The diagram is drawn afresh when the window becomes the program's
    // active window: first, and whenever another of its windows was active
    // since (not when it comes back from another application).
    bool everActivated_ = false;
    bool anotherWindowActiveSince_ = false;
};

} // namespace karteno
