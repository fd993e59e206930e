// Help in the program's own window: the page under the start folder in a
// text browser, its anchors, pages and pictures, with no browser needed;
// ブラウザで開く hands it to the desktop's opener, which is watched without
// blocking the window, and every failure names the page. The opener is a
// fake one, a shell script: no test starts the desktop's own.

#include "core/app/session.h"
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
