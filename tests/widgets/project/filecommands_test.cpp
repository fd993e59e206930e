// New, Open, Save and Save As on the main window, through the actions of the
// file menu, with the file dialogs answered by the test (Qt's own save dialog
// in savedialog_test.cpp).

#include "core/app/session.h"
#include "core/calc/numbers.h"
#include "core/project/projectfile.h"
#include "core/refdata/systemreason.h"
#include "core/refdata/textfile.h"
#include "support/cp932check.h"
#include "support/workedexample.h"
#include "widgets/app/mainwindow.h"
#include "widgets/common/messages.h"
#include "widgets/project/filecommands.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <memory>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace karteno {
namespace {

const QString fixtures = QStringLiteral(KARTENO_TEST_DATA "/cli");

// A full disk for this process while it lives: a limit on the size of the
// files it writes, with the size signal ignored as the program's start
// ignores it (ignoreFileSizeSignal). Both are put back at its end.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : oldHandler_(std::signal(SIGXFSZ, SIG_IGN))
    {
        if (getrlimit(RLIMIT_FSIZE, &oldLimit_) != 0)
            return;
        rlimit limit = oldLimit_;
        limit.rlim_cur = bytes;
        set_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    ~FileSizeLimit()
    {
        if (set_)
            setrlimit(RLIMIT_FSIZE, &oldLimit_);
        std::signal(SIGXFSZ, oldHandler_);
    }

    bool isSet() const { return set_; }

private:
    void (*oldHandler_)(int);
    rlimit oldLimit_{};
    bool set_ = false;
};

// Answers the dialogs from a queue; an empty answer (or none left) cancels.
class AnsweringDialogs : public ProjectFileDialogs {
public:
    QStringList answers;
    int openCount = 0;
    int saveCount = 0;
    QStringList folders; // where each dialog opened

    std::optional<QString> openFileName(QWidget *, const QString &folder) override
    {
        ++openCount;
        folders.append(folder);
        return next();
    }
    std::optional<QString> saveFileName(QWidget *, const QString &folder) override
    {
        ++saveCount;
        folders.append(folder);
        return next();
    }

private:
    std::optional<QString> next()
    {
        const QString answer = answers.isEmpty() ? QString() : answers.takeFirst();
        if (answer.isEmpty())
            return std::nullopt;
        return answer;
    }
};

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList fileLines(const QString &path)
{
    return splitLines(decodeText(fileBytes(path)));
}

void writeLines(const QString &path, const QStringList &lines)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(encodeLines(lines));
}

} // namespace

class FileCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void saveRightAfterStartUpGoesToSaveAs();
    void openThenSaveReplacesWithoutADialog();
    void cancelledSaveAsLeavesNoCurrentFile();
    void newStartsAnUntitledProjectWithoutTheLastResults();
    void setAsideAsksAboutUnsavedWork_data();
    void setAsideAsksAboutUnsavedWork();
    void unmodifiedWorkGoesWithoutAQuestion();
    void saveOfANewProjectAsksForItsName();
    void aFailedSaveKeepsTheWork();
    void captionNamesTheFileAndMarksUnsavedWork();
    void dialogsOpenInTheProjectsFolder();
    void recentFilesSurviveARestart();
    void aRecentFileThatIsGoneLeavesTheList();
    void newWhileTheBoxIsCheckedHidesTheWheelLoadField();
    void openWithTheBoxOnShowsTheWheelLoadWindow();
    void openOfABadFileKeepsWhatWasReadBeforeTheBadLine();
    void openOfAMissingFileChangesNothing();
    void cancelledOpenChangesNothing();
    void statusLineAfterNewOpenAndSave();
    void failedSaveKeepsTheOldFile();
    void sizeLimitIsAWriteErrorWithTheSystemsReason();
    void saveNamesTheCharactersWrittenAsQuestionMarks();
    void saveIntoAReadOnlyFolderKeepsTheOldFile();
    void dialogsArePresetForProjectFiles();

