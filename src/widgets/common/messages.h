#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace karteno {

enum class MessageKind { Information, Error };

// Where message boxes go. The program shows them as modal boxes; tests put a
// recorder in their place so that no person has to answer them.
using MessageHandler = std::function<void(QWidget *parent, MessageKind kind, const QString &text)>;

// Replaces the handler; returns the previous one. An empty handler restores
// the message boxes.
MessageHandler setMessageHandler(MessageHandler handler);

// The information box (a failed Calculate, characters saved as "?"):
// caption "情報", one OK button.
void showInformation(QWidget *parent, const QString &text);

// The standard error box: the message, an error icon, one OK button.
void showError(QWidget *parent, const QString &text);

// Runs a handler's body; a Failure (or any other exception) that it does not
// catch itself is shown in the standard error box and the program goes on.
void runGuarded(QWidget *parent, const std::function<void()> &body);

} // namespace karteno
