#include "report/reportcommand.h"

#include "app/messages.h"
#include "project/projectsession.h"
#include "report/currentpage.h"
#include "report/reportoutput.h"
#include "report/reportparameters.h"

#include <QDateTime>

namespace karteno {

std::optional<QString> RpActionExecute(QWidget *parent, const Session &session)
{
    std::optional<QString> written;
    runGuarded(parent, [&] {
        const ReportParameters parameters = buildReportParameters(session, QDateTime::currentDateTime());
        const GeneratedPage currentChecks = currentChecksPage(session);
        const ReportDocument document{session.main.edit(inputs::title), projectFolder(session)};
        written = runReport(parent, reportLayout(chooseLayout(session.designCase)), parameters,
                            &currentChecks, document);
    });
    return written;
}

} // namespace karteno
