#include "widgets/app/windowstatetext.h"

#include "core/calc/fieldnames.h"
#include "widgets/app/mainwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>

namespace karteno {
namespace {

QString line(const QString &name, const QString &value)
{
    return name + u'=' + value + u'\n';
}

QString pickListLines(MainWindow &mainWindow, const QString &name)
{
    const auto *box = mainWindow.findChild<QComboBox *>(name);
    if (!box)
        return line(name, QStringLiteral("missing"));
    return line(name + QStringLiteral(".index"), QString::number(box->currentIndex())) +
           line(name + QStringLiteral(".count"), QString::number(box->count())) +
           line(name + QStringLiteral(".text"), box->currentText());
}

} // namespace

QString windowStateText(MainWindow &mainWindow)
{
    const Session &session = mainWindow.session();
    QString text =
        line(QStringLiteral("start_directory"), QDir::toNativeSeparators(session.startDirectory)) +
        line(QStringLiteral("project_file"), QDir::toNativeSeparators(session.projectFileName)) +
        line(QStringLiteral("size"), session.main.size == WindowSize::Expanded ? QStringLiteral("expanded")
                                                                               : QStringLiteral("compact"));
    for (const Input field : allInputs) {
        const QString name = controlName(field);
        const auto *edit = mainWindow.findChild<QLineEdit *>(name);
        text += line(name, edit ? edit->text() : QStringLiteral("missing"));
    }
    text += pickListLines(mainWindow, controlName(FieldRef::girderList())) +
            pickListLines(mainWindow, controlName(FieldRef::railList()));
    const QString checkBoxName = controlName(FieldRef::tableBox());
    const auto *checkBox = mainWindow.findChild<QCheckBox *>(checkBoxName);
    text += line(checkBoxName, !checkBox               ? QStringLiteral("missing")
                               : checkBox->isChecked() ? QStringLiteral("on")
                                                       : QStringLiteral("off"));
    return text;
}

} // namespace karteno
