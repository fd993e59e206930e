#include "core/calc/filletradii.h"

#include "core/calc/numbers.h"

#include <QRegularExpression>
#include <QStringList>

#include <vector>

namespace karteno {
namespace {

struct ListedSize {
    long double H = 0.0L;
    long double B = 0.0L;
    long double r = 0.0L;
};

// "HxB" in mm; false when the text is not of that form.
bool parseSize(const QString &text, ListedSize &size)
{
    const QStringList parts = text.split(u'x');
    if (parts.size() != 2 || !isNumber(parts.at(0)) || !isNumber(parts.at(1)))
        return false;
    size.H = parseNumberExtended(parts.at(0));
    size.B = parseNumberExtended(parts.at(1));
    return true;
}

std::vector<ListedSize> readTable()
{
    std::vector<ListedSize> sizes;
    const QString text = QString::fromUtf8(filletRadiusTableText());
    const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString &line : text.split(u'\n')) {
        const QStringList fields = line.section(u'#', 0, 0).split(blanks, Qt::SkipEmptyParts);
        // A line without a radius and a size is no series.
        if (fields.size() < 3 || !isNumber(fields.at(1)))
            continue;
        const long double r = parseNumberExtended(fields.at(1));
        for (qsizetype k = 2; k < fields.size(); ++k) {
            ListedSize size;
            size.r = r;
            if (parseSize(fields.at(k), size))
                sizes.push_back(size);
        }
    }
    return sizes;
}

} // namespace

std::optional<long double> filletRadius(long double H, long double B)
{
    static const std::vector<ListedSize> table = readTable();
    for (const ListedSize &size : table)
        if (size.H == H && size.B == B)
            return size.r;
    return std::nullopt;
}

} // namespace karteno
