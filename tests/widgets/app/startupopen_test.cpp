// karteno FILE.ktn: the file is opened after start-up as the file menu's Open
// opens it. And the program's own options, run as a process.

#include "core/app/session.h"
#include "core/refdata/textfile.h"
#include "support/specialfiles.h"
#include "widgets/app/mainwindow.h"
#include "widgets/app/programstart.h"
#include "widgets/common/messages.h"
#include "widgets/project/filecommands.h"
#include "widgets/refdata/wheelloadwindow.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

namespace karteno {
namespace {

// The path has to hold from anywhere, because tests copy from it after initTestCase has changed
// the current folder. KARTENO_TEST_DATA must be a string literal, as it is joined with "/cli"
// while compiling.
const QString fixtures = QStringLiteral(KARTENO_TEST_DATA "/cli");

// The open dialog answered with one path.
class AnsweringOpenDialog : public ProjectFileDialogs {
public:
    explicit AnsweringOpenDialog(QString answer) : answer_(std::move(answer)) {}
    std::optional<QString> openFileName(QWidget *, const QString &) override { return answer_; }
    std::optional<QString> saveFileName(QWidget *, const QString &) override { return std::nullopt; }

private:
    QString answer_;
};

// What a started program shows once a step after start-up has run.
struct ProgramState {
    // start() fills this struct by position, so the order of the members must match its return
    // statement.
    MainState main;
    DesignCase designCase{};
    QString projectFileName;
    int outerHeight = 0;
    bool wheelLoadWindowShown = false;
    QStringList messages;
};

// exitCode keeps -1 and both texts stay empty when the program did not start, crashed or ran out
// of time. Comparing the exit code first therefore tells such a run from one that ended and
// printed something unexpected.
struct ProcessRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// `dataLimit`: a limit on the memory of the program's data (setrlimit
// RLIMIT_DATA), 0 for none.
ProcessRun runProgram(const QStringList &arguments, const QString &folder,
                      const QProcessEnvironment &environment, rlim_t dataLimit = 0)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessEnvironment(environment);
    // The modifier runs in the child process before the program is executed, so the limit binds
    // the program and leaves the test process alone.
    if (dataLimit > 0)
        process.setChildProcessModifier([dataLimit] { testing::limitDataSize(dataLimit); });
    process.start(QStringLiteral(KARTENO_PROGRAM), arguments);
    ProcessRun run;
    // False comes back for a program that could not be started as well as for one still running
    // after 60 seconds. On the early return the QProcess is destroyed, which kills a program that
    // still runs.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    // QProcess gathers both channels while it waits, so a long output does not block the program,
    // and it can still be read after the end.
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace

// Tests come in two kinds. Some build the window inside this process with start() and compare
// ProgramState values; the others run the built program with runProgram() or a shell and read its
// exit code and output. Both kinds use the folders that initTestCase fills, and that function runs
// before all the others.
class StartUpOpenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void opensAsTheMenusOpenDoes_data();
    void opensAsTheMenusOpenDoes();
    void opensTheProjectWithItsPicks();
    void unreadableFileShowsTheOpenErrorAndLeavesTheStartUpWindow();

    void programStartedElsewhereOpensTheArgumentInThePerUserFolder();
    void fileThatIsNotARegularFileIsReportedAndTheProgramStarts_data();
    void fileThatIsNotARegularFileIsReportedAndTheProgramStarts();
    void startUpAtTheLimitsStaysWithinItsMemory();
    void helpAndVersionNeedNoDisplay_data();
    void helpAndVersionNeedNoDisplay();
    void unknownOptionIsAUsageError();
    void projectFileNameThatIsNotUtf8IsAnErrorBox();

private:
    ProgramState start(const std::function<void(MainWindow &)> &afterStartUp);
    QProcessEnvironment environment(const QString &dataHome) const;

