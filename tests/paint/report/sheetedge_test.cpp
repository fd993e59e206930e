// No text of the sheet leaves the page, whatever font the machine resolves.
// Run where fontconfig knows only the Japanese font (ctest sets a
// FONTCONFIG_FILE that names only its folder): the Latin text then comes
// from IPAPGothic, wider than Arial, and the long formula lines would run
// past the edge of the paper if they were not condensed.

#include "core/report/currentpage.h"
#include "core/report/trainpage.h"
#include "paint/app/fonts.h"
#include "paint/report/reportpainter.h"
#include "support/workedexample.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace karteno {
namespace {

constexpr int dotsPerInch = 150;
constexpr qreal millimetresPerInch = 25.4;
// Everything stays 5 mm inside the paper.
constexpr qreal printableRightMm = pageWidthMm - 5.0;

int pixels(qreal mm)
{
    return static_cast<int>(mm * dotsPerInch / millimetresPerInch);
}

QImage paintedPage(const GeneratedPage &page)
{
    QImage image(pixels(pageWidthMm), pixels(pageHeightMm), QImage::Format_RGB32);
    image.setDotsPerMeterX(static_cast<int>(dotsPerInch / 0.0254));
    image.setDotsPerMeterY(static_cast<int>(dotsPerInch / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    paintGeneratedPage(painter, page);
    return image;
}

QImage paintedPage(const Layout &layout, int page)
{
    return paintedPage(generatePage(layout, page, testsupport::workedExampleParametersWithEveryLine()));
}

// Pages 3 and 4 of the worked example at buckling lengths that reach the
// three formulas of AIJ 2005 (the inelastic one writes the longest lines),
// and of a web beyond its width-thickness limit, which adds the message.
std::vector<GeneratedPage> appendixPages()
{
    std::vector<GeneratedPage> pages;
    const auto add = [&pages](const Session &s) {
        const std::vector<GeneratedPage> appendix = testsupport::appendixPages(s);
        pages.insert(pages.end(), appendix.begin(), appendix.end());
    };
    for (const char *lb : {"6", "0.5", "20"}) {
        Session s = testsupport::workedExampleSession();
        s.main.input(Input::bucklingLength) = QString::fromLatin1(lb);
        calculate(s);
        add(s);
    }
    Session slenderWeb = testsupport::workedExampleSession();
    slenderWeb.main.girderPick.text = u"H-900×300×10×28"_s;
    calculate(slenderWeb);
    add(slenderWeb);
    return pages;
}

// The appendix of the train for two cranes of four and two wheels, and for
// a long train of sixteen wheels on a span of 12 m, whose sums run on over
// lines of their own and whose pictures are the widest.
std::vector<GeneratedPage> trainAppendixPages()
{
    std::vector<GeneratedPage> pages;
    const std::pair<TrainTexts, const char *> trains[] = {
        {{u"0 0.8 3.8 4.6"_s, u"42"_s, u"0 1.1"_s, u"0.9"_s}, "6"},
        {{u"0 0.6 1.2 1.8 2.4 3.0 3.6 4.2"_s, u"33.33"_s, u"0 0.6 1.2 1.8 2.4 3.0 3.6 4.2"_s, u"0.55"_s},
         "12"},
    };
    for (const auto &[train, span] : trains) {
        Session s = testsupport::workedExampleSession();
        s.main.input(Input::girderSpan) = QString::fromLatin1(span);
        s.main.train = parseTrainTexts(train).input;
        calculate(s);
        const std::vector<GeneratedPage> appendix = testsupport::trainAppendixPages(s);
        pages.insert(pages.end(), appendix.begin(), appendix.end());
    }
    return pages;
}

// The right end of the words of a PDF, in points, and how many there are.
std::pair<qreal, int> pdfWordsRight(const QString &path)
{
    QProcess process;
    process.start(u"pdftotext"_s, {u"-bbox"_s, path, u"-"_s});
    if (!process.waitForFinished(60000))
        return {0, 0};
    const QString boxes = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression word(u"<word xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" xMax=\"([\\d.]+)\""_s);
    qreal right = 0;
    int words = 0;
    for (const QRegularExpressionMatch &match : word.globalMatch(boxes)) {
        ++words;
        right = std::max(right, match.captured(2).toDouble());
    }
    return {right, words};
}

// The right end of the darkest ink on the page, in mm.
qreal inkRightMm(const QImage &image)
{
    for (int x = image.width() - 1; x >= 0; --x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 160)
                return x * millimetresPerInch / dotsPerInch;
    return 0;
}

// The box around all ink of the page, in mm (any pixel that is not white).
QRectF inkBoundsMm(const QImage &image)
{
    int left = image.width();
    int top = image.height();
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return {};
    const qreal mm = millimetresPerInch / dotsPerInch;
    return QRectF(left * mm, top * mm, (right + 1 - left) * mm, (bottom + 1 - top) * mm);
}

// Whether a text of the page would cross the printable edge at its natural
// width (so that the page needs condensing at all).
bool someTextIsTooLong(const GeneratedPage &page)
{
    const QImage device(1, 1, QImage::Format_RGB32);
    for (const PlacedText &text : page.texts) {
        const QFontMetricsF metrics(sheetFont(text.pointSize, text.underlined), &device);
        const qreal widthMm =
            metrics.horizontalAdvance(text.text) * millimetresPerInch / device.logicalDpiX();
        if (text.left + widthMm > printableRightMm)
            return true;
    }
    return false;
}

// One text painted at the place of the title line.
QImage paintedText(const QString &text)
{
    GeneratedPage page;
    page.texts.push_back(PlacedText{15, 20, 150, text});
    QImage image(pixels(pageWidthMm), pixels(30), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintGeneratedPage(painter, page);
    return image;
}

} // namespace

class SheetEdgeTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir folder;

private slots:
    void theSheetFontIsTheJapaneseFallback()
    {
        const QFont font = sheetFont(10);
        QCOMPARE(QFontInfo(font).family(), u"IPAPGothic"_s);
        QVERIFY(!hasArialWidths(font));
    }

    void paintedPagesStayInsideThePrintableArea()
    {
        bool condensed = false;
        for (const LayoutChoice choice : {LayoutChoice::report1, LayoutChoice::report2}) {
            const Layout &layout = reportLayout(choice);
            for (int page = 1; page <= pagesPerLayout; ++page) {
                condensed |= someTextIsTooLong(
                    generatePage(layout, page, testsupport::workedExampleParametersWithEveryLine()));
                const qreal right = inkRightMm(paintedPage(layout, page));
                QVERIFY2(right <= printableRightMm,
                         qPrintable(u"%1 page %2: ink up to %3 mm"_s.arg(layout.name).arg(page).arg(right)));
            }
        }
        QVERIFY2(condensed, "with the fallback font some line is longer than the page allows");
    }

    // Condensed into the printable width, no more of a text could be read.
    void aLongTextIsDrawnUpTo500CharactersAndAnEllipsis()
    {
        const QImage drawn = paintedText(QString(20000, u'T'));
        QCOMPARE(drawn, paintedText(QString(500, u'T') + u'…'));
        QVERIFY(drawn != paintedText(QString(499, u'T') + u'…'));
    }

    void pdfWordsStayInsideThePrintableArea()
    {
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QFAIL("pdftotext (poppler-utils) is not installed");
        const ReportParameters parameters = testsupport::workedExampleParametersWithEveryLine();
        for (const LayoutChoice choice : {LayoutChoice::report1, LayoutChoice::report2}) {
            const Layout &layout = reportLayout(choice);
            const QString path = folder.filePath(layout.name + u".pdf"_s);
            QVERIFY(writeReportPdf(path, generatePages(layout, parameters, 1, pagesPerLayout)));
            QProcess process;
            process.start(u"pdftotext"_s, {u"-bbox"_s, path, u"-"_s});
            QVERIFY(process.waitForFinished(60000));
            const QString boxes = QString::fromUtf8(process.readAllStandardOutput());
            static const QRegularExpression word(
                u"<word xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" xMax=\"([\\d.]+)\""_s);
            // pdftotext adds the advances up again: allow for its rounding.
            const qreal limitPoints = printableRightMm / millimetresPerInch * 72.0 + 0.2;
            int words = 0;
            for (const QRegularExpressionMatch &match : word.globalMatch(boxes)) {
                ++words;
                QVERIFY2(match.captured(2).toDouble() <= limitPoints,
                         qPrintable(layout.name + u": a word ends at "_s + match.captured(2) + u" pt"_s));
            }
            QVERIFY2(words > 100, qPrintable(u"%1 words found"_s.arg(words)));
        }
    }

    // Pages 3 and 4 are drawn by the same painter: their long formula lines
    // too end inside the printable area, in the picture and in the PDF.
    void appendixStaysInsideThePrintableArea()
    {
        const std::vector<GeneratedPage> pages = appendixPages();
        for (const GeneratedPage &page : pages) {
            const qreal right = inkRightMm(paintedPage(page));
            QVERIFY2(right <= printableRightMm, qPrintable(u"appendix: ink up to %1 mm"_s.arg(right)));
        }
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QFAIL("pdftotext (poppler-utils) is not installed");
        const QString path = folder.filePath(u"page3.pdf"_s);
        QVERIFY(writeReportPdf(path, pages, currentChecksFirstPage));
        const auto [right, words] = pdfWordsRight(path);
        QVERIFY2(words > 300, qPrintable(u"%1 words found"_s.arg(words)));
        const qreal limitPoints = printableRightMm / millimetresPerInch * 72.0 + 0.2;
        QVERIFY2(right <= limitPoints, qPrintable(u"appendix: a word ends at %1 pt"_s.arg(right)));
    }

    // The appendix of the train, its picture included, ends inside the
    // printable area too, and inside the page's foot: ink only above the
    // date line but for the date line and the page number.
    void trainAppendixStaysInsideThePrintableArea()
    {
        const std::vector<GeneratedPage> pages = trainAppendixPages();
        QVERIFY(pages.size() >= 4);
        for (const GeneratedPage &page : pages) {
            const QImage image = paintedPage(page);
            const qreal right = inkRightMm(image);
            QVERIFY2(right <= printableRightMm, qPrintable(u"train appendix: ink up to %1 mm"_s.arg(right)));
            // The picture's ink stays in its box.
            for (const PlacedTrainPicture &picture : page.trainPictures) {
                GeneratedPage pictureAlone;
                pictureAlone.trainPictures.push_back(picture);
                const QRectF ink = inkBoundsMm(paintedPage(pictureAlone));
                QVERIFY(!ink.isEmpty());
                QVERIFY2(picture.box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(ink),
                         qPrintable(u"the picture's ink %1,%2 to %3,%4 mm leaves its box"_s.arg(ink.left())
                                        .arg(ink.top())
                                        .arg(ink.right())
                                        .arg(ink.bottom())));
            }
        }
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QFAIL("pdftotext (poppler-utils) is not installed");
        const QString path = folder.filePath(u"train.pdf"_s);
        QVERIFY(writeReportPdf(path, pages, pagesPerLayout + 1));
        const auto [right, words] = pdfWordsRight(path);
        QVERIFY2(words > 300, qPrintable(u"%1 words found"_s.arg(words)));
        const qreal limitPoints = printableRightMm / millimetresPerInch * 72.0 + 0.2;
        QVERIFY2(right <= limitPoints, qPrintable(u"train appendix: a word ends at %1 pt"_s.arg(right)));
    }
};

} // namespace karteno

QTEST_MAIN(karteno::SheetEdgeTest)
#include "sheetedge_test.moc"
