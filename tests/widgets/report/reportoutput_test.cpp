// The output of the sheet: the page painter, PDF, the output dialog, the
// status window, the preview and the report command, offscreen.

#include "core/calc/failure.h"
#include "core/report/currentpage.h"
#include "core/report/plaintextreport.h"
#include "paint/app/fonts.h"
#include "paint/report/reportpainter.h"
#include "paint/report/reportpictures.h"
#include "support/workedexample.h"
#include "widgets/common/messages.h"
#include "widgets/report/reportcommand.h"
#include "widgets/report/reportoutput.h"
#include "widgets/report/reportwindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace karteno {
namespace {

// What the test windows saw and how they answer.
struct Record {
    // Left empty, askOutputOptions hands back nothing, which the run takes as Cancel: it ends
    // before the first step. A test that wants output must set this first.
    std::optional<ReportOutputOptions> answer;
    // Called with the run's own printer while the output dialog would be open, the one moment at
    // which a test can reach that printer, for instance to send the job into a PDF file.
    std::function<void(QPrinter &)> onPrinter;
    int cancelAtStep = -1; // the step (from 0) at which the status window's Cancel is pressed
    QStringList steps;
    QString layoutName;
    QString folder;
    TrainAppendixOffer train;
    QString docName;
    bool fullPage = false;
    QPageSize pageSize;
    int previews = 0;
    int previewPages = 0;
    int previewFirstPage = 0;
};

// Keeps the run's steps in the shared Record, since the run owns and destroys the status window
// before a test can look at it. The Record must outlive this object, which holds a reference to
// it.
class RecordingStatus : public ReportStatus {
public:
    explicit RecordingStatus(Record &record) : record_(record) {}
    bool showStep(const QString &text) override
    {
        // The comparison comes before the append, so the size is still the index of this step.
        // With cancelAtStep 1 the first call sees 0 and goes on, the second sees 1 and cancels;
        // that step is still recorded, leaving two entries. The default -1 matches no size.
        if (record_.steps.size() == record_.cancelAtStep)
            cancelled_ = true;
        record_.steps.append(text);
        // cancelled_ is not reset, so later steps on the same window answer false as well.
        return !cancelled_;
    }

private:
    Record &record_;
    bool cancelled_ = false;
};

// Stands in for the Qt windows so that a run needs no event loop: it notes what the run passes in
// and answers from the Record. The steps pile up over several runs in one test unless the test
// clears them.
class RecordingWindows : public ReportWindows {
public:
    explicit RecordingWindows(Record &record) : record_(record) {}
    std::optional<ReportOutputOptions> askOutputOptions(QWidget *, QPrinter &printer, const Layout &layout,
                                                        const QString &folder,
                                                        const TrainAppendixOffer &train) override
    {
        // The layout, folder, offer and printer settings are noted before onPrinter may change the
        // printer, so they show what the run itself had prepared. They are noted even when the
        // answer is Cancel.
        record_.layoutName = layout.name;
        record_.folder = folder;
        record_.train = train;
        record_.docName = printer.docName();
        record_.fullPage = printer.fullPage();
        record_.pageSize = printer.pageLayout().pageSize();
        if (record_.onPrinter)
            record_.onPrinter(printer);
        // Returned as a copy, so the answer stays in the Record and serves the next run of the
        // same test too.
        return record_.answer;
    }
    std::unique_ptr<ReportStatus> openStatus(QWidget *) override
    {
        return std::make_unique<RecordingStatus>(record_);
    }
    void showPreview(QWidget *, QPrinter &, const std::vector<GeneratedPage> &pages, int firstPage) override
    {
        // The count tells a preview that was never opened from one opened with no pages, which
        // previewPages alone would leave at 0 in both cases.
        ++record_.previews;
        record_.previewPages = static_cast<int>(pages.size());
        record_.previewFirstPage = firstPage;
    }

private:
    Record &record_;
};

// Leaves the page range and the appendix boxes at their defaults; tests that need other pages
// change them on the returned options.
ReportOutputOptions toFile(const QString &name, ReportFileFormat format)
{
    ReportOutputOptions options;
    options.destination = ReportDestination::File;
    options.fileFormat = format;
    options.fileName = name;
    return options;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The output of a poppler tool, or nothing when it is not installed.
std::optional<QString> poppler(const QString &tool, const QStringList &arguments)
{
    // Three outcomes are kept apart: nullopt when the tool is not on the path, so that a test can
    // skip, an empty text when it ran badly, and its output otherwise.
    if (QStandardPaths::findExecutable(tool).isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(tool, arguments);
    // Waits up to 60 s. A tool that does not start, does not finish in time or exits with an error
    // gives an empty text, which makes the caller's comparison fail instead of skipping it.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Gives -1 when pdfinfo is missing, which callers treat as a reason to skip or to leave the check
// out. A failed run gives 0, because the empty text has no match and an empty capture converts to
// 0, so a broken PDF is still noticed.
int pdfPageCount(const QString &path)
{
    const auto info = poppler(u"pdfinfo"_s, {path});
    if (!info)
        return -1;
    static const QRegularExpression pages(u"Pages:\\s+(\\d+)"_s);
    return pages.match(*info).captured(1).toInt();
}

ReportParameters fullParameters()
{
    return testsupport::workedExampleParametersWithEveryLine();
}

// Pages 3 and 4 of the worked example, calculated; with a girder name and lb
// of its own to reach the other formulas, or with no dimensions to fail.
std::vector<GeneratedPage> appendix(const QString &girder = u"H-600×200×11×17"_s, const QString &lb = u"6"_s)
{
    Session s = testsupport::workedExampleSession();
    // The length goes in before calculate so that the results depend on it; lb "0.5", "6" and "20"
    // lead to the plastic, inelastic and elastic variants below.
    s.main.input(Input::bucklingLength) = lb;
    calculate(s);
    // Set after calculate, which therefore works with the worked example's own girder; the new
    // name is there when appendixPages builds the pages.
    s.main.girderPick.text = girder;
    return testsupport::appendixPages(s);
}

// Every variant of pages 3 and 4: the three AIJ ranges, a fillet radius the
// table lacks, a web beyond its width-thickness limit, and the failure.
std::vector<std::pair<QString, GeneratedPage>> appendixVariants()
{
    std::vector<std::pair<QString, GeneratedPage>> variants;
    // The first element spells out std::pair so that the type of the list can be deduced; the
    // braced ones after it convert to that type. Six cases with two pages each give twelve
    // variants.
    for (const auto &[name, pages] : {std::pair{u"inelastic"_s, appendix()},
                                      {u"plastic"_s, appendix(u"H-350×350×12×19"_s, u"0.5"_s)},
                                      {u"elastic"_s, appendix(u"H-600×200×11×17"_s, u"20"_s)},
                                      {u"unlisted"_s, appendix(u"H-610×230×12×18"_s)},
                                      {u"slender web"_s, appendix(u"H-900×300×10×28"_s)},
                                      {u"failure"_s, appendix(u"特注材"_s)}}) {
        // at() throws when a case yields fewer than two pages, so a missing page cannot slip
        // through as an untested variant.
        variants.emplace_back(name + u" page 3"_s, pages.at(0));
        variants.emplace_back(name + u" page 4"_s, pages.at(1));
    }
    return variants;
}

// The texts and pictures of a page as boxes in mm, the texts at their
// natural width in the sheet's font.
std::vector<std::pair<QString, QRectF>> itemBoxes(const GeneratedPage &page)
{
    // The image is never painted on; it lends its resolution to the font metrics. 600 dpi is 600 /
    // 0.0254 = 23622 dots per metre, and a width of 236 pixels comes back as 236 × 25.4 / 600,
    // about 10 mm.
    QImage device(10, 10, QImage::Format_RGB32);
    device.setDotsPerMeterX(23622); // 600 dpi
    device.setDotsPerMeterY(23622);
    const qreal mmPerPixel = 25.4 / 600;
    std::vector<std::pair<QString, QRectF>> boxes;
    for (const PlacedText &text : page.texts) {
        // Measured with the font built from the text's own size and underline, so that the box
        // depends on the same two values the page was laid out with.
        const QFontMetricsF metrics(sheetFont(text.pointSize, text.underlined), &device);
        boxes.emplace_back(text.text,
                           QRectF(text.left, text.top, metrics.horizontalAdvance(text.text) * mmPerPixel,
                                  metrics.height() * mmPerPixel));
    }
    // Uses the rectangle after scaling, which can differ from the frame given in the layout:
    // picture A ends up 1 mm taller than its frame.
    for (const PlacedPicture &picture : page.pictures)
        boxes.emplace_back(u"picture"_s, pictureRect(picture));
    return boxes;
}

// Clicks a button of the window once it is up, from within its event loop.
void whenShown(const std::function<QWidget *()> &find, const std::function<void(QWidget *)> &act,
               int interval = 10, int tries = 200)
{
    // Has to be armed before the call that opens the window, because exec() and runReport return
    // only after the window has closed. The lambda copies find and act, so they outlive this call,
    // but anything they capture by reference must still exist when the timer fires. With the
    // defaults it looks 201 times, 10 ms apart, which is about two seconds, and then gives up
    // without a word.
    QTimer::singleShot(interval, [=] {
        QWidget *window = find();
        if (window && window->isVisible())
            act(window);
        else if (tries > 0)
            whenShown(find, act, interval, tries - 1);
    });
}

// Finds windows that the code under test creates itself and the test has no pointer to. Hidden
// ones are passed over, so a dialog that is closed but not yet deleted does not count; nullptr
// makes whenShown try again.
template <typename Window> Window *topLevel()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<Window *>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

// Looks the button up by object name. A failed QVERIFY returns from this helper alone: the test is
// marked as failed, but its caller goes on.
void click(QWidget *window, const QString &button)
{
    auto *target = window->findChild<QPushButton *>(button);
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton);
}

} // namespace

// Most tests follow one path: set record.answer, call runReport or outputSheet, then read back
// from record what the windows saw and from the folder what was written. Tests that need the real
// Qt windows first call setReportWindows(nullptr) and answer them through whenShown.
class ReportOutputTest : public QObject {
    Q_OBJECT
private:
    // RecordingWindows and its status windows refer to this object, so it is reset by assignment
    // and stays in place.
    Record record;
    // Lives as long as the test object, so files stay from one test to the next. Tests that expect
    // no file therefore use a name that no earlier test has written.
    QTemporaryDir folder;

private slots:
    // Qt Test calls this before every test function and cleanup after it, also after one that
    // failed.
    void init()
    {
        record = Record{};
        setReportWindows(std::make_unique<RecordingWindows>(record));
        // The tests write their sheets into one folder: a file of an earlier
        // one is replaced.
        setQuestionHandler([](QWidget *, Question question, const QString &) {
            // Questions other than the one about replacing a file are answered with Cancel, so an
            // unexpected one stops the action instead of letting it pass.
            return question == Question::replaceFile ? Answer::replace : Answer::cancel;
        });
    }
    void cleanup()
    {
        // Null brings back the real Qt windows; it also drops the reference to record before the
        // test object goes away.
        setReportWindows(nullptr);
        setQuestionHandler({});
    }

    // The sheet was laid out in Arial: its font must have Arial's widths, or
    // the long formula lines run further than the layout allows for.
    void sheetFontHasArialWidths()
    {
        const QFont font = sheetFont(10);
        QVERIFY2(hasArialWidths(font),
                 qPrintable(u"the sheet's font is %1, without Arial's widths: install %2"_s.arg(
                     QFontInfo(font).family(), QString::fromLatin1(sheetLatinFontPackage))));
        // The counter-check: a hasArialWidths that said yes to every font would pass the check
        // above.
        QVERIFY(!hasArialWidths(QFont(u"IPAPGothic"_s)));
    }

    void picturesHaveTheirBitmapSizes()
    {
        const std::pair<ReportPicture, QSize> sizes[] = {{ReportPicture::A, {200, 140}},
                                                         {ReportPicture::B, {200, 153}},
                                                         {ReportPicture::C, {200, 152}},
                                                         {ReportPicture::D, {150, 115}}};
        // The sizes matter beyond the look of the pictures: the height of a placed picture follows
        // from the proportions of its bitmap, as picturesScaleAsPlaced shows.
        for (const auto &[picture, size] : sizes) {
            const QImage &image = reportPictureImage(picture);
            QCOMPARE(image.size(), size);
            QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
            bool red = false;
            bool green = false;
            bool blue = false;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    // The flags collect over the whole bitmap, so one clear pixel of a colour is
                    // enough. The limits leave out blended edge pixels and greys; green may be as
                    // dark as 121, so that (0, 128, 0) counts.
                    red |= c.red() > 180 && c.green() < 60 && c.blue() < 60;
                    green |= c.green() > 120 && c.red() < 60 && c.blue() < 60;
                    blue |= c.blue() > 180 && c.red() < 60 && c.green() < 60;
                }
            }
            QVERIFY2(red && green && blue, "supports red, loads green, dimensions blue");
        }
    }

