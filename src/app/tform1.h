#pragma once

#include "app/session.h"

#include <QPointer>
#include <QWidget>

namespace karteno {

// The main window. It is a view of session.main: every engine call changes
// the session, then refreshView() puts the state back into the controls.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(Session &session, QWidget *parent = nullptr);

    Session &session() { return session_; }

    // Puts the session's state into every control (texts, pick lists, check
    // box, visibility, size).
    void refreshView();

    // The data editor, the crane self-weight table and the maximum wheel
    // load table, created hidden after the main window.
    void setSecondaryWindows(QWidget *form2, QWidget *form3, QWidget *form4);

private:
    Session &session_;
    QPointer<QWidget> form2_;
    QPointer<QWidget> form3_;
    QPointer<QWidget> form4_;
};

} // namespace karteno
