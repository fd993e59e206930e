#include "core/app/windowsize.h"

namespace karteno {

int headlessOuterHeight(WindowSize size)
{
    return size == WindowSize::Expanded ? 680 : 316;
}

WindowSize sizeForStoredHeight(double outerHeight)
{
    return outerHeight >= 400 ? WindowSize::Expanded : WindowSize::Compact;
}

} // namespace karteno
