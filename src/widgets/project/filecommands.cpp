#include "project/filecommands.h"

#include "app/session.h"
#include "common/messages.h"
#include "project/projectfile.h"
#include "refdata/textfile.h"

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

std::optional<QString> askForFileName(QWidget *parent, bool forSaving)
{
    QFileDialog dialog(parent);
    presetProjectFileDialog(dialog, forSaving);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

// Writes the project file; tells which characters were written as "?".
void writeAndTell(ProjectWindow &window, const QString &path)
{
    const Session &session = window.session();
    const QList<char32_t> replaced =
        writeProjectFile(path, session.main, session.designCase, window.outerHeight());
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

void presetProjectFileDialog(QFileDialog &dialog, bool forSaving)
{
    dialog.setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile: the open dialog takes a name that does not exist too.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(projectFileFilter);
    dialog.setDefaultSuffix(QString());
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.selectFile(projectFileNameBox);
}

std::optional<QString> QtProjectFileDialogs::openFileName(QWidget *parent)
{
    return askForFileName(parent, false);
}

std::optional<QString> QtProjectFileDialogs::saveFileName(QWidget *parent)
{
    return askForFileName(parent, true);
}

std::unique_ptr<ProjectFileDialogs> setProjectFileDialogs(std::unique_ptr<ProjectFileDialogs> replacement)
{
    if (!replacement)
        replacement = std::make_unique<QtProjectFileDialogs>();
    installedDialogs().swap(replacement);
    return replacement;
}

void NewActionExecute(ProjectWindow &window)
{
    window.applyCompactSize();
    resetInputs(window.session().main);
}

void OpenActionExecute(ProjectWindow &window)
{
    if (const std::optional<QString> path = dialogs().openFileName(window.dialogParent()))
        openProjectFile(window, *path);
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
    const bool wasChecked = session.main.checkBox1;
    const auto showWheelLoadWindowIfTurnedOn = [&] {
        if (!wasChecked && session.main.checkBox1) {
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
    session.projectFileName = path;
}

void SaveActionExecute(ProjectWindow &window)
{
    Session &session = window.session();
    if (session.projectFileName.isEmpty()) {
        SaveAsActionExecute(window);
        return;
    }
    writeAndTell(window, session.projectFileName);
}

void SaveAsActionExecute(ProjectWindow &window)
{
    Session &session = window.session();
    session.projectFileName.clear();
    const std::optional<QString> path = dialogs().saveFileName(window.dialogParent());
    if (!path)
        return;
    session.projectFileName = *path;
    writeAndTell(window, *path);
}

} // namespace karteno
