/*
 * Drives the reference data editor and the two table windows through real Qt widgets, using mouse
 * clicks, key presses and window activation. Each test starts from a fresh copy of the data files,
 * a new session and a shown main window, which owns the three windows under test. What the user
 * does in a window is then checked in three places: the widgets, the session's state and the files
 * on disk. Messages go to a recording handler instead of a box, so a test can compare their kind
 * and text without anything waiting for an answer.
 */
#include "core/app/session.h"
#include "core/refdata/tables.h"
#include "core/refdata/textfile.h"
#include "support/cp932check.h"
#include "widgets/app/mainwindow.h"
#include "widgets/app/secondarywindows.h"
#include "widgets/common/messages.h"
#include "widgets/refdata/craneweightwindow.h"
#include "widgets/refdata/dataeditorlayout.h"
#include "widgets/refdata/dataeditorwindow.h"
#include "widgets/refdata/stringgrid.h"
#include "widgets/refdata/tablewindow.h"
#include "widgets/refdata/wheelloadwindow.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <set>
#include <variant>

using namespace karteno;
using dataeditor::Part;

namespace {

// One call of the message handler, kept so that a test can check how many messages came, in which
// order and of which kind.
struct Message {
    MessageKind kind;
    QString text;
};

// A file that cannot be opened gives an empty array, the same as an empty file, so a comparison
// with expected bytes that are not empty also fails when the file is missing.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test runs the private slots one after the other on a single object of this class, with init()
// before and cleanup() after each test function. Members therefore outlive a test, and whatever
// must start afresh has to be reset in those two.
class RefWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowsAreCreatedHiddenAsChildrenOfTheMainWindow();
    void partsHaveTheNamesTheyHaveAlwaysHad();
    void editorIsMadeAsItsLayoutSays();
    void everyCommandNamesItsOriginalHandler();

    void editorShowsTheListsAndTheStartTexts();
    void editorSaysWhatTheHorizontalCoefficientsMultiply();
    void editorOkWritesWhatWasTypedAndClosesTheWindow();
    void editorFailedOkReportsAndKeepsTheWindowAndItsEdits();
    void editorOkNamesTheCharactersWrittenAsQuestionMarks();
    void editorCancelRefillsFromTheListsAndCloses();
    void editorCloseBoxKeepsTheEdits();
    void editorRowButtonsFollowTheSelection();

    void craneWeightGridHoldsTheTable();
    void craneWeightClickAndOkWriteEdit1();
    void craneWeightBlankCellKeepsTheEarlierPick();
    void craneWeightTypedValueIsUsedWhenPickedAgain();
    void craneWeightRowLinesDragInTheFixedColumns();

    void wheelLoadStartsEmptyAndFillsOnActivation();
    void wheelLoadRadioSwitchAndReactivation();
    void wheelLoadActivationReplacesATypedCell();
    void wheelLoadPickSurvivesATypeSwitch();

private:
    // Finds a descendant by type and name, and ends the program if there is none, so callers use
    // the result unchecked. The search must start at the right window: names such as StringGrid1
    // and Button1 occur in the data editor as well as in the table windows.
    template <typename T> T *control(QWidget *form, const QString &name)
    {
        T *found = form->findChild<T *>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    // Path of a data file in the current test's temporary directory; usable only between init()
    // and cleanup(), while dir_ is set.
    QString dataPath(const char *name) const
    {
        return dir_->filePath(QStringLiteral("data/") + QLatin1String(name));
    }
    static void click(StringGrid *grid, int row, int column,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    static void shiftClick(StringGrid *grid, int row, int column);
    static void typeIntoCell(StringGrid *grid, int row, int column, const QString &text);
    static void pressReturn(StringGrid *grid);
    static void activate(QWidget *window);

    // These three depend on each other from the bottom up: the main window works on the session,
    // and the session was started on the directory. Members are destroyed in reverse order, so
    // keep the declarations in this order.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<Session> session_;
    std::unique_ptr<MainWindow> mainWindow_;
    // Plain pointers to children of the main window, which deletes them; init() fills them anew
    // for the next test.
    SecondaryWindows windows_;
    QList<Message> messages_;
    // The handler that was installed before the test, given back in cleanup().
    MessageHandler previousHandler_;
};

// The order matters: the data files must be in place before startUp() reads them, and the session
// must exist before the windows that show it. The recording handler comes last, since messages
// from creating the windows arrive in a list of their own.
void RefWindowsTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("data")));
    // The tests overwrite and delete these files, so they work on copies and the fixtures stay as
    // they are.
    for (const char *name : {"cg.txt", "rr.txt", "te.txt"})
        QVERIFY(QFile::copy(QStringLiteral(KARTENO_TEST_DATA "/refwindows/") + QLatin1String(name),
                            dataPath(name)));
    session_ = std::make_unique<Session>();
    QCOMPARE(startUp(*session_, dir_->path()), QStringList());
    mainWindow_ = std::make_unique<MainWindow>(*session_);
    mainWindow_->show();
    QStringList creationMessages;
    windows_ = createSecondaryWindows(*session_, *mainWindow_, creationMessages);
    QCOMPARE(creationMessages, QStringList());
    // The list belongs to the test object and still holds the messages of the previous test.
    messages_.clear();
    previousHandler_ = setMessageHandler([this](QWidget *, MessageKind kind, const QString &text) {
        messages_.append({kind, text});
    });
}

// The handler goes first because it captures this object and would record messages sent during the
// teardown. Then the main window goes before the session it refers to, and the directory goes
// last.
void RefWindowsTest::cleanup()
{
    setMessageHandler(std::move(previousHandler_));
    mainWindow_.reset(); // takes the three windows with it
    session_.reset();
    dir_.reset();
}

// The cell's rectangle is in viewport coordinates, so the event must go to the viewport and not to
// the grid itself, whose origin may differ by frame and headings.
void RefWindowsTest::click(StringGrid *grid, int row, int column, Qt::KeyboardModifiers modifiers)
{
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, cell.center());
}

// Extends the selection from the current cell to this one, so the caller clicks the first corner
// beforehand.
void RefWindowsTest::shiftClick(StringGrid *grid, int row, int column)
{
    click(grid, row, column, Qt::ShiftModifier);
}

