#pragma once

// The CSV tables of karteno-cli batch: RFC 4180 text in UTF-8.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace karteno::cli {

struct CsvTable {
    QStringList header;
    std::vector<QStringList> rows; // as they stand, of any number of fields
};

// Reads a table: fields separated by commas; a field in double quotes may
// hold commas, line breaks and doubled quotes; blanks around a field without
// quotes are dropped; lines end with CR LF, LF or CR; empty lines are
// skipped; a UTF-8 byte-order mark is dropped. Returns nothing, with the
// reason in `error`, for bytes that are no such text (NUL bytes, not UTF-8,
// an unclosed quote, text after a closing quote) or hold no line at all.
std::optional<CsvTable> parseCsv(const QByteArray &bytes, QString &error);

// A field as parseCsv reads it back: in quotes when it holds a comma, a quote,
// a line break, or blanks at either end.
QString csvField(const QString &text);

} // namespace karteno::cli
