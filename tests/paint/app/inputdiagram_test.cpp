#include "paint/app/inputdiagram.h"

#include <QtTest>

using namespace karteno;

class InputDiagramTest : public QObject {
    Q_OBJECT

private:
    static QImage sketch()
    {
        QImage picture = newDiagramPicture();
        drawInputDiagram(picture);
        return picture;
    }

private slots:
    void pixelsOfTheSketch_data()
    {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QColor>("colour");
        const QColor black(0, 0, 0);
        // Rectangles end just inside their right and bottom edges.
        QTest::newRow("bottom-left background") << QPoint(0, 199) << moneyGreen;
        QTest::newRow("left girder outline") << QPoint(30, 85) << black;
        QTest::newRow("left girder inside") << QPoint(32, 85) << lightCyan;
        QTest::newRow("left girder right edge") << QPoint(38, 85) << black;
        QTest::newRow("just right of the girder") << QPoint(39, 85) << moneyGreen;
        QTest::newRow("left girder bottom edge") << QPoint(32, 91) << black;
        QTest::newRow("just below the girder") << QPoint(32, 92) << moneyGreen;
        QTest::newRow("centre line") << QPoint(34, 85) << black;
        // A line leaves out its end point.
        QTest::newRow("rope") << QPoint(75, 100) << black;
        QTest::newRow("l line, last point left out") << QPoint(175, 99) << moneyGreen;
        QTest::newRow("l line, before its end") << QPoint(175, 100) << black;
        QTest::newRow("l line, corner") << QPoint(34, 170) << black;
        QTest::newRow("a line, last point left out") << QPoint(335, 75) << moneyGreen;
        QTest::newRow("a line") << QPoint(335, 74) << black;
        QTest::newRow("bridge") << QPoint(100, 70) << teal;
        QTest::newRow("bridge top edge") << QPoint(100, 60) << black;
        QTest::newRow("bridge bottom edge") << QPoint(100, 79) << black;
        QTest::newRow("below the bridge") << QPoint(100, 80) << moneyGreen;
        QTest::newRow("hoist") << QPoint(75, 80) << orange;
        QTest::newRow("rail top edge") << QPoint(300, 90) << black;
        QTest::newRow("rail") << QPoint(300, 92) << lightYellow;
        QTest::newRow("upper flange") << QPoint(300, 95) << black;
        QTest::newRow("girder web") << QPoint(300, 100) << lightCyan;
        QTest::newRow("lower flange") << QPoint(300, 109) << black;
        QTest::newRow("below the girder") << QPoint(300, 110) << moneyGreen;
        QTest::newRow("girder right end") << QPoint(389, 100) << lightCyan;
        QTest::newRow("right of the girder") << QPoint(390, 100) << moneyGreen;
        QTest::newRow("left support") << QPoint(277, 115) << black;
        QTest::newRow("saddle") << QPoint(325, 83) << orange;
        QTest::newRow("wheel") << QPoint(315, 90) << QColor(255, 255, 0);
        QTest::newRow("hook") << QPoint(75, 104) << QColor(255, 0, 0);
        QTest::newRow("end mark") << QPoint(34, 140) << black;
    }

    void pixelsOfTheSketch()
    {
        QFETCH(QPoint, pixel);
        QFETCH(QColor, colour);
        const QImage picture = sketch();
        QCOMPARE(picture.size(), QSize(415, 200));
        QCOMPARE(picture.pixelColor(pixel), colour);
    }

    void drawingAfreshWipesWhatWasWritten()
    {
        QImage picture = sketch();
        const QImage bare = picture;
        QFont font;
        font.setPixelSize(11);
        drawDimensionTexts(picture, {{314, 45, QStringLiteral("3m")}, {43, 125, QStringLiteral("1m")}}, font);
        QVERIFY(picture != bare);
        QCOMPARE(picture.pixelColor(0, 199), moneyGreen);
        drawInputDiagram(picture);
        QCOMPARE(picture, bare);
    }

    void theWindowShowsTheSketchOnItsOwnBackground()
    {
        const QImage shown = transparentDiagram(sketch());
        QVERIFY(shown.hasAlphaChannel());
        QCOMPARE(qAlpha(shown.pixel(0, 199)), 0);
        QCOMPARE(qAlpha(shown.pixel(100, 70)), 255);
        QCOMPARE(QColor(shown.pixel(100, 70)), teal);
    }
};

QTEST_MAIN(InputDiagramTest)
#include "inputdiagram_test.moc"
