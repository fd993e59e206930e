/*
 * Runs the main window as a view of the session. Typing goes straight into session_.main and then
 * through refreshMarks; most commands change the session inside runCommand, whose closing
 * refreshView copies it back to the widgets, with refreshing_ set so that the copying is not taken
 * for typing. Calculating also grows the window, draws the dimension texts into picture_ and, on
 * failure, marks the field to blame until its text changes. The comparison, section, train and
 * help windows are children of this one; the other secondary windows are handed in.
 */
#include "widgets/app/mainwindow.h"

#include "core/calc/calculate.h"
#include "core/calc/failure.h"
#include "core/project/projectsession.h"
#include "core/project/recentfiles.h"
#include "core/refdata/memberpick.h"
#include "core/refdata/referencelists.h"
#include "core/report/resultsmatch.h"
#include "core/report/trainstatus.h"
#include "paint/app/fonts.h"
#include "paint/app/inputdiagram.h"
#include "widgets/app/comparisonwindow.h"
#include "widgets/app/failedfieldframe.h"
#include "widgets/app/helpwindow.h"
#include "widgets/app/mainwindowlayout.h"
#include "widgets/app/picklistbox.h"
#include "widgets/app/sectionwindow.h"
#include "widgets/app/trainwindow.h"
#include "widgets/common/messages.h"
#include "widgets/common/textroom.h"
#include "widgets/project/filecommands.h"
#include "widgets/refdata/referencewindow.h"
#include "widgets/report/reportcommand.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolButton>
#include <QWindow>

namespace karteno {

using namespace mainwindow;

namespace {

// The results that refreshResultColours turns red when they read NG; the other results keep their
// colour whatever their text.
bool isJudgement(Result field)
{
    return field == Result::deflectionJudgement || field == Result::bendingJudgement ||
           field == Result::shearJudgement;
}

} // namespace

// Both places are filled by one arg call, so text put in for %1 is not itself searched for %2.
QString aboutText()
{
    return QStringLiteral("カルテノ\nバージョン %1\n\n"
                          "天井走行クレーンの受梁と、\n"
                          "クレーンが支持柱に加える力を\n"
                          "検討する計算プログラムです。\n\n"
                          "断面選定では、許容曲げ応力度 fb を\n"
                          "次の三つの方法から選べます。\n"
                          "・チェック⑦ (fba・fbb)\n"
                          "・告示第1024号\n"
                          "・AIJ 2005\n\n"
                          "Qt %2")
        .arg(QStringLiteral(KARTENO_VERSION), QString::fromLatin1(qVersion()));
}

QString sheetWrittenMessage(const QString &path)
{
    return QStringLiteral("計算書を %1 に書き出しました。").arg(QDir::toNativeSeparators(path));
}

// The program's first version made the window in FormCreate.
MainWindow::MainWindow(Session &session, QWidget *parent) : QWidget(parent), session_(session)
{
    // The order matters: picture_ and controls_ must exist before the steps that use them, and the
    // comparison window must exist before any calculation, which asks it for its visibility
    // without a null check.
    setObjectName(controlName(Control::window));
    setWindowTitle(windowCaption(session_));
    setFont(designFont(fontPixels));
    picture_ = newDiagramPicture();
    controls_ = createMainWindowControls(*this);
    applyFieldNames();
    connectControls();
    fillRecentFilesMenu();
    createSectionWindow();
    createComparisonWindow();
    createTrainWindow();

    drawInputDiagram(picture_);
    showDiagram();
    // Writes Compact into the session too, whatever size it held, so the refreshView that follows
    // finds the size already applied.
    applyCompactSize();
    refreshView();
}

// ---- The windows it owns ---------------------------------------------------

void MainWindow::createComparisonWindow()
{
    comparisonWindow_ = new StandardsComparisonWindow(session_, this);
    comparisonWindow_->hide();
}

void MainWindow::createTrainWindow()
{
    trainWindow_ = new TrainWindow(session_, this);
    trainWindow_->hide();
    // refreshView in turn calls the train window's refresh() while that window is visible, so a
    // refresh() that sent this signal would go round in a circle.
    connect(trainWindow_, &TrainWindow::mainStateChanged, this, &MainWindow::refreshView);
}

void MainWindow::createSectionWindow()
{
    sectionWindow_ = new SectionSelectionWindow(session_, this);
    sectionWindow_->hide();
    // The pick must come first, as the calculation reads the girder from the session. Each of the
    // two runs as a command of its own, so the view is refreshed after both.
    connect(sectionWindow_, &SectionSelectionWindow::girderChosen, this, [this](int entry) {
        pickGirder(entry);
        calculate();
    });
}

// The list as the user's settings hold it now (another run of the program
// may have changed it): "&1 第1工場.ktn  /home/…/projects", the path in full
// in the tooltip.
void MainWindow::fillRecentFilesMenu()
{
    // Clearing deletes the old entries, which the menu owns, so no pointer to one may be kept
    // between two fillings.
    controls_.recentFilesMenu->clear();
    const QStringList files = loadRecentFiles();
    const QFontMetrics metrics(controls_.recentFilesMenu->font());
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString path = files.at(i);
        // Shortened before the ampersands are doubled: the width is then measured on the text as
        // it will be seen, and no doubled pair can be cut in two.
        const QString folder = metrics.elidedText(QDir::toNativeSeparators(QFileInfo(path).absolutePath()),
                                                  Qt::ElideMiddle, recentFolderWidth);
        // A single & in a menu text marks the shortcut letter and is not drawn: "R&D.ktn" has to
        // go in as "R&&D.ktn" to be read as "R&D.ktn".
        const auto shown = [](QString text) { return text.replace(u'&', QStringLiteral("&&")); };
        // The number goes in first and the two texts together in one call, so a file called
        // "50%3.ktn" keeps its %3 instead of having the folder put there.
        QAction *entry = controls_.recentFilesMenu->addAction(
            QStringLiteral("&%1 %2  %3").arg(i + 1).arg(shown(QFileInfo(path).fileName()), shown(folder)));
        entry->setObjectName(QStringLiteral("RecentFile%1").arg(i + 1));
        entry->setToolTip(QDir::toNativeSeparators(path));
        // The path is captured by value, since the list it comes from is gone when the entry is
        // clicked.
        connect(entry, &QAction::triggered, this,
                [this, path] { runCommand([this, path] { openRecentFile(*this, path); }); });
    }
    controls_.recentFilesMenu->setToolTipsVisible(true);
    controls_.recentFilesMenu->setEnabled(!files.isEmpty());
}

