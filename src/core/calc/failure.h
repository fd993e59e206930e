#pragma once

#include <QString>

#include <exception>

namespace karteno {

// An error that ends the command in which it happens. Its message is the text
// that the standard error box shows (or the CLI prints).
class Failure : public std::exception {
public:
    explicit Failure(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}

    const QString &message() const noexcept { return message_; }
    const char *what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// The text as it is when it has at most `longest` UTF-16 units, otherwise cut
// there (a surrogate pair stays whole) and ended with "…".
QString shortenedText(const QString &text, qsizetype longest);

// A text as a message quotes it: shortenedText to 200.
QString quotedText(const QString &text);

// "'%s' は浮動小数点数ではありません"
Failure notAFloat(const QString &text);
// "''%s'' は整数ではありません"
Failure notAnInteger(const QString &text);
// "リストのインデックスが範囲を超えています (%d)"
Failure listIndexOutOfRange(qsizetype index);

} // namespace karteno