private:
    void trigger(Control action);
    bool quitByKey();
    QString path(const QString &name) const { return folder->filePath(name); }
    QString copyOfFixture(const QString &name);
    QLineEdit *edit(Input field) const { return form->findChild<QLineEdit *>(controlName(field)); }
    QLabel *caption(Caption name) const { return form->findChild<QLabel *>(controlName(name)); }
    QCheckBox *wheelLoadFromTable() const
    {
        return form->findChild<QCheckBox *>(controlName(FieldRef::tableBox()));
    }

    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<Session> session;
    std::unique_ptr<MainWindow> form;
    std::unique_ptr<QWidget> dataEditor, craneWeightWindow, wheelLoadWindow;
    AnsweringDialogs *dialogs = nullptr; // owned by the file commands
    QStringList messages;
    QList<MessageKind> kinds;
    MessageHandler previousHandler;
    // The questions asked, and the answers given in turn (cancel when none is left).
    QStringList questions;
    QList<Answer> answers;
    std::unique_ptr<QTemporaryDir> settings; // the user's settings of each test
};

void FileCommandsTest::init()
{
    settings = std::make_unique<QTemporaryDir>();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings->path());
    folder = std::make_unique<QTemporaryDir>();
    session = std::make_unique<Session>();
    QCOMPARE(startUp(*session, fixtures), QStringList());
    form = std::make_unique<MainWindow>(*session);
    dataEditor = std::make_unique<QWidget>();
    craneWeightWindow = std::make_unique<QWidget>();
    wheelLoadWindow = std::make_unique<QWidget>();
    form->setSecondaryWindows(dataEditor.get(), craneWeightWindow.get(), wheelLoadWindow.get());
    form->refreshView();
    auto answering = std::make_unique<AnsweringDialogs>();
    dialogs = answering.get();
    setProjectFileDialogs(std::move(answering));
    messages.clear();
    kinds.clear();
    previousHandler = setMessageHandler([this](QWidget *, MessageKind kind, const QString &text) {
        messages << text;
        kinds << kind;
    });
    questions.clear();
    answers.clear();
    setQuestionHandler([this](QWidget *, Question question, const QString &text) {
        questions << text;
        if (question != Question::saveChanges)
            qFatal("unexpected question %s", qPrintable(text));
        return answers.isEmpty() ? Answer::cancel : answers.takeFirst();
    });
}

void FileCommandsTest::cleanup()
{
    setMessageHandler(previousHandler);
    setQuestionHandler({});
    setProjectFileDialogs(nullptr);
    dialogs = nullptr;
    form.reset();
    dataEditor.reset();
    craneWeightWindow.reset();
    wheelLoadWindow.reset();
    session.reset();
    folder.reset();
}

// Ctrl+Q (終了) on the shown window; true when the window closed.
bool FileCommandsTest::quitByKey()
{
    form->show();
    if (!QTest::qWaitForWindowActive(form.get()))
        qFatal("the window did not become active");
    QTest::keySequence(form.get(), QKeySequence(QStringLiteral("Ctrl+Q")));
    return !form->isVisible();
}

void FileCommandsTest::trigger(Control action)
{
    auto *found = form->findChild<QAction *>(controlName(action));
    QVERIFY2(found, qPrintable(controlName(action)));
    found->trigger();
}

QString FileCommandsTest::copyOfFixture(const QString &name)
{
    const QString copy = path(name);
    QFile::remove(copy);
    if (!QFile::copy(QDir(fixtures).filePath(name), copy))
        qFatal("cannot copy the fixture");
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    return copy;
}

void FileCommandsTest::saveRightAfterStartUpGoesToSaveAs()
{
    dialogs->answers = {path("new.ktn")};
    trigger(Control::saveAction);
    QCOMPARE(dialogs->saveCount, 1);
    QCOMPARE(dialogs->openCount, 0);
    QCOMPARE(messages, QStringList());
    QCOMPARE(session->projectFileName, path("new.ktn"));
    const QStringList lines = fileLines(path("new.ktn"));
    QCOMPARE(lines.size(), projectFileLineCount);
    QCOMPARE(lines[0], QString(12, u','));
    QCOMPARE(lines[67], QString::number(form->outerHeight()));
    QVERIFY(form->outerHeight() < 400);
}

void FileCommandsTest::openThenSaveReplacesWithoutADialog()
{
    const QString file = copyOfFixture("case.ktn");
    dialogs->answers = {file};
    trigger(Control::openAction);
    QCOMPARE(messages, QStringList());
    QCOMPARE(session->projectFileName, file);
    QCOMPARE(edit(Input::craneWeight)->text(), QStringLiteral("40"));
    QCOMPARE(edit(Input::title)->text(), QStringLiteral("第2工場"));
    QCOMPARE(session->main.girderPick.text, QStringLiteral("H-600×200×11×17"));
    QCOMPARE(session->designCase[Slot::Ix], 75600.0);

    session->main.input(Input::title) = QStringLiteral("第2工場 クレーン \"A\"");
    form->refreshView();
    trigger(Control::saveAction);
    QCOMPARE(dialogs->openCount, 1);
    QCOMPARE(dialogs->saveCount, 0);
    QCOMPARE(messages, QStringList());
    QVERIFY(fileLines(file).at(0).endsWith(QStringLiteral(",\"第2工場 クレーン \"\"A\"\"\"")));
}

