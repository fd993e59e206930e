// karteno-help-pictures START OUT: the pictures of the help page, made by the
// build from the program itself so that they never show an older window or
// sheet. From the start folder START (with its data/), it starts the main
// window as karteno does, types the worked example of the help page, picks
// its girder and rail and presses 計算, and writes into the folder OUT
//   window.png   the calculated main window (its client area and status line)
//   sheet-1.png  page 1 of its calculation sheet, A4 at 80 dpi (661 × 935),
//                its paper's edge drawn in grey
//   sheet-2.png  page 2
// The same sources give the same bytes on every run and machine with the
// same Debian packages: the window is drawn offscreen in Qt's Fusion style at
// 96 dpi without scaling, only the delivered fonts are known to fontconfig,
// the sheet is dated by a fixed clock, and the user's settings, locale and
// Qt variables take no part. Not installed; dist/ installs its pictures.
#include "core/app/session.h"
#include "core/calc/fields.h"
#include "core/report/reportlayout.h"
#include "core/report/reportparameters.h"
#include "paint/report/reportpainter.h"
#include "widgets/app/mainwindow.h"
#include "widgets/app/programstart.h"
#include "widgets/common/messages.h"

#include <QApplication>
#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTime>
#include <QTimeZone>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

using namespace karteno;
using namespace Qt::StringLiterals;

namespace {

// The folders of the fonts the Debian package depends on (paint/app/fonts.h):
// IPAGothic and IPAPGothic of fonts-ipafont-gothic, Liberation Sans of
// fonts-liberation2. The Tahoma of fonts-wine is loaded from its file.
const QStringList deliveredFontFolders{u"/usr/share/fonts/opentype/ipafont-gothic"_s,
                                       u"/usr/share/fonts/truetype/liberation2"_s};

// The Qt and desktop variables that would change how the window is drawn.
constexpr const char *ignoredVariables[] = {"QT_SCALE_FACTOR",
                                            "QT_SCREEN_SCALE_FACTORS",
                                            "QT_AUTO_SCREEN_SCALE_FACTOR",
                                            "QT_ENABLE_HIGHDPI_SCALING",
                                            "QT_SCALE_FACTOR_ROUNDING_POLICY",
                                            "QT_USE_PHYSICAL_DPI",
                                            "QT_FONT_DPI",
                                            "QT_STYLE_OVERRIDE",
                                            "QT_QPA_PLATFORMTHEME",
                                            "QT_QPA_FONTDIR",
                                            "QT_QPA_PLATFORM_PLUGIN_PATH",
                                            "LANGUAGE",
                                            "LANG",
                                            "LC_CTYPE",
                                            "LC_NUMERIC",
                                            "LC_TIME",
                                            "LC_MESSAGES",
                                            "XDG_DATA_HOME"};

// The worked example of the help page: the sheet's own.
constexpr std::pair<Input, const char *> exampleInputs[] = {
    {Input::craneWeight, "40"},   {Input::hoistWeight, "5"},
    {Input::liftedLoad, "100"},   {Input::girderSpan, "6"},
    {Input::craneSpan, "20"},     {Input::hookApproach, "1"},
    {Input::wheelBase, "3"},      {Input::seismicCoefficient, "0.3"},
    {Input::bucklingLength, "6"}, {Input::title, "A棟 クレーン走行梁"}};
const QString exampleGirder = u"H-600×200×11×17"_s;
const QString exampleRail = u"37kgA"_s;

// The sheet's date: a fixed clock, in the Japanese form of the program's users.
const QDateTime sheetClock(QDate(2026, 4, 1), QTime(9, 0, 0), QTimeZone::utc());

// The window at its size on the screen; the sheet as small as it stays
// readable, so that the help window shows a page across without scaling it.
constexpr int windowDotsPerInch = 96;
constexpr int sheetDotsPerInch = 80;

[[noreturn]] void fail(const QString &message)
{
    std::fprintf(stderr, "karteno-help-pictures: %s\n", message.toLocal8Bit().constData());
    std::exit(1);
}

// Only the delivered fonts, through a fontconfig file of its own in `scratch`.
void useDeliveredFontsOnly(const QDir &scratch)
{
    QString folders;
    for (const QString &folder : deliveredFontFolders)
        folders += u"  <dir>%1</dir>\n"_s.arg(folder);
    const QString config = u"<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                           u"<fontconfig>\n%1  <cachedir>%2</cachedir>\n</fontconfig>\n"_s.arg(
                               folders, scratch.filePath(u"fontconfig-cache"_s));
    QFile file(scratch.filePath(u"fonts.conf"_s));
    if (!file.open(QIODevice::WriteOnly) || file.write(config.toUtf8()) < 0)
        fail(u"cannot write %1"_s.arg(file.fileName()));
    file.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(file.fileName()));
}

