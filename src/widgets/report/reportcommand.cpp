#include "widgets/report/reportcommand.h"

#include "core/project/projectsession.h"
#include "core/report/currentpage.h"
#include "core/report/reportparameters.h"
#include "core/report/trainpage.h"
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
        TrainAppendix train;
        train.pages = [&session, &parameters](int firstPage) {
            return trainPages(session, parameters, firstPage);
        };
        train.offer = {static_cast<int>(train.pages(pagesPerLayout + 1).size()), printsTrainPages(session)};
        const ReportDocument document{session.main.input(Input::title), projectFolder(session)};
        written = runReport(parent, reportLayout(chooseLayout(session.designCase)), parameters,
                            &currentChecks, document, &train);
    });
    return written;
}

} // namespace karteno