void FileCommandsTest::cancelledSaveAsLeavesNoCurrentFile()
{
    const QString file = copyOfFixture("case.ktn");
    dialogs->answers = {file, QString(), path("other.ktn")};
    trigger(Control::openAction);
    const QByteArray opened = fileBytes(file);
    trigger(Control::saveAsAction);
    QCOMPARE(dialogs->saveCount, 1);
    QCOMPARE(session->projectFileName, QString());
    trigger(Control::saveAction);
    QCOMPARE(dialogs->saveCount, 2);
    QCOMPARE(session->projectFileName, path("other.ktn"));
    QVERIFY(QFile::exists(path("other.ktn")));
    QCOMPARE(fileBytes(file), opened);
    QCOMPARE(messages, QStringList());
}

// New starts a new project: no file (Save asks for a name, the opened file
// stays), no inputs and no results of the last project; the design case
// keeps the last numbers, which the next Save writes.
void FileCommandsTest::newStartsAnUntitledProjectWithoutTheLastResults()
{
    const QString file = copyOfFixture("case.ktn");
    dialogs->answers = {file};
    trigger(Control::openAction);
    form->findChild<QPushButton *>(controlName(Control::calculateButton))->click(); // 計算
    QCOMPARE(messages, QStringList());
    const QString pa = formatNumber(session->designCase[Slot::Pa]);
    QCOMPARE(pa, testsupport::workedExampleResults().at(Result::Pa)); // case.ktn holds the example's loads
    QCOMPARE(session->main.size, WindowSize::Expanded);
    const QByteArray opened = fileBytes(file);

    answers = {Answer::discard};
    trigger(Control::newAction);
    QCOMPARE(questions.size(), 1);
    QCOMPARE(session->main.size, WindowSize::Compact);
    QCOMPARE(edit(Input::craneWeight)->text(), QString());
    QCOMPARE(session->main.girderPick.index, -1);
    QCOMPARE(session->main.girderPick.text, girderPrompt);
    QCOMPARE(session->main.railPick.text, railPrompt);
    QCOMPARE(session->main.result(Result::Pa), QString()); // no results of the last project
    QCOMPARE(session->main.result(Result::bendingJudgement), QStringLiteral("判定"));
    QCOMPARE(caption(Caption::girderWeb)->text(), QString());
    QCOMPARE(session->projectFileName, QString());
    QCOMPARE(form->windowTitle(), QStringLiteral("カルテノ"));

    dialogs->answers = {path("new.ktn")};
    trigger(Control::saveAction);
    QCOMPARE(dialogs->saveCount, 1);
    QCOMPARE(fileBytes(file), opened);
    const QStringList lines = fileLines(path("new.ktn"));
    QCOMPARE(lines.size(), projectFileLineCount);
    QCOMPARE(lines[0], QString(12, u','));
    QCOMPARE(lines[1], QStringLiteral("-1"));
    QCOMPARE(lines[2], QStringLiteral("-1"));
    QCOMPARE(lines[3], QStringLiteral("False"));
    QVERIFY(lines[4].startsWith(QStringLiteral(",,,,")));
    QCOMPARE(lines[8], pa);                   // slot Pa
    QCOMPARE(lines[39], QStringLiteral("0")); // slot Ix: no girder is picked
    QCOMPARE(lines[67], QString::number(form->outerHeight()));
}

// Opened work with a changed title, then New, Open or closing the window,
// answered 保存, 保存しない or キャンセル.
void FileCommandsTest::setAsideAsksAboutUnsavedWork_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<Answer>("answer");
    for (const char *command : {"New", "Open", "close", "Ctrl+Q"}) {
        QTest::addRow("%s, save", command) << QString::fromLatin1(command) << Answer::save;
        QTest::addRow("%s, discard", command) << QString::fromLatin1(command) << Answer::discard;
        QTest::addRow("%s, cancel", command) << QString::fromLatin1(command) << Answer::cancel;
    }
}

