// The case tables of karteno-cli batch on any bytes: parseCsv accepts or
// gives a reason; an accepted table written again field by field with
// csvField reads back the same.

#include "cli/casetable.h"

#include <cstdint>
#include <cstdlib>

namespace {

using namespace karteno::cli;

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QString error;
    const auto table = parseCsv(bytes, error);
    if (!table) {
        if (error.isEmpty())
            std::abort(); // a refusal always says why
        return 0;
    }
    if (!writesBack(*table))
        return 0;
    QString again;
    const auto reread = parseCsv(written(*table).toUtf8(), again);
    if (!reread || reread->header != table->header || reread->rows != table->rows)
        std::abort();
    return 0;
}