// The one source of the bar's height: applySize adds it to the client height and placeStatusBar
// takes it off again, so the bar's top lies exactly at the end of the designed area.
int MainWindow::statusBarHeight() const
{
    return controls_.statusBar->sizeHint().height();
}

void MainWindow::placeStatusBar()
{
    controls_.statusBar->setGeometry(0, height() - statusBarHeight(), width(), statusBarHeight());
}

// Read from the tooltip, because the message on the bar itself may have been shortened.
QString MainWindow::statusText() const
{
    return controls_.statusBar->toolTip();
}

// A long text (a deep path) is shortened in its middle to the line's width,
// never cut at its end; the tooltip holds it whole.
void MainWindow::showStatus(const QString &text)
{
    const int room = width() - 2 * statusMargin;
    controls_.statusBar->showMessage(
        controls_.statusBar->fontMetrics().elidedText(text, Qt::ElideMiddle, room));
    controls_.statusBar->setToolTip(text);
}

void MainWindow::connectControls()
{
    for (const Input field : allInputs) {
        // textEdited comes only from the user's typing, not from setText, so filling the fields in
        // refreshView does not arrive here.
        connect(inputEdit(field), &QLineEdit::textEdited, this, [this, field](const QString &typed) {
            if (refreshing_)
                return;
            QLineEdit *edit = inputEdit(field);
            // The session takes what halfWidthTyped returns for a numeric field, and the typed
            // text unchanged for any other. refreshMarks is enough afterwards, as no other field's
            // text has changed.
            session_.main.input(field) = numericInputs_[field] ? halfWidthTyped(edit, typed) : typed;
            refreshMarks();
        });
    }
    // The lists are passed by reference, so pickListTyped writes directly into the session.
    connect(controls_.girderPickBox, &PickListBox::textTyped, this,
            [this](const QString &text, int position) {
                pickListTyped(session_.main.girderPick, text, position);
            });
    connect(controls_.railPickBox, &PickListBox::textTyped, this, [this](const QString &text, int position) {
        pickListTyped(session_.main.railPick, text, position);
    });
    connectCommands();
    // Another window of the program (not a drop-down menu or list) becoming
    // active means the next activation of this window is a return to it.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *window) {
        // A null window means that no window of the program has the focus, as when the user turns
        // to another application; the flag then stays as it was.
        if (window && window != windowHandle() && window->type() != Qt::Popup &&
            window->type() != Qt::ToolTip)
            anotherWindowActiveSince_ = true;
    });
}