void prepareEnvironment(const QDir &scratch)
{
    for (const char *name : ignoredVariables)
        qunsetenv(name);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("TZ", "UTC");
    // The recent files and other settings of a scratch user.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(scratch.filePath(u"config"_s)));
    useDeliveredFontsOnly(scratch);
}

void save(const QImage &image, const QDir &out, const QString &name)
{
    QImageWriter writer(out.filePath(name), "png");
    if (!writer.write(image))
        fail(u"cannot write %1: %2"_s.arg(writer.fileName(), writer.errorString()));
}

// The position of an entry in a pick list, by its name.
int position(const PickList &pick, const QString &name)
{
    const qsizetype found = pick.items.indexOf(name);
    if (found < 0)
        fail(u"the delivered data has no %1"_s.arg(name));
    return static_cast<int>(found);
}

void enterExample(MainWindow &window)
{
    Session &session = window.session();
    for (const auto &[field, text] : exampleInputs)
        session.main.input(field) = QString::fromUtf8(text);
    window.refreshView();
    window.pickGirder(position(session.main.girderPick, exampleGirder));
    window.pickRail(position(session.main.railPick, exampleRail));
    window.calculate();
}

QImage windowPicture(MainWindow &window)
{
    window.move(0, 0);
    window.show();
    QApplication::processEvents();
    enterExample(window);
    QApplication::processEvents();
    if (!window.statusText().isEmpty())
        fail(u"計算 failed: %1"_s.arg(window.statusText()));
    // No text cursor, whose blinking would make one run differ from the next.
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
    QApplication::processEvents();
    QImage picture = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    picture.setDotsPerMeterX(qRound(windowDotsPerInch / 0.0254));
    picture.setDotsPerMeterY(qRound(windowDotsPerInch / 0.0254));
    return picture;
}

QImage sheetPicture(const GeneratedPage &page)
{
    const qreal pixelsPerMm = sheetDotsPerInch / 25.4;
    QImage picture(qRound(210 * pixelsPerMm), qRound(297 * pixelsPerMm), QImage::Format_RGB32);
    picture.setDotsPerMeterX(qRound(sheetDotsPerInch / 0.0254));
    picture.setDotsPerMeterY(qRound(sheetDotsPerInch / 0.0254));
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    paintGeneratedPage(painter, page);
    // The paper's edge, which the white page would not show on the white help page.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QColor(160, 160, 160));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    return picture;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fputs("usage: karteno-help-pictures START OUT\n", stderr);
        return 2;
    }
    const QString start = QFile::decodeName(argv[1]);
    const QString out = QFile::decodeName(argv[2]);
    QTemporaryDir scratch;
    if (!scratch.isValid())
        fail(u"no temporary folder"_s);
    prepareEnvironment(QDir(scratch.path()));

    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(u"Fusion"_s));
    // A box would wait for an answer: every message ends the run.
    setMessageHandler([](QWidget *, MessageKind, const QString &text) { fail(text); });
    if (!QDir::setCurrent(start))
        fail(u"no start folder %1"_s.arg(start));
    if (!QDir().mkpath(out))
        fail(u"cannot make %1"_s.arg(out));
    const QDir outFolder(out);

    Session session;
    const std::unique_ptr<MainWindow> window = startProgram(session, HiddenWindows::beforeShowing);
    save(windowPicture(*window), outFolder, u"window.png"_s);

    const ReportParameters parameters =
        buildReportParameters(session, sheetClock, QLocale(QLocale::Japanese, QLocale::Japan));
    const Layout &layout = reportLayout(chooseLayout(session.designCase));
    const std::vector<GeneratedPage> pages = generatePages(layout, parameters, 1, pagesPerLayout);
    for (std::size_t i = 0; i < pages.size(); ++i)
        save(sheetPicture(pages[i]), outFolder, u"sheet-%1.png"_s.arg(i + 1));
    return 0;
}
