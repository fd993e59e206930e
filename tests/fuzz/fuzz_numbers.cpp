// The number rules on any text and any double: parseNumber accepts or fails
// with a Failure; every formatted number parses again and formats the same;
// roundHalfUp takes any finite double at 0 to 3 decimals.

#include "core/calc/failure.h"
#include "core/calc/numbers.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

using namespace karteno;

void checkFormat(double x)
{
    const QString text = formatNumber(x);
    double back = 0.0;
    try {
        back = parseNumber(text);
    } catch (const Failure &) {
        std::abort(); // a formatted number must read back
    }
    if (formatNumber(back) != text)
        std::abort();
}

void checkText(const QString &text)
{
    try {
        const double x = parseNumber(text);
        if (!std::isfinite(x))
            std::abort();
        checkFormat(x);
        parseNumberExtended(text);
    } catch (const Failure &) {
    }
    try {
        parseInteger(text);
    } catch (const Failure &) {
    }
}

void checkDouble(const std::uint8_t *data)
{
    double x = 0.0;
    std::memcpy(&x, data, sizeof x);
    if (!std::isfinite(x))
        return;
    checkFormat(x);
    for (int decimals = 0; decimals <= 3; ++decimals) {
        const double rounded = roundHalfUp(x, decimals);
        if (std::isfinite(rounded))
            checkFormat(rounded);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    checkText(QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    if (size >= sizeof(double))
        checkDouble(data);
    return 0;
}
