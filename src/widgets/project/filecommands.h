#pragma once

#include <QString>

#include <memory>
#include <optional>

class QFileDialog;
class QWidget;

namespace karteno {

struct Session;

// What the file commands need of the main window (the main window is one):
// the session it shows, a parent for dialogs and boxes, and its view.
class ProjectWindow {
public:
    virtual Session &session() = 0;
    virtual QWidget *dialogParent() = 0;
    virtual void refreshView() = 0;
    virtual void applyCompactSize() = 0;
    virtual void applyExpandedSize() = 0;
    // The outer height, frame and caption included (a project file's last line).
    virtual int outerHeight() const = 0;
    virtual void showWheelLoadWindow() = 0;
    // The status line below the window (empty: nothing).
    virtual void showStatus(const QString &text) = 0;

protected:
    ~ProjectWindow() = default;
};

// The file menu's project commands on the main window. Each lets its failure
// reach the standard error box (the window's handlers run them guarded).
//   New: after the question about unsaved work, the compact size and a new
//     project: empty inputs and result fields, no picks, the check box off,
//     no project file, an empty status line. The design case stays.
//   Open: after the question, the open dialog, then the file read into the
//     window, which takes the size its height line asks for; the path
//     becomes the current file and the first of the recent files. The status
//     line is emptied before the file is read.
//   Save: writes the current file, or runs Save As when there is none, and
//     says so in the status line ("保存しました：第1工場.ktn"). When
//     characters that code page 932 cannot hold were written as "?", an
//     information box names them.
//   Save As: no current file, the save dialog, then the chosen path becomes
//     the current file and is written.
// The dialogs open in the current project's folder. Save and Save As tell
// whether the file was written (false: the dialog was cancelled).
void newProject(ProjectWindow &window);
void openProject(ProjectWindow &window);
bool saveProject(ProjectWindow &window);
bool saveProjectAs(ProjectWindow &window);

// Before the work is set aside (New, Open, closing the window): with unsaved
// changes, asks 保存 / 保存しない / キャンセル. Save saves (Save As for a
// project without file); a failure is shown in the standard error box.
// True when the work may go: it was unmodified, saved or discarded; false
// when the question or the Save As dialog was cancelled or saving failed.
bool maySetWorkAside(ProjectWindow &window);

// A file of 最近使ったファイル: Open's steps on it after the question. A file
// that no longer exists leaves the list, with Open's error.
void openRecentFile(ProjectWindow &window, const QString &path);

// Open's steps after its dialog: the file read into the window, the size its
// height line asks for, the path as the current file and the first recent
// file, nothing modified. Throws Failure.
void openProjectFile(ProjectWindow &window, const QString &path);

// The project file named on the command line, after start-up: Open's steps
// on its absolute path, a failure shown in the standard error box as Open
// shows it, then the window refreshed, as the menu command does.
void openProjectFileAtStartUp(ProjectWindow &window, const QString &path);

// How the file dialogs are preset before each use: the file-name box shows
// "*.ktn" and the one filter lists project files. The save dialog adds
// ".ktn" to a name typed without an extension and asks before it replaces
// an existing file; the open dialog takes a name as typed.
inline const QString projectFileNameBox = QStringLiteral("*.ktn");
inline const QString projectFileFilter = QStringLiteral("カルテノ (*.ktn)");
inline const QString projectFileSuffix = QStringLiteral("ktn");

// The status line after a project file was written: "保存しました：第1工場.ktn".
QString projectSavedMessage(const QString &path);

// Where the file commands get their file names from. The program shows Qt's
// file dialogs; tests put an answering implementation in their place.
class ProjectFileDialogs {
public:
    virtual ~ProjectFileDialogs() = default;
    // The chosen path, or nothing when the dialog was cancelled; the dialog
    // opens in `folder`. The open dialog accepts a name that does not exist.
    virtual std::optional<QString> openFileName(QWidget *parent, const QString &folder) = 0;
    // The chosen path, or nothing when cancelled: a name typed without an
    // extension has ".ktn", and an existing file was confirmed.
    virtual std::optional<QString> saveFileName(QWidget *parent, const QString &folder) = 0;
};

// Qt's file dialogs, preset as above.
class QtProjectFileDialogs : public ProjectFileDialogs {
public:
    std::optional<QString> openFileName(QWidget *parent, const QString &folder) override;
    std::optional<QString> saveFileName(QWidget *parent, const QString &folder) override;
};

// Presets a dialog for Open (`forSaving` false) or for Save As, in the folder.
void presetProjectFileDialog(QFileDialog &dialog, bool forSaving, const QString &folder = QString());

// Replaces the dialogs the commands use; returns the previous ones. A null
// pointer puts Qt's dialogs back.
std::unique_ptr<ProjectFileDialogs> setProjectFileDialogs(std::unique_ptr<ProjectFileDialogs> dialogs);

} // namespace karteno
