// The pick lists fit their entries by measuring the start of each one only.

#include "paint/app/fonts.h"
#include "widgets/common/textroom.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace karteno;

namespace {

// A pick list as the main window makes it: editable, 120 × 21, in the
// design font.
std::unique_ptr<QComboBox> pickList(const QStringList &items)
{
    auto box = std::make_unique<QComboBox>();
    box->setEditable(true);
    box->setFont(designFont(11));
    box->setGeometry(405, 145, 120, 21);
    box->addItems(items);
    box->setEditText(u"梁材選択"_s);
    return box;
}

const QStringList girderNames{u"H-600×200×11×17"_s, u"H-700×300×13×24"_s, u"H-900×300×16×28"_s};

} // namespace

class TextRoomTest : public QObject {
    Q_OBJECT

private slots:
    void measuredPartIsTheStartOfALongText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("length");
        const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two UTF-16 units
        QTest::newRow("short") << u"H-600×200×11×17"_s << qsizetype(15);
        QTest::newRow("at the length") << QString(measuredLength, u'x') << measuredLength;
        QTest::newRow("longer") << QString(measuredLength + 1, u'x') << measuredLength;
        QTest::newRow("pair across the end")
            << QString(measuredLength - 1, u'x') + pair + u"yz"_s << measuredLength + 1;
    }

    void measuredPartIsTheStartOfALongText()
    {
        QFETCH(QString, text);
        QFETCH(qsizetype, length);
        QCOMPARE(measuredPart(text), text.left(length));
    }

    // For names of ordinary length the dropped list is exactly as wide as
    // Qt's own measure of its entries asks for.
    void ordinaryNamesAreMeasuredAsTheListDrawsThem()
    {
        const auto box = pickList(girderNames);
        fitPickList(box.get());
        QAbstractItemView *list = box->view();
        const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
        QCOMPARE(list->minimumWidth(), list->sizeHintForColumn(0) + 2 * list->frameWidth() + scrollBar);
        QVERIFY(list->minimumWidth() > QFontMetrics(box->font()).horizontalAdvance(girderNames.at(2)));
    }

    // A name of 10 MB fits the list as its first measuredLength characters
    // do, and so costs no more to measure than they.
    void aLongNameIsMeasuredByItsStartOnly()
    {
        const QString longName = u"H-600×200×11×17"_s + QString(10'000'000, u'X');
        const auto withLongName = pickList(girderNames + QStringList{longName});
        const auto withItsStart = pickList(girderNames + QStringList{measuredPart(longName)});
        fitPickList(withLongName.get());
        fitPickList(withItsStart.get());
        QCOMPARE(withLongName->view()->minimumWidth(), withItsStart->view()->minimumWidth());
        QCOMPARE(withLongName->lineEdit()->font(), withItsStart->lineEdit()->font());
        // The start alone is far wider than the box: the closed box condenses.
        QVERIFY(withLongName->lineEdit()->font().stretch() < 100);
        QVERIFY(withLongName->view()->minimumWidth() > withLongName->width());
    }
};

QTEST_MAIN(TextRoomTest)
#include "textroom_test.moc"
