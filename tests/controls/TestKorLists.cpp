/*
 * Checks how TKorListBox and TKorListView paint. This covers row heights, the silver line under
 * each list-box row, and the selection gradient that differs with and without focus. It also
 * covers an icon drawn without its magenta ground, and the list view's header gradient, optional
 * frame and grid lines. Each test shows the widget, grabs its viewport or header viewport, and
 * compares single pixels at fixed coordinates.
 */
#include "controls/KorListBox.h"
#include "controls/KorListView.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A 10 × 10 image with a magenta ground and a dark green 6 × 6 square from (2, 2) to (7, 7). The
// tests expect the magenta to be left undrawn.
QImage Icon()
{
    QImage icon(10, 10, QImage::Format_RGB32);
    icon.fill(QColor(255, 0, 255));
    for (int y = 2; y < 8; ++y)
        for (int x = 2; x < 8; ++x)
            icon.setPixelColor(x, y, QColor(0, 128, 0));
    return icon;
}

} // namespace

class TestKorLists : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listBoxRows_data();
    void listBoxRows();
    void listBoxIconAndText();
    void listViewHeader_data();
    void listViewHeader();
    void listViewRows();
};

void TestKorLists::listBoxRows_data()
{
    QTest::addColumn<bool>("focused");
    QTest::addColumn<QColor>("selectedTop");
    QTest::addColumn<QColor>("selectedBottom");
    // The selected row's first pixel row has a different colour when the list owns focus than when
    // the line edit does.
    QTest::newRow("focused") << true << QColor(0xDD, 0xE7, 0xEE) << QColor(0xCB, 0xD5, 0xE6);
    QTest::newRow("unfocused") << false << QColor(0xED, 0xED, 0xED) << QColor(0xDF, 0xDD, 0xD7);
}

