#include "widgets/report/reportcommand.h"

#include "core/project/projectsession.h"
#include "core/report/currentpage.h"
#include "core/report/reportparameters.h"
#include "widgets/common/messages.h"
#include "widgets/report/reportoutput.h"

#include <QDateTime>

namespace karteno {

std::optional<QString> outputSheet(QWidget *parent, const Session &session)
{
    std::optional<QString> written;
    runGuarded(parent, [&] {
        const ReportParameters parameters = buildReportParameters(session, QDateTime::currentDateTime());
        const std::vector<GeneratedPage> currentChecks = currentChecksPages(session, parameters);
        const ReportDocument document{session.main.input(Input::title), projectFolder(session)};
        written = runReport(parent, reportLayout(chooseLayout(session.designCase)), parameters,
                            &currentChecks, document);
    });
    return written;
}

} // namespace karteno
