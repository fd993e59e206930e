#include "common/messages.h"

#include "calc/failure.h"

#include <QMessageBox>

#include <exception>

namespace karteno {
namespace {

MessageHandler &currentHandler()
{
    static MessageHandler handler;
    return handler;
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
    box.exec();
}

} // namespace

MessageHandler setMessageHandler(MessageHandler handler)
{
    MessageHandler previous = std::move(currentHandler());
    currentHandler() = std::move(handler);
    return previous;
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
