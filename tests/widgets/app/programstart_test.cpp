// The program's start-up with the hidden windows after the main window's
// first paint, against the start-up that creates them at once: the same
// windows, the same main window, the same messages in the same order.

#include "core/app/session.h"
#include "widgets/app/mainwindow.h"
#include "widgets/app/programstart.h"
#include "widgets/common/messages.h"
#include "widgets/refdata/craneweightwindow.h"
#include "widgets/refdata/dataeditorlayout.h"
#include "widgets/refdata/dataeditorwindow.h"
#include "widgets/refdata/tablewindow.h"
#include "widgets/refdata/wheelloadwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace karteno;

namespace {

const QStringList hiddenWindowNames{controlName(dataeditor::Part::window), craneWeightWindow().objectName,
                                    wheelLoadWindow().objectName};

// The names of the main window's hidden windows that start-up makes (the
// data editor and the two table windows), in the order they were created.
QStringList hiddenWindows(const MainWindow &mainWindow)
{
    QStringList names;
    for (const QWidget *child : mainWindow.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const bool madeAtStartUp =
            qobject_cast<const DataEditorWindow *>(child) || qobject_cast<const TableWindow *>(child);
        if (child->isWindow() && child->isHidden() && madeAtStartUp)
            names.append(child->objectName());
    }
    return names;
}

QStringList pickListTexts(const MainWindow &mainWindow, const QString &name)
{
    const auto *box = mainWindow.findChild<QComboBox *>(name);
    QStringList texts;
    for (int i = 0; box && i < box->count(); ++i)
        texts.append(box->itemText(i));
    return texts;
}

} // namespace

class ProgramStartTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    QTemporaryDir userData;
    QStringList messages;

    // Start-up from a folder with the delivered reference files less the
    // ones named.
    void prepareFolder(const QStringList &missing)
    {
        QVERIFY(QDir(folder.path()).removeRecursively() || !QDir(folder.path()).exists());
        QVERIFY(QDir().mkpath(folder.filePath(u"data"_s)));
        for (const QString &name : {u"cg.txt"_s, u"rr.txt"_s, u"te.txt"_s})
            if (!missing.contains(name))
                QVERIFY(QFile::copy(QStringLiteral(KARTENO_DELIVERED_DATA "/") + name,
                                    folder.filePath(u"data/"_s + name)));
        QVERIFY(QDir::setCurrent(folder.path()));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        // Without data/cg.txt in the current folder start-up turns to the
        // per-user folder: one of this test's own, empty.
        QVERIFY(userData.isValid());
        qputenv("XDG_DATA_HOME", userData.path().toLocal8Bit());
        setMessageHandler([this](QWidget *, MessageKind, const QString &text) { messages.append(text); });
    }

    void hiddenWindowsFollowTheFirstPaint_data()
    {
        QTest::addColumn<QStringList>("missing");
        QTest::newRow("every reference file") << QStringList();
        QTest::newRow("no girder file") << QStringList{u"cg.txt"_s};
        QTest::newRow("no coefficient file") << QStringList{u"te.txt"_s};
    }

    void hiddenWindowsFollowTheFirstPaint()
    {
        QFETCH(QStringList, missing);
        prepareFolder(missing);

        messages.clear();
        Session atOnce;
        const std::unique_ptr<MainWindow> expected = startProgram(atOnce, HiddenWindows::beforeShowing);
        const QStringList expectedMessages = messages;
        QCOMPARE(hiddenWindows(*expected), hiddenWindowNames);

        messages.clear();
        Session later;
        const std::unique_ptr<MainWindow> mainWindow = startProgram(later, HiddenWindows::afterFirstPaint);
        QVERIFY(hiddenWindows(*mainWindow).isEmpty());
        // The main window shows the pick lists before the hidden windows exist.
        for (const FieldRef list : {FieldRef::girderList(), FieldRef::railList()})
            QCOMPARE(pickListTexts(*mainWindow, controlName(list)),
                     pickListTexts(*expected, controlName(list)));

        mainWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow.get()));
        QTRY_COMPARE(hiddenWindows(*mainWindow), hiddenWindowNames);
        QCOMPARE(messages, expectedMessages);
        QVERIFY(later.main == atOnce.main);
        QVERIFY(later.lists == atOnce.lists);
        QVERIFY(later.editor == atOnce.editor);
    }
};

QTEST_MAIN(ProgramStartTest)
#include "programstart_test.moc"
