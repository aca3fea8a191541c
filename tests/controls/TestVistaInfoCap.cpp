/*
 * Pixel tests for TVistaInfoCap that cover the background per style and quad mode, edge lines,
 * placement of the symbol, title and text, and a blank title. Each test sizes the caption to
 * 300x60 and renders it with grab(). It then either compares exact pixel colours or counts pixels
 * darker than grey 100 with DarkPixels to tell whether anything was drawn inside a rectangle.
 */
#include "controls/VistaInfoCap.h"

#include <QTest>

namespace {

// Pixels in the rectangle that are far darker than the light caption backgrounds.
int DarkPixels(const QImage &image, const QRect &rect)
{
    // QRect's right() and bottom() are inclusive, so QRect(44, 6, 200, 18) scans columns 44 to 243
    // and rows 6 to 23.
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                ++count;
    return count;
}

} // namespace

class TestVistaInfoCap : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void background_data();
    void background();
    void edgeLines();
    void symbolAndTextColumn();
    void blankTitleMovesTheTextUp();
};

void TestVistaInfoCap::background_data()
{
    // In quad mode the background is split at one third of the height, giving one band for rows 0
    // to 19 and another for rows 20 to 59. Without quad mode a single gradient spans all 60 rows.
    // Column 297 lies clear of the symbol and the text.
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("quad");
    QTest::addColumn<int>("row");
    QTest::addColumn<QColor>("expected");

    using C = TVistaInfoCap;
    // 60 high: the upper third is rows 0 to 19.
    QTest::newRow("blue quad first line") << int(C::sBLUE) << true << 0 << QColor(0xDF, 0xED, 0xFF);
    QTest::newRow("blue quad upper third last line")
        << int(C::sBLUE) << true << 19 << QColor(0xCA, 0xE1, 0xFF);
    QTest::newRow("blue quad lower part first line")
        << int(C::sBLUE) << true << 20 << QColor(0xAD, 0xD1, 0xFF);
    QTest::newRow("blue quad last line") << int(C::sBLUE) << true << 59 << QColor(0xBA, 0xD7, 0xFF);
    QTest::newRow("blue plain first line")
        << int(C::sBLUE) << false << 0 << QColor(0xDC, 0xEA, 0xFF);
    QTest::newRow("blue plain last line")
        << int(C::sBLUE) << false << 59 << QColor(0xB1, 0xD3, 0xFF);
    QTest::newRow("gray quad lower part first line")
        << int(C::sGRAY) << true << 20 << QColor(0xDD, 0xDD, 0xDD);
    QTest::newRow("gray plain last line")
        << int(C::sGRAY) << false << 59 << QColor(0xDC, 0xDC, 0xDC);
    QTest::newRow("silver quad last line")
        << int(C::sSILVER) << true << 59 << QColor(0xC8, 0xCF, 0xD5);
    QTest::newRow("silver plain first line")
        << int(C::sSILVER) << false << 0 << QColor(0xE9, 0xEC, 0xEE);
}

void TestVistaInfoCap::background()
{
    QFETCH(int, style);
    QFETCH(bool, quad);
    QFETCH(int, row);
    QFETCH(QColor, expected);

    TVistaInfoCap cap;
    cap.resize(300, 60);
    cap.setStyle(TVistaInfoCap::TInfoStyle(style));
    cap.setQuadMode(quad);
    cap.setTitle(QStringLiteral("Titel"));
    const QImage image = cap.grab().toImage();
    QCOMPARE(image.pixelColor(297, row), expected);
}

// In gray style the lines sit on the bottom row 59 and the left column 0; the right column and the
// top row must stay free because only those two flags are set.
void TestVistaInfoCap::edgeLines()
{
    TVistaInfoCap cap;
    cap.resize(300, 60);
    cap.setStyle(TVistaInfoCap::sGRAY);
    cap.setButtomLine(true);
    cap.setLeftLine(true);
    const QImage image = cap.grab().toImage();
    const QColor line(0x97, 0x97, 0x97);
    QCOMPARE(image.pixelColor(150, 59), line);
    QCOMPARE(image.pixelColor(0, 30), line);
    QVERIFY(image.pixelColor(299, 30) != line);
    QVERIFY(image.pixelColor(150, 0) != line);
}

// The symbol is a disc at (6, 6) that is 32 pixels wide, so title and text begin at x = 44. The
// title is looked for in rows 6 to 23 and the text in rows 26 to 53.
void TestVistaInfoCap::symbolAndTextColumn()
{
    TVistaInfoCap cap;
    cap.resize(300, 60);
    cap.setTitle(QStringLiteral("Daten sichern"));
    cap.setText(QStringLiteral("Wählen Sie den Ordner."));
    QImage image = cap.grab().toImage();
    // The symbol: a blue disc at (6, 6), 32 pixels wide.
    const QColor disc = image.pixelColor(6 + 8, 6 + 24);
    QVERIFY2(disc.blue() > 150 && disc.red() < 120, qPrintable(disc.name()));
    // Title and text start at the symbol's width + 12.
    QCOMPARE(DarkPixels(image, QRect(0, 0, 44, 60)) > 0, true); // the symbol's outline
    QVERIFY(DarkPixels(image, QRect(44, 6, 200, 18)) > 0);
    QVERIFY(DarkPixels(image, QRect(44, 26, 200, 28)) > 0);

    // Without the symbol the title moves left to x = 6. With title and text also cleared, the
    // symbol's old spot must show the same background as x = 290 in the same row.
    cap.setShowSymbol(false);
    image = cap.grab().toImage();
    QVERIFY(DarkPixels(image, QRect(6, 6, 30, 18)) > 0);
    cap.setTitle(QString());
    cap.setText(QString());
    image = cap.grab().toImage();
    QCOMPARE(image.pixelColor(6 + 8, 6 + 24), image.pixelColor(290, 6 + 24));
}

void TestVistaInfoCap::blankTitleMovesTheTextUp()
{
    TVistaInfoCap cap;
    cap.resize(300, 60);
    cap.setShowSymbol(false);
    cap.setTitle(QStringLiteral("   "));
    cap.setText(QStringLiteral("Nur ein Text"));
    const QImage image = cap.grab().toImage();
    QFont bold = cap.font();
    bold.setBold(true);
    // The test takes the title line to be one bold-font height, with 12 pixels below it, as the
    // top the text would have under a title. Example: a bold height of 16 gives 28, so ink found
    // in rows 6 to 27 shows that a title made only of blanks counts as none and the text moved up.
    const int textTopWithTitle = QFontMetrics(bold).height() + 12;
    QVERIFY(DarkPixels(image, QRect(6, 6, 200, textTopWithTitle - 6)) > 0);
}

QTEST_MAIN(TestVistaInfoCap)
#include "TestVistaInfoCap.moc"
