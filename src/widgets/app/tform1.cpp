#include "app/tform1.h"

#include "app/comparisonwindow.h"
#include "app/failedfieldframe.h"
#include "app/fonts.h"
#include "app/helpwindow.h"
#include "app/inputdiagram.h"
#include "app/mainwindowlayout.h"
#include "app/picklistbox.h"
#include "app/sectionwindow.h"
#include "app/sessionmarks.h"
#include "calc/calculate.h"
#include "calc/failure.h"
#include "common/messages.h"
#include "common/textroom.h"
#include "project/filecommands.h"
#include "project/projectsession.h"
#include "project/recentfiles.h"
#include "refdata/memberpick.h"
#include "refdata/referencelists.h"
#include "refdata/referencewindow.h"
#include "report/reportcommand.h"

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

bool isJudgement(Result field)
{
    return field == Result::deflectionJudgement || field == Result::bendingJudgement ||
           field == Result::shearJudgement;
}

} // namespace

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

TForm1::TForm1(Session &session, QWidget *parent) : QWidget(parent), session_(session)
{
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

    drawInputDiagram(picture_);
    showDiagram();
    applyCompactSize();
    refreshView();
}

// ---- The windows it owns ---------------------------------------------------

void TForm1::createComparisonWindow()
{
    comparisonWindow_ = new StandardsComparisonWindow(session_, this);
    comparisonWindow_->hide();
}

void TForm1::createSectionWindow()
{
    sectionWindow_ = new SectionSelectionWindow(session_, this);
    sectionWindow_->hide();
    connect(sectionWindow_, &SectionSelectionWindow::girderChosen, this, [this](int entry) {
        pickGirder(entry);
        calculate();
    });
}

// The list as the user's settings hold it now (another run of the program
// may have changed it): "&1 第1工場.ktn  /home/…/projects", the path in full
// in the tooltip.
void TForm1::fillRecentFilesMenu()
{
    controls_.recentFilesMenu->clear();
    const QStringList files = loadRecentFiles();
    const QFontMetrics metrics(controls_.recentFilesMenu->font());
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString path = files.at(i);
        const QString folder = metrics.elidedText(QDir::toNativeSeparators(QFileInfo(path).absolutePath()),
                                                  Qt::ElideMiddle, recentFolderWidth);
        const auto shown = [](QString text) { return text.replace(u'&', QStringLiteral("&&")); };
        QAction *entry = controls_.recentFilesMenu->addAction(
            QStringLiteral("&%1 %2  %3").arg(i + 1).arg(shown(QFileInfo(path).fileName()), shown(folder)));
        entry->setObjectName(QStringLiteral("RecentFile%1").arg(i + 1));
        entry->setToolTip(QDir::toNativeSeparators(path));
        connect(entry, &QAction::triggered, this,
                [this, path] { runCommand([this, path] { openRecentFile(*this, path); }); });
    }
    controls_.recentFilesMenu->setToolTipsVisible(true);
    controls_.recentFilesMenu->setEnabled(!files.isEmpty());
}

int TForm1::statusBarHeight() const
{
    return controls_.statusBar->sizeHint().height();
}

void TForm1::placeStatusBar()
{
    controls_.statusBar->setGeometry(0, height() - statusBarHeight(), width(), statusBarHeight());
}

QString TForm1::statusText() const
{
    return controls_.statusBar->toolTip();
}

// A long text (a deep path) is shortened in its middle to the line's width,
// never cut at its end; the tooltip holds it whole.
void TForm1::showStatus(const QString &text)
{
    const int room = width() - 2 * statusMargin;
    controls_.statusBar->showMessage(
        controls_.statusBar->fontMetrics().elidedText(text, Qt::ElideMiddle, room));
    controls_.statusBar->setToolTip(text);
}

