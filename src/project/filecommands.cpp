#include "project/filecommands.h"

namespace karteno {

void NewActionExecute(TForm1 &)
{
}

void OpenActionExecute(TForm1 &)
{
}

void SaveActionExecute(TForm1 &)
{
}

void SaveAsActionExecute(TForm1 &)
{
}

} // namespace karteno
