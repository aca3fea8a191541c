/*
 * Exercises TKorHintWindow, the tooltip window: its static placement and sizing helpers, its
 * colour styles, its painted border and gradient, and the application-wide hint that Install sets
 * up to answer QEvent::ToolTip help events. Placement is tested as a pure function of hint size,
 * wanted point and desktop rectangle. The tooltip tests send help events straight to widgets
 * instead of hovering, then inspect the single hint that ApplicationHint returns.
 */
#include "controls/KorHintWindow.h"

#include <QApplication>
#include <QHelpEvent>
#include <QListWidget>
#include <QTest>

class TestKorHintWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void position_data();
    void position();
    void size();
    void styles();
    void look();
    void applicationTooltips();
    void itemTooltips();
};

void TestKorHintWindow::position_data()
{
    QTest::addColumn<QPoint>("wanted");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("expected");
    const QSize s(100, 30);
    // Desktop (0, 0)-(1279, 1023).
    QTest::newRow("inside") << QPoint(500, 400) << s << QPoint(500, 400);
    // A 100-pixel hint may start no further right than 1280 − 100 = 1180, so 1250 is pulled back
    // to 1180 while y stays.
    QTest::newRow("right edge") << QPoint(1250, 400) << s << QPoint(1180, 400);
    QTest::newRow("exactly fits right") << QPoint(1180, 400) << s << QPoint(1180, 400);
    // Likewise 1024 − 30 = 994 is the lowest allowed top edge, so y = 1010 becomes 994.
    QTest::newRow("lower edge") << QPoint(500, 1010) << s << QPoint(500, 994);
    // Negative coordinates are clamped to the desktop's left and top edges, 0.
    QTest::newRow("left edge") << QPoint(-20, 400) << s << QPoint(0, 400);
    QTest::newRow("upper edge") << QPoint(500, -10) << s << QPoint(500, 0);
    // Both limits apply at once: x 1270 becomes 1180 and y 1020 becomes 994.
    QTest::newRow("lower right corner") << QPoint(1270, 1020) << s << QPoint(1180, 994);
    // Wider than the desktop: the left edge wins so that the start of the text is visible.
    QTest::newRow("too wide") << QPoint(100, 10) << QSize(1400, 30) << QPoint(0, 10);
}

void TestKorHintWindow::position()
{
    QFETCH(QPoint, wanted);
    QFETCH(QSize, size);
    QFETCH(QPoint, expected);
    QCOMPARE(TKorHintWindow::HintPosition(size, wanted, QRect(0, 0, 1280, 1024)), expected);
    // The same on a desktop that does not start at the origin.
    QCOMPARE(TKorHintWindow::HintPosition(size, wanted + QPoint(-1280, 50),
                                          QRect(-1280, 50, 1280, 1024)),
             expected + QPoint(-1280, 50));
}

void TestKorHintWindow::size()
{
    const QFont font = TKorHintWindow::HintFont();
    QCOMPARE(font.pointSize(), 9);
    QVERIFY(!font.bold());
    const QFontMetrics fm(font);
    const QString shortText = QStringLiteral("Speichern");
    // The padding is 10 pixels of width and 8 of height around the text's advance and line height.
    QCOMPARE(TKorHintWindow::CalcHintRect(shortText, font),
             QSize(fm.horizontalAdvance(shortText) + 10, fm.height() + 8));

    QString longText;
    // The word is repeated until the text is at least 1000 pixels wide on one line, which forces
    // wrapping.
    while (fm.horizontalAdvance(longText) < 1000)
        longText += QStringLiteral("Dienstplan ");
    const QSize wrapped = TKorHintWindow::CalcHintRect(longText, font);
    // The wrapped hint is no wider than MaxTextWidth plus the 10-pixel padding, and its height
    // holds at least three lines plus the 8-pixel padding.
    QVERIFY(wrapped.width() <= TKorHintWindow::MaxTextWidth + 10);
    QVERIFY(wrapped.width() > 300);
    QVERIFY(wrapped.height() >= 3 * fm.height() + 8);
}

void TestKorHintWindow::styles()
{
    TKorHintWindow hint;
    // Before any style is set, the second gradient colour is #E4E5F0, and hsBlack gives that same
    // value. hsWindows7 sets all four colours checked below.
    QCOMPARE(hint.HintColor2(), QColor(0xE4, 0xE5, 0xF0));
    hint.setHintStyle(TKorHintWindow::hsWindows7);
    QCOMPARE(hint.HintColor1(), QColor(0xFE, 0xFE, 0xFE));
    QCOMPARE(hint.HintColor2(), QColor(0xE4, 0xEC, 0xF7));
    QCOMPARE(hint.HintLineColor(), QColor(0x76, 0x76, 0x76));
    QCOMPARE(hint.HintFontColor(), QColor(0x20, 0x20, 0x20));
    hint.setHintStyle(TKorHintWindow::hsBlack);
    QCOMPARE(hint.HintColor2(), QColor(0xE4, 0xE5, 0xF0));
}

