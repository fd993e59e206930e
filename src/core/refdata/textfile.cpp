#include "refdata/textfile.h"

#include "calc/failure.h"

#include <QFile>
#include <QSaveFile>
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
    // One encoder for the whole file: opening a code-page converter costs
    // more than encoding a line. Stateless, so each line is encoded on its own.
    QStringEncoder encoder(cp932, QStringConverter::Flag::Stateless);
    qsizetype size = 0;
    for (const QString &line : lines)
        size += 2 * line.size() + 2;
    QByteArray bytes;
    bytes.reserve(size);
    for (const QString &line : lines) {
        bytes += encoder.encode(line);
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

void writeFileBytes(const QString &path, const QString &shownPath, const QByteArray &bytes)
{
    QSaveFile file(path);
    const auto fail = [&] {
        return Failure(
            QStringLiteral("ファイル \"%1\" を作成できません。%2").arg(shownPath, file.errorString()));
    };
    if (!file.open(QIODevice::WriteOnly))
        throw fail();
    // QSaveFile buffers: a write error (a full disk) may only show when the
    // buffer is flushed, and commit() does not notice it then.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const Failure failure = fail();
        file.cancelWriting();
        throw failure;
    }
    if (!file.commit())
        throw fail();
}

void writeTextFileLines(const QString &path, const QString &shownPath, const QStringList &lines)
{
    writeFileBytes(path, shownPath, encodeLines(lines));
}

} // namespace karteno
