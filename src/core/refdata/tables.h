#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace karteno {

// A built-in table as its grid shows it: the heading row first, then one row
// per rated load; columns 0 and 1 are the main and auxiliary hoist loads, the
// others the crane spans. Every cell is a text, exactly as the grid holds it.
using TableTexts = QList<QStringList>;

// The crane self-weight table (tf) of the crane self-weight window: 12 rows of
// 11 columns. A span that the crane does not reach holds one blank.
const TableTexts &craneWeightTable();

// The two crane types of the maximum wheel load window, by their position in
// its radio group "形式".
enum class CraneType { HighSpeed = 0, NormalLowSpeed = 1 };

// The maximum wheel load table (tf) of a crane type: 16 columns; 10 rows for
// "高速形", 11 rows for "普通・低速形". "-" marks a combination without value.
const TableTexts &wheelLoadTable(CraneType type);

// The type a radio position stands for: position 1 is "普通・低速形", every
// other position "高速形".
CraneType craneTypeAt(int radioPosition);

// Grid heights of the maximum wheel load window, by type (235 and 215 px).
int wheelLoadGridHeight(CraneType type);

// A table pick: the cell's value in tf turned into kN (× 9.80665, stored as a
// double) and rounded half up to one decimal. Throws Failure (notAFloat) with
// the cell's text when it does not hold a number.
double tableValueInKilonewtons(const QString &cellText);

// Picks a cell into `picked`; on failure `picked` keeps its value.
void pickTableCell(double &picked, const QString &cellText);

} // namespace karteno
