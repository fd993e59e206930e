#pragma once

#include <QString>

namespace karteno {

// How a check's judgement is written, in the result area, on the sheet and
// on the command line: "OK" when it passes, "NG" when not.
inline QString judgementText(bool passes)
{
    return passes ? QStringLiteral("OK") : QStringLiteral("NG");
}

// The sign between a value and its limit: "≦" when the check passes, "＞"
// when not.
inline QString comparisonSign(bool passes)
{
    return passes ? QStringLiteral("≦") : QStringLiteral("＞");
}

} // namespace karteno
