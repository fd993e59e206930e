#pragma once

#include "core/refdata/regularfile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QIODevice;

namespace karteno {

// Bytes of a text file to text: a UTF-8, UTF-16 LE or UTF-16 BE byte-order
// mark selects that encoding (the mark is dropped); otherwise code page 932.
QString decodeText(QByteArrayView bytes);

// Lines end at CR LF, a lone CR or a lone LF; a break at the very end makes
// no extra empty line.
QStringList splitLines(const QString &text);

// How many lines splitLines gives, without making them.
qsizetype lineCount(QStringView text);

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

// Takes encoded bytes in blocks (a file being written, standard output).
using ByteSink = std::function<void(QByteArrayView)>;

// Every line followed by CR LF, in code page 932, without a mark, handed to
// `sink` in blocks of about 64 KB. A character that code page 932 cannot hold
// is written as "?". Returns each such character once, in the order of first
// appearance (empty when there was none).
QList<char32_t> encodeCp932Lines(const QStringList &lines, const ByteSink &sink);

// The same, all bytes at once.
struct Cp932Bytes {
    QByteArray bytes;
    QList<char32_t> replaced;
};
Cp932Bytes encodeCp932Lines(const QStringList &lines);
QByteArray encodeLines(const QStringList &lines);

// A text in code page 932, "?" for what it cannot hold.
QByteArray encodeCp932(const QString &text);

// The information that Save (and the data editor's OK) gives when characters
// were written as "?": the characters, at most 20 of them, each with its
// code.
QString replacedCharactersMessage(const QList<char32_t> &replaced);

// What a text file may hold: bytes, and lines as the reader splits them
// (0: not counted).
struct TextLimits {
    qint64 bytes;
    qsizetype lines = 0;
};
// A reference file: 1 MB and 20 000 lines (regularfile.h).
inline constexpr TextLimits referenceFileLimits{referenceFileLimit, referenceLineLimit};
// A project file: 1 MB.
inline constexpr TextLimits projectFileLimits{projectFileLimit};

// "ファイルの行数が上限の 20000 行を超えています。"
QString tooManyLinesReason(qsizetype limit);

// Reads the lines of a reference file: a regular file within
// referenceFileLimits. Throws Failure "ファイル <shownPath> は開けません。 <reason> "
// when it cannot be opened, is no regular file, is larger or has more lines.
QStringList readTextFileLines(const QString &path, const QString &shownPath);

// The lines encoded as encodeCp932Lines encodes them, when what they give
// keeps within the limits, so that the program can read back what it writes.
// Throws Failure "ファイル "<shownPath>" を作成できません。<reason>" with the
// limit otherwise, before it has encoded more than the limit.
Cp932Bytes encodeWithinLimits(const QStringList &lines, const TextLimits &limits, const QString &shownPath);

// Writes the lines through a SafeFileWriter: a temporary file that replaces
// the old one only when complete. Throws Failure
// "ファイル "<shownPath>" を作成できません。<reason>", also when the lines go
// beyond the limits (encodeWithinLimits); the old file then stays as it was.
// Returns the characters written as "?".
QList<char32_t> writeTextFileLines(const QString &path, const QString &shownPath, const QStringList &lines,
                                   const TextLimits &limits = referenceFileLimits);

} // namespace karteno
