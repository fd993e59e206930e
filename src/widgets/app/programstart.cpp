#include "app/programstart.h"

#include "app/programarguments.h"
#include "app/secondarywindows.h"
#include "app/session.h"
#include "app/startfolder.h"
#include "app/tform1.h"
#include "app/windowstatetext.h"
#include "common/messages.h"
#include "project/filecommands.h"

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
QStringList createHiddenWindows(Session &session, TForm1 &form1)
{
    QStringList messages;
    const SecondaryWindows windows = createSecondaryWindows(session, form1, messages);
    form1.setSecondaryWindows(windows.form2, windows.form3, windows.form4);
    form1.refreshView();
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
    AfterFirstPaint(Session &session, TForm1 &form1) : QObject(&form1), session_(session), form1_(form1)
    {
        form1.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &form1_ && event->type() == QEvent::Paint) {
            form1_.removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    QApplication::setWindowIcon(applicationIcon());
                    showErrors(createHiddenWindows(session_, form1_));
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    Session &session_;
    TForm1 &form1_;
};

} // namespace

std::unique_ptr<TForm1> startProgram(Session &session, HiddenWindows when)
{
    if (when == HiddenWindows::beforeShowing)
        QApplication::setWindowIcon(applicationIcon());
    installQtTranslation();
    const StartFolder start = startFolderOfThisRun();
    QStringList messages = start.messages + startUp(session, start.path);
    auto form1 = std::make_unique<TForm1>(session);
    if (when == HiddenWindows::beforeShowing)
        messages += createHiddenWindows(session, *form1);
    else
        new AfterFirstPaint(session, *form1); // owned by the main window
    showErrors(messages);
    return form1;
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
    const std::unique_ptr<TForm1> form1 =
        startProgram(session, windowsAtOnce ? HiddenWindows::beforeShowing : HiddenWindows::afterFirstPaint);
    form1->show();
    if (!arguments.projectFile.isEmpty())
        openProjectFileAtStartUp(*form1, arguments.projectFile);
    if (arguments.printState) {
        std::fputs(windowStateText(*form1).toUtf8().constData(), stdout);
        return 0;
    }
    return QApplication::exec();
}

} // namespace karteno
