// The arguments that name no file on a POSIX system: bytes that are not
// UTF-8, judged on argv as the system gives it.

#include "core/app/argumentnames.h"
#include "core/app/programarguments.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <vector>

namespace karteno {
namespace {

// Runs the check for names that are not UTF-8 on a hand-built argv, so the tests feed it raw bytes
// rather than decoded text. The program name goes in front because argv[0] holds it; the
// const_cast only fits argv's type, as the literals must not be written to.
std::vector<InvalidNameArgument> judged(std::vector<const char *> arguments)
{
    arguments.insert(arguments.begin(), "karteno-cli");
    return invalidNameArguments(static_cast<int>(arguments.size()), const_cast<char **>(arguments.data()));
}

TEST(InvalidNameArguments, AreTheArgumentsThatAreNotUtf8)
{
    // EF BF BD is the valid encoding of U+FFFD, so finding that character in decoded text does not
    // prove a bad byte.
    EXPECT_TRUE(judged({"calc", "第2工場.ktn", "-o", "out.ktn", "\xEF\xBF\xBD.ktn"})
                    .empty()); // U+FFFD itself is text
    // FF occurs nowhere in UTF-8; E5 B7 is a three-byte character cut short.
    const std::vector<InvalidNameArgument> invalid =
        judged({"calc", "case.ktn", "-o", "out\xFF.ktn", "\xE5\xB7"});
    ASSERT_EQ(invalid.size(), 2u);
    EXPECT_EQ(invalid[0].text, QStringLiteral("out\uFFFD.ktn"));
    EXPECT_EQ(
        invalid[0].message,
        QStringLiteral(
            "引数 out\\xFF.ktn には UTF-8 として正しくないバイトがあるため、ファイル名として使えません。"));
    EXPECT_EQ(
        invalid[1].message,
        QStringLiteral(
            "引数 \\xE5\\xB7 には UTF-8 として正しくないバイトがあるため、ファイル名として使えません。"));
}

TEST(InvalidNameArguments, RefuseTheWindowProgramsProjectFile)
{
    // The decoded name has already lost the byte to U+FFFD; the message's \xFF can come only from
    // the raw argument.
    ProgramArguments arguments =
        parseProgramArguments({QStringLiteral("karteno"), QStringLiteral("工場\uFFFD.ktn")});
    refuseInvalidProjectFileName(arguments, judged({"\xE5\xB7\xA5\xE5\xA0\xB4\xFF.ktn"}));
    EXPECT_EQ(
        arguments.refusedProjectFile,
        QStringLiteral(
            "引数 工場\\xFF.ktn には UTF-8 として正しくないバイトがあるため、ファイル名として使えません。"));
    ProgramArguments good = parseProgramArguments({QStringLiteral("karteno"), QStringLiteral("工場.ktn")});
    refuseInvalidProjectFileName(good, judged({"\xE5\xB7\xA5\xE5\xA0\xB4.ktn"}));
    EXPECT_EQ(good.refusedProjectFile, QString());
}

} // namespace
} // namespace karteno
