#include "widgets/common/messages.h"

#include "core/calc/failure.h"

#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <exception>

namespace karteno {
namespace {

MessageHandler &currentHandler()
{
    static MessageHandler handler;
    return handler;
}

QuestionHandler &currentQuestionHandler()
{
    static QuestionHandler handler;
    return handler;
}

// A message box wraps its text at a width of its own (about 500 pixels), in
// the middle of a value ("l=20 | m"): its lines stay whole up to most of the
// screen's width.
void keepLinesWhole(QMessageBox &box, const QString &text)
{
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return;
    int longest = 0;
    for (const QString &line : text.split(u'\n'))
        longest = std::max(longest, label->fontMetrics().horizontalAdvance(line));
    const QScreen *screen = box.screen();
    const int room = screen ? screen->availableGeometry().width() * 3 / 4 : longest;
    label->setMinimumWidth(std::min(longest + 2, room));
}

void showBox(QWidget *parent, MessageKind kind, const QString &text)
{
    if (const MessageHandler &handler = currentHandler()) {
        handler(parent, kind, text);
        return;
    }
    const bool information = kind == MessageKind::Information;
    QMessageBox box(information ? QMessageBox::Information : QMessageBox::Critical,
                    information ? QStringLiteral("情報") : QStringLiteral("エラー"), text,
                    QMessageBox::NoButton, parent);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    keepLinesWhole(box, text);
    box.exec();
}

} // namespace

MessageHandler setMessageHandler(MessageHandler handler)
{
    MessageHandler previous = std::move(currentHandler());
    currentHandler() = std::move(handler);
    return previous;
}

QuestionHandler setQuestionHandler(QuestionHandler handler)
{
    QuestionHandler previous = std::move(currentQuestionHandler());
    currentQuestionHandler() = std::move(handler);
    return previous;
}

QString saveChangesQuestion(const QString &projectName)
{
    return QStringLiteral("%1 への変更を保存しますか？").arg(projectName);
}

QString calculateFirstQuestion(SheetResults results)
{
    const QString why = results == SheetResults::notCalculated ? QStringLiteral("まだ計算されていません。")
                        : results == SheetResults::calculateFailed
                            ? QStringLiteral("計算できなかったため、計算結果が入力と合っていません。")
                            : QStringLiteral("入力が変わったため、計算結果が入力と合っていません。");
    return why + QStringLiteral("\n計算してから出力しますか？");
}

QString replaceFileQuestion(const QString &path)
{
    return QStringLiteral("%1 はすでにあります。\n置き換えますか？").arg(QDir::toNativeSeparators(path));
}

std::unique_ptr<QMessageBox> questionBox(QWidget *parent, Question question, const QString &text)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(QStringLiteral("カルテノ"));
    box->setText(text);
    if (question == Question::saveChanges) {
        // The standard box, its buttons in the platform's order; Qt's
        // translation calls the discarding button 変更を破棄.
        box->setIcon(QMessageBox::Warning);
        box->setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        box->button(QMessageBox::Save)->setText(QStringLiteral("保存"));
        box->button(QMessageBox::Discard)->setText(QStringLiteral("保存しない"));
        box->button(QMessageBox::Cancel)->setText(QStringLiteral("キャンセル"));
        box->setDefaultButton(QMessageBox::Save);
        box->setEscapeButton(QMessageBox::Cancel);
    } else {
        // Replacing a file is no default: Enter keeps it.
        const bool replacing = question == Question::replaceFile;
        box->setIcon(replacing ? QMessageBox::Warning : QMessageBox::Question);
        QPushButton *accept =
            box->addButton(replacing ? QStringLiteral("置き換える") : QStringLiteral("計算してから出力"),
                           QMessageBox::AcceptRole);
        QPushButton *cancel = box->addButton(QStringLiteral("キャンセル"), QMessageBox::RejectRole);
        box->setDefaultButton(replacing ? cancel : accept);
        box->setEscapeButton(cancel);
    }
    return box;
}

Answer answerOf(Question question, const QMessageBox &box)
{
    QAbstractButton *clicked = box.clickedButton();
    if (!clicked)
        return Answer::cancel;
    switch (box.buttonRole(clicked)) {
    case QMessageBox::AcceptRole:
        switch (question) {
        case Question::saveChanges: return Answer::save;
        case Question::calculateFirst: return Answer::calculate;
        case Question::replaceFile: return Answer::replace;
        }
        return Answer::cancel;
    case QMessageBox::DestructiveRole: return Answer::discard;
    default: return Answer::cancel;
    }
}

Answer ask(QWidget *parent, Question question, const QString &text)
{
    if (const QuestionHandler &handler = currentQuestionHandler())
        return handler(parent, question, text);
    const std::unique_ptr<QMessageBox> box = questionBox(parent, question, text);
    box->exec();
    return answerOf(question, *box);
}

void showInformation(QWidget *parent, const QString &text)
{
    showBox(parent, MessageKind::Information, text);
}

void showError(QWidget *parent, const QString &text)
{
    showBox(parent, MessageKind::Error, text);
}

void runGuarded(QWidget *parent, const std::function<void()> &body)
{
    try {
        body();
    } catch (const Failure &failure) {
        showError(parent, failure.message());
    } catch (const std::exception &error) {
        showError(parent, QString::fromLocal8Bit(error.what()));
    }
}

} // namespace karteno