// The in-place editor that is open (closed ones wait hidden for deletion).
static QLineEdit *openEditor(StringGrid *grid)
{
    // A closed editor stays a child of the viewport until the event loop deletes it, so the first
    // QLineEdit found may be an old one; the hidden flag tells them apart.
    for (QLineEdit *editor : grid->viewport()->findChildren<QLineEdit *>())
        if (!editor->isHidden())
            return editor;
    return nullptr;
}

// Types into a cell as the user does: the first key opens the in-place
// editor, the others go to it; the text is committed by what the test does
// next (Return, another click, OK, closing).
void RefWindowsTest::typeIntoCell(StringGrid *grid, int row, int column, const QString &text)
{
    // In the table windows a click also picks the cell's value, even on the current cell, so the
    // click is left out when the cell is current already.
    if (grid->currentRow() != row || grid->currentColumn() != column)
        click(grid, row, column);
    // The text must not be empty, and its first character must be one that a key event can carry
    // as Latin-1. This key replaces the old cell text: "36.70" typed into a cell leaves exactly
    // "36.70".
    QTest::keyClick(grid, text.at(0).toLatin1());
    QLineEdit *editor = openEditor(grid);
    // A failed check here leaves only this helper; the calling test goes on, although it is
    // already marked as failed.
    QVERIFY(editor);
    QTest::keyClicks(editor, text.mid(1));
}

// Return in the in-place editor: the grid takes the text once the event
// loop has run.
void RefWindowsTest::pressReturn(StringGrid *grid)
{
    QLineEdit *editor = openEditor(grid);
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
}

// Makes a window the active one, as a click on it does; it receives
// WindowActivate when it was not active before.
void RefWindowsTest::activate(QWidget *window)
{
    window->show();
    window->activateWindow();
    // activateWindow() only asks the window system, and the change arrives later through the event
    // loop, so the check is repeated until it holds or times out.
    QTRY_COMPARE(QApplication::activeWindow(), window);
}

// The windows have the main window as parent for ownership but are still top-level windows.
// Showing the main window in init() must not have shown them, which is why isHidden() is checked
// as well.
void RefWindowsTest::windowsAreCreatedHiddenAsChildrenOfTheMainWindow()
{
    QVERIFY(qobject_cast<DataEditorWindow *>(windows_.dataEditor));
    QVERIFY(qobject_cast<TableWindow *>(windows_.craneWeightWindow));
    QVERIFY(qobject_cast<TableWindow *>(windows_.wheelLoadWindow));
    QCOMPARE(windows_.dataEditor->objectName(), controlName(Part::window));
    QCOMPARE(windows_.craneWeightWindow->objectName(), craneWeightWindow().objectName);
    QCOMPARE(windows_.wheelLoadWindow->objectName(), wheelLoadWindow().objectName);
    for (QWidget *form : {windows_.dataEditor, windows_.craneWeightWindow, windows_.wheelLoadWindow}) {
        QCOMPARE(form->parentWidget(), mainWindow_.get());
        QVERIFY(form->isWindow());
        QVERIFY(form->isHidden());
    }
    QCOMPARE(windows_.dataEditor->windowTitle(), QStringLiteral("ﾃﾞｰﾀ編集"));
    QCOMPARE(windows_.craneWeightWindow->windowTitle(), QStringLiteral("クレーン自重Ｇ"));
    QCOMPARE(windows_.wheelLoadWindow->windowTitle(), QStringLiteral("最大車輪圧"));
    // Sizes in pixels, checked before any window has been shown, so no layout or window manager
    // has had a chance to change them.
    QCOMPARE(windows_.dataEditor->size(), QSize(516, 365));
    QCOMPARE(windows_.craneWeightWindow->size(), QSize(475, 331));
    QCOMPARE(windows_.wheelLoadWindow->size(), QSize(596, 321));
}

// The object names of the three windows and of their parts are the ones they
// have always had; the typed names stand for them.
void RefWindowsTest::partsHaveTheNamesTheyHaveAlwaysHad()
{
    QCOMPARE(controlName(Part::window), QStringLiteral("Form2"));
    QCOMPARE(craneWeightWindow().objectName, QStringLiteral("Form3"));
    QCOMPARE(wheelLoadWindow().objectName, QStringLiteral("Form4"));
    // Collects the names of the coefficient fields and of the other parts in one set, because they
    // share one window and a name used twice would make a search by name ambiguous.
    std::set<QString> editorNames;
    for (const Coefficient line : allCoefficients)
        editorNames.insert(controlName(line)); // Edit1 to Edit6
    for (const Part part : dataeditor::allParts()) {
        QVERIFY2(!controlName(part).isEmpty(), qPrintable(QString::number(static_cast<int>(part))));
        // insert() reports false in its second member when the name is in the set already, so this
        // line catches both a repeated part name and one that equals a field's name.
        QVERIFY2(editorNames.insert(controlName(part)).second, qPrintable(controlName(part)));
    }
    // The loop over the fields does not check its inserts; a name repeated there shows up here as
    // a total below 25.
    QCOMPARE(editorNames.size(), std::size_t(25));
    // allParts() has to reach okButton, the highest value it lists: a part added to the
    // enumeration before it but not to the list makes the two counts differ.
    QCOMPARE(dataeditor::allParts().size(), static_cast<std::size_t>(Part::okButton) + 1);
    QCOMPARE(controlName(Part::girderGrid), QStringLiteral("StringGrid1"));
    QCOMPARE(controlName(Part::railGrid), QStringLiteral("StringGrid2"));
    QCOMPARE(controlName(Part::strengthCaptions), QStringLiteral("Label5"));
    QCOMPARE(controlName(Part::insertGirderButton), QStringLiteral("Button3"));
    QCOMPARE(controlName(Part::cancelButton), QStringLiteral("Button1"));
    QCOMPARE(controlName(Part::okButton), QStringLiteral("Button2"));
    QCOMPARE(controlName(Part::coefficientBox), QStringLiteral("Shape1"));

    std::set<QString> tableNames;
    for (const TablePart part : allTableParts())
        QVERIFY2(tableNames.insert(controlName(part)).second, qPrintable(controlName(part)));
    // The set covers both table windows together; RadioGroup1 is in it although only the wheel
    // load window has that group.
    QCOMPARE(tableNames, (std::set<QString>{QStringLiteral("Panel1"), QStringLiteral("Panel2"),
                                            QStringLiteral("StringGrid1"), QStringLiteral("RadioGroup1"),
                                            QStringLiteral("Button1"), QStringLiteral("Button2")}));
    QCOMPARE(controlName(TablePart::okButton), QStringLiteral("Button2"));
    QCOMPARE(controlName(TablePart::craneTypeGroup), QStringLiteral("RadioGroup1"));
}

