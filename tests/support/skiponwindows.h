#pragma once

// The tests of FIFOs, device nodes, sockets, symbolic links, size limits,
// signals and POSIX permissions need what POSIX systems have: on Windows they
// are skipped with this line at their start.

#include <gtest/gtest.h>

#ifdef _WIN32
#define KARTENO_SKIP_ON_WINDOWS(what) GTEST_SKIP() << what << " are not tried on Windows"
#else
#define KARTENO_SKIP_ON_WINDOWS(what) static_cast<void>(0)
#endif
