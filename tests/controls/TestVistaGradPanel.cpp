/*
 * Qt Test cases for TVistaGradPanel that cover its clock text, the timer behind the clock,
 * auto-sizing, gradient painting, edge lines and drawing of a keyed icon. Clock text is checked
 * two ways: through the static ClockText with an explicit moment, and through a panel whose own
 * ClockText takes its time from Clock, pinned with setFixed. Painting tests render the widget off
 * screen with grab() and compare single pixels, so the size set before each grab fixes the
 * coordinates probed.
 */
#include "controls/VistaGradPanel.h"
#include "data/Clock.h"

#include <QTest>

namespace {

// Builds a 16x16 icon with a 4-pixel magenta border around a red 8x8 square at x and y 4 to 11;
// the drawing test expects the red to show and the magenta to be left out.
QImage Icon16()
{
    QImage icon(16, 16, QImage::Format_RGB32);
    icon.fill(Qt::magenta);
    for (int y = 4; y < 12; ++y)
        for (int x = 4; x < 12; ++x)
            icon.setPixelColor(x, y, Qt::red);
    return icon;
}

} // namespace

class TestVistaGradPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs cleanup after every test function, so a moment fixed with Clock::setFixed never
    // carries over into the next test.
    void cleanup() { Clock::reset(); }
    void clockText_data();
    void clockText();
    void clockUsesTheProgramsNow();
    void timerRunsWhileAFlagIsSet();
    void autoSizedClockFollowsTheTimer();
    void autoSize_data();
    void autoSize();
    void gradient_data();
    void gradient();
    void edgeLines();
    void iconLeavesItsKeyColourOut();
};

// The expected strings show the layout: the date has no prefix, while week "(n. KW)" and time
// "hh:mm Uhr" each start with two blanks even when they come first, and no parts give an empty
// string.
void TestVistaGradPanel::clockText_data()
{
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<bool>("date");
    QTest::addColumn<bool>("week");
    QTest::addColumn<bool>("time");
    QTest::addColumn<QString>("expected");

    const QDateTime march(QDate(2015, 3, 5), QTime(14, 7, 33));
    QTest::newRow("all parts") << march << true << true << true
                               << QStringLiteral("Donnerstag, 05. März 2015  (10. KW)  14:07 Uhr");
    QTest::newRow("date only, no blanks after it")
        << march << true << false << false << QStringLiteral("Donnerstag, 05. März 2015");
    QTest::newRow("time only") << QDateTime(QDate(2015, 3, 5), QTime(9, 5)) << false << false
                               << true << QStringLiteral("  09:05 Uhr");
    QTest::newRow("nothing") << march << false << false << false << QString();
    // These rows pin year-boundary cases that agree with ISO 8601 week numbering: Friday 1 January
    // 2021 still falls in week 53 of the year before, Monday 4 January starts week 1, and Tuesday
    // 31 December 2024 already belongs to week 1.
    QTest::newRow("1 January 2021 is week 53") << QDateTime(QDate(2021, 1, 1), QTime(8, 0)) << false
                                               << true << false << QStringLiteral("  (53. KW)");
    QTest::newRow("4 January 2021 is week 1") << QDateTime(QDate(2021, 1, 4), QTime(8, 0)) << false
                                              << true << false << QStringLiteral("  (1. KW)");
    QTest::newRow("31 December 2024 is week 1")
        << QDateTime(QDate(2024, 12, 31), QTime(23, 59)) << true << true << true
        << QStringLiteral("Dienstag, 31. Dezember 2024  (1. KW)  23:59 Uhr");
}

void TestVistaGradPanel::clockText()
{
    QFETCH(QDateTime, moment);
    QFETCH(bool, date);
    QFETCH(bool, week);
    QFETCH(bool, time);
    QFETCH(QString, expected);

    // The static overload takes the moment directly; the instance overload below has no moment
    // argument, so Clock is pinned to the same value and both must give the identical string.
    QCOMPARE(TVistaGradPanel::ClockText(date, week, time, moment), expected);

    Clock::setFixed(moment);
    TVistaGradPanel panel;
    panel.setShowDate(date);
    panel.setShowKW(week);
    panel.setShowTime(time);
    QCOMPARE(panel.ClockText(), expected);
}

