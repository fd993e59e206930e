#include "widgets/app/helpwindow.h"

#include "core/calc/failure.h"
#include "core/refdata/regularfile.h"
#include "widgets/common/desktopopener.h"
#include "widgets/common/messages.h"
#include "widgets/refdata/referencewindow.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QUrl>
#include <QVBoxLayout>

#include <utility>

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

QUrl withoutFragment(const QUrl &url)
{
    return url.adjusted(QUrl::RemoveFragment);
}

QString megabytes(qint64 bytes)
{
    return QString::number(bytes / (1024 * 1024));
}

// Every name of a picture in the document: its images and the background of
// its frame.
QStringList pictureNames(const QTextDocument &document)
{
    QStringList names;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (format.isImageFormat())
                names.append(format.toImageFormat().name());
        }
    const QString background =
        document.rootFrame()->frameFormat().stringProperty(QTextFormat::BackgroundImageUrl);
    if (!background.isEmpty())
        names.append(background);
    names.removeDuplicates();
    return names;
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

HelpBrowser::HelpBrowser(QWidget *parent) : QTextBrowser(parent) {}

bool HelpBrowser::preparePage(const QUrl &url, QString &failure)
{
    loader_.beginPage();
    decodedBytes_ = 0;
    const QUrl page = withoutFragment(url);
    const std::optional<QByteArray> bytes = loader_.load(HelpResource::page, page);
    if (!bytes) {
        const QString path = page.toLocalFile();
        failure =
            loader_.problems().empty()
                ? helpPageMissingMessage(path)
                : cannotOpenFile(QDir::toNativeSeparators(path), loader_.problems().front().reason).message();
        return false;
    }
    preparedUrl_ = page;
    preparedText_ = decodeHelpPage(*bytes);
    return true;
}

void HelpBrowser::loadPictures()
{
    for (const QString &name : pictureNames(*document()))
        document()->resource(QTextDocument::ImageResource, QUrl(name));
}

// A local file that cannot be shown is answered with an empty value, never a
// null one: for a null one the document would open the file itself, FIFO or
// not. What is no local file (data: pictures among them) the document
// handles itself, without reading any file.
QVariant HelpBrowser::loadResource(int type, const QUrl &name)
{
    const QUrl url = withoutFragment(source().resolved(name));
    if (!url.isLocalFile())
        return {};
    switch (type) {
    case QTextDocument::HtmlResource: {
        if (url == preparedUrl_) {
            preparedUrl_.clear();
            return std::exchange(preparedText_, QString());
        }
        // Back and 目次: the page is read again, as a page of its own.
        loader_.beginPage();
        decodedBytes_ = 0;
        const std::optional<QByteArray> bytes = loader_.load(HelpResource::page, url);
        return bytes ? decodeHelpPage(*bytes) : QString();
    }
    case QTextDocument::StyleSheetResource: {
        const std::optional<QByteArray> bytes = loader_.load(HelpResource::styleSheet, url);
        return bytes ? QString::fromUtf8(*bytes) : QString();
    }
    case QTextDocument::ImageResource: return picture(url);
    default: return QByteArray();
    }
}

// A picture within the limits of its file and of what it takes once drawn.
QVariant HelpBrowser::picture(const QUrl &url)
{
    std::optional<QByteArray> bytes = loader_.load(HelpResource::picture, url);
    if (!bytes)
        return QImage();
    QBuffer buffer(&*bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(static_cast<int>(decodedPictureLimit / (1024 * 1024)));
    const QSize size = reader.size();
    const qint64 decoded = size.isValid() ? qint64(size.width()) * size.height() * 4 : 0;
    if (decoded > decodedPictureLimit) {
        loader_.addProblem(
            url, u"画像が大きすぎます（%1 × %2 ピクセル、表示には上限の %3 MB を超えるメモリが要ります）。"_s
                     .arg(size.width())
                     .arg(size.height())
                     .arg(megabytes(decodedPictureLimit)));
        return QImage();
    }
    if (decodedBytes_ + decoded > decodedPageLimit) {
        loader_.addProblem(
            url, u"このページの画像は合わせて上限の %1 MB を超えます。"_s.arg(megabytes(decodedPageLimit)));
        return QImage();
    }
    const QImage image = reader.read();
    if (image.isNull())
        return QImage(); // not a picture Qt can draw: shown as missing, as a browser shows it
    decodedBytes_ += image.sizeInBytes();
    return image;
}

HelpWindow::HelpWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(u"HelpWindow"_s);
    setWindowTitle(u"カルテノ ヘルプ"_s);
    applyDesignFont(this);

    browser_ = new HelpBrowser(this);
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
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::pageShown);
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
        QString failure;
        if (!browser_->preparePage(page, failure))
            throw Failure(failure);
        browser_->clearHistory();
        reportedPage_.clear();
        show();
        browser_->setSource(page);
    }
    show();
    raise();
    activateWindow();
}

// A page other than the one shown: read first, so that one that cannot be
// shown leaves the window as it is.
void HelpWindow::openPage(const QUrl &url)
{
    QString failure;
    if (!browser_->preparePage(url, failure)) {
        showError(this, failure);
        return;
    }
    browser_->setSource(url);
}

// After every change of the page (a link, 戻る, 目次): its pictures are
// asked for at once, and the files that cannot be shown get one error box
// for the page; moving within the page changes nothing.
void HelpWindow::pageShown(const QUrl &url)
{
    const QUrl page = withoutFragment(url);
    if (page == reportedPage_)
        return;
    reportedPage_ = page;
    browser_->loadPictures();
    const std::vector<HelpProblem> &problems = browser_->loader().problems();
    if (!problems.empty())
        showError(this, helpProblemsMessage(page.toLocalFile(), problems));
}

void HelpWindow::followLink(const QUrl &url)
{
    const QUrl target = browser_->source().resolved(url);
    if (opensInTheWindow(target)) {
        if (withoutFragment(target) == withoutFragment(browser_->source()))
            browser_->setSource(target); // an anchor of the page shown
        else
            openPage(target);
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
