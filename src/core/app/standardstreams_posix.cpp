#include "core/app/standardstreams.h"

namespace karteno {

// A POSIX system writes the bytes as they are, and a program started from a
// terminal has its standard output and error: nothing to do.

void useBinaryStandardStreams() {}

void connectStandardStreamsToStartingConsole() {}

} // namespace karteno