    QTemporaryDir folder;   // the current folder, with its own data/
    QTemporaryDir dataHome; // XDG_DATA_HOME of every run
    // The handler set in initTestCase appends here, and start() empties it first, so a
    // ProgramState holds the messages of its own start.
    QStringList messages;
    MessageHandler previousHandler;
};

// A failure in here makes QtTest skip the tests, so they can take the copied files and the current
// folder for granted.
void StartUpOpenTest::initTestCase()
{
    QVERIFY(folder.isValid() && dataHome.isValid());
    QVERIFY(QDir().mkpath(folder.filePath("data")));
    for (const QString name : {"cg.txt", "rr.txt", "te.txt"})
        QVERIFY(QFile::copy(fixtures + "/data/" + name, folder.filePath("data/" + name)));
    for (const QString name : {"case.ktn", "short.ktn"})
        QVERIFY(QFile::copy(fixtures + "/" + name, folder.filePath(name)));
    // The worked example with the check box on, saved at the expanded size.
    QFile caseFile(fixtures + "/case.ktn");
    QVERIFY(caseFile.open(QIODevice::ReadOnly));
    QStringList lines = splitLines(decodeText(caseFile.readAll()));
    // Guards the fixed indices below: with 68 lines, index 67 is the last one. A changed fixture
    // stops here instead of getting the wrong line overwritten.
    QCOMPARE(lines.size(), 68);
    lines[3] = QStringLiteral("True");
    lines[67] = QStringLiteral("680");
    writeTextFileLines(folder.filePath("boxon.ktn"), QStringLiteral("boxon.ktn"), lines);

    // From here on a bare name such as "case.ktn" means the copy in the temporary folder, as it
    // would for a user who types it there.
    QVERIFY(QDir::setCurrent(folder.path()));
    // This sets the variable for windows built in this process. Started programs get theirs from
    // environment(), which may name another folder.
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    // The handler captures this object, so cleanupTestCase has to put the previous one back before
    // the object is gone.
    previousHandler =
        setMessageHandler([this](QWidget *, MessageKind, const QString &text) { messages.append(text); });
}

void StartUpOpenTest::cleanupTestCase()
{
    setMessageHandler(previousHandler);
    setProjectFileDialogs(nullptr);
}

// Each call builds a new session and window, so two states can be compared without one start
// influencing the other. The step runs after the window is shown, and the state is copied out
// before window and session are destroyed.
ProgramState StartUpOpenTest::start(const std::function<void(MainWindow &)> &afterStartUp)
{
    messages.clear();
    // Declared before the window so that it is destroyed after it; the window works on this
    // session.
    Session session;
    const std::unique_ptr<MainWindow> mainWindow = startProgram(session);
    mainWindow->show();
    afterStartUp(*mainWindow);
    // The qualification is needed: the variable being declared already hides the function of the
    // same name in its own initializer. The pointer is null when no such child exists, which the
    // return statement counts as not shown.
    const auto *wheelLoadWindow = mainWindow->findChild<QWidget *>(karteno::wheelLoadWindow().objectName);
    return {session.main,
            session.designCase,
            session.projectFileName,
            mainWindow->outerHeight(),
            wheelLoadWindow && wheelLoadWindow->isVisible(),
            messages};
}

// Starts from the environment of the test process and replaces two variables. The offscreen
// platform lets the windows come up without a display. The parameter is called home here because
// dataHome would hide the member of that name.
QProcessEnvironment StartUpOpenTest::environment(const QString &home) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home);
    return environment;
}

// The last two rows cannot be opened: one name does not exist and the other is the folder made in
// initTestCase. For them the comparison covers the error message and the untouched state.
void StartUpOpenTest::opensAsTheMenusOpenDoes_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("worked example") << "case.ktn";
    QTest::newRow("check box on, expanded") << "boxon.ktn";
    QTest::newRow("short file") << "short.ktn";
    QTest::newRow("missing file") << "none.ktn";
    QTest::newRow("folder") << "data";
}

// Runs the same file through both ways and compares everything ProgramState holds. It would also
// pass if both ways failed alike, so opensTheProjectWithItsPicks checks actual values.
void StartUpOpenTest::opensAsTheMenusOpenDoes()
{
    QFETCH(QString, file);
    const ProgramState byArgument =
        start([&](MainWindow &mainWindow) { openProjectFileAtStartUp(mainWindow, file); });
    // The argument is relative while the dialog answers with an absolute path. The equal project
    // file names and messages below thus also require the argument to be made absolute: "case.ktn"
    // has to end up as the path inside the temporary folder.
    setProjectFileDialogs(std::make_unique<AnsweringOpenDialog>(QFileInfo(file).absoluteFilePath()));
    const ProgramState byMenu = start([](MainWindow &mainWindow) {
        auto *open = mainWindow.findChild<QAction *>(controlName(Control::openAction));
        // A failed check inside the lambda leaves the lambda and not the test. It is still
        // recorded as a failure, and it keeps the null pointer from being used.
        QVERIFY(open);
        open->trigger();
    });
    setProjectFileDialogs(nullptr);

    QCOMPARE(byArgument.messages, byMenu.messages);
    QCOMPARE(byArgument.projectFileName, byMenu.projectFileName);
    QVERIFY(byArgument.main == byMenu.main);
    QVERIFY(byArgument.designCase == byMenu.designCase);
    QCOMPARE(byArgument.outerHeight, byMenu.outerHeight);
    QCOMPARE(byArgument.wheelLoadWindowShown, byMenu.wheelLoadWindowShown);
}

