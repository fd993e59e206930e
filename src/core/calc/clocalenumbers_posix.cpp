#include "core/calc/clocalenumbers.h"

#include <locale.h>
#include <stdlib.h>

namespace karteno {
namespace {

locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return locale;
}

} // namespace

double readDoubleInCLocale(const char *text)
{
    return strtod_l(text, nullptr, cLocale());
}

long double readLongDoubleInCLocale(const char *text)
{
    return strtold_l(text, nullptr, cLocale());
}

} // namespace karteno
