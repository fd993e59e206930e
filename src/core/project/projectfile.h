#pragma once

#include "core/calc/designcase.h"
#include "core/calc/mainstate.h"

#include <QList>
#include <QString>
#include <QStringList>

class QIODevice;

namespace karteno {

// A project file holds one design case as the main window shows it, in 68
// lines of code page 932 text ended by CR LF:
//   1     Edit1 to Edit13, joined by ","
//   2, 3  the picked positions of ComboBox1 and ComboBox2 (-1: none)
//   4     CheckBox1, "True" or "False"
//   5-7   the result fields (Panel33 and Panel34 are regenerated on reading)
//   8-67  slot k and slot 30 + k of the design case, for k = 0 to 29
//   68    the outer height of the main window
// and, only when a train of moving loads is set, a block of 5 lines more:
//   69    the marker "[移動荷重]"
//   70    crane 1's wheel offsets, m, separated by blanks ("0 0.8 3.8 4.6")
//   71    crane 2's maximum wheel load P2, kN
//   72    crane 2's wheel offsets
//   73    the gap c between the cranes, m
// with every number in formatNumber and an empty line for what is not given.
// A file without the block holds no train; lines after 68 that do not start
// the block are passed over, as files of the program's first version may
// hold more.
// A text holding a comma, a double quote, a blank or a control character is
// written in double quotes with inner quotes doubled, so that it reads back
// whole; other texts are written as they are.
inline constexpr int projectFileLineCount = 68;
inline const QString trainBlockMarker = QStringLiteral("[移動荷重]");
inline constexpr int trainBlockLineCount = 5;

// The 68 lines of the file for the state, the design case and the window's
// outer height.
QStringList projectFileLines(const MainState &state, const DesignCase &designCase, int outerHeight);

// Puts the lines back where they were written from, line by line, each line
// changing the state before the next is read. Missing lines read as empty
// lines. Throws Failure at the first line that does not convert; what the
// lines before it (and the items of its own line before the failing one)
// restored stays. The train's block is read whole before any of it is
// applied: a block that is cut short or holds a bad train throws, and the
// train stays as it was.
void readProjectLines(const QStringList &lines, MainState &state, DesignCase &designCase);

// Creates or replaces the file. The old file stays as it was until the new
// one is complete (a device or a FIFO is written directly). Throws Failure
// naming the file and the reason, also for lines that would make a file
// larger than projectFileLimit (regularfile.h), which could not be read back. Returns the characters that
// code page 932 cannot hold, written as "?" (empty when none).
QList<char32_t> writeProjectFile(const QString &path, const MainState &state, const DesignCase &designCase,
                                 int outerHeight);

// Reads the file into the state and the design case (readProjectLines),
// no further than its 68 lines and the train's block. Throws Failure when the
// file cannot be opened or read, is no regular file or is larger than
// projectFileLimit (regularfile.h); nothing changes then.
void readProjectFile(const QString &path, MainState &state, DesignCase &designCase);

// The same from a device that is open for reading (a file in memory);
// `shownPath` names it in the message of a failed read.
void readProjectDevice(QIODevice &device, const QString &shownPath, MainState &state, DesignCase &designCase);

} // namespace karteno
