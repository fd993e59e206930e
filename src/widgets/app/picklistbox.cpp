#include "widgets/app/picklistbox.h"

#include "widgets/common/textroom.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace karteno {
namespace {

void markWholeName(QLineEdit *line)
{
    const int length = static_cast<int>(line->text().size());
    if (line->hasFocus())
        line->setSelection(length, -length);
    else
        line->setCursorPosition(0);
}

int firstEntryBeginningWith(const QStringList &items, const QString &typed)
{
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items.at(i).startsWith(typed, Qt::CaseInsensitive))
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace

PickListBox::PickListBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr); // the box completes by itself
    lineEdit()->installEventFilter(this);
    connect(lineEdit(), &QLineEdit::textEdited, this, &PickListBox::typed);
    // An entry picked by mouse, arrow keys or wheel: the pick, then the whole
    // name marked and shown from its start.
    connect(this, &QComboBox::activated, this, [this](int position) {
        if (position >= 0)
            emit entryPicked(position);
        markWholeName(lineEdit());
    });
}

void PickListBox::showPickList(const PickList &pick)
{
    shown_ = pick;
    const QSignalBlocker blocker(this);
    QStringList shownItems;
    for (int i = 0; i < count(); ++i)
        shownItems.append(itemText(i));
    if (shownItems != pick.items) {
        clear();
        addItems(pick.items);
        fitPickList(this);
    }
    bool changed = false;
    if (currentIndex() != pick.index) {
        setCurrentIndex(pick.index);
        changed = true;
    }
    if (currentText() != pick.text) {
        setEditText(pick.text);
        changed = true;
    }
    if (changed)
        lineEdit()->setCursorPosition(0); // a long name shows from its start
}

void PickListBox::typed(const QString &text)
{
    const bool typing = !deleting_;
    deleting_ = false;
    const int found = typing && !text.isEmpty() ? firstEntryBeginningWith(shown_.items, text) : -1;
    if (found >= 0) {
        completeTo(found, text);
        return;
    }
    // Text that begins no entry picks nothing; it stays as typed.
    const int before = shown_.index;
    const bool stillThePick = before >= 0 && before < shown_.items.size() && shown_.items.at(before) == text;
    const int cursor = lineEdit()->cursorPosition();
    emit textTyped(text, stillThePick ? before : -1);
    lineEdit()->setCursorPosition(cursor);
}

// Completes the typed beginning to the entry's name, marks the completed
// rest and picks the entry.
void PickListBox::completeTo(int position, const QString &typed)
{
    if (position != shown_.index)
        emit entryPicked(position);
    else
        emit textTyped(shown_.items.at(position), position);
    const QString name = shown_.items.at(position);
    QLineEdit *line = lineEdit();
    if (line->text() != name) {
        const QSignalBlocker blocker(line);
        line->setText(name);
    }
    line->setSelection(static_cast<int>(typed.size()), static_cast<int>(name.size() - typed.size()));
}

bool PickListBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true; // Enter neither adds nor picks an entry
        deleting_ = key == Qt::Key_Backspace || key == Qt::Key_Delete;
    }
    return QComboBox::eventFilter(watched, event);
}

} // namespace karteno
