/*
 * Holds the program's one shared opener, built with the struct's defaults on first use.
 */
#include "widgets/common/desktopopener.h"

#include <utility>

namespace karteno {
namespace {

DesktopOpener &installedOpener()
{
    static DesktopOpener opener;
    return opener;
}

} // namespace

const DesktopOpener &desktopOpener()
{
    return installedOpener();
}

DesktopOpener setDesktopOpener(DesktopOpener opener)
{
    // After the swap the parameter holds the previous opener.
    std::swap(installedOpener(), opener);
    return opener;
}

} // namespace karteno