// What the buttons, the menus' actions, the keys, the pick lists and the
// check box run, from the layout's tables.
void MainWindow::connectCommands()
{
    // The member function pointer is copied into the connection, which therefore does not depend
    // on the table's entry. The checked state that clicked carries is dropped, as commands take no
    // argument.
    const auto onClick = [this](QAbstractButton *button, const Command &command) {
        connect(button, &QAbstractButton::clicked, this, [this, run = command.run] { (this->*run)(); });
    };
    // What an entry's handler holds decides how it is connected; an entry with none of the three
    // kinds is passed over. The check box is connected by clicked, which setChecked does not send,
    // so refreshView cannot start its command.
    for (const InputControl &entry : inputControls()) {
        if (const auto *command = std::get_if<Command>(&entry.handler))
            onClick(controls_.button(entry.button), *command);
        else if (const auto *pick = std::get_if<PickHandler>(&entry.handler))
            connect(entry.field == FieldRef::girderList() ? controls_.girderPickBox : controls_.railPickBox,
                    &PickListBox::entryPicked, this, pick->run);
        else if (const auto *click = std::get_if<CheckHandler>(&entry.handler))
            connect(controls_.wheelLoadFromTableBox, &QCheckBox::clicked, this, click->run);
    }
    // A tool button whose press holds no Command gets no connection here.
    for (const ToolButton &entry : toolButtons()) {
        if (const auto *command = std::get_if<Command>(&entry.press))
            onClick(controls_.toolButton(entry.control), *command);
    }
    for (const Action &entry : mainwindow::actions()) {
        connect(controls_.action(entry.control), &QAction::triggered, this,
                [this, run = entry.command.run] { (this->*run)(); });
    }
    // Filled anew at each opening of the file menu, so the list is not the one from the program's
    // start.
    connect(controls_.fileMenu, &QMenu::aboutToShow, this, &MainWindow::fillRecentFilesMenu);
}

// ---- The view --------------------------------------------------------------

void MainWindow::refreshView()
{
    // The old value is put back at the end, not false: a refreshView called from within another
    // one must leave the outer one's guard standing.
    const bool wasRefreshing = refreshing_;
    refreshing_ = true;
    const MainState &state = session_.main;
    for (const Input field : allInputs) {
        // Only a differing text is set, because setText moves the cursor to the end and drops the
        // selection and the undo history of the field being typed in.
        QLineEdit *edit = inputEdit(field);
        if (edit->text() != state.input(field))
            edit->setText(state.input(field));
    }
    for (const Result field : allResults) {
        QLabel *panel = resultPanel(field);
        if (panel->text() != state.result(field))
            panel->setText(state.result(field));
    }
    if (controls_.girderWebLabel->text() != state.girderWebText) {
        controls_.girderWebLabel->setText(state.girderWebText);
        fitCaption(controls_.girderWebLabel);
    }
    controls_.girderPickBox->showPickList(state.girderPick);
    controls_.railPickBox->showPickList(state.railPick);
    {
        const QSignalBlocker blocker(controls_.wheelLoadFromTableBox);
        controls_.wheelLoadFromTableBox->setChecked(state.wheelLoadFromTable);
    }
    inputEdit(Input::tableWheelLoad)->setVisible(state.tableWheelLoadShown);
    controls_.tableWheelLoadCaption->setVisible(state.tableWheelLoadCaptionShown);
    controls_.tableWheelLoadUnit->setVisible(state.tableWheelLoadUnitShown);
    // True before the first applySize, and when a command has put another size into the session;
    // otherwise the window is left at the size it has.
    if (!sizeApplied_ || state.size != appliedSize_)
        applySize(state.size);
    // Must come after the result panels are filled, since the colours are chosen from the text the
    // panels show.
    refreshMarks();
    refreshing_ = wasRefreshing;
}

