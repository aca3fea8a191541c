/*
 * Qt Test cases that drive TVistaQuadSideBar only through its setters, signals and button
 * accessors, then check the item index, which buttons are active, where each button sits and what
 * colours get painted. Each test builds a fresh bar and usually loads the three Pages captions
 * before choosing an index. A QSignalSpy on OnChange, attached after the setup steps, counts only
 * the change under test. The ActiveButtons helper turns the buttons' Active flags into a list of
 * indices. Data-driven tests pair a _data slot that fills named columns with a test slot that
 * reads each row back through QFETCH.
 */
#include "controls/VistaQuadSideBar.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {

// Three captions shared by every test; replacingItems shortens the list with mid, so any test that
// assumes three buttons depends on its length.
const QStringList Pages
    = { QStringLiteral("Notizen"), QStringLiteral("Dokumente"), QStringLiteral("Feiertage") };

// Walks the buttons in item order and collects each index whose button reports Active, so an empty
// list means no button is active. For example, after setItemIndex(2) on Pages it returns {2}.
QList<int> ActiveButtons(const TVistaQuadSideBar &bar)
{
    QList<int> active;
    for (int i = 0; i < bar.Count(); ++i) {
        if (bar.Button(i)->Active())
            active << i;
    }
    return active;
}

} // namespace

class TestVistaQuadSideBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void setItemIndex_data();
    void setItemIndex();
    void beforeChangeCanRefuse();
    void clickOnlyChangesInactiveButtons();
    void replacingItems_data();
    void replacingItems();
    void renameItem_data();
    void renameItem();
    void updateChangeHoldsTheButtons();
    void layoutWithoutActiveTop();
    void buttonsStay24High();
    void look_data();
    void look();
    void frame_data();
    void frame();
};

void TestVistaQuadSideBar::setItemIndex_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("activeButton");

    QTest::newRow("another item") << 0 << 2 << 2;
    // Setting the index the bar already holds still emits OnChange once.
    QTest::newRow("same index fires again") << 1 << 1 << 1;
    // Index 3 equals Count for Pages and so names no item: the row expects one OnChange and
    // ItemIndex 3, but no active button.
    QTest::newRow("count activates none") << 1 << 3 << -1;
    QTest::newRow("minus one activates none") << 1 << -1 << -1;
}

void TestVistaQuadSideBar::setItemIndex()
{
    QFETCH(int, before);
    QFETCH(int, index);
    QFETCH(int, activeButton);

    TVistaQuadSideBar bar;
    bar.resize(120, 200);
    auto *page = new QLabel;
    bar.setClientControl(page);
    bar.setItems(Pages);
    bar.setItemIndex(before);
    // The spy is attached only after the first setItemIndex, so it counts just the call below.
    QSignalSpy changes(&bar, &TVistaQuadSideBar::OnChange);

    bar.setItemIndex(index);

    QCOMPARE(changes.count(), 1);
    QCOMPARE(bar.ItemIndex(), index);
    QCOMPARE(ActiveButtons(bar), activeButton < 0 ? QList<int>() : QList<int> { activeButton });
    // The active button is the header; the others stack along the bottom in item order.
    int y = 200 - (activeButton < 0 ? 3 : 2) * 24;
    const int stackTop = y;
    for (int i = 0; i < bar.Count(); ++i) {
        const TSBarButton *button = bar.Button(i);
        QCOMPARE(button->width(), 120);
        if (i == activeButton) {
            QCOMPARE(button->y(), 0);
            QVERIFY(!button->TopLine());
            QVERIFY(button->BottomLine());
        } else {
            QCOMPARE(button->y(), y);
            y += 24;
            QVERIFY(button->TopLine());
            QVERIFY(!button->BottomLine());
        }
    }
    // The client control fills the gap between the 24-pixel header, or the top when no button is
    // active, and the stack. For example, with the header it spans y 24 to 152, a height of 128.
    const int clientTop = activeButton < 0 ? 0 : 24;
    QCOMPARE(page->geometry(), QRect(0, clientTop, 120, stackTop - clientTop));
}

