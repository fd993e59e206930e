// No text of the four windows is cut: every caption, heading, cell, radio
// item and pick-list entry fits the room its control gives it, with the
// delivered reference files. Run with --fallback-font to check the windows in
// the font they use where the system has no Tahoma.

#include "core/app/session.h"
#include "paint/app/fonts.h"
#include "widgets/app/captionlabel.h"
#include "widgets/app/helpwindow.h"
#include "widgets/app/mainwindow.h"
#include "widgets/app/programstart.h"
#include "widgets/common/messages.h"
#include "widgets/common/textroom.h"
#include "widgets/refdata/craneweightwindow.h"
#include "widgets/refdata/dataeditorlayout.h"
#include "widgets/refdata/wheelloadwindow.h"
#include "widgets/report/reportwindows.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyleOption>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <map>

using namespace karteno;
using namespace Qt::StringLiterals;

namespace {

// Set in main() before the tests run; designFontIsTheExpectedFamily uses it to choose the family
// it expects.
bool fallbackFont = false;

// Gives the text as it is drawn. A doubled ampersand stands for a real one, so it is parked as a
// control character while the single ones are removed: "A && B (&C)" becomes "A & B (C)". Removing
// the single ones first would lose the real one too.
QString withoutMnemonic(QString text)
{
    return text.replace(u"&&"_s, u"\x01"_s).remove(u'&').replace(u'\x01', u'&');
}

// Measures line by line in the widget's own font, because horizontalAdvance() does not break at a
// newline and would add the lines together.
int textWidth(const QWidget *widget, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(u'\n'))
        widest = std::max(widest, widget->fontMetrics().horizontalAdvance(line));
    return widest;
}

// Asks the style for the part of the button left to its contents, as the frame or the indicator
// takes a share that differs between styles. The same option type serves push buttons, check boxes
// and radio buttons; what differs is the element asked for.
int buttonRoom(const QAbstractButton *button)
{
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (qobject_cast<const QCheckBox *>(button))
        element = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton *>(button))
        element = QStyle::SE_RadioButtonContents;
    else
        option.features = QStyleOptionButton::None;
    return button->style()->subElementRect(element, &option, button).width();
}

} // namespace

