#include "core/app/session.h"
#include "core/calc/failure.h"
#include "core/refdata/dataeditorcommands.h"
#include "core/refdata/referencelists.h"
#include "core/refdata/textfile.h"
#include "dataeditorfilestest.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <array>
#include <vector>

using namespace karteno;
using namespace karteno::dataeditorfilestest;

namespace {

// Rows named by their first cell; the other cells are "x" so that an
// inserted (empty) row stands out.
QList<QStringList> namedRows(const std::vector<QString> &names, qsizetype columns)
{
    QList<QStringList> rows;
    for (const QString &name : names) {
        QStringList row{name};
        for (qsizetype c = 1; c < columns; ++c)
            row.append(name.isEmpty() ? QString() : QStringLiteral("x"));
        rows.append(row);
    }
    return rows;
}

enum class RowCommand { Insert, Delete };

struct RowCase {
    const char *name;
    RowCommand command;
    std::vector<QString> before;
    RowSpan selected;
    std::vector<QString> after;
};

void PrintTo(const RowCase &c, std::ostream *out)
{
    *out << c.name;
}

class RowCommandTest : public testing::TestWithParam<RowCase> {};

TEST_P(RowCommandTest, FollowsTheSelectedRows)
{
    const RowCase &c = GetParam();
    for (const qsizetype columns : {girderHeadings.size(), railHeadings.size()}) {
        QList<QStringList> rows = namedRows(c.before, columns);
        if (c.command == RowCommand::Insert)
            insertRows(rows, columns, c.selected);
        else
            deleteRows(rows, columns, c.selected);
        EXPECT_EQ(rows, namedRows(c.after, columns)) << c.name << ", " << columns << " columns";
    }
}

const QString a = QStringLiteral("a"), b = QStringLiteral("b"), c = QStringLiteral("c"), e;

INSTANTIATE_TEST_SUITE_P(
    Cases, RowCommandTest,
    testing::Values(RowCase{"insert below one row", RowCommand::Insert, {a, b, c}, {1, 1}, {a, b, e, c}},
                    RowCase{
                        "insert for several rows", RowCommand::Insert, {a, b, c}, {0, 1}, {a, e, e, b, c}},
                    RowCase{"insert below the last row", RowCommand::Insert, {a, b, c}, {2, 2}, {a, b, c, e}},
                    RowCase{"insert for all rows", RowCommand::Insert, {a, b, c}, {0, 2}, {a, e, e, e, b, c}},
                    RowCase{"insert into an empty grid", RowCommand::Insert, {}, {-1, -1}, {e}},
                    RowCase{"delete one row", RowCommand::Delete, {a, b, c}, {1, 1}, {a, c}},
                    RowCase{"delete several rows", RowCommand::Delete, {a, b, c}, {0, 1}, {c}},
                    RowCase{"delete the last row", RowCommand::Delete, {a, b, c}, {2, 2}, {a, b}},
                    RowCase{"delete all rows", RowCommand::Delete, {a, b, c}, {0, 2}, {e}},
                    RowCase{"delete the only row", RowCommand::Delete, {a}, {0, 0}, {e}},
                    RowCase{"delete in an empty grid", RowCommand::Delete, {}, {-1, -1}, {}}),
    [](const testing::TestParamInfo<RowCase> &info) {
        std::string name = info.param.name;
        for (char &ch : name)
            if (ch == ' ')
                ch = '_';
        return name;
    });

TEST_F(DataEditorFiles, StartUpFillsTheEditorFromTheFixtures)
{
    ASSERT_EQ(session.editor.girderRows.size(), 3);
    EXPECT_EQ(session.editor.girderRows.at(2).at(1), QStringLiteral("94.60"));
    EXPECT_EQ(session.main.girderPick.items.at(2), QStringLiteral("H-600×200×11×17"));
    EXPECT_EQ(session.editor.coefficientField(Coefficient::youngModulus), QStringLiteral("20500"));
}

TEST_F(DataEditorFiles, OkWritesTheThreeFilesAsTheEditorHoldsThem)
{
    session.main.girderPick.setIndex(1);
    session.main.railPick.setIndex(0);
    insertRows(session.editor.girderRows, girderHeadings.size(), {2, 2});
    insertRows(session.editor.railRows, railHeadings.size(), {0, 0});
    session.editor.railRows[0][0] = QStringLiteral("22 kg"); // a blank inside: written as typed
    session.editor.coefficientField(Coefficient::impactFactor) = QStringLiteral("1.25");
    accept();

    const QStringList girderLines{QStringLiteral("H-300×150×6.5×9,36.7,7210,481,67.7,3.87,8.61,4.6"),
                                  QStringLiteral("H-400×200×8×13,65.4,23500,1170,174,5.29,8.13,5.8"),
                                  QStringLiteral("H-600×200×11×17,94.60,75600,2520,227,5.09,8.98,5.5"),
                                  QStringLiteral(",,,,,,,")};
    const QStringList railLines{QStringLiteral("22 kg,22.3,93.66,93.66,50.8"), QStringLiteral(",,,,"),
                                QStringLiteral("37kgA,37.2,122.24,122.24,62.71")};
    const QStringList coefficientLines{
        QStringLiteral("1.25"), QStringLiteral("0.1"),   QStringLiteral("0.15"),    QStringLiteral("1200"),
        QStringLiteral("235"),  QStringLiteral("20500"), QStringLiteral("残りの行")};
    EXPECT_EQ(fileBytes(dataPath("cg.txt")), cp932Lines(girderLines));
    EXPECT_EQ(fileBytes(dataPath("rr.txt")), cp932Lines(railLines));
    EXPECT_EQ(fileBytes(dataPath("te.txt")), cp932Lines(coefficientLines));
    EXPECT_TRUE(fileBytes(dataPath("cg.txt")).endsWith(",,,,,,,\r\n"));

    EXPECT_EQ(session.lists.girderList, girderLines);
    EXPECT_EQ(session.lists.railList, railLines);
    EXPECT_EQ(session.lists.coefficientList, coefficientLines);
    EXPECT_EQ(session.main.girderPick.items.size(), 4);
    EXPECT_EQ(session.main.girderPick.items.at(3), QString());
    EXPECT_EQ(session.main.girderPick.index, -1);
    EXPECT_EQ(session.main.girderPick.text, QStringLiteral("梁材選択"));
    EXPECT_EQ(session.main.railPick.items,
              (QStringList{QStringLiteral("22 kg"), QString(), QStringLiteral("37kgA")}));
    EXPECT_EQ(session.main.railPick.index, -1);
    EXPECT_EQ(session.main.railPick.text, QStringLiteral("ﾚｰﾙ材選択"));
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("data")))
                  .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("cg.txt"), QStringLiteral("rr.txt"), QStringLiteral("te.txt")}));
}

