#pragma once

// The lookup that systemreason.cpp and systemreason_windows.cpp share, each
// around its own table of the codes that files meet.

#include <QString>

#include <cstddef>

namespace karteno {

// The program's own sentence for one code of the system.
template <typename Code> struct KnownReason {
    Code code;
    const char16_t *reason;
};

// The sentence of `code` in `known`, or for a code not there the system's
// text with its number: "システムのエラー <code> です（<systemText(code)>）。".
template <typename Code, std::size_t count, typename SystemText>
QString reasonFromTable(Code code, const KnownReason<Code> (&known)[count], SystemText systemText)
{
    for (const KnownReason<Code> &entry : known)
        if (entry.code == code)
            return QString::fromUtf16(entry.reason);
    return QStringLiteral("システムのエラー %1 です（%2）。").arg(code).arg(systemText(code));
}

} // namespace karteno