void StartUpOpenTest::opensTheProjectWithItsPicks()
{
    const ProgramState opened = start([](MainWindow &mainWindow) {
        openProjectFileAtStartUp(mainWindow, QStringLiteral("case.ktn"));
        const auto *girders = mainWindow.findChild<QComboBox *>(controlName(FieldRef::girderList()));
        QVERIFY(girders);
        QVERIFY(girders->count() > 0);
        QCOMPARE(girders->currentIndex(), 0);
        // The text is compared as well as the index, since an editable box can show a text that
        // differs from its current item.
        QCOMPARE(girders->currentText(), girders->itemText(0));
    });
    QCOMPARE(opened.messages, QStringList());
    // The name was given without a folder, and the session must hold it with its full path.
    QCOMPARE(opened.projectFileName, folder.filePath("case.ktn"));
    QCOMPARE(opened.main.input(Input::craneWeight), QStringLiteral("40"));
    QCOMPARE(opened.main.railPick.index, 1);
    QVERIFY(!opened.wheelLoadWindowShown);
}

void StartUpOpenTest::unreadableFileShowsTheOpenErrorAndLeavesTheStartUpWindow()
{
    // A start with an empty step gives the state to compare with, so the test need not spell out
    // what a fresh window contains. Its empty message list also shows that a later message comes
    // from the failed open.
    const ProgramState startedUp = start([](MainWindow &) {});
    QCOMPARE(startedUp.messages, QStringList());
    const ProgramState failed = start(
        [](MainWindow &mainWindow) { openProjectFileAtStartUp(mainWindow, QStringLiteral("none.ktn")); });
    QCOMPARE(failed.messages.size(), 1);
    QVERIFY2(failed.messages.first().startsWith(QStringLiteral("ファイル ")) &&
                 failed.messages.first().contains(QStringLiteral("none.ktn")),
             qPrintable(failed.messages.first()));
    QVERIFY(failed.main == startedUp.main);
    QVERIFY(failed.designCase == startedUp.designCase);
    // The name of a file that could not be opened must not stay behind as the project's name.
    QCOMPARE(failed.projectFileName, QString());
    QCOMPARE(failed.outerHeight, startedUp.outerHeight);
}

// The program starts in a folder without data, so it has to move to the per-user folder and still
// find the project file, which is why the argument is an absolute path.
void StartUpOpenTest::programStartedElsewhereOpensTheArgumentInThePerUserFolder()
{
    QTemporaryDir empty;
    // A new home for this run: the data and help files checked at the end can then have been put
    // there by this run alone.
    QTemporaryDir home;
    const ProcessRun run = runProgram({QStringLiteral("--print-state"), folder.filePath("boxon.ktn")},
                                      empty.path(), environment(home.path()));
    QCOMPARE(run.exitCode, 0);
    // The program writes its messages to the error output with this prefix, and the state to the
    // standard output.
    QVERIFY2(!run.err.contains(QStringLiteral("message:")), qPrintable(run.err));
    // Split into lines because contains() on a list compares whole entries: "size=expanded" must
    // be a complete line and not part of a longer one.
    const QStringList state = run.out.split(u'\n');
    QVERIFY2(state.contains("start_directory=" + home.filePath("karteno")), qPrintable(run.out));
    QVERIFY(state.contains("project_file=" + folder.filePath("boxon.ktn")));
    QVERIFY(state.contains(QStringLiteral("size=expanded")));
    const QString girders = controlName(FieldRef::girderList());
    QVERIFY(state.contains(controlName(Input::craneWeight) + QStringLiteral("=40")));
    QVERIFY(state.contains(controlName(Input::title) + QStringLiteral("=第2工場")));
    QVERIFY(state.contains(girders + QStringLiteral(".index=0")));
    // An index of 0 alone does not show that the list was filled, so the count is checked too.
    QVERIFY(!state.contains(girders + QStringLiteral(".count=0")));
    QVERIFY(state.contains(controlName(FieldRef::tableBox()) + QStringLiteral("=on")));
    QVERIFY(QFileInfo(home.filePath("karteno/data/cg.txt")).isFile());
    QVERIFY(QFileInfo(home.filePath("karteno/help/help.htm")).isFile());
}

