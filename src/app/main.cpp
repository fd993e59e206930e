#include "app/programarguments.h"
#include "app/programstart.h"
#include "app/standardstreams.h"
#include "app/startfolder.h"
#include "refdata/safefile.h"

#include <QApplication>

using namespace karteno;

int main(int argc, char *argv[])
{
    ignoreFileSizeSignal();
    useBinaryStandardStreams();
    if (const std::optional<int> status = answerHelpOrVersion(argc, argv))
        return *status;
    QApplication application(argc, argv);
    identifyProgram();

    const ProgramArguments arguments = parseProgramArguments(QApplication::arguments());
    if (const std::optional<int> status = answerWithoutWindow(arguments))
        return *status;
    return runProgram(arguments);
}
