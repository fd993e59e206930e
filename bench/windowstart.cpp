// The program's start-up as `karteno` runs it without a project file (src/app/main.cpp), signalling its
// first shown main window for the benchmark (firstexpose.h).
//
//   karteno_windowstart [--print-size]
// --print-size prints the shown main window's size as WIDTHxHEIGHT and ends.

#include "firstexpose.h"

#include "core/app/session.h"
#include "core/app/startfolder.h"
#include "widgets/app/mainwindow.h"
#include "widgets/app/programstart.h"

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
    const std::unique_ptr<MainWindow> mainWindow = startProgram(session, HiddenWindows::afterFirstPaint);
    bench::signalFirstExpose(mainWindow.get());
    mainWindow->show();
    if (printSize) {
        std::printf("%dx%d\n", mainWindow->width(), mainWindow->height());
        return 0;
    }
    return QApplication::exec();
}
