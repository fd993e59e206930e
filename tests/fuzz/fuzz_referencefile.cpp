// Any bytes as a reference file: decoding (byte-order marks, code page 932),
// line splitting and the field rule never crash or hang; the lines decoded
// piece by piece are those of the text decoded whole; fields written back
// with quoteField split into the same fields; the numeric fields convert or
// fail with a Failure.

#include "core/calc/failure.h"
#include "core/calc/numbers.h"
#include "core/refdata/fieldrule.h"
#include "core/refdata/memberpick.h"
#include "core/refdata/textfile.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

namespace {

using namespace karteno;

void checkRequoting(const QStringList &fields)
{
    // One empty field has no written form of its own: a line of nothing.
    if (fields.size() == 1 && fields.first().isEmpty())
        return;
    QStringList quoted;
    for (const QString &field : fields)
        quoted.append(quoteField(field));
    if (splitFields(quoted.join(u',')) != fields)
        std::abort();
}

void convertFields(const QStringList &fields)
{
    for (qsizetype k = 1; k < fields.size() && k < 8; ++k) {
        try {
            if (k == 1)
                selfWeightPerMetre(fields.at(k));
            else
                parseNumber(fields.at(k));
        } catch (const Failure &) {
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QStringList lines = decodeLines(bytes);
    // Decoded piece by piece, the lines are those of the whole text.
    if (lines != splitLines(decodeText(bytes)))
        std::abort();
    for (const QString &line : lines) {
        const QStringList fields = splitFields(line);
        checkRequoting(fields);
        convertFields(fields);
    }
    return 0;
}
