#pragma once

#include "core/calc/mainstate.h"

namespace karteno {

// The outer height written to a project file by a run without a window: 680
// for the expanded size and 316 for the compact one, the window's outer
// heights where its frame and caption take 27 pixels. The window program
// writes its own outer height.
int headlessOuterHeight(WindowSize size);

// A stored height of 400 or more asks for the expanded size.
WindowSize sizeForStoredHeight(double outerHeight);

} // namespace karteno
