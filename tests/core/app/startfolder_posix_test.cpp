// The per-user folder on POSIX systems, under XDG_DATA_HOME.

#include "core/app/startfolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace karteno {
namespace {

TEST(UserFolder, IsTheProgramsFolderUnderTheUsersDataHome)
{
    QTemporaryDir home;
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    identifyProgram();
    EXPECT_EQ(userFolder(), home.filePath("karteno"));
    qputenv("XDG_DATA_HOME", previous);
}

} // namespace
} // namespace karteno
