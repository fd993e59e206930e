#pragma once

#include <QString>

class QComboBox;
class QLineEdit;

namespace karteno {

// The room that a line edit gives its text: inside its frame, less the 2
// pixels that Qt keeps on each side and the text margins.
int lineEditRoom(const QLineEdit *edit);

// The most of a text that a pick list measures: no text is drawn longer than
// this in a place of its own (the sheet cuts it there too), and a name of
// 10 MB then costs no more than one of this length.
inline constexpr qsizetype measuredLength = 500;

// The first measuredLength characters of the text (a surrogate pair kept
// whole), or the whole text when it is not longer.
QString measuredPart(const QString &text);

// Every entry of a pick list shows whole: in the closed box, whose text is
// condensed when the widest entry would not fit, and in the dropped list,
// which is made as wide as the widest entry. Each entry is measured by its
// measuredPart only.
void fitPickList(QComboBox *box);

} // namespace karteno
