#include "core/app/programarguments.h"
#include "core/app/standardstreams.h"
#include "core/app/startfolder.h"
#include "core/refdata/safefile.h"
#include "widgets/app/programstart.h"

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
