// The window 移動荷重 opened from the main window's toolbar, and the mark of
// the train beside 計算結果, on the worked example with the weights typed as
// the sheet prints them (girder 1.01, rail 0.49 kN/m) over the picks of
// tests/data/app, so that the results are those of the engine's tests.
#include "core/app/session.h"
#include "core/calc/train.h"
#include "core/project/projectfile.h"
#include "paint/app/inputdiagram.h"
#include "widgets/app/mainwindow.h"
#include "widgets/app/mainwindowlayout.h"
#include "widgets/app/trainwindow.h"
#include "widgets/common/messages.h"
#include "widgets/project/filecommands.h"

#include "support/workedexample.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace karteno;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(karteno::TrainTexts)
Q_DECLARE_METATYPE(karteno::TrainField)

namespace {

struct RecordedMessage {
    MessageKind kind;
    QString text;
};

// The main window on tests/data/app with the worked example entered; not
// yet calculated.
struct Program {
    Session session;
    std::unique_ptr<MainWindow> form;

    Program()
    {
        startUp(session, QStringLiteral(KARTENO_TEST_DATA "/app"));
        form = std::make_unique<MainWindow>(session);
        form->pickRail(static_cast<int>(session.main.railPick.items.indexOf(u"50N"_s)));
        form->pickGirder(static_cast<int>(session.main.girderPick.items.indexOf(u"H-600×200×11×17"_s)));
        for (const auto &[field, text] : testsupport::workedExampleInputs())
            session.main.input(field) = text;
        form->refreshView();
    }

    TrainWindow *window() { return form->findChild<TrainWindow *>(u"TrainWindow"_s); }
    QToolButton *button() { return form->findChild<QToolButton *>(controlName(Control::trainButton)); }
    void open() { QTest::mouseClick(button(), Qt::LeftButton); }
    void click(const QString &name)
    {
        QTest::mouseClick(window()->findChild<QPushButton *>(name), Qt::LeftButton);
    }
    void type(TrainField field, const QString &text)
    {
        // Key by key, as an input method commits them (full-width digits too).
        QLineEdit *edit = window()->field(field);
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        for (const QChar character : text)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
    void typeTrain(const TrainTexts &texts)
    {
        type(TrainField::crane1Offsets, texts.crane1Offsets);
        type(TrainField::crane2Load, texts.crane2Load);
        type(TrainField::crane2Offsets, texts.crane2Offsets);
        type(TrainField::craneGap, texts.craneGap);
    }
    QLabel *label(const QString &name) { return window()->findChild<QLabel *>(name); }
    // The value of a result in the window, by the command line's name.
    QString value(const QString &name)
    {
        QLabel *found = label(name);
        return found && found->isVisible() ? found->text() : u"(none)"_s;
    }
    QString status()
    {
        QLabel *found = label(u"StatusLabel"_s);
        return found->isVisible() ? found->text() : QString();
    }
    QLabel *mark() { return form->findChild<QLabel *>(controlName(Control::trainMark)); }
};

QColor textColour(const QWidget *widget)
{
    return widget->palette().color(QPalette::WindowText);
}

// Crane 1 on two bogies and crane 2 of two wheels, whose results the
// engine's tests pin.
const TrainTexts twoCranes{u"0 0.8 3.8 4.6"_s, u"42"_s, u"0 1.1"_s, u"0.9"_s};

TrainInput twoCranesInput()
{
    return parseTrainTexts(twoCranes).input;
}

} // namespace

class TrainWindowTest : public QObject {
    Q_OBJECT

    QList<RecordedMessage> messages;

private slots:
    void init()
    {
        messages.clear();
        setMessageHandler([this](QWidget *, MessageKind kind, const QString &text) {
            messages.append({kind, text});
        });
    }

    void cleanup() { setMessageHandler({}); }

