// The reader on what Windows alone has: its device names and named pipes,
// and files that another program holds open.

#include "regularfiletest.h"

#include <gtest/gtest.h>

#include <QFile>

#include <utility>

namespace karteno {
namespace {

using namespace regularfiletest;
using testing::NotRegular;

// The devices of Windows are refused by their name, in any folder and case,
// with any extension, before anything is opened (opening CON or COM1 could
// wait); a named pipe is the FIFO of Windows.
TEST_F(RegularFileTest, OnWindowsDeviceNamesAndNamedPipesAreRefusedByTheirName)
{
    const QString device = testing::notRegularReason(NotRegular::Device);
    const QString fifo = testing::notRegularReason(NotRegular::Fifo);
    for (const auto &[name, reason] :
         {std::pair{QStringLiteral("NUL"), device}, std::pair{QStringLiteral("con"), device},
          std::pair{path(QStringLiteral("nul.txt")), device}, std::pair{path(QStringLiteral("COM1")), device},
          std::pair{path(QStringLiteral("AUX.csv")), device}, std::pair{QStringLiteral("\\\\.\\NUL"), device},
          std::pair{QStringLiteral("//./NUL"), device},
          std::pair{QStringLiteral("\\\\.\\pipe\\karteno-none"), fifo}}) {
        RegularFile file(name, referenceFileLimit);
        EXPECT_FALSE(file.isOpen()) << name.toStdString();
        ASSERT_TRUE(file.problem().has_value()) << name.toStdString();
        EXPECT_EQ(file.problem()->kind, OpenProblem::Kind::NotRegular) << name.toStdString();
        EXPECT_EQ(file.problem()->reason, reason) << name.toStdString();
    }
}

// A file that another program holds open for writing is read all the same,
// as on POSIX.
TEST_F(RegularFileTest, OnWindowsAFileOpenForWritingElsewhereIsRead)
{
    QFile writer(path(QStringLiteral("open.txt")));
    ASSERT_TRUE(writer.open(QIODevice::WriteOnly));
    writer.write("written");
    writer.flush();
    EXPECT_EQ(RegularFile(path(QStringLiteral("open.txt")), referenceFileLimit).readAll(),
              QByteArray("written"));
}

} // namespace
} // namespace karteno
