// Any bytes as a project file: reading never crashes or hangs, fails only
// with a Failure, and a state that was read is written and read back to the
// same lines (the quoting of texts holds for every text a file can bring).
// The bytes are read from memory, as a file is read, without touching disk.

#include "core/calc/failure.h"
#include "core/project/projectfile.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

namespace {

using namespace karteno;

MainState freshState()
{
    MainState state;
    state.girderPick.items = QStringList{"H-600×200×11×17", "H-700×300×13×24", "H-800×300×14×26"};
    state.railPick.items = QStringList{"22kgレール", "37kgレール"};
    return state;
}

void checkRoundTrip(const MainState &state, const DesignCase &designCase)
{
    const QStringList written = projectFileLines(state, designCase, 680);
    MainState again = freshState();
    DesignCase againCase;
    readProjectLines(written, again, againCase);
    if (projectFileLines(again, againCase, 680) != written)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QBuffer device(&bytes);
    if (!device.open(QIODevice::ReadOnly))
        std::abort();
    MainState state = freshState();
    DesignCase designCase;
    try {
        readProjectDevice(device, QStringLiteral("input.ktn"), state, designCase);
    } catch (const Failure &) {
        return 0;
    }
    checkRoundTrip(state, designCase);
    return 0;
}
