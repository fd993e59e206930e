/*
 * Drives the main window through simulated keys and mouse clicks and compares what its controls
 * show with the state in the Session behind it. Before a test, init installs a message recorder
 * and builds a session and a form from the fixture folder; cleanup takes them down again, form
 * first. Helpers look controls up by object name, type into them and enter a worked example, whose
 * expected texts come from the test support header. The tests then read the widgets, the session's
 * state, the drawn diagram, the clipboard and the recorded messages. Several need the window to be
 * active, because keyboard focus and activation events depend on it.
 */
#include "core/app/session.h"
#include "paint/app/inputdiagram.h"
#include "widgets/app/captionlabel.h"
#include "widgets/app/mainwindow.h"
#include "widgets/app/programstart.h"
#include "widgets/common/messages.h"

#include "support/workedexample.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace karteno;

namespace {

// Searches the example's list of inputs one by one. A field that is not in the list gives a null
// string, so typing it would press no key.
QString workedExampleInput(Input field)
{
    for (const auto &[each, text] : testsupport::workedExampleInputs())
        if (each == field)
            return text;
    return {};
}

// The macro must expand to a string literal, since it is joined with "/app" at compile time. The
// reference files lie in the subfolder data below this folder.
const QString fixtureFolder = QStringLiteral(KARTENO_TEST_DATA "/app");

// One message as the tests see it, either caught by the message handler or taken from the list
// that startUp returns.
struct RecordedMessage {
    MessageKind kind;
    QString text;
};

// The contrast ratio of two colours by their relative luminance (WCAG).
double contrast(const QColor &a, const QColor &b)
{
    // Each channel runs from 0 to 1 and is made linear before weighting. The weights add up to 1,
    // so white has luminance 1 and black 0.
    const auto luminance = [](const QColor &c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // Taking the larger value as numerator makes the order of the arguments irrelevant. White and
    // black give (1 + 0.05) / (0 + 0.05) = 21, the highest ratio; equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The caption's contrast on a picture of a toolbar button: its lightest
// pixel against the button's face beside the caption.
double captionContrast(const QImage &picture)
{
    // Starting from black, only a strictly lighter pixel replaces the one found. This finds the
    // caption only as long as it is lighter than the face and the frame of the button.
    QColor lightest(Qt::black);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) > qGray(lightest.rgb()))
                lightest = picture.pixelColor(x, y);
    // The sample at x = 3, halfway down, must hit the plain face left of the caption. The picture
    // therefore has to be wider than three pixels, and a caption moved to the left edge would
    // spoil the measurement.
    return contrast(lightest, picture.pixelColor(3, picture.height() / 2));
}

} // namespace