// Where the file that is not a regular file stands.
enum class SpecialPlace { perUserGirderFile, currentGirderFile, projectFile };

// Crosses each kind of special file with the three places it can stand in, which gives three rows
// for each kind.
void StartUpOpenTest::fileThatIsNotARegularFileIsReportedAndTheProgramStarts_data()
{
    QTest::addColumn<testing::NotRegular>("kind");
    QTest::addColumn<SpecialPlace>("place");
    for (const testing::NotRegular kind : testing::everyNotRegular) {
        QTest::addRow("%s as the girder file", testing::kindName(kind))
            << kind << SpecialPlace::perUserGirderFile;
        QTest::addRow("%s as the current folder's girder file", testing::kindName(kind))
            << kind << SpecialPlace::currentGirderFile;
        QTest::addRow("%s as the project file", testing::kindName(kind)) << kind << SpecialPlace::projectFile;
    }
}

// Started from an empty folder, as the desktop starts it, or from a folder
// whose own girder file is the special file: the message of a file that
// cannot be opened, and the window comes up; a current folder with such a
// girder file stays the start folder. A program that waited or read without
// end would fail here (its memory is limited, and runProgram ends a run that
// hangs).
void StartUpOpenTest::fileThatIsNotARegularFileIsReportedAndTheProgramStarts()
{
    QFETCH(testing::NotRegular, kind);
    QFETCH(SpecialPlace, place);
    const bool asProjectFile = place == SpecialPlace::projectFile;
    QTemporaryDir empty;
    QTemporaryDir home;
    // Exactly one special file is made for a row. In the project file row it lies beside no data
    // folder, so the program still starts from the per-user folder.
    const QString special = asProjectFile                              ? empty.filePath("special.ktn")
                            : place == SpecialPlace::currentGirderFile ? empty.filePath("data/cg.txt")
                                                                       : home.filePath("karteno/data/cg.txt");
    // Makes the folder that will hold the file, for example karteno/data below the home for the
    // per-user row.
    QVERIFY(QDir().mkpath(QFileInfo(special).absolutePath()));
    QVERIFY(testing::makeNotRegular(special, kind));
    const QStringList arguments =
        asProjectFile ? QStringList{"--print-state", special} : QStringList{"--print-state"};
    const ProcessRun run = runProgram(arguments, empty.path(), environment(home.path()), 200'000'000);
    QCOMPARE(run.exitCode, 0); // -1: it did not end
    // A project file is reported with the path it was given, the girder file with its path
    // relative to the start folder, whichever folder that is.
    const QString shown = asProjectFile ? special : QStringLiteral("data/cg.txt");
    // Passing both texts to one arg() call replaces the markers together, so a percent sign in the
    // path is not mistaken for a marker.
    const QString message = QStringLiteral("message: ファイル %1 は開けません。 %2 \n")
                                .arg(shown, testing::notRegularReason(kind));
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    const QStringList state = run.out.split(u'\n');
    const QString start = place == SpecialPlace::currentGirderFile ? empty.path() : home.filePath("karteno");
    QVERIFY2(state.contains("start_directory=" + start), qPrintable(run.out));
    // When the current folder stays the start folder, the per-user folder must not even be
    // created.
    QCOMPARE(QFileInfo::exists(home.filePath("karteno")), place != SpecialPlace::currentGirderFile);
    // As whole lines are compared, this demands an empty name after the equals sign.
    QVERIFY(state.contains(QStringLiteral("project_file=")));
    // The girder list: the delivered one beside a project file that cannot be
    // opened, none without its file.
    QCOMPARE(state.contains(controlName(FieldRef::girderList()) + QStringLiteral(".count=0")),
             !asProjectFile);
}

