// The per-user folder on Windows.

#include "core/app/startfolder.h"

#include <gtest/gtest.h>

#include <QDir>

namespace karteno {
namespace {

TEST(UserFolder, IsTheProgramsFolderUnderTheUsersRoamingAppData)
{
    identifyProgram();
    EXPECT_EQ(userFolder(),
              QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA")) + QStringLiteral("/karteno"));
}

} // namespace
} // namespace karteno
