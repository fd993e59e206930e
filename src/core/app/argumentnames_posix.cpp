/*
 * Finds the arguments that are not valid UTF-8 by decoding the raw bytes of argv. An argument that
 * fails is reported with a message, for which its bytes are walked character by character so that
 * only the bad ones are escaped.
 */
#include "core/app/argumentnames.h"

#include <QByteArray>
#include <QStringDecoder>

namespace karteno {
namespace {

// The length of the valid UTF-8 character that starts the bytes, or 0.
qsizetype characterLength(QByteArrayView bytes)
{
    const auto lead = static_cast<uchar>(bytes[0]);
    // C0 and C1 could only start overlong forms, and F5 and above would pass U+10FFFF, so neither
    // starts a character.
    const qsizetype length = lead < 0x80                    ? 1
                             : lead >= 0xC2 && lead <= 0xDF ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
    // A character cut off by the end of the bytes counts as invalid; first(length) below also
    // needs that many bytes.
    if (length == 0 || length > bytes.size())
        return 0;
    // The lead byte gives only a length; the decoder judges the rest, so E0 80 80, an overlong
    // form, gives 0.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString character = decoder.decode(bytes.first(length)); // decode() converts on assignment
    return decoder.hasError() ? 0 : length;
}

// The bytes as text, each byte that is no part of a UTF-8 character as \xNN.
QString shownBytes(QByteArrayView bytes)
{
    QString shown;
    while (!bytes.isEmpty()) {
        const qsizetype length = characterLength(bytes);
        if (length > 0) {
            shown += QString::fromUtf8(bytes.first(length));
            bytes = bytes.sliced(length);
            continue;
        }
        shown += QStringLiteral("\\x") +
                 QString::number(static_cast<uchar>(bytes[0]), 16).rightJustified(2, u'0').toUpper();
        // Moving on by a single byte lets a valid character right after a bad one still be found:
        // E3 81 41 is shown as \xE3\x81A.
        bytes = bytes.sliced(1);
    }
    return shown;
}

} // namespace

std::vector<InvalidNameArgument> invalidNameArguments(int argc, char **argv)
{
    std::vector<InvalidNameArgument> invalid;
    for (int k = 1; k < argc; ++k) {
        const QByteArrayView bytes(argv[k]);
        // A new decoder for each argument, so that one argument's error does not count against the
        // next.
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString text = decoder.decode(bytes);
        if (!decoder.hasError())
            continue;
        invalid.push_back(
            {QString::fromLocal8Bit(bytes),
             QStringLiteral(
                 "引数 %1 には UTF-8 として正しくないバイトがあるため、ファイル名として使えません。")
                 .arg(shownBytes(bytes))});
    }
    return invalid;
}

} // namespace karteno
