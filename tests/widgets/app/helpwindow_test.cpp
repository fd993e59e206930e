// Help in the program's own window: the page under the start folder in a
// text browser, its anchors, pages and pictures, with no browser needed;
// ブラウザで開く hands it to the desktop's opener, which is watched without
// blocking the window, and every failure names the page. The opener is a
// fake one, a shell script: no test starts the desktop's own.

#include "core/app/session.h"
#include "core/refdata/regularfile.h"
#include "support/specialfiles.h"
#include "widgets/app/helpwindow.h"
#include "widgets/app/mainwindow.h"
#include "widgets/common/desktopopener.h"
#include "widgets/common/messages.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>
#include <QtTest>

#include <memory>

using namespace karteno;
using namespace Qt::StringLiterals;

namespace {

const QColor pictureGreen(0, 200, 0);

// An opener that runs `script` with the address as $1, and counts as
// having opened it after `graceMilliseconds`.
DesktopOpener fakeOpener(const QString &script, int graceMilliseconds = 3000)
{
    return {u"/bin/sh"_s, {u"-c"_s, script, u"opener"_s}, graceMilliseconds};
}

void writeText(const QString &path, const QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(text.toUtf8());
}

// A help page that links to an anchor far down, to a second page beside it
// and to a web address, with a picture beside it.
void writeHelpPages(const QDir &start)
{
    start.mkpath(u"help"_s);
    QString filler;
    for (int i = 0; i < 80; ++i)
        filler += u"<p>行 %1</p>"_s.arg(i);
    writeText(
        start.filePath(u"help/help.htm"_s),
        u"<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>カルテノ ヘルプ</title></head><body>"
        u"<h1>目次</h1><p><img src=\"picture.png\" width=\"40\" height=\"40\"></p>"
        u"<p><a href=\"#far\">下へ</a> <a href=\"second.htm\">次のページ</a> "
        u"<a href=\"https://example.org/\">外</a></p>"_s +
            filler + u"<h2 id=\"far\">下の節</h2></body></html>"_s);
    writeText(
        start.filePath(u"help/second.htm"_s),
        u"<html><head><meta charset=\"utf-8\"><title>次</title></head><body><p>二枚目</p></body></html>"_s);
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(pictureGreen);
    picture.save(start.filePath(u"help/picture.png"_s));
}

// A page of the help folder that names the files.
void writePage(const QDir &start, const QString &name, const QString &body)
{
    writeText(start.filePath(u"help/"_s + name),
              u"<html><head><meta charset=\"utf-8\"><title>ページ</title></head><body>"_s + body +
                  u"</body></html>"_s);
}

// The header of a BMP picture of the size, without its pixels: enough for a
// reader to tell its size.
QByteArray bmpHeader(qint32 width, qint32 height)
{
    QByteArray bytes("BM");
    const auto put = [&](quint32 value, int size) {
        for (int k = 0; k < size; ++k)
            bytes.append(char((value >> (8 * k)) & 0xFF));
    };
    put(54, 4); // the file's size, as far as it goes
    put(0, 4);
    put(54, 4); // where the pixels begin
    put(40, 4);
    put(static_cast<quint32>(width), 4);
    put(static_cast<quint32>(height), 4);
    put(1, 2);  // planes
    put(24, 2); // bits per pixel
    for (int k = 0; k < 6; ++k)
        put(0, 4);
    return bytes;
}

bool showsColour(QWidget *widget, const QColor &colour)
{
    const QImage shot = widget->grab().toImage();
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y) == colour)
                return true;
    return false;
}

} // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir start;
    std::unique_ptr<Session> session;
    std::unique_ptr<MainWindow> form;
    QStringList errors;
    DesktopOpener desktops;

    QString page() const { return QDir(start.path()).filePath(u"help/help.htm"_s); }
    QString openedLog() const { return QDir(start.path()).filePath(u"opened.txt"_s); }
    // The addresses the recording opener was given, one a line.
    QStringList opened() const
    {
        QFile log(openedLog());
        if (!log.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    void useRecordingOpener()
    {
        setDesktopOpener(fakeOpener(u"printf '%s\\n' \"$1\" >> '"_s + openedLog() + u"'"_s));
    }
    void pressOpenInBrowser() { help()->findChild<QPushButton *>(u"OpenInBrowserButton"_s)->click(); }
    HelpWindow *help() const { return form->findChild<HelpWindow *>(u"HelpWindow"_s); }

private slots:
    void initTestCase() { writeHelpPages(QDir(start.path())); }

    void init()
    {
        errors.clear();
        setMessageHandler([this](QWidget *, MessageKind kind, const QString &text) {
            if (kind == MessageKind::Error)
                errors.append(text);
        });
        session = std::make_unique<Session>();
        session->startDirectory = start.path();
        form = std::make_unique<MainWindow>(*session);
        QFile::remove(openedLog());
        desktops = setDesktopOpener(fakeOpener(u"exit 0"_s));
    }

    void cleanup()
    {
        setDesktopOpener(desktops);
        form.reset();
        session.reset();
        setMessageHandler({});
    }

    void helpOpensThePageInItsOwnWindowWithoutABrowser()
    {
        useRecordingOpener();
        form->showHelp();
        QVERIFY(help());
        QVERIFY(help()->isVisible());
        QCOMPARE(help()->browser()->source(), QUrl::fromLocalFile(page()));
        QCOMPARE(help()->browser()->documentTitle(), u"カルテノ ヘルプ"_s);
        QTest::qWait(200);
        QVERIFY(opened().isEmpty()); // nothing went to the desktop
        QCOMPARE(errors, QStringList());
        QVERIFY(QTest::qWaitForWindowExposed(help()));
        QVERIFY2(showsColour(help()->browser()->viewport(), pictureGreen),
                 "the picture beside the page is shown");
    }

    void anchorsAndPagesOpenInTheWindowOtherLinksOnTheDesktop()
    {
        useRecordingOpener();
        form->showHelp();
        QTextBrowser *browser = help()->browser();
        emit browser->anchorClicked(QUrl(u"#far"_s));
        QVERIFY(browser->verticalScrollBar()->value() > 0);
        emit browser->anchorClicked(QUrl(u"second.htm"_s));
        QCOMPARE(browser->source(), QUrl::fromLocalFile(QDir(start.path()).filePath(u"help/second.htm"_s)));
        QVERIFY(browser->toPlainText().contains(u"二枚目"_s));
        help()->findChild<QPushButton *>(u"BackButton"_s)->click();
        QCOMPARE(browser->source().adjusted(QUrl::RemoveFragment), QUrl::fromLocalFile(page()));
        emit browser->anchorClicked(QUrl(u"https://example.org/"_s));
        QTRY_COMPARE(opened(), QStringList{u"https://example.org/"_s});
        QCOMPARE(browser->source().adjusted(QUrl::RemoveFragment), QUrl::fromLocalFile(page()));
        QCOMPARE(errors, QStringList());
    }

    void openInBrowserHandsThePageToTheDesktop()
    {
        useRecordingOpener();
        form->showHelp();
        pressOpenInBrowser();
        QTRY_COMPARE(opened(), QStringList{QUrl::fromLocalFile(page()).toString(QUrl::FullyEncoded)});
        QTest::qWait(200);
        QCOMPARE(errors, QStringList());
    }

    // The opener started but found no browser (xdg-open ends with 3 then),
    // or could not be started at all: the box names the page. The window
    // does not wait for the opener: the box comes when it has ended.
    void anOpenerThatFailsNamesThePage_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("script");
        QTest::addRow("no browser") << u"/bin/sh"_s << u"exit 3"_s;
        QTest::addRow("ends late without a browser") << u"/bin/sh"_s << u"sleep 1; exit 4"_s;
        QTest::addRow("killed") << u"/bin/sh"_s << u"kill -9 $$"_s;
        QTest::addRow("no opener") << u"/nonexistent/xdg-open"_s << QString();
    }

    void anOpenerThatFailsNamesThePage()
    {
        QFETCH(QString, program);
        QFETCH(QString, script);
        DesktopOpener opener = fakeOpener(script);
        opener.program = program;
        setDesktopOpener(opener);
        form->showHelp();
        QElapsedTimer clock;
        clock.start();
        pressOpenInBrowser();
        QVERIFY2(clock.elapsed() < 500, "the window waited for the opener");
        if (script.startsWith(u"sleep"_s))
            QCOMPARE(errors, QStringList()); // not yet
        QTRY_COMPARE_WITH_TIMEOUT(errors, QStringList{helpCannotBeOpenedMessage(page())}, 5000);
    }

    // An opener that shows the page itself keeps running: past the grace
    // period it has opened it, whatever it does later.
    void anOpenerStillRunningAfterTheGracePeriodOpenedThePage()
    {
        setDesktopOpener(fakeOpener(u"sleep 1; exit 1"_s, 300));
        form->showHelp();
        pressOpenInBrowser();
        QTest::qWait(1500);
        QCOMPARE(errors, QStringList());
    }

    void aLinkThatCannotBeOpenedIsNamed()
    {
        setDesktopOpener(fakeOpener(u"exit 3"_s));
        form->showHelp();
        emit help()->browser()->anchorClicked(QUrl(u"https://example.org/"_s));
        QTRY_COMPARE(errors, QStringList{linkCannotBeOpenedMessage(QUrl(u"https://example.org/"_s))});
    }

    void aMissingPageIsAnErrorThatNamesItsPath()
    {
        QTemporaryDir empty;
        session->startDirectory = empty.path();
        form->showHelp();
        QCOMPARE(errors,
                 QStringList{helpPageMissingMessage(QDir(empty.path()).filePath(u"help/help.htm"_s))});
        QVERIFY(!help() || !help()->isVisible());

        // The start folder removed: the error of a folder that cannot be entered.
        errors.clear();
        session->startDirectory = empty.path() + u"/gone"_s;
        form->showHelp();
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.at(0).contains(u"gone"_s), qPrintable(errors.at(0)));
    }

    // Pictures and a style sheet that are no regular files: the page is shown
    // at once with them missing, and one error box names each of them once
    // (the FIFO is named twice on the page), with its reason.
    void filesThatAreNotRegularShowAsMissingWithOneErrorBox()
    {
        QTemporaryDir other;
        const QDir start(other.path());
        start.mkpath(u"help"_s);
        QVERIFY(testing::makeNotRegular(start.filePath(u"help/fifo.png"_s), testing::NotRegular::Fifo));
        QVERIFY(testing::makeNotRegular(start.filePath(u"help/zero.png"_s), testing::NotRegular::Device));
        QVERIFY(testing::makeNotRegular(start.filePath(u"help/style.css"_s), testing::NotRegular::Fifo));
        QImage picture(40, 40, QImage::Format_RGB32);
        picture.fill(pictureGreen);
        picture.save(start.filePath(u"help/picture.png"_s));
        writeText(start.filePath(u"help/help.htm"_s),
                  u"<html><head><meta charset=\"utf-8\"><title>カルテノ ヘルプ</title>"
                  u"<link rel=\"stylesheet\" type=\"text/css\" href=\"style.css\"></head><body><p>本文</p>"
                  u"<img src=\"fifo.png\"><img src=\"zero.png\"><img src=\"fifo.png\">"
                  u"<img src=\"picture.png\" width=\"40\" height=\"40\"></body></html>"_s);
        session->startDirectory = other.path();
        form->showHelp();
        QVERIFY(help() && help()->isVisible());
        QVERIFY(help()->browser()->toPlainText().contains(u"本文"_s));
        const QString folder = QDir::toNativeSeparators(start.filePath(u"help/"_s));
        QCOMPARE(errors.size(), 1);
        QStringList lines = errors.at(0).split(u'\n');
        QCOMPARE(lines.takeFirst(), helpProblemsMessage(start.filePath(u"help/help.htm"_s), {}));
        lines.sort();
        const QString fifo = testing::notRegularReason(testing::NotRegular::Fifo);
        QCOMPARE(lines, (QStringList{folder + u"fifo.png："_s + fifo, folder + u"style.css："_s + fifo,
                                     folder + u"zero.png："_s +
                                         testing::notRegularReason(testing::NotRegular::Device)}));
        QVERIFY(QTest::qWaitForWindowExposed(help()));
        QVERIFY2(showsColour(help()->browser()->viewport(), pictureGreen), "the regular picture is shown");
        QCOMPARE(errors.size(), 1); // drawing the page asks for nothing more
    }

    // Each kind at its limit and one byte over: a page of 128 KB is shown, one
    // byte more is an error box with the limit and no window; a picture of
    // 8 MB is read (a sparse file, no picture Qt can draw: shown as missing
    // without a word), one byte more is named with the limit; a picture whose
    // size needs more than 32 MB to draw is named too.
    void pagesAndPicturesAtTheirLimitsAndOneByteOver()
    {
        QTemporaryDir other;
        const QDir start(other.path());
        start.mkpath(u"help"_s);
        const auto sparse = [&](const QString &name, const QByteArray &head, qint64 size) {
            QFile file(start.filePath(u"help/"_s + name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(head);
            QVERIFY(file.resize(size));
        };
        sparse(u"at.png"_s, "\x89PNG", helpPictureLimit);
        sparse(u"over.png"_s, "\x89PNG", helpPictureLimit + 1);
        sparse(u"huge.bmp"_s, bmpHeader(4000, 3000), 54);
        writePage(start, u"help.htm"_s,
                  u"<p>本文</p><img src=\"at.png\"><img src=\"over.png\"><img src=\"huge.bmp\">"_s);
        session->startDirectory = other.path();
        form->showHelp();
        QVERIFY(help() && help()->isVisible());
        const QString folder = QDir::toNativeSeparators(start.filePath(u"help/"_s));
        QCOMPARE(
            errors,
            QStringList{helpProblemsMessage(
                start.filePath(u"help/help.htm"_s),
                {{folder + u"over.png"_s, u"ファイルが上限の 8 MB (8388608 バイト) を超えています。"_s},
                 {folder + u"huge.bmp"_s,
                  u"画像が大きすぎます（4000 × 3000 ピクセル、表示には上限の 32 MB を超えるメモリが要ります）。"_s}})});

        // The page itself at 128 KB, then one byte over.
        help()->close();
        errors.clear();
        QString large = u"<html><head><meta charset=\"utf-8\"><title>大きなページ</title></head><body><p>"_s;
        const QString tail = u"</p></body></html>"_s;
        const QString paragraph = u"<p>天井走行クレーンの走行梁の検討。</p>\n"_s;
        while (large.toUtf8().size() + paragraph.toUtf8().size() + tail.toUtf8().size() <= helpPageLimit)
            large += paragraph;
        large += QString(helpPageLimit - large.toUtf8().size() - tail.toUtf8().size(), u'x') + tail;
        QCOMPARE(large.toUtf8().size(), helpPageLimit);
        writeText(start.filePath(u"help/large.htm"_s), large);
        writePage(start, u"help.htm"_s, u"<a href=\"large.htm\">大</a> <a href=\"over.htm\">超</a>"_s);
        writeText(start.filePath(u"help/over.htm"_s), large + u' ');
        form->showHelp();
        QTextBrowser *browser = help()->browser();
        emit browser->anchorClicked(QUrl(u"over.htm"_s));
        QCOMPARE(
            errors,
            QStringList{
                u"ファイル %1 は開けません。 ファイルが上限の 128 KB (131072 バイト) を超えています。 "_s.arg(
                    folder + u"over.htm"_s)});
        QCOMPARE(browser->source(), QUrl::fromLocalFile(start.filePath(u"help/help.htm"_s)));
        emit browser->anchorClicked(QUrl(u"large.htm"_s));
        QCOMPARE(browser->documentTitle(), u"大きなページ"_s);
        QCOMPARE(errors.size(), 1);

        // As the page that F1 opens: an error box, and no window.
        help()->close();
        errors.clear();
        QVERIFY(QFile::remove(start.filePath(u"help/help.htm"_s)));
        QVERIFY(QFile::rename(start.filePath(u"help/over.htm"_s), start.filePath(u"help/help.htm"_s)));
        form->showHelp();
        QCOMPARE(
            errors,
            QStringList{
                u"ファイル %1 は開けません。 ファイルが上限の 128 KB (131072 バイト) を超えています。 "_s.arg(
                    folder + u"help.htm"_s)});
        QVERIFY(!help()->isVisible());
    }

    // The page itself as a FIFO: the error box of a file that cannot be
    // opened, at once, and no window.
    void aPageThatIsAFifoIsAnErrorAndNoWindow()
    {
        QTemporaryDir other;
        const QDir start(other.path());
        start.mkpath(u"help"_s);
        QVERIFY(testing::makeNotRegular(start.filePath(u"help/help.htm"_s), testing::NotRegular::Fifo));
        session->startDirectory = other.path();
        form->showHelp();
        QCOMPARE(errors, QStringList{u"ファイル %1 は開けません。 %2 "_s.arg(
                             QDir::toNativeSeparators(start.filePath(u"help/help.htm"_s)),
                             testing::notRegularReason(testing::NotRegular::Fifo))});
        QVERIFY(!help() || !help()->isVisible());
    }

    void f1OpensTheHelp()
    {
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClick(form.get(), Qt::Key_F1);
        QVERIFY(help() && help()->isVisible());
    }
};

QTEST_MAIN(HelpWindowTest)
#include "helpwindow_test.moc"
