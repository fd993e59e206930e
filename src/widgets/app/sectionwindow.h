#pragma once

#include "core/app/sectionselection.h"
#include "core/app/session.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace karteno {

// The window "断面選定": every girder of the list calculated with the main
// window's inputs, lightest first, NG rows grey and the lightest girder that
// passes current. 選択 (or a double click) hands the girder back to the main
// window; 閉じる only hides the window. Created hidden with the main window.
class SectionSelectionWindow : public QWidget {
    Q_OBJECT
public:
    SectionSelectionWindow(const Session &session, QWidget *parent);

    // Works the table out afresh from the session. When no entry could be
    // calculated, shows why (the information box of Calculate for missing
    // inputs) and returns false: the window is not to be opened.
    bool recompute();

    const SectionSelection &selection() const { return selection_; }
    BendingMethod method() const;
    void setMethod(BendingMethod method);

    // 選択: the current row's girder is chosen, then the window hides.
    void chooseCurrentRow();

signals:
    // The girder at this position of the list was chosen.
    void girderChosen(int entry);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fillTable();
    void methodChanged();

    const Session &session_;
    SectionSelection selection_;
    QLabel *railLabel_ = nullptr;
    QComboBox *methodBox_ = nullptr;
    QTableWidget *table_ = nullptr;
    QPushButton *chooseButton_ = nullptr;
    QPushButton *closeButton_ = nullptr;
};

// The headings of the table's columns, with their units.
QStringList sectionTableHeadings();

} // namespace karteno
