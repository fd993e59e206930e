#include "app/messages.h"
#include "app/session.h"
#include "app/tform1.h"
#include "refdata/secondarywindows.h"

#include <QApplication>
#include <QDir>

using namespace karteno;

// Start-up: the main window is created with the session's start-up (start
// directory, compact size, empty fields, the three reference lists and the
// pick lists), then the three other windows hidden; the errors of these steps
// are shown one by one in the standard error box, and the window comes up
// even when a reference file is missing.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("karteno"));

    Session session;
    QStringList messages = startUp(session, QDir::currentPath());
    TForm1 form1(session);
    const SecondaryWindows windows = createSecondaryWindows(session, form1, messages);
    form1.setSecondaryWindows(windows.form2, windows.form3, windows.form4);
    form1.refreshView();
    for (const QString &message : messages)
        showError(nullptr, message);
    form1.show();
    return QApplication::exec();
}
