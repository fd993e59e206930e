#include "core/app/session.h"
#include "widgets/app/captionlabel.h"
#include "widgets/app/mainwindow.h"
#include "widgets/app/mainwindowlayout.h"
#include "widgets/app/programstart.h"
#include "widgets/common/messages.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <variant>

using namespace karteno;
using namespace Qt::StringLiterals;
namespace layout = karteno::mainwindow;

// The main window is made as its layout says: every control of the layout
// under its name, of its kind, at its place, with its caption.
class MainWindowLayoutTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Session> session;
    std::unique_ptr<MainWindow> form;

    template <typename T> T *control(const QString &name)
    {
        T *found = form->findChild<T *>(name);
        if (!found)
            qFatal("no control %s of its kind", qPrintable(name));
        return found;
    }

private slots:
    void init()
    {
        setMessageHandler([](QWidget *, MessageKind, const QString &) {});
        session = std::make_unique<Session>();
        QCOMPARE(startUp(*session, QStringLiteral(KARTENO_TEST_DATA "/app")), QStringList());
        form = std::make_unique<MainWindow>(*session);
    }

    void cleanup()
    {
        form.reset();
        session.reset();
        setMessageHandler({});
    }

    void everyControlIsOfItsKind()
    {
        QCOMPARE(form->objectName(), controlName(Control::window));
        std::set<Control> seen{Control::window, Control::aboutBox}; // the box exists while it is shown
        const auto check = [&](std::initializer_list<Control> controls, auto kind) {
            using Kind = std::remove_pointer_t<decltype(kind)>;
            for (const Control each : controls) {
                QVERIFY2(form->findChild<Kind *>(controlName(each)), qPrintable(controlName(each)));
                seen.insert(each);
            }
        };
        check({Control::band, Control::diagram, Control::staleLine, Control::trainMark},
              static_cast<QLabel *>(nullptr));
        check({Control::toolBar}, static_cast<QToolBar *>(nullptr));
        check({Control::fileMenuButton, Control::helpMenuButton, Control::sectionButton,
               Control::comparisonButton, Control::trainButton},
              static_cast<QToolButton *>(nullptr));
        check({Control::fileMenu, Control::helpMenu, Control::recentFilesMenu},
              static_cast<QMenu *>(nullptr));
        check({Control::newAction, Control::openAction, Control::saveAction, Control::saveAsAction,
               Control::reportAction, Control::exitAction, Control::helpAction, Control::aboutAction,
               Control::calculateAction},
              static_cast<QAction *>(nullptr));
        check({Control::craneWeightTableButton, Control::dataEditorButton, Control::calculateButton,
               Control::clearButton, Control::copyButton},
              static_cast<QPushButton *>(nullptr));
        check({Control::statusBar}, static_cast<QStatusBar *>(nullptr));
        check({Control::resultArea, Control::sigmaXBar, Control::sigmaYBar, Control::failedFieldFrame,
               Control::actionList},
              static_cast<QObject *>(nullptr));
        QCOMPARE(seen.size(), allControls().size());
        for (const Caption caption : allCaptions())
            QVERIFY2(form->findChild<QLabel *>(controlName(caption)), qPrintable(controlName(caption)));
    }

    void inputControlsStandAtTheirPlacesInTheirTabOrder()
    {
        QWidget *previous = nullptr;
        for (const layout::InputControl &entry : layout::inputControls()) {
            const QString name = entry.kind == layout::InputControl::Kind::button ? controlName(entry.button)
                                                                                  : controlName(entry.field);
            auto *widget = control<QWidget>(name);
            if (entry.kind != layout::InputControl::Kind::title) {
                QCOMPARE(widget->geometry(), entry.place);
                QCOMPARE(widget->parentWidget(), form.get());
            }
            if (auto *button = qobject_cast<QAbstractButton *>(widget))
                QCOMPARE(button->text(), entry.caption);
            if (previous) {
                // The next in the chain, past the line edit inside a pick list.
                QWidget *next = previous->nextInFocusChain();
                while (next && next->objectName().isEmpty())
                    next = next->nextInFocusChain();
                QCOMPARE(next ? next->objectName() : QString(), name);
            }
            previous = widget;
        }
    }

    void resultFieldsAndShapesStandAtTheirPlaces()
    {
        for (const layout::ResultField &entry : layout::resultFields())
            QCOMPARE(control<QLabel>(controlName(entry.field))->geometry(), entry.place);
        for (const Result sign : layout::signFields)
            QCOMPARE(control<QLabel>(controlName(sign))->frameShape(), QFrame::NoFrame);
        QCOMPARE(control<QWidget>(controlName(Control::resultArea))->geometry(), layout::resultArea().place);
        for (const layout::Shape &bar : layout::fractionBars())
            QCOMPARE(control<QWidget>(controlName(bar.control))->geometry(), bar.place);
    }

    void captionsStandAtTheirPlacesWithTheirTexts()
    {
        for (const layout::CaptionArea *area : {&layout::inputCaptions(), &layout::resultCaptions()}) {
            for (const layout::CaptionRow &row : area->rows) {
                if (const auto *label = std::get_if<layout::Label>(&row)) {
                    auto *made = control<QLabel>(controlName(label->caption));
                    QCOMPARE(made->text(), label->text);
                    QCOMPARE(made->pos(), label->place);
                    QCOMPARE(made->height(), layout::labelHeight);
                    QCOMPARE(made->palette().color(QPalette::WindowText), area->text);
                } else if (const auto *pieced = std::get_if<layout::PiecedCaption>(&row)) {
                    auto *made = control<CaptionLabel>(controlName(pieced->caption));
                    QCOMPARE(made->text(), pieced->text);
                    QCOMPARE(made->y(), pieced->top);
                    QCOMPARE(made->pieceRects().size(), pieced->pieces.size());
                    QCOMPARE(made->palette().color(QPalette::WindowText), area->text);
                } else if (const auto *bracket = std::get_if<layout::Bracket>(&row)) {
                    auto *made = control<QLabel>(controlName(bracket->caption));
                    QCOMPARE(made->text(), bracket->text);
                    QCOMPARE(made->x() + made->width(), bracket->right);
                    QCOMPARE(made->y(), bracket->top);
                    QCOMPARE(made->height(), bracket->height);
                    QVERIFY(made->width() >= bracket->minWidth);
                }
            }
        }
    }

    // Row ③ of the result area and the names of its fields say 走行方向, as
    // the sheet does; no caption of the window says 走方向.
    void theTravelDirectionReadsInFull()
    {
        const QString travel = u"③走行方向により支持柱に生ずる最大応力"_s;
        QVERIFY(control<QLabel>(controlName(Caption::columnForceHeadings))->text().startsWith(travel));
        for (const Result field : {Result::brakingRmax, Result::brakingH})
            QCOMPARE(findFieldName(FieldRef::result(field))->group, travel);
        for (const QLabel *label : form->findChildren<QLabel *>())
            QVERIFY2(!label->text().contains(u"走方向"_s), qPrintable(label->objectName()));
        for (const FieldName &field : fieldNames())
            QVERIFY2(!field.group.contains(u"走方向"_s), qPrintable(field.objectName));
    }

    // The buttons of commands tell what they do in a tooltip and name
    // themselves for a screen reader in words it can read (no half-width kana).
    void commandButtonsDescribeThemselves()
    {
        for (const Control each : {Control::craneWeightTableButton, Control::copyButton, Control::clearButton,
                                   Control::calculateButton, Control::dataEditorButton,
                                   Control::sectionButton, Control::comparisonButton, Control::trainButton}) {
            const auto *button = control<QAbstractButton>(controlName(each));
            QVERIFY2(!button->toolTip().isEmpty(), qPrintable(controlName(each)));
            const QString name = button->accessibleName();
            QVERIFY2(!name.isEmpty(), qPrintable(controlName(each)));
            QVERIFY2(std::none_of(name.begin(), name.end(),
                                  [](QChar c) { return c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F; }),
                     qPrintable(name));
        }
        QCOMPARE(control<QPushButton>(controlName(Control::dataEditorButton))->accessibleName(),
                 u"データ編集"_s);
        QVERIFY(control<QPushButton>(controlName(Control::calculateButton))->toolTip().contains(u"F9"_s));
    }

    void toolButtonsAndActionsCarryTheirCaptionsMenusAndKeys()
    {
        for (const layout::ToolButton &entry : layout::toolButtons()) {
            auto *button = control<QToolButton>(controlName(entry.control));
            QCOMPARE(button->text(), entry.caption);
            const Control *menu = std::get_if<Control>(&entry.press);
            QCOMPARE(button->menu() ? button->menu()->objectName() : QString(),
                     menu ? controlName(*menu) : QString());
        }
        for (const layout::Action &entry : layout::actions()) {
            auto *action = control<QAction>(controlName(entry.control));
            QCOMPARE(action->text(), entry.caption);
            QCOMPARE(action->shortcuts(), entry.keys);
            QVERIFY(form->actions().contains(action)); // its keys work while the menus are closed
            if (entry.menu)
                QVERIFY(control<QMenu>(controlName(*entry.menu))->actions().contains(action));
        }
    }

    // Every button, action, pick list and the check box runs a function of
    // the window, and its row names the handler the program's first version
    // gave it: the control's name and its event ("Button3Click",
    // "NewActionExecute", "ComboBox1Select"), each once.
    void everyCommandNamesItsOriginalHandler()
    {
        std::set<QString> originals{layout::activation().original};
        QCOMPARE(layout::activation().original, u"FormActivate"_s);
        QVERIFY(layout::activation().run);
        const auto expect = [&](const auto &handler, const QString &original) {
            QCOMPARE(handler.original, original);
            QVERIFY2(handler.run, qPrintable(original));
            QVERIFY2(originals.insert(handler.original).second, qPrintable(original));
        };
        std::set<Control> commanded;
        for (const layout::InputControl &entry : layout::inputControls()) {
            using Kind = layout::InputControl::Kind;
            if (entry.kind == Kind::button) {
                expect(std::get<layout::Command>(entry.handler), controlName(entry.button) + u"Click"_s);
                commanded.insert(entry.button);
            } else if (entry.kind == Kind::pickList) {
                expect(std::get<layout::PickHandler>(entry.handler), controlName(entry.field) + u"Select"_s);
            } else if (entry.kind == Kind::checkBox) {
                expect(std::get<layout::CheckHandler>(entry.handler), controlName(entry.field) + u"Click"_s);
            } else {
                QVERIFY(std::holds_alternative<std::monostate>(entry.handler));
            }
        }
        for (const layout::Action &entry : layout::actions()) {
            expect(entry.command, controlName(entry.control) + u"Execute"_s);
            commanded.insert(entry.control);
        }
        // Added here: named as they were named here first.
        const std::map<Control, QString> added{{Control::sectionButton, u"SectionButtonClick"_s},
                                               {Control::comparisonButton, u"ComparisonButtonClick"_s},
                                               {Control::trainButton, u"MovingLoadsButtonClick"_s}};
        for (const layout::ToolButton &entry : layout::toolButtons()) {
            if (const auto *command = std::get_if<layout::Command>(&entry.press)) {
                expect(*command, added.at(entry.control));
                commanded.insert(entry.control);
            }
        }
        QCOMPARE(commanded.size(), std::size_t(17)); // five buttons, nine actions, three tool buttons
        QCOMPARE(originals.size(), std::size_t(21)); // and the pick lists, the check box, the activation
    }
};

QTEST_MAIN(MainWindowLayoutTest)
#include "mainwindowlayout_test.moc"
