/*
 * Qt Test cases for TVistaQuadButton that cover dialog keys (Enter for the Default button, Escape
 * for the Cancel button), mouse clicks and focus, the pressed state while dragging, colours per
 * style and state, the disabled look and two-line captions. Helpers find the darkest pixel,
 * measure how wide the ink spreads, switch off font smoothing and build a magenta-keyed icon. The
 * Dialog fixture holds a line edit plus OK and Abbrechen buttons side by side.
 */
#include "controls/VistaQuadButton.h"

#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

// The darkest pixel inside the rectangle: the colour of the caption's stems.
QColor Darkest(const QImage &image, const QRect &area)
{
    // The search starts at white so any darker pixel replaces it, and an area that is all white
    // returns white.
    QColor darkest(255, 255, 255);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qGray(c.rgb()) < qGray(darkest.rgb()))
                darkest = c;
        }
    }
    return darkest;
}

// Horizontal extent of the pixels darker than the button's gradient in rows [top, bottom].
QPair<int, int> InkColumns(const QImage &image, int top, int bottom)
{
    // Left starts past the last column and right at -1, so a row band with no ink returns left
    // greater than right; twoLineCaption relies on this when it checks second > first.
    int left = image.width();
    int right = -1;
    for (int y = top; y <= bottom; ++y) {
        // Two columns at each side are skipped so the button's frame is not counted as ink.
        for (int x = 2; x < image.width() - 2; ++x) {
            if (qGray(image.pixel(x, y)) < 120) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    }
    return { left, right };
}

// Without smoothing the caption's pixels carry exactly the text colour.
void Sharpen(QWidget *widget)
{
    QFont font = widget->font();
    font.setStyleStrategy(QFont::NoAntialias);
    widget->setFont(font);
}

// Builds a 12x12 icon with a 2-pixel magenta border around a red 8x8 square; disabledLook expects
// the red to turn grey and the magenta to be left out.
QImage Icon()
{
    QImage icon(12, 12, QImage::Format_RGB32);
    icon.fill(QColor(255, 0, 255));
    for (int y = 2; y < 10; ++y)
        for (int x = 2; x < 10; ++x)
            icon.setPixelColor(x, y, QColor(255, 0, 0));
    return icon;
}

// The QDialog is declared first, so it exists before the buttons and the edit are created as its
// children, and it deletes them when the fixture goes out of scope. The edit stays at (0, 0), and
// the buttons sit below it at x 0 and 110.
struct Dialog
{
    QDialog dialog;
    QLineEdit *edit = new QLineEdit(&dialog);
    TVistaQuadButton *ok = new TVistaQuadButton(&dialog);
    TVistaQuadButton *cancel = new TVistaQuadButton(&dialog);

    Dialog()
    {
        ok->setCaption(QStringLiteral("OK"));
        ok->setDefault(true);
        ok->move(0, 30);
        cancel->setCaption(QStringLiteral("Abbrechen"));
        cancel->setCancel(true);
        cancel->move(110, 30);
        dialog.resize(240, 70);
    }
};

} // namespace

class TestVistaQuadButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dialogKeys_data();
    void dialogKeys();
    void enterOnFocusedButtonClicksIt();
    void mouseClick();
    void holdingAndLeaving();
    void look_data();
    void look();
    void disabledLook();
    void twoLineCaption();
};

void TestVistaQuadButton::dialogKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("okEnabled");
    QTest::addColumn<bool>("cancelEnabled");
    QTest::addColumn<int>("okClicks");
    QTest::addColumn<int>("cancelClicks");
    QTest::addColumn<bool>("dialogOpen");

    // In every row the dialog is expected to stay visible, including Escape with an enabled Cancel
    // button; only the button clicks vary.
    QTest::newRow("Enter clicks Default") << int(Qt::Key_Return) << true << true << 1 << 0 << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true << true << 1 << 0 << true;
    QTest::newRow("Escape clicks Cancel") << int(Qt::Key_Escape) << true << true << 0 << 1 << true;
    QTest::newRow("disabled Default") << int(Qt::Key_Return) << false << true << 0 << 0 << true;
    // The dialog must not close behind a disabled Cancel button's back either.
    QTest::newRow("disabled Cancel") << int(Qt::Key_Escape) << true << false << 0 << 0 << true;
    QTest::newRow("other keys") << int(Qt::Key_A) << true << true << 0 << 0 << true;
}

void TestVistaQuadButton::dialogKeys()
{
    QFETCH(int, key);
    QFETCH(bool, okEnabled);
    QFETCH(bool, cancelEnabled);
    QFETCH(int, okClicks);
    QFETCH(int, cancelClicks);
    QFETCH(bool, dialogOpen);

    Dialog d;
    d.ok->setEnabled(okEnabled);
    d.cancel->setEnabled(cancelEnabled);
    d.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d.dialog));
    // Focus goes to the line edit, so the key reaches a widget other than the buttons; Default and
    // Cancel must still react to it.
    d.edit->setFocus();
    QSignalSpy okSpy(d.ok, &TVistaQuadButton::OnClick);
    QSignalSpy cancelSpy(d.cancel, &TVistaQuadButton::OnClick);
    QTest::keyClick(d.edit, Qt::Key(key));
    QCOMPARE(okSpy.count(), okClicks);
    QCOMPARE(cancelSpy.count(), cancelClicks);
    QCOMPARE(d.dialog.isVisible(), dialogOpen);
}