    // Without a train the window shows crane 1's two wheels a apart, which
    // are the main window's checks 2 to 4, 6 and 7.
    void opensOnTheTwoWheelCraneOnceCalculated()
    {
        Program program;
        QCOMPARE(program.button()->text(), u"移動荷重(&M)"_s);
        QVERIFY(!program.window()->isVisible());
        program.open();
        QVERIFY(program.window()->isVisible());
        QCOMPARE(program.window()->windowTitle(), u"移動荷重"_s);
        QCOMPARE(program.window()->texts(), TrainTexts{});
        QVERIFY(program.status().startsWith(u"まだ計算していません。"_s));
        QCOMPARE(program.value(u"train_Mmax"_s), u"(none)"_s);

        program.form->calculate(); // the open window follows
        QCOMPARE(messages.size(), 0);
        QCOMPARE(program.status(), QString());
        const testsupport::ResultTexts &window = testsupport::workedExampleResults();
        QCOMPARE(program.value(u"train_Mmax"_s), window.at(Result::Mmax));
        QCOMPARE(program.value(u"train_Rmax"_s), window.at(Result::Rmax));
        QCOMPARE(program.value(u"train_travel_R"_s), window.at(Result::brakingRmax));
        QCOMPARE(program.value(u"train_lateral_R"_s), window.at(Result::lateralRmax));
        QCOMPARE(program.value(u"train_lateral_My"_s), window.at(Result::lateralMy));
        QCOMPARE(program.value(u"train_delta1"_s), window.at(Result::delta1));
        QCOMPARE(program.value(u"train_L_over_delta"_s), u"1 / "_s + window.at(Result::spanRatio));
        QVERIFY(program.value(u"train_ratio"_s).endsWith(u" = "_s + window.at(Result::stressRatio)));
        QVERIFY(program.value(u"train_tau"_s).endsWith(u" = "_s + window.at(Result::tau)));
        QVERIFY(program.label(u"TrainLabel"_s)->text().contains(u"移動荷重は未設定"_s));
        QVERIFY(!program.mark()->isVisible());
        QVERIFY(!program.session.main.train.isSet());
    }

    // The results are worked out as the fields are typed; 適用 puts the train
    // into the main window's state, which then shows its mark, stale until 計算.
    void applyPutsTheTrainIntoTheStateWithItsResultsAndMark()
    {
        Program program;
        program.form->calculate();
        program.form->show();
        program.open();
        // Full-width digits become half-width ones, as in the main window.
        program.typeTrain({u"0 0.8 3.8 4.6"_s, u"４２"_s, u"0 1.1"_s, u"０．９"_s});
        QCOMPARE(program.window()->texts(), twoCranes);
        QCOMPARE(program.value(u"train_Mmax"_s), u"191.66"_s);
        QVERIFY(!program.session.main.train.isSet());
        QVERIFY(!program.mark()->isVisible());

        program.click(u"ApplyButton"_s);
        QCOMPARE(messages.size(), 0);
        QVERIFY(program.window()->isVisible());
        QVERIFY(program.session.main.train == twoCranesInput());
        QVERIFY(program.form->windowTitle().contains(u'*'));

        const std::pair<const char *, const char *> values[] = {
            {"train_Mmax", "191.66"},
            {"train_Rmax", "140.37"},
            {"train_column_R", "174.06"},
            {"train_travel_R", "13.76"},
            {"train_lateral_R", "20.63"},
            {"train_lateral_My", "23.11"},
            {"train_delta1", "1.338"},
            {"train_delta", "1.338 + 0.062 = 1.4"},
            {"train_L_over_delta", "1 / 429"},
            {"train_deflection_judgement", "NG"},
            {"train_sigma_x", "12.777"},
            {"train_sigma_y", "15.407"},
            {"train_ratio", "12.777 / 15.667 + 15.407 / 15.667 = 1.8"},
            {"train_bending_judgement", "NG"},
            {"train_tau", "140.37 / (1.1 × 60) = 2.127"},
            {"train_shear_judgement", "OK"},
        };
        for (const auto &[name, text] : values)
            QCOMPARE(program.value(QString::fromLatin1(name)), QString::fromUtf8(text));
        for (const char *name :
             {"train_deflection_judgement", "train_bending_judgement", "train_shear_judgement"}) {
            const QLabel *judgement = program.label(QString::fromLatin1(name));
            QCOMPARE(textColour(judgement) == ngRed, judgement->text() == u"NG"_s);
        }
        const QString train = program.label(u"TrainLabel"_s)->text();
        QVERIFY2(train.contains(u"クレーン1：4 輪、P1 = 29.94 kN"_s), qPrintable(train));
        QVERIFY2(train.contains(u"クレーン2：2 輪、P2 = 42 kN、c = 0.9 m"_s), qPrintable(train));
        QVERIFY(
            program.label(u"PositionLabel"_s)->text().startsWith(u"Mmax はクレーン2の 1 番目の車輪の下"_s));

        QVERIFY(program.mark()->isVisible());
        QCOMPARE(program.mark()->text(), u"移動荷重：NG"_s);
        // A train applied is an input changed: the result area and the mark
        // grey until 計算, while the window shows the train's results.
        QCOMPARE(textColour(program.mark()), mainwindow::staleOnWhite);
        QVERIFY(program.form->findChild<QLabel *>(controlName(Control::staleLine))->isVisible());
        program.form->calculate();
        QCOMPARE(messages.size(), 0);
        QCOMPARE(textColour(program.mark()), ngRed);
        QVERIFY(!program.form->findChild<QLabel *>(controlName(Control::staleLine))->isVisible());
        // The mark stands beside 計算結果, the stale line after it.
        const QRect heading =
            program.form->findChild<QLabel *>(controlName(Caption::resultHeading))->geometry();
        QVERIFY(program.mark()->x() > heading.right());
        QCOMPARE(program.mark()->y(), mainwindow::staleLineTop);
        QVERIFY(program.form->findChild<QLabel *>(controlName(Control::staleLine))->x() >
                program.mark()->geometry().right());

        program.click(u"OkButton"_s);
        QVERIFY(!program.window()->isVisible());
        QVERIFY(program.session.main.train == twoCranesInput());

        // キャンセル leaves the train as it was; the window opens on it again.
        program.open();
        program.type(TrainField::crane2Load, u"50"_s);
        program.click(u"CancelButton"_s);
        QVERIFY(!program.window()->isVisible());
        QVERIFY(program.session.main.train == twoCranesInput());
        program.open();
        QCOMPARE(program.window()->texts(), twoCranes);
    }

