#pragma once

#include "core/report/reportlayout.h"

#include <QPrinter>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace karteno {

enum class ReportDestination { Preview, Printer, File };
enum class ReportFileFormat { PlainText, Pdf };

// What the output dialog ("出力オプション") hands back.
struct ReportOutputOptions {
    ReportDestination destination = ReportDestination::Preview;
    int copies = 1;
    bool collate = false;
    QPrinter::DuplexMode duplex = QPrinter::DuplexNone;
    // Pages 3 and 4, "付録 現行規準による断面算定" (today's checks), after
    // the layout's two pages; off unless asked for.
    bool currentChecksPage = false;
    // The appendix "付録 移動荷重" after them, when it is offered; printed
    // whatever this says when a train is set (TrainAppendixOffer::always).
    bool trainPage = false;
    // すべて, kept as the choice itself: the dialog opens on the whole sheet
    // again however many pages the sheet has by then. fromPage and toPage
    // are then 1 and the page count.
    bool allPages = true;
    int fromPage = 1;
    int toPage = pagesPerLayout;
    ReportFileFormat fileFormat = ReportFileFormat::PlainText;
    QString fileName;
};

// What the output dialog offers of the appendix of the train of moving loads.
struct TrainAppendixOffer {
    int pageCount = 0;   // its pages; 0: not offered
    bool always = false; // a train is set: printed whatever the dialog says
};

// The appendix of the train that a run of the sheet may print after the
// other pages (core/report/trainpage.h).
struct TrainAppendix {
    // Its pages, numbered from the number of their first page.
    std::function<std::vector<GeneratedPage>(int firstPage)> pages;
    TrainAppendixOffer offer;
};

// What a run of the sheet knows of its project.
struct ReportDocument {
    // The project's title: the print job and the PDF file are named after it
    // (sheetDocumentTitle).
    QString title;
    // The folder from which a relative file name is taken (the project's).
    QString folder;
};

// The status window ("レポート") of one run.
class ReportStatus {
public:
    virtual ~ReportStatus() = default;
    // Shows the text ("Generating page 1"); false once Cancel was pressed.
    virtual bool showStep(const QString &text) = 0;
};

// The windows that a run of the sheet opens. The program uses the Qt windows;
// tests put their own answers in their place.
class ReportWindows {
public:
    virtual ~ReportWindows() = default;
    // The output dialog; nothing when it was cancelled. `printer` is the
    // printer that the dialog's printer setup works on; a relative file name
    // is taken from `folder`; `train` is the train's appendix as offered.
    virtual std::optional<ReportOutputOptions> askOutputOptions(QWidget *parent, QPrinter &printer,
                                                                const Layout &layout, const QString &folder,
                                                                const TrainAppendixOffer &train) = 0;
    virtual std::unique_ptr<ReportStatus> openStatus(QWidget *parent) = 0;
    // The preview ("レポートプレビュー"), modal; returns when it is closed.
    // From it the sheet can be printed on `printer` or saved to a file.
    virtual void showPreview(QWidget *parent, QPrinter &printer, const std::vector<GeneratedPage> &pages,
                             int firstPage) = 0;
};

// The Qt windows. Their output dialog opens with the choices it was last
// left with, for as long as they live (the program's run).
std::unique_ptr<ReportWindows> qtReportWindows();

// Replaces the windows of later runs; returns the previous ones. Null puts
// the Qt windows back.
std::unique_ptr<ReportWindows> setReportWindows(std::unique_ptr<ReportWindows> windows);

// The status texts; %p stands for the page number.
QString generatingPageText(int page);
QString printingPageText(int page);

// The print job of the sheet: named after the project's title
// (sheetDocumentTitle), printed at 100 % from the corner of the paper.
// report2 asks for a user-defined 210 x 297 mm paper; report1 leaves the
// printer's paper as it is. Orientation and bin are kept.
void preparePrinter(QPrinter &printer, const Layout &layout, const QString &projectTitle = QString());

// Prints the pages with "Printing page %p" in the status window. Returns
// false when Cancel was pressed (the job is then aborted). Throws Failure
// when the printer cannot be started.
bool printReportPages(QPrinter &printer, const std::vector<GeneratedPage> &pages, int firstPage,
                      ReportStatus &status);

// Writes the pages as a plain-text or PDF file (its title from the project's
// title). Throws Failure.
void saveReportFile(const QString &fileName, ReportFileFormat format, const std::vector<GeneratedPage> &pages,
                    const QString &projectTitle = QString());

// Runs a layout: the output dialog, then the pages with the status window,
// then the preview, the printer or the file. Returns when the user has
// finished; cancelling ends the run without output. Throws Failure on a
// printer or file error. `currentChecksPages` are pages 3 and 4, printed
// when the dialog asks for them; `train` is the train's appendix, printed
// after them when a train is set or the dialog asks for it; without them the
// sheet ends at the layout's last page. Returns the path of the file
// written, when the sheet went to a file.
std::optional<QString> runReport(QWidget *parent, const Layout &layout, const ReportParameters &parameters,
                                 const std::vector<GeneratedPage> *currentChecksPages = nullptr,
                                 const ReportDocument &document = {}, const TrainAppendix *train = nullptr);

} // namespace karteno
