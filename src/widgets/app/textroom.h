#pragma once

class QLineEdit;

namespace karteno {

// The room that a line edit gives its text: inside its frame, less the 2
// pixels that Qt keeps on each side and the text margins.
int lineEditRoom(const QLineEdit *edit);

} // namespace karteno