    void picturesScaleAsPlaced()
    {
        const QRectF a = pictureRect({ReportPicture::A, QRectF(133, 87, 50, 34)});
        // The width is kept and the height follows from the 200 × 140 bitmap: 50 × 140 / 200 = 35
        // mm, although the frame asks for 34.
        QCOMPARE(a, QRectF(133, 87, 50, 35));
        const QRectF c = pictureRect({ReportPicture::C, QRectF(138, 155, 38, 29)});
        QCOMPARE(c.width(), 38.0);
        // Here the bitmap is 200 × 152, which gives 38 × 152 / 200 = 28.88 mm, so the picture
        // stays within its 29 mm frame.
        QVERIFY(c.height() <= 29.0);
    }

    // Every text and picture of both layouts keeps clear of the others and
    // of the paper's edge, with the longest lines the worked example gives.
    void noItemsOverlap()
    {
        // Measures as itemBoxes does: the small image serves for its 600 dpi resolution and
        // nothing is painted on it.
        QImage device(10, 10, QImage::Format_RGB32);
        device.setDotsPerMeterX(23622); // 600 dpi
        device.setDotsPerMeterY(23622);
        const qreal mmPerPixel = 25.4 / 600;
        const ReportParameters parameters = fullParameters();
        for (const LayoutChoice choice : {LayoutChoice::report1, LayoutChoice::report2}) {
            const Layout &layout = reportLayout(choice);
            for (int page = 1; page <= pagesPerLayout; ++page) {
                const GeneratedPage generated = generatePage(layout, page, parameters);
                std::vector<std::pair<QString, QRectF>> boxes;
                for (const PlacedText &text : generated.texts) {
                    const QFontMetricsF metrics(sheetFont(text.pointSize, text.underlined), &device);
                    boxes.emplace_back(text.text, QRectF(text.left, text.top,
                                                         metrics.horizontalAdvance(text.text) * mmPerPixel,
                                                         metrics.height() * mmPerPixel));
                }
                for (const PlacedPicture &picture : generated.pictures)
                    boxes.emplace_back(u"picture"_s, pictureRect(picture));
                for (std::size_t i = 0; i < boxes.size(); ++i) {
                    const auto &[name, box] = boxes[i];
                    // Right and bottom are the edges at risk, since a text grows to the right and
                    // downwards from its placed corner when the line or the font gets larger.
                    QVERIFY2(box.right() < pageWidthMm - 5 && box.bottom() < pageHeightMm - 5,
                             qPrintable(layout.name + u": "_s + name));
                    // Starting at i + 1 compares each pair once and no box with itself.
                    // QRectF::intersects is false for boxes that merely share an edge, so lines
                    // may stand directly below one another.
                    for (std::size_t j = i + 1; j < boxes.size(); ++j)
                        QVERIFY2(!box.intersects(boxes[j].second),
                                 qPrintable(layout.name + u": "_s + name + u" / "_s + boxes[j].first));
                }
            }
        }
    }