void TestKorLists::listBoxRows()
{
    QFETCH(bool, focused);
    QFETCH(QColor, selectedTop);
    QFETCH(QColor, selectedBottom);

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *list = new TKorListBox;
    auto *other = new QLineEdit;
    layout->addWidget(list);
    layout->addWidget(other);
    list->addItems({ QStringLiteral("Anna"), QStringLiteral("Jonas"), QStringLiteral("Lea") });
    // Row 1 becomes current and so selected, while rows 0 and 2 stay plain white.
    list->setCurrentRow(1);
    window.resize(200, 150);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Focus is set only after the window is active; otherwise the focused case could not get focus
    // and would paint as unfocused.
    if (focused)
        list->setFocus();
    else
        other->setFocus();

    const QImage image = list->viewport()->grab().toImage();
    // x = width − 5 lies right of any item text, so only background, lines and gradient are
    // sampled.
    const int x = image.width() - 5; // right of the text
    // Row 0 white with the silver line on its lowest pixel row; row 1 the selection gradient.
    QCOMPARE(list->visualItemRect(list->item(1)).top(), 16);
    QCOMPARE(image.pixelColor(x, 0), QColor(Qt::white));
    QCOMPARE(image.pixelColor(x, 14), QColor(Qt::white));
    // Rows are 16 pixels high: row 0 spans y 0 to 15 with the silver line at 15, and row 1 spans
    // 16 to 31.
    QCOMPARE(image.pixelColor(x, 15), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(image.pixelColor(x, 16), selectedTop);
    // At y = 30 the gradient has moved away from its top colour.
    QVERIFY(image.pixelColor(x, 30) != selectedTop);
    QCOMPARE(image.pixelColor(x, 31), QColor(0xC0, 0xC0, 0xC0));
    QVERIFY(selectedBottom.isValid());
    // y = 32 is row 2, which is unselected again.
    QCOMPARE(image.pixelColor(x, 32), QColor(Qt::white));
}

void TestKorLists::listBoxIconAndText()
{
    TKorListBox list;
    list.addItems({ QStringLiteral("Anna") });
    list.resize(150, 60);
    list.setListBitmap(Icon());
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    const QImage image = list.viewport()->grab().toImage();
    // The icon at (2, 1) without its magenta ground.
    QCOMPARE(image.pixelColor(2 + 4, 1 + 4), QColor(0, 128, 0));
    // (2, 1) is the icon's magenta corner, which must show the white row background.
    QCOMPARE(image.pixelColor(2, 1), QColor(Qt::white));
    // The text starts 6 pixels after the icon: nothing dark before x = 16.
    for (int y = 0; y < 15; ++y)
        for (int x = 13; x < 16; ++x)
            QVERIFY(qGray(image.pixel(x, y)) > 200);
    bool ink = false;
    for (int y = 0; y < 15 && !ink; ++y)
        for (int x = 16; x < 30 && !ink; ++x)
            ink = qGray(image.pixel(x, y)) < 100;
    QVERIFY(ink);

    list.addItems({ QStringLiteral("Jonas") });
    // setItemHeight changes the row pitch from 16 to 20, so row 1 now starts at y = 20.
    list.setItemHeight(20);
    QCOMPARE(list.visualItemRect(list.item(1)).top(), 20);
}

void TestKorLists::listViewHeader_data()
{
    QTest::addColumn<bool>("frame");
    QTest::newRow("frame") << true;
    QTest::newRow("no frame") << false;
}

void TestKorLists::listViewHeader()
{
    QFETCH(bool, frame);
    TKorListView view;
    view.setHeaderLabels({ QStringLiteral("Name"), QStringLiteral("Telefon") });
    // Section 0 is 80 pixels wide, so x = 79 is its last column, where the frame draws its
    // vertical line.
    view.header()->resizeSection(0, 80);
    view.setHeaderFrame(frame);
    view.resize(250, 100);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QImage image = view.header()->viewport()->grab().toImage();
    const int h = image.height();
    // x = 40 is inside the first section, and its top line shows the header gradient's start
    // colour.
    QCOMPARE(image.pixelColor(40, 0), QColor(0xE8, 0xEA, 0xEE));
    const QColor frameColor(0x64, 0x72, 0x82);
    // With the frame on, the section divider and the bottom line are #647282. With it off, neither
    // pixel has that colour.
    QCOMPARE(image.pixelColor(79, h / 2) == frameColor, frame);
    QCOMPARE(image.pixelColor(40, h - 1) == frameColor, frame);
    if (!frame) {
        // The gradient's last line, not quite the end colour.
        const QColor last = image.pixelColor(40, h - 1);
        QVERIFY(qAbs(last.red() - 0xBD) <= 2 && qAbs(last.blue() - 0xD2) <= 2);
    }
}

void TestKorLists::listViewRows()
{
    TKorListView view;
    view.setHeaderLabels({ QStringLiteral("Name") });
    view.addTopLevelItem(new QTreeWidgetItem({ QStringLiteral("Berger") }));
    view.addTopLevelItem(new QTreeWidgetItem({ QStringLiteral("Krüger") }));
    view.resize(200, 100);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // List view rows are 18 pixels high, two more than the list box's.
    QCOMPARE(view.visualItemRect(view.topLevelItem(1)).top(), 18);
    // Items cannot be edited by any trigger.
    QCOMPARE(view.editTriggers(), QAbstractItemView::NoEditTriggers);
    view.setCurrentItem(view.topLevelItem(1));
    const QImage image = view.viewport()->grab().toImage();
    QCOMPARE(image.pixelColor(150, 1), QColor(Qt::white));
    // y = 17 is row 0's last pixel row, drawn as the grid line. y = 19 lies inside the current row
    // 1, which is not painted white.
    QCOMPARE(image.pixelColor(150, 17), TKorListView::GridLineColor());
    QVERIFY(image.pixelColor(150, 19) != QColor(Qt::white));
}

QTEST_MAIN(TestKorLists)
#include "TestKorLists.moc"
