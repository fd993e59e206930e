#pragma once

#include "calc/mainstate.h"

#include <optional>

namespace karteno {

// The major and minor numbers of the operating-system version query.
struct OsVersion {
    int major = 0;
    int minor = 0;
};

// An outer window size, frame and caption included.
struct OuterSize {
    int height = 0;
    int width = 0;
    bool operator==(const OuterSize &) const = default;
};

// The window-size table keyed by the system version. The three tests are made
// in order and each that holds sets the size, so the last one that holds
// wins; none holding means the window keeps the size it has.
std::optional<OuterSize> tableOuterSize(OsVersion version, WindowSize size);

// The outer height written to a project file by a run without a window: the
// table's sizes of the systems whose frame matches the designed client area.
int headlessOuterHeight(WindowSize size);

// A stored height of 400 or more asks for the expanded size.
WindowSize sizeForStoredHeight(double outerHeight);

} // namespace karteno