void TestVistaQuadSideBar::beforeChangeCanRefuse()
{
    TVistaQuadSideBar bar;
    bar.setItems(Pages);
    bar.setItemIndex(0);
    QList<int> asked;
    // The handler logs each requested index and answers through the bool reference. Refusing 1
    // must leave the index, the active button and the OnChange count untouched.
    connect(&bar, &TVistaQuadSideBar::OnBeforeChange, this, [&asked](int newIndex, bool &allow) {
        asked << newIndex;
        allow = newIndex != 1;
    });
    QSignalSpy changes(&bar, &TVistaQuadSideBar::OnChange);

    bar.setItemIndex(1);
    QCOMPARE(bar.ItemIndex(), 0);
    QCOMPARE(ActiveButtons(bar), QList<int> { 0 });
    QCOMPARE(changes.count(), 0);

    bar.setItemIndex(2);
    QCOMPARE(bar.ItemIndex(), 2);
    QCOMPARE(changes.count(), 1);
    // OnBeforeChange is asked for both requests, the refused one and the allowed one.
    QCOMPARE(asked, (QList<int> { 1, 2 }));
}

void TestVistaQuadSideBar::clickOnlyChangesInactiveButtons()
{
    TVistaQuadSideBar bar;
    bar.setItems(Pages);
    bar.setItemIndex(0);
    QSignalSpy changes(&bar, &TVistaQuadSideBar::OnChange);

    // A click on an inactive button selects it. A second click on the same, now active, button
    // emits nothing more.
    QTest::mouseClick(bar.Button(2), Qt::LeftButton);
    QCOMPARE(bar.ItemIndex(), 2);
    QCOMPARE(changes.count(), 1);
    QTest::mouseClick(bar.Button(2), Qt::LeftButton);
    QCOMPARE(changes.count(), 1);
}

void TestVistaQuadSideBar::replacingItems_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("newCount");
    QTest::addColumn<int>("expectedIndex");

    // After setItems, an index past the new end is clamped to Count - 1: index 2 with one item
    // gives 0, and an empty list gives -1. An index still in range is kept.
    QTest::newRow("cleared") << 1 << 0 << -1;
    QTest::newRow("shortened below the index") << 2 << 1 << 0;
    QTest::newRow("shortened above the index") << 0 << 2 << 0;
    QTest::newRow("same length") << 2 << 3 << 2;
}

void TestVistaQuadSideBar::replacingItems()
{
    QFETCH(int, index);
    QFETCH(int, newCount);
    QFETCH(int, expectedIndex);

    TVistaQuadSideBar bar;
    bar.setItems(Pages);
    bar.setItemIndex(index);
    QSignalSpy changes(&bar, &TVistaQuadSideBar::OnChange);

    bar.setItems(Pages.mid(0, newCount));

    QCOMPARE(bar.Count(), newCount);
    QCOMPARE(bar.ItemIndex(), expectedIndex);
    // The new buttons all start inactive even when the index survives, and setItems emits no
    // OnChange.
    QCOMPARE(ActiveButtons(bar), QList<int>());
    QCOMPARE(changes.count(), 0);
    for (int i = 0; i < bar.Count(); ++i) {
        QCOMPARE(bar.Button(i)->Caption(), Pages[i]);
        // Each button's Tag equals its position in the list.
        QCOMPARE(bar.Button(i)->Tag(), i);
    }
}

void TestVistaQuadSideBar::renameItem_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("renamed");

    QTest::newRow("valid") << 1 << true;
    QTest::newRow("the active one") << 2 << true;
    // Indices -1 and Count are ignored, so the captions stay as they were.
    QTest::newRow("minus one") << -1 << false;
    QTest::newRow("count") << 3 << false;
}

