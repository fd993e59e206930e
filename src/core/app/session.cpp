#include "core/app/session.h"

#include "core/calc/calculate.h"
#include "core/calc/failure.h"

namespace karteno {

QStringList startUp(Session &session, const QString &currentDirectory)
{
    QStringList messages;
    session.startDirectory = currentDirectory;
    session.main.size = WindowSize::Compact;
    emptyInputFields(session.main);
    session.main.tableWheelLoadShown = false;
    session.main.tableWheelLoadCaptionShown = false;
    const std::optional<QString> refused = loadReferenceLists(session.startDirectory, session.lists);
    if (refused)
        messages.append(*refused);
    try {
        createDataEditor(session.editor, session.lists, session.main);
    } catch (const Failure &failure) {
        // After a refused file the coefficient list is empty for that reason:
        // the editor's own error would only repeat it.
        if (!refused)
            messages.append(failure.message());
    }
    return messages;
}

CalculateResult runCalculate(Session &session)
{
    const CalculateResult result =
        runCalculate(session.main, session.designCase, session.lists.coefficientList);
    session.lastCalculateFailed = !result.succeeded;
    if (result)
        session.calculatedTrain = session.main.train;
    return result;
}

bool calculate(Session &session)
{
    return runCalculate(session).succeeded;
}

} // namespace karteno
