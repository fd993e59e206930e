#include "core/refdata/textfile.h"

#include "core/calc/failure.h"
#include "core/refdata/cp932codec.h"
#include "core/refdata/regularfile.h"
#include "core/refdata/safefile.h"
#include "core/refdata/systemreason.h"

#include <QFileDevice>
#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <unistd.h>
#include <utility>
#include <vector>

namespace karteno {
namespace {

// Bytes are decoded, read and written in pieces of at least this size.
constexpr qsizetype pieceSize = 64 * 1024;
// Texts are encoded in slices of at most this many characters.
constexpr qsizetype encodeSlice = 16 * 1024;

QString decodeWith(QStringDecoder decoder, QByteArrayView bytes)
{
    return decoder.decode(bytes);
}

bool isUtf16(QByteArrayView bytes)
{
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// Where a piece that starts at `bytes` ends: just after the first line end at
// or beyond pieceSize (an LF after a CR with it), or at the end. Every line
// of the piece but its last is shorter than pieceSize. In code page 932 and
// UTF-8 no byte of a longer character is a CR or an LF.
qsizetype pieceEnd(QByteArrayView bytes)
{
    qsizetype i = std::min(pieceSize, bytes.size());
    while (i < bytes.size() && !isLineEnd(bytes[i - 1]))
        ++i;
    if (i < bytes.size() && bytes[i - 1] == '\r' && bytes[i] == '\n')
        ++i;
    return i;
}

bool isUtf8Continuation(char c)
{
    return (static_cast<uchar>(c) & 0xC0) == 0x80;
}

// Decodes the pieces of a file, each block by block into one string reserved
// to the size of its bytes (no character of code page 932 or UTF-8 takes
// less than a byte), so that the pieces give the text of the whole file:
// code page 932 with one converter that keeps its state from block to block
// (a character cut by a block's end is finished in the next one, an
// unfinished one at the file's end is dropped as a whole decoding drops it);
// UTF-8 in blocks that end before a character's first byte, each on its own,
// as at the end of the file an unfinished character is one replacement.
class PieceDecoder {
public:
    explicit PieceDecoder(bool utf8) : utf8_(utf8)
    {
        if (!utf8)
            cp932Decoder_ = std::make_unique<Cp932Decoder>();
    }

    QString decode(QByteArrayView piece)
    {
        QString text;
        text.reserve(piece.size());
        while (!piece.isEmpty()) {
            const qsizetype length = blockLength(piece);
            text += decodeBlock(piece.first(length));
            piece = piece.sliced(length);
        }
        return text;
    }

private:
    qsizetype blockLength(QByteArrayView piece) const
    {
        qsizetype length = std::min(pieceSize, piece.size());
        // A UTF-8 character has at most three bytes after its first.
        for (int k = 0; utf8_ && k < 3 && length < piece.size() && isUtf8Continuation(piece[length]); ++k)
            --length;
        return length;
    }

    QString decodeBlock(QByteArrayView block)
    {
        if (!utf8_)
            return cp932Decoder_->decode(block);
        // A mark is dropped only at the start of the file, as decodeText
        // does; later it is a character of the text.
        const QStringConverter::Flags flags =
            atStart_ ? QStringConverter::Flag::Stateless
                     : QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;
        atStart_ = false;
        return QStringDecoder(QStringConverter::Utf8, flags).decode(block);
    }

    bool utf8_;
    bool atStart_ = true;
    std::unique_ptr<Cp932Decoder> cp932Decoder_;
};

// The lines of a text, as the text files hold them: a CR, an LF or a CR LF
// ends a line, and a break at the very end starts no further one. Calls
// onLine(start, end) with each line's [start, end) in the text's units
// (characters of a QStringView, bytes of a QByteArrayView), breaks left out.
template <typename Text, typename OnLine> void forEachLine(Text text, OnLine onLine)
{
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const auto c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        onLine(start, i);
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        onLine(start, n);
}

template <typename Text> qsizetype countLines(Text text)
{
    qsizetype lines = 0;
    forEachLine(text, [&](qsizetype, qsizetype) { ++lines; });
    return lines;
}

// Appends the lines of a decoded piece, as splitLines finds them. The last
// line is cut out of the piece's own text in place, so that a long line is
// not copied.
void appendLines(QStringList &lines, QString &&piece)
{
    std::vector<std::pair<qsizetype, qsizetype>> ranges; // [start, end) of each line
    forEachLine(QStringView(piece), [&](qsizetype start, qsizetype end) { ranges.emplace_back(start, end); });
    if (ranges.empty())
        return;
    for (std::size_t k = 0; k + 1 < ranges.size(); ++k)
        lines.append(piece.mid(ranges[k].first, ranges[k].second - ranges[k].first));
    piece.truncate(ranges.back().second);
    piece.remove(0, ranges.back().first);
    if (piece.capacity() - piece.size() > pieceSize)
        piece.squeeze(); // two bytes to a character: half the room was not needed
    lines.append(std::move(piece));
}

// Finds where the first lines of a file end, in its bytes given piece by
// piece: in code units of one byte, or of two after a UTF-16 mark.
class LineEndFinder {
public:
    explicit LineEndFinder(qsizetype lines) : wanted_(lines) {}

    // Looks at the next piece. Once the wanted line has ended: the count of
    // bytes from the first up to and with its line end.
    std::optional<qsizetype> look(QByteArrayView piece)
    {
        for (qsizetype i = 0; i < piece.size(); ++i) {
            if (unit_ == 1) {
                // Straight to the next CR or LF.
                const auto rest = piece.sliced(i);
                const qsizetype skipped = std::find_if(rest.begin(), rest.end(), isLineEnd) - rest.begin();
                if (skipped > 0)
                    afterCr_ = false;
                i += skipped;
                if (i == piece.size())
                    break;
            }
            const auto byte = static_cast<uchar>(piece[i]);
            if (const auto end = lookAtByte(byte, offset_ + i + 1))
                return end;
        }
        offset_ += piece.size();
        return std::nullopt;
    }

private:
    std::optional<qsizetype> lookAtByte(uchar byte, qsizetype endOffset)
    {
        if (unit_ == 0) {
            start_ += static_cast<char>(byte);
            if (start_.size() < 2)
                return std::nullopt;
            unit_ = isUtf16(start_) ? 2 : 1;
            littleEndian_ = start_.startsWith("\xFF\xFE");
            if (unit_ == 2)
                return std::nullopt; // the mark
            if (lookAtUnit(static_cast<uchar>(start_[0])))
                return endOffset - 1;
            return lookAtUnit(byte) ? std::optional(endOffset) : std::nullopt;
        }
        if (unit_ == 2) {
            if (carried_ < 0) {
                carried_ = byte;
                return std::nullopt;
            }
            const auto first = static_cast<char16_t>(carried_);
            carried_ = -1;
            const char16_t unit = littleEndian_ ? char16_t(first | byte << 8) : char16_t(first << 8 | byte);
            return lookAtUnit(unit) ? std::optional(endOffset) : std::nullopt;
        }
        return lookAtUnit(byte) ? std::optional(endOffset) : std::nullopt;
    }

    // Whether this unit ends the wanted line.
    bool lookAtUnit(char16_t unit)
    {
        const bool lineEnd = unit == u'\r' || (unit == u'\n' && !afterCr_);
        afterCr_ = unit == u'\r';
        return lineEnd && ++found_ == wanted_;
    }

    qsizetype wanted_;
    qsizetype found_ = 0;
    qsizetype offset_ = 0; // bytes looked at before this piece
    QByteArray start_;     // the first two bytes, until the unit is known
    int unit_ = 0;
    bool littleEndian_ = false;
    bool afterCr_ = false;
    int carried_ = -1; // the first byte of a UTF-16 unit cut by a piece's end
};

// Reads what the device has, up to `size` bytes: 0 at its end, -1 on an
// error (its reason in `error`). A FIFO (a pipe) gives what has arrived,
// without waiting for more.
qint64 readSome(QIODevice &device, char *data, qint64 size, QString &error)
{
    const auto *file = qobject_cast<QFileDevice *>(&device);
    if (!file || !device.isSequential() || file->handle() < 0 || device.bytesAvailable() > 0) {
        errno = 0;
        const qint64 read = device.read(data, size);
        if (read < 0)
            error = failedCallReason(device, errno);
        return read;
    }
    while (true) {
        const ssize_t read = ::read(file->handle(), data, static_cast<std::size_t>(size));
        if (read >= 0)
            return read;
        if (errno != EINTR) {
            error = systemReason(errno);
            return -1;
        }
    }
}

// A device that can go back: looked through for the line end in a small
// buffer, then read into one of the size found.
std::optional<QByteArray> readFirstLinesOfFile(QIODevice &device, qsizetype lines, QString &error)
{
    const qint64 start = device.pos();
    LineEndFinder finder(lines);
    QByteArray block(pieceSize, Qt::Uninitialized);
    qint64 length = 0;
    while (true) {
        const qint64 read = readSome(device, block.data(), block.size(), error);
        if (read < 0)
            return std::nullopt;
        if (read == 0)
            break;
        if (const auto end = finder.look(QByteArrayView(block).first(read))) {
            length = *end;
            break;
        }
        length += read;
    }
    block = QByteArray();
    QByteArray bytes(length, Qt::Uninitialized);
    qint64 done = 0;
    if (!device.seek(start)) {
        error = device.errorString();
        return std::nullopt;
    }
    while (done < length) {
        const qint64 read = readSome(device, bytes.data() + done, length - done, error);
        if (read < 0)
            return std::nullopt;
        if (read == 0)
            break; // the file became shorter meanwhile
        done += read;
    }
    bytes.truncate(done);
    return bytes;
}

// A FIFO: read as the bytes arrive.
std::optional<QByteArray> readFirstLinesOfStream(QIODevice &device, qsizetype lines, QString &error)
{
    LineEndFinder finder(lines);
    QByteArray bytes;
    while (true) {
        const qsizetype before = bytes.size();
        bytes.resize(before + pieceSize);
        const qint64 read = readSome(device, bytes.data() + before, pieceSize, error);
        if (read < 0)
            return std::nullopt;
        bytes.resize(before + read);
        if (read == 0)
            return bytes;
        if (const auto end = finder.look(QByteArrayView(bytes).sliced(before))) {
            bytes.truncate(*end);
            return bytes;
        }
    }
}

char32_t codeOf(QStringView character)
{
    return character.size() == 2 ? QChar::surrogateToUcs4(character[0], character[1])
                                 : char32_t(character[0].unicode());
}

// Encodes into code page 932, "?" for what it cannot hold, handing the bytes
// on in blocks.
class Cp932Writer {
public:
    explicit Cp932Writer(ByteSink sink) : sink_(std::move(sink)) {}

    void append(QStringView text)
    {
        while (!text.isEmpty()) {
            qsizetype length = std::min(encodeSlice, text.size());
            if (length < text.size() && text[length - 1].isHighSurrogate())
                --length; // a pair stays together
            appendSlice(text.first(length));
            text = text.sliced(length);
            if (buffer_.size() >= pieceSize)
                flush();
        }
    }

    void flush()
    {
        if (!buffer_.isEmpty())
            sink_(buffer_);
        buffer_.clear();
    }

    const QList<char32_t> &replaced() const { return replaced_; }

private:
    void appendSlice(QStringView text)
    {
        const qsizetype before = buffer_.size();
        if (appendCp932(buffer_, text))
            return;
        // The slice holds a character that code page 932 lacks: again,
        // character by character, with "?" in its place.
        buffer_.truncate(before);
        appendByCharacter(text);
    }

    void appendByCharacter(QStringView text)
    {
        for (qsizetype i = 0; i < text.size();) {
            const qsizetype length =
                text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
            const QStringView character = text.sliced(i, length);
            i += length;
            if (length == 1 && character[0].unicode() < 0x80) {
                buffer_ += char(character[0].unicode());
                continue;
            }
            const char32_t code = codeOf(character);
            if (const std::optional<QByteArray> &bytes = bytesOf(code, character)) {
                buffer_ += *bytes;
                continue;
            }
            buffer_ += '?';
            if (!replaced_.contains(code))
                replaced_.append(code);
        }
    }

    // The bytes of one character, or nothing when code page 932 lacks it;
    // each asked of a converter of its own, once.
    const std::optional<QByteArray> &bytesOf(char32_t code, QStringView character)
    {
        auto known = known_.find(code);
        if (known == known_.end())
            known = known_.insert(code, cp932BytesOf(character));
        return *known;
    }

    ByteSink sink_;
    QByteArray buffer_;
    QList<char32_t> replaced_;
    QHash<char32_t, std::optional<QByteArray>> known_;
};

// How a character is named in a message: itself and its code, or only the
// code when it shows nothing.
QString characterName(char32_t code)
{
    const QString number =
        QStringLiteral("U+%1").arg(static_cast<uint>(code), 4, 16, QLatin1Char('0')).toUpper();
    const bool visible = QChar::isPrint(code) && !QChar::isSpace(code) && !QChar::isSurrogate(code);
    return visible ? QString::fromUcs4(&code, 1) + QStringLiteral(" (") + number + u')' : number;
}

} // namespace

QString decodeText(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return decodeWith(QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless),
                          bytes.sliced(3));
    if (bytes.startsWith("\xFF\xFE"))
        return decodeWith(QStringDecoder(QStringConverter::Utf16LE, QStringConverter::Flag::Stateless),
                          bytes.sliced(2));
    if (bytes.startsWith("\xFE\xFF"))
        return decodeWith(QStringDecoder(QStringConverter::Utf16BE, QStringConverter::Flag::Stateless),
                          bytes.sliced(2));
    return decodeCp932(bytes);
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    forEachLine(QStringView(text),
                [&](qsizetype start, qsizetype end) { lines.append(text.mid(start, end - start)); });
    return lines;
}

qsizetype lineCount(QStringView text)
{
    return countLines(text);
}

QStringList decodeLines(QByteArrayView bytes)
{
    if (isUtf16(bytes))
        return splitLines(decodeText(bytes));
    const bool utf8 = bytes.startsWith("\xEF\xBB\xBF");
    PieceDecoder decoder(utf8);
    QByteArrayView rest = utf8 ? bytes.sliced(3) : bytes;
    QStringList lines;
    while (!rest.isEmpty()) {
        const qsizetype end = pieceEnd(rest);
        appendLines(lines, decoder.decode(rest.first(end)));
        rest = rest.sliced(end);
    }
    return lines;
}

std::optional<QByteArray> readFirstLines(QIODevice &device, qsizetype lines, QString &error)
{
    return device.isSequential() ? readFirstLinesOfStream(device, lines, error)
                                 : readFirstLinesOfFile(device, lines, error);
}

QList<char32_t> encodeCp932Lines(const QStringList &lines, const ByteSink &sink)
{
    Cp932Writer writer(sink);
    for (const QString &line : lines) {
        writer.append(line);
        writer.append(u"\r\n");
    }
    writer.flush();
    return writer.replaced();
}

Cp932Bytes encodeCp932Lines(const QStringList &lines)
{
    Cp932Bytes encoded;
    encoded.replaced = encodeCp932Lines(lines, [&](QByteArrayView bytes) { encoded.bytes += bytes; });
    return encoded;
}

QByteArray encodeLines(const QStringList &lines)
{
    return encodeCp932Lines(lines).bytes;
}

QByteArray encodeCp932(const QString &text)
{
    QByteArray bytes;
    Cp932Writer writer([&](QByteArrayView block) { bytes += block; });
    writer.append(text);
    writer.flush();
    return bytes;
}

QString replacedCharactersMessage(const QList<char32_t> &replaced)
{
    constexpr qsizetype listed = 20;
    QStringList names;
    for (qsizetype k = 0; k < replaced.size() && k < listed; ++k)
        names.append(characterName(replaced[k]));
    QString message = QStringLiteral("次の文字はコードページ 932 にないため、「?」として保存しました：") +
                      names.join(QStringLiteral("、"));
    if (replaced.size() > listed)
        message += QStringLiteral(" ほか %1 文字").arg(replaced.size() - listed);
    return message;
}

QString tooManyLinesReason(qsizetype limit)
{
    return QStringLiteral("ファイルの行数が上限の %1 行を超えています。").arg(limit);
}

QStringList readTextFileLines(const QString &path, const QString &shownPath)
{
    const QString text = decodeText(readRegularFile(path, shownPath, referenceFileLimits.bytes));
    if (lineCount(text) > referenceFileLimits.lines)
        throw cannotOpenFile(shownPath, tooManyLinesReason(referenceFileLimits.lines));
    return splitLines(text);
}

Cp932Bytes encodeWithinLimits(const QStringList &lines, const TextLimits &limits, const QString &shownPath)
{
    Cp932Bytes encoded;
    encoded.replaced = encodeCp932Lines(lines, [&](QByteArrayView bytes) {
        if (encoded.bytes.size() + bytes.size() > limits.bytes)
            throw cannotCreateFile(
                shownPath, QStringLiteral("書き込む内容が上限の %1 を超えるため、読み込めなくなります。")
                               .arg(limitText(limits.bytes)));
        encoded.bytes += bytes;
    });
    // Code page 932 holds no CR or LF inside a character: the lines of the
    // bytes are those of their text.
    if (limits.lines > 0 && countLines(QByteArrayView(encoded.bytes)) > limits.lines)
        throw cannotCreateFile(
            shownPath,
            QStringLiteral("行数が上限の %1 行を超えるため、読み込めなくなります。").arg(limits.lines));
    return encoded;
}

QList<char32_t> writeTextFileLines(const QString &path, const QString &shownPath, const QStringList &lines,
                                   const TextLimits &limits)
{
    const Cp932Bytes encoded = encodeWithinLimits(lines, limits, shownPath);
    writeFileBytes(path, shownPath, encoded.bytes);
    return encoded.replaced;
}

} // namespace karteno
