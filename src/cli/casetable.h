#pragma once

// The CSV tables of karteno-cli batch: RFC 4180 text in UTF-8.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QIODevice;

namespace karteno::cli {

// A row longer than this many bytes is an error of its own: its fields are
// not kept, and the rows after it are read as usual.
inline constexpr qsizetype csvRowLimit = 1024 * 1024;
// The first bytes of a table, looked through for NUL bytes before the first
// row is read: a file that holds one there is no text.
inline constexpr qsizetype csvProbeSize = 64 * 1024;

struct CsvRow {
    QStringList fields; // as they stand, of any number; empty for a row too long
    int line = 0;       // the line of the file on which the row begins, from 1
    bool tooLong = false;
    bool operator==(const CsvRow &) const = default;
};

// Reads a table row by row, taking its bytes from the device in pieces, so
// that what it holds at a time is one row (and one piece), however many rows
// follow. Fields are separated by commas; a field in double quotes may hold
// commas, line breaks and doubled quotes; blanks around a field without
// quotes are dropped; lines end with CR LF, LF or CR; empty lines are
// skipped; a UTF-8 byte-order mark at the start is dropped.
//
// The reading ends, with the reason in error(), at the first place where the
// bytes are no such text: a NUL byte among the first csvProbeSize bytes (then
// before any row) or later, a row that is not UTF-8, text after a closing
// quote, a quoted field not closed at the end; and when there is no row at
// all. A row longer than the row limit is given as tooLong as soon as it
// passes the limit; the rest of it is not kept and not looked at for UTF-8,
// but its quotes are followed to find where it ends, and the next row is read
// from there. The rows and the reason are the same for every piece size.
class CsvReader {
public:
    explicit CsvReader(QIODevice &device, qsizetype rowLimit = csvRowLimit, qsizetype pieceSize = 64 * 1024);

    // The next row; nothing at the end of the table or where the reading
    // ended.
    std::optional<CsvRow> next();

    // Why the bytes are no table; empty while reading and after a good end.
    const QString &error() const { return error_; }

private:
    enum class Step { More, RowDone, Fault };

    // Follows the characters of a field without keeping them, as long as
    // every one is a blank (QChar::isSpace), putting its UTF-8 together byte
    // by byte; a byte that is no valid UTF-8 counts as no blank.
    class BlankFollower {
    public:
        void take(uchar byte);
        bool blank() const { return !notBlank_ && pending_ == 0; }

    private:
        void start(char32_t bits, int more, char32_t least);
        bool notBlank_ = false;
        int pending_ = 0; // bytes still to come of the character
        char32_t code_ = 0;
        char32_t least_ = 0; // the least code that needs the character's bytes
    };

    bool fill();
    bool probe();
    std::optional<CsvRow> finish();
    Step take(char c);
    Step takeQuoted(char c);
    Step takeUnquoted(char c);
    void countByte();
    void append(char c);
    bool endField();
    std::optional<CsvRow> takeRow();
    void startRow();
    Step fault(const QString &reason);

    QIODevice &device_;
    qsizetype rowLimit_;
    qsizetype pieceSize_;
    QByteArray piece_;
    qsizetype position_ = 0; // in piece_
    bool started_ = false;
    bool ended_ = false;
    bool anyRow_ = false;
    QString error_;

    // The row being read.
    CsvRow row_;
    QByteArray field_;
    qsizetype rowBytes_ = 0;
    bool skipping_ = false;      // the row is too long: its bytes are followed, not kept
    bool tooLongNow_ = false;    // it has just become too long
    bool quoted_ = false;        // inside a quoted field
    bool quoteInQuoted_ = false; // a quote inside it: the field's end, unless another follows
    bool wasQuoted_ = false;     // the field had quotes: only blanks, a comma or a line end may follow
    bool afterCr_ = false;       // a line ended with a CR: an LF right after it is part of that end
    BlankFollower blanks_;       // of the field, while it has no quotes
    int line_ = 1;
};

struct CsvTable {
    QStringList header;
    std::vector<QStringList> rows; // as they stand, of any number of fields
};

// The whole table at once, read by CsvReader without a row limit. Returns
// nothing, with the reason in `error`, for bytes that are no such table.
std::optional<CsvTable> parseCsv(const QByteArray &bytes, QString &error);

// A field as parseCsv reads it back: in quotes when it holds a comma, a quote,
// a line break, or blanks at either end.
QString csvField(const QString &text);

} // namespace karteno::cli
