#include "project/filecommands.h"

#include "app/messages.h"
#include "app/tform1.h"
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
void writeAndTell(TForm1 &form1, const QString &path)
{
    const Session &session = form1.session();
    const QList<char32_t> replaced =
        writeProjectFile(path, session.main, session.designCase, form1.outerHeight());
    if (!replaced.isEmpty())
        showInformation(&form1, replacedCharactersMessage(replaced));
}

void applyStateSize(TForm1 &form1)
{
    if (form1.session().main.size == WindowSize::Expanded)
        form1.applyExpandedSize();
    else
        form1.applyCompactSize();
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

void NewActionExecute(TForm1 &form1)
{
    form1.applyCompactSize();
    resetInputs(form1.session().main);
}

void OpenActionExecute(TForm1 &form1)
{
    if (const std::optional<QString> path = dialogs().openFileName(&form1))
        openProjectFile(form1, *path);
}

void openProjectFileAtStartUp(TForm1 &form1, const QString &path)
{
    runGuarded(&form1, [&] { openProjectFile(form1, QFileInfo(path).absoluteFilePath()); });
    form1.refreshView();
}

void openProjectFile(TForm1 &form1, const QString &path)
{
    Session &session = form1.session();
    // Reading line 4 runs the check box's click handling: turning the box on
    // shows the wheel load table, even when a later line fails.
    const bool wasChecked = session.main.checkBox1;
    const auto showWheelLoadWindowIfTurnedOn = [&] {
        if (!wasChecked && session.main.checkBox1) {
            form1.refreshView();
            form1.showWheelLoadWindow();
        }
    };
    try {
        readProjectFile(path, session.main, session.designCase);
    } catch (...) {
        showWheelLoadWindowIfTurnedOn();
        throw;
    }
    showWheelLoadWindowIfTurnedOn();
    applyStateSize(form1);
    session.projectFileName = path;
}

void SaveActionExecute(TForm1 &form1)
{
    Session &session = form1.session();
    if (session.projectFileName.isEmpty()) {
        SaveAsActionExecute(form1);
        return;
    }
    writeAndTell(form1, session.projectFileName);
}

void SaveAsActionExecute(TForm1 &form1)
{
    Session &session = form1.session();
    session.projectFileName.clear();
    const std::optional<QString> path = dialogs().saveFileName(&form1);
    if (!path)
        return;
    session.projectFileName = *path;
    writeAndTell(form1, *path);
}

} // namespace karteno
