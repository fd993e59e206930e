// Save As through Qt's own save dialog, answered as a user answers it: the
// dialog adds ".ktn" to a name typed without it and asks before it replaces
// a file. (A test of its own: closing a window, as the other file command
// tests do, ends the application's event loops, and no dialog shows after.)

#include "core/app/session.h"
#include "core/refdata/textfile.h"
#include "widgets/app/mainwindow.h"
#include "widgets/common/messages.h"
#include "widgets/project/filecommands.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace karteno;

namespace {

const QString fixtures = QStringLiteral(KARTENO_TEST_DATA "/cli");

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs `step` on the application's modal window of kind T once it shows,
// while `within` (when given) is still shown.
template <typename T> void whenShown(const std::function<void(T *)> &step, QPointer<QWidget> within = {})
{
    const bool bounded = !within.isNull();
    QTimer::singleShot(20, [step, within, bounded] {
        if (bounded && (!within || !within->isVisible()))
            return;
        if (auto *shown = qobject_cast<T *>(QApplication::activeModalWidget()))
            step(shown);
        else
            whenShown(step, within);
    });
}

// Types `typed` into the save dialog's name box and presses 保存; when the
// dialog asks whether to replace a file, `replace` answers and the question
// is kept. A dialog still open after that is cancelled.
void answerSaveDialog(const QString &typed, bool replace, QString *question)
{
    whenShown<QFileDialog>([=](QFileDialog *dialog) {
        auto *nameBox = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!nameBox)
            qFatal("the save dialog has no name box");
        nameBox->setText(typed);
        whenShown<QMessageBox>(
            [=](QMessageBox *box) {
                *question = box->text();
                box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
            },
            dialog);
        static_cast<QDialog *>(dialog)->accept(); // 保存
        if (dialog->isVisible())
            dialog->reject();
    });
}

} // namespace

class SaveDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        setMessageHandler([this](QWidget *, MessageKind, const QString &text) { messages << text; });
    }

    void cleanupTestCase() { setMessageHandler({}); }

    // "abc" typed is saved as abc.ktn, without a question; "case" names the
    // existing case.ktn, which is replaced only when the question is
    // answered yes.
    void saveAsAddsTheSuffixAndAsksBeforeReplacing()
    {
        Session session;
        QCOMPARE(startUp(session, fixtures), QStringList());
        MainWindow form(session);
        session.main.input(Input::title) = QStringLiteral("replaced");
        form.refreshView();
        QAction *saveAs = form.findChild<QAction *>(controlName(Control::saveAsAction));
        const auto path = [this](const char *name) { return folder.filePath(QString::fromUtf8(name)); };
        QString question;

        answerSaveDialog(path("abc"), true, &question);
        saveAs->trigger();
        QVERIFY(QFile::exists(path("abc.ktn")));
        QVERIFY(!QFile::exists(path("abc")));
        QCOMPARE(session.projectFileName, path("abc.ktn"));
        QCOMPARE(question, QString());

        const QString existing = path("case.ktn");
        QVERIFY(QFile::copy(QDir(fixtures).filePath(QStringLiteral("case.ktn")), existing));
        const QByteArray old = fileBytes(existing);
        answerSaveDialog(path("case"), false, &question);
        saveAs->trigger();
        QVERIFY2(question.contains(QStringLiteral("case.ktn")), qPrintable(question));
        QCOMPARE(fileBytes(existing), old);
        QCOMPARE(session.projectFileName, QString()); // the dialog was cancelled in the end

        question.clear();
        answerSaveDialog(path("case"), true, &question);
        saveAs->trigger();
        QVERIFY2(question.contains(QStringLiteral("case.ktn")), qPrintable(question));
        QVERIFY(splitLines(decodeText(fileBytes(existing))).at(0).endsWith(QStringLiteral(",replaced")));
        QCOMPARE(session.projectFileName, existing);
        QCOMPARE(messages, QStringList());
    }

private:
    QTemporaryDir settings;
    QTemporaryDir folder;
    QStringList messages;
};

QTEST_MAIN(SaveDialogTest)
#include "savedialog_test.moc"
