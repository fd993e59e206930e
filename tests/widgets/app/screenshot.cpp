// Starts the main window as the program does, from the current directory, and
// with "expanded" types a worked example, picks H-600×200×11×17 and the 37kgA
// rail and presses 計算, so that both window sizes can be photographed (see
// docs/development.md); with "windows" the three other
// windows are shown beside it, and with "fallback-font" every window uses
// the font it has where the system has no Tahoma. With "stale" an input is
// changed after the calculation, with "failed" W holds a text that is no
// number when 計算 is pressed again, with "refused" the hook approach is
// beyond half the crane span when 計算 is pressed again and its message box
// is shown, with "ask-print" レポート is chosen before any 計算 and its question
// is shown, with "help" the help window (with help-anchor=<name> scrolled to
// that anchor) and with "output" the output dialog are shown beside it, with
// "about" the About box, with "train" the window 移動荷重 beside it with two
// cranes applied (crane 1 on two bogies, crane 2 of two wheels). With
// picture=<file> the
// input diagram as Copy puts it on the clipboard is written to that PNG file
// too.
#include "core/app/session.h"
#include "paint/app/fonts.h"
#include "widgets/app/helpwindow.h"
#include "widgets/app/mainwindow.h"
#include "widgets/app/programstart.h"
#include "widgets/common/messages.h"
#include "widgets/refdata/craneweightwindow.h"
#include "widgets/refdata/dataeditorlayout.h"
#include "widgets/refdata/wheelloadwindow.h"
#include "widgets/report/reportwindows.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <map>

using namespace karteno;

namespace {

void pick(MainWindow &form, const QString &box, const QString &name)
{
    auto *combo = form.findChild<QComboBox *>(box);
    const int position = combo->findText(name);
    combo->setCurrentIndex(position);
    emit combo->activated(position);
}

void enterExample(MainWindow &form)
{
    using enum Input;
    const std::map<Input, const char *> inputs{
        {craneWeight, "40"},   {hoistWeight, "5"},           {liftedLoad, "100"}, {girderSpan, "6"},
        {craneSpan, "20"},     {hookApproach, "1"},          {wheelBase, "3"},    {seismicCoefficient, "0.3"},
        {bucklingLength, "6"}, {title, "A棟 クレーン走行梁"}};
    for (const auto &[field, text] : inputs) {
        auto *edit = form.findChild<QLineEdit *>(controlName(field));
        edit->setText(QString::fromUtf8(text));
        emit edit->textEdited(edit->text());
    }
    pick(form, controlName(FieldRef::girderList()), QStringLiteral("H-600×200×11×17"));
    pick(form, controlName(FieldRef::railList()), QStringLiteral("37kgA"));
    QTest::mouseClick(form.findChild<QPushButton *>(controlName(Control::calculateButton)), Qt::LeftButton);
}

// The data editor, the crane self-weight table and the maximum wheel load
// table, shown beside and below the main window.
void showOtherWindows()
{
    const std::pair<QString, QPoint> places[] = {{controlName(dataeditor::Part::window), {560, 0}},
                                                 {craneWeightWindow().objectName, {0, 700}},
                                                 {wheelLoadWindow().objectName, {560, 440}}};
    for (const auto &[name, place] : places) {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->objectName() == name) {
                window->move(place);
                window->show();
                // The wheel-load grid is filled when a crane type is chosen.
                const QList<QRadioButton *> types = window->findChildren<QRadioButton *>();
                if (types.size() == 2) {
                    types.at(0)->click();
                    types.at(1)->click();
                }
            }
        }
    }
}

