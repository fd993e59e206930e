// The program's start-up as `karteno` runs it without a project file (app/main.cpp), signalling its
// first shown main window for the benchmark (firstexpose.h).
//
//   karteno_windowstart [--print-size]
// --print-size prints the shown main window's size as WIDTHxHEIGHT and ends.

#include "firstexpose.h"

#include "app/programstart.h"
#include "app/session.h"
#include "app/startfolder.h"
#include "app/tform1.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

using namespace karteno;

int main(int argc, char *argv[])
{
    const bool printSize = argc == 2 && std::strcmp(argv[1], "--print-size") == 0;
    QApplication application(argc, argv);
    identifyProgram();

    Session session;
    const std::unique_ptr<TForm1> form1 = startProgram(session, HiddenWindows::afterFirstPaint);
    bench::signalFirstExpose(form1.get());
    form1->show();
    if (printSize) {
        std::printf("%dx%d\n", form1->width(), form1->height());
        return 0;
    }
    return QApplication::exec();
}