// The data editor is made as its layout says: every part of the layout under
// its name, of its kind, at its place, with its text, in the tab order of
// the table.
void RefWindowsTest::editorIsMadeAsItsLayoutSays()
{
    QWidget *dataEditor = windows_.dataEditor;
    QCOMPARE(dataEditor->windowTitle(), dataeditor::windowCaption);
    QCOMPARE(dataEditor->size(), dataeditor::clientSize);
    // Names of the widgets found, in the order of the layout's rows, for the comparison with the
    // window's children at the end.
    QStringList made;
    // A row is a variant, and each branch handles one kind of it. A kind without a branch would
    // pass through unchecked, so a new kind of row needs its own branch here.
    for (const dataeditor::Row &row : dataeditor::rows()) {
        if (const auto *label = std::get_if<dataeditor::Label>(&row)) {
            auto *widget = control<QLabel>(dataEditor, controlName(label->part));
            QCOMPARE(widget->text(), label->text);
            QCOMPARE(widget->pos(), label->place);
            made << widget->objectName();
        } else if (const auto *gapped = std::get_if<dataeditor::GappedLabel>(&row)) {
            auto *widget = control<QWidget>(dataEditor, controlName(gapped->part));
            QCOMPARE(widget->pos(), gapped->place);
            // Such a label is a plain widget with one QLabel for each piece of text; the number of
            // pieces is compared, not their texts or places.
            QCOMPARE(widget->findChildren<QLabel *>().size(), gapped->pieces.size());
            made << widget->objectName();
        } else if (const auto *field = std::get_if<dataeditor::CoefficientField>(&row)) {
            auto *edit = control<QLineEdit>(dataEditor, controlName(field->line));
            QCOMPARE(edit->geometry(), field->place);
            made << edit->objectName();
        } else if (const auto *grid = std::get_if<dataeditor::Grid>(&row)) {
            auto *widget = control<StringGrid>(dataEditor, controlName(grid->part));
            QCOMPARE(widget->geometry(), grid->place);
            QCOMPARE(widget->columnCount(), grid->columnWidths.size());
            // The layout gives the width of the cell without its grid line, while the widget's
            // column includes it: 114 in the layout is 115 in the grid.
            QCOMPARE(widget->columnWidth(0), grid->columnWidths.first() + 1); // and the grid line
            made << widget->objectName();
        } else if (const auto *button = std::get_if<dataeditor::Button>(&row)) {
            auto *widget = control<QPushButton>(dataEditor, controlName(button->part));
            QCOMPARE(widget->text(), button->caption);
            QCOMPARE(widget->geometry(), button->place);
            made << widget->objectName();
        } else if (const auto *box = std::get_if<dataeditor::Box>(&row)) {
            auto *widget = control<QFrame>(dataEditor, controlName(box->part));
            QCOMPARE(widget->geometry(), box->place);
            QCOMPARE(widget->palette().color(QPalette::Window), box->fill);
            made << widget->objectName();
        } else if (const auto *note = std::get_if<dataeditor::Note>(&row)) {
            auto *widget = control<QLabel>(dataEditor, controlName(note->part));
            QCOMPARE(widget->text(), note->text);
            QCOMPARE(widget->y(), note->top);
            QCOMPARE(widget->toolTip(), note->toolTip);
            made << widget->objectName();
        }
    }
    // Made in the order of the rows: the window's children stand in it.
    QStringList children;
    // children() lists direct children in the order they were made, and Qt takes its default tab
    // order from the order of creation too. Children that are not named in a row are skipped, so
    // helper objects of the window do not disturb the comparison.
    for (const QObject *child : dataEditor->children())
        if (made.contains(child->objectName()))
            children << child->objectName();
    QCOMPARE(children, made);
    // One place is also given as plain numbers, because the comparisons above would still hold if
    // the layout table itself were changed.
    QCOMPARE(control<QLineEdit>(dataEditor, controlName(Coefficient::baseStrength))->geometry(),
             QRect(147, 6, 30, 21));
}

// Every button of the data editor and every clickable part of the table
// windows runs a function of its window, and its row names the handler the
// program's first version gave it: the part's name and "Click", each once.
void RefWindowsTest::everyCommandNamesItsOriginalHandler()
{
    std::set<QString> editorOriginals;
    int buttons = 0;
    for (const dataeditor::Row &row : dataeditor::rows()) {
        if (const auto *button = std::get_if<dataeditor::Button>(&row)) {
            // The expected name is built from the part: Button3, the insert button of the girder
            // grid, must name Button3Click.
            QCOMPARE(button->command.original, controlName(button->part) + QStringLiteral("Click"));
            QVERIFY(button->command.run);
            QVERIFY(editorOriginals.insert(button->command.original).second);
            ++buttons;
        }
    }
    // Insert and delete for each of the two grids, Cancel and OK.
    QCOMPARE(buttons, 6);
    // The set starts with the activation handler, so a part's command that repeated that name
    // would be caught by the insert below.
    std::set<QString> tableOriginals{tableWindowActivation().original};
    QCOMPARE(tableWindowActivation().original, QStringLiteral("FormActivate"));
    QVERIFY(tableWindowActivation().run);
    for (const TablePartCommand &entry : tablePartCommands()) {
        QCOMPARE(entry.command.original, controlName(entry.part) + QStringLiteral("Click"));
        QVERIFY(entry.command.run);
        QVERIFY(tableOriginals.insert(entry.command.original).second);
        for (QWidget *window : {windows_.craneWeightWindow, windows_.wheelLoadWindow}) {
            // Only the wheel load window has the crane type group; the crane weight window is
            // excused from that one part and must have the others.
            const bool hasGroup = window == windows_.wheelLoadWindow;
            if (entry.part != TablePart::craneTypeGroup || hasGroup)
                QVERIFY2(window->findChild<QWidget *>(controlName(entry.part)),
                         qPrintable(controlName(entry.part)));
        }
    }
    // FormActivate and four commands of parts.
    QCOMPARE(tableOriginals.size(), std::size_t(5));
}

