#pragma once

#include "core/report/resultsmatch.h"

#include <QString>

#include <functional>
#include <memory>

class QMessageBox;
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

// The questions of the main window, and the answers their buttons give.
enum class Question {
    // Unsaved work before New, Open or closing: the standard box with
    // 保存 / 保存しない / キャンセル.
    saveChanges,
    // 印刷 with results that are not current: 計算してから出力 / キャンセル.
    calculateFirst,
    // The sheet to a file that exists: 置き換える / キャンセル.
    replaceFile,
};
enum class Answer { save, discard, calculate, replace, cancel };

// Where questions go. The program shows them as modal boxes; tests put an
// answering function in their place.
using QuestionHandler = std::function<Answer(QWidget *parent, Question question, const QString &text)>;

// Replaces the handler; returns the previous one. An empty handler restores
// the boxes.
QuestionHandler setQuestionHandler(QuestionHandler handler);

// Asks, and returns the answer (cancel when the box is closed).
Answer ask(QWidget *parent, Question question, const QString &text);

// The box that asks, with its buttons, not yet shown (exec() answers it).
std::unique_ptr<QMessageBox> questionBox(QWidget *parent, Question question, const QString &text);
// The answer of the button that closed the box (cancel when none did).
Answer answerOf(Question question, const QMessageBox &box);

// The texts of the questions; the one before printing says why the sheet's
// results are not current (never `current`).
QString saveChangesQuestion(const QString &projectName);
QString calculateFirstQuestion(SheetResults results);
QString replaceFileQuestion(const QString &path);

// Runs a handler's body; a Failure (or any other exception) that it does not
// catch itself is shown in the standard error box and the program goes on.
void runGuarded(QWidget *parent, const std::function<void()> &body);

} // namespace karteno
