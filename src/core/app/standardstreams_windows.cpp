/*
 * Sets up the standard streams on Windows for UTF-8 bytes. Both public functions put the C streams
 * into binary mode first and then let showUtf8InConsole change the code page, which it does only
 * when a stream leads to a console.
 */
#include "core/app/standardstreams.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace karteno {
namespace {

bool leadsToConsole(DWORD stream)
{
    DWORD mode = 0;
    // GetConsoleMode fails for a file or a pipe, so a redirected stream gives false.
    return GetConsoleMode(GetStdHandle(stream), &mode) != 0;
}

bool isConnected(DWORD stream)
{
    const HANDLE handle = GetStdHandle(stream);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

// The console's output code page as it was before the program, given back
// when the program ends.
class ConsoleCodePage {
public:
    ConsoleCodePage() : previous_(GetConsoleOutputCP()) {}
    ~ConsoleCodePage() { SetConsoleOutputCP(previous_); }
    ConsoleCodePage(const ConsoleCodePage &) = delete;
    ConsoleCodePage &operator=(const ConsoleCodePage &) = delete;

private:
    const UINT previous_;
};

void showUtf8InConsole()
{
    if (!leadsToConsole(STD_OUTPUT_HANDLE) && !leadsToConsole(STD_ERROR_HANDLE))
        return;
    // Built on the first call that finds a console, before the code page changes, so it holds the
    // earlier one. Later calls do not build it again and cannot record UTF-8 as the page to
    // restore.
    static const ConsoleCodePage restoredAtEnd;
    SetConsoleOutputCP(CP_UTF8);
}

} // namespace

void useBinaryStandardStreams()
{
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    showUtf8InConsole();
}

void connectStandardStreamsToStartingConsole()
{
    // Both are read before AttachConsole, so a stream redirected at the start is left alone below.
    const bool outputConnected = isConnected(STD_OUTPUT_HANDLE);
    const bool errorConnected = isConnected(STD_ERROR_HANDLE);
    if ((outputConnected && errorConnected) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (!outputConnected && std::freopen("CONOUT$", "wb", stdout))
        _setmode(_fileno(stdout), _O_BINARY);
    if (!errorConnected && std::freopen("CONOUT$", "wb", stderr))
        _setmode(_fileno(stderr), _O_BINARY);
    // An earlier call may have found no console; now there can be one.
    showUtf8InConsole();
}

} // namespace karteno
