#pragma once

#include "core/calc/mainstate.h"

#include <QComboBox>

namespace karteno {

// A pick list of the main window (the girder and the rail list): a drop-down
// box with an editable text that completes what is typed. Typing the
// beginning of an entry's name (in any case) completes the name, marks the
// completed rest and picks the entry; a text that begins no entry picks
// nothing and stays as typed; Backspace and Delete never complete. Enter
// neither adds nor picks an entry. An entry picked from the dropped list,
// with the arrow keys or the wheel is shown whole, marked, from its start.
//
// The box is a view: it shows a PickList of the state and tells what the
// user did by its signals; the state's owner changes the state and shows it
// again before the signal returns.
class PickListBox : public QComboBox {
    Q_OBJECT
public:
    explicit PickListBox(QWidget *parent);

    // Shows the entries, the picked one and the text of a pick list; a text
    // that changed shows from its start. Emits nothing. Typing completes to
    // the entries shown here.
    void showPickList(const PickList &pick);

signals:
    // The user picked the entry at `position`: from the list, or by typing
    // the beginning of its name when another entry was picked.
    void entryPicked(int position);
    // The user typed `text` (completed to the name of the entry at `position`
    // when it was already the picked one); `position` is the entry the text
    // stands for, -1 for none.
    void textTyped(const QString &text, int position);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void typed(const QString &text);
    void completeTo(int position, const QString &typed);

    PickList shown_;
    // The last key pressed in the text was Backspace or Delete.
    bool deleting_ = false;
};

} // namespace karteno