void FileCommandsTest::setAsideAsksAboutUnsavedWork()
{
    QFETCH(QString, command);
    QFETCH(Answer, answer);
    const QString file = copyOfFixture("case.ktn");
    const QString other = copyOfFixture("beyond.ktn");
    dialogs->answers = {file};
    trigger(Control::openAction);
    const QByteArray opened = fileBytes(file);
    edit(Input::title)->setFocus();
    edit(Input::title)->selectAll();
    QTest::keyClicks(edit(Input::title), QStringLiteral("changed"));
    const MainState changed = session->main;

    answers = {answer};
    dialogs->answers = {other};
    bool closed = false;
    if (command == QStringLiteral("New"))
        trigger(Control::newAction);
    else if (command == QStringLiteral("Open"))
        trigger(Control::openAction);
    else if (command == QStringLiteral("close"))
        closed = form->close();
    else
        closed = quitByKey();

    QCOMPARE(questions, QStringList{QStringLiteral("case.ktn への変更を保存しますか？")});
    QCOMPARE(messages, QStringList());
    const bool saved = answer == Answer::save;
    QCOMPARE(fileLines(file).at(0).endsWith(QStringLiteral(",changed")), saved);
    if (!saved)
        QCOMPARE(fileBytes(file), opened);
    if (answer == Answer::cancel) {
        // Everything stays: the work, its file, its mark; the command did not run.
        QVERIFY(session->main == changed);
        QCOMPARE(session->projectFileName, file);
        QCOMPARE(form->windowTitle(), QStringLiteral("case.ktn* - カルテノ"));
        QCOMPARE(dialogs->openCount, 1);
        QVERIFY(!closed);
        return;
    }
    if (command == QStringLiteral("New"))
        QCOMPARE(edit(Input::title)->text(), QString());
    else if (command == QStringLiteral("Open"))
        QCOMPARE(session->projectFileName, other);
    else
        QVERIFY(closed);
}

void FileCommandsTest::unmodifiedWorkGoesWithoutAQuestion()
{
    const QString file = copyOfFixture("case.ktn");
    dialogs->answers = {file};
    trigger(Control::openAction);
    form->applyExpandedSize(); // the window's size is no work of the user's
    trigger(Control::newAction);
    QVERIFY(form->close());
    QCOMPARE(questions, QStringList());
}

void FileCommandsTest::saveOfANewProjectAsksForItsName()
{
    edit(Input::craneWeight)->setFocus();
    QTest::keyClicks(edit(Input::craneWeight), QStringLiteral("40"));
    QCOMPARE(form->windowTitle(), QStringLiteral("無題* - カルテノ"));

    // The Save As dialog cancelled: the close is cancelled too.
    answers = {Answer::save};
    QVERIFY(!form->close());
    QCOMPARE(questions, QStringList{QStringLiteral("無題 への変更を保存しますか？")});
    QCOMPARE(dialogs->saveCount, 1);
    QCOMPARE(session->main.input(Input::craneWeight), QStringLiteral("40"));

    answers = {Answer::save};
    dialogs->answers = {path("named.ktn")};
    QVERIFY(form->close());
    QCOMPARE(dialogs->saveCount, 2);
    QCOMPARE(fileLines(path("named.ktn")).at(0), QStringLiteral("40") + QString(12, u','));
    QCOMPARE(form->windowTitle(), QStringLiteral("named.ktn - カルテノ"));
}

// Saving on the question fails (a full disk, made by a limit on the size of
// the files this process writes): the error is shown and New does not run.
void FileCommandsTest::aFailedSaveKeepsTheWork()
{
    const QString file = copyOfFixture("case.ktn");
    dialogs->answers = {file};
    trigger(Control::openAction);
    const QByteArray old = fileBytes(file);
    session->main.input(Input::title) = QStringLiteral("changed");
    form->refreshView();

    {
        const FileSizeLimit limit(200);
        QVERIFY(limit.isSet());
        answers = {Answer::save};
        trigger(Control::newAction);
    }

    QCOMPARE(messages.size(), 1);
    QVERIFY(messages[0].contains(QDir::toNativeSeparators(file)));
    QCOMPARE(fileBytes(file), old);
    QCOMPARE(session->main.input(Input::title), QStringLiteral("changed"));
    QCOMPARE(session->projectFileName, file);
    QCOMPARE(form->windowTitle(), QStringLiteral("case.ktn* - カルテノ"));
}

