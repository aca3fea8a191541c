/*
 * Checks the gradient helpers against exact pixel values. GradientLineColors splits a height into
 * equal, rounded bands, one per pair of neighbouring colours, and gives each line a colour
 * interpolated within its band with every channel truncated. The last band takes whatever lines
 * are left, and bands that would run past the height are cut off. DrawMultiGradient is checked on
 * a painted image, GrayIcon on its weighted channel sum, and TransparentIcon on keying out the
 * corner colour.
 */
#include "controls/Gradient.h"

#include <QPainter>
#include <QTest>

namespace {
QColor Rgb(int r, int g, int b)
{
    return QColor(r, g, b);
}
} // namespace

class TestGradient : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lineColors_data();
    void lineColors();
    void bandsLongerThanTheRectangleStopAtItsEnd();
    void degenerateInput();
    void drawsOnlyInsideTheRectangleAndKeepsThePen();
    void grayIcon();
    void transparentIcon();
};

void TestGradient::lineColors_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<QList<QColor>>("colors");
    QTest::addColumn<QList<int>>("lines");
    QTest::addColumn<QList<QColor>>("expected");

    // One band: the last line stops short of the end colour, each channel truncated.
    QTest::newRow("one band") << 4 << QList<QColor> { Rgb(0, 0, 0), Rgb(255, 10, 0) }
                              << QList<int> { 0, 1, 2, 3 }
                              << QList<QColor> { Rgb(0, 0, 0), Rgb(63, 2, 0), Rgb(127, 5, 0),
                                                 Rgb(191, 7, 0) };
    // Falling channels are truncated too: 100 - 33.3 is 66, not 67.
    QTest::newRow("falling") << 3 << QList<QColor> { Rgb(100, 100, 100), Rgb(0, 0, 0) }
                             << QList<int> { 0, 1, 2 }
                             << QList<QColor> { Rgb(100, 100, 100), Rgb(66, 66, 66),
                                                Rgb(33, 33, 33) };
    // Two bands of five lines: the second band starts exactly on the middle colour.
    QTest::newRow("two even bands")
        << 10 << QList<QColor> { Rgb(0, 0, 0), Rgb(100, 0, 0), Rgb(100, 200, 0) }
        << QList<int> { 0, 4, 5, 9 }
        << QList<QColor> { Rgb(0, 0, 0), Rgb(80, 0, 0), Rgb(100, 0, 0), Rgb(100, 160, 0) };
    // 7 / 2 rounds to 4: the last band takes the remaining 3 lines.
    QTest::newRow("rest in last band")
        << 7 << QList<QColor> { Rgb(0, 0, 0), Rgb(200, 0, 0), Rgb(200, 0, 90) }
        << QList<int> { 3, 4, 5, 6 }
        << QList<QColor> { Rgb(150, 0, 0), Rgb(200, 0, 0), Rgb(200, 0, 30), Rgb(200, 0, 60) };
}

void TestGradient::lineColors()
{
    QFETCH(int, height);
    QFETCH(QList<QColor>, colors);
    QFETCH(QList<int>, lines);
    QFETCH(QList<QColor>, expected);
    const QList<QColor> result = GradientLineColors(height, colors);
    // The list always has exactly one colour per line, whatever the band split.
    QCOMPARE(result.size(), height);
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE(result.at(lines.at(i)), expected.at(i));
}

void TestGradient::bandsLongerThanTheRectangleStopAtItsEnd()
{
    // 9 lines in 6 bands: bands of round(1.5) = 2 lines would need 12.
    const QList<QColor> colors { Rgb(0, 0, 0),  Rgb(10, 0, 0), Rgb(20, 0, 0), Rgb(30, 0, 0),
                                 Rgb(40, 0, 0), Rgb(50, 0, 0), Rgb(60, 0, 0) };
    const QList<QColor> result = GradientLineColors(9, colors);
    QCOMPARE(result.size(), 9);
    QCOMPARE(result.at(2), Rgb(10, 0, 0));
    QCOMPARE(result.at(8), Rgb(40, 0, 0));
}

