/*
 * Tests TKorTabsControl, a strip of TKorTab tabs built from a list of captions, with optional
 * images, colours, two styles and scroll arrows. setTabIndex asks OnBeforeChange, whose bool
 * reference can refuse the change, then activates the tab at that index when it is in range and
 * emits OnChange. setTabItems replaces the tabs without activating one or emitting anything. Tabs
 * sit side by side from x 8. With the default TabHeight of 20, inactive tabs are 20 high and the
 * active one 22, on a strip 4 pixels taller than TabHeight. When the tabs overflow, the ScrollLeft
 * and ScrollRight buttons and the wheel move FirstShownTab without changing the selection.
 */
#include "controls/KorTabsControl.h"

#include <QApplication>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

namespace {

// Captions are padded with one space on each side and numbered from 1. The width checks measure
// this exact text.
QStringList Items(int count)
{
    QStringList items;
    for (int i = 0; i < count; ++i)
        items << QStringLiteral(" Reiter %1 ").arg(i + 1);
    return items;
}

// Collects every index whose tab reports Active, so tests can tell one active tab from none.
QList<int> ActiveTabs(const TKorTabsControl &strip)
{
    QList<int> active;
    for (int i = 0; i < strip.TabCount(); ++i) {
        if (strip.Tab(i)->Active())
            active << i;
    }
    return active;
}

// The tab is shown whole, left of the strip's arrow buttons.
bool FullyShown(const TKorTabsControl &strip, int index)
{
    // Requires the tab to be visible within the strip, with its left edge not before 0 and its
    // right edge not past TabAreaRight.
    const TKorTab *tab = strip.Tab(index);
    return tab->isVisibleTo(&strip) && tab->x() >= 0
        && tab->x() + tab->width() <= strip.TabAreaRight();
}

QToolButton *ScrollButton(const TKorTabsControl &strip, const char *name)
{
    // Finds the arrow buttons by object name. findChild returns null when no such child exists.
    return strip.findChild<QToolButton *>(QLatin1String(name));
}

QColor PixelAt(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y);
}

} // namespace

class TestKorTabsControl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void setTabIndex_data();
    void setTabIndex();
    void beforeChangeCanRefuse();
    void clickOnlyChangesInactiveTabs();
    void pointerEntersAndLeaves();
    void replacingItems_data();
    void replacingItems();
    void itemsReplacedFromClickHandler();
    void tabsTouchFromTheLeft();
    void widthDoesNotChangeWhenActivatedBold();
    void stripHeightFollowsTabHeight();
    void newLookKeepsActiveTab();
    void colorsFireChangeEvent();
    void look_data();
    void look();
    void manyTabsActiveShown_data();
    void manyTabsActiveShown();
    void manyTabsAllReachable();
    void fewTabsNoScrolling();
};

// before is set first, index is the argument under test, and activeTab is the tab expected to be
// active afterwards, or -1.
void TestKorTabsControl::setTabIndex_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("activeTab");

    QTest::newRow("another tab") << 0 << 2 << 2;
    // Setting the current index again still asks permission and emits OnChange.
    QTest::newRow("same index fires again") << 1 << 1 << 1;
    // With 3 tabs, index 3 is already out of range: TabIndex keeps 3 but no tab is active.
    QTest::newRow("count activates none") << 1 << 3 << -1;
    QTest::newRow("minus one activates none") << 1 << -1 << -1;
    QTest::newRow("far outside activates none") << 1 << 99 << -1;
}

void TestKorTabsControl::setTabIndex()
{
    QFETCH(int, before);
    QFETCH(int, index);
    QFETCH(int, activeTab);

    TKorTabsControl strip;
    strip.setTabItems(Items(3));
    strip.setTabIndex(before);
    QSignalSpy changes(&strip, &TKorTabsControl::OnChange);
    QList<int> asked;
    connect(&strip, &TKorTabsControl::OnBeforeChange, this,
            [&asked](int newIndex, bool &) { asked << newIndex; });

    strip.setTabIndex(index);

    // The change is asked about exactly once, with the requested index, even when that index is
    // out of range.
    QCOMPARE(asked, QList<int> { index });
    QCOMPARE(changes.count(), 1);
    // TabIndex stores the argument unchanged, even 99.
    QCOMPARE(strip.TabIndex(), index);
    QCOMPARE(ActiveTabs(strip), activeTab < 0 ? QList<int>() : QList<int> { activeTab });
    // Inactive tabs hang at the lower edge with TabHeight, the active one is 2 pixels higher.
    for (int i = 0; i < strip.TabCount(); ++i) {
        const TKorTab *tab = strip.Tab(i);
        // Example: on the 24-pixel strip, inactive tabs sit at y 4 and the active one at y 2.
        const int height = i == activeTab ? 22 : 20;
        QCOMPARE(tab->height(), height);
        QCOMPARE(tab->y(), strip.height() - height);
    }
}

