// The help page's pictures that the build made (src/app/helppictures.cpp):
// there, of the sizes of the expanded main window and of an A4 page at
// 80 dpi, showing a calculated window and written sheet pages, made again
// byte for byte, and each shown by the help page.

#include "widgets/app/mainwindowlayout.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using namespace karteno;
using namespace Qt::StringLiterals;

namespace {

const QDir builtPictures(QStringLiteral(KARTENO_HELP_PICTURES_DIR));
const QStringList pictureNames = QStringLiteral(KARTENO_HELP_PICTURES).split(u',');

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage picture(const QString &name)
{
    QImage image(builtPictures.filePath(name));
    if (image.isNull())
        qFatal("the build made no %s", qPrintable(name));
    return image;
}

// The pixels of `area` that are darker than light grey: text or lines.
int inkIn(const QImage &image, const QRect &area)
{
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ink += qGray(image.pixel(x, y)) < 128;
    return ink;
}

QRect placeOf(Result field)
{
    const auto &fields = mainwindow::resultFields();
    const auto found =
        std::find_if(fields.begin(), fields.end(), [field](const auto &f) { return f.field == field; });
    return found->place;
}

// An A4 page at 80 dpi, in pixels, and a rectangle of it given in mm.
constexpr QSize sheetSize(661, 935);
QRect sheetArea(int left, int top, int width, int height)
{
    const auto pixels = [](int mm) { return qRound(mm * 80 / 25.4); };
    return {pixels(left), pixels(top), pixels(width), pixels(height)};
}

} // namespace

class HelpPicturesTest : public QObject {
    Q_OBJECT

private slots:
    // The whole client area of the expanded window with its status line,
    // the result area on its teal, and Pa and the bending judgement filled
    // in: a calculated window.
    void theWindowIsTheCalculatedMainWindow()
    {
        const QImage window = picture(u"window.png"_s);
        QCOMPARE(window.width(), mainwindow::clientWidth);
        QVERIFY2(window.height() > mainwindow::expandedClientHeight &&
                     window.height() < mainwindow::expandedClientHeight + 40,
                 qPrintable(QString::number(window.height())));
        const QRect resultArea = mainwindow::resultArea().place;
        QCOMPARE(QColor(window.pixel(resultArea.left() + 20, resultArea.top() + 30)), teal);
        for (const Result field : {Result::Pa, Result::Mmax, Result::stressRatio, Result::shearJudgement})
            QVERIFY2(inkIn(window, placeOf(field).adjusted(2, 2, -2, -2)) > 10,
                     qPrintable(controlName(field)));
    }

    // Pages 1 and 2 with their headings where the layout puts them.
    void theSheetPagesAreA4WithTheirTexts()
    {
        const QImage first = picture(u"sheet-1.png"_s);
        const QImage second = picture(u"sheet-2.png"_s);
        QCOMPARE(first.size(), sheetSize);
        QCOMPARE(second.size(), sheetSize);
        QVERIFY(inkIn(first, sheetArea(20, 15, 57, 6)) > 50);    // 天井走行クレーン計算
        QVERIFY(inkIn(first, sheetArea(25, 117, 36, 5)) > 20);   // 2.最大車輪圧
        QVERIFY(inkIn(second, sheetArea(25, 20, 40, 5)) > 20);   // 7.たわみの計算
        QVERIFY(inkIn(second, sheetArea(125, 260, 60, 5)) > 20); // karteno03b and the date
        QCOMPARE(inkIn(first, sheetArea(20, 285, 170, 10)), 0);  // below the page number
    }

    // The program run again, into another folder: the same bytes.
    void aSecondRunGivesTheSameBytes()
    {
        QTemporaryDir out;
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        run.start(QStringLiteral(KARTENO_HELP_PICTURES_PROGRAM),
                  {QStringLiteral(KARTENO_PROGRAM_DIR), out.path()});
        QVERIFY(run.waitForFinished(60000));
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 0);
        for (const QString &name : pictureNames) {
            const QByteArray built = fileBytes(builtPictures.filePath(name));
            QVERIFY2(!built.isEmpty(), qPrintable(name));
            QVERIFY2(fileBytes(QDir(out.path()).filePath(name)) == built, qPrintable(name));
        }
    }

    void theHelpPageShowsEachPicture()
    {
        const QString page =
            QString::fromUtf8(fileBytes(QStringLiteral(KARTENO_SOURCE_DIR "/help/help.htm")));
        QVERIFY(!page.isEmpty());
        for (const QString &name : pictureNames)
            QVERIFY2(page.contains(u"<img src=\"%1\""_s.arg(name)), qPrintable(name));
    }
};

QTEST_MAIN(HelpPicturesTest)
#include "helppictures_test.moc"