void TForm1::connectControls()
{
    for (const Input field : allInputs) {
        connect(inputEdit(field), &QLineEdit::textEdited, this, [this, field](const QString &typed) {
            if (refreshing_)
                return;
            QLineEdit *edit = inputEdit(field);
            session_.main.input(field) =
                numericInputs_.at(static_cast<std::size_t>(field)) ? halfWidthTyped(edit, typed) : typed;
            refreshMarks();
        });
    }
    connect(controls_.girderPickBox, &PickListBox::entryPicked, this, &TForm1::pickGirder);
    connect(controls_.railPickBox, &PickListBox::entryPicked, this, &TForm1::pickRail);
    connect(controls_.girderPickBox, &PickListBox::textTyped, this,
            [this](const QString &text, int position) {
                pickListTyped(session_.main.girderPick, text, position);
            });
    connect(controls_.railPickBox, &PickListBox::textTyped, this, [this](const QString &text, int position) {
        pickListTyped(session_.main.railPick, text, position);
    });
    connect(controls_.wheelLoadFromTableBox, &QCheckBox::clicked, this, &TForm1::takeWheelLoadFromTable);
    connectCommands();
    // Another window of the program (not a drop-down menu or list) becoming
    // active means the next activation of this window is a return to it.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *window) {
        if (window && window != windowHandle() && window->type() != Qt::Popup &&
            window->type() != Qt::ToolTip)
            anotherWindowActiveSince_ = true;
    });
}

// What the buttons, the menus' actions and the keys run.
void TForm1::connectCommands()
{
    const auto onClick = [this](QAbstractButton *button, void (TForm1::*command)()) {
        connect(button, &QAbstractButton::clicked, this, [this, command] { (this->*command)(); });
    };
    onClick(controls_.button(Control::craneWeightTableButton), &TForm1::showCraneWeightTable);
    onClick(controls_.button(Control::dataEditorButton), &TForm1::showDataEditor);
    onClick(controls_.button(Control::calculateButton), &TForm1::calculate);
    onClick(controls_.button(Control::clearButton), &TForm1::clearForm);
    onClick(controls_.button(Control::copyButton), &TForm1::copyDiagram);
    onClick(controls_.toolButton(Control::sectionButton), &TForm1::showSectionSelection);
    onClick(controls_.toolButton(Control::comparisonButton), &TForm1::showStandardsComparison);
    const auto onTrigger = [this](Control action, void (TForm1::*command)()) {
        connect(controls_.action(action), &QAction::triggered, this, [this, command] { (this->*command)(); });
    };
    onTrigger(Control::newAction, &TForm1::newProject);
    onTrigger(Control::openAction, &TForm1::openProject);
    onTrigger(Control::saveAction, &TForm1::saveProject);
    onTrigger(Control::saveAsAction, &TForm1::saveProjectAs);
    onTrigger(Control::reportAction, &TForm1::printSheet);
    onTrigger(Control::exitAction, &TForm1::exitProgram);
    onTrigger(Control::helpAction, &TForm1::showHelp);
    onTrigger(Control::aboutAction, &TForm1::showAbout);
    onTrigger(Control::calculateAction, &TForm1::calculate);
    connect(controls_.fileMenu, &QMenu::aboutToShow, this, &TForm1::fillRecentFilesMenu);
}

// ---- The view --------------------------------------------------------------

