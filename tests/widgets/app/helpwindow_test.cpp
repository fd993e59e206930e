// Help in the program's own window: the page under the start folder in a
// text browser, its anchors, pages and pictures, with no browser needed;
// ブラウザで開く hands it to the desktop, and every failure names the page.

#include "core/app/session.h"
#include "widgets/app/helpwindow.h"
#include "widgets/app/mainwindow.h"
#include "widgets/common/messages.h"

#include <QDesktopServices>
#include <QDir>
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

// Records the URLs handed to the desktop instead of opening them.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened.append(url); }
};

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
    UrlRecorder recorder;

    QString page() const { return QDir(start.path()).filePath(u"help/help.htm"_s); }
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
        recorder.opened.clear();
    }

    void cleanup()
    {
        QDesktopServices::unsetUrlHandler(u"file"_s);
        QDesktopServices::unsetUrlHandler(u"https"_s);
        form.reset();
        session.reset();
        setMessageHandler({});
    }

    void helpOpensThePageInItsOwnWindowWithoutABrowser()
    {
        QDesktopServices::setUrlHandler(u"file"_s, &recorder, "open");
        form->showHelp();
        QVERIFY(help());
        QVERIFY(help()->isVisible());
        QCOMPARE(help()->browser()->source(), QUrl::fromLocalFile(page()));
        QCOMPARE(help()->browser()->documentTitle(), u"カルテノ ヘルプ"_s);
        QVERIFY(recorder.opened.isEmpty()); // nothing went to the desktop
        QCOMPARE(errors, QStringList());
        QVERIFY(QTest::qWaitForWindowExposed(help()));
        QVERIFY2(showsColour(help()->browser()->viewport(), pictureGreen),
                 "the picture beside the page is shown");
    }

    void anchorsAndPagesOpenInTheWindowOtherLinksOnTheDesktop()
    {
        QDesktopServices::setUrlHandler(u"https"_s, &recorder, "open");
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
        QCOMPARE(recorder.opened, QList<QUrl>{QUrl(u"https://example.org/"_s)});
        QCOMPARE(browser->source().adjusted(QUrl::RemoveFragment), QUrl::fromLocalFile(page()));
        QCOMPARE(errors, QStringList());
    }

    void openInBrowserHandsThePageToTheDesktop()
    {
        QDesktopServices::setUrlHandler(u"file"_s, &recorder, "open");
        form->showHelp();
        help()->findChild<QPushButton *>(u"OpenInBrowserButton"_s)->click();
        QCOMPARE(recorder.opened, QList<QUrl>{QUrl::fromLocalFile(page())});
        QCOMPARE(errors, QStringList());
    }

    void aBrowserThatCannotBeStartedNamesThePage()
    {
        // Offscreen there is no desktop that could open a page.
        form->showHelp();
        help()->findChild<QPushButton *>(u"OpenInBrowserButton"_s)->click();
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.at(0).contains(QDir::toNativeSeparators(page())), qPrintable(errors.at(0)));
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
