#pragma once

namespace karteno {

// Puts standard output and standard error into binary mode, so that the
// programs write the same bytes on every system: on Windows the C library
// would otherwise write every LF as CR LF. Nothing to do elsewhere. Both
// programs call it at their start.
void useBinaryStandardStreams();

} // namespace karteno