// With the focus on Cancel, Return is expected to click Cancel and not the Default OK button.
void TestVistaQuadButton::enterOnFocusedButtonClicksIt()
{
    Dialog d;
    d.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d.dialog));
    d.cancel->setFocus();
    QSignalSpy okSpy(d.ok, &TVistaQuadButton::OnClick);
    QSignalSpy cancelSpy(d.cancel, &TVistaQuadButton::OnClick);
    QTest::keyClick(d.cancel, Qt::Key_Return);
    QCOMPARE(cancelSpy.count(), 1);
    QCOMPARE(okSpy.count(), 0);
}

void TestVistaQuadButton::mouseClick()
{
    QWidget window;
    window.resize(200, 60);
    auto *button = new TVistaQuadButton(&window);
    auto *other = new QLineEdit(&window);
    other->move(0, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    QSignalSpy clicks(button, &TVistaQuadButton::OnClick);
    QSignalSpy downs(button, &TVistaQuadButton::OnMouseDown);
    QSignalSpy ups(button, &TVistaQuadButton::OnMouseUp);

    // While disabled, neither a mouse click nor a direct Click() call may emit OnClick, and the
    // focus must stay on the line edit.
    button->setEnabled(false);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(50, 12));
    button->Click();
    QCOMPARE(clicks.count(), 0);
    QVERIFY(other->hasFocus());

    button->setEnabled(true);
    // Enabled, one click gives exactly one OnMouseDown, one OnMouseUp and one OnClick, and the
    // button takes the focus.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(50, 12));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(downs.count(), 1);
    QCOMPARE(ups.count(), 1);
    QVERIFY(button->hasFocus());
}

void TestVistaQuadButton::holdingAndLeaving()
{
    QWidget window;
    window.resize(200, 60);
    auto *button = new TVistaQuadButton(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicks(button, &TVistaQuadButton::OnClick);

    // While the button is held, leaving it shows bsNormal and coming back shows bsPressed again. A
    // release outside the button gives no click, and setDowned shows the pressed state without any
    // mouse input.
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(50, 12));
    QCOMPARE(button->CurrentState(), TVistaQuadButton::bsPressed);
    QTest::mouseMove(button, QPoint(150, 40));
    QCOMPARE(button->CurrentState(), TVistaQuadButton::bsNormal);
    QTest::mouseMove(button, QPoint(40, 10));
    QCOMPARE(button->CurrentState(), TVistaQuadButton::bsPressed);
    QTest::mouseMove(button, QPoint(150, 40));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(150, 40));
    QCOMPARE(clicks.count(), 0);

    button->setDowned(true);
    QCOMPARE(button->CurrentState(), TVistaQuadButton::bsPressed);
}

// On the 100x24 button, frame is probed at the top, left and bottom middles, upperLast at row 11
// and lowerFirst at row 12. The two silver rows differ only in the frame, so focus changes nothing
// but the frame colour.
void TestVistaQuadButton::look_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("downed");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<QColor>("frame");
    // The last line of the upper part and the first of the lower part meet in the middle.
    QTest::addColumn<QColor>("upperLast");
    QTest::addColumn<QColor>("lowerFirst");
    QTest::addColumn<QColor>("text");

    QTest::newRow("silver") << int(TVistaQuadButton::sSILVER) << false << false
                            << QColor(0x9A, 0xA7, 0xB2) << QColor(0xE7, 0xEA, 0xED)
                            << QColor(0xDA, 0xDE, 0xE2) << QColor(0, 0, 2);
    QTest::newRow("silver focused")
        << int(TVistaQuadButton::sSILVER) << false << true << QColor(0x36, 0x85, 0xA4)
        << QColor(0xE7, 0xEA, 0xED) << QColor(0xDA, 0xDE, 0xE2) << QColor(0, 0, 2);
    QTest::newRow("blue focused") << int(TVistaQuadButton::sBLUE) << false << true
                                  << QColor(0xE2, 0x72, 0x00) << QColor(0xC3, 0xDB, 0xF6)
                                  << QColor(0xB3, 0xD1, 0xF4) << QColor(0x13, 0x2C, 0x51);
    QTest::newRow("gray") << int(TVistaQuadButton::sGRAY) << false << false
                          << QColor(0x70, 0x70, 0x70) << QColor(0xEB, 0xEB, 0xEB)
                          << QColor(0xDC, 0xDC, 0xDC) << QColor(0, 0, 0);
    // Pressed, the order turns over: lower end to lower start, then upper end to upper start.
    QTest::newRow("silver pressed")
        << int(TVistaQuadButton::sSILVER) << true << false << QColor(0x7C, 0x8A, 0x96)
        << QColor(0x8F, 0x9C, 0xA9) << QColor(0xA2, 0xAE, 0xB9) << QColor(0, 0, 2);
    QTest::newRow("gray pressed") << int(TVistaQuadButton::sGRAY) << true << false
                                  << QColor(0x81, 0x81, 0x81) << QColor(0xB3, 0xCE, 0xD7)
                                  << QColor(0xC5, 0xD9, 0xE0) << QColor(0, 0, 0);
}