    // A girder that passes under the train: OK, in the text colour.
    void aStrongerGirderPassesUnderTheTrain()
    {
        Program program;
        program.session.main.train = twoCranesInput();
        program.form->pickGirder(
            static_cast<int>(program.session.main.girderPick.items.indexOf(u"BH-700×300×12×22"_s)));
        program.form->calculate();
        program.form->show();
        QVERIFY(program.mark()->isVisible());
        QCOMPARE(program.mark()->text(), u"移動荷重：OK"_s);
        QCOMPARE(textColour(program.mark()), QColor(Qt::black));
    }

    void aTrainThatDoesNotParseIsRefusedNamingItsField_data()
    {
        QTest::addColumn<TrainTexts>("texts");
        QTest::addColumn<TrainField>("field");
        QTest::addColumn<QString>("message");
        QTest::newRow("offsets decreasing")
            << TrainTexts{u"0 3.8 0.8"_s, {}, {}, {}} << TrainField::crane1Offsets
            << u"入力に誤りがあります\nクレーン1の車輪位置：車輪の位置が前の車輪より小さくなっています（3.8 m の次に 0.8 m）"_s;
        QTest::newRow("crane 2 half given")
            << TrainTexts{{}, u"42"_s, {}, u"1"_s} << TrainField::crane2Offsets
            << u"未記入のものがあります\nクレーン2の車輪位置：未記入です（クレーン2は P2、車輪位置、c をそろえて入力します）"_s;
        QTest::newRow("negative gap") << TrainTexts{{}, u"42"_s, u"0 3"_s, u"-1"_s} << TrainField::craneGap
                                      << u"入力に誤りがあります\nクレーン間隔 c：負の値です（c=-1 m）"_s;
    }

