#include "core/refdata/replacementfile.h"

#include <QCryptographicHash>

namespace karteno {
namespace {

// "~" and 16 hexadecimal digits.
constexpr qsizetype hashLength = 17;

// The units of one character that starts at text[i], and its length in
// UTF-16 units (2 for a pair).
struct CharacterSize {
    qsizetype units;
    qsizetype length;
};

CharacterSize characterAt(QStringView text, qsizetype i, NameUnits units)
{
    const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
    if (units == NameUnits::utf16Units)
        return {pair ? 2 : 1, pair ? 2 : 1};
    if (pair)
        return {4, 2};
    const char16_t unit = text[i].unicode();
    return {unit < 0x80 ? 1 : unit < 0x800 ? 2 : 3, 1};
}

} // namespace

qsizetype nameLength(QStringView name, NameUnits units)
{
    qsizetype length = 0;
    for (qsizetype i = 0; i < name.size();) {
        const CharacterSize character = characterAt(name, i, units);
        length += character.units;
        i += character.length;
    }
    return length;
}

QString temporaryFileName(const QString &fileName, qsizetype room, NameUnits units)
{
    const qsizetype marks = 1 + temporaryNameSuffix.size(); // ASCII: as many bytes as units
    if (marks + nameLength(fileName, units) <= room)
        return u'.' + fileName + temporaryNameSuffix;
    const qsizetype budget = room - marks - hashLength;
    if (budget < 0)
        return {};
    qsizetype used = 0;
    qsizetype end = 0;
    while (end < fileName.size()) {
        const CharacterSize character = characterAt(fileName, end, units);
        if (used + character.units > budget)
            break;
        used += character.units;
        end += character.length;
    }
    const QByteArray hash = QCryptographicHash::hash(fileName.toUtf8(), QCryptographicHash::Sha256).toHex();
    return u'.' + fileName.first(end) + u'~' + QString::fromLatin1(hash.first(hashLength - 1)) +
           temporaryNameSuffix;
}

} // namespace karteno