// First checks the windows made by init() with the data files present, then makes a second set of
// windows without the coefficient file to see the start texts.
void RefWindowsTest::editorShowsTheListsAndTheStartTexts()
{
    QWidget *dataEditor = windows_.dataEditor;
    auto *girders = control<StringGrid>(dataEditor, controlName(Part::girderGrid));
    auto *rails = control<StringGrid>(dataEditor, controlName(Part::railGrid));
    QCOMPARE(girders->headings(), girderHeadings);
    QCOMPARE(rails->headings(), railHeadings);
    QCOMPARE(girders->rowCount(), 3);
    QCOMPARE(girders->text(2, 0), QStringLiteral("H-600×200×11×17"));
    QCOMPARE(girders->text(2, 1), QStringLiteral("94.60"));
    QCOMPARE(rails->rowCount(), 2);
    QCOMPARE(girders->geometry(), QRect(9, 30, 445, 150));
    QCOMPARE(rails->geometry(), QRect(9, 205, 240, 150));
    QCOMPARE(girders->columnWidth(0), 115); // 114 and the grid line
    QCOMPARE(control<QLineEdit>(dataEditor, controlName(Coefficient::deflectionLimit))->text(),
             QStringLiteral("1200"));
    QCOMPARE(control<QLineEdit>(dataEditor, controlName(Coefficient::youngModulus))->text(),
             QStringLiteral("20500"));
    QCOMPARE(control<QLineEdit>(dataEditor, controlName(Coefficient::baseStrength))->geometry(),
             QRect(147, 6, 30, 21));
    QCOMPARE(control<QPushButton>(dataEditor, controlName(Part::okButton))->text(), QStringLiteral("ＯＫ"));
    QCOMPARE(control<QPushButton>(dataEditor, controlName(Part::insertGirderButton))->text(),
             QStringLiteral("行挿入"));
    QCOMPARE(control<QPushButton>(dataEditor, controlName(Part::deleteRailButton))->text(),
             QStringLiteral("行削除"));

    // Without a coefficient file the fields keep their start texts.
    QVERIFY(QFile::remove(dataPath("te.txt")));
    // A session and main window of its own, since the fixture's editor was filled while te.txt
    // still existed. The main window is declared after the session it uses and so is destroyed
    // before it.
    Session bare;
    startUp(bare, dir_->path());
    MainWindow mainWindow(bare);
    QStringList creationMessages;
    const SecondaryWindows bareWindows = createSecondaryWindows(bare, mainWindow, creationMessages);
    // Stands in the order of the coefficient file, because the loop looks each text up by
    // coefficientLine(); the sixth field starts empty.
    const QStringList startTexts{QStringLiteral("1.2"),  QStringLiteral("0.1"), QStringLiteral("0.15"),
                                 QStringLiteral("1200"), QStringLiteral("235"), QString()};
    for (const Coefficient line : allCoefficients)
        QCOMPARE(control<QLineEdit>(bareWindows.dataEditor, controlName(line))->text(),
                 startTexts.at(coefficientLine(line)));
}

