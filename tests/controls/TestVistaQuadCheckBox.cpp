/*
 * Qt Test cases for TVistaQuadCheckBox. They cover toggling by mouse and Space, signal order,
 * silence on setting from code, radio-style unchecking of siblings, autosize and painting. A user
 * toggle is expected to emit OnChangeCheck, with Checked() already updated, before OnClick.
 * Painting is checked by grabbing the box and comparing pixels of its 13-pixel square.
 */
#include "controls/VistaQuadCheckBox.h"

#include <QSignalSpy>
#include <QTest>

class TestVistaQuadCheckBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toggle_data();
    void toggle();
    void settingFromCodeReportsNothing();
    void radioCheckUnchecksSiblings();
    void autosize();
    void look();
};

void TestVistaQuadCheckBox::toggle_data()
{
    QTest::addColumn<bool>("useKey");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("click") << false << true;
    QTest::newRow("space") << true << true;
    QTest::newRow("click disabled") << false << false;
    QTest::newRow("space disabled") << true << false;
}

void TestVistaQuadCheckBox::toggle()
{
    QFETCH(bool, useKey);
    QFETCH(bool, enabled);

    QWidget window;
    auto *box = new TVistaQuadCheckBox(&window);
    box->setCaption(QStringLiteral("Automatische Stunden"));
    box->setEnabled(enabled);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QStringList order;
    QList<bool> states;
    // The handler checks that the sender is the box and that Checked() already holds the new state
    // when OnChangeCheck fires.
    connect(box, &TVistaQuadCheckBox::OnChangeCheck, this, [&](QObject *sender, bool checked) {
        QCOMPARE(sender, box);
        QCOMPARE(box->Checked(), checked);
        order << QStringLiteral("change");
        states << checked;
    });
    connect(box, &TVistaQuadCheckBox::OnClick, this, [&] { order << QStringLiteral("click"); });

    // Two toggles should give true and then false; a disabled box must emit nothing and stay
    // unchecked.
    for (int i = 0; i < 2; ++i) {
        if (useKey)
            QTest::keyClick(box, Qt::Key_Space);
        else
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 7));
    }
    if (!enabled) {
        QVERIFY(order.isEmpty());
        QVERIFY(!box->Checked());
        return;
    }
    QCOMPARE(order,
             (QStringList { QStringLiteral("change"), QStringLiteral("click"),
                            QStringLiteral("change"), QStringLiteral("click") }));
    QCOMPARE(states, (QList<bool> { true, false }));
    QVERIFY(box->hasFocus());
}

void TestVistaQuadCheckBox::settingFromCodeReportsNothing()
{
    TVistaQuadCheckBox box;
    QSignalSpy spy(&box, &TVistaQuadCheckBox::OnChangeCheck);
    box.setChecked(true);
    QVERIFY(box.Checked());
    QCOMPARE(spy.count(), 0);
}

// Toggling b unchecks a, the other radio-check box under the same parent, while plain has no radio
// flag and stays checked.
void TestVistaQuadCheckBox::radioCheckUnchecksSiblings()
{
    QWidget owner;
    auto *a = new TVistaQuadCheckBox(&owner);
    auto *b = new TVistaQuadCheckBox(&owner);
    auto *plain = new TVistaQuadCheckBox(&owner);
    a->setRadioCheck(true);
    b->setRadioCheck(true);
    a->setChecked(true);
    plain->setChecked(true);
    b->Toggle();
    QVERIFY(b->Checked());
    QVERIFY(!a->Checked());
    QVERIFY(plain->Checked());
}

// A new box is 15 high, and autosize is on by default, growing the width beyond the caption's
// advance. Once autosize is off, a shorter caption keeps the width.
void TestVistaQuadCheckBox::autosize()
{
    TVistaQuadCheckBox box;
    QCOMPARE(box.height(), 15);
    box.setCaption(QStringLiteral("Ein recht langer Text für das Kästchen"));
    const int wide = box.width();
    QVERIFY(wide > box.fontMetrics().horizontalAdvance(box.Caption()));
    box.setAutosize(false);
    box.setCaption(QStringLiteral("kurz"));
    QCOMPARE(box.width(), wide);
}

void TestVistaQuadCheckBox::look()
{
    TVistaQuadCheckBox box;
    box.setCaption(QStringLiteral("Text"));
    box.setRoundEdge(false);
    QImage image = box.grab().toImage();
    // The 13-pixel box is centred vertically: with the default height of 15 its top is (15 - 13) /
    // 2 = 1.
    const int top = (box.height() - 13) / 2;
    QCOMPARE(image.pixelColor(6, top), QColor(0x6F, 0x9D, 0xD9));
    QCOMPARE(image.pixelColor(6, top + 6), image.pixelColor(3, top + 6)); // no symbol yet

    box.setChecked(true);
    box.setCheckSymbol(TVistaQuadCheckBox::sCross);
    image = box.grab().toImage();
    QVERIFY(qGray(image.pixel(6, top + 6)) < 120); // the crossing of the two strokes

    box.setEnabled(false);
    image = box.grab().toImage();
    // Disabling changes the box frame to a fixed grey.
    QCOMPARE(image.pixelColor(6, top), QColor(0x81, 0x81, 0x81));
}

QTEST_MAIN(TestVistaQuadCheckBox)
#include "TestVistaQuadCheckBox.moc"