TEST_F(DataEditorFiles, OkAfterDeletingEveryRowWritesOneLineOfCommas)
{
    deleteRows(session.editor.girderRows, girderHeadings.size(), {0, 2});
    accept();
    EXPECT_EQ(fileBytes(dataPath("cg.txt")), QByteArray(",,,,,,,\r\n"));
}

TEST_F(DataEditorFiles, OkWithoutCoefficientFileWritesTheSixFields)
{
    // Only the coefficient file missing at start-up: the fields keep their
    // start texts, and OK creates the file from them.
    QFile::remove(dataPath("te.txt"));
    Session fresh;
    EXPECT_EQ(startUp(fresh, dir.path()).size(), 1); // te.txt cannot be opened
    acceptDataEditor(fresh.startDirectory, fresh.editor, fresh.lists, fresh.main, fresh.designCase);
    EXPECT_EQ(fileBytes(dataPath("te.txt")), QByteArray("1.2\r\n0.1\r\n0.15\r\n1200\r\n235\r\n\r\n"));
}

TEST_F(FailedOk, ACoefficientFileThatCannotBeReplacedKeepsTheGirderAndRailFiles)
{
    // te.txt is a folder: the girder and rail files could be written, but
    // must not be put in place without the third.
    ASSERT_TRUE(QFile::remove(dataPath("te.txt")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("data/te.txt")));
    expectOkFails(QDir::toNativeSeparators(QStringLiteral("data/te.txt")));
    EXPECT_EQ(fileBytes(dataPath("cg.txt")), oldBytes.at(0));
    EXPECT_EQ(fileBytes(dataPath("rr.txt")), oldBytes.at(1));
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("data")))
                  .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("cg.txt"), QStringLiteral("rr.txt")}))
        << "no temporary file left behind";
}

