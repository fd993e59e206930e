#include "core/app/startfolder.h"

#include "core/calc/failure.h"
#include "core/refdata/referencelists.h"
#include "core/refdata/regularfile.h"
#include "core/refdata/safefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>

#include <optional>

namespace karteno {
namespace {

bool holdsGirderFile(const QString &folder)
{
    return !folder.isEmpty() && QFileInfo(QDir(folder).filePath(cgfile)).isFile();
}

// Whether data/cg.txt is there as a name, whatever it names: a FIFO, a
// device, a folder, a socket, a link to nothing or a file that cannot be read
// are the current folder's own girder file all the same, which start-up then
// reports as one that cannot be opened.
bool namesGirderFile(const QString &folder)
{
    const QFileInfo girders(QDir(folder).filePath(cgfile));
    return !folder.isEmpty() && (girders.exists() || girders.isSymLink());
}

// Copies one file unless `target` exists; returns the failure's message.
std::optional<QString> copyIfMissing(const QString &source, const QString &target)
{
    const QFileInfo targetInfo(target);
    if (targetInfo.exists() || targetInfo.isSymLink())
        return std::nullopt;
    const QString folder = targetInfo.absolutePath();
    if (!QDir().mkpath(folder))
        return QStringLiteral("フォルダ %1 を作成できません。").arg(QDir::toNativeSeparators(folder));
    try {
        // The largest delivered files are the help page's pictures.
        const QByteArray bytes = readRegularFile(source, QDir::toNativeSeparators(source), helpPictureLimit);
        writeFileBytes(target, QDir::toNativeSeparators(target), bytes);
    } catch (const Failure &failure) {
        return failure.message();
    }
    return std::nullopt;
}

} // namespace

void identifyProgram()
{
    QCoreApplication::setApplicationName(programName);
    QCoreApplication::setApplicationVersion(QStringLiteral(KARTENO_VERSION));
}

QString deliveredFolder(const QString &programFolder)
{
    const QDir program(programFolder);
    for (const QString &candidate :
         {QDir::cleanPath(program.absoluteFilePath(QStringLiteral("../share/karteno"))),
          program.absolutePath()})
        if (holdsGirderFile(candidate))
            return candidate;
    return {};
}

QStringList copyMissingFiles(const QString &from, const QString &to)
{
    QStringList messages;
    const QDir source(from);
    const QDir target(to);
    for (const QString &subfolder : deliveredSubfolders) {
        QDirIterator files(source.filePath(subfolder), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString relative = source.relativeFilePath(files.next());
            if (const auto message = copyIfMissing(source.filePath(relative), target.filePath(relative)))
                messages.append(*message);
        }
    }
    return messages;
}

StartFolder chooseStartFolder(const QString &currentFolder, const QString &userFolder,
                              const QString &delivered)
{
    if (namesGirderFile(currentFolder))
        return {currentFolder, {}};
    if (userFolder.isEmpty())
        return {currentFolder,
                {QStringLiteral("利用者ごとのフォルダが定まらないため、現在のフォルダ %1 から始めます。")
                     .arg(QDir::toNativeSeparators(currentFolder))}};
    StartFolder start{userFolder, {}};
    if (delivered.isEmpty()) {
        if (!holdsGirderFile(userFolder))
            start.messages.append(
                QStringLiteral(
                    "配布された参照ファイルが見つからないため、%1 に data と help をコピーできません。")
                    .arg(QDir::toNativeSeparators(userFolder)));
    } else if (!QDir().mkpath(userFolder)) {
        start.messages.append(
            QStringLiteral("フォルダ %1 を作成できません。").arg(QDir::toNativeSeparators(userFolder)));
    } else if (QStringList failures = copyMissingFiles(delivered, userFolder); !failures.isEmpty()) {
        // One box for the whole copy, however many files it could not write.
        failures.removeDuplicates();
        start.messages.append(failures.join(u'\n'));
    }
    return start;
}

QString userFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

StartFolder startFolderOfThisRun()
{
    return chooseStartFolder(QDir::currentPath(), userFolder(),
                             deliveredFolder(QCoreApplication::applicationDirPath()));
}

} // namespace karteno
