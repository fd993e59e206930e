#pragma once

#include <QWidget>

namespace karteno {

// The red frame around the field that made Calculate fail: drawn over the
// field's edge without changing the field's own look; clicks go through.
// Hidden until it surrounds a field.
class FailedFieldFrame : public QWidget {
public:
    explicit FailedFieldFrame(QWidget *parent);

    // Around the field, on its edge and a pixel outside, above the window's
    // other controls.
    void surround(const QWidget *field);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace karteno