// Beside 制動力係数 and 直角水平力係数, left of the coefficient box and on
// their rows, a note says what the coefficient multiplies and how the
// standard reads it; its tooltip gives the whole statement and its source.
void RefWindowsTest::editorSaysWhatTheHorizontalCoefficientsMultiply()
{
    QWidget *dataEditor = windows_.dataEditor;
    // A child widget counts as visible only when its window is shown, so without this isVisible()
    // would be false for every note and the overlap check would skip all other widgets.
    dataEditor->show();
    QVERIFY(QTest::qWaitForWindowExposed(dataEditor));
    const QRect box = control<QWidget>(dataEditor, controlName(Part::coefficientBox))->geometry();
    const std::pair<Part, Coefficient> notes[] = {{Part::brakingNote, Coefficient::brakingFactor},
                                                  {Part::lateralNote, Coefficient::lateralFactor}};
    // Goes with the notes above by position: entry k is the ending expected of note k.
    const QStringList reading{QStringLiteral("走行方向\n規準3.3：制動輪15%"),
                              QStringLiteral("直角方向\n規準3.3：車輪10%")};
    for (std::size_t k = 0; k < std::size(notes); ++k) {
        auto *note = control<QLabel>(dataEditor, controlName(notes[k].first));
        const QRect field = control<QLineEdit>(dataEditor, controlName(notes[k].second))->geometry();
        QVERIFY(note->isVisible());
        QVERIFY(note->text().startsWith(QStringLiteral("Pa×係数＝")));
        QVERIFY(note->text().endsWith(reading.at(static_cast<qsizetype>(k))));
        // The note has to fit in the gap between the rail grid and the coefficient box, touching
        // neither.
        QVERIFY2(note->geometry().right() < box.left(), qPrintable(note->objectName()));
        QVERIFY2(note->geometry().left() >
                     control<StringGrid>(dataEditor, controlName(Part::railGrid))->geometry().right(),
                 qPrintable(note->objectName()));
        // On the same row means that the middle of the field's height lies within the note's
        // height; the two need not have the same top or height.
        QVERIFY2(note->geometry().top() <= field.center().y() &&
                     field.center().y() <= note->geometry().bottom(),
                 qPrintable(note->objectName()));
        for (const char *text : {"最大車輪圧 Pa", "鋼構造設計規準 3.3", "二次資料"})
            QVERIFY2(note->toolTip().contains(QString::fromUtf8(text)), text);
        // Nothing else of the window lies under it.
        for (const QWidget *other : dataEditor->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (other != note && other->isVisible())
                QVERIFY2(!other->geometry().intersects(note->geometry()),
                         qPrintable(other->objectName() + QStringLiteral(" under ") + note->objectName()));
    }
    QVERIFY(control<QLabel>(dataEditor, controlName(Part::brakingNote))
                ->toolTip()
                .contains(QStringLiteral("15%")));
    QVERIFY(control<QLabel>(dataEditor, controlName(Part::lateralNote))
                ->toolTip()
                .contains(QStringLiteral("両側の受梁に同時")));
}

// Follows one edit of a grid cell and one of a field from the widgets into the session's lists and
// on into the files, and checks that the main window's pickers are reset.
void RefWindowsTest::editorOkWritesWhatWasTypedAndClosesTheWindow()
{
    QWidget *dataEditor = windows_.dataEditor;
    dataEditor->show();
    auto *girders = control<StringGrid>(dataEditor, controlName(Part::girderGrid));
    typeIntoCell(girders, 0, 1, QStringLiteral("36.70"));
    // No clear() comes first, so the key is added to the text already there: "0.15" becomes
    // "0.155".
    QTest::keyClicks(control<QLineEdit>(dataEditor, controlName(Coefficient::lateralFactor)),
                     QStringLiteral("5"));
    // A girder is picked beforehand so that the index of -1 below shows a real reset and not just
    // the start state.
    session_->main.girderPick.setIndex(0);
    // click() is a plain call that neither moves the mouse nor takes the focus, so nothing but the
    // window's own OK handling can bring the text of the open cell editor into the rows.
    control<QPushButton>(dataEditor, controlName(Part::okButton))
        ->click(); // the open editor is committed first

    QVERIFY(messages_.isEmpty());
    QVERIFY(dataEditor->isHidden());
    QCOMPARE(session_->lists.girderList.at(0),
             QStringLiteral("H-300×150×6.5×9,36.70,7210,481,67.7,3.87,8.61,4.6"));
    QCOMPARE(session_->lists.coefficientList.at(coefficientLine(Coefficient::lateralFactor)),
             QStringLiteral("0.155"));
    // The files must hold exactly the encoded lists, so memory and disk agree after OK.
    QCOMPARE(fileBytes(dataPath("cg.txt")), encodeLines(session_->lists.girderList));
    QCOMPARE(fileBytes(dataPath("te.txt")), encodeLines(session_->lists.coefficientList));
    // The new lists may have other rows, so a former index could point to a different girder; the
    // picker goes back to no choice and its prompt text.
    QCOMPARE(session_->main.girderPick.index, -1);
    QCOMPARE(session_->main.girderPick.text, QStringLiteral("梁材選択"));
    QCOMPARE(session_->main.railPick.text, QStringLiteral("ﾚｰﾙ材選択"));
}

// Makes the write fail by removing the directory, then checks that the typed text survives in the
// editor while the session's lists and the main window's picker still have the old values.
void RefWindowsTest::editorFailedOkReportsAndKeepsTheWindowAndItsEdits()
{
    QWidget *dataEditor = windows_.dataEditor;
    dataEditor->show();
    // A copy by value, taken before the edit, to compare the whole set of lists with afterwards.
    const ReferenceLists listsBefore = session_->lists;
    auto *rails = control<StringGrid>(dataEditor, controlName(Part::railGrid));
    typeIntoCell(rails, 1, 0, QStringLiteral("CR73"));
    QVERIFY(QDir(dir_->filePath(QStringLiteral("data"))).removeRecursively());

    control<QPushButton>(dataEditor, controlName(Part::okButton))->click();
    // One message naming cg.txt, although the directory of the other files is gone as well: the
    // failure is reported once and not file by file.
    QCOMPARE(messages_.size(), 1);
    QCOMPARE(messages_.at(0).kind, MessageKind::Error);
    QVERIFY2(messages_.at(0).text.startsWith(QStringLiteral("ファイル \"%1\" を作成できません。")
                                                 .arg(QDir::toNativeSeparators("data/cg.txt"))),
             qPrintable(messages_.at(0).text));
    QVERIFY(dataEditor->isVisible());
    QCOMPARE(rails->text(1, 0), QStringLiteral("CR73"));
    // The edit is held in the session's editor state, apart from the lists; that is what lets the
    // user correct the cause and press OK again.
    QCOMPARE(session_->editor.railRows.at(1).at(0), QStringLiteral("CR73"));
    QCOMPARE(session_->lists, listsBefore);
    QCOMPARE(session_->main.railPick.items.at(1), QStringLiteral("37kgA"));
}

// A name pasted with characters that code page 932 lacks: written as "?",
// and an information box names them once the editor has closed.
void RefWindowsTest::editorOkNamesTheCharactersWrittenAsQuestionMarks()
{
    QWidget *dataEditor = windows_.dataEditor;
    dataEditor->show();
    auto *rails = control<StringGrid>(dataEditor, controlName(Part::railGrid));
    typeIntoCell(rails, 1, 0, QStringLiteral("C"));
    // Put in directly, as a paste would, because "€" has no Latin-1 code and cannot be sent as a
    // simulated key. Together with the typed "C" the cell holds "CR73é€".
    openEditor(rails)->insert(QStringLiteral("R73é€"));
    // The box is expected after the window has closed, and of the Information kind: the save
    // succeeded, with the loss named.
    control<QPushButton>(dataEditor, controlName(Part::okButton))->click();

    QVERIFY(dataEditor->isHidden());
    QCOMPARE(messages_.size(), 1);
    QCOMPARE(messages_.at(0).kind, MessageKind::Information);
    QCOMPARE(messages_.at(0).text,
             QStringLiteral(
                 "次の文字はコードページ 932 にないため、「?」として保存しました：é (U+00E9)、€ (U+20AC)"));
    // Decoded by a helper of the tests and not by the program's own decoder, so that an error
    // shared by its encoder and decoder cannot hide itself.
    const std::optional<QString> rr = testing::decodeWithIconv(fileBytes(dataPath("rr.txt")));
    QVERIFY2(rr.has_value(), "not code page 932");
    // Section 1 is the second line, the edited row, and its first field is the name: each of the
    // two characters has become one "?".
    QCOMPARE(rr->section(QStringLiteral("\r\n"), 1, 1).section(u',', 0, 0), QStringLiteral("CR73??"));
}

// Changes a field and the number of rows, then checks that Cancel rebuilds both the widgets and
// the session's editor state from the lists, so that nothing is left over for the next opening.
void RefWindowsTest::editorCancelRefillsFromTheListsAndCloses()
{
    QWidget *dataEditor = windows_.dataEditor;
    dataEditor->show();
    auto *girders = control<StringGrid>(dataEditor, controlName(Part::girderGrid));
    auto *edit1 = control<QLineEdit>(dataEditor, controlName(Coefficient::impactFactor));
    edit1->clear();
    QTest::keyClicks(edit1, QStringLiteral("9.9"));
    // A typed field text reaches the session's editor state at once, before OK.
    QCOMPARE(session_->editor.coefficientField(Coefficient::impactFactor), QStringLiteral("9.9"));
    girders->setCurrentCell(1, 0);
    control<QPushButton>(dataEditor, controlName(Part::insertGirderButton))->click();
    QCOMPARE(girders->rowCount(), 4);

    control<QPushButton>(dataEditor, controlName(Part::cancelButton))->click();
    QVERIFY(dataEditor->isHidden());
    QCOMPARE(edit1->text(), QStringLiteral("1.2"));
    QCOMPARE(girders->rowCount(), 3);
    QCOMPARE(girders->text(2, 0), QStringLiteral("H-600×200×11×17"));
    QCOMPARE(session_->editor.coefficientField(Coefficient::impactFactor), QStringLiteral("1.2"));
    QCOMPARE(session_->main.girderPick.items.size(), 3);
}

// Closing by the window's close box is neither OK nor Cancel: the open cell editor is committed
// and the edit kept for the next opening, but the lists are left alone.
void RefWindowsTest::editorCloseBoxKeepsTheEdits()
{
    QWidget *dataEditor = windows_.dataEditor;
    dataEditor->show();
    auto *girders = control<StringGrid>(dataEditor, controlName(Part::girderGrid));
    typeIntoCell(girders, 1, 2, QStringLiteral("24000"));
    QVERIFY(dataEditor->close());
    QVERIFY(dataEditor->isHidden());
    QCOMPARE(session_->editor.girderRows.at(1).at(2), QStringLiteral("24000"));
    // The list still has 23500 while the editor has 24000; only OK carries the value over.
    QCOMPARE(session_->lists.girderList.at(1),
             QStringLiteral("H-400×200×8×13,65.4,23500,1170,174,5.29,8.13,5.8"));

    dataEditor->show();
    QCOMPARE(girders->text(1, 2), QStringLiteral("24000"));
}

// An insert adds as many empty rows as are selected, below the first selected one, and a delete
// removes the selected rows. The widget's row count and the session's rows are checked together,
// because both have to change.
void RefWindowsTest::editorRowButtonsFollowTheSelection()
{
    QWidget *dataEditor = windows_.dataEditor;
    dataEditor->show();
    auto *girders = control<StringGrid>(dataEditor, controlName(Part::girderGrid));
    auto *insert = control<QPushButton>(dataEditor, controlName(Part::insertGirderButton));
    auto *remove = control<QPushButton>(dataEditor, controlName(Part::deleteGirderButton));

    // Rows 0 and 1 selected with Shift: two empty rows below row 0.
    click(girders, 0, 0);
    // Row 0 stays the anchor and the selection grows to rows 0 and 1, so the insert adds two rows
    // and the grid goes from 3 to 5.
    QTest::keyClick(girders, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(girders->selectedRanges().size(), 1);
    QCOMPARE(girders->selectedRanges().at(0).bottomRow(), 1);
    insert->click();
    QCOMPARE(girders->rowCount(), 5);
    QCOMPARE(girders->text(0, 0), QStringLiteral("H-300×150×6.5×9"));
    QCOMPARE(girders->text(1, 0), QString());
    QCOMPARE(girders->text(2, 0), QString());
    QCOMPARE(girders->text(3, 0), QStringLiteral("H-400×200×8×13"));
    QCOMPARE(session_->editor.girderRows.size(), 5);

    // The two empty rows go again.
    click(girders, 1, 0);
    // Selects rows 1 and 2, only as far as column 3; the buttons go by rows, so a partly selected
    // row is removed whole.
    shiftClick(girders, 2, 3);
    remove->click();
    QCOMPARE(girders->rowCount(), 3);
    QCOMPARE(session_->editor.girderRows, gridRows(session_->lists.girderList, girderHeadings.size()));

    // Every row selected: one empty row stays; an insert there adds one more.
    click(girders, 0, 0);
    shiftClick(girders, 2, 7);
    remove->click();
    QCOMPARE(girders->rowCount(), 1);
    // The remaining row has an empty text for each of the eight columns, not an empty list.
    QCOMPARE(session_->editor.girderRows, (QList<QStringList>{QStringList(8, QString())}));

    // The rail grid's buttons act on the rail grid alone, also when it is empty.
    auto *rails = control<StringGrid>(dataEditor, controlName(Part::railGrid));
    rails->selectAll();
    control<QPushButton>(dataEditor, controlName(Part::deleteRailButton))->click();
    // Deleting every girder row left one empty row, so a grid without any rows is made here by
    // clearing the session's rows and letting the window read them again.
    session_->editor.railRows.clear();
    static_cast<DataEditorWindow *>(dataEditor)->refreshView();
    QCOMPARE(rails->rowCount(), 0);
    control<QPushButton>(dataEditor, controlName(Part::insertRailButton))->click();
    QCOMPARE(rails->rowCount(), 1);
    QCOMPARE(girders->rowCount(), 1);
}

// Row 0 of the table holds the headings, so row r of the table is row r - 1 of the grid.
void RefWindowsTest::craneWeightGridHoldsTheTable()
{
    auto *grid = control<StringGrid>(windows_.craneWeightWindow, controlName(TablePart::grid));
    const TableTexts &table = craneWeightTable();
    QCOMPARE(grid->headings(), table.at(0));
    QCOMPARE(grid->rowCount(), 11);
    for (int r = 1; r < table.size(); ++r)
        for (int c = 0; c < 11; ++c)
            QCOMPARE(grid->text(r - 1, c), table.at(r).at(c));
    QCOMPARE(grid->text(0, 4), QStringLiteral("9.0"));
    // A blank cell holds one space and not an empty text; the message for a blank pick quotes it
    // as ' '.
    QCOMPARE(grid->text(3, 2), QStringLiteral(" "));
    QCOMPARE(grid->geometry(), QRect(10, 25, 455, 257));
    QCOMPARE(grid->columnWidth(5), 41); // 40 and the grid line
    // Columns 0 and 1 are fixed and cannot be edited; the data begins at column 2.
    QVERIFY(!(grid->item(0, 1)->flags() & Qt::ItemIsEditable));
    QVERIFY(grid->item(0, 2)->flags() & Qt::ItemIsEditable);
}

// The table is in tonnes-force and the pick in kilonewtons, rounded to one decimal: 121.2 ×
// 9.80665 = 1188.57 gives 1188.6, and 7.2 × 9.80665 = 70.61 gives 70.6. A click only stores the
// pick in the session; OK writes it to the main window's input.
void RefWindowsTest::craneWeightClickAndOkWriteEdit1()
{
    QWidget *craneWeightWindow = windows_.craneWeightWindow;
    craneWeightWindow->show();
    auto *grid = control<StringGrid>(craneWeightWindow, controlName(TablePart::grid));
    click(grid, 10, 10); // 121.2
    QCOMPARE(session_->pickedCraneWeight, 1188.6);
    click(grid, 0, 2); // 7.2
    QCOMPARE(session_->pickedCraneWeight, 70.6);
    click(grid, 0, 1); // the fixed 補巻 column picks nothing
    QCOMPARE(session_->pickedCraneWeight, 70.6);
    // The click on the fixed column does not move the current cell either; it stays on the cell
    // picked last.
    QCOMPARE(grid->currentColumn(), 2);
    QVERIFY(messages_.isEmpty());

    control<QPushButton>(craneWeightWindow, controlName(TablePart::okButton))->click();
    QCOMPARE(session_->main.input(Input::craneWeight), QStringLiteral("70.6"));
    QVERIFY(craneWeightWindow->isHidden());

    // Cancel keeps the pick; reopening and OK writes it again.
    session_->main.input(Input::craneWeight).clear();
    // The input was emptied just before, so a Cancel that wrote the pick would be noticed.
    craneWeightWindow->show();
    control<QPushButton>(craneWeightWindow, controlName(TablePart::cancelButton))->click();
    QVERIFY(craneWeightWindow->isHidden());
    QCOMPARE(session_->main.input(Input::craneWeight), QString());
    craneWeightWindow->show();
    control<QPushButton>(craneWeightWindow, controlName(TablePart::okButton))->click();
    QCOMPARE(session_->main.input(Input::craneWeight), QStringLiteral("70.6"));
}

// A cell that is not a number gives an error message and leaves the former pick in force: 9.0 tf,
// which is 88.3 kN, is what OK writes in the end.
void RefWindowsTest::craneWeightBlankCellKeepsTheEarlierPick()
{
    QWidget *craneWeightWindow = windows_.craneWeightWindow;
    craneWeightWindow->show();
    auto *grid = control<StringGrid>(craneWeightWindow, controlName(TablePart::grid));
    click(grid, 0, 4); // 9.0
    QCOMPARE(session_->pickedCraneWeight, 88.3);
    click(grid, 10, 2); // a blank cell
    QCOMPARE(messages_.size(), 1);
    QCOMPARE(messages_.at(0).kind, MessageKind::Error);
    QCOMPARE(messages_.at(0).text, QStringLiteral("' ' は浮動小数点数ではありません"));
    QCOMPARE(session_->pickedCraneWeight, 88.3);
    // The current cell does not change here, so a pick made only on a change of cell would miss
    // this click; the second message shows that it was handled.
    click(grid, 10, 2); // a click on the current cell picks it again
    QCOMPARE(messages_.size(), 2);
    QVERIFY(craneWeightWindow->isVisible());
    control<QPushButton>(craneWeightWindow, controlName(TablePart::okButton))->click();
    QCOMPARE(session_->main.input(Input::craneWeight), QStringLiteral("88.3"));
}

void RefWindowsTest::craneWeightTypedValueIsUsedWhenPickedAgain()
{
    QWidget *craneWeightWindow = windows_.craneWeightWindow;
    craneWeightWindow->show();
    auto *grid = control<StringGrid>(craneWeightWindow, controlName(TablePart::grid));
    // The "x" goes in first, so that the test ends on the cell to its left and can reach it with
    // the Right key alone.
    typeIntoCell(grid, 1, 4, QStringLiteral("x"));
    pressReturn(grid);
    typeIntoCell(grid, 1, 3, QStringLiteral("10"));
    pressReturn(grid);
    QCOMPARE(grid->text(1, 3), QStringLiteral("10"));
    // Typing alone does not renew the pick; this click reads the text now in the cell, 10 ×
    // 9.80665 = 98.0665, rounded to 98.1.
    click(grid, 1, 3);                           // the current cell, clicked again
    QCOMPARE(session_->pickedCraneWeight, 98.1); // 98.0665
    // Moving with the keyboard picks as a click does: the "x" gives the one message, and 98.1
    // stays.
    QTest::keyClick(grid, Qt::Key_Right);        // the keyboard moves onto the "x"
    QCOMPARE(messages_.size(), 1);
    QCOMPARE(session_->pickedCraneWeight, 98.1);
}

void RefWindowsTest::craneWeightRowLinesDragInTheFixedColumns()
{
    QWidget *craneWeightWindow = windows_.craneWeightWindow;
    craneWeightWindow->show();
    auto *grid = control<StringGrid>(craneWeightWindow, controlName(TablePart::grid));
    // The last pixel of row 0, where its lower grid line is drawn; the drag has to start on it.
    const int line = grid->rowViewportPosition(0) + grid->rowHeight(0) - 1;
    // Press, move and release are sent separately, because a single mouseClick() has no movement
    // in between. The x of 10 lies in a fixed column.
    QTest::mousePress(grid->viewport(), Qt::LeftButton, Qt::NoModifier, {10, line});
    QTest::mouseMove(grid->viewport(), {10, line + 15});
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, Qt::NoModifier, {10, line + 15});
    // The row grows by exactly the distance dragged, 15 pixels, and the row below keeps its
    // height.
    QCOMPARE(grid->rowHeight(0), 21 + 15);
    QCOMPARE(grid->rowHeight(1), 21);
    QCOMPARE(session_->pickedCraneWeight, 0.0); // dragging a line picks nothing

    // Over a data cell the same press picks instead.
    const int dataLine = grid->rowViewportPosition(1) + grid->rowHeight(1) - 1;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                      {grid->columnViewportPosition(2) + 10, dataLine});
    QCOMPARE(grid->rowHeight(1), 21);
    // 8.8 × 9.80665 = 86.299, rounded to 86.3.
    QCOMPARE(session_->pickedCraneWeight, 86.3); // 8.8 tf
}

