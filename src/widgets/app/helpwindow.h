#pragma once

#include "core/app/helppage.h"

#include <QTextBrowser>
#include <QWidget>

#include <optional>

class QPushButton;
class QUrl;

namespace karteno {

// The help window's text browser: it asks the engine's loader
// (core/app/helppage.h) for every file, the page, the pages it links to,
// their style sheets and pictures, so that each goes through the guarded
// reader within its kind's limit; a picture is drawn only when it fits
// decodedPictureLimit, and a page's pictures together decodedPageLimit. What
// is refused is shown as missing, its problem kept for the page's one error
// box.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    // The most that one picture, and all pictures of a page together, may
    // take once drawn (width × height × 4 bytes).
    static constexpr qint64 decodedPictureLimit = 32 * 1024 * 1024;
    static constexpr qint64 decodedPageLimit = 64 * 1024 * 1024;

    explicit HelpBrowser(QWidget *parent);

    // Reads the page at the URL through the loader, for the next setSource
    // of it: nothing when it cannot be shown, with the reason in `failure`
    // (empty for a page that is not there).
    bool preparePage(const QUrl &url, QString &failure);
    // Asks for every picture of the document as it stands, so that those
    // that cannot be shown are known before the page's error box.
    void loadPictures();

    HelpPageLoader &loader() { return loader_; }
    QVariant loadResource(int type, const QUrl &name) override;

private:
    QVariant picture(const QUrl &url);

    HelpPageLoader loader_;
    QUrl preparedUrl_;
    QString preparedText_;
    qint64 decodedBytes_ = 0; // of the page's pictures
};

// The help window "カルテノ ヘルプ": the help page in the program's own text
// browser, so that it opens on a machine without a browser. Anchors and
// links to other pages beside it open in the window, their pictures with
// them; links to anything else (a web address, a document of another kind)
// go to the desktop. A page that cannot be read is not shown: the standard
// error box says why; a page whose style sheets or pictures cannot all be
// shown gets one error box naming each of them, and shows them as missing.
// ブラウザで開く hands the page to the browser for those who want it there.
// Neither waits for the desktop: when nothing opened the page or the link
// (widgets/common/desktopopener.h), the standard error box names it. Created
// hidden with the main window, which owns it.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *parent);

    // Shows the page (a local file) in front, from its top. Throws Failure
    // when the page is not there or cannot be read; the window is then not
    // shown.
    void showPage(const QString &path);

    QTextBrowser *browser() const { return browser_; }

private:
    void openPage(const QUrl &url);
    void pageShown(const QUrl &url);
    void followLink(const QUrl &url);
    void openInBrowser();

    HelpBrowser *browser_ = nullptr;
    QPushButton *backButton_ = nullptr;
    QPushButton *homeButton_ = nullptr;
    QPushButton *browserButton_ = nullptr;
    QPushButton *closeButton_ = nullptr;
    QUrl reportedPage_; // the page whose problems were last reported
};

// The standard error box's text when the help page is not there.
QString helpPageMissingMessage(const QString &path);

// The standard error box's text when the desktop cannot open the help page.
QString helpCannotBeOpenedMessage(const QString &path);

// The standard error box's text when the desktop cannot open a link.
QString linkCannotBeOpenedMessage(const QUrl &url);

} // namespace karteno
