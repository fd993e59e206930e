// The windows 断面選定 and 規準比較 opened from the main window's toolbar,
// over the delivered girder list.
#include "core/app/session.h"
#include "core/calc/calculate.h"
#include "core/calc/comparisontable.h"
#include "paint/app/inputdiagram.h"
#include "widgets/app/comparisonwindow.h"
#include "widgets/app/mainwindow.h"
#include "widgets/app/sectionwindow.h"
#include "widgets/common/messages.h"

#include "core/refdata/textfile.h"
#include "support/workedexample.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <map>
#include <memory>

using namespace karteno;

namespace {

// One message as the handler received it; the parent widget is dropped. The fields are filled by
// position in `messages.append({kind, text})`, so their order matters.
struct RecordedMessage {
    MessageKind kind;
    QString text;
};

// The main window started on the delivered data, with the worked example
// entered: the H-600×200×11×17 girder fails check 7 under a 10 t crane.
struct Program {
    // Declared before the form because the form is built on it: members are destroyed in reverse
    // order, so the window goes first and the session outlives it.
    Session session;
    std::unique_ptr<MainWindow> form;

    // Leaves a calculated main window behind, which the comparison tests rely on for their
    // figures. The folder is the one that holds `data`; aSlenderWebIsNgUnderTheNotification passes
    // its own to work on a different girder list.
    explicit Program(const QString &folder = QStringLiteral(KARTENO_SOURCE_DIR))
    {
        startUp(session, folder);
        form = std::make_unique<MainWindow>(session);
        for (const auto &[field, text] : testsupport::workedExampleInputs())
            if (field != Input::girderWeight && field != Input::railWeight) // the picks give these
                session.main.input(field) = text;
        // The inputs were written straight into the session, past the form's fields, so the form
        // has to be told to show them.
        form->refreshView();
        form->pickRail(static_cast<int>(session.main.railPick.items.indexOf(QStringLiteral("37kgA"))));
        form->pickGirder(
            static_cast<int>(session.main.girderPick.items.indexOf(QStringLiteral("H-600×200×11×17"))));
        form->calculate();
    }

    // Looked up by object name among the main window's children, which works while the window is
    // hidden too; the tests ask for its visibility before open().
    SectionSelectionWindow *window()
    {
        return form->findChild<SectionSelectionWindow *>(QStringLiteral("SectionWindow"));
    }
    QTableWidget *table() { return window()->findChild<QTableWidget *>(QStringLiteral("SectionTable")); }
    void open()
    {
        QTest::mouseClick(form->findChild<QToolButton *>(controlName(Control::sectionButton)),
                          Qt::LeftButton);
    }
    // Needs a current row, so call it only after open() has filled the table; without one
    // currentRow() is -1 and there is no item to read.
    QString currentName() { return table()->item(table()->currentRow(), 0)->text(); }

    QWidget *comparison() { return form->findChild<QWidget *>(QStringLiteral("ComparisonWindow")); }
    void openComparison()
    {
        QTest::mouseClick(form->findChild<QToolButton *>(controlName(Control::comparisonButton)),
                          Qt::LeftButton);
    }
    // The texts of the comparison's cells, row by row, and its note.
    QStringList comparisonTexts()
    {
        // Gathered afresh on each call, so a test that changes the calculation must call this
        // again. Hidden labels are included, because findChildren does not look at visibility;
        // whether a note is shown has to be asked of the label itself.
        QStringList texts;
        for (const QLabel *label : comparison()->findChildren<QLabel *>())
            texts.append(label->text());
        return texts;
    }
};

} // namespace

// Each test builds its own Program, so no inputs or picks carry over from one to the next. Only
// the message list is shared, and init() empties it.
class ToolWindowsTest : public QObject {
    Q_OBJECT

    QList<RecordedMessage> messages;

private slots:
    void init()
    {
        messages.clear();
        // Qt Test runs init() before each test function, so a count of `messages` covers that test
        // alone, including anything reported while its Program was being set up.
        setMessageHandler([this](QWidget *, MessageKind kind, const QString &text) {
            messages.append({kind, text});
        });
    }

    // The handler captures `this`; taking it away after each test keeps it from outliving the
    // object it writes to.
    void cleanup() { setMessageHandler({}); }