// The part of the view that depends on the state as a whole: title, stale line, colours, train
// mark. It runs on each keystroke in an input, without touching the fields' texts.
void MainWindow::refreshMarks()
{
    // If Calculate failed on "0", typing "05" takes the frame away; going back to "0" does not
    // bring it back, since the field is forgotten by then.
    if (!failedField_.isNone() && fieldText(failedField_) != failedFieldText_)
        forgetFailedField();
    setWindowTitle(windowCaption(session_));
    const ResultsNotice notice = resultsNotice(session_);
    const bool stale = notice != ResultsNotice::none;
    if (stale)
        controls_.staleLine->setText(notice == ResultsNotice::calculateFailed ? failedLineText
                                                                              : staleLineText);
    controls_.staleLine->setVisible(stale);
    refreshResultColours(stale);
    refreshTrainMark(stale);
    // An open 移動荷重 follows the inputs and the calculation.
    if (trainWindow_ && trainWindow_->isVisible())
        trainWindow_->refresh();
}

// No value from trainMark() means that there is no verdict to show. Stale results get the stale
// colour whether they passed or not, so red is kept for an NG that still holds.
void MainWindow::refreshTrainMark(bool stale)
{
    QLabel *mark = controls_.trainMark;
    const std::optional<bool> passes = trainMark(session_);
    mark->setVisible(passes.has_value());
    if (passes) {
        mark->setText(trainMarkText(*passes));
        setTextColour(mark, stale ? staleOnWhite : *passes ? QColor(Qt::black) : ngRed);
    }
    QLabel *line = controls_.staleLine;
    // The stale line gives way to the mark while its right end stays put. With the mark at 100, 60
    // wide, a gap of 10 and the line at 100, 300 wide, left is 170 and the width 100 + 300 - 170 =
    // 230: the end stays at 400. Without the mark the same sum gives back 100 and 300.
    const int left = passes ? mark->x() + mark->width() + staleLineGap : mark->x();
    line->setGeometry(left, line->y(), line->x() + line->width() - left, line->height());
}

// Staleness is tested before the judgement, so an NG that no longer belongs to the inputs is shown
// in the stale colour, not in red.
void MainWindow::refreshResultColours(bool stale)
{
    for (const Result field : allResults) {
        QLabel *panel = resultPanel(field);
        QColor text = isSignField(field) ? QColor(Qt::white) : QColor(Qt::black);
        if (stale)
            text = isSignField(field) ? staleOnTeal : staleOnWhite;
        else if (isJudgement(field) && panel->text() == QStringLiteral("NG"))
            text = ngRed;
        // Skips panels that already have their colour, as this runs with each keystroke.
        if (panel->palette().color(QPalette::WindowText) != text)
            setTextColour(panel, text);
    }
}

// Only the pointers are stored; this call takes no ownership. Until it is made, the commands that
// show these windows do nothing if the pointers are null, which showSecondary checks.
void MainWindow::setSecondaryWindows(QWidget *dataEditor, QWidget *craneWeightWindow,
                                     QWidget *wheelLoadWindow)
{
    dataEditor_ = dataEditor;
    craneWeightWindow_ = craneWeightWindow;
    wheelLoadWindow_ = wheelLoadWindow;
}

// The size is the designed client area with the status line below it on
// every system, Windows included, never an outer size: the frames differ from
// one Windows to the next, and at a display scale above 100 % outer pixel
// sizes would cut the result area.
void MainWindow::applySize(WindowSize size)
{
    const int client = size == WindowSize::Expanded ? expandedClientHeight : compactClientHeight;
    resize(clientWidth, client + statusBarHeight());
    placeStatusBar(); // a hidden window gets its resize event only when shown
    // Recorded both here and in the session, so that the next refreshView sees no difference and
    // does not resize again.
    appliedSize_ = size;
    sizeApplied_ = true;
    session_.main.size = size;
    keepFrameOnScreen();
}