// Until its first activation the window has the rows and height for the second crane type but no
// texts; activation fills in headings and cells.
void RefWindowsTest::wheelLoadStartsEmptyAndFillsOnActivation()
{
    auto *wheelLoadWindow = static_cast<TableWindow *>(windows_.wheelLoadWindow);
    auto *grid = control<StringGrid>(wheelLoadWindow, controlName(TablePart::grid));
    QCOMPARE(wheelLoadWindow->craneTypePosition(), 1);
    QCOMPARE(control<QGroupBox>(wheelLoadWindow, controlName(TablePart::craneTypeGroup))->title(),
             QStringLiteral("形式"));
    QCOMPARE(grid->rowCount(), 10);
    QCOMPARE(grid->height(), 235);
    QCOMPARE(grid->text(0, 2), QString());

    activate(wheelLoadWindow);
    // Position 1 of the group stands for this crane type, and the loop compares its whole table,
    // all 16 columns.
    const TableTexts &table = wheelLoadTable(CraneType::NormalLowSpeed);
    QCOMPARE(grid->headings(), table.at(0));
    for (int r = 1; r < table.size(); ++r)
        for (int c = 0; c < 16; ++c)
            QCOMPARE(grid->text(r - 1, c), table.at(r).at(c));
    QCOMPARE(grid->columnWidth(0), 36);
    QCOMPARE(grid->geometry(), QRect(8, 24, 580, 235));
}

