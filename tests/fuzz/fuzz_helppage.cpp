// Any bytes as a help page and the names it gives, through the loader that
// the help window asks for every file: the page is read and decoded, then
// every name is resolved against it and read as a page, a style sheet or a
// picture, among them a FIFO without a writer, a link to /dev/zero and a
// folder beside the page. Nothing crashes, waits or reads without end; what
// is read keeps within its kind's limit; each refused file is named once.
//
// The input: the page, then after a line "==" one name a line, its first
// byte choosing the kind (page, style sheet, picture by its value mod 3).

#include "core/app/helppage.h"
#include "core/refdata/regularfile.h"
#include "memoryfolder.h"
#include "support/specialfiles.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSet>

#include <cstdint>
#include <cstdlib>

namespace {

using namespace karteno;

QString helpFolder()
{
    return QDir(fuzzing::memoryFolder().path()).filePath(QStringLiteral("help"));
}

// The files that the names may reach beside the page.
bool makeNeighbours()
{
    const QDir help(helpFolder());
    if (!QDir().mkpath(help.path()))
        return false;
    QFile picture(help.filePath(QStringLiteral("picture.png")));
    if (!picture.open(QIODevice::WriteOnly) || picture.write("\x89PNG\r\n\x1A\n") != 8)
        return false;
    picture.close();
    return testing::makeNotRegular(help.filePath(QStringLiteral("fifo.png")), testing::NotRegular::Fifo) &&
           testing::makeNotRegular(help.filePath(QStringLiteral("zero.png")), testing::NotRegular::Device) &&
           testing::makeNotRegular(help.filePath(QStringLiteral("folder.css")), testing::NotRegular::Folder);
}

HelpResource kindOf(char byte)
{
    switch (static_cast<unsigned char>(byte) % 3) {
    case 0: return HelpResource::page;
    case 1: return HelpResource::styleSheet;
    default: return HelpResource::picture;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const bool ready = makeNeighbours();
    if (!ready)
        std::abort();
    const QByteArrayView input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    constexpr QByteArrayView separator("\n==\n");
    const qsizetype end = input.indexOf(separator);
    const QByteArrayView pageBytes = end < 0 ? input : input.first(end);
    const QByteArrayView names = end < 0 ? QByteArrayView() : input.sliced(end + separator.size());

    const QString pagePath = QDir(helpFolder()).filePath(QStringLiteral("help.htm"));
    QFile page(pagePath);
    if (!page.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        page.write(pageBytes.data(), pageBytes.size()) != pageBytes.size())
        std::abort();
    page.close();

    HelpPageLoader loader;
    loader.beginPage();
    const QUrl pageUrl = QUrl::fromLocalFile(pagePath);
    const std::optional<QByteArray> bytes = loader.load(HelpResource::page, pageUrl);
    if (!bytes || *bytes != pageBytes)
        std::abort(); // a regular page within the limit (the fuzzer's inputs are far smaller)
    decodeHelpPage(*bytes);

    for (const QByteArray &line : names.toByteArray().split('\n')) {
        if (line.isEmpty())
            continue;
        const HelpResource kind = kindOf(line[0]);
        const QUrl url = pageUrl.resolved(QUrl(QString::fromUtf8(line.sliced(1))));
        const std::optional<QByteArray> read = loader.load(kind, url);
        if (read && read->size() > helpResourceLimit(kind))
            std::abort();
    }
    QSet<QString> named;
    for (const HelpProblem &problem : loader.problems())
        if (problem.reason.isEmpty() || named.contains(problem.path))
            std::abort();
        else
            named.insert(problem.path);
    if (!helpProblemsMessage(pagePath, loader.problems()).startsWith(QStringLiteral("ヘルプのページ ")))
        std::abort();
    return 0;
}
