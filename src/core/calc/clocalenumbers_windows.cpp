#include "core/calc/clocalenumbers.h"

#include <stdlib.h>

// MinGW-w64's readers (from gdtoa) take "." as the decimal point: the
// programs never set another locale for the C library on Windows.
extern "C" double __cdecl __mingw_strtod(const char *, char **);
extern "C" long double __cdecl __mingw_strtold(const char *, char **);

namespace karteno {

double readDoubleInCLocale(const char *text)
{
    return __mingw_strtod(text, nullptr);
}

long double readLongDoubleInCLocale(const char *text)
{
    return __mingw_strtold(text, nullptr);
}

} // namespace karteno