void TestVistaQuadSideBar::renameItem()
{
    QFETCH(int, index);
    QFETCH(bool, renamed);

    TVistaQuadSideBar bar;
    bar.setItems(Pages);
    bar.setItemIndex(2);
    // The buttons are captured before the rename so that the comparison below shows RenameItem
    // changed captions on the same button objects.
    const QList<TSBarButton *> buttons = bar.findChildren<TSBarButton *>();
    QSignalSpy changes(&bar, &TVistaQuadSideBar::OnChange);

    bar.RenameItem(index, QStringLiteral("Dokumente (3)"));

    QStringList expected = Pages;
    if (renamed)
        expected[index] = QStringLiteral("Dokumente (3)");
    QCOMPARE(bar.Items(), expected);
    for (int i = 0; i < bar.Count(); ++i)
        QCOMPARE(bar.Button(i)->Caption(), expected[i]);
    QCOMPARE(bar.findChildren<TSBarButton *>(), buttons);
    QCOMPARE(bar.ItemIndex(), 2);
    QCOMPARE(ActiveButtons(bar), QList<int> { 2 });
    QCOMPARE(changes.count(), 0);
}

void TestVistaQuadSideBar::updateChangeHoldsTheButtons()
{
    TVistaQuadSideBar bar;
    bar.setItems(Pages);
    // While UpdateChange is false, setItems leaves the existing three buttons in place. After it
    // is turned back on, CreateItems builds them from the newest list.
    bar.setUpdateChange(false);
    bar.setItems({ QStringLiteral("Eins") });
    QCOMPARE(bar.Count(), 3);
    QCOMPARE(bar.Button(0)->Caption(), Pages[0]);
    bar.setUpdateChange(true);
    bar.CreateItems();
    QCOMPARE(bar.Count(), 1);
    QCOMPARE(bar.Button(0)->Caption(), QStringLiteral("Eins"));
}

void TestVistaQuadSideBar::layoutWithoutActiveTop()
{
    TVistaQuadSideBar bar;
    bar.resize(100, 200);
    // Without ActiveTop the active button stays in the bottom stack: all three stack from 200 - 72
    // = 128 in 24-pixel steps, and button 0 keeps the top-line pattern of a stacked button.
    bar.setActiveTop(false);
    bar.setItems(Pages);
    bar.setItemIndex(0);
    QVERIFY(bar.Button(0)->Active());
    for (int i = 0; i < 3; ++i)
        QCOMPARE(bar.Button(i)->y(), 200 - 72 + 24 * i);
    QVERIFY(bar.Button(0)->TopLine());
    QVERIFY(!bar.Button(0)->BottomLine());
}

void TestVistaQuadSideBar::buttonsStay24High()
{
    TVistaQuadSideBar bar;
    bar.setItems(Pages);
    TSBarButton *button = bar.Button(0);
    // A requested size of 10 by 40 ends up as 24 by 24.
    button->resize(10, 40);
    QCOMPARE(button->height(), 24);
    QCOMPARE(button->width(), 24);
}

void TestVistaQuadSideBar::look_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("highlight");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("hover");
    QTest::addColumn<int>("row");
    QTest::addColumn<QColor>("expected");

    using Bar = TVistaQuadSideBar;
    // Styles travel through the data table as int and are cast back to TBarStyle in look.
    const int blue = Bar::sBLUE, gray = Bar::sGRAY, silver = Bar::sSILVER;
    // Rows are offsets within a 24-pixel button. 0 to 7 form the upper third, 8 and below the
    // lower part, and 23 the bottom line. Each row names the expected colour of one pixel.
    QTest::newRow("blue active upper third first line")
        << blue << true << 0 << false << 0 << QColor(0xFD, 0xD5, 0xAA);
    QTest::newRow("blue active upper third last line")
        << blue << true << 0 << false << 7 << QColor(0xFA, 0xAD, 0x60);
    QTest::newRow("blue active lower part first line")
        << blue << true << 0 << false << 8 << QColor(0xF8, 0x98, 0x37);
    QTest::newRow("blue active bottom line")
        << blue << true << 0 << false << 23 << QColor(0x6F, 0x9D, 0xD9);
    QTest::newRow("blue active without highlight")
        << blue << false << 0 << false << 8 << QColor(0xB3, 0xD1, 0xF4);
    QTest::newRow("blue inactive top line")
        << blue << true << 1 << false << 0 << QColor(0x6F, 0x9D, 0xD9);
    QTest::newRow("blue inactive lower part last line")
        << blue << true << 1 << false << 23 << QColor(0xCE, 0xE2, 0xF9);
    QTest::newRow("blue hovered upper third last line")
        << blue << true << 1 << true << 7 << QColor(0xFF, 0xE7, 0x93);
    QTest::newRow("gray active lower part first line")
        << gray << true << 0 << false << 8 << QColor(0xB3, 0xCE, 0xD7);
    QTest::newRow("gray inactive top line")
        << gray << true << 1 << false << 0 << QColor(0x70, 0x70, 0x70);
    QTest::newRow("silver active like gray")
        << silver << true << 0 << false << 23 << QColor(0x95, 0x97, 0x96);
    QTest::newRow("silver active upper third last line")
        << silver << true << 0 << false << 7 << QColor(0xC5, 0xD9, 0xE0);
    QTest::newRow("silver hovered lower part last line")
        << silver << true << 2 << true << 23 << QColor(0xDA, 0xDF, 0xE2);
}

