#pragma once

// What the tests of the data editor's files share: a start directory whose
// data/ holds copies of the fixture files, and OK that must fail.

#include "core/app/session.h"
#include "core/calc/failure.h"
#include "core/refdata/dataeditorcommands.h"
#include "core/refdata/textfile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace karteno::dataeditorfilestest {

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QByteArray cp932Lines(const QStringList &lines)
{
    return encodeLines(lines);
}

// A start directory whose data/ holds copies of the fixture files.
class DataEditorFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("data")));
        for (const char *name : {"cg.txt", "rr.txt", "te.txt"})
            ASSERT_TRUE(QFile::copy(fixture(name), dataPath(name)));
        ASSERT_TRUE(startUp(session, dir.path()).isEmpty());
    }

    static QString fixture(const char *name)
    {
        return QStringLiteral(KARTENO_TEST_DATA "/refwindows/") + QLatin1String(name);
    }
    QString dataPath(const char *name) const
    {
        return dir.filePath(QStringLiteral("data/") + QLatin1String(name));
    }

    void accept()
    {
        acceptDataEditor(session.startDirectory, session.editor, session.lists, session.main,
                         session.designCase);
    }

    QTemporaryDir dir;
    Session session;
};

// A failed OK: every file, list, pick list and editor field as before.
class FailedOk : public DataEditorFiles {
protected:
    void SetUp() override
    {
        DataEditorFiles::SetUp();
        session.main.girderPick.setIndex(2);
        insertRows(session.editor.girderRows, girderHeadings.size(), {0, 0});
        session.editor.coefficientField(Coefficient::deflectionLimit) = QStringLiteral("800");
        before = session;
        for (const char *name : {"cg.txt", "rr.txt", "te.txt"})
            oldBytes.append(fileBytes(dataPath(name)));
    }

    // Runs OK, which must fail with the message for `shownPath`.
    void expectOkFails(const QString &shownPath)
    {
        try {
            accept();
            FAIL() << "OK did not fail";
        } catch (const Failure &failure) {
            EXPECT_TRUE(failure.message().startsWith(
                QStringLiteral("ファイル \"%1\" を作成できません。").arg(shownPath)))
                << failure.message().toStdString();
        }
        EXPECT_EQ(session.lists, before.lists);
        EXPECT_EQ(session.main, before.main);
        EXPECT_EQ(session.editor, before.editor);
    }

    Session before;
    QList<QByteArray> oldBytes;
};

} // namespace karteno::dataeditorfilestest