// The window 移動荷重 with two cranes typed and applied, beside the main
// window, which then calculates and shows the train's mark.
void showTrainWindow(MainWindow &form)
{
    QTest::mouseClick(form.findChild<QToolButton *>(controlName(Control::trainButton)), Qt::LeftButton);
    QWidget *window = form.findChild<QWidget *>(QStringLiteral("TrainWindow"));
    const std::pair<const char *, const char *> texts[] = {{"Crane1WheelsEdit", "0 0.8 3.8 4.6"},
                                                           {"Crane2LoadEdit", "42"},
                                                           {"Crane2WheelsEdit", "0 1.1"},
                                                           {"CraneGapEdit", "0.9"}};
    for (const auto &[name, text] : texts) {
        auto *edit = window->findChild<QLineEdit *>(QString::fromLatin1(name));
        edit->setText(QString::fromUtf8(text));
        emit edit->textEdited(edit->text());
    }
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("ApplyButton")), Qt::LeftButton);
    // A train applied is an input changed: 計算 makes the mark current.
    form.calculate();
    window->move(560, 0);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (application.arguments().contains(QStringLiteral("fallback-font")))
        setDesignFontFallbackOnly(true);
    const bool expanded = application.arguments().contains(QStringLiteral("expanded"));
    Session session;
    const std::unique_ptr<MainWindow> window = startProgram(session);
    MainWindow &mainWindow = *window;
    mainWindow.move(0, 0);
    mainWindow.show();
    if (expanded) {
        QTest::qWait(300);
        enterExample(mainWindow);
    }
    if (application.arguments().contains(QStringLiteral("windows")))
        showOtherWindows();
    if (application.arguments().contains(QStringLiteral("stale"))) {
        auto *edit = mainWindow.findChild<QLineEdit *>(controlName(Input::liftedLoad));
        edit->setText(QStringLiteral("120"));
        emit edit->textEdited(edit->text());
    }
    if (application.arguments().contains(QStringLiteral("failed"))) {
        // W as a project file may hold it, in full-width digits; the message
        // box is left out of the picture.
        setMessageHandler([](QWidget *, MessageKind, const QString &) {});
        mainWindow.session().main.input(Input::liftedLoad) = QStringLiteral("４０");
        mainWindow.refreshView();
        mainWindow.calculate();
    }
    if (application.arguments().contains(QStringLiteral("refused"))) {
        auto *edit = mainWindow.findChild<QLineEdit *>(controlName(Input::hookApproach));
        edit->setText(QStringLiteral("15"));
        emit edit->textEdited(edit->text());
        QTimer::singleShot(500, &mainWindow, [&mainWindow] { mainWindow.calculate(); });
    }
    if (application.arguments().contains(QStringLiteral("ask-print")))
        QTimer::singleShot(500, &mainWindow, [&mainWindow] { mainWindow.printSheet(); });
    if (application.arguments().contains(QStringLiteral("help"))) {
        mainWindow.showHelp();
        QWidget *help = mainWindow.helpWindow();
        const int screenWidth = help->screen()->availableGeometry().width();
        help->move(std::max(0, std::min(560, screenWidth - help->frameGeometry().width())), 0);
        for (const QString &argument : application.arguments()) {
            if (argument.startsWith(QStringLiteral("help-anchor="))) {
                help->resize(help->width(), 1000);
                QTest::qWait(300);
                mainWindow.helpWindow()->browser()->scrollToAnchor(argument.mid(12));
            }
        }
    }
    if (application.arguments().contains(QStringLiteral("about")))
        QTimer::singleShot(500, &mainWindow, [&mainWindow] { mainWindow.showAbout(); });
    const bool train = application.arguments().contains(QStringLiteral("train"));
    if (train)
        showTrainWindow(mainWindow);
    // The dialog offers the train's appendix of two pages, fixed with a train.
    QPrinter printer;
    TOutputOptionsDialog output(printer, 2, &mainWindow, {}, {2, train});
    if (application.arguments().contains(QStringLiteral("output"))) {
        // To a file whose name asks for PDF.
        output.findChild<QRadioButton *>(QStringLiteral("fileButton"))->setChecked(true);
        auto *name = output.findChild<QLineEdit *>(QStringLiteral("fileName"));
        name->setText(QStringLiteral("A棟 計算書.pdf"));
        emit name->textEdited(name->text());
        output.move(train ? 1200 : 560, 0);
        output.show();
    }
    if (application.arguments().contains(QStringLiteral("comparison"))) {
        QTest::mouseClick(mainWindow.findChild<QToolButton *>(controlName(Control::comparisonButton)),
                          Qt::LeftButton);
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->objectName() == QLatin1String("ComparisonWindow"))
                window->move(0, 700);
    }
    if (application.arguments().contains(QStringLiteral("section"))) {
        QTest::mouseClick(mainWindow.findChild<QToolButton *>(controlName(Control::sectionButton)),
                          Qt::LeftButton);
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->objectName() == QLatin1String("SectionWindow"))
                window->move(560, 0);
    }
    for (const QString &argument : application.arguments()) {
        if (argument.startsWith(QStringLiteral("picture=")))
            mainWindow.diagramPicture().save(argument.mid(8));
    }
    return QApplication::exec();
}
