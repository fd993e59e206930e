#include "core/project/recentfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace karteno;
using namespace Qt::StringLiterals;

namespace {

// An absolute path on this system: on Windows "/projects" lies on the
// current drive.
QString project(const QString &name)
{
    return QFileInfo(u"/projects/"_s + name).absoluteFilePath();
}

QStringList numberedFiles(int count)
{
    QStringList files;
    for (int n = 1; n <= count; ++n)
        files.append(project(u"%1.ktn"_s.arg(n)));
    return files;
}

TEST(RecentFiles, TheLatestComesFirstOnceAndTheNinthFallsOff)
{
    const QStringList eight = numberedFiles(8);
    const QStringList added = withRecentFile(eight, project(u"new.ktn"_s));
    EXPECT_EQ(added.size(), recentFileLimit);
    EXPECT_EQ(added.first(), project(u"new.ktn"_s));
    EXPECT_EQ(added.last(), project(u"7.ktn"_s));

    const QStringList again = withRecentFile(eight, project(u"5.ktn"_s));
    EXPECT_EQ(again.size(), 8);
    EXPECT_EQ(again.first(), project(u"5.ktn"_s));
    EXPECT_EQ(again.count(project(u"5.ktn"_s)), 1);
    EXPECT_EQ(again.last(), project(u"8.ktn"_s));

    EXPECT_EQ(withoutRecentFile(eight, project(u"1.ktn"_s)), eight.mid(1));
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
