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

// The first line of a message about the inputs: a field left empty (and,
// as the program has always said, any failure of Calculate that is not about
// a value the calculation cannot take), or a value it cannot take.
inline const QString missingInputHeading = QStringLiteral("未記入のものがあります");
inline const QString wrongInputHeading = QStringLiteral("入力に誤りがあります");

// A message about the inputs in its two lines: the heading (one of the two
// above) and the text that names the field, the reason and the values,
//   入力に誤りがあります
//   フックの寄り b：クレーンスパン l の半分を超えています（b=15 m、l=20 m）
struct InputMessage {
    QString heading;
    QString text;

    // The two lines, as the information box and standard error show them.
    QString lines() const { return heading + u'\n' + text; }
    // On one line, as a row of a table shows it: "<heading>（<text>）".
    QString oneLine() const { return heading + QStringLiteral("（") + text + QStringLiteral("）"); }

    bool operator==(const InputMessage &) const = default;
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
