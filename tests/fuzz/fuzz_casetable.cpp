// The case tables of karteno-cli batch on any bytes, read row by row as the
// batch reads them:
// - in pieces of any size the rows and the reason of a refusal are those of
//   the bytes read in one piece, with and without a row limit;
// - with a row limit, every row that is not too long is the row read
//   without one, and a table read without one is read with one too;
// - a refusal always says why;
// - an accepted table written again field by field with csvField reads back
//   the same.

#include "cli/casetable.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

using namespace karteno::cli;

constexpr qsizetype noRowLimit = std::numeric_limits<qsizetype>::max();

struct Reading {
    std::vector<CsvRow> rows;
    QString error;
    bool operator==(const Reading &) const = default;
};

Reading readTable(const QByteArray &bytes, qsizetype rowLimit, qsizetype pieceSize)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CsvReader reader(buffer, rowLimit, pieceSize);
    Reading reading;
    while (const std::optional<CsvRow> row = reader.next())
        reading.rows.push_back(*row);
    reading.error = reader.error();
    if (reading.rows.empty() && reading.error.isEmpty())
        std::abort(); // a refusal always says why
    return reading;
}

// With a byte-order mark, so that a U+FEFF that the table itself begins
// with is not taken for one.
QString written(const CsvTable &table)
{
    QString text(QChar(0xFEFF));
    const auto appendRow = [&text](const QStringList &fields) {
        for (qsizetype k = 0; k < fields.size(); ++k) {
            if (k > 0)
                text += u',';
            text += csvField(fields.at(k));
        }
        text += u"\r\n";
    };
    appendRow(table.header);
    for (const QStringList &row : table.rows)
        appendRow(row);
    return text;
}

// A line of one empty field is an empty line, which the reader skips.
bool writesBack(const CsvTable &table)
{
    const auto emptyLine = [](const QStringList &fields) {
        return fields.size() == 1 && fields.front().isEmpty();
    };
    if (emptyLine(table.header))
        return false;
    for (const QStringList &row : table.rows)
        if (emptyLine(row))
            return false;
    return true;
}

void checkWriteBack(const QByteArray &bytes)
{
    QString error;
    const auto table = parseCsv(bytes, error);
    if (!table || !writesBack(*table))
        return;
    QString again;
    const auto reread = parseCsv(written(*table).toUtf8(), again);
    if (!reread || reread->header != table->header || reread->rows != table->rows)
        std::abort();
}

// Where the limit leaves a row whole it is the row read without a limit.
void checkRowLimit(const Reading &limited, const Reading &unlimited)
{
    if (!unlimited.error.isEmpty())
        return; // the limit may skip the fault, which lay in a row too long
    if (!limited.error.isEmpty() || limited.rows.size() != unlimited.rows.size())
        std::abort();
    for (std::size_t k = 0; k < limited.rows.size(); ++k) {
        const CsvRow &row = limited.rows[k];
        if (row.line != unlimited.rows[k].line || (!row.tooLong && row != unlimited.rows[k]) ||
            (row.tooLong && !row.fields.isEmpty()))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const auto length = static_cast<qsizetype>(size);
    const qsizetype wholePiece = std::max<qsizetype>(length, 1);
    // The piece sizes and the row limit follow from the input, so that each
    // input is read the same way every time.
    const qsizetype smallPiece = 1 + length % 13;
    const qsizetype otherPiece = 1 + (length / 13) % 7;
    const qsizetype rowLimit = 1 + length % 61;

    const Reading unlimited = readTable(bytes, noRowLimit, wholePiece);
    if (readTable(bytes, noRowLimit, smallPiece) != unlimited)
        std::abort();
    const Reading limited = readTable(bytes, rowLimit, wholePiece);
    if (readTable(bytes, rowLimit, otherPiece) != limited)
        std::abort();
    checkRowLimit(limited, unlimited);
    checkWriteBack(bytes);
    return 0;
}
