#include "app/programstart.h"

#include "app/messages.h"
#include "app/programarguments.h"
#include "app/session.h"
#include "app/startfolder.h"
#include "app/tform1.h"
#include "app/windowstatetext.h"
#include "project/filecommands.h"
#include "refdata/secondarywindows.h"

#include <QApplication>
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

std::unique_ptr<TForm1> startProgram(Session &session)
{
    QApplication::setWindowIcon(applicationIcon());
    installQtTranslation();
    const StartFolder start = startFolderOfThisRun();
    QStringList messages = start.messages + startUp(session, start.path);
    auto form1 = std::make_unique<TForm1>(session);
    const SecondaryWindows windows = createSecondaryWindows(session, *form1, messages);
    form1->setSecondaryWindows(windows.form2, windows.form3, windows.form4);
    form1->refreshView();
    for (const QString &message : messages)
        showError(nullptr, message);
    return form1;
}

int runProgram(const ProgramArguments &arguments)
{
    if (arguments.printState)
        setMessageHandler([](QWidget *, MessageKind, const QString &text) {
            std::fprintf(stderr, "message: %s\n", text.toUtf8().constData());
        });
    Session session;
    const std::unique_ptr<TForm1> form1 = startProgram(session);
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
