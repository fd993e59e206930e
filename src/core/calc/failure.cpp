#include "core/calc/failure.h"

namespace karteno {

QString shortenedText(const QString &text, qsizetype longest)
{
    if (text.size() <= longest)
        return text;
    const qsizetype kept = text[longest - 1].isHighSurrogate() ? longest - 1 : longest;
    return text.left(kept) + u'…';
}

QString quotedText(const QString &text)
{
    return shortenedText(text, 200);
}

Failure notAFloat(const QString &text)
{
    return Failure(QStringLiteral("'%1' は浮動小数点数ではありません").arg(quotedText(text)));
}

Failure notAnInteger(const QString &text)
{
    return Failure(QStringLiteral("''%1'' は整数ではありません").arg(quotedText(text)));
}

Failure listIndexOutOfRange(qsizetype index)
{
    return Failure(QStringLiteral("リストのインデックスが範囲を超えています (%1)").arg(index));
}

} // namespace karteno
