// karteno-cli report onto what only POSIX systems have: a FIFO and device
// nodes.

#include "core/refdata/systemreason.h"
#include "reportclitest.h"
#include "support/specialfiles.h"

#include <gtest/gtest.h>

#include <QString>

#include <cerrno>
#include <string>

namespace karteno {
namespace {

using namespace reportclitest;

// The sheet onto what is not a regular file: a FIFO's reader gets it, a
// device takes it; either stays what it was.
class SheetOntoSpecialFileTest : public ReportCliTest, public ::testing::WithParamInterface<const char *> {
protected:
    QString option() const { return QString::fromLatin1(GetParam()); }
    bool isSheet(const QByteArray &bytes) const
    {
        return option() == u"--pdf" ? bytes.startsWith("%PDF-") && bytes.contains("%%EOF")
                                    : QString::fromUtf8(bytes).contains(u"天井走行クレーン計算"_s);
    }

    bool skipped() const
    {
#ifndef KARTENO_CLI_PDF
        return option() == u"--pdf";
#else
        return false;
#endif
    }
};

TEST_P(SheetOntoSpecialFileTest, AFifoGetsTheSheetAndStaysAFifo)
{
    if (skipped())
        GTEST_SKIP() << "built without the painting layer";
    const QString fifo = path(u"sheet.fifo"_s);
    ASSERT_TRUE(testing::makeFifo(fifo));
    testing::FifoReader reader(fifo);
    const CliRun result = run({u"report"_s, u"case.ktn"_s, u"--calc"_s, option(), fifo});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QByteArray sheet = reader.finish();
    EXPECT_TRUE(isSheet(sheet)) << sheet.left(40).toStdString();
    EXPECT_EQ(testing::fileType(fifo), S_IFIFO);
}

TEST_P(SheetOntoSpecialFileTest, ADeviceTakesTheSheetAndStaysADevice)
{
    if (skipped())
        GTEST_SKIP() << "built without the painting layer";
    const QString null = path(u"null"_s), full = path(u"full"_s);
    if (!testing::makeDeviceNode(null, 1, 3) || !testing::makeDeviceNode(full, 1, 7))
        GTEST_SKIP() << "no device nodes here (needs CAP_MKNOD and a file system without nodev)";
    const CliRun intoNull = run({u"report"_s, u"case.ktn"_s, u"--calc"_s, option(), null});
    EXPECT_EQ(intoNull.exitCode, 0) << intoNull.err.toStdString();
    const CliRun intoFull = run({u"report"_s, u"case.ktn"_s, u"--calc"_s, option(), full});
    EXPECT_EQ(intoFull.exitCode, 2);
    // The last line: a PDF run may first warn of its runtime folder.
    EXPECT_EQ(intoFull.err.trimmed().section(u'\n', -1),
              u"ファイル \"%1\" を作成できません。%2"_s.arg(full, systemReason(ENOSPC)));
    EXPECT_EQ(testing::fileType(null), S_IFCHR);
    EXPECT_EQ(testing::fileType(full), S_IFCHR);
}

INSTANTIATE_TEST_SUITE_P(Formats, SheetOntoSpecialFileTest, ::testing::Values("--txt", "--pdf"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             return std::string(info.param + 2);
                         });

} // namespace
} // namespace karteno
