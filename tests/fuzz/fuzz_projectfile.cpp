// Any bytes as a project file: reading never crashes or hangs, fails only
// with a Failure, and a state that was read is written and read back to the
// same lines (the quoting of texts holds for every text a file can bring).

#include "calc/failure.h"
#include "project/projectfile.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

using namespace karteno;

MainState freshState()
{
    MainState state;
    state.comboBox1.items = QStringList{"H-600×200×11×17", "H-700×300×13×24", "H-800×300×14×26"};
    state.comboBox2.items = QStringList{"22kgレール", "37kgレール"};
    return state;
}

const QString &inputPath()
{
    static QTemporaryDir folder;
    static const QString path = folder.filePath(QStringLiteral("input.ktn"));
    return path;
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
    {
        QFile file(inputPath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    }
    MainState state = freshState();
    DesignCase designCase;
    try {
        readProjectFile(inputPath(), state, designCase);
    } catch (const Failure &) {
        return 0;
    }
    checkRoundTrip(state, designCase);
    return 0;
}
