#include "widgets/report/reportoutput.h"

#include "core/calc/failure.h"
#include "core/report/appendixpage.h"
#include "core/report/plaintextreport.h"
#include "paint/report/reportpainter.h"
#include "widgets/report/reportwindows.h"

#include <QPageSize>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace karteno {
namespace {

class QtReportWindows : public ReportWindows {
public:
    std::optional<ReportOutputOptions> askOutputOptions(QWidget *parent, QPrinter &printer, const Layout &,
                                                        const QString &folder,
                                                        const TrainAppendixOffer &train) override
    {
        TOutputOptionsDialog dialog(printer, pagesPerLayout, parent, folder, train);
        if (lastChoices_)
            dialog.restoreChoices(*lastChoices_);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        lastChoices_ = dialog.choices();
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

private:
    // The dialog's choices as it was last left with OK, its file name as typed.
    std::optional<ReportOutputOptions> lastChoices_;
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

void preparePrinter(QPrinter &printer, const Layout &layout, const QString &projectTitle)
{
    printer.setDocName(sheetDocumentTitle(projectTitle));
    printer.setCreator(sheetCreator());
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

void saveReportFile(const QString &fileName, ReportFileFormat format, const std::vector<GeneratedPage> &pages,
                    const QString &projectTitle)
{
    if (format == ReportFileFormat::PlainText)
        writePlainTextReport(fileName, pages);
    else
        writeReportPdf(fileName, pages, 1, {}, projectTitle);
}

std::optional<QString> runReport(QWidget *parent, const Layout &layout, const ReportParameters &parameters,
                                 const std::vector<GeneratedPage> *currentChecksPages,
                                 const ReportDocument &document, const TrainAppendix *train)
{
    ReportWindows &windows = *currentWindows();
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, layout, document.title);
    const std::optional<ReportOutputOptions> options = windows.askOutputOptions(
        parent, printer, layout, document.folder, train ? train->offer : TrainAppendixOffer{});
    if (!options)
        return std::nullopt;
    std::unique_ptr<ReportStatus> status = windows.openStatus(parent);
    // The pages after the layout's that the answer of the dialog prints.
    const AppendixChoice choice{options->currentChecksPage, options->trainPage, train && train->offer.always};
    const std::vector<GeneratedPage> appendix =
        sheetAppendix(choice, currentChecksPages, train ? train->pages : NumberedPages());
    const int lastPage = pagesPerLayout + static_cast<int>(appendix.size());
    std::vector<GeneratedPage> pages;
    for (int page = options->fromPage; page <= std::min(options->toPage, lastPage); ++page) {
        if (!status->showStep(generatingPageText(page)))
            return std::nullopt;
        pages.push_back(sheetPage(layout, page, parameters, &appendix));
    }
    switch (options->destination) {
    case ReportDestination::Preview:
        status.reset();
        windows.showPreview(parent, printer, pages, options->fromPage);
        return std::nullopt;
    case ReportDestination::Printer:
        printer.setCopyCount(options->copies);
        printer.setCollateCopies(options->collate);
        printer.setDuplex(options->duplex);
        printReportPages(printer, pages, options->fromPage, *status);
        return std::nullopt;
    case ReportDestination::File:
        saveReportFile(options->fileName, options->fileFormat, pages, document.title);
        return options->fileName;
    }
    return std::nullopt;
}

} // namespace karteno
