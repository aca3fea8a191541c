/*
 * Tests the geometry helpers for scanned pages. FittedBitmapRect computes where a bitmap lands in
 * a preview or page area, and DrawBitmapFitted paints it there over a background cleared by
 * ClearCanvasWhite. RotateBitmap90 turns an image clockwise in place, and MulDivRoundEven,
 * ProportionalSide and ParsePageSize serve the width and height fields. The fitted rectangle is
 * centred by halving the area and the bitmap separately with integer division, and rounding sends
 * exact halves to the even neighbour. Most cases place A4 at 300 dpi (2480 x 3508) in a 340 x 475
 * preview.
 */
#include "scan/GraphUnit.h"
#include "scan/ScanPageSize.h"

#include <QPainter>
#include <QTest>

// Fitting a scanned page into the preview or a saved page, turning it, and the size fields.
class TestScanGeometry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fittedRect_data();
    void fittedRect();
    void roundsHalvesToEven_data();
    void roundsHalvesToEven();
    void drawsCentredAndClipsTheOverflow();
    void largerPageKeepsTheScanAtNaturalSizeInTheCentre();
    void rotatesClockwise();
    void fourTurnsRestoreThePage();
    void proportionalSide_data();
    void proportionalSide();
    void pageSize_data();
    void pageSize();
};

void TestScanGeometry::fittedRect_data()
{
    QTest::addColumn<QSize>("bitmap");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QRect>("expected");
    // Every case but two uses this area; the expected offset on each axis is area/2 - size/2, e.g.
    // 170 - 336/2 = 2 for A4 upright.
    const QSize preview(340, 475);
    // A4 at 300 dpi: height 475, width round(475 x 2480 / 3508) = 336, centred.
    QTest::newRow("A4 upright") << QSize(2480, 3508) << preview << QRect(2, 0, 336, 475);
    // Wider than high, so fitted to the width: 340 wide, height round(340 x 2480 / 3508) = 240,
    // top 237 - 120 = 117.
    QTest::newRow("A4 landscape") << QSize(3508, 2480) << preview << QRect(0, 117, 340, 240);
    // A bitmap smaller than the area is not enlarged: 200 x 300 sits at 170 - 100 = 70 and 237 -
    // 150 = 87.
    QTest::newRow("smaller: natural size") << QSize(200, 300) << preview << QRect(70, 87, 200, 300);
    // A width equal to the area's is kept as it is: top 237 - 50 = 187.
    QTest::newRow("one side equal: fitted")
        << QSize(340, 100) << preview << QRect(0, 187, 340, 100);
    // Nearly square and upright: fitted to the height, 28 pixels beyond each side.
    QTest::newRow("overflows") << QSize(1000, 1200) << preview << QRect(-28, 0, 396, 475);
    // Not upright, so fitted to the width like the landscape case: 340 x 340, top 237 - 170 = 67.
    QTest::newRow("square") << QSize(1000, 1000) << preview << QRect(0, 67, 340, 340);
    // Kept at natural size: 1000/2 - 100/2 = 450 and 800/2 - 50/2 = 375.
    QTest::newRow("page larger than scan")
        << QSize(100, 50) << QSize(1000, 800) << QRect(450, 375, 100, 50);
    // 8/2 - 3/2 = 4 - 1 = 3, not the 2 that (8 - 3) / 2 would give.
    QTest::newRow("odd sizes centre by integer halves")
        << QSize(3, 3) << QSize(8, 8) << QRect(3, 3, 3, 3);
    // An empty bitmap collapses to a zero-size rectangle at the area's centre.
    QTest::newRow("empty bitmap") << QSize(0, 0) << preview << QRect(170, 237, 0, 0);
}

void TestScanGeometry::fittedRect()
{
    QFETCH(QSize, bitmap);
    QFETCH(QSize, area);
    QFETCH(QRect, expected);
    QCOMPARE(FittedBitmapRect(bitmap, area.width(), area.height()), expected);
}