    // Pages 3 and 4 in each of their forms: no text meets another or the 5 mm
    // border.
    void appendixItemsKeepClear()
    {
        for (const auto &[variant, page] : appendixVariants()) {
            // The smallest number of boxes is checked first, because a page that came out almost
            // empty would pass the overlap loop without having tested anything.
            const auto boxes = itemBoxes(page);
            // The failure's page 3 holds its reason alone.
            QVERIFY2(boxes.size() > (variant == u"failure page 3" ? 5u : 10u), qPrintable(variant));
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                const auto &[name, box] = boxes[i];
                QVERIFY2(box.right() < pageWidthMm - 5 && box.bottom() < pageHeightMm - 5,
                         qPrintable(variant + u": "_s + name));
                for (std::size_t j = i + 1; j < boxes.size(); ++j)
                    QVERIFY2(!box.intersects(boxes[j].second),
                             qPrintable(variant + u": "_s + name + u" / "_s + boxes[j].first));
            }
        }
    }

    void pageDrawsAtTheDeviceResolution()
    {
        // At 100 dpi a length in mm becomes pixels by × 100 / 25.4: 210 mm is 827 and 297 mm is
        // 1169, here rounded up to 1170. 3937 dots per metre is the same resolution, which the
        // painter has to read from the device to place its millimetres.
        QImage image(827, 1170, QImage::Format_RGB32); // A4 at 100 dpi
        image.setDotsPerMeterX(3937);
        image.setDotsPerMeterY(3937);
        image.fill(Qt::white);
        QPainter painter(&image);
        paintReportPage(painter, reportLayout(LayoutChoice::report1), 2, fullParameters());
        // The painter has to finish with the image before its pixels are examined.
        painter.end();
        // Picture D at 140, 70 mm: its white box starts there, and the page
        // number "2" stands near 107, 280 mm.
        const auto dark = [&](QRect area) {
            // Both ends are included because QRect::bottom() and right() name the last row and
            // column inside the rectangle. Pixels darker than mid-grey count, so pale smoothing at
            // the edge of a letter does not.
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (qGray(image.pixel(x, y)) < 128)
                        return true;
            return false;
        };
        // 107 mm × 100 / 25.4 = 421 and 280 mm gives 1102, the top left corner of this area.
        QVERIFY(dark(QRect(421, 1102, 12, 18)));   // "2" at 107..112 mm, 280..285 mm
        // The empty areas guard the scale as much as the dark ones: with a wrong factor or a
        // shifted origin, text would land in them or leave the places checked above and below.
        QVERIFY(!dark(QRect(0, 0, 827, 70)));      // nothing above 17 mm on page 2
        QVERIFY(dark(QRect(98, 78, 60, 16)));      // "7.たわみの計算" at 25 mm, 20 mm
        QVERIFY(!dark(QRect(600, 560, 200, 100))); // the gap right of section 8
    }

    void pdfHasTwoA4PagesWithTheFormulaLines()
    {
        const QString path = folder.filePath(u"sheet.pdf"_s);
        const ReportParameters parameters = testsupport::workedExampleParameters();
        // The return value is checked before poppler is looked for, so the writing itself is
        // tested on machines without the tool.
        QVERIFY(writeReportPdf(path, generatePages(reportLayout(LayoutChoice::report1), parameters, 1, 2)));
        const int pages = pdfPageCount(path);
        if (pages < 0)
            QSKIP("poppler-utils not installed");
        QCOMPARE(pages, 2);
        const auto info = poppler(u"pdfinfo"_s, {path});
        // pdfPageCount has just found pdfinfo, so this second call holds a value.
        QVERIFY(info->contains(u"(A4)"_s));
        const auto fonts = poppler(u"pdffonts"_s, {path});
        // Every font embedded: the "emb" column, fifth from the end.
        const QStringList fontLines = fonts->split(u'\n', Qt::SkipEmptyParts).mid(2);
        // Without this line an empty font list would pass the loop below. The two lines cut off
        // above are the table's heading and its rule.
        QVERIFY(!fontLines.isEmpty());
        for (const QString &line : fontLines) {
            // The columns are counted from the end because a font type such as "CID TrueType"
            // contains a space and would shift a count from the left. After "emb" come "sub",
            // "uni" and the two numbers of the object ID, hence size - 5.
            const QStringList columns = line.split(u' ', Qt::SkipEmptyParts);
            QVERIFY2(columns.size() > 5 && columns.at(columns.size() - 5) == u"yes"_s, qPrintable(line));
        }
        // The "-" sends the text to standard output, where poppler() collects it; -layout keeps
        // the words of a line together as they stand on the page.
        const QString text = *poppler(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s});
        const ReportParameters &sheet = testsupport::workedExampleSheet();
        for (const QString &line :
             {u"天井走行クレーン計算"_s, sheet[SheetParameter::Pa], sheet[SheetParameter::Mmax],
              u"7.たわみの計算"_s, sheet[SheetParameter::bendingCheck], u"karteno03b"_s})
            QVERIFY2(text.contains(line), qPrintable(line));
        // pdftotext ends a page with a form feed, so a position behind the first one puts the
        // heading on page 2. That the heading exists at all was checked in the loop above, which
        // rules out the -1 of a failed search.
        QVERIFY(text.indexOf(u"7.たわみの計算"_s) > text.indexOf(u'\f'));
    }

    void cancelledPdfWritesNothing()
    {
        const QString path = folder.filePath(u"cancelled.pdf"_s);
        const auto pages = generatePages(reportLayout(LayoutChoice::report1), fullParameters(), 1, 2);
        // The callback agrees to page 1 and refuses page 2, so the cancel comes in the middle of
        // the document; the result is false and no half-written PDF may remain.
        QVERIFY(!writeReportPdf(path, pages, 1, [](int page) { return page < 2; }));
        QVERIFY(!QFile::exists(path));
        // A file that cannot be created throws, while a cancel returns false, so callers can
        // report the one and stay silent about the other.
        QVERIFY_THROWS_EXCEPTION(Failure, writeReportPdf(folder.filePath(u"no/such/folder.pdf"_s), pages));
    }

    void outputDialogOffersItsChoicesAndAnswersCancel()
    {
        QPrinter printer;
        TOutputOptionsDialog dialog(printer, 2);
        QCOMPARE(dialog.windowTitle(), u"出力オプション"_s);
        QVERIFY(dialog.findChild<QRadioButton *>(u"previewButton"_s)->isChecked());
        auto *formats = dialog.findChild<QComboBox *>(u"fileFormat"_s);
        // The order of the entries matters to the other tests, which choose PDF by setting index
        // 1.
        QCOMPARE(formats->itemText(0), u"テキスト (*.txt)"_s);
        QCOMPARE(formats->itemText(1), u"PDF (*.pdf)"_s);
        QCOMPARE(TOutputOptionsDialog::formatPattern(ReportFileFormat::PlainText), u"*.txt"_s);
        QCOMPARE(TOutputOptionsDialog::formatPattern(ReportFileFormat::Pdf), u"*.pdf"_s);
        QCOMPARE(formats->count(), 2);
        QVERIFY(dialog.findChild<QPushButton *>(u"printerSetup"_s));
        // options() can be read without running the dialog and then gives the starting choices.
        QCOMPARE(dialog.options().destination, ReportDestination::Preview);
        QCOMPARE(dialog.options().fromPage, 1);
        QCOMPARE(dialog.options().toPage, 2);

        // Armed first because exec() blocks until the dialog closes. The reference to dialog is
        // good for that long, since the timer fires inside exec().
        whenShown([&] { return &dialog; }, [](QWidget *w) { click(w, u"cancelButton"_s); });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    }

    void outputDialogHandsBackFileAndRange()
    {
        QPrinter printer;
        TOutputOptionsDialog dialog(printer, 2);
        dialog.findChild<QRadioButton *>(u"fileButton"_s)->setChecked(true);
        // The name is given without an extension; with PDF chosen, options() adds ".pdf" to it.
        dialog.findChild<QLineEdit *>(u"fileName"_s)->setText(folder.filePath(u"sheet"_s));
        dialog.findChild<QComboBox *>(u"fileFormat"_s)->setCurrentIndex(1);
        dialog.findChild<QRadioButton *>(u"pageRange"_s)->setChecked(true);
        // The upper end is left at the last page, 2, so the range handed back is page 2 alone.
        dialog.findChild<QSpinBox *>(u"fromPage"_s)->setValue(2);
        whenShown([&] { return &dialog; }, [](QWidget *w) { click(w, u"okButton"_s); });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        const ReportOutputOptions options = dialog.options();
        QCOMPARE(options.destination, ReportDestination::File);
        QCOMPARE(options.fileFormat, ReportFileFormat::Pdf);
        QCOMPARE(options.fileName, folder.filePath(u"sheet.pdf"_s));
        QCOMPARE(options.fromPage, 2);
        QCOMPARE(options.toPage, 2);
    }

    // OK with the name of a file that exists asks first: キャンセル goes back
    // to the dialog with the name selected, 置き換える goes on. A new name
    // goes on without a question.
    void outputDialogAsksBeforeReplacingAFile()
    {
        const QString existing = folder.filePath(u"old.pdf"_s);
        {
            QFile file(existing);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old");
        }
        QStringList questions;
        // Used up in order: the first accept() meets Cancel, the second Replace. Should a third
        // question come, the handler answers Cancel, and the count of questions shows it.
        QList<Answer> answers{Answer::cancel, Answer::replace};
        setQuestionHandler([&](QWidget *, Question question, const QString &text) {
            questions << text;
            return question == Question::replaceFile && !answers.isEmpty() ? answers.takeFirst()
                                                                           : Answer::cancel;
        });
        QPrinter printer;
        TOutputOptionsDialog dialog(printer, 2);
        dialog.findChild<QRadioButton *>(u"fileButton"_s)->setChecked(true);
        dialog.findChild<QComboBox *>(u"fileFormat"_s)->setCurrentIndex(1);
        auto *name = dialog.findChild<QLineEdit *>(u"fileName"_s);
        name->setText(folder.filePath(u"old"_s)); // old.pdf once the format's extension is added
        // Shown without exec() so that accept() can be called directly and the dialog examined
        // between the two attempts.
        dialog.show();
        dialog.accept();
        QVERIFY(dialog.isVisible());
        // The question names the complete path with ".pdf", so the extension is added before the
        // check whether the file exists; "old" by itself would not have been found.
        QCOMPARE(questions, QStringList{replaceFileQuestion(existing)});
        QCOMPARE(name->selectedText(), name->text());
        dialog.accept();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(questions.size(), 2);

        // Nothing exists under this name, so the number of questions has to stay at 2.
        name->setText(folder.filePath(u"new.pdf"_s));
        dialog.show();
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(questions.size(), 2);
    }

    // The format follows the extension as it is typed, the extension follows
    // the format as it is chosen; the last one wins.
    void outputDialogKeepsFormatAndExtensionTogether()
    {
        QPrinter printer;
        TOutputOptionsDialog dialog(printer, 2, nullptr, folder.path());
        dialog.findChild<QRadioButton *>(u"fileButton"_s)->setChecked(true);
        auto *name = dialog.findChild<QLineEdit *>(u"fileName"_s);
        auto *formats = dialog.findChild<QComboBox *>(u"fileFormat"_s);
        // Qt emits activated when a user picks an entry, not when the index is set by code, so the
        // helper emits it itself to set off what a real choice would.
        const auto choose = [&](int index) {
            formats->setCurrentIndex(index);
            emit formats->activated(index);
        };
        name->setFocus();
        // Typed key by key because a line edit reports typing through textEdited, which setText
        // does not emit; the extension has to move the format to PDF by itself.
        QTest::keyClicks(name, u"sheet.pdf"_s);
        QCOMPARE(formats->currentIndex(), 1);
        QCOMPARE(dialog.options().fileFormat, ReportFileFormat::Pdf);
        choose(0);
        // The choice swaps the extension ".pdf" that belongs to the other format instead of adding
        // a second one.
        QCOMPARE(name->text(), u"sheet.txt"_s);
        QCOMPARE(dialog.options().fileFormat, ReportFileFormat::PlainText);
        // A name set without typing still decides the format when it names one.
        name->setText(u"other.PDF"_s);
        QCOMPARE(dialog.options().fileFormat, ReportFileFormat::Pdf);
        // Another extension is kept, with the format's after it.
        name->setText(u"sheet.v2"_s);
        choose(1);
        // ".v2" belongs to no format, so the field is left as typed; the ".pdf" appears in the
        // name handed back by options().
        QCOMPARE(name->text(), u"sheet.v2"_s);
        QCOMPARE(dialog.options().fileName, folder.filePath(u"sheet.v2.pdf"_s));
    }

    void outputDialogTakesARelativeNameFromTheProjectsFolder()
    {
        QPrinter printer;
        // The folder "project" is never created: options() just puts the path together, without
        // needing the folder on the disk.
        TOutputOptionsDialog dialog(printer, 2, nullptr, folder.filePath(u"project"_s));
        dialog.findChild<QRadioButton *>(u"fileButton"_s)->setChecked(true);
        dialog.findChild<QLineEdit *>(u"fileName"_s)->setText(u"計算書"_s);
        // Two things are added to the bare name: the project's folder and ".txt", the extension of
        // the format selected at the start.
        QCOMPARE(dialog.options().fileName, folder.filePath(u"project/計算書.txt"_s));
        dialog.findChild<QLineEdit *>(u"fileName"_s)->setText(folder.filePath(u"elsewhere.txt"_s));
        // An absolute path is taken as it is and does not go below the project's folder.
        QCOMPARE(dialog.options().fileName, folder.filePath(u"elsewhere.txt"_s));
    }

    // The Qt windows open their dialog again as it was left, for the run.
    void outputDialogKeepsItsChoicesForTheRun()
    {
        // The recorded answers would bypass the dialog whose memory is to be tested.
        setReportWindows(nullptr);
        whenShown([] { return topLevel<TOutputOptionsDialog>(); },
                  [](QWidget *dialog) {
                      dialog->findChild<QRadioButton *>(u"fileButton"_s)->setChecked(true);
                      dialog->findChild<QCheckBox *>(u"currentChecksPage"_s)->setChecked(true);
                      dialog->findChild<QComboBox *>(u"fileFormat"_s)->setCurrentIndex(1);
                      dialog->findChild<QLineEdit *>(u"fileName"_s)->setText(u"kept"_s);
                      click(dialog, u"okButton"_s);
                  });
        const std::vector<GeneratedPage> pages = appendix();
        // A completed run to a file returns the path it wrote. The last argument carries the
        // document title, here empty, and the folder for relative names, which turns "kept" into
        // kept.pdf in this folder.
        const std::optional<QString> written =
            runReport(nullptr, reportLayout(LayoutChoice::report1), fullParameters(), &pages,
                      {QString(), folder.path()});
        QCOMPARE(written, std::optional<QString>(folder.filePath(u"kept.pdf"_s)));
        QVERIFY(QFile::exists(folder.filePath(u"kept.pdf"_s)));

        // Stays false until the second dialog has been seen with every choice restored. The end
        // page 4 follows from the ticked box: two pages of the sheet and two of the appendix.
        bool asBefore = false;
        whenShown([] { return topLevel<TOutputOptionsDialog>(); },
                  [&asBefore](QWidget *dialog) {
                      asBefore = dialog->findChild<QRadioButton *>(u"fileButton"_s)->isChecked() &&
                                 dialog->findChild<QCheckBox *>(u"currentChecksPage"_s)->isChecked() &&
                                 dialog->findChild<QComboBox *>(u"fileFormat"_s)->currentIndex() == 1 &&
                                 dialog->findChild<QLineEdit *>(u"fileName"_s)->text() == u"kept"_s &&
                                 dialog->findChild<QSpinBox *>(u"toPage"_s)->value() == 4;
                      click(dialog, u"cancelButton"_s);
                  });
        // Cancel returns no path, which tells the caller that nothing was written.
        QCOMPARE(runReport(nullptr, reportLayout(LayoutChoice::report1), fullParameters(), &pages),
                 std::optional<QString>());
        QVERIFY(asBefore);
    }

    void pdfIsNamedAfterTheProjectAndTheProgram()
    {
        const auto pages = generatePages(reportLayout(LayoutChoice::report1), fullParameters(), 1, 2);
        const QString titled = folder.filePath(u"titled.pdf"_s);
        const QString untitled = folder.filePath(u"untitled.pdf"_s);
        // Both files are written before the tool is looked for, so the saving is exercised even
        // when the rest is skipped.
        saveReportFile(titled, ReportFileFormat::Pdf, pages, u"第1工場 東側"_s);
        saveReportFile(untitled, ReportFileFormat::Pdf, pages);
        const auto info = poppler(u"pdfinfo"_s, {titled});
        if (!info)
            QSKIP("poppler-utils not installed");
        const auto field = [](const QString &pdfInfo, const QString &name) {
            // MultilineOption lets ^ and $ match at each line of pdfinfo's output, so a field is
            // found by the name at the start of its line and captured without its padding.
            const QRegularExpression line(u"^%1:\\s+(.*)$"_s.arg(name), QRegularExpression::MultilineOption);
            return line.match(pdfInfo).captured(1);
        };
        QCOMPARE(field(*info, u"Title"_s), u"第1工場 東側"_s);
        QCOMPARE(field(*info, u"Creator"_s), u"カルテノ %1"_s.arg(QStringLiteral(KARTENO_VERSION)));
        // Without a title the document is called after the heading of the sheet.
        QCOMPARE(field(*poppler(u"pdfinfo"_s, {untitled}), u"Title"_s), u"天井走行クレーン計算"_s);
    }

    void outputDialogOffersPageThreeOffAtFirst()
    {
        QPrinter printer;
        TOutputOptionsDialog dialog(printer, 2);
        auto *box = dialog.findChild<QCheckBox *>(u"currentChecksPage"_s);
        QVERIFY(box);
        QCOMPARE(box->text(), u"付録 現行規準による断面算定（3～4ページ目）"_s);
        QVERIFY(!box->isChecked());
        auto *toPage = dialog.findChild<QSpinBox *>(u"toPage"_s);
        QCOMPARE(toPage->maximum(), 2);
        QVERIFY(!dialog.options().currentChecksPage);
        QCOMPARE(dialog.options().toPage, 2);

        // Ticking adds two pages. The end of the range stood at the old last page, 2, and
        // therefore moves along to 4.
        box->setChecked(true);
        QVERIFY(dialog.options().currentChecksPage);
        QCOMPARE(dialog.options().toPage, 4);
        QCOMPARE(toPage->maximum(), 4);
        QCOMPARE(toPage->value(), 4);
        // A range that ends before the last page keeps its end.
        dialog.findChild<QRadioButton *>(u"pageRange"_s)->setChecked(true);
        // With the end at 1 it is no longer the last page, so taking the appendix out and in again
        // must not move it.
        toPage->setValue(1);
        box->setChecked(false);
        box->setChecked(true);
        QCOMPARE(dialog.options().toPage, 1);
        // The opposite case: page 4 disappears with the box, and the end falls back to 2, the new
        // maximum.
        toPage->setValue(4);
        box->setChecked(false);
        QCOMPARE(dialog.options().toPage, 2);
        QCOMPARE(toPage->maximum(), 2);
        QVERIFY(!dialog.options().currentChecksPage);
    }

    // The train's appendix follows pages 3 and 4 when they are printed: its
    // box names its pages; with a train set it is ticked and fixed.
    void outputDialogOffersTheTrainsAppendix()
    {
        QPrinter printer;
        // The last argument is the offer: the number of pages of the train's appendix, and whether
        // they are printed without being asked for.
        TOutputOptionsDialog offered(printer, 2, nullptr, {}, {1, false});
        auto *train = offered.findChild<QCheckBox *>(u"trainPage"_s);
        QVERIFY(train);
        QCOMPARE(train->text(), u"付録 移動荷重（3ページ目）"_s);
        QVERIFY(!train->isChecked());
        QVERIFY(train->isEnabled());
        offered.findChild<QCheckBox *>(u"currentChecksPage"_s)->setChecked(true);
        // The label follows the other box: two pages of the sheet and two of the first appendix
        // put the train's page at 5.
        QCOMPARE(train->text(), u"付録 移動荷重（5ページ目）"_s);
        train->setChecked(true);
        QVERIFY(offered.options().trainPage);
        QCOMPARE(offered.options().toPage, 5);

        TOutputOptionsDialog always(printer, 2, nullptr, {}, {2, true});
        train = always.findChild<QCheckBox *>(u"trainPage"_s);
        QVERIFY(train->isChecked());
        QVERIFY(!train->isEnabled());
        // Two pages behind the two of the sheet are 3 and 4; the first appendix is not ticked
        // here, so it takes up no numbers.
        QVERIFY2(train->text().startsWith(u"付録 移動荷重（3～4ページ目）"_s), qPrintable(train->text()));
        QVERIFY(train->text().contains(u"必ず出力"_s));
        QCOMPARE(always.options().toPage, 4);
        QCOMPARE(always.findChild<QSpinBox *>(u"toPage"_s)->value(), 4);
        QCOMPARE(always.findChild<QSpinBox *>(u"toPage"_s)->maximum(), 4);
        // Printed because a train is set, not kept as a choice for the next run.
        QVERIFY(!always.options().trainPage);

        // Without an offer there is no box at all, so code that looks for it has to expect a null
        // pointer.
        TOutputOptionsDialog none(printer, 2);
        QVERIFY(!none.findChild<QCheckBox *>(u"trainPage"_s));
    }

    // すべて kept from a dialog of two pages is the whole sheet in the next,
    // which has the train's two pages more; a range chosen is kept as it was.
    void outputDialogKeepsAllPagesWhenThePageCountChanges()
    {
        QPrinter printer;
        TOutputOptionsDialog first(printer, 2);
        // choices() remembers which of the two radio buttons was set, where options() works out
        // page numbers; that is how "all" can grow from 2 pages to 4 in the second dialog.
        const ReportOutputOptions kept = first.choices();
        TOutputOptionsDialog second(printer, 2, nullptr, {}, {2, true});
        second.restoreChoices(kept);
        QVERIFY(second.findChild<QRadioButton *>(u"allPages"_s)->isChecked());
        QCOMPARE(second.options().fromPage, 1);
        QCOMPARE(second.options().toPage, 4);

        first.findChild<QRadioButton *>(u"pageRange"_s)->setChecked(true);
        // Page 2 happens to be the last page of this dialog. It is still a chosen range, so the
        // third dialog must keep it at 2 instead of stretching it to its own last page, 4.
        first.findChild<QSpinBox *>(u"toPage"_s)->setValue(2);
        TOutputOptionsDialog third(printer, 2, nullptr, {}, {2, true});
        third.restoreChoices(first.choices());
        QVERIFY(third.findChild<QRadioButton *>(u"pageRange"_s)->isChecked());
        QCOMPARE(third.options().toPage, 2);
    }

    // The train's pages are numbered where they stand: after page 2, or
    // after pages 3 and 4; a train set prints them whatever the answer.
    void trainsAppendixJoinsTheOutput()
    {
        const std::vector<GeneratedPage> pages = appendix();
        QList<int> firstPages;
        TrainAppendix train;
        // Called with the number its first page will carry, so that the pages can be numbered. The
        // list of calls shows both the number and how often the pages were asked for.
        train.pages = [&firstPages](int first) {
            firstPages.append(first);
            return std::vector<GeneratedPage>(1);
        };
        train.offer = {1, false};
        record.answer = ReportOutputOptions{};
        // Offered but not ticked, the pages must not even be built: firstPages later holds nothing
        // from this run.
        runReport(nullptr, reportLayout(LayoutChoice::report1), fullParameters(), &pages, {}, &train);
        QCOMPARE(record.previewPages, 2);
        QCOMPARE(record.train.pageCount, 1);
        QVERIFY(!record.train.always);

        record.answer->trainPage = true;
        record.answer->currentChecksPage = true;
        // Two pages of the sheet, two of the first appendix and one of the train make 5, so the
        // callback is asked for pages starting at 5.
        record.answer->toPage = 5;
        record.steps.clear();
        runReport(nullptr, reportLayout(LayoutChoice::report1), fullParameters(), &pages, {}, &train);
        QCOMPARE(record.previewPages, 5);
        QCOMPARE(record.steps.last(), u"Generating page 5"_s);
        QCOMPARE(firstPages, QList<int>{5});

        // The answer below leaves trainPage unticked, yet the page is printed; without the first
        // appendix it follows the sheet directly as page 3.
        train.offer.always = true;
        record.answer = ReportOutputOptions{};
        record.answer->toPage = 3;
        runReport(nullptr, reportLayout(LayoutChoice::report1), fullParameters(), &pages, {}, &train);
        QCOMPARE(record.previewPages, 3);
        QCOMPARE(firstPages, (QList<int>{5, 3}));
    }

    // The report command offers the train's appendix of the session, and
    // prints it when a train is set.
    void reportCommandPrintsTheTrainOfTheSession()
    {
        Session s = testsupport::workedExampleSession();
        s.main.train = parseTrainTexts({u"0 0.8 3.8 4.6"_s, u"42"_s, u"0 1.1"_s, u"0.9"_s}).input;
        calculate(s);
        const QString path = folder.filePath(u"train.txt"_s);
        record.answer = toFile(path, ReportFileFormat::PlainText);
        // Deliberately past the end: the sheet and the train's appendix have two pages each, and
        // the output stops at the fourth.
        record.answer->toPage = 9;
        outputSheet(nullptr, s);
        QVERIFY(record.train.always);
        QCOMPARE(record.train.pageCount, 2);
        const QString written = QString::fromUtf8(fileBytes(path));
        // The form feed stands between pages, not behind the last one, so four pages have three.
        QCOMPARE(written.count(u'\f'), 3); // four pages
        QVERIFY(written.contains(u"付録 移動荷重（続き）"_s));
        // The line checks the figures through to the text: 1.2 × 154.088 = 184.906, plus 9 × 6 / 8
        // = 6.75, makes 191.66.
        QVERIFY(written.contains(u"Mmax=i×M+W×L/8=1.2×154.088+9×6/8=191.66 kNm"_s));

        // After the input is emptied the session is calculated again, so that its results no
        // longer belong to the train. The run writes to the same path, and the text checked is
        // that of this second run.
        s.main.train = {};
        calculate(s);
        outputSheet(nullptr, s);
        QVERIFY(!record.train.always);
        QVERIFY(!QString::fromUtf8(fileBytes(path)).contains(u"付録 移動荷重"_s));
    }

    void appendixJoinsTheOutputOnlyWhenAskedFor()
    {
        const std::vector<GeneratedPage> pages = appendix();
        record.answer = ReportOutputOptions{};
        runReport(nullptr, reportLayout(LayoutChoice::report1), fullParameters(), &pages);
        // Handing the pages over is not enough; the default answer leaves their box unticked.
        QCOMPARE(record.previewPages, 2);

        record = Record{};
        record.answer = ReportOutputOptions{};
        record.answer->currentChecksPage = true;
        record.answer->toPage = 4;
        runReport(nullptr, reportLayout(LayoutChoice::report1), fullParameters(), &pages);
        QCOMPARE(record.steps, QStringList({u"Generating page 1"_s, u"Generating page 2"_s,
                                            u"Generating page 3"_s, u"Generating page 4"_s}));
        QCOMPARE(record.previewPages, 4);

        // Without pages 3 and 4 to print the sheet ends at page 2.
        record.steps.clear();
        // The answer still asks for the appendix and an end at page 4, but no pages are passed in,
        // so the range ends with the sheet.
        runReport(nullptr, reportLayout(LayoutChoice::report2), fullParameters());
        QCOMPARE(record.steps.size(), 2);
        QCOMPARE(record.previewPages, 2);
    }

    void reportCommandNamesTheDocumentAfterTheProject()
    {
        Session s = testsupport::workedExampleSession();
        calculate(s);
        s.projectFileName = folder.filePath(u"第1工場.ktn"_s);
        record.answer = toFile(folder.filePath(u"sheet.txt"_s), ReportFileFormat::PlainText);
        QCOMPARE(outputSheet(nullptr, s), std::optional<QString>(folder.filePath(u"sheet.txt"_s)));
        // The title comes from the session and not from the file name, which is why the two differ
        // here: the file is 第1工場.ktn. The folder offered for relative names is the one that holds
        // that file.
        QCOMPARE(record.docName, u"第1工場 東側"_s);
        QCOMPARE(record.folder, folder.path());
    }

    // Pages 3 and 4 of the session, with the report's title and its date
    // line (the clock is the machine's: compared up to the date line).
    void reportCommandPrintsTheAppendixOfTheSession()
    {
        Session s = testsupport::workedExampleSession();
        calculate(s);
        const QString path = folder.filePath(u"three.txt"_s);
        record.answer = toFile(path, ReportFileFormat::PlainText);
        record.answer->currentChecksPage = true;
        record.answer->fromPage = 3;
        record.answer->toPage = 4;
        outputSheet(nullptr, s);
        const QString written = QString::fromUtf8(fileBytes(path));
        const QString expected = plainTextReport(testsupport::appendixPages(s));
        // Matches from the program's mark to the carriage return that ends the line, so the time
        // is blotted out and the following line stays in the comparison.
        static const QRegularExpression date(u"karteno03b   [^\r]*"_s);
        // replace() changes the string it is called on, so copies are used and written stays whole
        // for the checks below.
        QCOMPARE(QString(written).replace(date, u"DATE"_s), QString(expected).replace(date, u"DATE"_s));
        QCOMPARE(written.count(u"karteno03b   "_s), 2);
        QVERIFY(written.contains(u"σx/fb+σy/ft="_s));
        QVERIFY(written.contains(u"付録 現行規準による断面算定（続き）"_s));
    }

    void previewShowsPageThree()
    {
        QPrinter printer;
        std::vector<GeneratedPage> pages =
            generatePages(reportLayout(LayoutChoice::report1), fullParameters(), 1, 2);
        const std::vector<GeneratedPage> more = appendix();
        pages.insert(pages.end(), more.begin(), more.end());
        TReportPreview preview(printer, pages, 1);
        preview.show();
        // Draws the preview at once; the number of pages can then be read without waiting for the
        // window to be painted.
        preview.previewWidget()->updatePreview();
        QCOMPARE(preview.previewWidget()->pageCount(), 4);
    }

    // The Qt dialog with the box ticked: a PDF of four pages, the third and
    // fourth today's checks.
    void qtDialogWritesTheAppendixToAPdf()
    {
        setReportWindows(nullptr);
        const QString path = folder.filePath(u"three.pdf"_s);
        whenShown([] { return topLevel<TOutputOptionsDialog>(); },
                  [path](QWidget *dialog) {
                      // Ticked before OK, so the dialog's range grows to four pages and the
                      // appendix is part of the file.
                      dialog->findChild<QCheckBox *>(u"currentChecksPage"_s)->setChecked(true);
                      dialog->findChild<QRadioButton *>(u"fileButton"_s)->setChecked(true);
                      dialog->findChild<QComboBox *>(u"fileFormat"_s)->setCurrentIndex(1);
                      dialog->findChild<QLineEdit *>(u"fileName"_s)->setText(path);
                      click(dialog, u"okButton"_s);
                  });
        const std::vector<GeneratedPage> pages = appendix();
        runReport(nullptr, reportLayout(LayoutChoice::report1), fullParameters(), &pages);
        QVERIFY(QFile::exists(path));
        const int pageCount = pdfPageCount(path);
        if (pageCount < 0)
            QSKIP("poppler-utils not installed");
        QCOMPARE(pageCount, 4);
        // -f and -l limit the text to page 3, so a heading that landed on another page would not
        // be found; the call for page 4 needs no -l because that is the last page.
        const QString three = *poppler(u"pdftotext"_s, {u"-f"_s, u"3"_s, u"-l"_s, u"3"_s, path, u"-"_s});
        QVERIFY2(three.contains(u"付録 現行規準による断面算定"_s), qPrintable(three));
        QVERIFY2(three.contains(u"(5) 幅厚比"_s), qPrintable(three));
        const QString four = *poppler(u"pdftotext"_s, {u"-f"_s, u"4"_s, path, u"-"_s});
        QVERIFY2(four.contains(u"(9) このプログラムで検討しないもの"_s), qPrintable(four));
    }

    void statusWindowAnswersCancel()
    {
        TReportStatusWindow status;
        QCOMPARE(status.windowTitle(), u"レポート"_s);
        // showStep opens the window by itself; no separate show() is needed, as the visibility
        // check shows.
        QVERIFY(status.showStep(generatingPageText(1)));
        QCOMPARE(status.text(), u"Generating page 1"_s);
        QVERIFY(status.isVisible());
        click(&status, u"cancelButton"_s);
        QVERIFY(status.cancelled());
        // The cancel is remembered: the next step, of whatever kind, is answered with false, and
        // that is how the run learns of it.
        QVERIFY(!status.showStep(printingPageText(2)));
        QCOMPARE(printingPageText(2), u"Printing page 2"_s);
    }

    void previewIsModalAtOneHundredPercent()
    {
        QPrinter printer;
        const auto pages = generatePages(reportLayout(LayoutChoice::report1), fullParameters(), 1, 2);
        TReportPreview preview(printer, pages, 1);
        QCOMPARE(preview.windowTitle(), u"レポートプレビュー"_s);
        QVERIFY(preview.isModal());
        QCOMPARE(preview.previewWidget()->zoomFactor(), 1.0);
        preview.show();
        preview.previewWidget()->updatePreview();
        QCOMPARE(preview.previewWidget()->pageCount(), 2);
        // When the variable names a file, a picture of the preview is saved there for looking at;
        // otherwise this is skipped. The short wait lets the window finish painting first.
        if (const QString shot = qEnvironmentVariable("KARTENO_PREVIEW_SHOT"); !shot.isEmpty()) {
            QTest::qWait(200);
            preview.grab().save(shot);
        }
        QVERIFY(preview.findChild<QAction *>(u"printAction"_s));
        QVERIFY(preview.findChild<QAction *>(u"saveAction"_s));
    }

    // The offscreen screen is 800 × 600, smaller than a page at 100 %.
    void previewNeverOpensLargerThanTheScreen()
    {
        QPrinter printer;
        const auto pages = generatePages(reportLayout(LayoutChoice::report1), fullParameters(), 1, 2);
        TReportPreview preview(printer, pages, 1);
        // Shown first, since the frame around a window is known only once it is on a screen.
        preview.show();
        const QRect available = preview.screen()->availableGeometry();
        QVERIFY2(available.contains(preview.frameGeometry()),
                 qPrintable(u"%1 × %2 on a screen of %3 × %4"_s.arg(preview.frameGeometry().width())
                                .arg(preview.frameGeometry().height())
                                .arg(available.width())
                                .arg(available.height())));
        // The window shrinks to fit the screen, but the page keeps its 100 % and is not scaled
        // down with it.
        QCOMPARE(preview.previewWidget()->zoomFactor(), 1.0);
    }

    void printerSetupIsOffWhenTheSheetGoesToAFile()
    {
        QPrinter printer;
        TOutputOptionsDialog dialog(printer, 2);
        auto *setup = dialog.findChild<QPushButton *>(u"printerSetup"_s);
        QVERIFY(setup->isEnabled()); // the preview prints too
        dialog.findChild<QRadioButton *>(u"fileButton"_s)->setChecked(true);
        // The printer button and the number of copies depend on the destination and come back as
        // soon as it is changed again, without closing the dialog.
        QVERIFY(!setup->isEnabled());
        QVERIFY(!dialog.findChild<QSpinBox *>(u"copies"_s)->isEnabled());
        dialog.findChild<QRadioButton *>(u"printerButton"_s)->setChecked(true);
        QVERIFY(setup->isEnabled());
    }

    void cancelledOutputDialogEndsTheRun()
    {
        // record.answer is still empty, so the dialog counts as cancelled. The layout name proves
        // that it was asked; no page may have been generated before the answer.
        runReport(nullptr, reportLayout(LayoutChoice::report1), fullParameters());
        QCOMPARE(record.layoutName, u"report1"_s);
        QVERIFY(record.steps.isEmpty());
        QCOMPARE(record.previews, 0);
    }

    void previewGetsEveryGeneratedPage()
    {
        // Default options mean the preview with all pages of the sheet.
        record.answer = ReportOutputOptions{};
        runReport(nullptr, reportLayout(LayoutChoice::report1), fullParameters());
        QCOMPARE(record.steps, QStringList({u"Generating page 1"_s, u"Generating page 2"_s}));
        QCOMPARE(record.previews, 1);
        QCOMPARE(record.previewPages, 2);
        QCOMPARE(record.previewFirstPage, 1);
    }

    void plainTextFileHoldsTheChosenPages()
    {
        const QString path = folder.filePath(u"range.txt"_s);
        record.answer = toFile(path, ReportFileFormat::PlainText);
        // The end keeps its default, so just page 2 is generated, and the steps show that page 1
        // is not even prepared.
        record.answer->fromPage = 2;
        const ReportParameters parameters = testsupport::workedExampleParameters();
        runReport(nullptr, reportLayout(LayoutChoice::report2), parameters);
        QCOMPARE(record.steps, QStringList({u"Generating page 2"_s}));
        const QString text = QString::fromUtf8(fileBytes(path));
        QCOMPARE(text, plainTextReport(generatePages(reportLayout(LayoutChoice::report2), parameters, 2, 2)));
        // In this layout the section has number 6, in report1 it is 7, so the heading also shows
        // which layout was used.
        QVERIFY(text.contains(u"6.たわみの計算"_s));
    }

    void cancelWhileGeneratingWritesNothing()
    {
        const QString path = folder.filePath(u"cancelled.txt"_s);
        record.answer = toFile(path, ReportFileFormat::PlainText);
        // Index 1 is the second page: one page has been generated when the cancel comes, and still
        // no file may appear.
        record.cancelAtStep = 1;
        runReport(nullptr, reportLayout(LayoutChoice::report1), fullParameters());
        QCOMPARE(record.steps.size(), 2);
        QVERIFY(!QFile::exists(path));
    }

    void printingNamesTheJobAndCountsThePages()
    {
        const QString path = folder.filePath(u"printed.pdf"_s);
        record.answer = ReportOutputOptions{};
        record.answer->destination = ReportDestination::Printer;
        // Turns the print job into a PDF file, so that the printing path runs without a real
        // printer and its pages can be counted afterwards.
        record.onPrinter = [&](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
        };
        runReport(nullptr, reportLayout(LayoutChoice::report1), fullParameters(), nullptr,
                  {u"第1工場 東側"_s, QString()});
        QCOMPARE(record.docName, u"第1工場 東側"_s);
        QVERIFY(record.fullPage);
        // All pages are generated before the first is printed; cancelWhilePrintingEndsTheRun
        // relies on this order.
        QCOMPARE(record.steps, QStringList({u"Generating page 1"_s, u"Generating page 2"_s,
                                            u"Printing page 1"_s, u"Printing page 2"_s}));
        const int pages = pdfPageCount(path);
        if (pages >= 0)
            QCOMPARE(pages, 2);
    }

    void report2AsksForA210By297Page()
    {
        // No answer is set: the page size is noted when the dialog is asked, so the run may end
        // there.
        runReport(nullptr, reportLayout(LayoutChoice::report2), fullParameters());
        QCOMPARE(record.pageSize.size(QPageSize::Millimeter), QSizeF(210, 297));
        QCOMPARE(record.pageSize.name(), u"210 x 297 mm"_s);

        QPrinter letter;
        letter.setPageSize(QPageSize(QPageSize::Letter));
        letter.setPageOrientation(QPageLayout::Landscape);
        preparePrinter(letter, reportLayout(LayoutChoice::report2));
        QCOMPARE(letter.pageLayout().pageSize().size(QPageSize::Millimeter), QSizeF(210, 297));
        // The layout replaces the Letter size by its own but leaves the orientation to the
        // printer.
        QCOMPARE(letter.pageLayout().orientation(), QPageLayout::Landscape);

        QPrinter printer;
        const QPageSize before = printer.pageLayout().pageSize();
        const QPageLayout::Orientation orientation = printer.pageLayout().orientation();
        preparePrinter(printer, reportLayout(LayoutChoice::report1));
        // report1 asks for no size of its own, so the printer keeps what it was set to.
        // isEquivalentTo compares the dimensions, not the names.
        QVERIFY(printer.pageLayout().pageSize().isEquivalentTo(before));
        QCOMPARE(printer.pageLayout().orientation(), orientation);
    }

    void cancelWhilePrintingEndsTheRun()
    {
        record.answer = ReportOutputOptions{};
        record.answer->destination = ReportDestination::Printer;
        record.onPrinter = [&](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(folder.filePath(u"aborted.pdf"_s));
        };
        // Counted from 0 over both phases: 0 and 1 generate the pages, 2 prints page 1 and 3
        // prints page 2, the step at which the cancel comes.
        record.cancelAtStep = 3;
        runReport(nullptr, reportLayout(LayoutChoice::report1), fullParameters());
        QCOMPARE(record.steps.size(), 4);
        QCOMPARE(record.steps.last(), u"Printing page 2"_s);
    }

    void reportCommandChoosesTheLayoutAndShowsErrors()
    {
        Session s = testsupport::workedExampleSession();
        s.main.input(Input::wheelBase) = u"4"_s; // 0.65 × 6 = 3.9 < 4
        calculate(s);
        QStringList errors;
        // The handler refers to the local list of errors, so the previous one is put back before
        // the first check: a check that fails returns at once and would leave it behind.
        const MessageHandler previous =
            setMessageHandler([&](QWidget *, MessageKind kind, const QString &text) {
                if (kind == MessageKind::Error)
                    errors.append(text);
            });
        // The folder "missing" is never created, so writing fails. The failure has to arrive as a
        // single error message and not as an exception.
        record.answer = toFile(folder.filePath(u"missing/sheet.txt"_s), ReportFileFormat::PlainText);
        outputSheet(nullptr, s);
        setMessageHandler(previous);
        QCOMPARE(record.layoutName, u"report2"_s);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains(u"作成できません"_s), qPrintable(errors.first()));
    }

    // The Qt windows themselves: Cancel in the output dialog, and Cancel in
    // the status window while the pages are generated, each end the run.
    void qtWindowsAnswerCancel()
    {
        setReportWindows(nullptr);
        const QString path = folder.filePath(u"never.txt"_s);
        whenShown([] { return topLevel<TOutputOptionsDialog>(); },
                  [](QWidget *dialog) { click(dialog, u"cancelButton"_s); });
        runReport(nullptr, reportLayout(LayoutChoice::report1), fullParameters());
        QVERIFY(!topLevel<TOutputOptionsDialog>());

        // Shared between nested lambdas that are copied into timers; the copies keep the flag
        // alive however long they exist.
        auto statusCancelled = std::make_shared<bool>(false);
        whenShown([] { return topLevel<TOutputOptionsDialog>(); },
                  [path, statusCancelled](QWidget *dialog) {
                      dialog->findChild<QRadioButton *>(u"fileButton"_s)->setChecked(true);
                      dialog->findChild<QLineEdit *>(u"fileName"_s)->setText(path);
                      // Due at once: it fires while the first page is generated.
                      whenShown([] { return topLevel<TReportStatusWindow>(); },
                                [statusCancelled](QWidget *status) {
                                    click(status, u"cancelButton"_s);
                                    *statusCancelled = true;
                                },
                                0);
                      click(dialog, u"okButton"_s);
                  });
        runReport(nullptr, reportLayout(LayoutChoice::report1), fullParameters());
        // Makes sure that Cancel was really pressed. Without this a missing file could also mean
        // that the run had ended for another reason.
        QVERIFY(*statusCancelled);
        QVERIFY(!QFile::exists(path));

        // Without Cancel the same answers write the file.
        whenShown([] { return topLevel<TOutputOptionsDialog>(); },
                  [path](QWidget *dialog) {
                      dialog->findChild<QRadioButton *>(u"fileButton"_s)->setChecked(true);
                      dialog->findChild<QLineEdit *>(u"fileName"_s)->setText(path);
                      click(dialog, u"okButton"_s);
                  });
        // The counter-check to the cancelled run: the path and the answers are good, so it was the
        // cancel that kept the file away.
        runReport(nullptr, reportLayout(LayoutChoice::report1), fullParameters());
        QVERIFY(QFile::exists(path));
    }
};

} // namespace karteno

// Creates the QApplication that the widgets need and runs the private slots in the order of their
// declaration. The moc output is included below because the class with Q_OBJECT is defined in a
// source file and not in a header.
QTEST_MAIN(karteno::ReportOutputTest)
#include "reportoutput_test.moc"
