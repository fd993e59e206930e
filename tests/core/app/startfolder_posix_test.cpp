// The per-user folder on POSIX systems, under XDG_DATA_HOME.

#include "core/app/session.h"
#include "core/app/startfolder.h"
#include "core/refdata/referencelists.h"
#include "core/refdata/systemreason.h"
#include "support/specialfiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// The current folder's girder file as a FIFO or as a link to nothing: the
// current folder stays the start directory, start-up reports the file, the
// per-user folder gets nothing, and nothing waits for a writer.
TEST(CurrentFolderGirderFile, ThatIsAFifoOrALinkToNothingIsReportedFromTheCurrentFolder)
{
    for (const bool fifo : {true, false}) {
        QTemporaryDir current;
        QTemporaryDir home;
        ASSERT_TRUE(QDir(current.path()).mkdir(QStringLiteral("data")));
        const QString girders = current.filePath(cgfile);
        ASSERT_TRUE(fifo ? testing::makeFifo(girders) : QFile::link(current.filePath("gone"), girders));
        const QString user = home.filePath(QStringLiteral("karteno"));
        const StartFolder start = chooseStartFolder(current.path(), user, QString());
        EXPECT_EQ(start.path, current.path());
        EXPECT_FALSE(QFileInfo::exists(user));
        Session session;
        const QString reason = fifo ? QStringLiteral("FIFO (名前付きパイプ) は通常のファイルではありません。")
                                    : systemReason(ENOENT);
        EXPECT_EQ(startUp(session, start.path),
                  QStringList{QStringLiteral("ファイル data/cg.txt は開けません。 %1 ").arg(reason)});
    }
}

} // namespace
} // namespace karteno
