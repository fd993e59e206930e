#pragma once

#include "refdata/safefile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class QIODevice;

namespace karteno {

// Bytes of a text file to text: a UTF-8, UTF-16 LE or UTF-16 BE byte-order
// mark selects that encoding (the mark is dropped); otherwise code page 932.
QString decodeText(QByteArrayView bytes);

// Lines end at CR LF, a lone CR or a lone LF; a break at the very end makes
// no extra empty line.
QStringList splitLines(const QString &text);

// splitLines(decodeText(bytes)), without holding the decoded text and its
// lines at the same time: the bytes are decoded in pieces that end at a line
// end, each into a string no larger than its bytes, so that a long line
// costs its own size once.
QStringList decodeLines(QByteArrayView bytes);

// Reads the device no further than its first `lines` lines: the bytes up to
// and with the line end of line `lines`, or all of them when there are fewer
// lines. These bytes give the same first lines as the whole file. A file is
// looked through first and then read into a buffer of the size found; a FIFO
// is read as its bytes arrive. Nothing when the device fails to read, with
// the reason in `error`.
std::optional<QByteArray> readFirstLines(QIODevice &device, qsizetype lines, QString &error);

// Text to code page 932; a character outside it becomes the substitute.
QByteArray encodeCp932(const QString &text);

// Every line followed by CR LF, in code page 932, without a mark.
QByteArray encodeLines(const QStringList &lines);

// Reads the lines of a text file. Throws Failure
// "ファイル <shownPath> は開けません。 <reason> " when it cannot be opened.
QStringList readTextFileLines(const QString &path, const QString &shownPath);

// Writes the lines through a SafeFileWriter: a temporary file that replaces
// the old one only when complete. Throws Failure
// "ファイル "<shownPath>" を作成できません。<reason>".
void writeTextFileLines(const QString &path, const QString &shownPath, const QStringList &lines);

} // namespace karteno
