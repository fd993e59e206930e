#include "core/refdata/filekind.h"
#include "core/refdata/safefile.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace karteno {
namespace {

// A name that Windows takes for a device in every folder: the device's name,
// in any case, maybe with an extension and trailing spaces or dots.
bool isReservedDeviceName(const QString &path)
{
    static const QRegularExpression reserved(
        QStringLiteral(R"(^(CON|PRN|AUX|NUL|CONIN\$|CONOUT\$|COM[1-9¹²³]|LPT[1-9¹²³])(\..*)?[ .]*$)"),
        QRegularExpression::CaseInsensitiveOption);
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    QString name = path.sliced(cut + 1);
    if (cut < 0 && name.size() > 2 && name[1] == u':')
        name = name.sliced(2); // "NUL" on a drive: "C:NUL"
    return reserved.match(name).hasMatch();
}

// \\.\PIPE\name, \\.\COM10 and the like.
bool isDevicePath(const QString &path)
{
    return path.startsWith(QStringLiteral("\\\\.\\")) || path.startsWith(QStringLiteral("//./"));
}

} // namespace

FileKind fileKindOf(const QString &path)
{
    if (isDevicePath(path) || isReservedDeviceName(path))
        return FileKind::DeviceOrFifo;
    const QFileInfo info(path);
    if (!info.exists())
        return FileKind::Missing;
    return info.isFile() ? FileKind::Regular : FileKind::Other;
}

void ignoreFileSizeSignal() {}

} // namespace karteno
