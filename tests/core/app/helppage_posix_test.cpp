// The reader of the help page on what only POSIX systems have: a FIFO and a
// link to a device are refused at once, named once.

#include "core/app/helppage.h"
#include "support/specialfiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace karteno {
namespace {

TEST(HelpPageLoaderOnPosix, AFifoAndALinkToADeviceAreRefusedAtOnce)
{
    QTemporaryDir folder;
    HelpPageLoader loader;
    std::vector<HelpProblem> expected;
    for (const testing::NotRegular kind : testing::posixOnlyNotRegular) {
        const QString path = folder.filePath(QString::fromLatin1(testing::kindName(kind)));
        ASSERT_TRUE(testing::makeNotRegular(path, kind));
        for (const HelpResource resource : {HelpResource::page, HelpResource::picture})
            EXPECT_EQ(loader.load(resource, QUrl::fromLocalFile(path)), std::nullopt);
        expected.push_back({QDir::toNativeSeparators(path), testing::notRegularReason(kind)});
    }
    EXPECT_EQ(loader.problems(), expected);
}

} // namespace
} // namespace karteno