// The chosen crane type belongs to the window and not to its showing: it survives losing
// activation as well as closing, and each activation fills the grid for the type that is set.
void RefWindowsTest::wheelLoadRadioSwitchAndReactivation()
{
    auto *wheelLoadWindow = static_cast<TableWindow *>(windows_.wheelLoadWindow);
    activate(wheelLoadWindow);
    auto *grid = control<StringGrid>(wheelLoadWindow, controlName(TablePart::grid));
    // value(0) gives a null pointer when no radio button is found, which the next check catches;
    // the caption check then makes sure that it is the intended one.
    auto *highSpeed = wheelLoadWindow->findChildren<QRadioButton *>().value(0);
    QVERIFY(highSpeed);
    QCOMPARE(highSpeed->text(), QStringLiteral("高速形"));
    QTest::mouseClick(highSpeed, Qt::LeftButton);
    QCOMPARE(wheelLoadWindow->craneTypePosition(), 0);
    // This type has one row fewer, 9 instead of 10, and the grid becomes 20 pixels lower to match,
    // 215 instead of 235.
    QCOMPARE(grid->rowCount(), 9);
    QCOMPARE(grid->height(), 215);
    QCOMPARE(grid->text(3, 7), QStringLiteral("15.5"));
    QCOMPARE(grid->text(3, 8), QStringLiteral("15.6"));

    // Away to the main window and back: still "高速形" with its rows; and
    // after closing and reopening as well.
    activate(mainWindow_.get());
    activate(wheelLoadWindow);
    QCOMPARE(grid->rowCount(), 9);
    QCOMPARE(grid->text(8, 11), QStringLiteral("42.4"));
    wheelLoadWindow->close();
    QVERIFY(wheelLoadWindow->isHidden());
    activate(wheelLoadWindow);
    QCOMPARE(wheelLoadWindow->craneTypePosition(), 0);
    QCOMPARE(grid->height(), 215);

    // Setting the position from code refills and resizes the grid at once, as a click on the
    // button does, without a new activation.
    wheelLoadWindow->setCraneTypePosition(1);
    QCOMPARE(grid->rowCount(), 10);
    QCOMPARE(grid->height(), 235);
    QCOMPARE(grid->text(9, 12), QStringLiteral("39.0"));
}

