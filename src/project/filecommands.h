#pragma once

namespace karteno {

class TForm1;

// The file menu's project commands on the main window.
void NewActionExecute(TForm1 &form1);
void OpenActionExecute(TForm1 &form1);
void SaveActionExecute(TForm1 &form1);
void SaveAsActionExecute(TForm1 &form1);

} // namespace karteno
