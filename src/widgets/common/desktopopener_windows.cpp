#include "widgets/common/desktopopener.h"

#include <QDesktopServices>
#include <QUrl>

namespace karteno {

// The shell's open call returns only once it has found the program for the
// address and started it, and fails when there is none.
void openOnDesktop(QObject *, const QUrl &url, const std::function<void()> &failed)
{
    if (!QDesktopServices::openUrl(url))
        failed();
}

} // namespace karteno