    void aTrainThatDoesNotParseIsRefusedNamingItsField()
    {
        QFETCH(TrainTexts, texts);
        QFETCH(TrainField, field);
        QFETCH(QString, message);
        Program program;
        program.form->calculate();
        program.open();
        program.typeTrain(texts);
        // While typing, the window says why; the box comes with ＯＫ.
        QCOMPARE(program.status(), message.section(u'\n', 1));
        QCOMPARE(messages.size(), 0);

        program.click(u"OkButton"_s);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].kind, MessageKind::Information);
        QCOMPARE(messages[0].text, message);
        QVERIFY(program.window()->isVisible());
        QVERIFY(!program.session.main.train.isSet());
        QLineEdit *edit = program.window()->field(field);
        QCOMPARE(program.window()->focusWidget(), edit);
        auto *frame = program.window()->findChild<QWidget *>(u"FailedFieldFrame"_s);
        QVERIFY(frame->isVisible());
        QCOMPARE(frame->geometry(), edit->geometry().adjusted(-1, -1, 1, 1));
        // The frame goes once the field is typed into.
        QTest::keyClick(edit, Qt::Key_0);
        QVERIFY(!frame->isVisible());
    }

    // 計算 works the main window's train out too: a train it cannot take
    // fails it with the information box, and the field named gets the focus
    // and the red frame, in 移動荷重 (which opens) or in the main window.
    void calculateRefusesATrainItCannotTakeNamingTheField()
    {
        Program program;
        program.form->show();
        program.session.main.train = parseTrainTexts({u"0 3.5"_s, {}, {}, {}}).input;
        program.form->calculate();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].kind, MessageKind::Information);
        QCOMPARE(messages[0].text,
                 u"入力に誤りがあります\nクレーン1の車輪位置：2 個の車輪はサドルのホイルベース a "
                 u"だけ離します（3.5 m、a=3 m）"_s);
        QVERIFY(program.session.lastCalculateFailed);
        QVERIFY(program.window()->isVisible());
        QLineEdit *offsets = program.window()->field(TrainField::crane1Offsets);
        QCOMPARE(program.window()->focusWidget(), offsets);
        QVERIFY(program.window()->findChild<QWidget *>(u"FailedFieldFrame"_s)->isVisible());
        QCOMPARE(program.form->statusText(), messages[0].text.section(u'\n', 1));
        QVERIFY(!program.mark()->isVisible());

        // P from the table: ① takes it up to (G+Q)/2, four wheels of crane 1
        // only up to (G+Q)/4 = 36.25 each.
        program.window()->hide();
        messages.clear();
        program.session.main.train = parseTrainTexts({u"0 0.8 3.8 4.6"_s, {}, {}, {}}).input;
        setWheelLoadFromTable(program.session.main, true);
        program.session.main.input(Input::tableWheelLoad) = u"40"_s;
        program.form->refreshView();
        program.form->calculate();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].text, u"入力に誤りがあります\n最大車輪圧 P：クレーン1の車輪 1 個の分 (G+Q)/n "
                                   u"を超えています（P=40 kN、(G+Q)/n=36.25 kN、n=4）"_s);
        QVERIFY(!program.window()->isVisible());
        QLineEdit *P = program.form->findChild<QLineEdit *>(controlName(Input::tableWheelLoad));
        QCOMPARE(program.form->focusWidget(), P);
        QVERIFY(program.form->findChild<QWidget *>(controlName(Control::failedFieldFrame))->isVisible());
    }

    // When the train cannot be worked out the window says why, never with a
    // stale or made-up judgement; the mark greys with the other results.
    void saysWhyThereAreNoResults()
    {
        Program program;
        program.session.main.train = twoCranesInput();
        program.form->calculate();
        program.form->show();
        program.open();
        QCOMPARE(program.status(), QString());

        program.session.main.input(Input::liftedLoad) = u"120"_s;
        program.form->refreshView();
        QVERIFY(program.status().startsWith(u"主画面の結果はいまの入力のものではありません"_s));
        QCOMPARE(program.value(u"train_Mmax"_s), u"(none)"_s);
        QVERIFY(program.mark()->isVisible());
        QCOMPARE(textColour(program.mark()), mainwindow::staleOnWhite);

        program.form->calculate();
        QCOMPARE(program.status(), QString());
        QCOMPARE(textColour(program.mark()), ngRed);

        // Two typed wheels that do not stand a apart.
        program.type(TrainField::crane1Offsets, u"0 3.5"_s);
        QCOMPARE(program.status(),
                 u"クレーン1の車輪位置：2 個の車輪はサドルのホイルベース a だけ離します（3.5 m、a=3 m）"_s);
        program.type(TrainField::crane1Offsets, u"0 x"_s);
        QCOMPARE(program.status(), u"クレーン1の車輪位置：「x」は数値ではありません"_s);
        QCOMPARE(messages.size(), 0);

        // クリア forgets the train: no mark, the open window's fields empty.
        program.form->clearForm();
        QVERIFY(!program.mark()->isVisible());
        QCOMPARE(program.window()->texts(), TrainTexts{});
        QVERIFY(program.status().startsWith(u"まだ計算していません。"_s));
    }

    // Open shows the mark of the file's train, worked out from the design
    // case the file holds; a file without the train's block shows none.
    void openShowsTheMarkOfTheFilesTrain()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString withTrain = folder.filePath(u"train.ktn"_s);
        const QString without = folder.filePath(u"plain.ktn"_s);
        {
            Program saved;
            saved.form->calculate();
            saved.session.main.train = twoCranesInput();
            writeProjectFile(withTrain, saved.session.main, saved.session.designCase, 700);
            saved.session.main.train = {};
            writeProjectFile(without, saved.session.main, saved.session.designCase, 700);
        }
        Program program;
        program.form->show();
        program.open();
        openProjectFileAtStartUp(*program.form, withTrain);
        QCOMPARE(messages.size(), 0);
        QVERIFY(program.session.main.train == twoCranesInput());
        QVERIFY(program.mark()->isVisible());
        QCOMPARE(program.mark()->text(), u"移動荷重：NG"_s);
        QCOMPARE(textColour(program.mark()), ngRed);
        QCOMPARE(program.window()->texts(), twoCranes);
        QCOMPARE(program.value(u"train_Mmax"_s), u"191.66"_s);

        openProjectFileAtStartUp(*program.form, without);
        QCOMPARE(messages.size(), 0);
        QVERIFY(!program.mark()->isVisible());
        QCOMPARE(program.window()->texts(), TrainTexts{});
    }
};

QTEST_MAIN(TrainWindowTest)
#include "trainwindow_test.moc"