void TestKorTabsControl::beforeChangeCanRefuse()
{
    TKorTabsControl strip;
    strip.setTabItems(Items(3));
    strip.setTabIndex(1);
    connect(&strip, &TKorTabsControl::OnBeforeChange, this,
            [](int newIndex, bool &allow) { allow = newIndex != 2; });
    QSignalSpy changes(&strip, &TKorTabsControl::OnChange);

    strip.setTabIndex(2);
    QCOMPARE(strip.TabIndex(), 1);
    QCOMPARE(ActiveTabs(strip), QList<int> { 1 });
    QCOMPARE(changes.count(), 0);

    // A click on the refused tab goes through the same veto, and nothing changes.
    QTest::mouseClick(strip.Tab(2), Qt::LeftButton);
    QCOMPARE(strip.TabIndex(), 1);
    QCOMPARE(changes.count(), 0);

    strip.setTabIndex(0);
    QCOMPARE(strip.TabIndex(), 0);
    QCOMPARE(changes.count(), 1);
}

void TestKorTabsControl::clickOnlyChangesInactiveTabs()
{
    TKorTabsControl strip;
    strip.resize(400, 24);
    strip.setTabItems(Items(3));
    strip.setTabIndex(0);
    QSignalSpy changes(&strip, &TKorTabsControl::OnChange);

    QTest::mouseClick(strip.Tab(2), Qt::LeftButton);
    QCOMPARE(strip.TabIndex(), 2);
    QCOMPARE(ActiveTabs(strip), QList<int> { 2 });
    QCOMPARE(changes.count(), 1);

    // Clicking the tab that is already active neither changes the index nor emits OnChange.
    QTest::mouseClick(strip.Tab(2), Qt::LeftButton);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(strip.TabIndex(), 2);
}

void TestKorTabsControl::pointerEntersAndLeaves()
{
    TKorTabsControl strip;
    strip.resize(400, 24);
    strip.setTabItems(Items(2));
    TKorTab *tab = strip.Tab(0);
    // Centre of the tab in its own coordinates. The enter event also carries the strip-relative
    // and global positions.
    const QPoint inside(tab->width() / 2, tab->height() / 2);
    QEnterEvent enter(inside, tab->mapTo(&strip, inside), tab->mapToGlobal(inside));
    QCoreApplication::sendEvent(tab, &enter);
    QVERIFY(tab->Entered());
    // For the 20-pixel inactive tab on the 24-pixel strip: 24 - 20 + 10 - 1 = 13, the last row of
    // the upper half.
    const int upperHalfLastLine = strip.height() - tab->height() + tab->height() / 2 - 1;
    QCOMPARE(strip.grab().toImage().pixelColor(tab->x() + 1, upperHalfLastLine),
             QColor(0xBF, 0xDA, 0xEF));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(tab, &leave);
    QVERIFY(!tab->Entered());
    QCOMPARE(strip.grab().toImage().pixelColor(tab->x() + 1, upperHalfLastLine),
             QColor(0xD9, 0xE0, 0xE4));
}

void TestKorTabsControl::replacingItems_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("newCount");
    QTest::addColumn<int>("expectedIndex");

    // Rows give the old index, the new tab count and the expected index. An index past the new end
    // drops to the last tab, for example 4 with 2 tabs gives 1. An empty list gives -1, and an
    // index in range is kept.
    QTest::newRow("cleared") << 2 << 0 << -1;
    QTest::newRow("shortened below the index") << 4 << 2 << 1;
    QTest::newRow("shortened to the index") << 3 << 3 << 2;
    QTest::newRow("shortened above the index") << 1 << 3 << 1;
    QTest::newRow("same length") << 3 << 5 << 3;
    QTest::newRow("none active stays none") << -1 << 2 << -1;
}