void TestVistaQuadSideBar::look()
{
    QFETCH(int, style);
    QFETCH(bool, highlight);
    QFETCH(int, button);
    QFETCH(bool, hover);
    QFETCH(int, row);
    QFETCH(QColor, expected);

    TVistaQuadSideBar bar;
    bar.resize(120, 200);
    bar.setStyle(TVistaQuadSideBar::TBarStyle(style));
    bar.setActiveHighlight(highlight);
    bar.setItems(Pages);
    bar.setItemIndex(0);
    // setEntered sets the hover state directly, without moving the mouse.
    bar.Button(button)->setEntered(hover);
    const QImage image = bar.grab().toImage();
    const TSBarButton *b = bar.Button(button);
    // Samples two pixels in from the button's right edge, at the given row inside that button.
    QCOMPARE(image.pixelColor(b->width() - 2, b->y() + row), expected);
}

void TestVistaQuadSideBar::frame_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("frame");
    QTest::addColumn<QColor>("edge");
    QTest::addColumn<QColor>("inside");

    using Bar = TVistaQuadSideBar;
    QTest::newRow("blue") << int(Bar::sBLUE) << true << QColor(0x6F, 0x9D, 0xD9)
                          << QColor(0xBF, 0xDB, 0xFF);
    QTest::newRow("gray") << int(Bar::sGRAY) << true << QColor(0x70, 0x70, 0x70)
                          << QColor(0xF4, 0xF4, 0xF4);
    QTest::newRow("silver") << int(Bar::sSILVER) << true << QColor(0x95, 0x97, 0x96)
                            << QColor(0xDD, 0xE2, 0xE5);
    // Without a frame, the edge pixels show the same colour as the inside.
    QTest::newRow("no frame") << int(Bar::sSILVER) << false << QColor(0xDD, 0xE2, 0xE5)
                              << QColor(0xDD, 0xE2, 0xE5);
}

void TestVistaQuadSideBar::frame()
{
    QFETCH(int, style);
    QFETCH(bool, frame);
    QFETCH(QColor, edge);
    QFETCH(QColor, inside);

    TVistaQuadSideBar bar;
    bar.resize(120, 200);
    bar.setStyle(TVistaQuadSideBar::TBarStyle(style));
    bar.setFrame(frame);
    bar.setItems(Pages);
    const QImage image = bar.grab().toImage();
    // No active button: the frame shows above the stacked buttons.
    QCOMPARE(image.pixelColor(0, 50), edge);
    QCOMPARE(image.pixelColor(119, 50), edge);
    // The left edge, the right edge (x 119 of a 120-wide bar) and the top edge are checked, then a
    // point inside the client area.
    QCOMPARE(image.pixelColor(60, 0), edge);
    QCOMPARE(image.pixelColor(60, 50), inside);
}

// QTEST_MAIN creates the application and runs each private slot. The moc include is needed because
// this .cpp declares a Q_OBJECT class.
QTEST_MAIN(TestVistaQuadSideBar)
#include "TestVistaQuadSideBar.moc"