void TestScanGeometry::roundsHalvesToEven_data()
{
    QTest::addColumn<qint64>("a");
    QTest::addColumn<qint64>("b");
    QTest::addColumn<qint64>("c");
    QTest::addColumn<qint64>("expected");
    // MulDivRoundEven(a, b, c) gives a x b / c rounded to the nearest integer, with exact halves
    // going to the even one: 5/2 goes down to 2 and 7/2 up to 4.
    QTest::newRow("2.5 down to 2") << qint64(5) << qint64(1) << qint64(2) << qint64(2);
    QTest::newRow("3.5 up to 4") << qint64(7) << qint64(1) << qint64(2) << qint64(4);
    // 10/3 = 3.33 and 20/3 = 6.67 are not halves and round to the nearer integer.
    QTest::newRow("below half") << qint64(10) << qint64(1) << qint64(3) << qint64(3);
    QTest::newRow("above half") << qint64(20) << qint64(1) << qint64(3) << qint64(7);
    // 1240 x 3508 / 2480 divides exactly to 1754, the A4 height for a width of 1240.
    QTest::newRow("exact") << qint64(1240) << qint64(3508) << qint64(2480) << qint64(1754);
    // The product 2147483647 x 3508 needs 64 bits and the result exceeds the 32-bit range, so no
    // step may narrow to int.
    QTest::newRow("large") << qint64(2147483647) << qint64(3508) << qint64(2480)
                           << qint64(3037650256);
}

void TestScanGeometry::roundsHalvesToEven()
{
    QFETCH(qint64, a);
    QFETCH(qint64, b);
    QFETCH(qint64, c);
    QFETCH(qint64, expected);
    QCOMPARE(MulDivRoundEven(a, b, c), expected);
}

void TestScanGeometry::drawsCentredAndClipsTheOverflow()
{
    QImage page(1000, 1200, QImage::Format_RGB32);
    page.fill(Qt::black);
    QImage preview(340, 475, QImage::Format_RGB32);
    QPainter painter(&preview);
    ClearCanvasWhite(painter);
    // 1000 x 1200 is fitted to height 475 at width 396, spanning x = -28 to 367, so every column
    // of the preview is covered.
    DrawBitmapFitted(page, painter, 340, 475);
    painter.end();
    // Overflowing on both sides, the page covers the whole preview.
    QCOMPARE(preview.pixel(0, 0), qRgb(0, 0, 0));
    QCOMPARE(preview.pixel(339, 474), qRgb(0, 0, 0));

    QImage a4(2480, 3508, QImage::Format_Grayscale8);
    a4.fill(Qt::black);
    QPainter again(&preview);
    ClearCanvasWhite(again);
    // Grayscale8 input is drawn the same way as RGB32, into the rectangle (2, 0, 336, 475).
    DrawBitmapFitted(a4, again, 340, 475);
    again.end();
    // Columns 0-1 and 338-339 stay white, the 336 between are the page.
    for (const int x : { 0, 1, 338, 339 })
        QCOMPARE(preview.pixel(x, 200), qRgb(255, 255, 255));
    for (const int x : { 2, 170, 337 })
        QCOMPARE(preview.pixel(x, 200), qRgb(0, 0, 0));
}

void TestScanGeometry::largerPageKeepsTheScanAtNaturalSizeInTheCentre()
{
    QImage scan(4, 2, QImage::Format_RGB32);
    scan.fill(Qt::red);
    scan.setPixel(0, 0, qRgb(0, 0, 255));
    QImage page(10, 8, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    // The 4 x 2 scan is smaller than the 10 x 8 page, so it keeps its size; the blue corner pixel
    // pins its orientation.
    DrawBitmapFitted(scan, painter, 10, 8);
    painter.end();
    // The scan's top-left pixel lands at (5 - 2, 4 - 1), unscaled.
    QCOMPARE(page.pixel(3, 3), qRgb(0, 0, 255));
    // (6, 4) is the scan's bottom-right pixel; the white pixels just left of, right of and below
    // the scan show it was not stretched.
    QCOMPARE(page.pixel(6, 4), qRgb(255, 0, 0));
    QCOMPARE(page.pixel(2, 3), qRgb(255, 255, 255));
    QCOMPARE(page.pixel(7, 4), qRgb(255, 255, 255));
    QCOMPARE(page.pixel(3, 5), qRgb(255, 255, 255));
}

void TestScanGeometry::rotatesClockwise()
{
    // 3 wide, 2 high: a b c / d e f turns into d a / e b / f c.
    QImage image(3, 2, QImage::Format_Grayscale8);
    const int values[2][3] = { { 10, 20, 30 }, { 40, 50, 60 } };
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            image.setPixel(x, y, qRgb(values[y][x], values[y][x], values[y][x]));
    // Rotation replaces the image in place with its sides swapped and yields a 32-bit image even
    // from Grayscale8 input, so the red channel carries the grey value.
    RotateBitmap90(image);
    QCOMPARE(image.size(), QSize(2, 3));
    QCOMPARE(image.depth(), 32);
    // New pixel (x, y) is old pixel (y, 1 - x): the bottom row becomes the left column.
    const int expected[3][2] = { { 40, 10 }, { 50, 20 }, { 60, 30 } };
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x)
            QCOMPARE(qRed(image.pixel(x, y)), expected[y][x]);
}

