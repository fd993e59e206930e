#pragma once

#include <QString>
#include <QStringList>

class QSettings;

namespace karteno {

// The file menu's 最近使ったファイル: the project files last opened or saved,
// the latest first, each once, at most eight, kept in the user's settings so
// that they outlive the run.
inline constexpr qsizetype recentFileLimit = 8;

// The list with the path (made absolute) in front, once, cut to the limit.
QStringList withRecentFile(const QStringList &files, const QString &path);

// The list without the path.
QStringList withoutRecentFile(const QStringList &files, const QString &path);

// The list as the settings keep it: empty names and repeats dropped, cut to
// the limit (the settings file may have been edited by hand).
QStringList readRecentFiles(const QSettings &settings);
void writeRecentFiles(QSettings &settings, const QStringList &files);

// The same in the user's own settings of the program
// ($XDG_CONFIG_HOME/karteno/karteno.conf).
QStringList loadRecentFiles();
// Puts the path in front of the list in the user's settings; the list is
// read afresh first, so that two running programs do not undo each other.
void rememberRecentFile(const QString &path);
void forgetRecentFile(const QString &path);

} // namespace karteno