void TestKorTabsControl::replacingItems()
{
    QFETCH(int, index);
    QFETCH(int, newCount);
    QFETCH(int, expectedIndex);

    TKorTabsControl strip;
    strip.setTabItems(Items(5));
    strip.setTabIndex(index);
    QSignalSpy changes(&strip, &TKorTabsControl::OnChange);
    int asked = 0;
    connect(&strip, &TKorTabsControl::OnBeforeChange, this, [&asked](int, bool &) { ++asked; });

    // Replacing the items asks nothing, emits nothing and leaves every tab inactive, even when the
    // index is kept.
    strip.setTabItems(Items(newCount));

    QCOMPARE(strip.TabItems(), Items(newCount));
    QCOMPARE(strip.TabCount(), newCount);
    QCOMPARE(strip.TabIndex(), expectedIndex);
    QCOMPARE(ActiveTabs(strip), QList<int>());
    QCOMPARE(changes.count(), 0);
    QCOMPARE(asked, 0);

    // The owner shows the active tab by setting the index again.
    strip.setTabIndex(strip.TabIndex());
    QCOMPARE(ActiveTabs(strip), expectedIndex < 0 ? QList<int>() : QList<int> { expectedIndex });
    QCOMPARE(changes.count(), 1);
}

void TestKorTabsControl::itemsReplacedFromClickHandler()
{
    TKorTabsControl strip;
    strip.resize(400, 24);
    strip.setTabItems(Items(3));
    strip.setTabIndex(0);
    // The handler replaces all tabs from inside OnChange, which a click on one of those tabs
    // triggers.
    connect(&strip, &TKorTabsControl::OnChange, this,
            [&strip] { strip.setTabItems(Items(strip.TabIndex() + 1)); });

    // Clicking tab 1 gives index 1, and the handler then builds 1 + 1 = 2 tabs.
    QTest::mouseClick(strip.Tab(1), Qt::LeftButton);
    QCOMPARE(strip.TabCount(), 2);
    QCOMPARE(strip.TabIndex(), 1);
    // Processes deferred deletions. Only after that must exactly the 2 new tabs remain as
    // children.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(strip.findChildren<TKorTab *>().size(), 2);
}

void TestKorTabsControl::tabsTouchFromTheLeft()
{
    TKorTabsControl strip;
    QImage symbol(16, 12, QImage::Format_RGB32);
    symbol.fill(Qt::red);
    // A null image in the list leaves that tab without a symbol. The second tab gets a 16 by 12
    // symbol.
    strip.setImages({ QImage(), symbol });
    strip.setTabItems(
        { QStringLiteral(" Daten sichern "), QStringLiteral(" Optionen "), QString() });

    const QFontMetrics metrics(strip.font());
    QCOMPARE(strip.Tab(0)->x(), 8);
    // Width is the caption's advance plus 7, plus 16 when a symbol is present. An empty caption
    // gives 7.
    QCOMPARE(strip.Tab(0)->GetTabWidth(),
             metrics.horizontalAdvance(QStringLiteral(" Daten sichern ")) + 7);
    QCOMPARE(strip.Tab(1)->GetTabWidth(),
             metrics.horizontalAdvance(QStringLiteral(" Optionen ")) + 16 + 7);
    QCOMPARE(strip.Tab(2)->GetTabWidth(), 7);
    QVERIFY(strip.Tab(0)->Symbol().isNull());
    QCOMPARE(strip.Tab(1)->Symbol().size(), QSize(16, 12));
    // Tag equals the position. Each tab's width is its GetTabWidth, and each tab starts where the
    // previous one ends, with no gap.
    for (int i = 0; i < strip.TabCount(); ++i) {
        QCOMPARE(strip.Tab(i)->Tag(), i);
        QCOMPARE(strip.Tab(i)->width(), strip.Tab(i)->GetTabWidth());
        if (i > 0)
            QCOMPARE(strip.Tab(i)->x(), strip.Tab(i - 1)->x() + strip.Tab(i - 1)->width());
    }
}

