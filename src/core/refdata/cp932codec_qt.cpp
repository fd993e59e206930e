// Code page 932 through Qt's converter (ICU's windows-31j): the Linux build.

#include "core/refdata/cp932codec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace karteno {
namespace {

constexpr const char *cp932 = "windows-31j";
constexpr QStringConverter::Flags stateless = QStringConverter::Flag::Stateless;

} // namespace

// Held in place: Qt's converter keeps its own address for its state.
struct Cp932Decoder::State {
    QStringDecoder decoder{cp932};
};

Cp932Decoder::Cp932Decoder() : state_(std::make_unique<State>()) {}

Cp932Decoder::~Cp932Decoder() = default;

QString Cp932Decoder::decode(QByteArrayView block)
{
    return state_->decoder.decode(block);
}

QString decodeCp932(QByteArrayView bytes)
{
    QStringDecoder decoder(cp932, stateless);
    return decoder.decode(bytes);
}

bool appendCp932(QByteArray &out, QStringView text)
{
    // For a character that code page 932 lacks the converter writes FC FC,
    // which is no character, or nothing, and keeps its error set.
    QStringEncoder encoder(cp932, stateless);
    const qsizetype before = out.size();
    out.resize(before + encoder.requiredSpace(text.size()));
    char *end = encoder.appendToBuffer(out.data() + before, text);
    out.resize(end - out.constData());
    return !encoder.hasError();
}

std::optional<QByteArray> cp932BytesOf(QStringView character)
{
    QStringEncoder encoder(cp932, stateless);
    QByteArray bytes = encoder.encode(character);
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}

} // namespace karteno
