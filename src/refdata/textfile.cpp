#include "refdata/textfile.h"

#include "calc/failure.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace karteno {
namespace {

constexpr const char *cp932 = "windows-31j";

QString decodeWith(QStringDecoder decoder, QByteArrayView bytes)
{
    return decoder.decode(bytes);
}

} // namespace

QString decodeText(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return decodeWith(QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless),
                          QByteArrayView(bytes).sliced(3));
    if (bytes.startsWith("\xFF\xFE"))
        return decodeWith(QStringDecoder(QStringConverter::Utf16LE, QStringConverter::Flag::Stateless),
                          QByteArrayView(bytes).sliced(2));
    if (bytes.startsWith("\xFE\xFF"))
        return decodeWith(QStringDecoder(QStringConverter::Utf16BE, QStringConverter::Flag::Stateless),
                          QByteArrayView(bytes).sliced(2));
    return decodeWith(QStringDecoder(cp932, QStringConverter::Flag::Stateless), bytes);
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QByteArray encodeCp932(const QString &text)
{
    QStringEncoder encoder(cp932, QStringConverter::Flag::Stateless);
    return encoder.encode(text);
}

QByteArray encodeLines(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += encodeCp932(line);
        bytes += "\r\n";
    }
    return bytes;
}

QStringList readTextFileLines(const QString &path, const QString &shownPath)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(QStringLiteral("ファイル %1 は開けません。 %2 ").arg(shownPath, file.errorString()));
    return splitLines(decodeText(file.readAll()));
}

void writeTextFileLines(const QString &path, const QString &shownPath, const QStringList &lines)
{
    writeFileBytes(path, shownPath, encodeLines(lines));
}

} // namespace karteno