void FileCommandsTest::captionNamesTheFileAndMarksUnsavedWork()
{
    QCOMPARE(form->windowTitle(), QStringLiteral("カルテノ"));
    const QString file = copyOfFixture("case.ktn");
    dialogs->answers = {file};
    trigger(Control::openAction);
    QCOMPARE(form->windowTitle(), QStringLiteral("case.ktn - カルテノ"));
    edit(Input::liftedLoad)->setFocus();
    edit(Input::liftedLoad)->selectAll();
    QTest::keyClicks(edit(Input::liftedLoad), QStringLiteral("120"));
    QCOMPARE(form->windowTitle(), QStringLiteral("case.ktn* - カルテノ"));
    trigger(Control::saveAction);
    QCOMPARE(form->windowTitle(), QStringLiteral("case.ktn - カルテノ"));
    QCOMPARE(questions, QStringList());
}

void FileCommandsTest::dialogsOpenInTheProjectsFolder()
{
    QDir(folder->path()).mkdir("sub");
    const QString file = copyOfFixture("case.ktn");
    const QString inSub = path("sub/case.ktn");
    QVERIFY(QFile::copy(file, inSub));
    dialogs->answers = {inSub, QString(), QString()};
    trigger(Control::openAction);
    trigger(Control::openAction);
    trigger(Control::saveAsAction);
    QCOMPARE(dialogs->folders, (QStringList{QDir::currentPath(), path("sub"), path("sub")}));
}

void FileCommandsTest::recentFilesSurviveARestart()
{
    const QString first = copyOfFixture("case.ktn");
    const QString second = copyOfFixture("beyond.ktn");
    dialogs->answers = {first, second};
    trigger(Control::openAction);
    trigger(Control::openAction);

    // A new run of the program.
    form.reset();
    session = std::make_unique<Session>();
    QCOMPARE(startUp(*session, fixtures), QStringList());
    form = std::make_unique<MainWindow>(*session);
    auto *recent = form->findChild<QMenu *>(controlName(Control::recentFilesMenu));
    QVERIFY(recent);
    QStringList entries;
    for (QAction *action : recent->actions())
        entries << action->toolTip();
    QCOMPARE(entries, (QStringList{QDir::toNativeSeparators(second), QDir::toNativeSeparators(first)}));
    QCOMPARE(recent->actions().at(1)->text(),
             QStringLiteral("&2 case.ktn  ") + QDir::toNativeSeparators(folder->path()));
    recent->actions().at(1)->trigger();
    QCOMPARE(session->projectFileName, first);
    QCOMPARE(edit(Input::title)->text(), QStringLiteral("第2工場"));
    QCOMPARE(messages, QStringList());
}

void FileCommandsTest::aRecentFileThatIsGoneLeavesTheList()
{
    const QString file = copyOfFixture("case.ktn");
    dialogs->answers = {file};
    trigger(Control::openAction);
    QVERIFY(QFile::remove(file));
    auto *fileMenu = form->findChild<QMenu *>(controlName(Control::fileMenu));
    auto *recent = form->findChild<QMenu *>(controlName(Control::recentFilesMenu));
    emit fileMenu->aboutToShow();
    QCOMPARE(recent->actions().size(), 1);
    recent->actions().at(0)->trigger();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains(QStringLiteral("見つかりません")), qPrintable(messages[0]));
    emit fileMenu->aboutToShow();
    QVERIFY(recent->actions().isEmpty());
    QVERIFY(!recent->isEnabled());
}

void FileCommandsTest::newWhileTheBoxIsCheckedHidesTheWheelLoadField()
{
    wheelLoadFromTable()->click();
    QVERIFY(session->main.wheelLoadFromTable);
    QVERIFY(!edit(Input::tableWheelLoad)->isHidden());
    answers = {Answer::discard}; // the box is saved in the project
    trigger(Control::newAction);
    QVERIFY(!wheelLoadFromTable()->isChecked());
    QVERIFY(!session->main.wheelLoadFromTable);
    QVERIFY(edit(Input::tableWheelLoad)->isHidden());
    QVERIFY(caption(Caption::tableWheelLoad)->isHidden());
    QVERIFY(caption(Caption::tableWheelLoadUnit)->isHidden());
}