void TForm1::refreshView()
{
    const bool wasRefreshing = refreshing_;
    refreshing_ = true;
    const MainState &state = session_.main;
    for (const Input field : allInputs) {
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
    if (!sizeApplied_ || state.size != appliedSize_)
        applySize(state.size);
    refreshMarks();
    refreshing_ = wasRefreshing;
}

void TForm1::refreshMarks()
{
    if (!failedField_.isNone() && fieldText(failedField_) != failedFieldText_)
        forgetFailedField();
    setWindowTitle(windowCaption(session_));
    const bool stale = resultsStale(session_);
    controls_.staleLine->setVisible(stale);
    refreshResultColours(stale);
}

void TForm1::refreshResultColours(bool stale)
{
    for (const Result field : allResults) {
        QLabel *panel = resultPanel(field);
        QColor text = isSignField(field) ? QColor(Qt::white) : QColor(Qt::black);
        if (stale)
            text = isSignField(field) ? staleOnTeal : staleOnWhite;
        else if (isJudgement(field) && panel->text() == QStringLiteral("NG"))
            text = ngRed;
        if (panel->palette().color(QPalette::WindowText) != text) {
            QPalette palette = panel->palette();
            palette.setColor(QPalette::WindowText, text);
            panel->setPalette(palette);
        }
    }
}

void TForm1::setSecondaryWindows(QWidget *form2, QWidget *form3, QWidget *form4)
{
    form2_ = form2;
    form3_ = form3;
    form4_ = form4;
}

// The size is the designed client area with the status line below it on
// every system, Windows included, never an outer size: the frames differ from
// one Windows to the next, and at a display scale above 100 % outer pixel
// sizes would cut the result area.
void TForm1::applySize(WindowSize size)
{
    const int client = size == WindowSize::Expanded ? expandedClientHeight : compactClientHeight;
    resize(clientWidth, client + statusBarHeight());
    placeStatusBar(); // a hidden window gets its resize event only when shown
    appliedSize_ = size;
    sizeApplied_ = true;
    session_.main.size = size;
    keepFrameOnScreen();
}

// The expanded window is more than twice as high as the compact one, which
// the system may have placed low (Windows centres it): where its frame would
// pass the lower edge of the screen's free area, the window is moved up so
// that the result area shows whole, but never above the free area's top.
void TForm1::keepFrameOnScreen()
{
    const QScreen *shownOn = screen();
    if (!isVisible() || !shownOn)
        return;
    const QRect free = shownOn->availableGeometry();
    const QRect frame = frameGeometry();
    const int up = std::min(frame.bottom() - free.bottom(), frame.top() - free.top());
    if (up > 0)
        move(frame.left(), frame.top() - up);
}

void TForm1::applyCompactSize()
{
    applySize(WindowSize::Compact);
}

void TForm1::applyExpandedSize()
{
    applySize(WindowSize::Expanded);
}

int TForm1::outerHeight() const
{
    return frameGeometry().height();
}

void TForm1::showSecondary(QWidget *window)
{
    if (!window)
        return;
    window->show();
    window->raise();
    window->activateWindow();
}

void TForm1::showWheelLoadWindow()
{
    showSecondary(form4_);
}

void TForm1::runCommand(const std::function<void()> &body)
{
    runGuarded(this, body);
    refreshView();
}

// ---- The diagram -------------------------------------------------------------

void TForm1::showDiagram()
{
    controls_.diagram->setPixmap(QPixmap::fromImage(transparentDiagram(picture_)));
}

void TForm1::redrawInputDiagram()
{
    drawInputDiagram(picture_);
    session_.main.dimensionTexts.clear();
    showDiagram();
}

bool TForm1::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate) {
        // The first showing and every return from another of the program's
        // windows or dialogs draw the sketch afresh; a return from another
        // application straight to this window does not.
        if (!everActivated_ || anotherWindowActiveSince_)
            runGuarded(this, [this] { redrawInputDiagram(); });
        everActivated_ = true;
        anotherWindowActiveSince_ = false;
    }
    return QWidget::event(event);
}

// ---- The commands ----------------------------------------------------------

void TForm1::showCraneWeightTable()
{
    runGuarded(this, [this] { showSecondary(form3_); });
}

void TForm1::showDataEditor()
{
    runGuarded(this, [this] { showSecondary(form2_); });
}

void TForm1::calculate()
{
    runCommand([this] { calculateAndShow(); });
}

bool TForm1::calculateAndShow()
{
    applyExpandedSize();
    forgetFailedField();
    showStatus(QString());
    const CalculateResult result = runCalculate(session_);
    // An open comparison follows the calculation it compares.
    if (comparisonWindow_->isVisible())
        comparisonWindow_->refresh();
    if (result) {
        drawDimensionTexts(picture_, session_.main.dimensionTexts, font());
        showDiagram();
    } else {
        refreshView();
        showInformation(this, calculateFailureMessage);
        pointAtFailedField(result.failure);
    }
    return result.succeeded;
}

// After the message: the field that caused the failure has the focus and a
// red frame, and the status line names it with its text. A coefficient line
// is the data editor's: the status line alone names it.
void TForm1::pointAtFailedField(const CalculateFailure &failure)
{
    showStatus(calculateFailureText(failure));
    QWidget *control = mainWindowControl(failure.field);
    if (!control || !control->isVisible())
        return;
    failedField_ = failure.field;
    failedFieldText_ = fieldText(failure.field);
    controls_.failedFieldFrame->surround(control);
    control->setFocus(Qt::OtherFocusReason);
    if (auto *line = qobject_cast<QLineEdit *>(control))
        line->selectAll();
}