void TestVistaGradPanel::clockUsesTheProgramsNow()
{
    // The default locale is switched to English, yet German names are still expected, so the clock
    // text does not follow QLocale's default. The locale is set back to C afterwards, not to
    // whatever it was before.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Clock::setFixed(QDateTime(QDate(2021, 1, 1), QTime(0, 0)));
    TVistaGradPanel panel;
    panel.setShowDate(true);
    panel.setShowKW(true);
    QCOMPARE(panel.ClockText(), QStringLiteral("Freitag, 01. Januar 2021  (53. KW)"));
    QLocale::setDefault(QLocale::c());
}

// The clock should run while at least one of date, week or time is shown. Traced: time on runs it,
// date on with time off keeps it running, date off stops it, week on starts it again.
void TestVistaGradPanel::timerRunsWhileAFlagIsSet()
{
    TVistaGradPanel panel;
    QVERIFY(!panel.ClockRunning());
    panel.setShowTime(true);
    QVERIFY(panel.ClockRunning());
    panel.setShowDate(true);
    panel.setShowTime(false);
    QVERIFY(panel.ClockRunning());
    panel.setShowDate(false);
    QVERIFY(!panel.ClockRunning());
    panel.setShowKW(true);
    QVERIFY(panel.ClockRunning());
}

// With the caption hidden and only the date shown, the auto-sized width is the date text's advance
// plus 10 pixels.
void TestVistaGradPanel::autoSizedClockFollowsTheTimer()
{
    Clock::setFixed(QDateTime(QDate(2015, 3, 2), QTime(10, 0)));
    TVistaGradPanel panel;
    panel.setShowCaption(false);
    panel.setShowDate(true);
    panel.setAutoSize(true);
    const QFontMetrics metrics(panel.font());
    QCOMPARE(panel.width(),
             metrics.horizontalAdvance(QStringLiteral("Montag, 02. März 2015")) + 10);

    // The next tick shows the new day and sizes the panel to it.
    Clock::setFixed(QDateTime(QDate(2015, 3, 4), QTime(10, 0)));
    // Mittwoch is a longer word than Montag, and the check on the next line makes sure the widths
    // really differ so the wait below cannot pass at once.
    const int expected = metrics.horizontalAdvance(QStringLiteral("Mittwoch, 04. März 2015")) + 10;
    QVERIFY(expected != panel.width());
    // QTRY_COMPARE polls until its timeout (5 seconds by default), giving the panel's timer time
    // to fire, pick up the new Clock value and resize.
    QTRY_COMPARE(panel.width(), expected);
}

// Align decides which sides auto-size may change: alNone both, alLeft only the width, alTop only
// the height, alClient neither.
void TestVistaGradPanel::autoSize_data()
{
    QTest::addColumn<bool>("icon");
    QTest::addColumn<int>("align");
    QTest::addColumn<bool>("widthApplied");
    QTest::addColumn<bool>("heightApplied");

    using P = TVistaGradPanel;
    QTest::newRow("status field with icon") << true << int(P::alNone) << true << true;
    QTest::newRow("without icon") << false << int(P::alNone) << true << true;
    QTest::newRow("docked left keeps its height") << true << int(P::alLeft) << true << false;
    QTest::newRow("docked top keeps its width") << false << int(P::alTop) << false << true;
    QTest::newRow("filling keeps both") << true << int(P::alClient) << false << false;
}

void TestVistaGradPanel::autoSize()
{
    QFETCH(bool, icon);
    QFETCH(int, align);
    QFETCH(bool, widthApplied);
    QFETCH(bool, heightApplied);

    TVistaGradPanel panel;
    // The panel is sized to 300x40 first, so a side that auto-size leaves alone is expected to
    // keep exactly these values.
    panel.resize(300, 40);
    panel.setAlign(TVistaGradPanel::TAlign(align));
    if (icon)
        panel.setPicIdle(Icon16());
    panel.setCaption(QStringLiteral("Arbeitstage: 0"));
    panel.setAutoSize(true);

    const QFontMetrics metrics(panel.font());
    const int caption = metrics.horizontalAdvance(QStringLiteral("Arbeitstage: 0"));
    // An icon adds 22 pixels of width, and the height grows to at least 16 plus 4. Example: a
    // caption advance of 80 gives 112 with icon and 90 without.
    const int width = icon ? caption + 32 : caption + 10;
    const int height = icon ? qMax(metrics.height(), 16) + 4 : metrics.height() + 4;
    QCOMPARE(panel.width(), widthApplied ? width : 300);
    QCOMPARE(panel.height(), heightApplied ? height : 40);
}

