#include "core/app/argumentnames.h"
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
    const std::vector<InvalidNameArgument> invalidNames = invalidNameArguments(argc, argv);
    if (const std::optional<int> status = answerHelpOrVersion(argc, argv))
        return *status;
    QApplication application(argc, argv);
    identifyProgram();

    ProgramArguments arguments = parseProgramArguments(QApplication::arguments());
    refuseInvalidProjectFileName(arguments, invalidNames);
    if (const std::optional<int> status = answerWithoutWindow(arguments))
        return *status;
    return runProgram(arguments);
}
