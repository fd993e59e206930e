#include "report/reportoutput.h"

#include "calc/failure.h"
#include "report/currentpage.h"
#include "report/plaintextreport.h"
#include "report/reportpainter.h"
#include "report/reportwindows.h"

#include <QPageSize>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace karteno {
namespace {

class QtReportWindows : public ReportWindows {
public:
    std::optional<ReportOutputOptions> askOutputOptions(QWidget *parent, QPrinter &printer,
                                                        const Layout &) override
    {
        TOutputOptionsDialog dialog(printer, pagesPerLayout, parent);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.options();
    }

    std::unique_ptr<ReportStatus> openStatus(QWidget *parent) override
    {
        return std::make_unique<TReportStatusWindow>(parent);
    }

    void showPreview(QWidget *parent, QPrinter &printer, const std::vector<GeneratedPage> &pages,
                     int firstPage) override
    {
        TReportPreview preview(printer, pages, firstPage, parent);
        preview.exec();
    }
};

std::unique_ptr<ReportWindows> &currentWindows()
{
    static std::unique_ptr<ReportWindows> windows = qtReportWindows();
    return windows;
}

} // namespace

std::unique_ptr<ReportWindows> qtReportWindows()
{
    return std::make_unique<QtReportWindows>();
}

std::unique_ptr<ReportWindows> setReportWindows(std::unique_ptr<ReportWindows> windows)
{
    std::unique_ptr<ReportWindows> previous = std::move(currentWindows());
    currentWindows() = windows ? std::move(windows) : qtReportWindows();
    return previous;
}

QString generatingPageText(int page)
{
    return u"Generating page %p"_s.replace(u"%p"_s, QString::number(page));
}

QString printingPageText(int page)
{
    return u"Printing page %p"_s.replace(u"%p"_s, QString::number(page));
}

void preparePrinter(QPrinter &printer, const Layout &layout)
{
    printer.setDocName(u"Rave Report"_s);
    printer.setFullPage(true);
    if (layout.asksForPageSize) {
        printer.setPageSize(QPageSize(QSizeF(pageWidthMm, pageHeightMm), QPageSize::Millimeter,
                                      u"%1 x %2 mm"_s.arg(pageWidthMm).arg(pageHeightMm),
                                      QPageSize::ExactMatch));
    }
}

bool printReportPages(QPrinter &printer, const std::vector<GeneratedPage> &pages, int firstPage,
                      ReportStatus &status)
{
    QPainter painter;
    if (!painter.begin(&printer))
        throw Failure(u"プリンタに出力できません。"_s);
    const bool complete = paintReportPages(painter, printer, pages, firstPage, [&status](int page) {
        return status.showStep(printingPageText(page));
    });
    if (!complete)
        printer.abort();
    painter.end();
    return complete;
}

void saveReportFile(const QString &fileName, ReportFileFormat format, const std::vector<GeneratedPage> &pages)
{
    if (format == ReportFileFormat::PlainText)
        writePlainTextReport(fileName, pages);
    else
        writeReportPdf(fileName, pages);
}

void runReport(QWidget *parent, const Layout &layout, const ReportParameters &parameters,
               const std::vector<GeneratedPage> *currentChecksPages)
{
    ReportWindows &windows = *currentWindows();
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, layout);
    const std::optional<ReportOutputOptions> options = windows.askOutputOptions(parent, printer, layout);
    if (!options)
        return;
    std::unique_ptr<ReportStatus> status = windows.openStatus(parent);
    const std::vector<GeneratedPage> *appendix = options->currentChecksPage ? currentChecksPages : nullptr;
    const int lastPage = appendix ? currentChecksLastPage : pagesPerLayout;
    std::vector<GeneratedPage> pages;
    for (int page = options->fromPage; page <= std::min(options->toPage, lastPage); ++page) {
        if (!status->showStep(generatingPageText(page)))
            return;
        pages.push_back(sheetPage(layout, page, parameters, appendix));
    }
    switch (options->destination) {
    case ReportDestination::Preview:
        status.reset();
        windows.showPreview(parent, printer, pages, options->fromPage);
        return;
    case ReportDestination::Printer:
        printer.setCopyCount(options->copies);
        printer.setCollateCopies(options->collate);
        printer.setDuplex(options->duplex);
        printReportPages(printer, pages, options->fromPage, *status);
        return;
    case ReportDestination::File: saveReportFile(options->fileName, options->fileFormat, pages); return;
    }
}

} // namespace karteno