// Text typed into the wheel load table lasts only until the next activation, which writes the
// table's texts back over it. The current cell is not moved by that refill.
void RefWindowsTest::wheelLoadActivationReplacesATypedCell()
{
    auto *wheelLoadWindow = static_cast<TableWindow *>(windows_.wheelLoadWindow);
    activate(wheelLoadWindow);
    auto *grid = control<StringGrid>(wheelLoadWindow, controlName(TablePart::grid));
    typeIntoCell(grid, 0, 3, QStringLiteral("99"));
    pressReturn(grid);
    QCOMPARE(grid->text(0, 3), QStringLiteral("99"));
    // The main window has to become active in between, since a window that is already active gets
    // no new activation event.
    activate(mainWindow_.get());
    activate(wheelLoadWindow);
    QCOMPARE(grid->text(0, 3), QStringLiteral("3.4"));
    QCOMPARE(grid->currentRow(), 0);
    QCOMPARE(grid->currentColumn(), 3);
}

// The pick is held in the session as a number and not as a cell position, so neither a failed pick
// nor a grid refilled for another type changes it: 10.5 × 9.80665 = 102.97, rounded to 103.0.
void RefWindowsTest::wheelLoadPickSurvivesATypeSwitch()
{
    auto *wheelLoadWindow = static_cast<TableWindow *>(windows_.wheelLoadWindow);
    activate(wheelLoadWindow);
    auto *grid = control<StringGrid>(wheelLoadWindow, controlName(TablePart::grid));
    click(grid, 4, 2); // 15 tf at 6 m: 10.5
    QCOMPARE(session_->pickedWheelLoad, 103.0);
    // Row 9 exists only for the type at position 1; the other one ends at row 8.
    click(grid, 9, 2); // "-"
    QCOMPARE(messages_.size(), 1);
    QCOMPARE(messages_.at(0).text, QStringLiteral("'-' は浮動小数点数ではありません"));
    wheelLoadWindow->setCraneTypePosition(0);
    QCOMPARE(session_->pickedWheelLoad, 103.0);
    control<QPushButton>(wheelLoadWindow, controlName(TablePart::okButton))->click();
    // A whole number is written without decimals: 103.0 becomes "103".
    QCOMPARE(session_->main.input(Input::tableWheelLoad), QStringLiteral("103"));
    QVERIFY(wheelLoadWindow->isHidden());

    activate(mainWindow_.get()); // back from the main window, where the window was opened again
    activate(wheelLoadWindow);
    click(grid, 8, 11); // 高速形 50 tf at 24 m: 42.4
    // 42.4 × 9.80665 = 415.80, rounded to 415.8. The new pick is stored at once, yet Cancel leaves
    // the input at the "103" written by the earlier OK.
    QCOMPARE(session_->pickedWheelLoad, 415.8);
    control<QPushButton>(wheelLoadWindow, controlName(TablePart::cancelButton))->click();
    QVERIFY(wheelLoadWindow->isHidden());
    QCOMPARE(session_->main.input(Input::tableWheelLoad), QStringLiteral("103"));
}

// Supplies main() with a QApplication, which the widgets need, and runs the tests of the class.
QTEST_MAIN(RefWindowsTest)
#include "refwindows_test.moc"
