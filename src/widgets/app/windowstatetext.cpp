#include "app/windowstatetext.h"

#include "app/tform1.h"
#include "calc/fieldnames.h"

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

QString pickListLines(TForm1 &form1, const QString &name)
{
    const auto *box = form1.findChild<QComboBox *>(name);
    if (!box)
        return line(name, QStringLiteral("missing"));
    return line(name + QStringLiteral(".index"), QString::number(box->currentIndex())) +
           line(name + QStringLiteral(".count"), QString::number(box->count())) +
           line(name + QStringLiteral(".text"), box->currentText());
}

} // namespace

QString windowStateText(TForm1 &form1)
{
    const Session &session = form1.session();
    QString text =
        line(QStringLiteral("start_directory"), QDir::toNativeSeparators(session.startDirectory)) +
        line(QStringLiteral("project_file"), QDir::toNativeSeparators(session.projectFileName)) +
        line(QStringLiteral("size"), session.main.size == WindowSize::Expanded ? QStringLiteral("expanded")
                                                                               : QStringLiteral("compact"));
    for (const Input field : allInputs) {
        const QString name = controlName(field);
        const auto *edit = form1.findChild<QLineEdit *>(name);
        text += line(name, edit ? edit->text() : QStringLiteral("missing"));
    }
    text += pickListLines(form1, controlName(FieldRef::girderList())) +
            pickListLines(form1, controlName(FieldRef::railList()));
    const QString checkBoxName = controlName(FieldRef::tableBox());
    const auto *checkBox = form1.findChild<QCheckBox *>(checkBoxName);
    text += line(checkBoxName, !checkBox               ? QStringLiteral("missing")
                               : checkBox->isChecked() ? QStringLiteral("on")
                                                       : QStringLiteral("off"));
    return text;
}

} // namespace karteno