void TestKorTabsControl::widthDoesNotChangeWhenActivatedBold()
{
    TKorTabsControl strip;
    // With ActiveBold, every tab is measured in the bold font from the start, so activating one
    // shifts no neighbour.
    strip.setActiveBold(true);
    strip.setTabItems(Items(3));
    QFont bold = strip.font();
    bold.setBold(true);
    const int width = QFontMetrics(bold).horizontalAdvance(Items(3)[1]) + 7;
    QCOMPARE(strip.Tab(1)->width(), width);
    strip.setTabIndex(1);
    QCOMPARE(strip.Tab(1)->width(), width);
    QVERIFY(strip.Tab(1)->ActiveBold());
    QCOMPARE(strip.Tab(2)->x(), strip.Tab(1)->x() + width);
}

void TestKorTabsControl::stripHeightFollowsTabHeight()
{
    TKorTabsControl strip;
    strip.setTabItems(Items(2));
    strip.resize(300, 100);
    // The strip keeps TabHeight + 4 and ignores resize requests: 24 with the default 20 tabs, 34
    // with 30.
    QCOMPARE(strip.height(), 24);
    strip.setTabHeight(30);
    strip.resize(300, 10);
    QCOMPARE(strip.height(), 34);
    // The active tab is 32 high at y 2; the inactive one is 30 high at y 4.
    strip.setTabIndex(0);
    QCOMPARE(strip.Tab(0)->height(), 32);
    QCOMPARE(strip.Tab(0)->y(), 2);
    QCOMPARE(strip.Tab(1)->y(), 4);

    // Bottom-to-top style puts active and inactive tabs at y 1 alike, and the style is passed on
    // to each tab.
    strip.setTabStyle(sBottomToTop);
    QCOMPARE(strip.Tab(0)->y(), 1);
    QCOMPARE(strip.Tab(1)->y(), 1);
    QCOMPARE(strip.Tab(1)->Style(), sBottomToTop);
}

void TestKorTabsControl::newLookKeepsActiveTab()
{
    TKorTabsControl strip;
    strip.setTabItems(Items(3));
    strip.setTabIndex(1);
    QSignalSpy changes(&strip, &TKorTabsControl::OnChange);

    // The tabs share the strip's colour object, so a colour set on the strip shows on every tab.
    strip.TabColors()->setLineColor(Qt::red);
    QCOMPARE(ActiveTabs(strip), QList<int> { 1 });
    QCOMPARE(strip.Tab(0)->TabColors()->LineColor(), QColor(Qt::red));
    // Neither a colour change nor a font change may drop the active tab or emit OnChange.
    strip.setFont(QFont(QStringLiteral("Arial"), 14));
    QCOMPARE(ActiveTabs(strip), QList<int> { 1 });
    QCOMPARE(strip.Tab(2)->font().family(), strip.font().family());
    QCOMPARE(changes.count(), 0);
}

void TestKorTabsControl::colorsFireChangeEvent()
{
    TKorTabColors colors;
    QSignalSpy changed(&colors, &TKorTabColors::OnChangeColors);
    // Checks two of the default colours.
    QCOMPARE(colors.TabColor1(), QColor(0xEC, 0xF0, 0xF2));
    QCOMPARE(colors.LineColor(), QColor(0x8A, 0xA4, 0xB4));
    // Each setter emits OnChangeColors once, and so does SetDefaultColors, which restores the
    // defaults.
    colors.setTabOver3(QColor(0xBB, 0xE6, 0xED));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(colors.TabOver3(), QColor(0xBB, 0xE6, 0xED));
    colors.SetDefaultColors();
    QCOMPARE(changed.count(), 2);
    QCOMPARE(colors.TabOver3(), QColor(0xAF, 0xD1, 0xEB));
}

