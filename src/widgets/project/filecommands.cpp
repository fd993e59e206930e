#include "widgets/project/filecommands.h"

#include "core/app/session.h"
#include "core/project/projectfile.h"
#include "core/project/projectsession.h"
#include "core/project/recentfiles.h"
#include "core/refdata/textfile.h"
#include "widgets/common/messages.h"

#include <QFileDialog>
#include <QFileInfo>

namespace karteno {
namespace {

std::unique_ptr<ProjectFileDialogs> &installedDialogs()
{
    static std::unique_ptr<ProjectFileDialogs> dialogs = std::make_unique<QtProjectFileDialogs>();
    return dialogs;
}

ProjectFileDialogs &dialogs()
{
    return *installedDialogs();
}

std::optional<QString> askForFileName(QWidget *parent, bool forSaving, const QString &folder)
{
    QFileDialog dialog(parent);
    presetProjectFileDialog(dialog, forSaving, folder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

// Writes the project file, which is then the saved work and the first
// recent file; tells which characters were written as "?".
void writeAndTell(ProjectWindow &window, const QString &path)
{
    Session &session = window.session();
    const QList<char32_t> replaced =
        writeProjectFile(path, session.main, session.designCase, window.outerHeight());
    projectSaved(session, path);
    rememberRecentFile(path);
    window.refreshView();
    window.showStatus(projectSavedMessage(path));
    if (!replaced.isEmpty())
        showInformation(window.dialogParent(), replacedCharactersMessage(replaced));
}

void applyStateSize(ProjectWindow &window)
{
    if (window.session().main.size == WindowSize::Expanded)
        window.applyExpandedSize();
    else
        window.applyCompactSize();
}

} // namespace

void presetProjectFileDialog(QFileDialog &dialog, bool forSaving, const QString &folder)
{
    if (!folder.isEmpty())
        dialog.setDirectory(folder);
    dialog.setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile: the open dialog takes a name that does not exist too.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(projectFileFilter);
    dialog.setDefaultSuffix(forSaving ? projectFileSuffix : QString());
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !forSaving);
    dialog.selectFile(projectFileNameBox);
}

QString projectSavedMessage(const QString &path)
{
    return QStringLiteral("保存しました：%1").arg(QFileInfo(path).fileName());
}

std::optional<QString> QtProjectFileDialogs::openFileName(QWidget *parent, const QString &folder)
{
    return askForFileName(parent, false, folder);
}

std::optional<QString> QtProjectFileDialogs::saveFileName(QWidget *parent, const QString &folder)
{
    return askForFileName(parent, true, folder);
}

std::unique_ptr<ProjectFileDialogs> setProjectFileDialogs(std::unique_ptr<ProjectFileDialogs> replacement)
{
    if (!replacement)
        replacement = std::make_unique<QtProjectFileDialogs>();
    installedDialogs().swap(replacement);
    return replacement;
}

bool maySetWorkAside(ProjectWindow &window)
{
    Session &session = window.session();
    if (!projectModified(session))
        return true;
    switch (
        ask(window.dialogParent(), Question::saveChanges, saveChangesQuestion(projectDisplayName(session)))) {
    case Answer::discard: return true;
    case Answer::save: {
        bool saved = false;
        runGuarded(window.dialogParent(), [&] { saved = saveProject(window); });
        window.refreshView();
        return saved;
    }
    default: return false;
    }
}

void newProject(ProjectWindow &window)
{
    if (!maySetWorkAside(window))
        return;
    window.applyCompactSize();
    startNewProject(window.session());
    window.showStatus(QString());
}

void openProject(ProjectWindow &window)
{
    if (!maySetWorkAside(window))
        return;
    const QString folder = projectFolder(window.session());
    if (const std::optional<QString> path = dialogs().openFileName(window.dialogParent(), folder))
        openProjectFile(window, *path);
}

void openRecentFile(ProjectWindow &window, const QString &path)
{
    if (!maySetWorkAside(window))
        return;
    if (!QFileInfo::exists(path))
        forgetRecentFile(path);
    openProjectFile(window, path);
}

void openProjectFileAtStartUp(ProjectWindow &window, const QString &path)
{
    runGuarded(window.dialogParent(), [&] { openProjectFile(window, QFileInfo(path).absoluteFilePath()); });
    window.refreshView();
}

void openProjectFile(ProjectWindow &window, const QString &path)
{
    Session &session = window.session();
    // Reading line 4 runs the check box's click handling: turning the box on
    // shows the wheel load table, even when a later line fails.
    // What the status line said belongs to the work set aside.
    window.showStatus(QString());
    const bool wasChecked = session.main.wheelLoadFromTable;
    const auto showWheelLoadWindowIfTurnedOn = [&] {
        if (!wasChecked && session.main.wheelLoadFromTable) {
            window.refreshView();
            window.showWheelLoadWindow();
        }
    };
    try {
        readProjectFile(path, session.main, session.designCase);
    } catch (...) {
        showWheelLoadWindowIfTurnedOn();
        throw;
    }
    showWheelLoadWindowIfTurnedOn();
    applyStateSize(window);
    projectOpened(session, path);
    rememberRecentFile(path);
}

bool saveProject(ProjectWindow &window)
{
    Session &session = window.session();
    if (session.projectFileName.isEmpty())
        return saveProjectAs(window);
    writeAndTell(window, session.projectFileName);
    return true;
}

bool saveProjectAs(ProjectWindow &window)
{
    Session &session = window.session();
    const QString folder = projectFolder(session);
    session.projectFileName.clear();
    const std::optional<QString> path = dialogs().saveFileName(window.dialogParent(), folder);
    if (!path)
        return false;
    session.projectFileName = *path;
    writeAndTell(window, *path);
    return true;
}

} // namespace karteno