// The slots run in the order they are declared and share one session and one main window, so a
// test that changes the input puts the worked example back at its end. The check functions do not
// fail by themselves: they add to the problem list, and checkAndReport() or the test turns a
// non-empty list into a failure.
class TextFitTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder;
    // Declared before the window, so that the window is destroyed first and the session it works
    // on outlives it.
    Session session;
    std::unique_ptr<MainWindow> mainWindow;
    // Collected over a whole window, so that one run names each text that is cut and not just the
    // first.
    QStringList problems;

    QWidget *window(const QString &name)
    {
        // Hidden windows are among the top-level widgets too, so a window can be found before it
        // is first shown.
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (widget->objectName() == name)
                return widget;
        // Ends the whole run, as the callers use the returned pointer without checking it.
        qFatal("no window %s", qPrintable(name));
    }

    void problem(const QWidget *widget, const QString &text, const QString &what)
    {
        // Gives lines such as: TrainWindow/CraneGapEdit "0.9": 30 px wide in 20 px. All four texts
        // go into one arg() call, so a percent sign in a widget's text is left as it is.
        problems.append(
            u"%1/%2 \"%3\": %4"_s.arg(widget->window()->objectName(), widget->objectName(), text, what));
    }

    // A text exactly as wide as its room fits.
    void fits(const QWidget *widget, const QString &text, int room)
    {
        const int width = textWidth(widget, text);
        if (width > room)
            problem(widget, text, u"%1 px wide in %2 px"_s.arg(width).arg(room));
    }

    // The control lies inside its parent (nothing hangs off the window).
    void inside(const QWidget *widget, const QString &text)
    {
        const QWidget *parent = widget->parentWidget();
        // Both rectangles are in the parent's coordinates: the geometry is measured from the
        // parent's corner, where its rect starts at 0, 0. A widget without a parent passes.
        if (parent && !parent->rect().contains(widget->geometry()))
            problem(widget, text, u"reaches out of its parent"_s);
    }

    // Three kinds of label are measured in three ways: a caption by its pieces, a wrapping label
    // by its height, and any other by the ink of each line.
    void checkLabel(const QLabel *label)
    {
        if (label->text().isEmpty())
            return;
        inside(label, label->text());
        if (const auto *caption = qobject_cast<const CaptionLabel *>(label)) {
            // The pieces are compared with the parent's area, not the label's, and a piece may
            // therefore lie outside the label itself.
            for (const QRect &piece : caption->pieceRects())
                if (!label->parentWidget()->rect().contains(piece))
                    problem(label, label->text(), u"a piece lies outside the window"_s);
            return; // each piece is laid out at its own width
        }
        if (label->wordWrap()) {
            // Broken into lines at the label's width, all of them within its height.
            const int needed = label->heightForWidth(label->width());
            if (needed > label->height())
                problem(label, label->text(),
                        u"wrapped %1 px high in %2 px"_s.arg(needed).arg(label->height()));
            return;
        }
        // A label's text is cut where its ink leaves the label.
        const int indent = label->indent() > 0 ? label->indent() : 0;
        // The margin lies on both sides and is taken off twice, the indent once.
        const int room = label->contentsRect().width() - 2 * label->margin() - indent;
        for (const QString &line : label->text().split(u'\n')) {
            // The bounding rectangle is used instead of the advance, because a glyph can reach
            // left of its origin or beyond its advance, and that part would be cut.
            const QRect ink = label->fontMetrics().boundingRect(line);
            // right() is the last column covered, not the one after it. In a room of 40 px the
            // columns run from 0 to 39, so ink ending at 39 fits and ink ending at 40 does not.
            if (ink.left() < 0 || ink.right() >= room)
                problem(label, line,
                        u"ink from %1 to %2 px in %3 px"_s.arg(ink.left()).arg(ink.right()).arg(room));
        }
    }

    void checkButton(const QAbstractButton *button)
    {
        const QString text = withoutMnemonic(button->text());
        inside(button, text);
        // A tool button is compared by its whole size hint, which counts the style's padding along
        // with the contents, so no separate room is worked out.
        if (const auto *tool = qobject_cast<const QToolButton *>(button)) {
            if (tool->sizeHint().width() > tool->width())
                problem(button, text,
                        u"needs %1 px, has %2"_s.arg(tool->sizeHint().width()).arg(tool->width()));
            return;
        }
        fits(button, text, buttonRoom(button));
        // Lying inside the parent is not enough for a radio button in a group box, as the frame
        // and the caption are inside the box as well.
        if (qobject_cast<const QRadioButton *>(button)) {
            if (const auto *group = qobject_cast<const QGroupBox *>(button->parentWidget())) {
                // The group's contents margins keep its frame and caption clear.
                if (!group->contentsRect().contains(button->geometry()))
                    problem(button, text, u"sits on the frame of its group"_s);
            }
        }
    }

    void checkGroup(const QGroupBox *group)
    {
        QStyleOptionGroupBox option;
        // The style works out the label's rectangle from the option, so title and subcontrols must
        // be filled in before it is asked.
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect label =
            group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        // The title is drawn in the label's rectangle, which is narrower than the box, so that is
        // the room it has to fit.
        fits(group, group->title(), label.width());
        inside(group, group->title());
    }

    // The room of a closed box's text: its line edit's, or for a box that
    // cannot be typed into (the output dialog's) its edit field's.
    int closedBoxRoom(const QComboBox *box)
    {
        if (box->isEditable())
            return lineEditRoom(box->lineEdit());
        QStyleOptionComboBox option;
        option.initFrom(box);
        // initFrom() copies just the general widget state. Whether the box has a frame must be
        // added, since a frame takes width from the edit field.
        option.frame = box->hasFrame();
        return box->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
            .width();
    }

    void checkPickList(QComboBox *box)
    {
        // The object name stands in for the text, because the fault would concern the box and none
        // of its entries.
        inside(box, box->objectName());
        const int room = closedBoxRoom(box);
        // Each entry is measured, not just the current one, since any of them can be picked and
        // then has to fit the closed box.
        for (int i = 0; i < box->count(); ++i) {
            // An editable box shows its text in its line edit, condensed to fit.
            const QWidget *shown = box->isEditable() ? static_cast<QWidget *>(box->lineEdit()) : box;
            const int width = shown->fontMetrics().horizontalAdvance(box->itemText(i));
            if (width > room)
                problem(box, box->itemText(i), u"closed box: %1 px wide in %2 px"_s.arg(width).arg(room));
        }
        // The list has to be open for its viewport to have the width the user sees, with a scroll
        // bar already taken off.
        box->showPopup();
        QAbstractItemView *list = box->view();
        const int listRoom = list->viewport()->width();
        for (int i = 0; i < box->count(); ++i) {
            // The hint includes the margins the delegate puts around the text, so it is compared
            // with the full width of the viewport.
            const int needed = list->sizeHintForIndex(list->model()->index(i, 0)).width();
            if (needed > listRoom)
                problem(box, box->itemText(i),
                        u"dropped list: needs %1 px, has %2"_s.arg(needed).arg(listRoom));
        }
        box->hidePopup();
    }

    void checkGrid(const QTableWidget *grid)
    {
        const QHeaderView *header = grid->horizontalHeader();
        for (int column = 0; column < grid->columnCount(); ++column) {
            // A column without a header item yields a null pointer; it counts as having no
            // heading.
            const QString heading =
                grid->horizontalHeaderItem(column) ? grid->horizontalHeaderItem(column)->text() : QString();
            if (header->isVisible() && !heading.isEmpty() &&
                header->sectionSizeHint(column) > header->sectionSize(column))
                problem(grid, heading,
                        u"heading needs %1 px, has %2"_s.arg(header->sectionSizeHint(column))
                            .arg(header->sectionSize(column)));
            for (int row = 0; row < grid->rowCount(); ++row) {
                const QModelIndex index = grid->model()->index(row, column);
                // Blank cells have nothing to cut, and their margins alone could exceed a narrow
                // column.
                if (index.data().toString().trimmed().isEmpty())
                    continue;
                QStyleOptionViewItem option;
                option.initFrom(grid);
                option.rect = grid->visualRect(index);
                option.font = grid->font();
                // The cell's own delegate is asked, so the width includes its margins and any
                // special way of drawing the cell.
                const int needed = grid->itemDelegateForIndex(index)->sizeHint(option, index).width();
                if (needed > option.rect.width())
                    problem(grid, index.data().toString(),
                            u"cell needs %1 px, has %2"_s.arg(needed).arg(option.rect.width()));
            }
        }
    }

    void checkLineEdit(const QLineEdit *edit)
    {
        inside(edit, edit->objectName());
        if (!edit->text().isEmpty())
            fits(edit, edit->text(), lineEditRoom(edit));
    }

    // Walks through all descendants of the window and sends each to the check for its type. It
    // changes what is on the screen: the window stays shown, and each pick list is opened and
    // closed once.
    void checkWindow(QWidget *top)
    {
        top->show();
        // Sizes count once the window system has shown the window; before that the layout may not
        // have been applied.
        QVERIFY(QTest::qWaitForWindowExposed(top));
        for (QWidget *widget : top->findChildren<QWidget *>()) {
            // Controls hidden in the present state are passed over, which is why some tests check
            // the same window again in another state.
            if (!widget->isVisibleTo(top))
                continue;
            // The first matching type wins. Check boxes and radio buttons arrive as abstract
            // buttons and are told apart further on. The line edit inside a combo box is left out
            // at the end, because checkPickList() has already measured its room against all
            // entries.
            if (auto *box = qobject_cast<QComboBox *>(widget))
                checkPickList(box);
            else if (auto *label = qobject_cast<QLabel *>(widget))
                checkLabel(label);
            else if (auto *button = qobject_cast<QAbstractButton *>(widget))
                checkButton(button);
            else if (auto *group = qobject_cast<QGroupBox *>(widget))
                checkGroup(group);
            else if (auto *grid = qobject_cast<QTableWidget *>(widget))
                checkGrid(grid);
            else if (auto *edit = qobject_cast<QLineEdit *>(widget);
                     edit && !qobject_cast<QComboBox *>(edit->parent()))
                checkLineEdit(edit);
        }
    }

    void enterWorkedExample()
    {
        using enum Input;
        const std::map<Input, QString> inputs{{craneWeight, u"40"_s},   {hoistWeight, u"5"_s},
                                              {liftedLoad, u"100"_s},   {girderSpan, u"6"_s},
                                              {craneSpan, u"20"_s},     {hookApproach, u"1"_s},
                                              {wheelBase, u"3"_s},      {seismicCoefficient, u"0.3"_s},
                                              {bucklingLength, u"6"_s}, {title, u"A棟 クレーン走行梁"_s}};
        // The values go straight into the session, so the controls do not show them until
        // refreshView() is called.
        for (const auto &[field, text] : inputs)
            session.main.input(field) = text;
        mainWindow->refreshView();
        // The picks are looked up by name, so the example does not depend on the order of lines in
        // the reference files. A name that is not in the list would give -1.
        mainWindow->pickGirder(static_cast<int>(session.main.girderPick.items.indexOf(u"H-600×200×11×17"_s)));
        mainWindow->pickRail(static_cast<int>(session.main.railPick.items.indexOf(u"37kgA"_s)));
        mainWindow->calculate();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        QVERIFY(QDir().mkpath(folder.filePath(u"data"_s)));
        for (const QString &name : {u"cg.txt"_s, u"rr.txt"_s, u"te.txt"_s})
            QVERIFY(QFile::copy(QStringLiteral(KARTENO_DELIVERED_DATA "/") + name,
                                folder.filePath(u"data/"_s + name)));
        // The folder must be complete with its data and current before startProgram() runs,
        // because the reference files are read from there at start-up.
        QVERIFY(QDir::setCurrent(folder.path()));
        QVERIFY(QDir().mkpath(folder.filePath(u"help"_s)));
        QVERIFY(QFile::copy(QStringLiteral(KARTENO_SOURCE_DIR "/help/help.htm"),
                            folder.filePath(u"help/help.htm"_s)));
        // Messages go to the test log, so the run continues and the log shows what was reported.
        // The handler captures nothing and may outlive the test object.
        setMessageHandler(
            [](QWidget *, MessageKind, const QString &text) { qWarning("message: %s", qPrintable(text)); });
        mainWindow = startProgram(session);
        mainWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow.get()));
        enterWorkedExample();
        // Makes sure that results are on the screen before anything is measured. Without a
        // calculation the result cells would be empty, and empty texts are skipped by the checks.
        QVERIFY2(session.main.result(Result::bendingJudgement) == u"NG"_s,
                 "the worked example was calculated");
    }

    void designFontIsTheExpectedFamily()
    {
        // QFontInfo names the font really used, whereas the font object would repeat the family
        // asked for. If the system had replaced it, the widths in the other tests would be those
        // of a different font.
        const QString family = QFontInfo(designFont(11)).family();
        if (fallbackFont)
            QCOMPARE(family, u"IPAGothic"_s);
        else
            QVERIFY2(family == u"Tahoma"_s,
                     qPrintable(u"the windows' font is %1: install %2"_s.arg(family, tahomaFontPackage)));
    }

    void mainWindowTextsFit() { checkAndReport(controlName(Control::window)); }

    // The line over stale results (both of its texts), and a status line
    // naming a deep path.
    void mainWindowMarksFit()
    {
        // Changing an input after the calculation makes the shown results stale, which brings up
        // the line. The new value is not calculated, so the line stays for the check.
        session.main.input(Input::liftedLoad) = u"120"_s;
        mainWindow->refreshView();
        QVERIFY(mainWindow->findChild<QLabel *>(controlName(Control::staleLine))->isVisible());
        checkAndReport(controlName(Control::window));
        mainWindow->showStatus(sheetWrittenMessage(u"/home/engineer/projects/2024/第1工場 東側/受梁/"_s +
                                                   QString(40, u'x') + u"/計算書.pdf"_s));
        const auto *status = mainWindow->findChild<QStatusBar *>(controlName(Control::statusBar));
        QVERIFY(status->width() >= mainWindow->width());
        // The long path cannot be shown in full, so two things are required together: the message
        // fits the bar, and its closing words are still there. Cutting it at the end would meet
        // the first condition and fail the second.
        QVERIFY2(status->fontMetrics().horizontalAdvance(status->currentMessage()) <= status->width() - 18,
                 qPrintable(status->currentMessage()));
        QVERIFY(status->currentMessage().endsWith(u"に書き出しました。"_s));
        // The longer line after a 計算 that failed.
        session.main.input(Input::liftedLoad) = u"abc"_s;
        mainWindow->refreshView();
        mainWindow->calculate();
        const auto *staleLine = mainWindow->findChild<QLabel *>(controlName(Control::staleLine));
        QVERIFY(staleLine->isVisible());
        QVERIFY(staleLine->text().startsWith(u"計算できませんでした。"_s));
        checkAndReport(controlName(Control::window));
        // Puts the worked example back and calculates it, as the tests that follow use the same
        // session.
        session.main.input(Input::liftedLoad) = u"100"_s;
        mainWindow->refreshView();
        mainWindow->calculate();
    }

    // 移動荷重 with two cranes, the reason it gives for a field it cannot
    // read, and the main window with the train's mark, current and stale.
    void trainWindowTextsFit()
    {
        QTest::mouseClick(mainWindow->findChild<QToolButton *>(controlName(Control::trainButton)),
                          Qt::LeftButton);
        QWidget *train = window(u"TrainWindow"_s);
        const std::pair<QString, QString> texts[] = {{u"Crane1WheelsEdit"_s, u"0 0.8 3.8 4.6"_s},
                                                     {u"Crane2LoadEdit"_s, u"42"_s},
                                                     {u"Crane2WheelsEdit"_s, u"0 1.1"_s},
                                                     {u"CraneGapEdit"_s, u"0.9"_s}};
        for (const auto &[name, text] : texts) {
            auto *edit = train->findChild<QLineEdit *>(name);
            // setText() does not emit textEdited, which Qt keeps for changes made by the user, so
            // the signal is sent by hand to make the window take the text as typed.
            edit->setText(text);
            emit edit->textEdited(text);
        }
        train->findChild<QPushButton *>(u"ApplyButton"_s)->click();
        // Shows that the two cranes were accepted. Otherwise the mark checked below would not be
        // there to measure.
        QVERIFY(session.main.train.isSet());
        checkAndReport(u"TrainWindow"_s);
        const auto *mark = mainWindow->findChild<QLabel *>(controlName(Control::trainMark));
        QVERIFY(mark->isVisible());
        checkAndReport(controlName(Control::window));
        // A changed load makes the results stale while the train stays set, so the mark and the
        // stale line are measured together.
        session.main.input(Input::liftedLoad) = u"120"_s;
        mainWindow->refreshView();
        QVERIFY(mainWindow->findChild<QLabel *>(controlName(Control::staleLine))->isVisible());
        checkAndReport(controlName(Control::window));
        checkAndReport(u"TrainWindow"_s);

        auto *crane1 = train->findChild<QLineEdit *>(u"Crane1WheelsEdit"_s);
        // The comma makes the field unreadable, so the window shows its reason, and that text has
        // to fit as well.
        crane1->setText(u"0 0,8"_s);
        emit crane1->textEdited(crane1->text());
        checkAndReport(u"TrainWindow"_s);

        session.main.input(Input::liftedLoad) = u"100"_s;
        // The train is cleared along with the load and the results are calculated again; otherwise
        // later checks would see a main window with the mark still on it.
        session.main.train = {};
        mainWindow->calculate();
        train->hide();
    }

    void helpWindowTextsFit()
    {
        mainWindow->showHelp();
        checkAndReport(u"HelpWindow"_s);
        mainWindow->helpWindow()->hide();
    }

    void outputDialogTextsFit()
    {
        QPrinter printer;
        // The dialog is a local object with the main window as parent. It is destroyed at the end
        // of the test, before its parent, so it is not deleted twice.
        TOutputOptionsDialog dialog(printer, 2, mainWindow.get());
        // The name appears in the problem lines, which identify a window by its object name.
        dialog.setObjectName(u"OutputOptions"_s);
        dialog.findChild<QRadioButton *>(u"fileButton"_s)->setChecked(true);
        problems.clear();
        // checkWindow() is called directly since the dialog is at hand and need not be looked up;
        // the list is therefore cleared and judged here.
        checkWindow(&dialog);
        QVERIFY2(problems.isEmpty(), qPrintable(u"\n"_s + problems.join(u'\n')));
    }
    // Nothing has to open this window or the next one beforehand: window() finds them while
    // hidden, and checkWindow() shows them.
    void dataEditorTextsFit() { checkAndReport(controlName(dataeditor::Part::window)); }
    void craneWeightTableTextsFit() { checkAndReport(craneWeightWindow().objectName); }

    void wheelLoadTableTextsFitForBothCraneTypes()
    {
        const QString name = karteno::wheelLoadWindow().objectName;
        QWidget *wheelLoadWindow = window(name);
        // value() returns null for a position past the end, so a missing radio button fails the
        // check below instead of reading outside the list.
        auto *highSpeed = wheelLoadWindow->findChildren<QRadioButton *>().value(0);
        QVERIFY(highSpeed);
        highSpeed->click();
        checkAndReport(name);
        // The table is checked once for each choice, as the texts and the widths they need can
        // change with the crane type.
        wheelLoadWindow->findChildren<QRadioButton *>().value(1)->click();
        checkAndReport(name);
    }

private:
    void checkAndReport(const QString &name)
    {
        // Problems of an earlier window are dropped first, so a failure belongs to the window
        // named here.
        problems.clear();
        checkWindow(window(name));
        for (const QString &line : problems)
            qWarning("%s", qPrintable(line));
        QVERIFY2(problems.isEmpty(), qPrintable(u"\n"_s + problems.join(u'\n')));
    }
};

// Written out instead of using QTEST_MAIN, because the extra option must be handled before QtTest
// sees the arguments. The test object is created after the application and so destroyed before it,
// taking its window along while the application still exists.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QStringList arguments = application.arguments();
    // removeAll() returns how many entries it removed, so this both detects the option and takes
    // it out. QtTest would refuse an option it does not know.
    fallbackFont = arguments.removeAll(u"--fallback-font"_s) > 0;
    // Has to happen before the test builds its windows, so that they are laid out in the fallback
    // font from the start.
    if (fallbackFont)
        setDesignFontFallbackOnly(true);
    TextFitTest test;
    return QTest::qExec(&test, arguments);
}

#include "textfit_test.moc"
