// Any bytes as a project file and the three reference files, through what an
// engineer does with them: start-up (the three files read, the data editor
// filled), Open, a girder and a rail pick, Calculate, today's checks, the 48
// texts of the sheet and its plain-text page, and Save. Nothing crashes or
// hangs, and every failure is a Failure.
//
// The input: three bytes (which picks, the girder entry, the rail entry),
// then the project file, data/cg.txt, data/rr.txt and data/te.txt, each
// after a line "==" (a file whose part is missing does not exist). The
// reference files are written to a folder in memory for each run.

#include "core/app/session.h"
#include "core/calc/currentchecks.h"
#include "core/calc/failure.h"
#include "core/project/projectfile.h"
#include "core/refdata/memberpick.h"
#include "core/refdata/referencelists.h"
#include "core/refdata/textfile.h"
#include "core/report/currentpage.h"
#include "core/report/plaintextreport.h"
#include "core/report/reportlayout.h"
#include "core/report/reportparameters.h"
#include "memoryfolder.h"
#include "support/cp932check.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>

#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

using namespace karteno;

struct WholePathInput {
    std::uint8_t picks = 0; // bit 0: rail, bit 1: girder
    int girder = 0;
    int rail = 0;
    std::array<std::optional<QByteArray>, 4> parts; // project, cg, rr, te
};

WholePathInput splitInput(QByteArrayView bytes)
{
    WholePathInput input;
    if (bytes.size() < 3)
        return input;
    input.picks = static_cast<std::uint8_t>(bytes[0]);
    input.girder = static_cast<std::int8_t>(bytes[1]);
    input.rail = static_cast<std::int8_t>(bytes[2]);
    QByteArrayView rest = bytes.sliced(3);
    constexpr QByteArrayView separator("\n==\n");
    for (std::optional<QByteArray> &part : input.parts) {
        const qsizetype end = rest.indexOf(separator);
        part = (end < 0 ? rest : rest.first(end)).toByteArray();
        if (end < 0)
            break;
        rest = rest.sliced(end + separator.size());
    }
    return input;
}

void putReferenceFile(const QString &relativePath, const std::optional<QByteArray> &bytes)
{
    const QString path = QDir(fuzzing::memoryFolder().path()).filePath(relativePath);
    if (!bytes) {
        QFile::remove(path);
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(*bytes) != bytes->size())
        std::abort();
}

template <typename Step> void tolerate(Step step)
{
    try {
        step();
    } catch (const Failure &) {
    }
}

void run(const WholePathInput &input)
{
    const QString folder = fuzzing::memoryFolder().path();
    putReferenceFile(cgfile, input.parts[1]);
    putReferenceFile(rrfile, input.parts[2]);
    putReferenceFile(tefile, input.parts[3]);

    Session session;
    startUp(session, folder);
    tolerate([&] {
        QByteArray project = input.parts[0].value_or(QByteArray());
        QBuffer device(&project);
        device.open(QIODevice::ReadOnly);
        readProjectDevice(device, QStringLiteral("input.ktn"), session.main, session.designCase);
    });
    if (input.picks & 1)
        tolerate([&] { pickRail(folder, session.lists, session.main, session.designCase, input.rail); });
    if (input.picks & 2)
        tolerate([&] { pickGirder(folder, session.lists, session.main, session.designCase, input.girder); });
    tolerate([&] { calculate(session); });
    tolerate([&] { currentChecks(session.main, session.designCase, session.lists.coefficientList); });

    const QDateTime now(QDate(2026, 12, 21), QTime(19, 42, 40));
    const ReportParameters parameters = buildReportParameters(session, now, QLocale::c());
    const Layout &layout = reportLayout(chooseLayout(session.designCase));
    const QString sheet = plainTextReport(generatePages(layout, parameters, 1, pagesPerLayout));
    if (sheet.isEmpty())
        std::abort(); // the fixed texts are always there
    // Pages 3 and 4 never throw: the checks or the reason they cannot be made.
    const std::vector<GeneratedPage> appendix = currentChecksPages(session, parameters);
    if (static_cast<int>(appendix.size()) != currentChecksPageCount || plainTextReport(appendix).isEmpty())
        std::abort();

    const QStringList saved = projectFileLines(session.main, session.designCase, 680);
    // What Save writes is code page 932 to another decoder too: a character
    // that it cannot hold is written as "?".
    if (!testing::decodeWithIconv(encodeCp932Lines(saved).bytes))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const bool dataFolder = QDir(fuzzing::memoryFolder().path()).mkpath(QStringLiteral("data"));
    if (!dataFolder)
        std::abort();
    run(splitInput(QByteArrayView(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size))));
    return 0;
}
