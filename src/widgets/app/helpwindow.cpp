#include "widgets/app/helpwindow.h"

#include "widgets/common/desktopopener.h"
#include "widgets/common/messages.h"
#include "widgets/refdata/referencewindow.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace karteno {
namespace {

// A page the browser shows itself: an HTML file beside the help page.
bool opensInTheWindow(const QUrl &url)
{
    if (!url.isLocalFile())
        return false;
    const QString suffix = QFileInfo(url.toLocalFile()).suffix().toLower();
    return suffix == u"htm"_s || suffix == u"html"_s;
}

QPushButton *toolButton(QWidget *parent, const QString &name, const QString &text)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

} // namespace

QString helpPageMissingMessage(const QString &path)
{
    return u"ヘルプのページ %1 が見つかりません。"_s.arg(QDir::toNativeSeparators(path));
}

QString helpCannotBeOpenedMessage(const QString &path)
{
    return u"ヘルプのページ %1 を開けません。このファイルをブラウザで開いてください。"_s.arg(
        QDir::toNativeSeparators(path));
}

QString linkCannotBeOpenedMessage(const QUrl &url)
{
    const QString shown = url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString();
    return u"リンク先 %1 を開けません。"_s.arg(shown);
}

HelpWindow::HelpWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(u"HelpWindow"_s);
    setWindowTitle(u"カルテノ ヘルプ"_s);
    applyDesignFont(this);

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(u"HelpBrowser"_s);
    browser_->setOpenLinks(false);
    backButton_ = toolButton(this, u"BackButton"_s, u"戻る"_s);
    homeButton_ = toolButton(this, u"HomeButton"_s, u"目次"_s);
    browserButton_ = toolButton(this, u"OpenInBrowserButton"_s, u"ブラウザで開く"_s);
    closeButton_ = toolButton(this, u"CloseButton"_s, u"閉じる"_s);
    backButton_->setEnabled(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(backButton_);
    buttons->addWidget(homeButton_);
    buttons->addStretch();
    buttons->addWidget(browserButton_);
    buttons->addWidget(closeButton_);
    auto *column = new QVBoxLayout(this);
    column->addLayout(buttons);
    column->addWidget(browser_);

    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
    connect(browser_, &QTextBrowser::backwardAvailable, backButton_, &QPushButton::setEnabled);
    connect(backButton_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(homeButton_, &QPushButton::clicked, browser_, &QTextBrowser::home);
    connect(browserButton_, &QPushButton::clicked, this, &HelpWindow::openInBrowser);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this); // owned by the window
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    resize(820, 640);
}

void HelpWindow::showPage(const QString &path)
{
    const QUrl page = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    if (browser_->source() != page) {
        browser_->clearHistory();
        browser_->setSource(page);
    }
    show();
    raise();
    activateWindow();
}

void HelpWindow::followLink(const QUrl &url)
{
    const QUrl target = browser_->source().resolved(url);
    if (opensInTheWindow(target)) {
        browser_->setSource(target);
        return;
    }
    openOnDesktop(this, target, [this, target] { showError(this, linkCannotBeOpenedMessage(target)); });
}

void HelpWindow::openInBrowser()
{
    QUrl page = browser_->source();
    page.setFragment(QString());
    openOnDesktop(this, page,
                  [this, page] { showError(this, helpCannotBeOpenedMessage(page.toLocalFile())); });
}

} // namespace karteno