// Each row probes the first and last pixel along the gradient axis; the reversed orientations swap
// the start and end colours.
void TestVistaGradPanel::gradient_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QPoint>("first");
    QTest::addColumn<QPoint>("last");
    QTest::addColumn<QColor>("firstColor");
    QTest::addColumn<QColor>("lastColor");

    using P = TVistaGradPanel;
    const QColor blueStart(0xDC, 0xEA, 0xFF), blueEnd(0xB1, 0xD3, 0xFF);
    // Panel 120 x 20 without caption.
    QTest::newRow("left to right") << int(P::gsBLUE) << int(P::goLeftToRigth) << QPoint(0, 10)
                                   << QPoint(119, 10) << blueStart << blueEnd;
    QTest::newRow("right to left") << int(P::gsBLUE) << int(P::goRightToLeft) << QPoint(0, 10)
                                   << QPoint(119, 10) << blueEnd << blueStart;
    QTest::newRow("top to bottom") << int(P::gsBLUE) << int(P::goTopToBottom) << QPoint(60, 0)
                                   << QPoint(60, 19) << blueStart << blueEnd;
    QTest::newRow("bottom to top") << int(P::gsBLUE) << int(P::goBottomToTop) << QPoint(60, 0)
                                   << QPoint(60, 19) << blueEnd << blueStart;
    QTest::newRow("orange") << int(P::gsORANGE) << int(P::goLeftToRigth) << QPoint(0, 5)
                            << QPoint(119, 5) << QColor(0xE6, 0x98, 0x58)
                            << QColor(0xD6, 0x69, 0x20);
    QTest::newRow("own colours") << int(P::gsDEFAULT) << int(P::goTopToBottom) << QPoint(3, 0)
                                 << QPoint(3, 19) << QColor(10, 20, 30) << QColor(200, 210, 220);
}

void TestVistaGradPanel::gradient()
{
    QFETCH(int, style);
    QFETCH(int, orientation);
    QFETCH(QPoint, first);
    QFETCH(QPoint, last);
    QFETCH(QColor, firstColor);
    QFETCH(QColor, lastColor);

    TVistaGradPanel panel;
    panel.resize(120, 20);
    panel.setShowCaption(false);
    // The start and end colours are set for every row: gsDEFAULT paints with them, while the BLUE
    // and ORANGE rows expect their own colours, so those styles are shown to override these
    // settings.
    panel.setStartColor(QColor(10, 20, 30));
    panel.setEndColor(QColor(200, 210, 220));
    panel.setGradStyle(TVistaGradPanel::TGradStyle(style));
    panel.setGradOrientation(TVistaGradPanel::TGradOrientation(orientation));
    const QImage image = panel.grab().toImage();
    QCOMPARE(image.pixelColor(first), firstColor);
    QCOMPARE(image.pixelColor(last), lastColor);
}

// In silver style the edge lines sit on column 0, row 19, column 119 and row 0 of the 120x20
// panel; each line is drawn only once its flag is set.
void TestVistaGradPanel::edgeLines()
{
    TVistaGradPanel panel;
    panel.resize(120, 20);
    panel.setShowCaption(false);
    panel.setGradStyle(TVistaGradPanel::gsSILVER);
    panel.setLeftLine(true);
    panel.setButtomLine(true);
    QImage image = panel.grab().toImage();
    const QColor line(0x9F, 0xA9, 0xAF);
    QCOMPARE(image.pixelColor(0, 5), line);
    QCOMPARE(image.pixelColor(60, 19), line);
    QVERIFY(image.pixelColor(119, 5) != line);
    QVERIFY(image.pixelColor(60, 0) != line);

    panel.setRightLine(true);
    panel.setTopLine(true);
    image = panel.grab().toImage();
    QCOMPARE(image.pixelColor(119, 5), line);
    QCOMPARE(image.pixelColor(60, 0), line);
}

void TestVistaGradPanel::iconLeavesItsKeyColourOut()
{
    TVistaGradPanel panel;
    panel.resize(120, 24);
    panel.setShowCaption(false);
    panel.setGradOrientation(TVistaGradPanel::goTopToBottom);
    panel.setPicIdle(Icon16());
    const QImage image = panel.grab().toImage();
    // Icon at x = 3, vertically centred: rows 4 to 19.
    QCOMPARE(image.pixelColor(3 + 8, 4 + 8), QColor(Qt::red));
    // Pixel (3, 4) is a magenta corner of the icon. With a top-to-bottom gradient the colour
    // depends only on the row, so it matching (60, 4) shows the magenta was not drawn.
    QCOMPARE(image.pixelColor(3, 4), image.pixelColor(60, 4));
}

QTEST_MAIN(TestVistaGradPanel)
#include "TestVistaGradPanel.moc"