void TestKorHintWindow::look()
{
    TKorHintWindow hint;
    // ActivateHint shows the hint at the given point without making it the active window, so focus
    // stays where it was.
    hint.ActivateHint(QStringLiteral("Ein Hinweis"), QPoint(100, 100));
    QVERIFY(hint.isVisible());
    QVERIFY(!hint.isActiveWindow());
    const QImage image = hint.grab().toImage();
    const int w = image.width();
    const int h = image.height();
    // The outermost row and column on each side are the #767676 border line.
    QCOMPARE(image.pixelColor(w / 2, 0), QColor(0x76, 0x76, 0x76));
    QCOMPARE(image.pixelColor(w / 2, h - 1), QColor(0x76, 0x76, 0x76));
    QCOMPARE(image.pixelColor(0, h / 2), QColor(0x76, 0x76, 0x76));
    // Inside the border, above and below the text: the gradient from #FEFEFE towards #E4E5F0.
    const QColor nearTop = image.pixelColor(w / 2, 1);
    const QColor nearBottom = image.pixelColor(w / 2, h - 2);
    QVERIFY(nearTop.blue() >= 0xF8 && nearTop.red() >= 0xF8);
    QVERIFY(qAbs(nearBottom.red() - 0xE4) <= 2 && qAbs(nearBottom.blue() - 0xF0) <= 2);
}

void TestKorHintWindow::applicationTooltips()
{
    // Install makes the hint window answer the application's tooltip events. Both tooltip tests
    // call it themselves, so neither depends on the other having run first.
    TKorHintWindow::Install();
    QWidget window;
    window.resize(200, 100);
    auto *child = new QWidget(&window);
    child->setGeometry(10, 10, 50, 50);
    child->setToolTip(QStringLiteral("Notizen anzeigen"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QPoint global = child->mapToGlobal(QPoint(5, 5));
    // The help event is sent directly instead of hovering, carrying the local point and its global
    // counterpart.
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), global);
    QApplication::sendEvent(child, &help);
    TKorHintWindow *hint = TKorHintWindow::ApplicationHint();
    QVERIFY(hint);
    QVERIFY(hint->isVisible());
    QCOMPARE(hint->HintText(), QStringLiteral("Notizen anzeigen"));
    // The hint sits at the event's global position shifted by CursorOffset.
    QCOMPARE(hint->pos(), global + TKorHintWindow::CursorOffset);

    // Any key press hides the application hint.
    QTest::keyClick(&window, Qt::Key_A);
    QVERIFY(!hint->isVisible());

    // A widget without a tip of its own passes the event on to its parent.
    window.setToolTip(QStringLiteral("Hauptfenster"));
    // Clearing the child's tip makes the same event fall through to the window's tip.
    child->setToolTip(QString());
    QHelpEvent again(QEvent::ToolTip, QPoint(5, 5), global);
    QApplication::sendEvent(child, &again);
    QCOMPARE(hint->HintText(), QStringLiteral("Hauptfenster"));
}

void TestKorHintWindow::itemTooltips()
{
    TKorHintWindow::Install();
    QListWidget list;
    list.resize(200, 100);
    list.addItem(QStringLiteral("Früh"));
    list.item(0)->setToolTip(QStringLiteral("06:00 - 14:00 Uhr"));
    list.addItem(QStringLiteral("Spät"));
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));

    // The centre of the first row is taken in viewport coordinates, since item views receive help
    // events on their viewport.
    const QPoint onFirst = list.visualItemRect(list.item(0)).center();
    const QPoint global = list.viewport()->mapToGlobal(onFirst);
    QHelpEvent help(QEvent::ToolTip, onFirst, global);
    // The tip comes from the item under the point, not from the list widget, which has none.
    QApplication::sendEvent(list.viewport(), &help);
    TKorHintWindow *hint = TKorHintWindow::ApplicationHint();
    QVERIFY(hint);
    QVERIFY(hint->isVisible());
    QCOMPARE(hint->HintText(), QStringLiteral("06:00 - 14:00 Uhr"));
}

QTEST_MAIN(TestKorHintWindow)
#include "TestKorHintWindow.moc"