void TestKorTabsControl::look_data()
{
    // y is in strip coordinates. Top style: the inactive tab spans rows 4 to 23 (halves 4 to 13
    // and 14 to 23), the active one rows 2 to 23 (halves 2 to 12 and 13 to 23).
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("hover");
    QTest::addColumn<int>("y"); // in the strip
    QTest::addColumn<QColor>("expected");

    const QColor line(0x8A, 0xA4, 0xB4);
    // Strip 24 high; inactive tabs 20 high (halves of 10), the active one 22 (halves of 11).
    QTest::newRow("top: inactive top edge") << int(sTopToBottom) << 0 << false << 4 << line;
    QTest::newRow("top: inactive upper half last line")
        << int(sTopToBottom) << 0 << false << 13 << QColor(0xD9, 0xE0, 0xE4);
    QTest::newRow("top: inactive lower half first line")
        << int(sTopToBottom) << 0 << false << 14 << QColor(0xCE, 0xD7, 0xDC);
    QTest::newRow("top: inactive bottom edge") << int(sTopToBottom) << 0 << false << 23 << line;
    QTest::newRow("top: hovered upper half last line")
        << int(sTopToBottom) << 0 << true << 13 << QColor(0xBF, 0xDA, 0xEF);
    QTest::newRow("top: active top edge") << int(sTopToBottom) << 1 << false << 2 << line;
    QTest::newRow("top: active upper half last line")
        << int(sTopToBottom) << 1 << false << 12 << QColor(0xDC, 0xE2, 0xE6);
    QTest::newRow("top: active lower half first line")
        << int(sTopToBottom) << 1 << false << 13 << QColor(0xD8, 0xDF, 0xE3);
    // The active tab's edge toward the content is open. Row 23 shows a fill colour there instead
    // of the line colour, with or without hover.
    QTest::newRow("top: active open edge")
        << int(sTopToBottom) << 1 << false << 23 << QColor(0xE6, 0xEA, 0xED);
    QTest::newRow("top: hover does not change the active tab")
        << int(sTopToBottom) << 1 << true << 23 << QColor(0xE6, 0xEA, 0xED);
    // Bottom style: tabs start at y 1. The active tab, 22 high, is open at row 1 and closed at row
    // 22; the inactive one ends at row 20.
    QTest::newRow("bottom: active open edge")
        << int(sBottomToTop) << 1 << false << 1 << QColor(0xEF, 0xF2, 0xF3);
    QTest::newRow("bottom: active bottom edge") << int(sBottomToTop) << 1 << false << 22 << line;
    QTest::newRow("bottom: inactive top edge") << int(sBottomToTop) << 0 << false << 1 << line;
    QTest::newRow("bottom: inactive bottom edge") << int(sBottomToTop) << 0 << false << 20 << line;
}

void TestKorTabsControl::look()
{
    QFETCH(int, style);
    QFETCH(int, tab);
    QFETCH(bool, hover);
    QFETCH(int, y);
    QFETCH(QColor, expected);

    TKorTabsControl strip;
    strip.resize(300, 24);
    strip.setTabStyle(TTabStyle(style));
    strip.setTabItems(Items(3));
    strip.setTabIndex(1);
    // Sets the hover state directly, so the result does not depend on where the test pointer is.
    strip.Tab(tab)->setEntered(hover);
    const QImage image = strip.grab().toImage();
    const TKorTab *t = strip.Tab(tab);

    // One pixel inside the side edge, left of the caption.
    QCOMPARE(PixelAt(image, t->x() + 1, y), expected);
    // Both side edges of the tab are drawn in the line colour.
    QCOMPARE(PixelAt(image, t->x(), y), QColor(0x8A, 0xA4, 0xB4));
    QCOMPARE(PixelAt(image, t->x() + t->width() - 1, y), QColor(0x8A, 0xA4, 0xB4));
    // The strip: its background and one line across it, also left of the tabs.
    const int lineY = style == sBottomToTop ? 1 : 23;
    QCOMPARE(PixelAt(image, 3, lineY), QColor(0x8A, 0xA4, 0xB4));
    QCOMPARE(PixelAt(image, 299, lineY), QColor(0x8A, 0xA4, 0xB4));
    // Row 10 at x 3 shows the strip's own background.
    QCOMPARE(PixelAt(image, 3, 10), QColor(0xEB, 0xE9, 0xE2));
}

void TestKorTabsControl::manyTabsActiveShown_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("width");

    QTest::newRow("first") << 0 << int(sTopToBottom) << 400;
    QTest::newRow("middle") << 20 << int(sTopToBottom) << 400;
    QTest::newRow("last") << 39 << int(sTopToBottom) << 400;
    QTest::newRow("last, tabs at the upper edge") << 39 << int(sBottomToTop) << 400;
    // At 60 pixels no tab fits whole, so the active tab is expected to become the first shown tab
    // instead.
    QTest::newRow("strip narrower than one tab") << 39 << int(sTopToBottom) << 60;
}

