#include "core/refdata/referencelists.h"

#include "core/calc/failure.h"
#include "core/refdata/textfile.h"

#include <QDir>
#include <QFileInfo>

namespace karteno {

QString referencePath(const QString &startDirectory, const QString &relativePath)
{
    const QDir start(startDirectory);
    if (!QFileInfo(startDirectory).isDir())
        throw Failure(QStringLiteral("入出力エラー: フォルダ %1 に入れません").arg(startDirectory));
    return start.filePath(relativePath);
}

std::optional<QString> loadReferenceLists(const QString &startDirectory, ReferenceLists &lists)
{
    try {
        reloadList(startDirectory, cgfile, lists.girderList);
        reloadList(startDirectory, rrfile, lists.railList);
        reloadList(startDirectory, tefile, lists.coefficientList);
    } catch (const Failure &failure) {
        return failure.message();
    }
    return std::nullopt;
}

void reloadList(const QString &startDirectory, const QString &relativePath, QStringList &list)
{
    const QString path = referencePath(startDirectory, relativePath);
    list.clear();
    list = readTextFileLines(path, QDir::toNativeSeparators(relativePath));
}

void writeList(const QString &startDirectory, const QString &relativePath, const QStringList &list)
{
    writeTextFileLines(referencePath(startDirectory, relativePath), QDir::toNativeSeparators(relativePath),
                       list);
}

} // namespace karteno
