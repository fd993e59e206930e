// The data editor's OK on a reference file that only POSIX systems can make.

#include "dataeditorfilestest.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

using namespace karteno;
using namespace karteno::dataeditorfilestest;

namespace {

// A reference file that is a FIFO cannot be replaced by the new file and
// the two others with it: OK refuses it and leaves the FIFO a FIFO.
TEST_F(FailedOk, ARailFileThatIsAFifoIsRefused)
{
    ASSERT_TRUE(QFile::remove(dataPath("rr.txt")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dataPath("rr.txt")).constData(), 0644), 0);
    expectOkFails(QDir::toNativeSeparators(QStringLiteral("data/rr.txt")));
    EXPECT_EQ(fileBytes(dataPath("cg.txt")), oldBytes.at(0));
    EXPECT_EQ(fileBytes(dataPath("te.txt")), oldBytes.at(2));
    const QFileInfo rails(dataPath("rr.txt"));
    EXPECT_TRUE(rails.exists() && !rails.isFile()) << "the FIFO stays";
}

} // namespace
