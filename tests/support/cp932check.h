#pragma once

// An independent reading of code page 932: the C library's iconv (on
// Windows the system's converter), not the converter the program writes with.

#include <QByteArray>
#include <QString>

#include <optional>

#ifdef Q_OS_WIN
#include <windows.h>

namespace karteno::testing {

// The text of the bytes, or nothing when they are not valid code page 932.
inline std::optional<QString> decodeWithIconv(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return QString();
    const int size = static_cast<int>(bytes.size());
    std::wstring text(static_cast<std::size_t>(size), L'\0');
    const int written =
        MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, bytes.constData(), size, text.data(), size);
    if (written <= 0)
        return std::nullopt;
    return QString::fromWCharArray(text.data(), written);
}

} // namespace karteno::testing
#else
#include <cerrno>
#include <iconv.h>

namespace karteno::testing {

// The text of the bytes, or nothing when they are not valid code page 932.
inline std::optional<QString> decodeWithIconv(const QByteArray &bytes)
{
    const iconv_t converter = ::iconv_open("UTF-8", "CP932");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    QByteArray in = bytes;
    QByteArray out(bytes.size() * 3 + 16, Qt::Uninitialized);
    char *inAt = in.data();
    char *outAt = out.data();
    std::size_t inLeft = static_cast<std::size_t>(in.size());
    std::size_t outLeft = static_cast<std::size_t>(out.size());
    const std::size_t result = ::iconv(converter, &inAt, &inLeft, &outAt, &outLeft);
    ::iconv_close(converter);
    if (result == static_cast<std::size_t>(-1) || inLeft != 0)
        return std::nullopt;
    return QString::fromUtf8(out.constData(), outAt - out.constData());
}

} // namespace karteno::testing
#endif
