/*
 * Exercises TKorColorsPicker, a popup palette of colour swatches. It checks the geometry of the
 * caption bar and the swatch grid, the column and entry limits, how clicks and keys close it, and
 * the pixels it paints. Each interactive test builds a Fixture, opens the palette while a line
 * edit holds the keyboard focus, and watches OnChange with a QSignalSpy. Colours are given as
 * strings, and the last entry of the list is a colour name rather than a hex value.
 */
#include "controls/KorColorsPicker.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Fifteen entries fill exactly three rows of the default five columns. Index 9, "$00FFFF33", is
// used by the click and look tests, and index 14 is the only named colour.
QStringList fifteenColors()
{
    return { u"$00C8FFB4"_s, u"$00C8C8FF"_s, u"$009FFFFF"_s, u"$00FFC8DC"_s, u"$00FFFFAA"_s,
             u"$0033FFFF"_s, u"$0066CCFF"_s, u"$00FF99FF"_s, u"$0099FF99"_s, u"$00FFFF33"_s,
             u"$0000FF99"_s, u"$0099FF66"_s, u"$00FFCC99"_s, u"$00AAD3E8"_s, u"clWhite"_s };
}

// A window with a palette, an edit beside it that holds the focus, and the palette popped up.
struct Fixture
{
    QWidget window;
    TKorColorsPicker *picker;
    QLineEdit *edit;

    Fixture()
    {
        window.resize(300, 200);
        edit = new QLineEdit(&window);
        edit->setGeometry(150, 150, 100, 22);
        picker = new TKorColorsPicker(&window);
        picker->setCPColors(fifteenColors());
        picker->move(10, 10);
    }

    bool open()
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        // The window must be active before setFocus can give the edit keyboard focus, and the
        // palette pops up only after that, so it opens over a focused field. A failure returns
        // false instead of failing here, so each test can QVERIFY it.
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        edit->setFocus();
        picker->Popup();
        return picker->isVisible();
    }
};

} // namespace

class TestKorColorsPicker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layout();
    void columnsAndColourLimit();
    void clickOnSwatchPicks();
    void clickBesideSwatchesOnlyHides();
    void clickOutsideDismisses();
    void anyKeyDismisses_data();
    void anyKeyDismisses();
    void lookOfASwatch();
};

void TestKorColorsPicker::layout()
{
    TKorColorsPicker picker;
    QCOMPARE(picker.Caption(), QStringLiteral("Farbe wählen"));
    QVERIFY(picker.isHidden());
    picker.setCPColors(fifteenColors());
    // Width 110 = 3 margin + five 20-pixel swatches with 1-pixel gaps (104) + 3 margin. Height 85
    // = 20 caption + two 21-pixel row pitches + the last 20-pixel row + 3.
    QCOMPARE(picker.size(), QSize(5 * 21 + 5, 20 + 2 * 21 + 20 + 3));
    QCOMPARE(picker.SwatchRect(0), QRect(3, 20, 20, 20));
    // With five columns, index 9 is row 1, column 4: x = 3 + 4·21 = 87, y = 20 + 21 = 41.
    QCOMPARE(picker.SwatchRect(9), QRect(3 + 4 * 21, 20 + 21, 20, 20));
    // Swatch 0 covers x 3 to 22 and swatch 1 starts at 24, so x = 23 hits no swatch.
    QCOMPARE(picker.SwatchAt(QPoint(23, 25)), -1); // the gap between two swatches
    QCOMPARE(picker.SwatchAt(QPoint(5, 5)), -1); // the caption bar
}

void TestKorColorsPicker::columnsAndColourLimit()
{
    TKorColorsPicker picker;
    // A column count of 0 is not kept: the getter reports 5 afterwards.
    picker.setCPColumns(0);
    QCOMPARE(picker.CPColumns(), 5);
    picker.setCPColumns(3);
    QStringList many;
    for (int i = 0; i < 40; ++i)
        many << QStringLiteral("clWhite");
    picker.setCPColors(many);
    // With 3 columns, 40 entries are cut to 30 shown, which is ten rows. The height follows the
    // layout formula: 20 + 9·21 + 20 + 3 = 232.
    QCOMPARE(picker.ShownCount(), 30);
    QCOMPARE(picker.size(), QSize(3 * 21 + 5, 20 + 9 * 21 + 20 + 3));
}

