/*
 * Checks TKorColorsBox, which turns a list of colour strings into a grid of 20 x 20 swatches under
 * a caption bar. The tests cover where each swatch sits and how big the box grows, that a click on
 * a swatch sets PickColor and emits OnChange, and how frame, caption and swatches are painted. A
 * new box has 5 columns and the caption "Farbe wählen".
 */
#include "controls/KorColorsBox.h"

#include <QSignalSpy>
#include <QTest>

class TestKorColorsBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layout_data();
    void layout();
    void clickPicksTheColour();
    void look();
};

namespace {

// Makes count distinct strings of "$00" and six upper-case hex digits of i * 8, so i = 31 gives
// "$000000F8".
QStringList Colors(int count)
{
    QStringList colors;
    for (int i = 0; i < count; ++i)
        colors << QStringLiteral("$00%1").arg(i * 8, 6, 16, QLatin1Char('0')).toUpper();
    return colors;
}

} // namespace

void TestKorColorsBox::layout_data()
{
    QTest::addColumn<QStringList>("colors");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QSize>("size");
    // Swatches step 21 px from (3, 20), so 5 columns and 3 rows give 3 + 5 * 21 + 2 = 110 wide and
    // 20 + 3 * 21 + 2 = 85 high.
    QTest::newRow("15 in rows of 5") << Colors(15) << 5 << 15 << QSize(110, 85);
    QTest::newRow("7 in rows of 5, last row short") << Colors(7) << 5 << 7 << QSize(110, 64);
    QTest::newRow("columns below 1 are ignored") << Colors(15) << 0 << 15 << QSize(110, 85);
    // 40 colours are cut to 30, three rows of 10, so the box is 3 + 10 * 21 + 2 = 215 wide.
    QTest::newRow("at most 30") << Colors(40) << 10 << 30 << QSize(215, 85);
    // Only clRed and clLime remain; the single row still takes the width of 5 columns, 110, and is
    // 20 + 21 + 2 = 43 high.
    QTest::newRow("unreadable colour left out")
        << QStringList { QStringLiteral("clRed"), QStringLiteral("rot"), QStringLiteral("clLime") }
        << 5 << 2 << QSize(110, 43);
}

void TestKorColorsBox::layout()
{
    QFETCH(QStringList, colors);
    QFETCH(int, columns);
    QFETCH(int, shown);
    QFETCH(QSize, size);
    TKorColorsBox box;
    QCOMPARE(box.CBColumns(), 5);
    QCOMPARE(box.Caption(), QStringLiteral("Farbe wählen"));
    box.setCBColumns(columns);
    box.setCBColors(colors);
    const int usedColumns = columns < 1 ? 5 : columns;
    QCOMPARE(box.Items().size(), shown);
    for (int k = 0; k < shown; ++k)
        QCOMPARE(box.Items()[k]->geometry(),
                 QRect(3 + 21 * (k % usedColumns), 20 + 21 * (k / usedColumns), 20, 20));
    QCOMPARE(box.size(), size);
}

void TestKorColorsBox::clickPicksTheColour()
{
    TKorColorsBox box;
    box.setCBColors({ QStringLiteral("$00C8FFB4"), QStringLiteral("clWhite") });
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.PickColor(), QString());
    QSignalSpy changes(&box, &TKorColorsBox::OnChange);
    QTest::mouseClick(box.Items()[1], Qt::LeftButton);
    // PickColor returns the chosen string as given, and each click emits OnChange once.
    QCOMPARE(box.PickColor(), QStringLiteral("clWhite"));
    QCOMPARE(changes.count(), 1);
    QTest::mouseClick(box.Items()[0], Qt::LeftButton);
    QCOMPARE(box.PickColor(), QStringLiteral("$00C8FFB4"));
    QCOMPARE(changes.count(), 2);
    // A press that is released outside the swatch picks nothing.
    QTest::mousePress(box.Items()[1], Qt::LeftButton);
    // The release at (30, 30) lies outside the 20 x 20 swatch.
    QTest::mouseRelease(box.Items()[1], Qt::LeftButton, {}, QPoint(30, 30));
    QCOMPARE(box.PickColor(), QStringLiteral("$00C8FFB4"));
    QCOMPARE(changes.count(), 2);
}

void TestKorColorsBox::look()
{
    TKorColorsBox box;
    box.setCaption(QStringLiteral("Hintergrund"));
    box.setCBColors({ QStringLiteral("$00C8FFB4"), QStringLiteral("clRed") });
    // Marks the second swatch as under the pointer so it is drawn with the hover frame.
    box.Items()[1]->setEntered(true);
    const QImage image = box.grab().toImage();
    const int w = image.width();
    // Frame, background, caption bar from (2, 2) to (w - 2, 18) exclusive.
    QCOMPARE(image.pixelColor(0, 0), TKorColorsBox::FrameColor());
    QCOMPARE(image.pixelColor(w - 1, image.height() - 1), TKorColorsBox::FrameColor());
    QCOMPARE(image.pixelColor(1, 10), TKorColorsBox::BackColor());
    QCOMPARE(image.pixelColor(w - 2, 10), TKorColorsBox::BackColor());
    QCOMPARE(image.pixelColor(3, 2), TKorColorsBox::CaptionTop());
    QCOMPARE(image.pixelColor(3, 17), TKorColorsBox::CaptionBottom());
    QCOMPARE(image.pixelColor(3, 18), TKorColorsBox::BackColor());
    // The caption is centred in the bar.
    int left = w, right = -1;
    // Dark pixels in the bar mark the caption text; their leftmost and rightmost columns must
    // straddle the middle within 3 px.
    for (int y = 3; y < 17; ++y)
        for (int x = 2; x < w - 2; ++x)
            if (qGray(image.pixel(x, y)) < 60) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
    QVERIFY(right > left);
    QVERIFY(qAbs((left + right) / 2 - w / 2) <= 3);
    // Swatches: the colour framed in the normal or the pointer colour.
    QCOMPARE(image.pixelColor(3, 20), TKorColorsItem::FrameNormal());
    // The string "$00C8FFB4" is drawn as red B4, green FF, blue C8, so its hex digits after "$00"
    // run blue, green, red.
    QCOMPARE(image.pixelColor(13, 30), QColor(0xB4, 0xFF, 0xC8));
    QCOMPARE(image.pixelColor(24, 20), TKorColorsItem::FrameHover());
    QCOMPARE(image.pixelColor(34, 30), QColor(0xFF, 0, 0));
    // Column 23 is the 1 px gap between the first swatch, x 3 to 22, and the second, from x 24.
    QCOMPARE(image.pixelColor(23, 30), TKorColorsBox::BackColor());
}

QTEST_MAIN(TestKorColorsBox)
#include "TestKorColorsBox.moc"