void FileCommandsTest::openWithTheBoxOnShowsTheWheelLoadWindow()
{
    QStringList lines = fileLines(QDir(fixtures).filePath("case.ktn"));
    lines[0].replace(QStringLiteral(",,0.2,"), QStringLiteral(",59.875,0.2,"));
    lines[3] = QStringLiteral("True");
    lines[67] = QStringLiteral("680");
    writeLines(path("box.ktn"), lines);
    QVERIFY(!wheelLoadWindow->isVisible());
    dialogs->answers = {path("box.ktn")};
    trigger(Control::openAction);
    QCOMPARE(messages, QStringList());
    QVERIFY(wheelLoadFromTable()->isChecked());
    QVERIFY(!edit(Input::tableWheelLoad)->isHidden());
    QCOMPARE(edit(Input::tableWheelLoad)->text(), QStringLiteral("59.875"));
    QVERIFY(!caption(Caption::tableWheelLoad)->isHidden());
    QVERIFY(!caption(Caption::tableWheelLoadUnit)->isHidden());
    QVERIFY(wheelLoadWindow->isVisible());
    QCOMPARE(session->main.size, WindowSize::Expanded);
}

void FileCommandsTest::openOfABadFileKeepsWhatWasReadBeforeTheBadLine()
{
    const QString good = copyOfFixture("case.ktn");
    dialogs->answers = {good};
    trigger(Control::openAction);
    form->applyExpandedSize();
    const int height = form->outerHeight();

    QStringList lines = fileLines(good);
    lines[0].replace(QStringLiteral("第2工場"), QStringLiteral("bad"));
    lines[19] = QStringLiteral("abc");  // slot 6, the hook approach
    lines[41] = QStringLiteral("1234"); // slot 17, after the bad line
    writeLines(path("bad.ktn"), lines);
    dialogs->answers = {path("bad.ktn")};
    trigger(Control::openAction);
    QCOMPARE(messages, QStringList{QStringLiteral("'abc' は浮動小数点数ではありません")});
    QCOMPARE(edit(Input::title)->text(), QStringLiteral("bad"));
    QCOMPARE(session->designCase[Slot::Zx], 2520.0);
    QCOMPARE(session->main.size, WindowSize::Expanded);
    QCOMPARE(form->outerHeight(), height);
    QCOMPARE(session->projectFileName, good);
}

void FileCommandsTest::openOfAMissingFileChangesNothing()
{
    const MainState before = session->main;
    dialogs->answers = {path("missing.ktn")};
    trigger(Control::openAction);
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains(QStringLiteral("見つかりません")), qPrintable(messages[0]));
    QVERIFY(messages[0].contains(QDir::toNativeSeparators(path("missing.ktn"))));
    QVERIFY(session->main == before);
    QCOMPARE(session->projectFileName, QString());
}

void FileCommandsTest::cancelledOpenChangesNothing()
{
    const QString file = copyOfFixture("case.ktn");
    dialogs->answers = {file, QString()};
    trigger(Control::openAction);
    const MainState before = session->main;
    const DesignCase beforeCase = session->designCase;
    trigger(Control::openAction);
    QCOMPARE(dialogs->openCount, 2);
    QVERIFY(session->main == before);
    QVERIFY(session->designCase == beforeCase);
    QCOMPARE(session->projectFileName, file);
    QCOMPARE(messages, QStringList());
}

// New and Open leave nothing in the status line of the work set aside (a
// cancelled Open changes nothing); Save names the file it wrote.
void FileCommandsTest::statusLineAfterNewOpenAndSave()
{
    const QString file = copyOfFixture("case.ktn");
    const QString written = QStringLiteral("計算書を /tmp/sheet.pdf に書き出しました。");
    form->showStatus(written);
    dialogs->answers = {QString()};
    trigger(Control::openAction);
    QCOMPARE(form->statusText(), written);

    dialogs->answers = {file};
    trigger(Control::openAction);
    QCOMPARE(form->statusText(), QString());

    trigger(Control::saveAction);
    QCOMPARE(form->statusText(), QStringLiteral("保存しました：case.ktn"));

    dialogs->answers = {path("第1工場.ktn")};
    trigger(Control::saveAsAction);
    QCOMPARE(form->statusText(), QStringLiteral("保存しました：第1工場.ktn"));

    trigger(Control::newAction);
    QCOMPARE(form->statusText(), QString());

    form->showStatus(written);
    dialogs->answers = {copyOfFixture("beyond.ktn")};
    trigger(Control::openAction);
    QCOMPARE(form->statusText(), QString());
    QCOMPARE(messages, QStringList());
}

