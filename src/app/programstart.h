#pragma once

#include <memory>

namespace karteno {

struct Session;
class TForm1;

// Start-up of the program on a session: the session's start-up (start
// directory, compact size, empty fields, the three reference lists and the
// pick lists), the main window, then the three other windows hidden; the
// errors of these steps are shown one by one in the standard error box, and
// the main window comes up even when a reference file is missing. Returns the
// main window, not yet shown.
std::unique_ptr<TForm1> startProgram(Session &session);

} // namespace karteno
