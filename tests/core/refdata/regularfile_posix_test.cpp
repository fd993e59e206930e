// The reader on what only POSIX systems have: FIFOs, device nodes, sockets
// and symbolic links.

#include "regularfiletest.h"

#include <gtest/gtest.h>

#include <QFile>

namespace karteno {
namespace {

using namespace regularfiletest;

// An instantiation covers every TEST_P of its suite linked into the same program, so these kinds
// also go through the refusal test of regularfile_test.cpp.
INSTANTIATE_TEST_SUITE_P(PosixKinds, NotRegularFileTest, ::testing::ValuesIn(testing::posixOnlyNotRegular),
                         kindCaseName);

TEST_P(NotRegularFileTest, BehindASymbolicLinkIsRefusedAllTheSame)
{
    const QString special = path(QStringLiteral("special"));
    ASSERT_TRUE(testing::makeNotRegular(special, GetParam()));
    ASSERT_TRUE(QFile::link(special, path(QStringLiteral("link"))));
    // The reason has to be that of the link's target, not one about links.
    EXPECT_EQ(QString::fromStdString(messageOfReading(path(QStringLiteral("link")))),
              QStringLiteral("ファイル shown は開けません。 %1 ").arg(testing::notRegularReason(GetParam())));
}

TEST_F(RegularFileTest, ALinkToNothingIsMissing)
{
    // The target is never created; a symbolic link can be made without it. Opening follows the
    // link, so the problem is Missing and not NotRegular.
    ASSERT_TRUE(QFile::link(path(QStringLiteral("gone")), path(QStringLiteral("dangling"))));
    RegularFile file(path(QStringLiteral("dangling")), referenceFileLimit);
    ASSERT_TRUE(file.problem().has_value());
    EXPECT_EQ(file.problem()->kind, OpenProblem::Kind::Missing);
    EXPECT_EQ(file.problem()->reason, missingFileReason());
}

} // namespace
} // namespace karteno