void TestKorColorsPicker::clickOnSwatchPicks()
{
    Fixture f;
    QVERIFY(f.open());
    bool hiddenAtChange = false;
    QSignalSpy changes(f.picker, &TKorColorsPicker::OnChange);
    // The slot runs during the OnChange emission, so hiddenAtChange records whether the palette
    // had already closed before it reported the pick.
    connect(f.picker, &TKorColorsPicker::OnChange, this,
            [&] { hiddenAtChange = f.picker->isHidden(); });
    QTest::mouseClick(f.picker, Qt::LeftButton, {}, f.picker->SwatchRect(9).center());
    QCOMPARE(changes.count(), 1);
    QVERIFY(hiddenAtChange);
    QCOMPARE(f.picker->PickColor(), QStringLiteral("$00FFFF33"));
}

void TestKorColorsPicker::clickBesideSwatchesOnlyHides()
{
    Fixture f;
    QVERIFY(f.open());
    // Picking swatch 2 first leaves an earlier choice to keep; the palette is then reopened.
    QTest::mouseClick(f.picker, Qt::LeftButton, {}, f.picker->SwatchRect(2).center());
    f.picker->Popup();
    QSignalSpy changes(f.picker, &TKorColorsPicker::OnChange);
    // (10, 8) lies in the caption bar above y = 20. The palette closes without emitting, and
    // PickColor still holds the swatch 2 value.
    QTest::mouseClick(f.picker, Qt::LeftButton, {}, QPoint(10, 8));
    QVERIFY(f.picker->isHidden());
    QCOMPARE(changes.count(), 0);
    QCOMPARE(f.picker->PickColor(), QStringLiteral("$009FFFFF"));
}

void TestKorColorsPicker::clickOutsideDismisses()
{
    Fixture f;
    QVERIFY(f.open());
    QTest::mouseClick(f.picker, Qt::LeftButton, {}, f.picker->SwatchRect(2).center());
    f.picker->Popup();
    QSignalSpy changes(f.picker, &TKorColorsPicker::OnChange);
    // A click outside, here with the right button on the edit, closes the palette and, unlike the
    // caption click, clears the earlier pick.
    QTest::mouseClick(f.edit, Qt::RightButton, {}, QPoint(5, 5));
    QVERIFY(f.picker->isHidden());
    QVERIFY(f.picker->PickColor().isEmpty());
    QCOMPARE(changes.count(), 0);
}

void TestKorColorsPicker::anyKeyDismisses_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("letter") << int(Qt::Key_A);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("F1") << int(Qt::Key_F1);
}

void TestKorColorsPicker::anyKeyDismisses()
{
    QFETCH(int, key);
    Fixture f;
    QVERIFY(f.open());
    QSignalSpy changes(f.picker, &TKorColorsPicker::OnChange);
    // The key goes to the edit that has focus, yet the palette takes it: it closes, emits nothing,
    // and the edit stays empty.
    QTest::keyClick(f.edit, Qt::Key(key));
    QVERIFY(f.picker->isHidden());
    QVERIFY(f.picker->PickColor().isEmpty());
    QCOMPARE(changes.count(), 0);
    // The key only closed the palette.
    QVERIFY(f.edit->text().isEmpty());
    // Once closed, keys reach the field again.
    QTest::keyClick(f.edit, Qt::Key_B);
    QCOMPARE(f.edit->text(), QStringLiteral("b"));
}

void TestKorColorsPicker::lookOfASwatch()
{
    TKorColorsPicker picker;
    picker.setCPColors(fifteenColors());
    // grab() renders the widget without showing it, so no window is needed here.
    const QImage image = picker.grab().toImage();
    const QRect swatch = picker.SwatchRect(9);
    // "$00FFFF33" paints as red 0x33, green 0xFF, blue 0xFF, so the last two hex digits give red.
    QCOMPARE(QColor(image.pixel(swatch.center())), QColor(0x33, 0xFF, 0xFF));
    // The top-left pixel of a swatch is its frame, drawn in the unselected frame colour.
    QCOMPARE(QColor(image.pixel(swatch.topLeft())), TKorColorsPicker::SwatchFrameColor(false));
    QCOMPARE(QColor(image.pixel(0, 0)), TKorColorsPicker::FrameColor());
    // Index 14 is the named entry "clWhite".
    QCOMPARE(QColor(image.pixel(picker.SwatchRect(14).center())), QColor(Qt::white));
}

QTEST_MAIN(TestKorColorsPicker)
#include "TestKorColorsPicker.moc"
