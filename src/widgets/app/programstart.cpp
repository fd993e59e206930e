#include "app/programstart.h"

#include "app/messages.h"
#include "app/session.h"
#include "app/tform1.h"
#include "refdata/secondarywindows.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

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
    QStringList messages = startUp(session, QDir::currentPath());
    auto form1 = std::make_unique<TForm1>(session);
    const SecondaryWindows windows = createSecondaryWindows(session, *form1, messages);
    form1->setSecondaryWindows(windows.form2, windows.form3, windows.form4);
    form1->refreshView();
    for (const QString &message : messages)
        showError(nullptr, message);
    return form1;
}

} // namespace karteno