    void opensOnTheLightestGirderThatPasses()
    {
        Program program;
        QCOMPARE(program.form->findChild<QToolButton *>(controlName(Control::sectionButton))->text(),
                 QStringLiteral("断面選定(&S)"));
        QVERIFY(!program.window()->isVisible());
        program.open();
        QVERIFY(program.window()->isVisible());
        QCOMPARE(program.window()->windowTitle(), QStringLiteral("断面選定"));
        QCOMPARE(messages.size(), 0);

        QTableWidget *table = program.table();
        QCOMPARE(table->rowCount(), 31);
        QCOMPARE(program.currentName(), QStringLiteral("H-482×300×11×15"));
        // The current row and the selected row are separate things in Qt, so both are checked.
        QVERIFY(table->item(table->currentRow(), 0)->isSelected());
        QVERIFY(
            program.window()->findChild<QLabel *>(QStringLiteral("RailLabel"))->text().contains(u"37kgA"));
        // NG rows grey with their judgement in red, OK rows in the text
        // colour; the lightest one stands out.
        for (int row = 0; row < table->rowCount(); ++row) {
            const bool ok = table->item(row, 7)->text() == u"OK";
            // Comparing two booleans tests both directions at once: an NG row must be grey and an
            // OK row must not be. The same holds for the red of the judgement in column 7.
            QCOMPARE(table->item(row, 0)->foreground().color() == QColor(128, 128, 128), !ok);
            QCOMPARE(table->item(row, 7)->foreground().color() == ngRed, !ok);
        }
        // Row 0 serves as the ordinary background, which works because the lightest passing girder
        // is further down the list.
        QVERIFY(table->item(table->currentRow(), 0)->background() != table->item(0, 0)->background());
        // The headings carry their units; every column shows whole.
        QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("w\n(kg/m)"));
        // Compares the drawn width of each cell's text with its column. The comparison is strict,
        // so a text exactly as wide as its column fails as well.
        for (int column = 0; column < table->columnCount(); ++column)
            for (int row = 0; row < table->rowCount(); ++row)
                QVERIFY2(table->fontMetrics().horizontalAdvance(table->item(row, column)->text()) <
                             table->columnWidth(column),
                         qPrintable(table->item(row, column)->text()));
    }

    // 選択 gives exactly what choosing the girder in the pick list and
    // pressing 計算 gives.
    void chooseEqualsAManualPickAndCalculate()
    {
        Program chosen;
        chosen.open();
        // No row is clicked first: the button takes the row the window opened on, H-482×300×11×15.
        QTest::mouseClick(chosen.window()->findChild<QPushButton *>(QStringLiteral("ChooseButton")),
                          Qt::LeftButton);
        QVERIFY(!chosen.window()->isVisible());

        // Starts from the same worked example as `chosen`, so any difference between the two
        // sessions can come only from the way the girder was picked.
        Program manual;
        manual.form->pickGirder(static_cast<int>(
            manual.session.main.girderPick.items.indexOf(QStringLiteral("H-482×300×11×15"))));
        manual.form->calculate();

        QCOMPARE(chosen.session.main.girderPick.text, QStringLiteral("H-482×300×11×15"));
        // The worked example's own girder fails this check, so OK here shows that choosing also
        // calculated and did not merely change the pick.
        QCOMPARE(chosen.session.main.result(Result::bendingJudgement), QStringLiteral("OK"));
        QVERIFY(chosen.session.main == manual.session.main);
        QVERIFY(chosen.session.designCase == manual.session.designCase);
        QCOMPARE(chosen.form->findChild<QComboBox *>(controlName(FieldRef::girderList()))->currentText(),
                 QStringLiteral("H-482×300×11×15"));
        QCOMPARE(messages.size(), 0);
    }

    void doubleClickChoosesTheRow()
    {
        Program program;
        program.open();
        QTableWidget *table = program.table();
        // visualItemRect() answers in the viewport's coordinates, so the mouse events below go to
        // the viewport and not to the table.
        const QRect first = table->visualItemRect(table->item(0, 0));
        // The view accepts a double click only on the item last pressed, hence the single click
        // first. Row 0 is not the row the window opens on, so the test shows that the clicked row
        // is taken.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, first.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, first.center());
        QVERIFY(!program.window()->isVisible());
        QCOMPARE(program.session.main.girderPick.text, program.window()->selection().rows.front().name);
    }

    void closeLeavesTheMainWindowAsItWas()
    {
        Program program;
        // Copies, not references: they must keep the values from before the window was opened.
        const MainState state = program.session.main;
        const DesignCase designCase = program.session.designCase;
        program.open();
        QTest::mouseClick(program.window()->findChild<QPushButton *>(QStringLiteral("CloseButton")),
                          Qt::LeftButton);
        QVERIFY(!program.window()->isVisible());
        QVERIFY(program.session.main == state);
        QVERIFY(program.session.designCase == designCase);
    }

    void missingInputShowsCalculatesBoxAndDoesNotOpen()
    {
        Program program;
        // Program has already calculated with the span filled in; the window must still judge the
        // inputs as they stand now and refuse to open on that earlier result.
        program.session.main.input(Input::girderSpan).clear();
        program.form->refreshView();
        program.open();
        QVERIFY(!program.window()->isVisible());
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].kind, MessageKind::Information);
        QCOMPARE(messages[0].text, QStringLiteral("未記入のものがあります\n受梁の支持間距離 L：未記入です"));
    }

    void reopeningRecomputesFromTheInputs()
    {
        Program program;
        program.open();
        const QString lightest = program.currentName();
        // Hidden, not destroyed: the same window object is opened again, so rows kept from the
        // first opening would show up here.
        program.window()->hide();
        program.session.main.input(Input::liftedLoad) = QStringLiteral("200"); // W: a 20 t crane
        program.form->refreshView();
        program.open();
        QVERIFY(program.currentName() != lightest);
        QCOMPARE(program.currentName(), program.window()->selection().lightest()->name);
    }

    void methodPickListTakesItsOwnFb()
    {
        Program program;
        program.open();
        const QString fbOld = program.table()->item(0, 5)->text();
        auto *methods = program.window()->findChild<QComboBox *>(QStringLiteral("MethodBox"));
        methods->setCurrentIndex(2);
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the
        // user, so the test emits it by hand. Index 2 is expected to give aij2005; index 1, used
        // in the next test, gives notification.
        emit methods->activated(2);
        QCOMPARE(program.window()->method(), BendingMethod::aij2005);
        QVERIFY(program.table()->item(0, 5)->text() != fbOld);
        QCOMPARE(program.currentName(), program.window()->selection().lightest()->name);
    }

    // A made-up girder with a web beyond its width-thickness limit, lighter
    // than every delivered one: NG by the notification with the message in
    // 備考, the lightest that passes by check 7's own method.
    void aSlenderWebIsNgUnderTheNotification()
    {
        // The program gets a data folder of its own, with two files copied as they are and the
        // girder list extended, so the delivered data stays untouched.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("data")));
        const QString source = QStringLiteral(KARTENO_SOURCE_DIR "/data/");
        for (const QString &name : {QStringLiteral("rr.txt"), QStringLiteral("te.txt")})
            QVERIFY(QFile::copy(source + name, folder.filePath(QStringLiteral("data/") + name)));
        QStringList girders = readTextFileLines(source + QStringLiteral("cg.txt"), QStringLiteral("cg.txt"));
        // Added at the end of the file yet expected in row 0 below, since the table runs by weight
        // and not in file order.
        girders.append(QStringLiteral("H-900×300×10×28,30,400000,9000,840,8,5,6"));
        writeTextFileLines(folder.filePath(QStringLiteral("data/cg.txt")), QStringLiteral("cg.txt"), girders);

        Program program(folder.path());
        program.open();
        QTableWidget *table = program.table();
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("H-900×300×10×28"));
        QCOMPARE(table->item(0, 7)->text(), QStringLiteral("OK"));
        QCOMPARE(table->item(0, 8)->text(), QStringLiteral("最も軽い OK の断面"));

        auto *methods = program.window()->findChild<QComboBox *>(QStringLiteral("MethodBox"));
        methods->setCurrentIndex(1);
        emit methods->activated(1);
        QCOMPARE(program.window()->method(), BendingMethod::notification);
        // The girder keeps its place when its judgement changes; only the current row moves on, to
        // the lightest girder that still passes.
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("H-900×300×10×28"));
        QCOMPARE(table->item(0, 7)->text(), QStringLiteral("NG"));
        QCOMPARE(table->item(0, 8)->text(), widthThicknessExceededMessage);
        QVERIFY(program.currentName() != QStringLiteral("H-900×300×10×28"));
    }

    void comparisonShowsTheThreeMethodsOfTheCalculation()
    {
        Program program;
        QCOMPARE(program.form->findChild<QToolButton *>(controlName(Control::comparisonButton))->text(),
                 QStringLiteral("規準比較(&K)"));
        QVERIFY(!program.comparison()->isVisible());
        program.openComparison();
        QVERIFY(program.comparison()->isVisible());
        QCOMPARE(program.comparison()->windowTitle(), QStringLiteral("規準比較"));
        const QStringList texts = program.comparisonTexts();
        // The ratio sum is 0.527 + 0.852 = 1.379, printed as 1.38. The web area is 1.1 × (60 −
        // 2×1.7) = 62.26 cm², with the sizes in cm.
        for (const char *expected :
             {"告示第1024号", "AIJ 2005", "fb = fb1 = (F/1.5)·{1 − 0.4(lb/i)²/Λ²}",
              "5.057/9.598 + 13.348/15.667 = 1.38 ＞ 1", "Q/(t·H) = 1.696", "Aw = tw·(H − 2tf) = 62.26"})
            QVERIFY2(texts.contains(QString::fromUtf8(expected)), expected);
        QCOMPARE(messages.size(), 0);
        // NG in red, OK in the normal colour.
        int judgements = 0;
        for (const QLabel *label : program.comparison()->findChildren<QLabel *>()) {
            if (label->text() != u"NG" && label->text() != u"OK")
                continue;
            ++judgements;
            QCOMPARE(label->palette().color(QPalette::WindowText) == ngRed, label->text() == u"NG");
        }
        // Guards the loop above, which would pass without checking anything if no label read NG or
        // OK.
        QVERIFY(judgements >= 5);

        // An open comparison follows the next calculation.
        program.form->pickGirder(static_cast<int>(
            program.session.main.girderPick.items.indexOf(QStringLiteral("H-482×300×11×15"))));
        // Neither reopened nor refreshed by the test. The new web area is 1.1 × (48.2 − 2×1.5) =
        // 49.72, and the old figure must be gone, so the texts are replaced and not added to.
        program.form->calculate();
        QVERIFY(program.comparisonTexts().contains(QStringLiteral("Aw = tw·(H − 2tf) = 49.72")));
        QVERIFY(!program.comparisonTexts().contains(QStringLiteral("Aw = tw·(H − 2tf) = 62.26")));
    }

    // The width-thickness ratios with their limits; for a section beyond a
    // limit, NG and the message under the table.
    void comparisonShowsTheWidthThicknessRatios()
    {
        Program program;
        program.openComparison();
        const QStringList texts = program.comparisonTexts();
        // b/tf is (200/2)/17 = 5.882. The 29.54 is rounded for display only: multiplied out it
        // would give 15.66 and 70.90, while the limits shown come from the unrounded root.
        for (const char *expected :
             {"幅厚比（鋼構造設計規準 8.1、圧延H形鋼の梁）", "b/tf = 5.882", "d/tw = 49.09",
              "0.53√(E/F) = 0.53×29.54 = 15.65", "2.4√(E/F) = 2.4×29.54 = 70.88"})
            QVERIFY2(texts.contains(QString::fromUtf8(expected)), expected);
        auto *note = program.comparison()->findChild<QLabel *>(QStringLiteral("WidthThicknessNoteLabel"));
        QVERIFY(note);
        // Both ratios of the worked example are within their limits, 5.882 under 15.65 and 49.09
        // under 70.88, so there is nothing to note.
        QVERIFY(!note->isVisible());

        // The same forces on a section whose web is too slender.
        program.session.main.girderPick.text = QStringLiteral("H-900×300×10×28");
        // Only the pick's text was changed and calculate() is not called, which keeps the forces;
        // the window therefore has to be refreshed by hand. The cast is needed because
        // comparison() returns a plain QWidget. The web's 80.8 is over 70.88, while the flange,
        // 150/28 = 5.357, stays within its limit.
        static_cast<StandardsComparisonWindow *>(program.comparison())->refresh();
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), widthThicknessExceededMessage);
        QVERIFY(program.comparisonTexts().contains(QStringLiteral("d/tw = 80.8")));
        QVERIFY(program.comparisonTexts().contains(QStringLiteral("NG")));
    }

    void comparisonWithoutACalculationSaysSo()
    {
        Program program;
        // Drops the calculation made by Program's constructor. Unlike 断面選定 with an input missing,
        // the comparison still opens and puts its note in place of the table.
        program.form->clearForm(); // クリア
        program.openComparison();
        QVERIFY(program.comparison()->isVisible());
        QVERIFY(program.comparisonTexts().contains(notCalculatedNote));
        QVERIFY(!program.comparisonTexts().contains(QStringLiteral("告示第1024号")));
    }
};

// Supplies main() with the application object that widgets need. The class with Q_OBJECT stands in
// a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(ToolWindowsTest)
#include "toolwindows_test.moc"
