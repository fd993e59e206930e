#pragma once

#include <QString>

class QIODevice;

namespace karteno {

// The reason of a failed call of the system, as both programs report it, in
// the program's language whatever the locale: the program's own sentence for
// the errors that reading and writing files meet (a file that is not there,
// no access, a full disk, a name too long, a file too large, …), and for the
// rest the system's text with its number. Every reason ends with "。".
//
// systemReason takes an errno value of the C library (both systems);
// windowsReason a code of GetLastError (systemreason_windows.cpp).
QString systemReason(int error);
#ifdef Q_OS_WIN
QString windowsReason(unsigned long code);
#endif

// The reason of a failed call on a device: systemReason(error) when the call
// set errno (`error`, 0 when it did not), else the device's own text, or
// `fallback` where that text says nothing (empty or "Unknown error") and a
// fallback is given.
QString failedCallReason(const QIODevice &device, int error, const QString &fallback = {});

} // namespace karteno