void TestGradient::degenerateInput()
{
    // A zero or negative height, or no colours, yields an empty list.
    QVERIFY(GradientLineColors(0, { Qt::red, Qt::blue }).isEmpty());
    QVERIFY(GradientLineColors(-5, { Qt::red, Qt::blue }).isEmpty());
    QVERIFY(GradientLineColors(5, {}).isEmpty());
    // A single colour gives no band at all, so every line gets that colour.
    const QList<QColor> plain = GradientLineColors(3, { Rgb(1, 2, 3) });
    QCOMPARE(plain, (QList<QColor> { Rgb(1, 2, 3), Rgb(1, 2, 3), Rgb(1, 2, 3) }));
    // More bands than lines: every line still gets a colour.
    QCOMPARE(GradientLineColors(2, { Qt::red, Qt::green, Qt::blue, Qt::black }).size(), 2);
}

void TestGradient::drawsOnlyInsideTheRectangleAndKeepsThePen()
{
    QImage image(20, 12, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    QPainter painter(&image);
    const QPen pen(QColor(1, 2, 3), 3);
    painter.setPen(pen);
    // The rectangle spans x 2 to 11 and y 3 to 6, so its four lines run from black towards (200,
    // 100, 40); the last, y 6, is 3/4 of the way: (150, 75, 30).
    DrawMultiGradient(painter, QRect(2, 3, 10, 4), { Rgb(0, 0, 0), Rgb(200, 100, 40) });
    QCOMPARE(painter.pen(), pen);
    painter.end();
    QCOMPARE(image.pixelColor(2, 3), Rgb(0, 0, 0));
    QCOMPARE(image.pixelColor(11, 3), Rgb(0, 0, 0));
    QCOMPARE(image.pixelColor(5, 6), Rgb(150, 75, 30));
    // Magenta pixels just outside each edge show that nothing was painted beyond the rectangle.
    QCOMPARE(image.pixelColor(1, 3), QColor(255, 0, 255));
    QCOMPARE(image.pixelColor(12, 3), QColor(255, 0, 255));
    QCOMPARE(image.pixelColor(5, 2), QColor(255, 0, 255));
    QCOMPARE(image.pixelColor(5, 7), QColor(255, 0, 255));
}

void TestGradient::grayIcon()
{
    QImage icon(2, 1, QImage::Format_RGB32);
    icon.setPixelColor(0, 0, Rgb(200, 100, 50));
    icon.setPixelColor(1, 0, Rgb(255, 255, 255));
    const QImage gray = GrayIcon(icon);
    // (77 * 200 + 151 * 100 + 28 * 50) / 256 = 124.6
    QCOMPARE(gray.pixelColor(0, 0), Rgb(124, 124, 124));
    // The weights 77, 151 and 28 sum to 256, so pure white maps back to exactly 255.
    QCOMPARE(gray.pixelColor(1, 0), Rgb(255, 255, 255));
}

void TestGradient::transparentIcon()
{
    QImage icon(3, 1, QImage::Format_RGB32);
    icon.setPixelColor(0, 0, Rgb(255, 0, 255));
    icon.setPixelColor(1, 0, Rgb(10, 20, 30));
    icon.setPixelColor(2, 0, Rgb(255, 0, 255));
    const QImage keyed = TransparentIcon(icon);
    // Both pixels equal to the magenta at (0, 0) lose all opacity, while the other keeps its
    // colour.
    QCOMPARE(qAlpha(keyed.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(keyed.pixel(2, 0)), 0);
    QCOMPARE(keyed.pixelColor(1, 0), Rgb(10, 20, 30));

    // A picture with its own transparency keeps its opaque pixels, whatever the corner holds.
    QImage alpha(2, 1, QImage::Format_ARGB32);
    alpha.setPixel(0, 0, qRgba(0, 0, 0, 0));
    alpha.setPixel(1, 0, qRgba(0, 0, 0, 255));
    // Pixel (1, 0) has the same RGB as the transparent corner yet stays fully opaque.
    QCOMPARE(qAlpha(TransparentIcon(alpha).pixel(1, 0)), 255);
}

QTEST_GUILESS_MAIN(TestGradient)
#include "TestGradient.moc"
