#include "project/recentfiles.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace karteno;
using namespace Qt::StringLiterals;

namespace {

QStringList numberedFiles(int count)
{
    QStringList files;
    for (int n = 1; n <= count; ++n)
        files.append(u"/projects/%1.ktn"_s.arg(n));
    return files;
}

TEST(RecentFiles, TheLatestComesFirstOnceAndTheNinthFallsOff)
{
    const QStringList eight = numberedFiles(8);
    const QStringList added = withRecentFile(eight, u"/projects/new.ktn"_s);
    EXPECT_EQ(added.size(), recentFileLimit);
    EXPECT_EQ(added.first(), u"/projects/new.ktn"_s);
    EXPECT_EQ(added.last(), u"/projects/7.ktn"_s);

    const QStringList again = withRecentFile(eight, u"/projects/5.ktn"_s);
    EXPECT_EQ(again.size(), 8);
    EXPECT_EQ(again.first(), u"/projects/5.ktn"_s);
    EXPECT_EQ(again.count(u"/projects/5.ktn"_s), 1);
    EXPECT_EQ(again.last(), u"/projects/8.ktn"_s);

    EXPECT_EQ(withoutRecentFile(eight, u"/projects/1.ktn"_s), eight.mid(1));
}

TEST(RecentFiles, ARelativeNameIsKeptAsAnAbsolutePath)
{
    EXPECT_EQ(withRecentFile({}, u"第1工場.ktn"_s),
              QStringList{QDir::current().absoluteFilePath(u"第1工場.ktn"_s)});
}

TEST(RecentFiles, TheSettingsKeepTheListAndAHandEditedOneIsCleaned)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"karteno.conf"_s);
    {
        QSettings settings(file, QSettings::IniFormat);
        writeRecentFiles(settings, {u"/a/第1工場.ktn"_s, u"/b/x.ktn"_s});
    }
    {
        const QSettings settings(file, QSettings::IniFormat);
        EXPECT_EQ(readRecentFiles(settings), (QStringList{u"/a/第1工場.ktn"_s, u"/b/x.ktn"_s}));
    }
    {
        QSettings settings(file, QSettings::IniFormat);
        settings.setValue(u"recentFiles"_s,
                          QStringList{u"/a.ktn"_s, QString(), u"/a.ktn"_s} + numberedFiles(9));
    }
    const QSettings settings(file, QSettings::IniFormat);
    const QStringList read = readRecentFiles(settings);
    EXPECT_EQ(read, QStringList{u"/a.ktn"_s} + numberedFiles(7));
}

} // namespace