void TForm1::forgetFailedField()
{
    if (failedField_.isNone())
        return;
    failedField_ = FieldRef{};
    controls_.failedFieldFrame->hide();
    showStatus(QString());
}

QWidget *TForm1::mainWindowControl(FieldRef field) const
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

QString TForm1::fieldText(FieldRef field) const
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
void TForm1::applyFieldNames()
{
    for (const FieldName &field : fieldNames()) {
        QWidget *control = mainWindowControl(field.field);
        if (!control)
            continue;
        applyFieldName(control, field);
        if (field.field.kind() == FieldKind::input)
            numericInputs_.at(static_cast<std::size_t>(field.field.inputField())) = field.numeric;
    }
}

void TForm1::printSheet()
{
    runCommand([this] {
        if (sheetNeedsCalculation(session_)) {
            if (ask(this, Question::calculateFirst, calculateFirstQuestion()) != Answer::calculate)
                return;
            if (!calculateAndShow())
                return;
            refreshView();
        }
        if (const std::optional<QString> written = outputSheet(this, session_))
            showStatus(sheetWrittenMessage(*written));
    });
}

void TForm1::newProject()
{
    runCommand([this] { karteno::newProject(*this); });
}

void TForm1::openProject()
{
    runCommand([this] { karteno::openProject(*this); });
}

void TForm1::saveProject()
{
    runCommand([this] { karteno::saveProject(*this); });
}

void TForm1::saveProjectAs()
{
    runCommand([this] { karteno::saveProjectAs(*this); });
}

void TForm1::showSectionSelection()
{
    runGuarded(this, [this] {
        if (sectionWindow_->recompute())
            showSecondary(sectionWindow_);
    });
}

void TForm1::showStandardsComparison()
{
    runGuarded(this, [this] {
        comparisonWindow_->refresh();
        showSecondary(comparisonWindow_);
    });
}

void TForm1::clearForm()
{
    runCommand([this] {
        applyCompactSize();
        resetInputs(session_.main, session_.designCase);
        clearResultFields(session_.main);
        if (comparisonWindow_->isVisible())
            comparisonWindow_->refresh();
    });
}

void TForm1::copyDiagram()
{
    runGuarded(this, [this] { QGuiApplication::clipboard()->setImage(picture_); });
}

void TForm1::takeWheelLoadFromTable(bool checked)
{
    runCommand([this, checked] {
        if (setWheelLoadFromTable(session_.main, checked)) {
            refreshView();
            showWheelLoadWindow();
        }
    });
}

void TForm1::pickGirder(int position)
{
    runCommand([this, position] {
        karteno::pickGirder(session_.startDirectory, session_.lists, session_.main, session_.designCase,
                            position);
    });
}

void TForm1::pickRail(int position)
{
    runCommand([this, position] {
        karteno::pickRail(session_.startDirectory, session_.lists, session_.main, session_.designCase,
                          position);
    });
}

void TForm1::pickListTyped(PickList &pick, const QString &text, int position)
{
    if (refreshing_)
        return;
    pick.index = position;
    pick.text = text;
    refreshView();
}

HelpWindow *TForm1::helpWindow()
{
    if (!helpWindow_)
        helpWindow_ = new HelpWindow(this);
    return helpWindow_;
}

void TForm1::showHelp()
{
    runGuarded(this, [this] {
        const QString path = referencePath(session_.startDirectory, QStringLiteral("help/help.htm"));
        if (!QFileInfo(path).isFile())
            throw Failure(helpPageMissingMessage(path));
        helpWindow()->showPage(path);
    });
}

void TForm1::showAbout()
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("バージョン情報"), aboutText(), QMessageBox::Ok,
                    this);
    box.setObjectName(controlName(Control::aboutBox));
    box.setIconPixmap(QApplication::windowIcon().pixmap(aboutIconPixels, aboutIconPixels));
    box.exec();
}

void TForm1::exitProgram()
{
    close();
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    controls_.band->resize(width(), controls_.band->height());
    placeStatusBar();
    QWidget::resizeEvent(event);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // Closing the main window (or 終了) ends the program with its hidden
    // windows, once unsaved work was saved or given up.
    if (!maySetWorkAside(*this)) {
        event->ignore();
        return;
    }
    event->accept();
    QCoreApplication::exit(0);
}

} // namespace karteno
