#pragma once

#include <QIcon>

#include <memory>

namespace karteno {

struct ProgramArguments;
struct Session;
class MainWindow;

// The program's icon: an overhead crane on its runway girders, at the sizes
// of the icon theme.
QIcon applicationIcon();

// Loads Qt's Japanese translation, so that Qt's own dialogs and buttons speak
// the program's language whatever the user's locale. Returns false when the
// translation is not installed.
bool installQtTranslation();

// When start-up creates the three hidden windows and sets the icon.
enum class HiddenWindows {
    // Before startProgram returns: for tests and tools that look for the
    // windows at once.
    beforeShowing,
    // Just after the main window's first paint, in the event loop: the main
    // window comes up without waiting for windows that nobody sees yet (their
    // grids and the eight icon sizes are the slowest part of start-up).
    afterFirstPaint,
};

// Start-up of the program on a session: the application's icon and Qt's
// Japanese translation, then the session's start-up (the start directory of
// startfolder.h with the per-user folder filled, compact size, empty fields,
// the three reference lists and the pick lists), the main window, then the
// three other windows hidden; the errors of these steps are shown one by one
// in the standard error box, and the main window comes up even when a copy
// failed or a reference file is missing. Returns the main window, not yet
// shown. With HiddenWindows::afterFirstPaint the icon, the hidden windows and
// the errors of their creation follow once the main window has been shown
// and painted.
std::unique_ptr<MainWindow> startProgram(Session &session, HiddenWindows when = HiddenWindows::beforeShowing);

// The window program once its command line is read (a Start request):
// start-up, the main window shown, the command line's project file opened as
// Open does, then the event loop. With --print-state, messages go to standard
// error instead of boxes, and the window's state is printed on standard
// output in place of the event loop. Returns the exit status.
int runProgram(const ProgramArguments &arguments);

} // namespace karteno