// The expanded window is more than twice as high as the compact one, which
// the system may have placed low (Windows centres it): where its frame would
// pass the lower edge of the screen's free area, the window is moved up so
// that the result area shows whole, but never above the free area's top.
void MainWindow::keepFrameOnScreen()
{
    const QScreen *shownOn = screen();
    // A window not yet shown has no real frame to measure.
    if (!isVisible() || !shownOn)
        return;
    const QRect free = shownOn->availableGeometry();
    const QRect frame = frameGeometry();
    // The smaller of the overshoot below and the room above. With a free area from 0 to 1039, a
    // frame from 300 to 1239 moves up by 200; one from 100 to 1239 moves by only 100, and its
    // lower end stays outside. Zero or less means no move.
    const int up = std::min(frame.bottom() - free.bottom(), frame.top() - free.top());
    if (up > 0)
        move(frame.left(), frame.top() - up);
}

void MainWindow::applyCompactSize()
{
    applySize(WindowSize::Compact);
}

void MainWindow::applyExpandedSize()
{
    applySize(WindowSize::Expanded);
}

int MainWindow::outerHeight() const
{
    return frameGeometry().height();
}

// Raising and activating matter for a window that is already open behind another one, where show()
// alone changes nothing. A null window is ignored.
void MainWindow::showSecondary(QWidget *window)
{
    if (!window)
        return;
    window->show();
    window->raise();
    window->activateWindow();
}

void MainWindow::showWheelLoadWindow()
{
    showSecondary(wheelLoadWindow_);
}

// The refresh follows even when the body returned early, so a command has only to change the
// session and need not update the widgets itself.
void MainWindow::runCommand(const std::function<void()> &body)
{
    runGuarded(this, body);
    refreshView();
}

// ---- The diagram -------------------------------------------------------------

void MainWindow::showDiagram()
{
    // The label gets a pixmap made at this moment: whatever is drawn into picture_ later appears
    // only after another call.
    controls_.diagram->setPixmap(QPixmap::fromImage(transparentDiagram(picture_)));
}

void MainWindow::redrawInputDiagram()
{
    drawInputDiagram(picture_);
    // The fresh sketch carries no dimension texts, so the session's list is emptied with it; the
    // next successful calculation draws them again.
    session_.main.dimensionTexts.clear();
    showDiagram();
}

bool MainWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate) {
        // The first showing and every return from another of the program's
        // windows or dialogs draw the sketch afresh; a return from another
        // application straight to this window does not.
        if (!everActivated_ || anotherWindowActiveSince_)
            runGuarded(this, [this] { (this->*activation().run)(); });
        // Example: a dialog sets the second flag, its closing activates this window and the sketch
        // is redrawn, then the flag is cleared. Coming back from another application afterwards
        // finds nothing to redraw.
        everActivated_ = true;
        anotherWindowActiveSince_ = false;
    }
    return QWidget::event(event);
}

// ---- The commands ----------------------------------------------------------

void MainWindow::showCraneWeightTable()
{
    runGuarded(this, [this] { showSecondary(craneWeightWindow_); });
}

void MainWindow::showDataEditor()
{
    runGuarded(this, [this] { showSecondary(dataEditor_); });
}

void MainWindow::calculate()
{
    runCommand([this] { calculateAndShow(); });
}

// Tells printSheet whether there is a result to print. On success the result panels are not yet
// updated: the caller has to see to refreshView, which runCommand does at its end.
bool MainWindow::calculateAndShow()
{
    applyExpandedSize();
    forgetFailedField();
    // Needed besides forgetFailedField, which leaves the status line alone when no field was
    // marked, as after a failure that only the status line named.
    showStatus(QString());
    const CalculateResult result = runCalculate(session_);
    // An open comparison follows the calculation it compares.
    if (comparisonWindow_->isVisible())
        comparisonWindow_->refresh();
    if (result) {
        drawDimensionTexts(picture_, session_.main.dimensionTexts, font());
        showDiagram();
    } else {
        // Done before the message, which would otherwise stand in front of fields still showing
        // the state before the calculation.
        refreshView();
        showInformation(this, calculateFailureMessage(result.failure).lines());
        pointAtFailedField(result.failure);
    }
    return result.succeeded;
}