// A girder name of 10 MB: the pick list and the data editor measure its start
// only, so that the window comes up within four times the file and 20 MB
// (measuring the whole name took about 400 MB).
// The reference files at their limits, the most that start-up reads: the
// girders of delivered lines up to 1 MB, the rails 20 000 lines. The window
// program with its four windows gets by with 300 MB of data (a limit on the
// memory of its data).
void StartUpOpenTest::startUpAtTheLimitsStaysWithinItsMemory()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the address sanitizer reserves its own memory");
#endif
    // With its own data folder this place is the start folder, so the big files written below are
    // the ones read.
    QTemporaryDir started;
    QVERIFY(QDir().mkpath(started.filePath("data")));
    QVERIFY(QFile::copy(fixtures + "/data/te.txt", started.filePath("data/te.txt")));
    const QByteArray girder =
        encodeLines({QStringLiteral("H-600×200×11×17,94.6,75600,2520,227,5.01,3.06,3.37")});
    // The division rounds down, so the file comes as close to the limit as whole lines allow
    // without passing it. With a line of 60 bytes and a limit of 1000 bytes, for instance, it
    // would be 16 lines or 960 bytes.
    const qsizetype girders = referenceFileLimit / girder.size();
    const auto put = [&](const char *name, const QByteArray &bytes) {
        QFile file(started.filePath(name));
        // A short write counts as a failure, as a truncated file would test less than the limit.
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    QVERIFY(put("data/cg.txt", girder.repeated(girders)));
    QVERIFY(put("data/rr.txt",
                encodeLines({QStringLiteral("50kgN,50.4,153,127,15")}).repeated(referenceLineLimit)));
    const ProcessRun run = runProgram({QStringLiteral("--print-state")}, started.path(),
                                      environment(dataHome.path()), 300'000'000);
    QCOMPARE(run.exitCode, 0); // -1: ended by a failed allocation
    // The report is cut to 300 characters, since a message could quote a very long line.
    QVERIFY2(!run.err.contains(QStringLiteral("message:")), qPrintable(run.err.left(300)));
    // The identical lines all have to appear in the list, so this count shows that the file was
    // read to its end and nothing was merged.
    QVERIFY(run.out.split(u'\n').contains(controlName(FieldRef::girderList()) +
                                          QStringLiteral(".count=%1").arg(girders)));
}

// The second column is a part of the output, not all of it. The short option is checked by another
// piece of the help text than the long one.
void StartUpOpenTest::helpAndVersionNeedNoDisplay_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("printed");
    QTest::newRow("help") << "--help"
                          << "[FILE.ktn]";
    QTest::newRow("short help") << "-h"
                                << "--version";
    QTest::newRow("version") << "--version"
                             << "karteno " KARTENO_VERSION "\n";
}

void StartUpOpenTest::helpAndVersionNeedNoDisplay()
{
    QFETCH(QString, option);
    QFETCH(QString, printed);
    QProcessEnvironment noDisplay = environment(dataHome.path());
    // The platform has to go as well: environment() has just set it to offscreen, and with that a
    // program that opens a window would pass without a display.
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        noDisplay.remove(QString::fromLatin1(name));
    const ProcessRun run = runProgram({option}, folder.path(), noDisplay);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains(printed), qPrintable(run.out));
}

// karteno FILE with bytes that are not UTF-8 (printf makes the byte 0xFF,
// which QProcess could not pass): the error box names the argument, and the
// window starts without a project file.
void StartUpOpenTest::projectFileNameThatIsNotUtf8IsAnErrorBox()
{
    // runProgram() starts the program directly, but here a shell must build the argument, so the
    // process is set up by hand.
    QProcess process;
    process.setWorkingDirectory(folder.path());
    process.setProcessEnvironment(environment(dataHome.path()));
    // The argument after the script becomes $0 of the shell, which avoids quoting the program's
    // path. Because of exec the program takes the shell's place, and exit code and output are its
    // own. The doubled backslash leaves \377 for printf, octal for 0xFF.
    process.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"),
                   QStringLiteral("exec \"$0\" --print-state \"case$(printf '\\377').ktn\""),
                   QStringLiteral(KARTENO_PROGRAM)});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    // The bad byte is expected written out as the four characters \xFF, so that the message itself
    // is valid text.
    QVERIFY2(err.contains(
                 QStringLiteral("message: 引数 case\\xFF.ktn には UTF-8 として正しくないバイトがあるため、"
                                "ファイル名として使えません。\n")),
             qPrintable(err));
    QVERIFY(QString::fromUtf8(process.readAllStandardOutput())
                .split(u'\n')
                .contains(QStringLiteral("project_file=")));
}

// A valid file name follows the unknown option, yet the run must end with code 2 and the usage
// line, with nothing on the standard output.
void StartUpOpenTest::unknownOptionIsAUsageError()
{
    const ProcessRun run = runProgram({QStringLiteral("--bogus"), QStringLiteral("case.ktn")}, folder.path(),
                                      environment(dataHome.path()));
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(QStringLiteral("usage: karteno [--help] [--version] [FILE.ktn]")),
             qPrintable(run.err));
    QCOMPARE(run.out, QString());
}

} // namespace karteno

// Supplies main() with the application object that the windows built in this process need. The moc
// file is included below because the class with Q_OBJECT is defined in a source file.
QTEST_MAIN(karteno::StartUpOpenTest)
#include "startupopen_test.moc"
