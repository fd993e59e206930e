// The reader of the help page and what it names: each kind within its limit,
// refused files named once for the page, the page's text as a browser reads
// it.

#include "core/app/helppage.h"
#include "core/refdata/regularfile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace karteno {
namespace {

// GoogleTest builds the fixture anew for each test, so folder and loader start empty. The loader
// collects problems from one load to the next until beginPage() is called.
class HelpPageLoaderTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    HelpPageLoader loader;

    // Makes a file of exactly `size` bytes by writing three and then setting the length, so the 8
    // MB case needs no buffer of that size. Opening for writing truncates, so a name can be used
    // again with another size.
    QUrl sparseFile(const QString &name, qint64 size) const
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<p>");
        EXPECT_TRUE(file.resize(size));
        return QUrl::fromLocalFile(folder.filePath(name));
    }
};

TEST_F(HelpPageLoaderTest, EachKindIsReadToItsLimitAndRefusedBeyondIt)
{
    struct Kind {
        HelpResource resource;
        qint64 limit;
        QString reason;
    };
    for (const Kind &kind :
         {Kind{HelpResource::page, helpPageLimit, QStringLiteral("128 KB (131072 バイト)")},
          Kind{HelpResource::styleSheet, helpPageLimit, QStringLiteral("128 KB (131072 バイト)")},
          Kind{HelpResource::picture, helpPictureLimit, QStringLiteral("8 MB (8388608 バイト)")}}) {
        // The three kinds share the path of "over", so the problem left by the kind before must be
        // cleared, or the check for no problems would fail from the second kind on.
        loader.beginPage();
        const std::optional<QByteArray> at =
            loader.load(kind.resource, sparseFile(QStringLiteral("at"), kind.limit));
        ASSERT_TRUE(at.has_value());
        EXPECT_EQ(at->size(), kind.limit);
        EXPECT_TRUE(loader.problems().empty());
        // The limit itself is still allowed: a page of 131072 bytes is read whole, one of 131073
        // is refused.
        EXPECT_EQ(loader.load(kind.resource, sparseFile(QStringLiteral("over"), kind.limit + 1)),
                  std::nullopt);
        EXPECT_EQ(loader.problems(),
                  (std::vector<HelpProblem>{
                      {QDir::toNativeSeparators(folder.filePath(QStringLiteral("over"))),
                       QStringLiteral("ファイルが上限の %1 を超えています。").arg(kind.reason)}}));
    }
}

TEST_F(HelpPageLoaderTest, ARefusedFileIsNamedOnceForThePageAndWhatIsNotThereNotAtAll)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.png")));
    const QUrl refused = QUrl::fromLocalFile(folder.filePath(QStringLiteral("folder.png")));
    // Three loads of the same refused file must leave one entry, not three.
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(loader.load(HelpResource::picture, refused), std::nullopt);
    // A missing file and, below, a URL that is not a local file also give nothing, but neither
    // adds a problem.
    EXPECT_EQ(
        loader.load(HelpResource::picture, QUrl::fromLocalFile(folder.filePath(QStringLiteral("none.png")))),
        std::nullopt);
    EXPECT_EQ(loader.load(HelpResource::picture, QUrl(QStringLiteral("https://example.org/crane.png"))),
              std::nullopt);
    const std::vector<HelpProblem> named{{QDir::toNativeSeparators(refused.toLocalFile()),
                                          QStringLiteral("フォルダは通常のファイルではありません。")}};
    EXPECT_EQ(loader.problems(), named);
    EXPECT_EQ(helpProblemsMessage(QStringLiteral("/start/help/help.htm"), named),
              QStringLiteral("ヘルプのページ %1 "
                             "の次のファイルは表示できません。\n%2：フォルダは通常のファイルではありません。")
                  .arg(QDir::toNativeSeparators(QStringLiteral("/start/help/help.htm")), named.front().path));
    loader.beginPage();
    EXPECT_TRUE(loader.problems().empty());
}

TEST(HelpPageText, IsDecodedByItsMarkOrItsMetaCharsetElseAsUtf8)
{
    const QString text = QStringLiteral("<html><body>受梁の検討</body></html>");
    EXPECT_EQ(decodeHelpPage(text.toUtf8()), text);
    // The bytes FF FE say that the low byte comes first. Each UTF-16 unit adds two bytes, hence
    // size() * 2.
    QByteArray utf16("\xFF\xFE");
    utf16.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    EXPECT_EQ(decodeHelpPage(utf16), text);
    // A lone E9 before "<" is not valid UTF-8, so finding U+00E9 in the result shows that the meta
    // charset was used.
    const QByteArray latin1 = "<html><head><meta charset=\"iso-8859-1\"></head><body>\xE9</body></html>";
    EXPECT_TRUE(decodeHelpPage(latin1).contains(QChar(0xE9)));
}

} // namespace
} // namespace karteno