// After the message: the field that caused the failure has the focus and a
// red frame, and the status line names it with its text (the message's
// second line). A coefficient line is the data editor's: the status line
// alone names it. A field of the train, but for the main window's L, a and
// P, is the window 移動荷重's.
void MainWindow::pointAtFailedField(const CalculateFailure &failure)
{
    showStatus(calculateFailureText(failure));
    // Both conditions on the field are needed: a train failure that names one of the main window's
    // fields goes on to the marking below.
    if (failure.kind == CalculateFailureKind::train && failure.field.isNone() &&
        failure.train.field != TrainField::none) {
        // A field of the train's own window: the window opens on it.
        showSecondary(trainWindow_);
        trainWindow_->pointAtFailedField(failure.train.field);
        return;
    }
    QWidget *control = mainWindowControl(failure.field);
    // A field without a control here, or with one hidden at the moment, gets neither frame nor
    // focus; the status line already names it.
    if (!control || !control->isVisible())
        return;
    failedField_ = failure.field;
    // The text to compare with: refreshMarks drops the mark as soon as the field reads otherwise.
    failedFieldText_ = fieldText(failure.field);
    controls_.failedFieldFrame->surround(control);
    control->setFocus(Qt::OtherFocusReason);
    // With the whole text selected, the next key typed replaces the wrong value.
    if (auto *line = qobject_cast<QLineEdit *>(control))
        line->selectAll();
}

void MainWindow::forgetFailedField()
{
    if (failedField_.isNone())
        return;
    failedField_ = FieldRef{};
    controls_.failedFieldFrame->hide();
    showStatus(QString());
}

// Returns null for a kind of field that has no control in this window, so each caller has to test
// the pointer.
QWidget *MainWindow::mainWindowControl(FieldRef field) const
{
    switch (field.kind()) {
    case FieldKind::input: return inputEdit(field.inputField());
    case FieldKind::result: return resultPanel(field.resultField());
    case FieldKind::girderList: return controls_.girderPickBox;
    case FieldKind::railList: return controls_.railPickBox;
    case FieldKind::tableBox: return controls_.wheelLoadFromTableBox;
    default: return nullptr;
    }
}

// Reads the session, not the widgets, and turns the check box into a word so that its change can
// be compared like a text. A result field gives an empty text each time, so a mark on one stays
// until the next calculation.
QString MainWindow::fieldText(FieldRef field) const
{
    const MainState &state = session_.main;
    switch (field.kind()) {
    case FieldKind::input: return state.input(field.inputField());
    case FieldKind::girderList: return state.girderPick.text;
    case FieldKind::railList: return state.railPick.text;
    case FieldKind::tableBox: return state.wheelLoadFromTable ? QStringLiteral("on") : QStringLiteral("off");
    default: return {};
    }
}

// Every field of the window named as the field table names it; the numeric
// inputs take half-width digits.
void MainWindow::applyFieldNames()
{
    for (const FieldName &field : fieldNames()) {
        QWidget *control = mainWindowControl(field.field);
        // The table may name fields that this window does not have.
        if (!control)
            continue;
        applyFieldName(control, field);
        // Remembered for the typing handler, which looks here to decide whether to convert the
        // digits.
        if (field.field.kind() == FieldKind::input)
            numericInputs_[field.field.inputField()] = field.numeric;
    }
}

void MainWindow::printSheet()
{
    runCommand([this] {
        // Results that are not current must be calculated first. Any answer but calculate ends the
        // command, and so does a failed calculation, which has already shown its message.
        if (const SheetResults results = sheetResults(session_); results != SheetResults::current) {
            if (ask(this, Question::calculateFirst, calculateFirstQuestion(results)) != Answer::calculate)
                return;
            if (!calculateAndShow())
                return;
            // Brings the new results into the panels before the output starts, instead of only
            // when the command ends.
            refreshView();
        }
        // Without a returned path the status line stays as it is.
        if (const std::optional<QString> written = outputSheet(this, session_))
            showStatus(sheetWrittenMessage(*written));
    });
}

void MainWindow::newProject()
{
    // The namespace is needed in this command and its neighbours: the bare name would find the
    // member function itself, not the free function that does the work.
    runCommand([this] { karteno::newProject(*this); });
}

void MainWindow::openProject()
{
    runCommand([this] { karteno::openProject(*this); });
}

void MainWindow::saveProject()
{
    runCommand([this] { karteno::saveProject(*this); });
}

