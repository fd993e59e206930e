#pragma once

#include <QColor>
#include <QWidget>

namespace karteno {

// A filled rectangle with an optional frame of its own colour (Shape1 to
// Shape3 of the main window: the result area and the two fraction bars).
// Clicks go through it.
class ShapeWidget : public QWidget {
public:
    ShapeWidget(const QColor &fill, const QColor &frame, int frameWidth, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor fill_;
    QColor frame_;
    int frameWidth_;
};

} // namespace karteno
