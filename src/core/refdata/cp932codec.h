#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <memory>
#include <optional>

namespace karteno {

// Code page 932 as the program reads and writes its text files, with the same
// results on every system: on Linux Qt's "windows-31j" converter, on Windows
// the system's code page 932 with the few places where it differs set to the
// Linux results (cp932codec_windows.cpp). Bytes that are no character give
// U+001A (a single byte, or a lead byte whose next byte cannot follow it) or
// U+FFFD (a pair that names no character).

// Decodes a text block by block: a character cut by the end of one block is
// finished with the start of the next.
class Cp932Decoder {
public:
    Cp932Decoder();
    ~Cp932Decoder();
    Cp932Decoder(const Cp932Decoder &) = delete;
    Cp932Decoder &operator=(const Cp932Decoder &) = delete;

    QString decode(QByteArrayView block);

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The text of all the bytes; a character left unfinished at the end is
// dropped.
QString decodeCp932(QByteArrayView bytes);

// Appends the bytes of the text to `out` and returns true; false when a
// character of the text is not in code page 932 (what was appended is then
// not to be used).
bool appendCp932(QByteArray &out, QStringView text);

// The bytes of one character (one UTF-16 unit, or a surrogate pair), or
// nothing when code page 932 lacks it.
std::optional<QByteArray> cp932BytesOf(QStringView character);

} // namespace karteno