void MainWindow::saveProjectAs()
{
    runCommand([this] { karteno::saveProjectAs(*this); });
}

void MainWindow::showSectionSelection()
{
    runGuarded(this, [this] {
        // When recompute() returns false the window is not brought up.
        if (sectionWindow_->recompute())
            showSecondary(sectionWindow_);
    });
}

void MainWindow::showStandardsComparison()
{
    runGuarded(this, [this] {
        // A hidden comparison is not kept up to date by calculateAndShow, so it is refreshed
        // before it is shown.
        comparisonWindow_->refresh();
        showSecondary(comparisonWindow_);
    });
}

void MainWindow::showTrainWindow()
{
    runGuarded(this, [this] { showSecondary(trainWindow_); });
}

// Resets the inputs together with the design case and the results; the widgets follow in
// runCommand's refresh, but an open comparison has to be told here.
void MainWindow::clearForm()
{
    runCommand([this] {
        applyCompactSize();
        resetInputs(session_.main, session_.designCase);
        clearResultFields(session_.main);
        if (comparisonWindow_->isVisible())
            comparisonWindow_->refresh();
    });
}

void MainWindow::copyDiagram()
{
    // Copies picture_ as it stands, with the dimension texts if a calculation has drawn them, and
    // not the transparent form shown in the window.
    runGuarded(this, [this] { QGuiApplication::clipboard()->setImage(picture_); });
}

void MainWindow::takeWheelLoadFromTable(bool checked)
{
    runCommand([this, checked] {
        // The return value decides whether the wheel load window opens. The view is refreshed
        // first, so that the main window already shows the new choice behind it.
        if (setWheelLoadFromTable(session_.main, checked)) {
            refreshView();
            showWheelLoadWindow();
        }
    });
}

// Serves both the pick list and the section window's choice; the position is an entry of the
// girder list.
void MainWindow::pickGirder(int position)
{
    runCommand([this, position] {
        karteno::pickGirder(session_.startDirectory, session_.lists, session_.main, session_.designCase,
                            position);
    });
}

void MainWindow::pickRail(int position)
{
    runCommand([this, position] {
        karteno::pickRail(session_.startDirectory, session_.lists, session_.main, session_.designCase,
                          position);
    });
}

void MainWindow::pickListTyped(PickList &pick, const QString &text, int position)
{
    // While refreshView fills the boxes, a text they report is no typing; taking it would write it
    // back and start another refresh.
    if (refreshing_)
        return;
    pick.index = position;
    pick.text = text;
    refreshView();
}

// Made at the first call and then reused, so its size and place last between two openings; as a
// child of this window it is deleted with it.
HelpWindow *MainWindow::helpWindow()
{
    if (!helpWindow_)
        helpWindow_ = new HelpWindow(this);
    return helpWindow_;
}

void MainWindow::showHelp()
{
    // showPage throws Failure when the page cannot be read, so the call has to stay inside
    // runGuarded.
    runGuarded(this,
               [this] { helpWindow()->showPage(referencePath(session_.startDirectory, helpPagePath)); });
}

void MainWindow::showAbout()
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("バージョン情報"), aboutText(), QMessageBox::Ok,
                    this);
    box.setObjectName(controlName(Control::aboutBox));
    box.setIconPixmap(QApplication::windowIcon().pixmap(aboutIconPixels, aboutIconPixels));
    // Blocks until the box is closed, which is why the box can live on the stack.
    box.exec();
}

void MainWindow::exitProgram()
{
    // Goes through closeEvent, so leaving by the menu asks about unsaved work just as the window's
    // close button does.
    close();
}

// Band and status bar are placed by hand: the band takes the new width and keeps its height, the
// bar moves to the new lower edge.
void MainWindow::resizeEvent(QResizeEvent *event)
{
    controls_.band->resize(width(), controls_.band->height());
    placeStatusBar();
    QWidget::resizeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Closing the main window (or 終了) ends the program with its hidden
    // windows, once unsaved work was saved or given up.
    if (!maySetWorkAside(*this)) {
        event->ignore();
        return;
    }
    event->accept();
    // Only tells the event loop to end; the code after the call, and the handlers still on the
    // stack, run to their end first.
    QCoreApplication::exit(0);
}

} // namespace karteno