// QtTest runs the private slots as tests, with init before and cleanup after each one; the helpers
// above them are ordinary methods and are not run by themselves. The class is declared in a source
// file, so the moc output has to be included at its end.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // Declared before the form, so that it is destroyed after it: the form is built on a reference
    // to this session.
    std::unique_ptr<Session> session;
    std::unique_ptr<MainWindow> form;
    QList<RecordedMessage> messages;

    // Searches the form's whole tree for a child with this name and this type. A miss ends the
    // test program through qFatal, so callers use the pointer without checking it.
    template <typename T> T *control(const QString &name)
    {
        T *found = form->findChild<T *>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    QLineEdit *edit(Input field) { return control<QLineEdit>(controlName(field)); }
    QLabel *panel(Result field) { return control<QLabel>(controlName(field)); }
    // Overload for names from the Control enumeration; it turns the name into text and goes
    // through the lookup above, so a missing control is fatal here too.
    template <typename T> T *control(Control name) { return control<T>(controlName(name)); }
    QLabel *caption(Caption name) { return control<QLabel>(controlName(name)); }
    QPushButton *button(Control name) { return control<QPushButton>(name); }
    QComboBox *girderPickBox() { return control<QComboBox>(controlName(FieldRef::girderList())); }
    QComboBox *railPickBox() { return control<QComboBox>(controlName(FieldRef::railList())); }
    QCheckBox *wheelLoadFromTableBox() { return control<QCheckBox>(controlName(FieldRef::tableBox())); }

    // Start-up messages are returned by startUp and do not pass through the handler, so they are
    // added to the record here as errors. The first line destroys any earlier session, so a test
    // that starts a second time must reset the form before calling this.
    void startWith(const QString &folder)
    {
        session = std::make_unique<Session>();
        const QStringList startMessages = startUp(*session, folder);
        for (const QString &text : startMessages)
            messages.append({MessageKind::Error, text});
        form = std::make_unique<MainWindow>(*session);
    }

    // Waits until the window system has really made the window active. Without that, focus changes
    // and activation events would not reach it reliably.
    void showAndActivate(QWidget *window)
    {
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    // Key presses into a field entered by the tab key, which marks its text
    // so that typing replaces it (also Japanese text).
    void type(QWidget *widget, const QString &text)
    {
        widget->setFocus(Qt::TabFocusReason);
        // Marks the text explicitly as well, since a field that already has the focus, or one in a
        // window that is not active, gets no focus event that would do it.
        if (auto *line = qobject_cast<QLineEdit *>(widget))
            line->selectAll();
        for (const QChar character : text) {
            // The char overload of keyClick can only carry ASCII. Other characters travel as the
            // text of an event with an unknown key, one UTF-16 unit at a time, which suits the
            // characters of the Basic Multilingual Plane used here.
            if (character.unicode() < 0x80)
                QTest::keyClick(widget, static_cast<char>(character.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character),
                                    Qt::NoModifier);
        }
    }

    // G 40, g 5, W 100, L 6, l 20, b 1, a 3, Ci 0.3, lb 6, the girder
    // H-600×200×11×17 picked by typing, the rail with w 50 by the arrow keys.
    void enterWorkedExample()
    {
        // In the order of the tab chain; the picks give the girder and rail weights.
        using enum Input;
        for (const Input field : {craneWeight, hoistWeight, liftedLoad, craneSpan, hookApproach, girderSpan,
                                  bucklingLength, wheelBase, seismicCoefficient})
            type(edit(field), workedExampleInput(field));
        // "h-6" is the shortest beginning that tells the girder from H-400×200×8×13; after "h" or
        // "h-" the list still completes to that earlier entry.
        type(girderPickBox()->lineEdit(), QStringLiteral("h-6"));
        railPickBox()->setFocus();
        // With nothing picked the index is -1, so the first key press picks entry 0 and the second
        // entry 1, the last of the two rails.
        QTest::keyClick(railPickBox(), Qt::Key_Down);
        QTest::keyClick(railPickBox(), Qt::Key_Down);
    }

    void clickCalculate() { QTest::mouseClick(button(Control::calculateButton), Qt::LeftButton); }

    int messageCount(MessageKind kind) const
    {
        return static_cast<int>(std::count_if(messages.begin(), messages.end(),
                                              [kind](const RecordedMessage &m) { return m.kind == kind; }));
    }

private slots:
    void init()
    {
        messages.clear();
        // The handler goes in before the window is built, so that messages raised during
        // construction are recorded too instead of opening a box that would wait for a user.
        setMessageHandler([this](QWidget *, MessageKind kind, const QString &text) {
            messages.append({kind, text});
        });
        startWith(fixtureFolder);
    }

    void cleanup()
    {
        // The form goes first because it works on the session. The handler captures this object
        // and is taken out last, so messages raised during the teardown still have a receiver.
        form.reset();
        session.reset();
        setMessageHandler({});
    }

    void startUpShowsTheCompactWindowWithFilledPickLists()
    {
        QCOMPARE(messages.size(), 0);
        QCOMPARE(form->windowTitle(), QStringLiteral("カルテノ"));
        QCOMPARE(session->main.size, WindowSize::Compact);
        // The status line lies below the client area of the compact size.
        const QWidget *statusBar = control<QStatusBar>(Control::statusBar);
        // QRect::bottom is y + height - 1, so equality with the form's height less one means the
        // status line ends exactly on the last pixel row.
        QCOMPARE(statusBar->geometry().bottom(), form->height() - 1);
        // The calculate button covers rows 254 to 279 and the result area begins at row 300. A
        // status line starting from 281 to 300 thus leaves the button in view and covers the
        // results.
        QVERIFY2(statusBar->y() > 280 && statusBar->y() <= 300,
                 "compact shows the buttons, hides the results");
        QCOMPARE(form->width(), 540);
        QCOMPARE(caption(Caption::girderWeb)->text(), QString()); // nothing until a girder is picked
        // The form has not been shown yet, so isVisible would be false for its children whatever
        // their state. isHidden tells whether a control was hidden on its own account.
        QVERIFY(edit(Input::tableWheelLoad)->isHidden());
        QVERIFY(caption(Caption::tableWheelLoad)->isHidden());
        QVERIFY(caption(Caption::tableWheelLoadUnit)->isHidden());
        QVERIFY(!wheelLoadFromTableBox()->isChecked());

        QCOMPARE(girderPickBox()->count(), 3);
        QCOMPARE(girderPickBox()->itemText(1), QStringLiteral("H-600×200×11×17"));
        // The prompt is only text in the editable line and not an entry of the list, which is why
        // the index is -1 while the current text is not empty.
        QCOMPARE(girderPickBox()->currentIndex(), -1);
        QCOMPARE(girderPickBox()->currentText(), QStringLiteral("梁材選択"));
        QCOMPARE(railPickBox()->count(), 2);
        QCOMPARE(railPickBox()->currentText(), QStringLiteral("ﾚｰﾙ材選択"));
        QVERIFY(girderPickBox()->isEditable());
        for (const Input field : allInputs)
            QCOMPARE(edit(field)->text(), QString());
        // Some result panels show their symbol or a prompt while there is no value, others are
        // blank. Clearing must later bring back the same mixture.
        QCOMPARE(panel(Result::delta1)->text(), QStringLiteral("δ1"));
        QCOMPARE(panel(Result::deflectionJudgement)->text(), QStringLiteral("判定"));
        QCOMPARE(panel(Result::Pa)->text(), QString());
    }

    void everyControlStandsUnderItsNameAtItsPlace()
    {
        // Uses findChild directly and not the helpers, so that a missing control fails this test
        // instead of ending the whole program.
        for (const Input field : allInputs)
            QVERIFY(form->findChild<QLineEdit *>(controlName(field)));
        for (const Result field : allResults)
            QVERIFY(form->findChild<QLabel *>(controlName(field)));
        for (const Caption name : allCaptions())
            QVERIFY2(form->findChild<QLabel *>(controlName(name)), qPrintable(controlName(name)));
        QVERIFY(form->findChild<QLabel *>(controlName(Control::diagram)));
        for (const Control shape : {Control::sigmaXBar, Control::sigmaYBar, Control::resultArea})
            QVERIFY(form->findChild<QWidget *>(controlName(shape)));
        QVERIFY(form->findChild<QToolBar *>(controlName(Control::toolBar)));

        // Geometry is relative to the parent widget and given as x, y, width, height; this field
        // covers columns 178 to 217.
        QCOMPARE(edit(Input::craneWeight)->geometry(), QRect(178, 66, 40, 21));
        QCOMPARE(edit(Input::title)->parentWidget()->objectName(), controlName(Control::band));
        // The title field keeps its designed right edge; it gives up width on
        // its left so that the toolbar, its caption and it never overlap,
        // keeping room for a title of about nine full-width characters.
        const QRect title = edit(Input::title)->geometry();
        // QRect::right is the last column inside the field, that is left + width - 1. With it
        // fixed at 534, the two limits below let the left edge lie between 335 (width 200) and 435
        // (width 100).
        QCOMPARE(title.right(), 534);
        QCOMPARE(title.top(), 4);
        QCOMPARE(title.height(), 21);
        QVERIFY(title.left() >= 335);
        QVERIFY(title.width() >= 100);
        const QWidget *titleCaption = caption(Caption::title);
        const QWidget *toolBar = control<QToolBar>(Control::toolBar);
        // Together with the next check this fixes the order from left to right: toolbar, caption,
        // field, with no shared column.
        QVERIFY(titleCaption->geometry().right() < title.left());
        QVERIFY(toolBar->geometry().right() < titleCaption->x());
        for (const Control name : {Control::fileMenuButton, Control::helpMenuButton, Control::sectionButton,
                                   Control::comparisonButton, Control::trainButton}) {
            // The button's own position is relative to its parent, so it is mapped to the form
            // before it is compared with the toolbar. This catches a button that the bar is too
            // narrow to hold.
            const QWidget *button = control<QToolButton>(name);
            QVERIFY2(toolBar->geometry().contains(QRect(button->mapTo(form.get(), QPoint()), button->size())),
                     qPrintable(controlName(name)));
        }
        QCOMPARE(railPickBox()->geometry(), QRect(405, 95, 120, 21));
        QCOMPARE(panel(Result::spanRatio)->geometry(), QRect(352, 521, 35, 20));
        QCOMPARE(button(Control::calculateButton)->geometry(), QRect(460, 254, 70, 26));
        QCOMPARE(button(Control::calculateButton)->text(), QStringLiteral("計算"));
        QCOMPARE(control<QLabel>(Control::diagram)->geometry(), QRect(0, 30, 415, 200));
        QCOMPARE(control<QWidget>(Control::resultArea)->geometry(), QRect(4, 300, 532, 350));
        // The run of spaces keeps a gap for the input field between the name and its unit, so its
        // length is part of the layout.
        QCOMPARE(caption(Caption::craneWeight)->text(), QStringLiteral("ｸﾚｰﾝ自重G               kN"));

        // Turns a menu into a list of plain strings, "name=text" for an entry and "-" for a
        // separator, so that order, object names and texts are compared at once. The entry for
        // recent files has no object name and therefore starts with "=".
        const auto captions = [](QMenu *menu) {
            QStringList texts;
            for (QAction *action : menu->actions())
                texts.append(action->isSeparator() ? QStringLiteral("-")
                                                   : action->objectName() + u'=' + action->text());
            return texts;
        };
        const auto entry = [](Control action, const char *text) {
            return controlName(action) + u'=' + QString::fromUtf8(text);
        };
        const QString separator = QStringLiteral("-");
        QCOMPARE(
            captions(control<QMenu>(Control::fileMenu)),
            QStringList({entry(Control::newAction, "新規作成(&N)"), separator,
                         entry(Control::openAction, "開く(&O)"), QStringLiteral("=最近使ったファイル(&F)"),
                         separator, entry(Control::saveAction, "上書き保存(&S)"),
                         entry(Control::saveAsAction, "名前を付けて保存(&A)"), separator,
                         entry(Control::reportAction, "レポート(&R)"), separator,
                         entry(Control::exitAction, "終了(&X)")}));
        QCOMPARE(captions(control<QMenu>(Control::helpMenu)),
                 QStringList({entry(Control::helpAction, "ヘルプ(&H)"), separator,
                              entry(Control::aboutAction, "バージョン情報(&A)")}));
        QCOMPARE(control<QToolButton>(Control::fileMenuButton)->menu()->objectName(),
                 controlName(Control::fileMenu));
        QCOMPARE(control<QToolButton>(Control::helpMenuButton)->text(), QStringLiteral("ヘルプ(&H)"));
    }

    // Walks the chain with real Tab presses and records the name of the control that has the focus
    // after each one, so it tests the order a user meets and also that hidden fields are skipped.
    void tabOrderFollowsTheFields()
    {
        using enum Input;
        QStringList expected;
        for (const Input field : {craneWeight, hoistWeight, liftedLoad, craneSpan, hookApproach, girderSpan,
                                  bucklingLength, wheelBase})
            expected << controlName(field);
        expected << controlName(FieldRef::railList()) << controlName(FieldRef::girderList())
                 << controlName(seismicCoefficient) << controlName(FieldRef::tableBox()); // P is hidden
        for (const Control name : {Control::calculateButton, Control::clearButton, Control::dataEditorButton,
                                   Control::craneWeightTableButton})
            expected << controlName(name);
        expected << controlName(girderWeight) << controlName(railWeight) << controlName(title)
                 << controlName(Control::copyButton);
        // Tab moves the focus only in an active window, and QApplication::focusWidget is null
        // without one.
        showAndActivate(form.get());
        edit(craneWeight)->setFocus();
        QStringList order{controlName(craneWeight)};
        // The first name comes from setFocus, so counting starts at 1: twenty expected names take
        // nineteen Tab presses.
        for (qsizetype i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *focused = QApplication::focusWidget();
            // Climbs to the nearest ancestor with a name. If there is none, an empty string is
            // recorded and the comparison below fails.
            while (focused && focused->objectName().isEmpty())
                focused = focused->parentWidget(); // the line edit of a pick list
            order.append(focused ? focused->objectName() : QString());
        }
        QCOMPARE(order, expected);
    }

    // Collects the rectangles of the fields and checks the text of the captions against them. Only
    // the places where text is drawn count, because a caption with a gap is meant to span its
    // field.
    void noFieldHidesCaptionText()
    {
        QList<QWidget *> fields;
        for (QWidget *widget : form->findChildren<QWidget *>()) {
            const QString name = widget->objectName();
            // Null for a name that is not a main window field, hence the check before its kind is
            // read. Result panels are labels like the captions, so only this lookup tells them
            // apart.
            const FieldName *field = findMainWindowField(name);
            const bool isField = qobject_cast<QLineEdit *>(widget) || qobject_cast<QComboBox *>(widget) ||
                                 qobject_cast<QPushButton *>(widget) ||
                                 name == controlName(Control::sigmaXBar) ||
                                 name == controlName(Control::sigmaYBar) ||
                                 (field && field->field.kind() == FieldKind::result);
            // Only direct children of the form are taken, since the geometry of deeper widgets is
            // relative to another parent and could not be compared with the captions.
            if (isField && widget->parentWidget() == form.get())
                fields.append(widget);
        }
        for (const Caption name : allCaptions()) {
            if (name == Caption::tableWheelLoad || name == Caption::title)
                continue; // inside the check box by design; in the band
            QLabel *shown = caption(name);
            // A plain label counts with its whole rectangle. A CaptionLabel gives one rectangle
            // for each piece of text, so the blank gap between name and unit is left out.
            QList<QRect> pieces{shown->geometry()};
            if (auto *spaced = qobject_cast<CaptionLabel *>(shown))
                pieces = spaced->pieceRects();
            for (const QRect &piece : pieces) {
                // The window is 540 pixels wide, so 539 is the last column in which text can be
                // seen.
                QVERIFY2(piece.right() < 540, qPrintable(shown->objectName()));
                for (QWidget *field : fields) {
                    QVERIFY2(!piece.intersects(field->geometry()),
                             qPrintable(shown->objectName() + u' ' + field->objectName()));
                }
            }
        }
        // Each unit stands right of its field.
        auto *craneWeight = qobject_cast<CaptionLabel *>(caption(Caption::craneWeight));
        QVERIFY(craneWeight);
        // The two pieces are the name with its symbol and the unit kN; the spaces between them
        // give no piece.
        QCOMPARE(craneWeight->pieceRects().size(), 2);
        QVERIFY(craneWeight->pieceRects().at(0).right() < edit(Input::craneWeight)->x());
        // The field's last column is 217, so the unit starts at 220 and columns 218 and 219 stay
        // free.
        QCOMPARE(craneWeight->pieceRects().at(1).x(), edit(Input::craneWeight)->geometry().right() + 3);
    }

    // Tests the two directions separately: typing must reach the session at once, and values
    // written to the session must reach the controls through refreshView.
    void typedTextGoesIntoTheStateAndTheStateBackIntoTheControls()
    {
        type(edit(Input::craneWeight), QStringLiteral("40"));
        type(edit(Input::title), QStringLiteral("工場A棟"));
        QCOMPARE(session->main.input(Input::craneWeight), QStringLiteral("40"));
        QCOMPARE(session->main.input(Input::title), QStringLiteral("工場A棟"));

        // These values are set past the controls, as a calculation or a loaded file would do, and
        // cover a field, a result, a caption, a pick and the check box.
        session->main.input(Input::liftedLoad) = QStringLiteral("100");
        session->main.result(Result::Pa) = QStringLiteral("59.88");
        session->main.girderWebText = QStringLiteral("600,11");
        session->main.railPick.setIndex(1);
        // Besides ticking the box this has to bring up the wheel load field with its unit, which
        // are hidden while the load is not taken from the table.
        setWheelLoadFromTable(session->main, true);
        form->refreshView();
        QCOMPARE(edit(Input::liftedLoad)->text(), QStringLiteral("100"));
        QCOMPARE(panel(Result::Pa)->text(), QStringLiteral("59.88"));
        QCOMPARE(caption(Caption::girderWeb)->text(), QStringLiteral("600,11"));
        QCOMPARE(railPickBox()->currentIndex(), 1);
        QCOMPARE(railPickBox()->currentText(), QStringLiteral("50N"));
        QVERIFY(wheelLoadFromTableBox()->isChecked());
        QVERIFY(!edit(Input::tableWheelLoad)->isHidden());
        QVERIFY(!caption(Caption::tableWheelLoadUnit)->isHidden());
    }

    void workedExampleCalculatesEveryRow()
    {
        enterWorkedExample();
        // Neither weight was typed; both were filled in by the picks, so these checks cover the
        // lookup before the calculation uses it.
        QCOMPARE(edit(Input::girderWeight)->text(), testsupport::pickedGirderWeight);
        QCOMPARE(edit(Input::railWeight)->text(), workedExampleInput(Input::railWeight));
        QCOMPARE(railPickBox()->currentIndex(), 1);
        clickCalculate();

        // Checked before the results, because a calculation that stopped with a message would
        // otherwise show up only as wrong texts.
        QCOMPARE(messages.size(), 0);
        // The girder and rail picks give 0.928 + 0.49 kN/m of dead load.
        for (const auto &[field, text] : testsupport::workedExamplePickedResults())
            QVERIFY2(panel(field)->text() == text,
                     qPrintable(QStringLiteral("%1 shows %2").arg(controlName(field), panel(field)->text())));
        QCOMPARE(caption(Caption::girderWeb)->text(), QStringLiteral("600,11"));
        QCOMPARE(edit(Input::hoistWeight)->text(), QStringLiteral("5"));
        QCOMPARE(session->main.size, WindowSize::Expanded);
        const QWidget *statusBar = control<QStatusBar>(Control::statusBar);
        // The result area starts at 300 and is 350 high, so it ends before row 650; three more
        // rows follow before the status line.
        QCOMPARE(statusBar->y(), 653); // the whole client area above the status line
        QCOMPARE(form->height(), 653 + statusBar->height());
        QVERIFY(form->outerHeight() >= 653);

        // The four dimension texts are drawn onto the picture.
        QImage bare = newDiagramPicture();
        drawInputDiagram(bare);
        // The bare sketch is drawn afresh for the comparison, so a difference can only come from
        // what the calculation added.
        QVERIFY(form->diagramPicture() != bare);
        // Column 0, row 199 is the bottom left corner of the 415 by 200 picture, where only the
        // background colour is expected.
        QCOMPARE(form->diagramPicture().pixelColor(0, 199), moneyGreen);
    }

    // Placed low on the screen, the expanded window is moved up so that its
    // frame ends inside the screen's free area; placed high, it stays.
    void expandedWindowIsMovedUpIntoTheScreen()
    {
        // The window must be on the screen first, as the frame added by the window system is known
        // only then.
        showAndActivate(form.get());
        const QRect free = form->screen()->availableGeometry();
        // Puts the last row of the compact frame eleven pixels above the end of the free area.
        // Expanding adds far more than that, so the window has to move up.
        const int lowTop = free.bottom() - form->frameGeometry().height() - 10;
        form->move(free.left() + 20, lowTop);
        // Makes sure the window system put the window where it was asked to; otherwise the checks
        // after expanding would prove nothing.
        QCOMPARE(form->frameGeometry().top(), lowTop);
        form->applyExpandedSize();
        QCOMPARE(form->height(), 653 + control<QStatusBar>(Control::statusBar)->height());
        QVERIFY(form->frameGeometry().bottom() <= free.bottom());
        QVERIFY(form->frameGeometry().top() >= free.top());
        // Only the height is a reason to move, so the left edge must stay where it was.
        QCOMPARE(form->frameGeometry().left(), free.left() + 20);

        form->applyCompactSize();
        form->move(free.left() + 20, free.top() + 5);
        form->applyExpandedSize();
        QCOMPARE(form->frameGeometry().topLeft(), QPoint(free.left() + 20, free.top() + 5));
    }

    // Calculates once successfully, spoils one field and calculates again. The second run must
    // report the text it could not read and leave the rows, the picture and the typed text as they
    // were.
    void failingCalculateShowsItsMessageAndKeepsEarlierRows()
    {
        enterWorkedExample();
        clickCalculate();
        const QImage calculated = form->diagramPicture();
        edit(Input::girderSpan)->selectAll();
        type(edit(Input::girderSpan), QStringLiteral("abc"));
        clickCalculate();

        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).kind, MessageKind::Information);
        // The first line is a general notice; the second names the field and quotes the text that
        // is not a number.
        QCOMPARE(messages.at(0).text,
                 QStringLiteral("未記入のものがあります\n受梁の支持間距離 L：「abc」は数値ではありません"));
        const testsupport::ResultTexts &results = testsupport::workedExamplePickedResults();
        QCOMPARE(panel(Result::Pa)->text(), results.at(Result::Pa));
        QCOMPARE(panel(Result::tau)->text(), results.at(Result::tau));
        QCOMPARE(panel(Result::shearJudgement)->text(), results.at(Result::shearJudgement));
        QCOMPARE(edit(Input::girderSpan)->text(), QStringLiteral("abc"));
        // The dimension texts in the picture belong to the earlier calculation, as the rows do, so
        // both must stay together.
        QCOMPARE(form->diagramPicture(), calculated);
    }

    void clearEmptiesTheFieldsAndKeepsTheSigns()
    {
        enterWorkedExample();
        clickCalculate();
        // Turns the table load on and fills its field, so that clearing also has to untick the box
        // and hide that field again.
        QTest::mouseClick(wheelLoadFromTableBox(), Qt::LeftButton);
        type(edit(Input::tableWheelLoad), QStringLiteral("31.4"));
        QVERIFY(!edit(Input::tableWheelLoad)->isHidden());
        // A copy taken before clearing, from which the expected numbers are derived at the end.
        DesignCase calculated = session->designCase;
        // Without a section value to begin with, the comparison at the end would pass even if
        // clearing forgot nothing.
        QVERIFY(calculated[Slot::Zx] != 0.0);

        QTest::mouseClick(button(Control::clearButton), Qt::LeftButton);

        for (const Input field : allInputs)
            QCOMPARE(edit(field)->text(), QString());
        using enum Result;
        // These panels hold nothing but a number and go blank. The symbols, judgement prompts and
        // comparison signs checked below go back to their first texts instead.
        for (const Result field :
             {Pa,          Pb,          Mmax,     Rmax,         lateralRmax, lateralH,
              lateralMy,   seismicRmax, seismicH, delta,        spanRatio,   deflectionLimit,
              stressRatio, seismicMy,   shearQ,   webThickness, webHeight,   tau,
              fs,          brakingRmax, brakingH})
            QCOMPARE(panel(field)->text(), QString());
        QCOMPARE(panel(Result::delta1)->text(), QStringLiteral("δ1"));
        QCOMPARE(panel(Result::delta2)->text(), QStringLiteral("δ2"));
        QCOMPARE(panel(Result::sigmaX)->text(), QStringLiteral("σx"));
        QCOMPARE(panel(Result::fb)->text(), QStringLiteral("fb"));
        QCOMPARE(panel(Result::sigmaY)->text(), QStringLiteral("σy"));
        QCOMPARE(panel(Result::ft)->text(), QStringLiteral("fb"));
        for (const Result field : {deflectionJudgement, bendingJudgement, shearJudgement})
            QCOMPARE(panel(field)->text(), QStringLiteral("判定"));
        QCOMPARE(panel(Result::deflectionSign)->text(), QStringLiteral("＞"));
        QCOMPARE(panel(Result::bendingSign)->text(), QStringLiteral("＞"));
        QCOMPARE(panel(Result::shearSign)->text(), QStringLiteral("≦"));
        QCOMPARE(girderPickBox()->currentIndex(), -1);
        QCOMPARE(girderPickBox()->currentText(), QStringLiteral("梁材選択"));
        QCOMPARE(railPickBox()->currentText(), QStringLiteral("ﾚｰﾙ材選択"));
        QVERIFY(!wheelLoadFromTableBox()->isChecked());
        QVERIFY(edit(Input::tableWheelLoad)->isHidden());
        QVERIFY(caption(Caption::tableWheelLoad)->isHidden());
        QVERIFY(caption(Caption::tableWheelLoadUnit)->isHidden());
        QCOMPARE(caption(Caption::girderWeb)->text(), QString()); // no girder picked, no web
        QCOMPARE(session->main.size, WindowSize::Compact);
        QVERIFY(control<QStatusBar>(Control::statusBar)->y() < 300);
        // The numbers stay but for the section of the girder no longer picked.
        forgetGirderSection(calculated);
        QVERIFY(session->designCase == calculated);
        QCOMPARE(messages.size(), 0);
    }

    void copyPutsThePictureOnTheClipboard()
    {
        QImage bare = newDiagramPicture();
        drawInputDiagram(bare);
        QTest::mouseClick(button(Control::copyButton), Qt::LeftButton);
        QImage copied = QGuiApplication::clipboard()->image();
        QCOMPARE(copied.size(), QSize(415, 200));
        QCOMPARE(copied.pixelColor(0, 199), moneyGreen);
        // QImage's comparison also takes the pixel format into account, and the clipboard may hand
        // the picture back in another one, so it is converted first.
        QCOMPARE(copied.convertToFormat(QImage::Format_RGB32), bare);

        enterWorkedExample();
        clickCalculate();
        QTest::mouseClick(button(Control::copyButton), Qt::LeftButton);
        copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(copied, form->diagramPicture());
        QVERIFY(copied != bare);
        // The text "3m" of a stands on an opaque money-green box at (314, 45).
        QCOMPARE(copied.pixelColor(314, 45), moneyGreen);
        // Looks through 16 by 13 pixels inside the box. One pixel of another colour is enough to
        // show that a text was drawn, whatever font is installed.
        bool written = false;
        for (int x = 314; x < 330; ++x) {
            for (int y = 45; y < 58; ++y)
                written = written || copied.pixelColor(x, y) != moneyGreen;
        }
        QVERIFY(written);
    }

    // Covers two ways of coming back to the window: from another application the calculated
    // picture stays, from another window of the program it is replaced by the bare sketch.
    void becomingActiveRedrawsTheSketchExceptFromAnotherApplication()
    {
        showAndActivate(form.get());
        QImage bare = newDiagramPicture();
        drawInputDiagram(bare);
        QCOMPARE(form->diagramPicture(), bare);

        enterWorkedExample();
        clickCalculate();
        QVERIFY(form->diagramPicture() != bare);
        QCOMPARE(session->main.dimensionTexts.size(), std::size_t(4));
        const QImage calculated = form->diagramPicture();

        // Away to another application and straight back: no other window of
        // the program became active meanwhile, and the values stay.
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(form.get(), &deactivate);
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(form.get(), &activate);
        QCOMPARE(form->diagramPicture(), calculated);

        // Away to another window of the program and back: the sketch is bare.
        QWidget other;
        // Here the activation is real, which is what makes the form see that another window of its
        // own program was active.
        showAndActivate(&other);
        showAndActivate(form.get());
        QCOMPARE(form->diagramPicture(), bare);
        // The texts must leave the state along with the picture, as otherwise the two would no
        // longer agree.
        QVERIFY(session->main.dimensionTexts.empty());
    }

    // Follows the pick list key by key: typed text is completed to the first entry that begins
    // with it, and that entry is picked at once with its weight and section values.
    void pickListCompletesTypedText()
    {
        QLineEdit *line = girderPickBox()->lineEdit();
        type(line, QStringLiteral("h"));
        QCOMPARE(line->text(), QStringLiteral("H-400×200×8×13"));
        // The part that was added stays marked, so the next key replaces it and the typed
        // beginning grows by one character. The spelling of the entry also replaces the typed one:
        // "h" has become "H".
        QCOMPARE(line->selectedText(), QStringLiteral("-400×200×8×13"));
        QCOMPARE(girderPickBox()->currentIndex(), 0);
        QCOMPARE(edit(Input::girderWeight)->text(), QStringLiteral("0.647"));

        // The "-" replaces the marked rest and gives "H-", which still completes to H-400; the "6"
        // makes it "H-6", which only the second entry begins with.
        QTest::keyClicks(line, QStringLiteral("-6"));
        QCOMPARE(line->text(), QStringLiteral("H-600×200×11×17"));
        QCOMPARE(line->selectedText(), QStringLiteral("00×200×11×17"));
        QCOMPARE(session->main.girderPick.index, 1);
        QCOMPARE(edit(Input::girderWeight)->text(), testsupport::pickedGirderWeight);
        QCOMPARE(caption(Caption::girderWeb)->text(), QStringLiteral("600,11"));
        QCOMPARE(panel(Result::webThickness)->text(), QStringLiteral("1.1"));
        QCOMPARE(session->designCase[Slot::Ix], 20000.0);

        // Text that begins no entry picks nothing and leaves the design case.
        QTest::keyClicks(line, QStringLiteral("x"));
        QCOMPARE(line->text(), QStringLiteral("H-6x"));
        QCOMPARE(session->main.girderPick.index, -1);
        QCOMPARE(session->main.girderPick.text, QStringLiteral("H-6x"));
        // Still the value of the last girder picked; losing the pick does not reset the section
        // numbers.
        QCOMPARE(session->designCase[Slot::Ix], 20000.0);

        // Letter case is ignored; deleting does not complete again.
        line->clear();
        QTest::keyClicks(line, QStringLiteral("b"));
        QCOMPARE(line->text(), QStringLiteral("BH-700×300×12×22"));
        QCOMPARE(girderPickBox()->currentIndex(), 2);
        QTest::keyClick(line, Qt::Key_Backspace); // takes the marked rest away
        QCOMPARE(line->text(), QStringLiteral("B"));
        QCOMPARE(session->main.girderPick.text, QStringLiteral("B"));
        // "B" does begin an entry, but after a deletion it is left as typed. Otherwise Backspace
        // would bring back the text it had just removed.
        QCOMPARE(session->main.girderPick.index, -1);
        QCOMPARE(messages.size(), 0);
    }

    // Shows that picking goes back to the file: the list was filled at start-up, and the pick
    // fails once the file is gone.
    void failingPickShowsTheStandardErrorBox()
    {
        // The girder file shortened on disk after start-up.
        QTemporaryDir folder;
        QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("data"))));
        // Copies the complete set, so that start-up finds what it needs and the only message comes
        // from the pick.
        for (const char *file : {"data/cg.txt", "data/rr.txt", "data/te.txt"})
            QVERIFY(QFile::copy(fixtureFolder + u'/' + QString::fromLatin1(file),
                                folder.filePath(QString::fromLatin1(file))));
        // The form must go before startWith replaces the session it refers to.
        form.reset();
        startWith(folder.path());
        QVERIFY(QFile::remove(folder.filePath(QStringLiteral("data/cg.txt"))));
        girderPickBox()->setFocus();
        QTest::keyClick(girderPickBox(), Qt::Key_Down);
        // The record still includes start-up, so exactly one message also proves that the second
        // start was without errors.
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).kind, MessageKind::Error);
        QVERIFY(messages.at(0).text.contains(QStringLiteral("cg.txt")));
    }

    void buttonsAndCheckBoxShowTheOtherWindows()
    {
        // Without the other windows nothing happens.
        QTest::mouseClick(button(Control::craneWeightTableButton), Qt::LeftButton);
        QTest::mouseClick(button(Control::dataEditorButton), Qt::LeftButton);
        // The box itself works without a table window, so the field appears. The click further
        // down turns it off again, so that the later clicks start from an unticked box.
        QTest::mouseClick(wheelLoadFromTableBox(), Qt::LeftButton);
        QVERIFY(!edit(Input::tableWheelLoad)->isHidden());
        QTest::mouseClick(wheelLoadFromTableBox(), Qt::LeftButton);

        QWidget dataEditor;
        QWidget craneWeightWindow;
        QWidget wheelLoadWindow;
        // The form is only given pointers; the three windows stay owned by this test.
        form->setSecondaryWindows(&dataEditor, &craneWeightWindow, &wheelLoadWindow);
        QTest::mouseClick(button(Control::craneWeightTableButton), Qt::LeftButton);
        QVERIFY(craneWeightWindow.isVisible());
        QTest::mouseClick(button(Control::dataEditorButton), Qt::LeftButton);
        QVERIFY(dataEditor.isVisible());
        // The other two buttons must not open the wheel load table; only ticking the box does.
        QVERIFY(!wheelLoadWindow.isVisible());
        QTest::mouseClick(wheelLoadFromTableBox(), Qt::LeftButton);
        QVERIFY(wheelLoadWindow.isVisible());
        QVERIFY(session->main.wheelLoadFromTable);
        QVERIFY(!edit(Input::tableWheelLoad)->isHidden());
        QVERIFY(!caption(Caption::tableWheelLoad)->isHidden());
        QVERIFY(!caption(Caption::tableWheelLoadUnit)->isHidden());
        QTest::mouseClick(wheelLoadFromTableBox(), Qt::LeftButton);
        QVERIFY(edit(Input::tableWheelLoad)->isHidden());
        QVERIFY(caption(Caption::tableWheelLoadUnit)->isHidden());
        QVERIFY(wheelLoadWindow.isVisible()); // turning the box off does not close the table
        // The windows are local and are destroyed at the end of this test, before cleanup destroys
        // the form, so the form must give up its pointers first.
        form->setSecondaryWindows(nullptr, nullptr, nullptr);
        QCOMPARE(messages.size(), 0);
    }

    // An empty folder must lead to recorded errors and an empty pick list, not to a missing
    // window.
    void startUpWithAMissingReferenceFileStillBuildsTheWindow()
    {
        QTemporaryDir empty;
        form.reset();
        messages.clear();
        startWith(empty.path());
        // The number of messages is left open, because the folder lacks every reference file; only
        // the first one is tied to the girder file.
        QVERIFY(!messages.isEmpty());
        QVERIFY(messages.at(0).text.contains(QStringLiteral("cg.txt")));
        QCOMPARE(girderPickBox()->count(), 0);
        QCOMPARE(session->main.size, WindowSize::Compact);
        QCOMPARE(caption(Caption::girderWeb)->text(), QString());
    }

    // The white captions of ファイル and ヘルプ stay readable at rest, under the
    // mouse, pressed and with their menu open.
    void toolbarCaptionsStayReadableInEveryState()
    {
        showAndActivate(form.get());
        for (const Control name : {Control::fileMenuButton, Control::helpMenuButton}) {
            auto *button = control<QToolButton>(name);
            const auto check = [&](const char *state) {
                // grab paints the button at this moment in its current state, so each state has to
                // be set before check is called.
                const double ratio = captionContrast(button->grab().toImage());
                // 4.5 is the least contrast WCAG asks for normal text at level AA. The state is
                // named in the failure text, as the same line serves four states.
                QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 %2: contrast %3")
                                                      .arg(controlName(name), QString::fromLatin1(state))
                                                      .arg(ratio)));
            };
            check("normal");
            // Sets the attribute that styles read for the hover look, so no real mouse pointer has
            // to be moved. It is taken back before the next state, to keep hover and pressed
            // apart.
            button->setAttribute(Qt::WA_UnderMouse, true);
            check("hover");
            button->setAttribute(Qt::WA_UnderMouse, false);
            button->setDown(true);
            check("pressed");
            button->setDown(false);
            bool checkedWhileOpen = false;
            // Must be started before showMenu, which does not return until the menu is closed. The
            // timer fires inside the menu's own event loop, takes the picture and closes the menu;
            // without that the test would hang.
            QTimer::singleShot(50, [&] {
                check("menu open");
                checkedWhileOpen = button->menu()->isVisible();
                button->menu()->close();
            });
            button->showMenu();
            // Guards against a menu that never opened, in which case the contrast would have been
            // measured in the normal state.
            QVERIFY(checkedWhileOpen);
        }
    }

    void aboutShowsTheIcon()
    {
        QApplication::setWindowIcon(applicationIcon());
        QVERIFY(!applicationIcon().pixmap(32, 32).isNull());
        QCOMPARE(applicationIcon().actualSize(QSize(32, 32)), QSize(32, 32));
        bool hadIcon = false;
        // The box is modal and holds up showAbout, so the timer is set beforehand to look at the
        // box and close it from inside its event loop.
        QTimer::singleShot(50, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            // Read before accept, since the box may be gone once showAbout returns.
            hadIcon = !box->iconPixmap().isNull();
            box->accept();
        });
        form->showAbout();
        QVERIFY(hadIcon);
    }

    void qtDialogsSpeakJapanese()
    {
        QVERIFY2(installQtTranslation(), "Qt's Japanese translation (qt6-translations-l10n) is installed");
        // translate gives the source text back when it finds no translation, so context and source
        // must match Qt's own exactly, including the "&".
        QCOMPARE(QCoreApplication::translate("QFileDialog", "&Open"), QStringLiteral("開く(&O)"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("キャンセル"));
    }

    void aboutNamesTheProgramItsVersionAndQt()
    {
        const QString text = aboutText();
        QVERIFY(text.contains(QStringLiteral("カルテノ")));
        QVERIFY(text.contains(QStringLiteral(KARTENO_VERSION)));
        // The Qt version is asked for at run time, so the text must name the library actually
        // loaded and not the one used for building.
        QVERIFY(text.contains(QString::fromLatin1(qVersion())));
        // The three methods of 断面選定, each whole on its line.
        const QStringList lines = text.split(u'\n');
        // Searching line by line, and not in the whole text, makes the test fail if a method's
        // name is broken across two lines.
        for (const char *method : {"チェック⑦ (fba・fbb)", "告示第1024号", "AIJ 2005"})
            QVERIFY2(
                std::any_of(lines.begin(), lines.end(),
                            [&](const QString &line) { return line.contains(QString::fromUtf8(method)); }),
                method);
    }
};

// Creates the application object that widgets need and runs the tests of the class in the order of
// their declaration.
QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