TEST_F(FailedOk, DataIsAFileNotAFolder)
{
    ASSERT_TRUE(QDir(dir.filePath(QStringLiteral("data"))).removeRecursively());
    QFile plain(dir.filePath(QStringLiteral("data")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    expectOkFails(QDir::toNativeSeparators(QStringLiteral("data/cg.txt")));
}

TEST_F(FailedOk, MissingDataFolder)
{
    ASSERT_TRUE(QDir(dir.filePath(QStringLiteral("data"))).removeRecursively());
    expectOkFails(QDir::toNativeSeparators(QStringLiteral("data/cg.txt")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("data"))));
}

TEST_F(FailedOk, MissingStartDirectoryChangesNothing)
{
    session.startDirectory = dir.filePath(QStringLiteral("gone"));
    EXPECT_THROW(accept(), Failure);
    EXPECT_EQ(session.lists, before.lists);
    EXPECT_EQ(session.main, before.main);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(fileBytes(dataPath(std::array{"cg.txt", "rr.txt", "te.txt"}[k])), oldBytes.at(k));
}

// OK writes nothing that start-up would then refuse: a girder grid of more
// lines, or of more bytes, than a reference file may hold is refused with the
// limit, and every file stays; at the limit it is written and read back.
TEST_F(DataEditorFiles, AGridBeyondTheLimitsOfAReferenceFileIsNotWritten)
{
    QList<QByteArray> oldBytes;
    for (const char *name : {"cg.txt", "rr.txt", "te.txt"})
        oldBytes.append(fileBytes(dataPath(name)));
    const ReferenceLists oldLists = session.lists;
    const QStringList row{QStringLiteral("H-600×200×11×17"),
                          QStringLiteral("94.6"),
                          QStringLiteral("75600"),
                          QStringLiteral("2520"),
                          QStringLiteral("227"),
                          QStringLiteral("5"),
                          QStringLiteral("3"),
                          QStringLiteral("3")};
    QList<QStringList> tooLong(referenceLineLimit + 1, row);
    QList<QStringList> tooLarge(referenceLineLimit, row);
    tooLarge.last()[7] = QString(referenceFileLimit, u'3');
    for (const QList<QStringList> &rows : {tooLong, tooLarge}) {
        session.editor.girderRows = rows;
        try {
            accept();
            ADD_FAILURE() << "written";
        } catch (const Failure &failure) {
            EXPECT_TRUE(failure.message().startsWith(
                QStringLiteral("ファイル \"%1\" を作成できません。").arg(QDir::toNativeSeparators(cgfile))))
                << failure.message().toStdString();
            EXPECT_TRUE(failure.message().endsWith(QStringLiteral("を超えるため、読み込めなくなります。")))
                << failure.message().toStdString();
        }
        EXPECT_EQ(session.lists, oldLists);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(fileBytes(dataPath(std::array{"cg.txt", "rr.txt", "te.txt"}[k])), oldBytes.at(k));
    }

    session.editor.girderRows = QList<QStringList>(referenceLineLimit, row);
    ASSERT_NO_THROW(accept());
    ReferenceLists lists;
    EXPECT_EQ(loadReferenceLists(dir.path(), lists), std::nullopt);
    EXPECT_EQ(lists.girderList.size(), referenceLineLimit);
}

TEST(WriterLimits, TheReasonNamesTheLimit)
{
    const QString shown = QStringLiteral("data\\cg.txt");
    const auto reasonOf = [&](const QStringList &lines) {
        try {
            encodeWithinLimits(lines, referenceFileLimits, shown);
        } catch (const Failure &failure) {
            return failure.message();
        }
        return QString();
    };
    EXPECT_EQ(reasonOf(QStringList(referenceLineLimit + 1, QStringLiteral("a"))),
              QStringLiteral("ファイル \"data\\cg.txt\" を作成できません。"
                             "行数が上限の 20000 行を超えるため、読み込めなくなります。"));
    // A line break inside an entry makes two lines on reading.
    EXPECT_EQ(reasonOf(QStringList(referenceLineLimit, QStringLiteral("a"))), QString());
    QStringList broken(referenceLineLimit - 2, QStringLiteral("a"));
    broken << QStringLiteral("a\nb") << QStringLiteral("c");
    EXPECT_NE(reasonOf(broken), QString());
    EXPECT_EQ(reasonOf({QString(referenceFileLimit - 2, u'a')}), QString()); // with CR LF: the limit
    EXPECT_EQ(
        reasonOf({QString(referenceFileLimit - 1, u'a')}),
        QStringLiteral("ファイル \"data\\cg.txt\" を作成できません。"
                       "書き込む内容が上限の 1 MB (1048576 バイト) を超えるため、読み込めなくなります。"));
}

TEST_F(DataEditorFiles, CancelPutsBackWhatTheListsHold)
{
    const DataEditorState fresh = session.editor;
    const MainState main = session.main;
    session.editor.girderRows[0][1] = QStringLiteral("99");
    insertRows(session.editor.girderRows, girderHeadings.size(), {0, 1});
    deleteRows(session.editor.railRows, railHeadings.size(), {0, 1});
    for (const Coefficient line : allCoefficients)
        session.editor.coefficientField(line) = QStringLiteral("edited");
    cancelDataEditor(session.editor, session.lists);
    EXPECT_EQ(session.editor, fresh);
    EXPECT_EQ(session.main, main);

    // A following OK writes the old coefficient again.
    accept();
    EXPECT_EQ(session.lists.coefficientList.at(coefficientLine(Coefficient::impactFactor)),
              QStringLiteral("1.2"));
}

TEST_F(DataEditorFiles, CancelWithAShortCoefficientListKeepsTheFieldsBeyondIt)
{
    session.lists.coefficientList = {QStringLiteral("1.3"), QStringLiteral("0.2")};
    session.editor.coefficientField(Coefficient::lateralFactor) = QStringLiteral("typed");
    cancelDataEditor(session.editor, session.lists);
    EXPECT_EQ(session.editor.coefficientField(Coefficient::impactFactor), QStringLiteral("1.3"));
    EXPECT_EQ(session.editor.coefficientField(Coefficient::brakingFactor), QStringLiteral("0.2"));
    EXPECT_EQ(session.editor.coefficientField(Coefficient::lateralFactor), QStringLiteral("typed"));
    EXPECT_EQ(session.editor.coefficientField(Coefficient::youngModulus), QStringLiteral("20500"));
}

TEST(CoefficientLines, KeepTheLinesBeyondTheSixth)
{
    DataEditorState editor;
    editor.coefficientField(Coefficient::youngModulus) = QStringLiteral("20500");
    const QStringList list{
        QStringLiteral("9"), QStringLiteral("9"), QStringLiteral("9"),     QStringLiteral("9"),
        QStringLiteral("9"), QStringLiteral("9"), QStringLiteral("seven"), QString()};
    EXPECT_EQ(coefficientLines(editor, list),
              (QStringList{QStringLiteral("1.2"), QStringLiteral("0.1"), QStringLiteral("0.15"),
                           QStringLiteral("1200"), QStringLiteral("235"), QStringLiteral("20500"),
                           QStringLiteral("seven"), QString()}));
}

} // namespace
