#pragma once

// What the tests of karteno-cli params and report share: a folder that holds
// data/ with the three reference files and the worked example as a project,
// and the engine's own texts of it.

#include "core/app/session.h"
#include "core/project/projectfile.h"
#include "core/refdata/memberpick.h"
#include "core/refdata/textfile.h"
#include "core/report/reportparameters.h"
#include "support/clirun.h"
#include "support/workedexample.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <functional>
#include <optional>

namespace karteno::reportclitest {

using namespace Qt::StringLiterals;
using testsupport::CliRun;
using testsupport::fileBytes;

class ReportCliTest : public ::testing::Test {
protected:
    QTemporaryDir folder;

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QDir(folder.path()).mkdir(u"data"_s));
        writeTextFileLines(path(u"data/cg.txt"_s), u"cg.txt"_s,
                           {u"H-600×200×11×17,106,20000,1500,300,5,3,3"_s,
                            u"H-700×300×13×24,185,201000,5760,722,8.2,2.5,5"_s});
        writeTextFileLines(path(u"data/rr.txt"_s), u"rr.txt"_s,
                           {u"50kgレール,50,153,127,65"_s, u"37kgレール,37,122,122,62.7"_s});
        writeTextFileLines(path(u"data/te.txt"_s), u"te.txt"_s,
                           {u"1.2"_s, u"0.1"_s, u"0.15"_s, u"1200"_s, u"235"_s, u"20500"_s});
        writeProject(u"case.ktn"_s, [](Session &) {});
    }

    QString path(const QString &name) const { return folder.filePath(name); }

    // The worked example's fields with the first girder and rail picked, as
    // a project file; `change` alters the fields first.
    void writeProject(const QString &name, const std::function<void(Session &)> &change)
    {
        Session s;
        startUp(s, folder.path());
        const Session example = testsupport::workedExampleSession();
        for (const Input field : allInputs)
            s.main.input(field) = example.main.input(field);
        pickGirder(s.startDirectory, s.lists, s.main, s.designCase, 0);
        pickRail(s.startDirectory, s.lists, s.main, s.designCase, 0);
        change(s);
        writeProjectFile(path(name), s.main, s.designCase, 480);
    }

    // What the engine makes of the project: start-up, Open, picks and
    // Calculate as the command line does them.
    ReportParameters engineParameters(const QString &project, bool calculateIt,
                                      std::optional<int> girder = {}, std::optional<int> rail = {}) const
    {
        Session s;
        startUp(s, folder.path());
        readProjectFile(path(project), s.main, s.designCase);
        if (rail)
            pickRail(s.startDirectory, s.lists, s.main, s.designCase, *rail);
        if (girder)
            pickGirder(s.startDirectory, s.lists, s.main, s.designCase, *girder);
        if (calculateIt)
            calculate(s);
        return buildReportParameters(s, QDateTime::currentDateTime(), QLocale::system());
    }

    CliRun run(const QStringList &arguments,
               const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment()) const
    {
        return testsupport::runCliIn(folder.path(), arguments, environment);
    }

    // The printed texts against the engine's, cr only by its fixed start
    // (its clock differs).
    static void expectParameters(const QByteArray &out, const ReportParameters &expected)
    {
        EXPECT_FALSE(out.contains('\r'));
        ASSERT_TRUE(out.endsWith('\n'));
        const QStringList lines = QString::fromUtf8(out.chopped(1)).split(u'\n');
        ASSERT_EQ(lines.size(), ReportParameters::count);
        EXPECT_TRUE(lines[0].startsWith(u"cr=karteno03b   "_s)) << lines[0].toStdString();
        for (std::size_t k = 1; k < allSheetParameters.size(); ++k) {
            const SheetParameter line = allSheetParameters[k];
            EXPECT_EQ(lines[static_cast<qsizetype>(k)], ReportParameters::name(line) + u'=' + expected[line]);
        }
    }
};

} // namespace karteno::reportclitest
