// What the main window tells about its results and commands: results that no
// longer belong to the inputs greyed with one line above them, until the next
// 計算, New or クリア; 印刷 with such results asks first; NG in red; the keys
// of the commands; the status line after the sheet was written.

#include "core/app/session.h"
#include "paint/app/inputdiagram.h"
#include "widgets/app/mainwindow.h"
#include "widgets/app/programstart.h"
#include "widgets/app/secondarywindows.h"
#include "widgets/common/messages.h"
#include "widgets/project/filecommands.h"
#include "widgets/refdata/dataeditorlayout.h"
#include "widgets/refdata/stringgrid.h"
#include "widgets/refdata/tablewindow.h"
#include "widgets/report/reportoutput.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using namespace karteno;
using namespace Qt::StringLiterals;

namespace {

const QString fixtureData = QStringLiteral(KARTENO_TEST_DATA "/app/data");

// The output of the sheet answered by the test: how often the dialog was
// asked, and the answer it gives (nothing: cancelled).
struct OutputRecord {
    int asked = 0;
    std::optional<ReportOutputOptions> answer;
};

class RecordingWindows : public ReportWindows {
public:
    explicit RecordingWindows(OutputRecord &record) : record_(record) {}
    std::optional<ReportOutputOptions> askOutputOptions(QWidget *, QPrinter &, const Layout &,
                                                        const QString &, const TrainAppendixOffer &) override
    {
        ++record_.asked;
        return record_.answer;
    }
    std::unique_ptr<ReportStatus> openStatus(QWidget *) override { return std::make_unique<NoStatus>(); }
    void showPreview(QWidget *, QPrinter &, const std::vector<GeneratedPage> &, int) override {}

private:
    struct NoStatus : ReportStatus {
        bool showStep(const QString &) override { return true; }
    };
    OutputRecord &record_;
};

class CancellingDialogs : public ProjectFileDialogs {
public:
    std::optional<QString> openFileName(QWidget *, const QString &) override { return std::nullopt; }
    std::optional<QString> saveFileName(QWidget *, const QString &) override { return std::nullopt; }
};

} // namespace

Q_DECLARE_METATYPE(karteno::Question)
Q_DECLARE_METATYPE(karteno::Answer)

class ResultMarksTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> start; // the start folder of each test, the data editor writes into it
    QTemporaryDir settings;
    std::unique_ptr<Session> session;
    std::unique_ptr<MainWindow> form;
    SecondaryWindows windows;
    QStringList messages;
    QStringList questions;
    QList<Answer> answers;
    OutputRecord output;

    template <typename T> T *control(QWidget *window, const QString &name)
    {
        T *found = window->findChild<T *>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    QLineEdit *edit(Input field) { return control<QLineEdit>(form.get(), controlName(field)); }
    QLabel *panel(Result field) { return control<QLabel>(form.get(), controlName(field)); }
    QLabel *staleLine() { return control<QLabel>(form.get(), controlName(Control::staleLine)); }
    QAction *action(Control name) { return control<QAction>(form.get(), controlName(name)); }
    QPushButton *button(Control name) { return control<QPushButton>(form.get(), controlName(name)); }
    QColor textColour(QWidget *widget) { return widget->palette().color(QPalette::WindowText); }

    void type(QLineEdit *line, const QString &text)
    {
        line->setFocus();
        line->selectAll();
        QTest::keyClicks(line, text);
    }

    void pick(FieldRef list, const QString &name)
    {
        auto *combo = control<QComboBox>(form.get(), controlName(list));
        const int position = combo->findText(name);
        QVERIFY(position >= 0);
        combo->setCurrentIndex(position);
        emit combo->activated(position);
    }

    // G 40, g 5, W 100, L 6, l 20, a 3, b 1, Ci 0.3, lb 6, H-600×200×11×17 and
    // the 50N rail, calculated.
    void calculateTheWorkedExample()
    {
        using enum Input;
        const std::pair<Input, const char *> inputs[] = {
            {craneWeight, "40"}, {hoistWeight, "5"},          {liftedLoad, "100"},
            {girderSpan, "6"},   {craneSpan, "20"},           {wheelBase, "3"},
            {hookApproach, "1"}, {seismicCoefficient, "0.3"}, {bucklingLength, "6"}};
        for (const auto &[field, text] : inputs)
            type(edit(field), QString::fromLatin1(text));
        pick(FieldRef::girderList(), u"H-600×200×11×17"_s);
        pick(FieldRef::railList(), u"50N"_s);
        button(Control::calculateButton)->click();
        QCOMPARE(messages, QStringList());
    }

    void verifyStale(bool stale)
    {
        QCOMPARE(staleLine()->isVisible(), stale);
        QCOMPARE(textColour(panel(Result::Pa)) != QColor(Qt::black), stale);
        QCOMPARE(textColour(panel(Result::deflectionSign)) != QColor(Qt::white),
                 stale); // a sign field on teal
    }

private slots:
    void initTestCase()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    }

    void init()
    {
        start = std::make_unique<QTemporaryDir>();
        QDir(start->path()).mkdir(u"data"_s);
        for (const QString &name : {u"cg.txt"_s, u"rr.txt"_s, u"te.txt"_s})
            QVERIFY(QFile::copy(QDir(fixtureData).filePath(name),
                                QDir(start->path()).filePath(u"data/"_s + name)));
        messages.clear();
        questions.clear();
        answers.clear();
        output = OutputRecord{};
        setMessageHandler([this](QWidget *, MessageKind, const QString &text) { messages.append(text); });
        setQuestionHandler([this](QWidget *, Question, const QString &text) {
            questions.append(text);
            return answers.isEmpty() ? Answer::cancel : answers.takeFirst();
        });
        setReportWindows(std::make_unique<RecordingWindows>(output));
        setProjectFileDialogs(std::make_unique<CancellingDialogs>());
        session = std::make_unique<Session>();
        QCOMPARE(startUp(*session, start->path()), QStringList());
        form = std::make_unique<MainWindow>(*session);
        QStringList errors;
        windows = createSecondaryWindows(*session, *form, errors);
        form->setSecondaryWindows(windows.dataEditor, windows.craneWeightWindow, windows.wheelLoadWindow);
        QCOMPARE(errors, QStringList());
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        calculateTheWorkedExample();
    }

    void cleanup()
    {
        form.reset();
        session.reset();
        setReportWindows(nullptr);
        setProjectFileDialogs(nullptr);
        setQuestionHandler({});
        setMessageHandler({});
    }

    void calculatedResultsAreNotStale()
    {
        verifyStale(false);
        QCOMPARE(staleLine()->text(), u"入力が変わりました。「計算」を押してください。"_s);
    }

    void everyKindOfChangeMarksTheResults_data()
    {
        QTest::addColumn<std::function<void(ResultMarksTest &)>>("change");
        QTest::addRow("an input typed") << std::function<void(ResultMarksTest &)>(
            [](ResultMarksTest &t) { t.type(t.edit(Input::liftedLoad), u"120"_s); });
        QTest::addRow("another girder") << std::function<void(ResultMarksTest &)>(
            [](ResultMarksTest &t) { t.pick(FieldRef::girderList(), u"H-400×200×8×13"_s); });
        QTest::addRow("another rail") << std::function<void(ResultMarksTest &)>(
            [](ResultMarksTest &t) { t.pick(FieldRef::railList(), u"22kg"_s); });
        QTest::addRow("a coefficient in the data editor")
            << std::function<void(ResultMarksTest &)>([](ResultMarksTest &t) {
                   QWidget *editor = t.windows.dataEditor;
                   editor->show();
                   t.type(t.control<QLineEdit>(editor, controlName(Coefficient::impactFactor)), u"1.3"_s);
                   t.control<QPushButton>(editor, controlName(dataeditor::Part::okButton))->click();
                   // OK leaves nothing picked: the same girder and rail again.
                   t.pick(FieldRef::girderList(), u"H-600×200×11×17"_s);
                   t.pick(FieldRef::railList(), u"50N"_s);
               });
        QTest::addRow("G from the table") << std::function<void(ResultMarksTest &)>([](ResultMarksTest &t) {
            auto *table = static_cast<TableWindow *>(t.windows.craneWeightWindow);
            t.control<StringGrid>(table, controlName(TablePart::grid))
                ->moveCurrentCell(0, 2); // 3 tf, span 6 m: 70.6 kN
            table->pickCell();
            table->acceptPick();
            QCOMPARE(t.edit(Input::craneWeight)->text(), u"70.6"_s);
        });
        QTest::addRow("P from the table") << std::function<void(ResultMarksTest &)>([](ResultMarksTest &t) {
            t.control<QCheckBox>(t.form.get(), controlName(FieldRef::tableBox()))->click();
            t.type(t.edit(Input::tableWheelLoad), u"59.88"_s);
            t.button(Control::calculateButton)->click();
            t.verifyStale(false);
            auto *table = static_cast<TableWindow *>(t.windows.wheelLoadWindow);
            table->refillGrid();
            t.control<StringGrid>(table, controlName(TablePart::grid))
                ->moveCurrentCell(0, 2); // 3 tf, 6 m: 31.4 kN
            table->pickCell();
            table->acceptPick();
            QCOMPARE(t.edit(Input::tableWheelLoad)->text(), u"31.4"_s);
        });
    }

    void everyKindOfChangeMarksTheResults()
    {
        QFETCH(std::function<void(ResultMarksTest &)>, change);
        change(*this);
        QCOMPARE(messages, QStringList());
        verifyStale(true);
        QVERIFY2(textColour(panel(Result::deflectionJudgement)) != ngRed, "a stale NG is greyed, not red");
    }

    void theMarkGoesWith_data()
    {
        QTest::addColumn<std::function<void(ResultMarksTest &)>>("command");
        QTest::addRow("計算") << std::function<void(ResultMarksTest &)>(
            [](ResultMarksTest &t) { t.button(Control::calculateButton)->click(); });
        QTest::addRow("クリア") << std::function<void(ResultMarksTest &)>(
            [](ResultMarksTest &t) { t.button(Control::clearButton)->click(); });
        QTest::addRow("New") << std::function<void(ResultMarksTest &)>([](ResultMarksTest &t) {
            t.answers = {Answer::discard};
            t.action(Control::newAction)->trigger();
        });
    }

    void theMarkGoesWith()
    {
        QFETCH(std::function<void(ResultMarksTest &)>, command);
        type(edit(Input::liftedLoad), u"120"_s);
        verifyStale(true);
        command(*this);
        verifyStale(false);
        QCOMPARE(messages, QStringList());
    }

    // The notice says that the calculation failed, until one succeeds; an
    // input typed since does not change what happened.
    void aFailedCalculateLeavesTheMarkAndSaysSo()
    {
        type(edit(Input::girderSpan), u"abc"_s);
        QCOMPARE(staleLine()->text(), u"入力が変わりました。「計算」を押してください。"_s);
        button(Control::calculateButton)->click();
        QCOMPARE(messages,
                 QStringList{u"未記入のものがあります\n受梁の支持間距離 L：「abc」は数値ではありません"_s});
        verifyStale(true);
        QCOMPARE(staleLine()->text(), u"計算できませんでした。入力を直して「計算」を押してください。"_s);
        type(edit(Input::girderSpan), u"7"_s);
        verifyStale(true);
        QCOMPARE(staleLine()->text(), u"計算できませんでした。入力を直して「計算」を押してください。"_s);
        button(Control::calculateButton)->click();
        verifyStale(false);
        type(edit(Input::girderSpan), u"6"_s);
        QCOMPARE(staleLine()->text(), u"入力が変わりました。「計算」を押してください。"_s);
    }

    // A value the checks cannot take: the box in two lines, the field
    // pointed at, no result written.
    void anImpossibleValueIsRefusedWithTheFieldNamed()
    {
        const QString Pa = panel(Result::Pa)->text();
        type(edit(Input::hookApproach), u"15"_s);
        button(Control::calculateButton)->click();
        QCOMPARE(
            messages,
            QStringList{
                u"入力に誤りがあります\nフックの寄り b：クレーンスパン l の半分を超えています（b=15 m、l=20 m）"_s});
        QCOMPARE(QApplication::focusWidget(), edit(Input::hookApproach));
        QVERIFY(control<QWidget>(form.get(), controlName(Control::failedFieldFrame))->isVisible());
        QCOMPARE(form->statusText(),
                 u"フックの寄り b：クレーンスパン l の半分を超えています（b=15 m、l=20 m）"_s);
        QCOMPARE(panel(Result::Pa)->text(), Pa);
        verifyStale(true);
    }

    // Unticking the table box leaves the table's P in the design case after
    // the next 計算: neither shown nor printed, it leaves no mark.
    void oneCalculateAfterTheTableBoxWasUntickedClearsTheMark()
    {
        auto *box = control<QCheckBox>(form.get(), controlName(FieldRef::tableBox()));
        box->click();
        type(edit(Input::tableWheelLoad), u"59.88"_s);
        QTest::keyClick(edit(Input::tableWheelLoad), Qt::Key_F9);
        verifyStale(false);
        box->click();
        verifyStale(true);
        QTest::keyClick(edit(Input::liftedLoad), Qt::Key_F9);
        QCOMPARE(messages, QStringList());
        verifyStale(false);
    }

    void ngIsRedAndOkIsInTheNormalColour()
    {
        // The worked example: deflection and bending NG, shear OK.
        QCOMPARE(panel(Result::deflectionJudgement)->text(), u"NG"_s);
        QCOMPARE(panel(Result::bendingJudgement)->text(), u"NG"_s);
        QCOMPARE(panel(Result::shearJudgement)->text(), u"OK"_s);
        QCOMPARE(textColour(panel(Result::deflectionJudgement)), ngRed);
        QCOMPARE(textColour(panel(Result::bendingJudgement)), ngRed);
        QCOMPARE(textColour(panel(Result::shearJudgement)), QColor(Qt::black));
        QCOMPARE(textColour(panel(Result::Pa)), QColor(Qt::black));
    }

    void printingStaleResultsAsksFirst()
    {
        type(edit(Input::liftedLoad), u"120"_s);
        answers = {Answer::cancel};
        action(Control::reportAction)->trigger();
        QCOMPARE(questions.size(), 1);
        QCOMPARE(output.asked, 0); // no sheet of new inputs with old results
        verifyStale(true);

        answers = {Answer::calculate};
        action(Control::reportAction)->trigger();
        QCOMPARE(questions.size(), 2);
        verifyStale(false);
        QCOMPARE(output.asked, 1);
        QCOMPARE(session->main.input(Input::liftedLoad), u"120"_s);

        // Current results go to the output without a question.
        action(Control::reportAction)->trigger();
        QCOMPARE(questions.size(), 2);
        QCOMPARE(output.asked, 2);
    }

    void aCalculationThatFailsBeforePrintingPrintsNothing()
    {
        type(edit(Input::girderSpan), u"abc"_s);
        answers = {Answer::calculate};
        action(Control::reportAction)->trigger();
        QCOMPARE(questions.size(), 1);
        QCOMPARE(messages,
                 QStringList{u"未記入のものがあります\n受梁の支持間距離 L：「abc」は数値ではありません"_s});
        QCOMPARE(output.asked, 0);
        // Asked again, the question says that the calculation failed.
        action(Control::reportAction)->trigger();
        QCOMPARE(questions.value(1),
                 u"計算できなかったため、計算結果が入力と合っていません。\n計算してから出力しますか？"_s);
    }

    // The question says why: inputs changed, or nothing calculated yet (a
    // new project, a file saved before 計算).
    void thePrintQuestionSaysWhy()
    {
        type(edit(Input::liftedLoad), u"120"_s);
        action(Control::reportAction)->trigger();
        QCOMPARE(questions.value(0),
                 u"入力が変わったため、計算結果が入力と合っていません。\n計算してから出力しますか？"_s);
        answers = {Answer::discard}; // unsaved work
        action(Control::newAction)->trigger();
        action(Control::reportAction)->trigger();
        QCOMPARE(questions.last(), u"まだ計算されていません。\n計算してから出力しますか？"_s);
        QCOMPARE(output.asked, 0);
    }

    void theStatusLineNamesTheWrittenSheet()
    {
        const QString sheet = start->filePath(u"sheet.txt"_s);
        output.answer = ReportOutputOptions{};
        output.answer->destination = ReportDestination::File;
        output.answer->fileName = sheet;
        action(Control::reportAction)->trigger();
        QVERIFY(QFile::exists(sheet));
        QCOMPARE(form->statusText(),
                 u"計算書を %1 に書き出しました。"_s.arg(QDir::toNativeSeparators(sheet)));
    }

    void theKeysRunTheirCommands_data()
    {
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<QString>("action");
        QTest::addRow("Ctrl+N") << QKeySequence(u"Ctrl+N"_s) << controlName(Control::newAction);
        QTest::addRow("Ctrl+O") << QKeySequence(u"Ctrl+O"_s) << controlName(Control::openAction);
        QTest::addRow("Ctrl+S") << QKeySequence(u"Ctrl+S"_s) << controlName(Control::saveAction);
        QTest::addRow("Ctrl+Shift+S")
            << QKeySequence(u"Ctrl+Shift+S"_s) << controlName(Control::saveAsAction);
        QTest::addRow("Ctrl+P") << QKeySequence(u"Ctrl+P"_s) << controlName(Control::reportAction);
        QTest::addRow("F1") << QKeySequence(Qt::Key_F1) << controlName(Control::helpAction);
        QTest::addRow("F9") << QKeySequence(Qt::Key_F9) << controlName(Control::calculateAction);
        QTest::addRow("Ctrl+Enter") << QKeySequence(Qt::CTRL | Qt::Key_Return)
                                    << controlName(Control::calculateAction);
        QTest::addRow("Ctrl+Enter, keypad")
            << QKeySequence(Qt::CTRL | Qt::Key_Enter) << controlName(Control::calculateAction);
    }

    // Each key, pressed in an input field, triggers its action (whose
    // command is the menu's, tested with the menu); the questions and dialogs
    // it opens are cancelled.
    void theKeysRunTheirCommands()
    {
        QFETCH(QKeySequence, key);
        QFETCH(QString, action);
        QSignalSpy triggered(control<QAction>(form.get(), action), &QAction::triggered);
        edit(Input::liftedLoad)->setFocus();
        QTest::keySequence(edit(Input::liftedLoad), key);
        QCOMPARE(triggered.count(), 1);
    }

    void f9CalculatesFromAnyField()
    {
        type(edit(Input::liftedLoad), u"120"_s);
        QTest::keyClick(edit(Input::liftedLoad), Qt::Key_F9);
        verifyStale(false);
        QCOMPARE(panel(Result::Pa)->text().isEmpty(), false);
        type(edit(Input::liftedLoad), u"100"_s);
        QTest::keyClick(control<QComboBox>(form.get(), controlName(FieldRef::girderList()))->lineEdit(),
                        Qt::Key_Return, Qt::ControlModifier);
        verifyStale(false);
    }

    // The boxes themselves, in Japanese through Qt's translation and the
    // program's own texts; each button gives its answer.
    void theQuestionsAreAskedInTheirBoxes_data()
    {
        QTest::addColumn<Question>("question");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addRow("unsaved work")
            << Question::saveChanges << QStringList{u"保存"_s, u"保存しない"_s, u"キャンセル"_s}
            << QList<Answer>{Answer::save, Answer::discard, Answer::cancel};
        QTest::addRow("stale results")
            << Question::calculateFirst << QStringList{u"計算してから出力"_s, u"キャンセル"_s}
            << QList<Answer>{Answer::calculate, Answer::cancel};
    }

    void theQuestionsAreAskedInTheirBoxes()
    {
        QFETCH(Question, question);
        QFETCH(QStringList, buttons);
        QFETCH(QList<Answer>, answers);
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            const std::unique_ptr<QMessageBox> box = questionBox(form.get(), question, u"?"_s);
            QStringList texts;
            QAbstractButton *wanted = nullptr;
            for (QAbstractButton *button : box->buttons()) {
                texts.append(button->text());
                if (button->text() == buttons.at(i))
                    wanted = button;
            }
            texts.sort();
            QStringList expected = buttons;
            expected.sort();
            QCOMPARE(texts, expected);
            QVERIFY(wanted);
            wanted->click();
            QCOMPARE(answerOf(question, *box), answers.at(i));
        }
        const std::unique_ptr<QMessageBox> closed = questionBox(form.get(), question, u"?"_s);
        QCOMPARE(answerOf(question, *closed), Answer::cancel); // closed without a button
    }

    // After the message (which stays as it is) the field has the focus and a
    // red frame, and the status line names it with its text; the frame and
    // the text go once the field holds another text.
    void aFailedCalculatePointsAtItsField()
    {
        type(edit(Input::liftedLoad), u"abc"_s);
        button(Control::calculateButton)->click();
        QCOMPARE(messages, QStringList{u"未記入のものがあります\n吊荷荷重 W：「abc」は数値ではありません"_s});
        QCOMPARE(QApplication::focusWidget(), edit(Input::liftedLoad));
        auto *frame = control<QWidget>(form.get(), controlName(Control::failedFieldFrame));
        QVERIFY(frame->isVisible());
        QVERIFY(frame->geometry().contains(edit(Input::liftedLoad)->geometry()));
        QCOMPARE(form->statusText(), u"吊荷荷重 W：「abc」は数値ではありません"_s);

        type(edit(Input::liftedLoad), u"100"_s);
        QVERIFY(!frame->isVisible());
        QCOMPARE(form->statusText(), QString());
    }

    // A text that came from a project file, in full-width digits.
    void theStatusLineQuotesTheFieldsText()
    {
        session->main.input(Input::liftedLoad) = u"４０"_s;
        form->refreshView();
        button(Control::calculateButton)->click();
        QCOMPARE(messages,
                 QStringList{u"未記入のものがあります\n吊荷荷重 W：「４０」は数値ではありません"_s});
        QCOMPARE(form->statusText(), u"吊荷荷重 W：「４０」は数値ではありません"_s);
        QCOMPARE(QApplication::focusWidget(), edit(Input::liftedLoad));
    }

    void noGirderPointsAtTheGirderList()
    {
        button(Control::clearButton)->click(); // クリア: no girder picked
        using enum Input;
        const std::pair<Input, const char *> inputs[] = {
            {craneWeight, "40"}, {liftedLoad, "100"}, {girderSpan, "6"},           {craneSpan, "20"},
            {wheelBase, "3"},    {hookApproach, "1"}, {seismicCoefficient, "0.3"}, {bucklingLength, "6"}};
        for (const auto &[field, text] : inputs)
            type(edit(field), QString::fromLatin1(text));
        button(Control::calculateButton)->click();
        QCOMPARE(messages, QStringList{u"未記入のものがあります\n梁材：梁材を一覧から選んでください"_s});
        auto *girders = control<QComboBox>(form.get(), controlName(FieldRef::girderList()));
        QVERIFY(girders->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == girders);
        QVERIFY(control<QWidget>(form.get(), controlName(Control::failedFieldFrame))
                    ->geometry()
                    .contains(girders->geometry()));
        QVERIFY2(form->statusText().startsWith(u"梁材："_s), qPrintable(form->statusText()));
        QVERIFY2(textColour(panel(Result::bendingJudgement)) != ngRed &&
                     panel(Result::bendingJudgement)->text() != u"OK"_s,
                 "no judgement without a section");
    }

    void numericFieldsTakeHalfWidthDigits()
    {
        // Typed through an input method: the committed text comes in full width.
        edit(Input::craneWeight)->setFocus();
        edit(Input::craneWeight)->selectAll();
        for (const QString &character : {u"４"_s, u"０"_s, u"．"_s, u"５"_s})
            QTest::sendKeyEvent(QTest::Click, edit(Input::craneWeight), Qt::Key_unknown, character,
                                Qt::NoModifier);
        QCOMPARE(edit(Input::craneWeight)->text(), u"40.5"_s);
        QCOMPARE(session->main.input(Input::craneWeight), u"40.5"_s);
        QCOMPARE(edit(Input::craneWeight)->cursorPosition(), 4);

        QGuiApplication::clipboard()->setText(u"－１２"_s);
        edit(Input::bucklingLength)->setFocus();
        edit(Input::bucklingLength)->selectAll();
        QTest::keySequence(edit(Input::bucklingLength), QKeySequence::Paste);
        QCOMPARE(session->main.input(Input::bucklingLength), u"-12"_s);

        // The title is no number: it keeps what was typed.
        edit(Input::title)->setFocus();
        QTest::sendKeyEvent(QTest::Click, edit(Input::title), Qt::Key_unknown, u"４"_s, Qt::NoModifier);
        QVERIFY(session->main.input(Input::title).endsWith(u"４"_s));

        QVERIFY(edit(Input::liftedLoad)->inputMethodHints() & Qt::ImhFormattedNumbersOnly);
        QVERIFY(!(edit(Input::title)->inputMethodHints() & Qt::ImhFormattedNumbersOnly));
        auto *coefficient = control<QLineEdit>(windows.dataEditor, controlName(Coefficient::baseStrength));
        QVERIFY(coefficient->inputMethodHints() & Qt::ImhFormattedNumbersOnly);
        coefficient->setFocus();
        coefficient->selectAll();
        QTest::sendKeyEvent(QTest::Click, coefficient, Qt::Key_unknown, u"３"_s, Qt::NoModifier);
        QCOMPARE(session->editor.coefficientField(Coefficient::baseStrength), u"3"_s);
    }

    // Every input field, pick list, the check box and every result field: a
    // tooltip with name, symbol and unit, the same text as accessible name.
    void everyFieldIsNamed()
    {
        QStringList names;
        for (const Input field : allInputs)
            names << controlName(field);
        for (const Result field : allResults)
            names << controlName(field);
        names << controlName(FieldRef::girderList()) << controlName(FieldRef::railList())
              << controlName(FieldRef::tableBox());
        for (const QString &name : names) {
            const QWidget *control = this->control<QWidget>(form.get(), name);
            QVERIFY2(!control->toolTip().isEmpty(), qPrintable(name));
            QCOMPARE(control->accessibleName(), control->toolTip());
        }
        QCOMPARE(edit(Input::liftedLoad)->toolTip(), u"吊荷荷重 W [kN]"_s);
        QCOMPARE(edit(Input::seismicCoefficient)->toolTip(), u"地震層せん断力係数 Ci"_s);
        QCOMPARE(panel(Result::stressRatio)->toolTip(), u"σx/fb+σy/ft"_s);
        QCOMPARE(panel(Result::Pa)->toolTip(), u"Pa [kN]"_s);
        QCOMPARE(control<QLineEdit>(windows.dataEditor, controlName(Coefficient::baseStrength))->toolTip(),
                 u"基準強度 F [N/mm2]"_s);
    }

    void theFileMenusAccessKeysAreDistinct()
    {
        QStringList keys;
        for (QAction *entry : control<QMenu>(form.get(), controlName(Control::fileMenu))->actions()) {
            const QRegularExpressionMatch key = QRegularExpression(u"&(\\w)"_s).match(entry->text());
            if (key.hasMatch()) {
                QVERIFY2(!keys.contains(key.captured(1).toUpper()), qPrintable(entry->text()));
                keys.append(key.captured(1).toUpper());
            }
        }
        QVERIFY(keys.contains(u"O"_s));
        QCOMPARE(action(Control::saveAction)->text(), u"上書き保存(&S)"_s);
    }
};

QTEST_MAIN(ResultMarksTest)
#include "resultmarks_test.moc"
