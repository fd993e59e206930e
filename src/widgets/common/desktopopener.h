#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QObject;
class QUrl;

namespace karteno {

// Hands a web address or a document (the help page) to the program the
// desktop opens it with, and goes on at once: the window never waits for
// it. When nothing opened it, `failed` runs later on the GUI thread, while
// `owner` still exists.
//
// On Windows the shell says at once whether it found a program for it. On
// other systems the desktop's opener (xdg-open) is started and watched: it
// failed when it cannot be started or ends with a status other than 0 (no
// browser, no program for the file); it opened the page when it ends with 0,
// or when it still runs after the grace period (an opener that shows the page
// itself stays running). An opener still running when the program ends is
// left running.
void openOnDesktop(QObject *owner, const QUrl &url, const std::function<void()> &failed);

// The opener of the systems other than Windows: the program, the arguments
// before the address, and how long it may run before it counts as having
// opened the page. Tests put a fake opener in its place.
struct DesktopOpener {
    QString program = QStringLiteral("xdg-open");
    QStringList arguments;
    int graceMilliseconds = 3000;
};

// The opener in use, and its replacement; setDesktopOpener returns the
// previous one.
const DesktopOpener &desktopOpener();
DesktopOpener setDesktopOpener(DesktopOpener opener);

} // namespace karteno