void TestVistaQuadButton::look()
{
    QFETCH(int, style);
    QFETCH(bool, downed);
    QFETCH(bool, focused);
    QFETCH(QColor, frame);
    QFETCH(QColor, upperLast);
    QFETCH(QColor, lowerFirst);
    QFETCH(QColor, text);

    QWidget window;
    // The line edit gives the rows without focus somewhere to put the focus; the window is made
    // active first so the focus really lands before the grab.
    auto *edit = new QLineEdit(&window);
    auto *button = new TVistaQuadButton(&window);
    Sharpen(button);
    button->move(0, 30);
    button->setCaption(QStringLiteral("Schließen"));
    button->setStyle(TVistaQuadButton::TButtonStyle(style));
    button->setDowned(downed);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    if (focused)
        button->setFocus();
    else
        edit->setFocus();
    const QImage image = button->grab().toImage();
    QCOMPARE(image.size(), QSize(100, 24));
    QCOMPARE(image.pixelColor(50, 0), frame);
    QCOMPARE(image.pixelColor(0, 12), frame);
    QCOMPARE(image.pixelColor(50, 23), frame);
    QCOMPARE(image.pixelColor(5, 11), upperLast);
    QCOMPARE(image.pixelColor(5, 12), lowerFirst);
    QCOMPARE(Darkest(image, QRect(20, 4, 60, 16)), text);
}

void TestVistaQuadButton::disabledLook()
{
    TVistaQuadButton button;
    Sharpen(&button);
    button.setStyle(TVistaQuadButton::sBLUE);
    button.setCaption(QStringLiteral("Gesperrt"));
    button.setPicIdle(Icon());
    button.setEnabled(false);
    const QImage image = button.grab().toImage();
    QCOMPARE(image.pixelColor(50, 0), QColor(0x81, 0x81, 0x81));
    QCOMPARE(image.pixelColor(5, 11), QColor(0xC1, 0xC1, 0xC1));
    QCOMPARE(image.pixelColor(5, 12), QColor(0xC1, 0xC1, 0xC1));
    // From #D9D9D9 at both edges towards #C1C1C1 in the middle.
    QVERIFY(image.pixelColor(50, 1).red() > 0xD0);
    QVERIFY(image.pixelColor(50, 22).red() > 0xD0);
    QCOMPARE(Darkest(image, QRect(30, 4, 60, 16)), QColor(0x80, 0x80, 0x80));
    // The icon at x = 4, vertically centred, grey; its magenta corner is left out.
    const int grey = (77 * 255) / 256;
    // The 12-high icon sits at x = 4 and is centred in the 24-high button: (24 - 12) / 2 = 6, so
    // it covers rows 6 to 17 and (9, 11) lies in its red square.
    QCOMPARE(image.pixelColor(4 + 5, 6 + 5), QColor(grey, grey, grey));
    // Pixel (4, 6) is the icon's magenta corner; it has to match its left neighbour, so it was not
    // drawn.
    QCOMPARE(image.pixelColor(4, 6), image.pixelColor(3, 6));

    button.setEnabled(true);
    QCOMPARE(button.grab().toImage().pixelColor(4 + 5, 6 + 5), QColor(255, 0, 0));
}

// The '#' in the caption splits it into two lines. In the 34-high button the middle is row 16, so
// the upper line's ink is looked for in rows 1 to 15 and the lower line's in rows 17 to 32. Each
// line must be centred on x = 60 within 2 pixels, and its ink width must match its own text
// advance within 3.
void TestVistaQuadButton::twoLineCaption()
{
    TVistaQuadButton button;
    button.resize(120, 34);
    button.setCaption(QStringLiteral("Quellgerät#wählen"));
    const QImage image = button.grab().toImage();
    const int middle = 34 / 2 - 1;
    const QFontMetrics fm(button.font());
    const auto upper = InkColumns(image, 1, middle - 1);
    const auto lower = InkColumns(image, middle + 1, 32);
    QVERIFY(upper.second > upper.first);
    QVERIFY(lower.second > lower.first);
    // Each line is centred on its own.
    QVERIFY(qAbs((upper.first + upper.second) / 2 - 60) <= 2);
    QVERIFY(qAbs((lower.first + lower.second) / 2 - 60) <= 2);
    QVERIFY(qAbs((upper.second - upper.first) - fm.horizontalAdvance(QStringLiteral("Quellgerät")))
            <= 3);
    QVERIFY(qAbs((lower.second - lower.first) - fm.horizontalAdvance(QStringLiteral("wählen")))
            <= 3);
}

QTEST_MAIN(TestVistaQuadButton)
#include "TestVistaQuadButton.moc"
