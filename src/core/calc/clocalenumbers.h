#pragma once

namespace karteno {

// The C library's reading of a decimal number in the "C" locale, whatever
// locale the process runs in (Qt sets the user's on Linux): the nearest
// double and the nearest long double (x87, 64-bit mantissa), as strtod and
// strtold give them. On Linux through glibc's strtod_l and strtold_l, on
// Windows through MinGW-w64's own correctly rounded ones (the system's C
// library has no 80-bit long double).
double readDoubleInCLocale(const char *text);
long double readLongDoubleInCLocale(const char *text);

} // namespace karteno
