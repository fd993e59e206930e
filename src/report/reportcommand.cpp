#include "report/reportcommand.h"

namespace karteno {

void RpActionExecute(QWidget *, const Session &)
{
}

} // namespace karteno
