#pragma once

#include "core/report/reportlayout.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace karteno {

// The plain-text form of the sheet: only the texts, each at the grid place of
// its item on a grid of 10 characters and 6 lines per inch,
//   column = round(left / 25.4 * 10), line = round(top / 25.4 * 6),
// both counted from 0 at the top-left corner of the page. A wide or
// full-width character takes two columns. When two texts meet on one line the
// later item of the page overwrites from its own column on; a wide character
// cut in half by that becomes a blank, and a gap before a text is filled with
// blanks. Lines carry no trailing blanks and a page ends at its last text.
int plainTextColumn(int leftMm);
int plainTextLine(int topMm);

// Columns that a character takes on the grid: 2 for East Asian wide and
// full-width characters, 0 for combining marks, 1 for the others.
int gridColumns(char32_t character);

QStringList plainTextPageLines(const GeneratedPage &page);

// The pages in order: every line ends with CR LF, and a form feed stands
// before the first line of every page after the first.
QString plainTextReport(const std::vector<GeneratedPage> &pages);
QString plainTextReport(const Layout &layout, const ReportParameters &parameters);

// The file: the same text in UTF-8 without a byte-order mark, written through
// a temporary file. Throws Failure when it cannot be written.
void writePlainTextReport(const QString &path, const std::vector<GeneratedPage> &pages);

} // namespace karteno
