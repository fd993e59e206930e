#pragma once

#include <QString>
#include <QStringList>

namespace karteno {

// The program's name for the desktop: the per-user folder is named after it.
inline const QString programName = QStringLiteral("karteno");

// Gives the application object the program's name and version, which the
// per-user folder and the --version texts take. Both programs call it right
// after creating their application object.
void identifyProgram();

// The start directory of a run and what went wrong on the way to it.
struct StartFolder {
    QString path;         // the start directory
    QStringList messages; // for the standard error box (or standard error), in order
};

// The folders under a start directory that the program reads, delivered with
// it and copied into the per-user folder.
inline const QStringList deliveredSubfolders{QStringLiteral("data"), QStringLiteral("help")};

// The folder that holds the delivered data/ and help/, found from the folder
// of the program file: ../share/karteno for an installed program (bin/ beside
// share/, wherever the tree lies), else the program's own folder, where the
// build puts copies beside the built program. Empty when neither holds
// data/cg.txt.
QString deliveredFolder(const QString &programFolder);

// Copies every file under data/ and help/ of `from` that `to` does not hold
// yet, creating folders as needed. A file that is there already, whatever it
// holds, is never replaced: the data editor's changes are the user's. The
// copies are written as the user's own files (writable, whatever the
// delivered files' modes). Returns one message per failure; the other files
// are still copied.
QStringList copyMissingFiles(const QString &from, const QString &to);

// The start directory of a run:
// - the current folder when it holds data/cg.txt (a project folder with its
//   own reference files), as a name of whatever kind: one that is no regular
//   file or cannot be read is reported by start-up as a file that cannot be
//   opened, and the program does not start from elsewhere in silence;
// - otherwise the per-user folder, first given the delivered files it lacks
//   (none when `delivered` is empty). It is the start directory even when
//   the copy fails: the failure is in the messages, and start-up then reports
//   the reference files it cannot read.
StartFolder chooseStartFolder(const QString &currentFolder, const QString &userFolder,
                              const QString &delivered);

// The per-user folder: QStandardPaths::AppDataLocation, ~/.local/share/karteno
// (or $XDG_DATA_HOME/karteno). Empty when the system names no home.
QString userFolder();

// chooseStartFolder for this process: its current folder, the per-user folder
// and the delivered files beside the program file.
StartFolder startFolderOfThisRun();

} // namespace karteno
