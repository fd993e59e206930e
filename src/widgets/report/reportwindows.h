#pragma once

#include "widgets/report/reportoutput.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrintPreviewWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace karteno {

// The output dialog "出力オプション": the destination (preview, printer or
// file), copies, collation and duplex, the printer's own setup, pages 3 and 4 of
// today's checks (off at first; on, the sheet has two pages more), the
// appendix of the train of moving loads after them when it is offered (off
// at first; ticked and fixed when a train is set), the page range, and for
// a file its format and name. The format follows the name's
// extension as it is typed, and the extension follows the format as it is
// chosen; a name without either extension gets the format's. OK with the
// name of an existing file asks 置き換える / キャンセル first (unless the file
// dialog of 参照... asked already); キャンセル goes back to the name.
class TOutputOptionsDialog : public QDialog {
    Q_OBJECT
public:
    // A relative file name is taken from `folder` (the current folder when
    // empty); the file dialog of 参照... opens there.
    TOutputOptionsDialog(QPrinter &printer, int pageCount, QWidget *parent = nullptr,
                         const QString &folder = QString(), const TrainAppendixOffer &train = {});

    // The choices, the file name absolute and with the format's extension.
    ReportOutputOptions options() const;

    // The choices as they stand, the file name as typed; and the dialog set
    // to such choices again.
    ReportOutputOptions choices() const;
    void restoreChoices(const ReportOutputOptions &choices);

    // The file formats offered: their names, file patterns and filters
    // ("テキスト (*.txt)").
    static QString formatName(ReportFileFormat format);
    static QString formatPattern(ReportFileFormat format);
    static QString formatFilter(ReportFileFormat format);

    void accept() override;

private:
    void buildDestination();
    void buildPrinting();
    void buildCurrentChecksPage();
    void buildPageRange();
    void buildFile();
    void updateEnabled();
    // The pages of the sheet as the check boxes of the appendices make them.
    int sheetPageCount() const;
    void updatePageCount();
    // The train's box names the pages it adds, which follow pages 3 and 4
    // when those are printed.
    void updateTrainPageText();
    void setupPrinter();
    bool chooseFileName();
    ReportFileFormat chosenFormat() const;
    void setChosenFormat(ReportFileFormat format);
    // The format that the typed name's extension names.
    void formatFollowsName(const QString &name);
    // The typed name's extension changed to the chosen format's.
    void nameFollowsFormat();

    QPrinter &printer_;
    int pageCount_;
    QString folder_;
    QRadioButton *previewButton_ = nullptr;
    QRadioButton *printerButton_ = nullptr;
    QRadioButton *fileButton_ = nullptr;
    QSpinBox *copies_ = nullptr;
    QCheckBox *collate_ = nullptr;
    QComboBox *duplex_ = nullptr;
    QPushButton *printerSetup_ = nullptr;
    QCheckBox *currentChecksPage_ = nullptr;
    TrainAppendixOffer train_;
    QCheckBox *trainPage_ = nullptr;
    QRadioButton *allPages_ = nullptr;
    QRadioButton *pageRange_ = nullptr;
    QSpinBox *fromPage_ = nullptr;
    QSpinBox *toPage_ = nullptr;
    QComboBox *fileFormat_ = nullptr;
    QLineEdit *fileName_ = nullptr;
    QPushButton *browse_ = nullptr;
    // The existing file that the file dialog of 参照... was told to replace.
    QString confirmedReplacement_;
};

// The status window "レポート": the page being generated or printed, and a
// Cancel button that ends the run.
class TReportStatusWindow : public QDialog, public ReportStatus {
    Q_OBJECT
public:
    explicit TReportStatusWindow(QWidget *parent = nullptr);

    bool showStep(const QString &text) override;
    void reject() override;
    bool cancelled() const { return cancelled_; }
    QString text() const;

private:
    QLabel *label_ = nullptr;
    bool cancelled_ = false;
};

// The preview "レポートプレビュー" at 100 %, from which the sheet can be
// printed or saved.
class TReportPreview : public QDialog {
    Q_OBJECT
public:
    TReportPreview(QPrinter &printer, const std::vector<GeneratedPage> &pages, int firstPage,
                   QWidget *parent = nullptr);

    QPrintPreviewWidget *previewWidget() const { return preview_; }

private:
    // At 100 % where the screen has the room, never larger than the screen.
    void fitOnScreen(QWidget *parent);
    void paintPages(QPrinter *printer);
    void print();
    void save();

    QPrinter &printer_;
    const std::vector<GeneratedPage> &pages_;
    int firstPage_;
    QPrintPreviewWidget *preview_ = nullptr;
};

} // namespace karteno
