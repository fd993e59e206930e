#pragma once

// For the benchmark's window programs: when the given window is first shown
// (its first expose has been handled, so it has been painted once), writes one
// byte to file descriptor 3 and ends the process at once. Started without
// descriptor 3 the program runs on as usual.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace karteno::bench {

class FirstExposeSignal : public QObject {
public:
    explicit FirstExposeSignal(QWidget *window) : QObject(window), window_(window) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!fired_ && event->type() == QEvent::Expose && watched == window_->windowHandle() &&
            window_->windowHandle()->isExposed()) {
            fired_ = true;
            // Queued: runs once the expose, and the paint it causes, are done.
            QTimer::singleShot(0, this, [] {
                if (fcntl(3, F_GETFD) != -1) {
                    const char byte = '1';
                    (void)!write(3, &byte, 1);
                    std::_Exit(0);
                }
            });
        }
        return false;
    }

private:
    QWidget *window_;
    bool fired_ = false;
};

// Installs the signal for the window; call before the window is shown.
inline void signalFirstExpose(QWidget *window)
{
    QCoreApplication::instance()->installEventFilter(new FirstExposeSignal(window));
}

} // namespace karteno::bench
