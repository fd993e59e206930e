// Code page 932 on Windows: tables read once from the system's converter
// (MultiByteToWideChar, WideCharToMultiByte), then set where the Linux build's
// converter (ICU's windows-31j) gives other results, so that a file reads and
// writes the same on both systems.

#include "core/refdata/cp932codec.h"

#include <array>
#include <cstdint>

#include <windows.h>

namespace karteno {
namespace {

constexpr UINT codePage = 932;
constexpr char16_t noCharacter = u'\uFFFD'; // a pair that names no character
constexpr char16_t badByte = u'\u001A';     // a byte that starts no character
constexpr std::uint16_t unmappable = 0xFFFF;

bool isLeadByte(std::uint8_t byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

bool isTrailByte(std::uint8_t byte)
{
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

// The Linux converter follows IBM's table in three control codes: 1A, 1C and
// 7F are read as U+001C, U+007F and U+001A, and written back the same way.
char16_t unitOfAsciiByte(std::uint8_t byte)
{
    switch (byte) {
    case 0x1A: return u'\u001C';
    case 0x1C: return u'\u007F';
    case 0x7F: return u'\u001A';
    default: return byte;
    }
}

// The character of a byte that is not a lead byte.
char16_t unitOfSingleByte(std::uint8_t byte)
{
    if (byte < 0x80)
        return unitOfAsciiByte(byte);
    if (byte >= 0xA1 && byte <= 0xDF)
        return char16_t(0xFF61 + (byte - 0xA1)); // half-width katakana
    return badByte;                              // 80, A0, FD, FE, FF
}

struct Cp932Tables {
    std::array<char16_t, 0x10000> pairs{};      // lead << 8 | trail: the character, or noCharacter
    std::array<std::uint16_t, 0x10000> bytes{}; // UTF-16 unit: one byte, lead << 8 | trail, or unmappable
};

char16_t systemUnitOfPair(std::uint8_t lead, std::uint8_t trail)
{
    const char in[2] = {char(lead), char(trail)};
    wchar_t out[2] = {};
    const int written = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, in, 2, out, 2);
    return written == 1 ? char16_t(out[0]) : noCharacter;
}

std::uint16_t systemBytesOfUnit(char16_t unit)
{
    const wchar_t in[1] = {wchar_t(unit)};
    char out[4] = {};
    BOOL usedDefault = FALSE;
    const int written =
        WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, in, 1, out, sizeof out, nullptr, &usedDefault);
    if (usedDefault || written < 1 || written > 2)
        return unmappable;
    const auto first = static_cast<std::uint8_t>(out[0]);
    return written == 1 ? first : std::uint16_t(first << 8 | static_cast<std::uint8_t>(out[1]));
}

Cp932Tables readSystemTables()
{
    Cp932Tables tables;
    tables.pairs.fill(noCharacter);
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
        for (unsigned trail = 0x40; isLeadByte(std::uint8_t(lead)) && trail <= 0xFC; ++trail)
            if (isTrailByte(std::uint8_t(trail)))
                tables.pairs[lead << 8 | trail] = systemUnitOfPair(std::uint8_t(lead), std::uint8_t(trail));
    }
    for (unsigned unit = 0; unit < 0x10000; ++unit) {
        const bool surrogate = unit >= 0xD800 && unit <= 0xDFFF;
        tables.bytes[unit] = surrogate ? unmappable : systemBytesOfUnit(char16_t(unit));
    }
    return tables;
}

// Where the Linux converter differs from the system's.
void setLinuxResults(Cp932Tables &tables)
{
    for (unsigned byte = 0; byte < 0x80; ++byte)
        tables.bytes[unitOfAsciiByte(std::uint8_t(byte))] = std::uint16_t(byte);
    tables.bytes[0x80] = unmappable; // the system writes U+0080 as 80
    // The system writes the private-use U+F8F0 to U+F8F3 as the single bytes
    // A0, FD, FE and FF, which it reads back so; the Linux converter has no
    // character for those bytes.
    for (char16_t unit = u'\uF8F0'; unit <= u'\uF8F3'; ++unit)
        tables.bytes[unit] = unmappable;
    // The Linux converter writes U+F86F as 87 82 (which reads back as
    // U+2116, the numero sign, the same as 87 82 and FA 59).
    tables.bytes[0xF86F] = 0x8782;
}

const Cp932Tables &cp932Tables()
{
    static const Cp932Tables tables = [] {
        Cp932Tables read = readSystemTables();
        setLinuxResults(read);
        return read;
    }();
    return tables;
}

// Decodes `bytes` onto `text`; a lead byte at the end is handed back (-1 when
// there is none).
int decodeOnto(QString &text, QByteArrayView bytes, int pendingLead)
{
    const Cp932Tables &tables = cp932Tables();
    for (const char c : bytes) {
        const auto byte = static_cast<std::uint8_t>(c);
        if (pendingLead >= 0) {
            const auto lead = static_cast<std::uint8_t>(pendingLead);
            pendingLead = -1;
            if (isTrailByte(byte)) {
                text += QChar(tables.pairs[lead << 8 | byte]);
                continue;
            }
            text += QChar(badByte); // the lead alone; the byte starts anew
        }
        if (isLeadByte(byte))
            pendingLead = byte;
        else
            text += QChar(unitOfSingleByte(byte));
    }
    return pendingLead;
}

} // namespace

struct Cp932Decoder::State {
    int pendingLead = -1;
};

Cp932Decoder::Cp932Decoder() : state_(std::make_unique<State>()) {}

Cp932Decoder::~Cp932Decoder() = default;

QString Cp932Decoder::decode(QByteArrayView block)
{
    QString text;
    text.reserve(block.size());
    state_->pendingLead = decodeOnto(text, block, state_->pendingLead);
    return text;
}

QString decodeCp932(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    decodeOnto(text, bytes, -1);
    return text;
}

bool appendCp932(QByteArray &out, QStringView text)
{
    const Cp932Tables &tables = cp932Tables();
    out.reserve(out.size() + 2 * text.size());
    for (const QChar unit : text) {
        const std::uint16_t bytes = tables.bytes[unit.unicode()];
        if (bytes == unmappable)
            return false;
        if (bytes > 0xFF)
            out += char(bytes >> 8);
        out += char(bytes & 0xFF);
    }
    return true;
}

std::optional<QByteArray> cp932BytesOf(QStringView character)
{
    QByteArray bytes;
    if (character.size() != 1 || !appendCp932(bytes, character))
        return std::nullopt;
    return bytes;
}

} // namespace karteno
