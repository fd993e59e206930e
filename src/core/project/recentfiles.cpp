#include "core/project/recentfiles.h"

#include "core/app/startfolder.h"

#include <QFileInfo>
#include <QSettings>

namespace karteno {
namespace {

const QString recentFilesKey = QStringLiteral("recentFiles");

QString absolute(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

QSettings userSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, programName, programName);
}

QStringList cleaned(const QStringList &files)
{
    QStringList kept;
    for (const QString &file : files) {
        if (!file.isEmpty() && !kept.contains(file) && kept.size() < recentFileLimit)
            kept.append(file);
    }
    return kept;
}

} // namespace

QStringList withRecentFile(const QStringList &files, const QString &path)
{
    return cleaned(QStringList{absolute(path)} + files);
}

QStringList withoutRecentFile(const QStringList &files, const QString &path)
{
    QStringList kept = files;
    kept.removeAll(absolute(path));
    return kept;
}

QStringList readRecentFiles(const QSettings &settings)
{
    return cleaned(settings.value(recentFilesKey).toStringList());
}

void writeRecentFiles(QSettings &settings, const QStringList &files)
{
    settings.setValue(recentFilesKey, cleaned(files));
    settings.sync();
}

QStringList loadRecentFiles()
{
    return readRecentFiles(userSettings());
}

void rememberRecentFile(const QString &path)
{
    QSettings settings = userSettings();
    writeRecentFiles(settings, withRecentFile(readRecentFiles(settings), path));
}

void forgetRecentFile(const QString &path)
{
    QSettings settings = userSettings();
    writeRecentFiles(settings, withoutRecentFile(readRecentFiles(settings), path));
}

} // namespace karteno
