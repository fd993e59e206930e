#include "widgets/report/reportwindows.h"

#include "core/calc/failure.h"
#include "core/report/currentpage.h"
#include "core/report/trainpage.h"
#include "paint/report/reportpainter.h"
#include "widgets/common/messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGraphicsView>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace karteno {
namespace {

template <typename Widget> Widget *named(Widget *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

constexpr ReportFileFormat fileFormats[] = {ReportFileFormat::PlainText, ReportFileFormat::Pdf};

// "テキスト (*.txt);;PDF (*.pdf)" for a file dialog.
QString fileDialogFilters()
{
    QStringList filters;
    for (const ReportFileFormat format : fileFormats)
        filters.append(TOutputOptionsDialog::formatFilter(format));
    return filters.join(u";;"_s);
}

// The format whose extension the name ends with.
std::optional<ReportFileFormat> formatOfName(const QString &fileName)
{
    const QString suffix = u"*."_s + QFileInfo(fileName).suffix().toLower();
    for (const ReportFileFormat format : fileFormats)
        if (suffix == TOutputOptionsDialog::formatPattern(format))
            return format;
    return std::nullopt;
}

// The file name with the format's extension when it has neither extension.
QString withExtension(const QString &fileName, ReportFileFormat format)
{
    if (fileName.isEmpty() || formatOfName(fileName))
        return fileName;
    return fileName + TOutputOptionsDialog::formatPattern(format).mid(1);
}

// The format a file dialog's answer asks for: the name's extension, else the
// filter chosen.
ReportFileFormat formatOfAnswer(const QString &fileName, const QString &filter)
{
    if (const std::optional<ReportFileFormat> named = formatOfName(fileName))
        return *named;
    return filter.contains(u"*.pdf"_s) ? ReportFileFormat::Pdf : ReportFileFormat::PlainText;
}

// True when `path` is no existing file, or the user said to replace it.
bool mayReplace(QWidget *parent, const QString &path)
{
    return !QFileInfo(path).isFile() ||
           ask(parent, Question::replaceFile, replaceFileQuestion(path)) == Answer::replace;
}

} // namespace

// ---- The output dialog ------------------------------------------------------

TOutputOptionsDialog::TOutputOptionsDialog(QPrinter &printer, int pageCount, QWidget *parent,
                                           const QString &folder, const TrainAppendixOffer &train)
    : QDialog(parent), printer_(printer), pageCount_(pageCount), folder_(folder), train_(train)
{
    setObjectName(u"OutputOptions"_s);
    setWindowTitle(u"出力オプション"_s);
    new QVBoxLayout(this);
    buildDestination();
    buildPrinting();
    buildCurrentChecksPage();
    buildPageRange();
    buildFile();
    auto *buttons = new QDialogButtonBox(this);
    named(buttons->addButton(u"OK"_s, QDialogButtonBox::AcceptRole), u"okButton"_s)->setDefault(true);
    named(buttons->addButton(u"キャンセル"_s, QDialogButtonBox::RejectRole), u"cancelButton"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &TOutputOptionsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TOutputOptionsDialog::reject);
    this->layout()->addWidget(buttons);
    updateEnabled();
}

QString TOutputOptionsDialog::formatName(ReportFileFormat format)
{
    return format == ReportFileFormat::PlainText ? u"テキスト"_s : u"PDF"_s;
}

QString TOutputOptionsDialog::formatPattern(ReportFileFormat format)
{
    return format == ReportFileFormat::PlainText ? u"*.txt"_s : u"*.pdf"_s;
}

QString TOutputOptionsDialog::formatFilter(ReportFileFormat format)
{
    return u"%1 (%2)"_s.arg(formatName(format), formatPattern(format));
}

void TOutputOptionsDialog::buildDestination()
{
    auto *group = new QGroupBox(u"出力先"_s, this);
    auto *column = new QVBoxLayout(group);
    previewButton_ = named(new QRadioButton(u"プレビュー"_s, group), u"previewButton"_s);
    printerButton_ = named(new QRadioButton(u"プリンタ"_s, group), u"printerButton"_s);
    fileButton_ = named(new QRadioButton(u"ファイル"_s, group), u"fileButton"_s);
    for (QRadioButton *button : {previewButton_, printerButton_, fileButton_}) {
        column->addWidget(button);
        connect(button, &QRadioButton::toggled, this, &TOutputOptionsDialog::updateEnabled);
    }
    previewButton_->setChecked(true);
    layout()->addWidget(group);
}

void TOutputOptionsDialog::buildPrinting()
{
    auto *group = new QGroupBox(u"印刷"_s, this);
    auto *form = new QFormLayout(group);
    copies_ = named(new QSpinBox(group), u"copies"_s);
    copies_->setRange(1, 999);
    copies_->setValue(qMax(1, printer_.copyCount()));
    form->addRow(u"部数"_s, copies_);
    collate_ = named(new QCheckBox(u"部単位で印刷"_s, group), u"collate"_s);
    collate_->setChecked(printer_.collateCopies());
    form->addRow(QString(), collate_);
    duplex_ = named(new QComboBox(group), u"duplex"_s);
    duplex_->addItem(u"片面"_s, QVariant::fromValue(int(QPrinter::DuplexNone)));
    duplex_->addItem(u"両面（長辺とじ）"_s, QVariant::fromValue(int(QPrinter::DuplexLongSide)));
    duplex_->addItem(u"両面（短辺とじ）"_s, QVariant::fromValue(int(QPrinter::DuplexShortSide)));
    duplex_->setCurrentIndex(qMax(0, duplex_->findData(int(printer_.duplex()))));
    form->addRow(u"両面印刷"_s, duplex_);
    printerSetup_ = named(new QPushButton(u"プリンタの設定..."_s, group), u"printerSetup"_s);
    connect(printerSetup_, &QPushButton::clicked, this, &TOutputOptionsDialog::setupPrinter);
    form->addRow(QString(), printerSetup_);
    layout()->addWidget(group);
}

void TOutputOptionsDialog::buildCurrentChecksPage()
{
    auto *group = new QGroupBox(u"付録"_s, this);
    auto *column = new QVBoxLayout(group);
    currentChecksPage_ = named(new QCheckBox(u"%1（%2～%3ページ目）"_s.arg(currentChecksPageTitle())
                                                 .arg(pageCount_ + 1)
                                                 .arg(pageCount_ + currentChecksPageCount),
                                             group),
                               u"currentChecksPage"_s);
    column->addWidget(currentChecksPage_);
    connect(currentChecksPage_, &QCheckBox::toggled, this, &TOutputOptionsDialog::updatePageCount);
    if (train_.pageCount > 0) {
        trainPage_ = named(new QCheckBox(group), u"trainPage"_s);
        trainPage_->setChecked(train_.always);
        trainPage_->setEnabled(!train_.always);
        column->addWidget(trainPage_);
        connect(trainPage_, &QCheckBox::toggled, this, &TOutputOptionsDialog::updatePageCount);
        connect(currentChecksPage_, &QCheckBox::toggled, this, &TOutputOptionsDialog::updateTrainPageText);
        updateTrainPageText();
    }
    layout()->addWidget(group);
}

void TOutputOptionsDialog::updateTrainPageText()
{
    const int first = pageCount_ + 1 + (currentChecksPage_->isChecked() ? currentChecksPageCount : 0);
    const int last = first + train_.pageCount - 1;
    const QString pages =
        first == last ? u"%1ページ目"_s.arg(first) : u"%1～%2ページ目"_s.arg(first).arg(last);
    trainPage_->setText(u"%1（%2）"_s.arg(trainPageTitle(), pages) +
                        (train_.always ? u"　移動荷重を設定しているため必ず出力します"_s : QString()));
}

int TOutputOptionsDialog::sheetPageCount() const
{
    int count = pageCount_;
    if (currentChecksPage_ && currentChecksPage_->isChecked())
        count += currentChecksPageCount;
    if (trainPage_ && trainPage_->isChecked())
        count += train_.pageCount;
    return count;
}

// The range follows the page count; a range that ended at the last page
// still does.
void TOutputOptionsDialog::updatePageCount()
{
    if (!toPage_)
        return;
    const int count = sheetPageCount();
    const bool toLastPage = toPage_->value() == toPage_->maximum();
    for (QSpinBox *box : {fromPage_, toPage_})
        box->setMaximum(count);
    if (toLastPage)
        toPage_->setValue(count);
}

void TOutputOptionsDialog::buildPageRange()
{
    auto *group = new QGroupBox(u"ページ範囲"_s, this);
    auto *row = new QHBoxLayout(group);
    allPages_ = named(new QRadioButton(u"すべて"_s, group), u"allPages"_s);
    pageRange_ = named(new QRadioButton(u"ページ指定"_s, group), u"pageRange"_s);
    fromPage_ = named(new QSpinBox(group), u"fromPage"_s);
    toPage_ = named(new QSpinBox(group), u"toPage"_s);
    for (QSpinBox *box : {fromPage_, toPage_})
        box->setRange(1, sheetPageCount());
    fromPage_->setValue(1);
    toPage_->setValue(sheetPageCount());
    allPages_->setChecked(true);
    row->addWidget(allPages_);
    row->addWidget(pageRange_);
    row->addWidget(fromPage_);
    row->addWidget(new QLabel(u"～"_s, group));
    row->addWidget(toPage_);
    row->addStretch();
    connect(pageRange_, &QRadioButton::toggled, this, &TOutputOptionsDialog::updateEnabled);
    connect(fromPage_, &QSpinBox::valueChanged, this,
            [this](int from) { toPage_->setValue(qMax(from, toPage_->value())); });
    connect(toPage_, &QSpinBox::valueChanged, this,
            [this](int to) { fromPage_->setValue(qMin(to, fromPage_->value())); });
    layout()->addWidget(group);
}

void TOutputOptionsDialog::buildFile()
{
    auto *group = new QGroupBox(u"ファイル"_s, this);
    auto *form = new QFormLayout(group);
    fileFormat_ = named(new QComboBox(group), u"fileFormat"_s);
    for (const ReportFileFormat format : fileFormats)
        fileFormat_->addItem(formatFilter(format), QVariant::fromValue(int(format)));
    form->addRow(u"形式"_s, fileFormat_);
    auto *nameRow = new QHBoxLayout;
    fileName_ = named(new QLineEdit(group), u"fileName"_s);
    fileName_->setMinimumWidth(260);
    browse_ = named(new QPushButton(u"参照..."_s, group), u"browse"_s);
    connect(browse_, &QPushButton::clicked, this, &TOutputOptionsDialog::chooseFileName);
    connect(fileName_, &QLineEdit::textEdited, this, &TOutputOptionsDialog::formatFollowsName);
    connect(fileFormat_, &QComboBox::activated, this, &TOutputOptionsDialog::nameFollowsFormat);
    nameRow->addWidget(fileName_);
    nameRow->addWidget(browse_);
    form->addRow(u"ファイル名"_s, nameRow);
    layout()->addWidget(group);
}

void TOutputOptionsDialog::updateEnabled()
{
    const bool toPrinter = printerButton_->isChecked();
    const bool toFile = fileButton_ && fileButton_->isChecked();
    for (QWidget *widget : {static_cast<QWidget *>(copies_), static_cast<QWidget *>(collate_),
                            static_cast<QWidget *>(duplex_)}) {
        if (widget)
            widget->setEnabled(toPrinter);
    }
    // Printer setup matters for the printer and for printing from the preview.
    if (printerSetup_)
        printerSetup_->setEnabled(!toFile);
    for (QWidget *widget : {static_cast<QWidget *>(fileFormat_), static_cast<QWidget *>(fileName_),
                            static_cast<QWidget *>(browse_)}) {
        if (widget)
            widget->setEnabled(toFile);
    }
    if (pageRange_) {
        fromPage_->setEnabled(pageRange_->isChecked());
        toPage_->setEnabled(pageRange_->isChecked());
    }
}

void TOutputOptionsDialog::setupPrinter()
{
    printer_.setCopyCount(copies_->value());
    printer_.setCollateCopies(collate_->isChecked());
    printer_.setDuplex(static_cast<QPrinter::DuplexMode>(duplex_->currentData().toInt()));
    QPrintDialog dialog(&printer_, this);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    if (dialog.exec() != QDialog::Accepted)
        return;
    copies_->setValue(qMax(1, printer_.copyCount()));
    collate_->setChecked(printer_.collateCopies());
    duplex_->setCurrentIndex(qMax(0, duplex_->findData(int(printer_.duplex()))));
}

ReportFileFormat TOutputOptionsDialog::chosenFormat() const
{
    return static_cast<ReportFileFormat>(fileFormat_->currentData().toInt());
}

void TOutputOptionsDialog::setChosenFormat(ReportFileFormat format)
{
    fileFormat_->setCurrentIndex(fileFormat_->findData(int(format)));
}

void TOutputOptionsDialog::formatFollowsName(const QString &name)
{
    if (const std::optional<ReportFileFormat> format = formatOfName(name))
        setChosenFormat(*format);
}

void TOutputOptionsDialog::nameFollowsFormat()
{
    const QString name = fileName_->text();
    const std::optional<ReportFileFormat> named = formatOfName(name);
    if (!named || *named == chosenFormat())
        return;
    const qsizetype suffixLength = QFileInfo(name).suffix().size();
    fileName_->setText(name.left(name.size() - suffixLength) + formatPattern(chosenFormat()).mid(2));
}

bool TOutputOptionsDialog::chooseFileName()
{
    QString filter = formatFilter(chosenFormat());
    const QString typed = fileName_->text().trimmed();
    const QString start = typed.isEmpty() ? folder_ : QDir(folder_).absoluteFilePath(typed);
    const QString chosen =
        QFileDialog::getSaveFileName(this, u"ファイルに保存"_s, start, fileDialogFilters(), &filter);
    if (chosen.isEmpty())
        return false;
    const ReportFileFormat format = formatOfAnswer(chosen, filter);
    const QString named = withExtension(chosen, format);
    // The file dialog asked before it returned an existing name.
    confirmedReplacement_ = named == chosen ? QFileInfo(chosen).absoluteFilePath() : QString();
    fileName_->setText(named);
    setChosenFormat(format);
    return true;
}

void TOutputOptionsDialog::accept()
{
    if (fileButton_->isChecked()) {
        if (fileName_->text().trimmed().isEmpty() && !chooseFileName())
            return;
        const QString path = options().fileName;
        if (path != confirmedReplacement_ && !mayReplace(this, path)) {
            fileName_->setFocus();
            fileName_->selectAll();
            return;
        }
    }
    QDialog::accept();
}

ReportOutputOptions TOutputOptionsDialog::options() const
{
    ReportOutputOptions options = choices();
    const QString typed = options.fileName;
    if (const std::optional<ReportFileFormat> named = formatOfName(typed))
        options.fileFormat = *named;
    if (!typed.isEmpty())
        options.fileName = QDir(folder_).absoluteFilePath(withExtension(typed, options.fileFormat));
    return options;
}

void TOutputOptionsDialog::restoreChoices(const ReportOutputOptions &choices)
{
    QRadioButton *destination = choices.destination == ReportDestination::Preview   ? previewButton_
                                : choices.destination == ReportDestination::Printer ? printerButton_
                                                                                    : fileButton_;
    destination->setChecked(true);
    copies_->setValue(choices.copies);
    collate_->setChecked(choices.collate);
    duplex_->setCurrentIndex(qMax(0, duplex_->findData(int(choices.duplex))));
    currentChecksPage_->setChecked(choices.currentChecksPage);
    if (trainPage_ && !train_.always)
        trainPage_->setChecked(choices.trainPage);
    // すべて stays the whole sheet, whose page count may have changed since.
    (choices.allPages ? allPages_ : pageRange_)->setChecked(true);
    if (!choices.allPages) {
        toPage_->setValue(choices.toPage);
        fromPage_->setValue(choices.fromPage);
    }
    setChosenFormat(choices.fileFormat);
    fileName_->setText(choices.fileName);
    updateEnabled();
}

ReportOutputOptions TOutputOptionsDialog::choices() const
{
    ReportOutputOptions options;
    options.destination = previewButton_->isChecked()   ? ReportDestination::Preview
                          : printerButton_->isChecked() ? ReportDestination::Printer
                                                        : ReportDestination::File;
    options.copies = copies_->value();
    options.collate = collate_->isChecked();
    options.duplex = static_cast<QPrinter::DuplexMode>(duplex_->currentData().toInt());
    options.currentChecksPage = currentChecksPage_->isChecked();
    // Ticked because a train is set, the box is no choice to keep.
    options.trainPage = trainPage_ && !train_.always && trainPage_->isChecked();
    options.allPages = !pageRange_->isChecked();
    options.fromPage = pageRange_->isChecked() ? fromPage_->value() : 1;
    options.toPage = pageRange_->isChecked() ? toPage_->value() : sheetPageCount();
    options.fileFormat = chosenFormat();
    options.fileName = fileName_->text().trimmed();
    return options;
}

// ---- The status window ------------------------------------------------------

TReportStatusWindow::TReportStatusWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"ReportStatus"_s);
    setWindowTitle(u"レポート"_s);
    setWindowModality(Qt::ApplicationModal);
    auto *column = new QVBoxLayout(this);
    label_ = named(new QLabel(this), u"statusText"_s);
    label_->setMinimumWidth(240);
    column->addWidget(label_);
    auto *cancel = named(new QPushButton(u"キャンセル"_s, this), u"cancelButton"_s);
    connect(cancel, &QPushButton::clicked, this, &TReportStatusWindow::reject);
    column->addWidget(cancel, 0, Qt::AlignHCenter);
}

