#pragma once

// What the tests of the start-up share: a start folder with data/, and the
// reference files that are not regular files.

#include "core/app/session.h"
#include "core/refdata/textfile.h"
#include "support/specialfiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <string>
#include <tuple>

namespace karteno::startuptest {

struct StartUp : ::testing::Test {
    QTemporaryDir dir;
    Session session;
    StartUp() { QDir(dir.path()).mkdir(QStringLiteral("data")); }
    void write(const QString &file, const QStringList &lines)
    {
        writeTextFileLines(QDir(dir.path()).filePath(file), file, lines);
    }
};

// A reference file that is not a regular file is one that cannot be opened:
// its message names the reason, its list and the later ones stay empty, and
// the start-up goes on. Run in a child that ends itself after 10 s, so that a
// reader that waits fails the test instead of hanging it. The kind and the
// reference file's position.
class NotRegularReferenceFile : public StartUp,
                                public ::testing::WithParamInterface<std::tuple<testing::NotRegular, int>> {};

inline const QString referenceFiles[] = {cgfile, rrfile, tefile};

inline std::string kindAndFileName(const ::testing::TestParamInfo<NotRegularReferenceFile::ParamType> &info)
{
    return std::string(testing::kindName(std::get<0>(info.param))) + "_As_" +
           casenames::nameFrom(referenceFiles[std::get<1>(info.param)].toStdString());
}

} // namespace karteno::startuptest
