#include "app/programstart.h"
#include "app/session.h"
#include "app/tform1.h"
#include "refdata/safefile.h"

#include <QApplication>

using namespace karteno;

int main(int argc, char *argv[])
{
    ignoreFileSizeSignal();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("karteno"));

    Session session;
    const std::unique_ptr<TForm1> form1 = startProgram(session);
    form1->show();
    return QApplication::exec();
}
