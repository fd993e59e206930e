// The system's reasons in the program's language, whatever the locale.

#include "core/refdata/systemreason.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace karteno {
namespace {

TEST(SystemReasonTest, TheErrorsOfFilesAreSentencesOfTheProgramsOwn)
{
    EXPECT_EQ(systemReason(ENOENT), QStringLiteral("ファイルまたはフォルダがありません。"));
    EXPECT_EQ(systemReason(ENOSPC), QStringLiteral("ディスクに空きがありません。"));
    EXPECT_EQ(systemReason(EFBIG), QStringLiteral("ファイルの大きさが上限を超えました。"));
    EXPECT_EQ(systemReason(ENAMETOOLONG), QStringLiteral("ファイル名が長すぎます。"));
    // None of these nine errors may fall through to the numbered sentence that the next test
    // expects for 123456. Only the four compared above are held to their exact wording.
    for (const int error : {ENOENT, EACCES, EPERM, EROFS, ENOSPC, EFBIG, ENAMETOOLONG, EISDIR, EIO})
        EXPECT_FALSE(systemReason(error).startsWith(QStringLiteral("システムのエラー"))) << error;
}

TEST(SystemReasonTest, AnotherErrorGivesItsNumberAndTheSystemsTextInOneSentence)
{
    // 123456 takes the general sentence. Only its start and end are compared, because the text
    // between the brackets is the system's and may differ between platforms.
    const QString reason = systemReason(123456);
    EXPECT_TRUE(reason.startsWith(QStringLiteral("システムのエラー 123456 です（"))) << reason.toStdString();
    EXPECT_TRUE(reason.endsWith(QStringLiteral("）。"))) << reason.toStdString();
}

} // namespace
} // namespace karteno
