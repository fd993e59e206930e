#include "refdata/secondarywindows.h"

#include "app/tform1.h"

namespace karteno {

SecondaryWindows createSecondaryWindows(Session &, TForm1 &, QStringList &)
{
    return {};
}

} // namespace karteno
