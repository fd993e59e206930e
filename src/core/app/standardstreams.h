#pragma once

namespace karteno {

// The programs write UTF-8 bytes, the same on every system. On Windows this
// puts standard output and standard error into binary mode (the C library
// would otherwise write every LF as CR LF), and when either leads to a
// console, the console takes UTF-8 until the program ends (a Japanese
// console's own code page is 932) and gets its code page back then. Nothing
// to do elsewhere. Both programs call it at their start.
void useBinaryStandardStreams();

// A window program started from a console on Windows has no standard output
// or error unless they are redirected: those it lacks are connected to the
// console it was started from, so that its --help, --version and usage
// errors are seen there. Nothing to do elsewhere, when it has them, or when
// no console started it.
void connectStandardStreamsToStartingConsole();

} // namespace karteno
