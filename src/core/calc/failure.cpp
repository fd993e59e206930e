#include "calc/failure.h"

namespace karteno {

Failure notAFloat(const QString &text)
{
    return Failure(QStringLiteral("'%1' は浮動小数点数ではありません").arg(text));
}

Failure notAnInteger(const QString &text)
{
    return Failure(QStringLiteral("''%1'' は整数ではありません").arg(text));
}

Failure listIndexOutOfRange(qsizetype index)
{
    return Failure(QStringLiteral("リストのインデックスが範囲を超えています (%1)").arg(index));
}

} // namespace karteno