bool TReportStatusWindow::showStep(const QString &text)
{
    label_->setText(text);
    if (!isVisible() && !cancelled_)
        QDialog::show();
    // Lets a press of Cancel arrive between the pages.
    QCoreApplication::processEvents();
    return !cancelled_;
}

void TReportStatusWindow::reject()
{
    cancelled_ = true;
    QDialog::reject();
}

QString TReportStatusWindow::text() const
{
    return label_->text();
}

// ---- The preview ------------------------------------------------------------

TReportPreview::TReportPreview(QPrinter &printer, const std::vector<GeneratedPage> &pages, int firstPage,
                               QWidget *parent)
    : QDialog(parent), printer_(printer), pages_(pages), firstPage_(firstPage)
{
    setObjectName(u"ReportPreview"_s);
    setWindowTitle(u"レポートプレビュー"_s);
    setModal(true);
    auto *column = new QVBoxLayout(this);
    auto *tools = new QToolBar(this);
    preview_ = named(new QPrintPreviewWidget(&printer_, this), u"preview"_s);
    named(tools->addAction(u"印刷..."_s, this, &TReportPreview::print), u"printAction"_s);
    named(tools->addAction(u"保存..."_s, this, &TReportPreview::save), u"saveAction"_s);
    tools->addSeparator();
    tools->addAction(u"前のページ"_s, preview_,
                     [this] { preview_->setCurrentPage(preview_->currentPage() - 1); });
    tools->addAction(u"次のページ"_s, preview_,
                     [this] { preview_->setCurrentPage(preview_->currentPage() + 1); });
    tools->addSeparator();
    named(tools->addAction(u"閉じる"_s, this, &TReportPreview::accept), u"closeAction"_s);
    column->addWidget(tools);
    column->addWidget(preview_);
    connect(preview_, &QPrintPreviewWidget::paintRequested, this, &TReportPreview::paintPages);
    preview_->setZoomMode(QPrintPreviewWidget::CustomZoom);
    preview_->setZoomFactor(1.0);
    fitOnScreen(parent);
}

