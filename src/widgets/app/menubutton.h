#pragma once

#include <QColor>
#include <QToolButton>

namespace karteno {

// The colours of a menu button: its face, its face under the mouse, and its
// frame, which is also its face while pressed or while its menu is open.
struct MenuButtonColours {
    QColor face;
    QColor hovered;
    QColor frame;
};

// A menu button of the main window's toolbar: its white caption on a
// coloured button, darker under the mouse and while pressed or its menu is
// open, so that the caption stays readable on the band in every state.
class MenuButton : public QToolButton {
public:
    // A button that opens a menu carries the drop-down arrow; a command
    // button has none.
    MenuButton(QWidget *parent, bool opensMenu, const MenuButtonColours &colours);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static constexpr int padding = 4;
    const int arrowWidth_;
    const MenuButtonColours colours_;
};

} // namespace karteno
