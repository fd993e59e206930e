#pragma once

#include "core/app/session.h"

#include <QWidget>

class QGridLayout;
class QLabel;

namespace karteno {

// The window "規準比較": the bending of the current calculation judged by
// check 7, by the notification and by AIJ 2005 side by side, the shear over
// the full depth beside the shear on the clear web, and the width-thickness
// ratios of flange and web. A view of the
// session; refresh() reads it afresh.
class StandardsComparisonWindow : public QWidget {
    Q_OBJECT
public:
    StandardsComparisonWindow(const Session &session, QWidget *parent);

    void refresh();

private:
    const Session &session_;
    QGridLayout *bending_ = nullptr;
    QGridLayout *shear_ = nullptr;
    QGridLayout *widthThickness_ = nullptr;
    QLabel *widthThicknessNote_ = nullptr;
    QLabel *note_ = nullptr;
};

} // namespace karteno