void TestKorTabsControl::manyTabsActiveShown()
{
    QFETCH(int, index);
    QFETCH(int, style);
    QFETCH(int, width);

    TKorTabsControl strip;
    strip.setTabStyle(TTabStyle(style));
    strip.resize(width, 24);
    QStringList years;
    // Forty captions, 1987 to 2026, are far wider than the strip.
    for (int year = 1987; year < 2027; ++year)
        years << QStringLiteral(" %1 ").arg(year);
    strip.setTabItems(years);
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));

    strip.setTabIndex(index);
    // Overflow shows both arrows.
    QVERIFY(strip.TabsOverflow());
    QVERIFY(ScrollButton(strip, "ScrollLeft")->isVisible());
    QVERIFY(ScrollButton(strip, "ScrollRight")->isVisible());
    if (width >= 100)
        QVERIFY(FullyShown(strip, index));
    else
        QCOMPARE(strip.FirstShownTab(), index);
    // Still in view after the strip was made narrower and wider again.
    strip.resize(width / 2, 24);
    QCOMPARE(strip.FirstShownTab() <= index, true);
    strip.resize(width, 24);
    if (width >= 100)
        QVERIFY(FullyShown(strip, index));

    // The active tab is the one clicked, also far to the right.
    const int other = index == 0 ? 1 : index - 1;
    strip.setTabIndex(other);
    QTest::mouseClick(strip.Tab(index), Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(strip.TabIndex(), index);
}

void TestKorTabsControl::manyTabsAllReachable()
{
    TKorTabsControl strip;
    strip.resize(300, 24);
    strip.setTabItems(Items(40));
    strip.setTabIndex(0);
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    QToolButton *right = ScrollButton(strip, "ScrollRight");
    QToolButton *left = ScrollButton(strip, "ScrollLeft");
    // At the start, the left arrow is disabled.
    QVERIFY(!left->isEnabled());

    // Clicking the right arrow brings every tab into view, up to the last one.
    QSet<int> seen;
    // Up to 41 rounds: each records every fully shown tab, then clicks the right arrow until it is
    // disabled.
    for (int clicks = 0; clicks <= 40; ++clicks) {
        for (int i = 0; i < strip.TabCount(); ++i) {
            if (FullyShown(strip, i))
                seen.insert(i);
        }
        if (!right->isEnabled())
            break;
        QTest::mouseClick(right, Qt::LeftButton);
    }
    // Each of the 40 tabs was fully shown at some point, and the last one is shown when the right
    // arrow is disabled.
    QCOMPARE(seen.size(), 40);
    QVERIFY(FullyShown(strip, 39));
    QVERIFY(!right->isEnabled());
    // Scrolling changes no selection.
    QCOMPARE(strip.TabIndex(), 0);

    // The wheel scrolls back; the left arrow stops at the first tab.
    QWheelEvent wheel(QPointF(50, 10), strip.mapToGlobal(QPointF(50, 10)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    const int before = strip.FirstShownTab();
    QApplication::sendEvent(&strip, &wheel);
    QCOMPARE(strip.FirstShownTab(), before - 1);
    // Capped at 45 clicks so a left arrow that never becomes disabled cannot loop forever.
    for (int clicks = 0; clicks < 45 && left->isEnabled(); ++clicks)
        QTest::mouseClick(left, Qt::LeftButton);
    QCOMPARE(strip.FirstShownTab(), 0);
    // Back at the first tab, the tabs start at x 8 again.
    QCOMPARE(strip.Tab(0)->x(), 8);
}

void TestKorTabsControl::fewTabsNoScrolling()
{
    TKorTabsControl strip;
    strip.resize(300, 24);
    strip.setTabItems(Items(3));
    strip.setTabIndex(2);
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    // Three tabs fit in 300 pixels: no overflow, both arrows hidden, and the tab area reaching the
    // full width.
    QVERIFY(!strip.TabsOverflow());
    QVERIFY(!ScrollButton(strip, "ScrollLeft")->isVisible());
    QVERIFY(!ScrollButton(strip, "ScrollRight")->isVisible());
    QCOMPARE(strip.Tab(0)->x(), 8);
    QCOMPARE(strip.TabAreaRight(), 300);
}

// QTEST_MAIN supplies main. The .moc include is needed because the test class is declared in this
// .cpp.
QTEST_MAIN(TestKorTabsControl)
#include "TestKorTabsControl.moc"