void TReportPreview::fitOnScreen(QWidget *parent)
{
    // Room for the page at 100 % with its margins and the vertical scroll
    // bar, so that no horizontal scroll bar is needed; but never more than
    // the screen has (the frame and the caption come on top of the size).
    constexpr int frameAllowance = 40;
    QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 900, 1000);
    int wantedWidth = 900;
    preview_->updatePreview();
    if (const auto *view = preview_->findChild<QGraphicsView *>()) {
        const int scene = view->mapFromScene(view->sceneRect()).boundingRect().width();
        const int scrollBar = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
        const QMargins margins = layout()->contentsMargins();
        wantedWidth = scene + scrollBar + 2 * view->frameWidth() + margins.left() + margins.right() + 2;
    }
    const QSize wanted(wantedWidth, 1000);
    resize(wanted.boundedTo(available.size() - QSize(frameAllowance / 2, frameAllowance)));
    move(available.left() + std::max(0, (available.width() - width()) / 2), available.top());
}

void TReportPreview::paintPages(QPrinter *printer)
{
    QPainter painter(printer);
    paintReportPages(painter, *printer, pages_, firstPage_);
}

void TReportPreview::print()
{
    runGuarded(this, [this] {
        QPrintDialog dialog(&printer_, this);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        if (dialog.exec() != QDialog::Accepted)
            return;
        TReportStatusWindow status(this);
        printReportPages(printer_, pages_, firstPage_, status);
        preview_->updatePreview();
    });
}

void TReportPreview::save()
{
    runGuarded(this, [this] {
        QString filter = TOutputOptionsDialog::formatFilter(ReportFileFormat::PlainText);
        const QString chosen =
            QFileDialog::getSaveFileName(this, u"ファイルに保存"_s, QString(), fileDialogFilters(), &filter);
        if (chosen.isEmpty())
            return;
        const ReportFileFormat format = formatOfAnswer(chosen, filter);
        const QString path = withExtension(chosen, format);
        // The file dialog asked about the name it returned, not about the
        // one with the extension added.
        if (path != chosen && !mayReplace(this, path))
            return;
        saveReportFile(path, format, pages_, printer_.docName());
    });
}

} // namespace karteno
