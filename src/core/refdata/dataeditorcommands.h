#pragma once

#include "core/calc/designcase.h"
#include "core/calc/mainstate.h"
#include "core/refdata/dataeditor.h"
#include "core/refdata/referencelists.h"

#include <QList>
#include <QStringList>

namespace karteno {

// The selected rows of an editor grid, from the top to the bottom selected
// row, counted as data rows (0 is the row below the heading row). A grid
// without data rows offers only its heading row: top = bottom = -1.
struct RowSpan {
    qsizetype top = 0;
    qsizetype bottom = 0;
};

// 行挿入 of either grid: n = bottom - top + 1 empty rows of `columns` cells
// go directly below the top selected row; below the heading row when the
// grid has no data row.
void insertRows(QList<QStringList> &rows, qsizetype columns, RowSpan selected);

// 行削除 of either grid: the selected rows go; when they are all the data
// rows, one empty row stays. A grid without data rows is left alone.
void deleteRows(QList<QStringList> &rows, qsizetype columns, RowSpan selected);

// The lines a grid writes: the first `columns` cells of each row joined by ","
// as they are (no quoting, no trimming, an empty cell as an empty field).
QStringList gridLines(const QList<QStringList> &rows, qsizetype columns);

// The coefficient lines that OK writes: the six fields as typed, then the
// lines of the coefficient list from the seventh on, unchanged.
QStringList coefficientLines(const DataEditorState &editor, const QStringList &coefficientList);

// ＯＫ: writes the girder, rail and coefficient files from the editor, then
// rebuilds the three lists and the two pick lists (no entry picked, prompt
// texts; the section values of the girder that was picked are forgotten).
// All or nothing: the three files are written to temporary files beside
// them first and put in place only when all three are complete; on any
// failure a Failure is thrown and the files, the lists, the pick lists and
// the editor stay as they were. A reference file that is a device or a FIFO
// is refused, and so is a list that would give a file the program could not
// read back (over 1 MB or 20 000 lines, regularfile.h), with the limit in the
// message. Returns the characters that code page 932 cannot hold, written
// as "?" (empty when none).
QList<char32_t> acceptDataEditor(const QString &startDirectory, const DataEditorState &editor,
                                 ReferenceLists &lists, MainState &state, DesignCase &designCase);

// キャンセル: both grids again exactly as the lists hold them, and the
// coefficient fields from entries 0 to 5 of the coefficient list as far as it
// has them (a field without entry keeps its text).
void cancelDataEditor(DataEditorState &editor, const ReferenceLists &lists);

} // namespace karteno
