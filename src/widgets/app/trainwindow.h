#pragma once

#include "core/app/session.h"
#include "core/calc/train.h"
#include "core/report/trainstatus.h"

#include <QWidget>

#include <map>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace karteno {

class FailedFieldFrame;
class TrainPictureView;

// The window "移動荷重": the train of wheel loads on the runway, crane 1 of
// the main window and an optional crane 2 behind it. Its four fields hold
// crane 1's wheel offsets, crane 2's wheel load P2, its offsets and the gap
// c; below them the train at the place of its largest moment and the
// train's results with OK/NG, worked out as the fields are typed on the
// calculation that the main window's result area shows (or why they cannot
// be: no calculation yet, inputs changed since, a train the calculation
// cannot take). ＯＫ and 適用 put the train into the main window's state (ＯＫ
// then hides the window); a train that does not parse is refused with the
// information box, and its field gets the focus and a red frame. キャンセル
// hides the window and leaves the main window's train as it was; shown again,
// the window starts from that train. Created hidden with the main window.
class TrainWindow : public QWidget {
    Q_OBJECT
public:
    TrainWindow(Session &session, QWidget *parent);

    // The fields from the main window's train, when that changed since they
    // were filled from it (an Open, New, クリア), and the results afresh.
    void refresh();

    // ＯＫ and 適用: true when the train parsed and went into the state.
    bool apply();
    void applyAndHide();

    // After 計算 refused the main window's train: its field gets the focus
    // and a red frame (the window is shown by the caller).
    void pointAtFailedField(TrainField which);

    // The texts of the four fields.
    TrainTexts texts() const;
    QLineEdit *field(TrainField field) const { return fields_.at(field); }

signals:
    // The main window's train changed.
    void mainStateChanged();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createFields(QGridLayout *grid);
    void fillFields();
    void fieldTyped(TrainField which, const QString &typed);
    void showResults();
    void showStatus(const QString &why);
    void fillResultGrid(const TrainResults &results);
    void pointAtField(TrainField which);
    void forgetFailedField();

    Session &session_;
    std::map<TrainField, QLineEdit *> fields_;
    // The main window's train the fields were last filled from.
    TrainInput filledFrom_;
    QStackedWidget *pages_ = nullptr;
    QLabel *statusLabel_ = nullptr;   // why there are no results
    QLabel *trainLabel_ = nullptr;    // which train the results are of
    QLabel *positionLabel_ = nullptr; // where the largest moment acts
    TrainPictureView *picture_ = nullptr;
    QGridLayout *resultGrid_ = nullptr;
    FailedFieldFrame *failedFieldFrame_ = nullptr;
    TrainField failedField_ = TrainField::none;
};

} // namespace karteno
