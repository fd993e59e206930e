#pragma once

#include <QWidget>

class QPushButton;
class QTextBrowser;
class QUrl;

namespace karteno {

// The help window "カルテノ ヘルプ": the help page in the program's own text
// browser, so that it opens on a machine without a browser. Anchors and
// links to other pages beside it open in the window, their pictures with
// them; links to anything else (a web address, a document of another kind)
// go to the desktop. ブラウザで開く hands the page to the browser for those
// who want it there. Neither waits for the desktop: when nothing opened the
// page or the link (widgets/common/desktopopener.h), the standard error box
// names it. Created hidden with the main window, which owns it.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *parent);

    // Shows the page (a local file) in front, from its top.
    void showPage(const QString &path);

    QTextBrowser *browser() const { return browser_; }

private:
    void followLink(const QUrl &url);
    void openInBrowser();

    QTextBrowser *browser_ = nullptr;
    QPushButton *backButton_ = nullptr;
    QPushButton *homeButton_ = nullptr;
    QPushButton *browserButton_ = nullptr;
    QPushButton *closeButton_ = nullptr;
};

// The standard error box's text when the help page is not there.
QString helpPageMissingMessage(const QString &path);

// The standard error box's text when the desktop cannot open the help page.
QString helpCannotBeOpenedMessage(const QString &path);

// The standard error box's text when the desktop cannot open a link.
QString linkCannotBeOpenedMessage(const QUrl &url);

} // namespace karteno
