#include "app/windowsize.h"

namespace karteno {

std::optional<OuterSize> tableOuterSize(OsVersion version, WindowSize size)
{
    const bool expanded = size == WindowSize::Expanded;
    std::optional<OuterSize> result;
    if (version.major == 5 && version.minor == 1)
        result = expanded ? OuterSize{688, 549} : OuterSize{324, 549};
    if (version.major == 6)
        result = expanded ? OuterSize{691, 558} : OuterSize{327, 558};
    if ((version.major <= 5 && version.minor == 0) || version.minor == 90 || version.minor == 10)
        result = expanded ? OuterSize{680, 548} : OuterSize{316, 548};
    return result;
}

int headlessOuterHeight(WindowSize size)
{
    return size == WindowSize::Expanded ? 680 : 316;
}

WindowSize sizeForStoredHeight(double outerHeight)
{
    return outerHeight >= 400 ? WindowSize::Expanded : WindowSize::Compact;
}

} // namespace karteno
