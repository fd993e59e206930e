#pragma once

// What the tests of karteno-cli batch share: a run of the program from the
// fixture folder, a folder for the tables, and the tables that are not
// regular files.

#include "support/clirun.h"
#include "support/specialfiles.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <string>

namespace karteno::batchtest {

using namespace Qt::StringLiterals;

inline const QString fixtures = QStringLiteral(KARTENO_TEST_DATA "/cli");

using testsupport::CliRun;

inline CliRun runCli(const QStringList &arguments)
{
    return testsupport::runCliIn(fixtures, arguments);
}

class BatchCommandTest : public ::testing::Test {
protected:
    QTemporaryDir folder;

    QString path(const QString &name) const { return folder.filePath(name); }

    QString writeFile(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path(name);
    }

    CliRun batch(const QByteArray &table, const QStringList &more = {}) const
    {
        return runCli(QStringList{u"batch"_s, writeFile(u"cases.csv"_s, table)} + more);
    }
};

// A table that is not a regular file: the message of a file that cannot be
// opened, exit 2, nothing written; the run ends although nothing would ever
// come from the FIFO and /dev/zero never ends (its memory is limited, and
// runCliIn ends a run that hangs).
class NotRegularTableTest : public BatchCommandTest,
                            public ::testing::WithParamInterface<testing::NotRegular> {};

inline std::string kindCaseName(const ::testing::TestParamInfo<testing::NotRegular> &info)
{
    return testing::kindName(info.param);
}

} // namespace karteno::batchtest
