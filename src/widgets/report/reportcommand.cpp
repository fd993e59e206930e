#include "report/reportcommand.h"

#include "common/messages.h"
#include "report/currentpage.h"
#include "report/reportoutput.h"
#include "report/reportparameters.h"

#include <QDateTime>

namespace karteno {

void RpActionExecute(QWidget *parent, const Session &session)
{
    runGuarded(parent, [&] {
        const ReportParameters parameters = buildReportParameters(session, QDateTime::currentDateTime());
        const std::vector<GeneratedPage> currentChecks = currentChecksPages(session, parameters);
        runReport(parent, reportLayout(chooseLayout(session.designCase)), parameters, &currentChecks);
    });
}

} // namespace karteno
