#include "widgets/app/programstart.h"

#include "core/app/programarguments.h"
#include "core/app/session.h"
#include "core/app/startfolder.h"
#include "widgets/app/mainwindow.h"
#include "widgets/app/secondarywindows.h"
#include "widgets/app/windowstatetext.h"
#include "widgets/common/messages.h"
#include "widgets/project/filecommands.h"

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <cstdio>

namespace karteno {

QIcon applicationIcon()
{
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/apps/jp.karteno.Karteno.png").arg(size),
                     QSize(size, size));
    return icon;
}

bool installQtTranslation()
{
    static QPointer<QTranslator> translator; // owned by the application
    if (translator)
        return true;
    auto loaded = std::make_unique<QTranslator>(qApp);
    if (!loaded->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    translator = loaded.release();
    QCoreApplication::installTranslator(translator);
    return true;
}

namespace {

// The hidden windows, whose creation fills the pick lists; returns the errors
// raised while they were created.
QStringList createHiddenWindows(Session &session, MainWindow &mainWindow)
{
    QStringList messages;
    const SecondaryWindows windows = createSecondaryWindows(session, mainWindow, messages);
    mainWindow.setSecondaryWindows(windows.dataEditor, windows.craneWeightWindow, windows.wheelLoadWindow);
    mainWindow.refreshView();
    return messages;
}

void showErrors(const QStringList &messages)
{
    for (const QString &message : messages)
        showError(nullptr, message);
}

// Runs the rest of start-up once the main window has painted for the first
// time: queued from its first paint event, so after that paint is done.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(Session &session, MainWindow &mainWindow)
        : QObject(&mainWindow), session_(session), mainWindow_(mainWindow)
    {
        mainWindow.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &mainWindow_ && event->type() == QEvent::Paint) {
            mainWindow_.removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    QApplication::setWindowIcon(applicationIcon());
                    showErrors(createHiddenWindows(session_, mainWindow_));
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    Session &session_;
    MainWindow &mainWindow_;
};

} // namespace

std::unique_ptr<MainWindow> startProgram(Session &session, HiddenWindows when)
{
    if (when == HiddenWindows::beforeShowing)
        QApplication::setWindowIcon(applicationIcon());
    installQtTranslation();
    const StartFolder start = startFolderOfThisRun();
    QStringList messages = start.messages + startUp(session, start.path);
    auto mainWindow = std::make_unique<MainWindow>(session);
    if (when == HiddenWindows::beforeShowing)
        messages += createHiddenWindows(session, *mainWindow);
    else
        new AfterFirstPaint(session, *mainWindow); // owned by the main window
    showErrors(messages);
    return mainWindow;
}

int runProgram(const ProgramArguments &arguments)
{
    if (arguments.printState)
        setMessageHandler([](QWidget *, MessageKind, const QString &text) {
            std::fprintf(stderr, "message: %s\n", text.toUtf8().constData());
        });
    // The hidden windows come after the first paint unless something needs
    // them at once: the state printed in place of the event loop, or a
    // project file whose check box shows the wheel load table.
    const bool windowsAtOnce = arguments.printState || !arguments.projectFile.isEmpty();
    Session session;
    const std::unique_ptr<MainWindow> mainWindow =
        startProgram(session, windowsAtOnce ? HiddenWindows::beforeShowing : HiddenWindows::afterFirstPaint);
    mainWindow->show();
    if (!arguments.refusedProjectFile.isEmpty())
        showError(mainWindow.get(), arguments.refusedProjectFile);
    else if (!arguments.projectFile.isEmpty())
        openProjectFileAtStartUp(*mainWindow, arguments.projectFile);
    if (arguments.printState) {
        std::fputs(windowStateText(*mainWindow).toUtf8().constData(), stdout);
        return 0;
    }
    return QApplication::exec();
}

} // namespace karteno