// A full disk, made by a limit on the size of the files this process writes.
void FileCommandsTest::failedSaveKeepsTheOldFile()
{
    const QString file = copyOfFixture("case.ktn");
    dialogs->answers = {file};
    trigger(Control::openAction);
    form->findChild<QPushButton *>(controlName(Control::calculateButton))->click();
    const QByteArray old = fileBytes(file);

    {
        const FileSizeLimit limit(200);
        QVERIFY(limit.isSet());
        trigger(Control::saveAction);
    }

    QCOMPARE(messages.size(), 1);
    QVERIFY(messages[0].contains(QDir::toNativeSeparators(file)));
    QCOMPARE(fileBytes(file), old);
}

// The size signal ignored as the program's start ignores it: a limit that
// lets part of the file through is an ordinary write error.
void FileCommandsTest::sizeLimitIsAWriteErrorWithTheSystemsReason()
{
    const QString file = copyOfFixture("case.ktn");
    dialogs->answers = {file};
    trigger(Control::openAction);
    const QByteArray old = fileBytes(file);

    {
        const FileSizeLimit limit(200);
        QVERIFY(limit.isSet());
        trigger(Control::saveAction);
    }

    QCOMPARE(messages, QStringList{QStringLiteral("ファイル \"%1\" を作成できません。%2")
                                       .arg(QDir::toNativeSeparators(file), systemReason(EFBIG))});
    QCOMPARE(kinds, QList<MessageKind>{MessageKind::Error});
    QCOMPARE(fileBytes(file), old);
}

// A title pasted with characters that code page 932 lacks: each is saved as
// "?", the file stays code page 932 for any reader, an information box names
// the characters.
void FileCommandsTest::saveNamesTheCharactersWrittenAsQuestionMarks()
{
    session->main.input(Input::title) = QStringLiteral("第2工場é€😀");
    form->refreshView();
    dialogs->answers = {path("title.ktn")};
    trigger(Control::saveAsAction);
    QCOMPARE(messages,
             QStringList{QStringLiteral("次の文字はコードページ 932 にないため、「?」として保存しました："
                                        "é (U+00E9)、€ (U+20AC)、😀 (U+1F600)")});
    QCOMPARE(kinds, QList<MessageKind>{MessageKind::Information});
    const std::optional<QString> text = testing::decodeWithIconv(fileBytes(path("title.ktn")));
    QVERIFY2(text.has_value(), "not code page 932");
    QCOMPARE(text->section(QStringLiteral("\r\n"), 0, 0), QString(12, u',') + QStringLiteral("第2工場???"));
    QCOMPARE(edit(Input::title)->text(), QStringLiteral("第2工場é€😀")); // the window keeps what was typed
}

void FileCommandsTest::saveIntoAReadOnlyFolderKeepsTheOldFile()
{
    if (geteuid() == 0)
        QSKIP("permissions do not bind the super-user");
    const QString file = copyOfFixture("case.ktn");
    const QByteArray old = fileBytes(file);
    QVERIFY(chmod(QFile::encodeName(folder->path()).constData(), 0555) == 0);
    dialogs->answers = {file};
    trigger(Control::saveAsAction);
    chmod(QFile::encodeName(folder->path()).constData(), 0755);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(fileBytes(file), old);
    // The chosen name is the current file even though writing failed.
    QCOMPARE(session->projectFileName, file);
}

void FileCommandsTest::dialogsArePresetForProjectFiles()
{
    QFileDialog open;
    presetProjectFileDialog(open, false);
    QCOMPARE(open.acceptMode(), QFileDialog::AcceptOpen);
    QCOMPARE(open.fileMode(), QFileDialog::AnyFile);
    QCOMPARE(open.nameFilters(), QStringList{QStringLiteral("カルテノ (*.ktn)")});
    QCOMPARE(open.defaultSuffix(), QString());

    QFileDialog save;
    presetProjectFileDialog(save, true);
    QCOMPARE(save.acceptMode(), QFileDialog::AcceptSave);
    QCOMPARE(save.nameFilters(), QStringList{QStringLiteral("カルテノ (*.ktn)")});
    QCOMPARE(save.defaultSuffix(), QStringLiteral("ktn"));
    QVERIFY(!save.testOption(QFileDialog::DontConfirmOverwrite));
}

} // namespace karteno

QTEST_MAIN(karteno::FileCommandsTest)
#include "filecommands_test.moc"