void TestScanGeometry::fourTurnsRestoreThePage()
{
    // Odd, unequal sides and a colour that varies with both coordinates make any mirrored or
    // shifted turn show as a mismatch.
    QImage page(31, 17, QImage::Format_RGB32);
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            page.setPixel(x, y, qRgb(x * 8, y * 15, (x * y) % 256));
    QImage turned = page;
    RotateBitmap90(turned);
    QCOMPARE(turned.size(), QSize(17, 31));
    for (int i = 0; i < 3; ++i)
        RotateBitmap90(turned);
    // Three more turns complete the circle, and the result must match the original pixel for
    // pixel.
    QCOMPARE(turned, page);
}

void TestScanGeometry::proportionalSide_data()
{
    QTest::addColumn<qint64>("typed");
    QTest::addColumn<int>("typedSide");
    QTest::addColumn<int>("otherSide");
    QTest::addColumn<QString>("expected");
    // ProportionalSide scales the typed value by otherSide / typedSide and returns text for the
    // other field: 1240 x 3508 / 2480 = 1754.
    QTest::newRow("A4 width 1240") << qint64(1240) << 2480 << 3508 << QStringLiteral("1754");
    QTest::newRow("A4 height 1754") << qint64(1754) << 3508 << 2480 << QStringLiteral("1240");
    QTest::newRow("zero") << qint64(0) << 2480 << 3508 << QStringLiteral("0");
    // 1 x 5 / 2 = 2.5, an exact half, goes to the even 2.
    QTest::newRow("half rounds to even") << qint64(1) << 2 << 5 << QStringLiteral("2");
    // 2147483647 x 2 = 4294967294 lies beyond the int range, yet it is still returned as text.
    QTest::newRow("beyond 32 bits") << qint64(2147483647) << 1 << 2 << QStringLiteral("4294967294");
}

void TestScanGeometry::proportionalSide()
{
    QFETCH(qint64, typed);
    QFETCH(int, typedSide);
    QFETCH(int, otherSide);
    QFETCH(QString, expected);
    QCOMPARE(ProportionalSide(typed, typedSide, otherSide), expected);
}

void TestScanGeometry::pageSize_data()
{
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QSize>("expected"); // invalid: refused
    QTest::addColumn<QString>("message");
    QTest::newRow("valid") << QStringLiteral("1240") << QStringLiteral("1754") << QSize(1240, 1754)
                           << QString();
    // An empty width is refused with the integer message quoting the empty text.
    QTest::newRow("empty width") << QString() << QStringLiteral("10") << QSize()
                                 << QStringLiteral("'' ist kein gültiger Integerwert");
    // 2147483648 is one above the largest 32-bit int and is refused as not an integer, not as too
    // large.
    QTest::newRow("beyond 32 bits")
        << QStringLiteral("10") << QStringLiteral("2147483648") << QSize()
        << QStringLiteral("'2147483648' ist kein gültiger Integerwert");
    // Zero parses as an integer but fails the minimum of 1 pixel per side.
    QTest::newRow("zero") << QStringLiteral("0") << QStringLiteral("10") << QSize()
                          << QStringLiteral("Die Seite muss mindestens 1 Pixel breit und 1 Pixel "
                                            "hoch sein!");
    // 20001 is one past the largest allowed side.
    QTest::newRow("too large to allocate")
        << QStringLiteral("20001") << QStringLiteral("10") << QSize()
        << QStringLiteral("Die Seite darf höchstens 20000 x 20000 Pixel groß sein!");
    // 20000 x 20000 is accepted, so the limit is inclusive.
    QTest::newRow("largest") << QStringLiteral("20000") << QStringLiteral("20000")
                             << QSize(20000, 20000) << QString();
}

void TestScanGeometry::pageSize()
{
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(QSize, expected);
    QFETCH(QString, message);
    QSize size;
    const Status parsed = ParsePageSize(width, height, size);
    // A valid expected size marks the cases that must succeed; the message must match exactly and
    // is empty on success.
    QCOMPARE(parsed.ok(), expected.isValid());
    QCOMPARE(parsed.message(), message);
    // The size is compared only after success, since a refusal sets no expectation on it.
    if (parsed)
        QCOMPARE(size, expected);
}

QTEST_GUILESS_MAIN(TestScanGeometry)
#include "TestScanGeometry.moc"
