/*
 * Tests a family of menu widgets that share one look. TKorMenuDesigner picks a colour set and asks
 * attached widgets to repaint. TKorPopupMenu and TKorMainMenu draw items with those colours
 * through TKorMenuStyle, and TKorToolBar paints its background, lines and buttons with the same
 * style. Most checks grab a widget and compare pixels against the Silver set, which the tests
 * expect whenever no designer is attached. The main menu test attaches a designer and switches it
 * to blue to see the change reach its menus.
 */
#include "controls/KorMainMenu.h"
#include "controls/KorMenuDesigner.h"
#include "controls/KorMenuStyle.h"
#include "controls/KorPopupMenu.h"
#include "controls/KorToolBar.h"

#include <QCursor>
#include <QSignalSpy>
#include <QStyleOptionMenuItem>
#include <QTest>
#include <QToolButton>

namespace {

// A widget that only counts its paint events, so the tests can see whether a designer change
// repaints it.
class PaintCounter : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

// Makes the protected initStyleOption callable from the test, so item options can be inspected
// directly.
class ProbeMenu : public TKorPopupMenu
{
public:
    using TKorPopupMenu::initStyleOption;
};

// A 16 × 16 icon: magenta ground with a pure red 10 × 10 square from (3, 3) to (12, 12). The tests
// expect the magenta to be left out and, when disabled, the red to turn grey.
QIcon RedIcon()
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    for (int y = 3; y < 13; ++y)
        for (int x = 3; x < 13; ++x)
            image.setPixelColor(x, y, QColor(255, 0, 0));
    return QIcon(QPixmap::fromImage(image));
}

// The colours that every pixel check compares against when no designer is attached.
const TMenuColors Silver = TMenuColors::Silver();

} // namespace

class TestKorMenus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void designerSets_data();
    void designerSets();
    void designerRepaintsAttachedControls();
    void popupItems();
    void itemHints();
    void mainMenu();
    void toolBar();
    void toolButtonHoverFollowsPointer();
};

void TestKorMenus::designerSets_data()
{
    QTest::addColumn<int>("design");
    QTest::addColumn<TMenuColors>("colors");
    QTest::newRow("blue") << int(TKorMenuDesigner::mdBLUE) << TMenuColors::Blue();
    QTest::newRow("silver") << int(TKorMenuDesigner::mdSILVER) << TMenuColors::Silver();
    QTest::newRow("sand") << int(TKorMenuDesigner::mdSAND) << TMenuColors::Sand();
}

void TestKorMenus::designerSets()
{
    QFETCH(int, design);
    QFETCH(TMenuColors, colors);
    TKorMenuDesigner designer;
    QSignalSpy spy(&designer, &TKorMenuDesigner::OnChange);
    designer.setMenuDesign(TKorMenuDesigner::TMenuDesign(design));
    // setMenuDesign emits OnChange exactly once per change.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(int(designer.MenuDesign()), design);
    QVERIFY(designer.MenuColors() == colors);
    // Every colour of a set is given.
    const QColor *first = &colors.GutterColor;
    const QColor *last = &colors.CheckedArrow;
    for (const QColor *c = first; c <= last; ++c)
        QVERIFY(c->isValid());
}

void TestKorMenus::designerRepaintsAttachedControls()
{
    TKorMenuDesigner designer;
    PaintCounter attached;
    attached.resize(20, 20);
    attached.show();
    QVERIFY(QTest::qWaitForWindowExposed(&attached));
    designer.AddChangeEvent(&attached);
    // Adding the same control twice keeps one entry.
    designer.AddChangeEvent(&attached);
    QCOMPARE(designer.AttachedControls().size(), 1);

    const int before = attached.paints;
    designer.SetSandColors();
    // The repaint arrives through the event loop, so QTRY_VERIFY waits for it rather than checking
    // at once.
    QTRY_VERIFY(attached.paints > before);

    designer.DeleteChangeEvent(&attached);
    // Pending paints are flushed first, so any later change in the count could only come from
    // SetBlueColors.
    QCoreApplication::processEvents();
    const int detached = attached.paints;
    designer.SetBlueColors();
    QCoreApplication::processEvents();
    QCOMPARE(attached.paints, detached);

    // A control that goes away is dropped, never called.
    auto *gone = new PaintCounter;
    designer.AddChangeEvent(gone);
    // Deleting the control removes it from the list by itself, and the following colour change
    // must then run without touching it.
    delete gone;
    QVERIFY(designer.AttachedControls().isEmpty());
    designer.SetSilverColors();
}

void TestKorMenus::popupItems()
{
    TKorPopupMenu menu;
    QAction *plain = menu.addAction(QStringLiteral("&Neu"));
    QAction *separator = menu.addSeparator();
    QAction *checked = menu.addAction(QStringLiteral("&Automatische Stunden"));
    checked->setCheckable(true);
    checked->setChecked(true);
    QAction *icon = menu.addAction(RedIcon(), QStringLiteral("&Drucken"));
    icon->setEnabled(false);
    menu.adjustSize();
    const QImage image = menu.grab().toImage();

    // A plain item row has the gutter at left + 10, a one-pixel line at left + 26, and item
    // background from left + 27 on.
    const QRect p = menu.actionGeometry(plain);
    const int y = p.center().y();
    QCOMPARE(image.pixelColor(p.left() + 10, y), Silver.GutterColor);
    QCOMPARE(image.pixelColor(p.left() + 26, y), Silver.LineColor);
    QCOMPARE(image.pixelColor(p.right() - 3, y), Silver.ItemBackColor);
    // Nothing but the caption's ink right of x = 37.
    for (int x = p.left() + 27; x < p.left() + 37; ++x)
        QCOMPARE(image.pixelColor(x, y), Silver.ItemBackColor);

    const QRect s = menu.actionGeometry(separator);
    // The separator line runs three pixels above the item's bottom, from left + 36 to the right
    // edge. Left of it are background and gutter.
    const int lineY = s.top() + s.height() - 3;
    QCOMPARE(image.pixelColor(s.left() + 36, lineY), Silver.LineColor);
    QCOMPARE(image.pixelColor(s.right(), lineY), Silver.LineColor);
    QCOMPARE(image.pixelColor(s.left() + 35, lineY), Silver.ItemBackColor);
    QCOMPARE(image.pixelColor(s.left() + 10, lineY), Silver.GutterColor);
    QCOMPARE(image.pixelColor(s.left() + 40, lineY - 1), Silver.ItemBackColor);

    // The checked box (4, 2)-(20, 18): frame, and a gradient from the lighter to the darker shade.
    const QRect c = menu.actionGeometry(checked);
    // These sample the box's top edge at (left + 12, top + 2) and its left edge at (left + 4, top
    // + 10).
    QCOMPARE(image.pixelColor(c.left() + 12, c.top() + 2), Silver.CheckedFrame);
    QCOMPARE(image.pixelColor(c.left() + 4, c.top() + 10), Silver.CheckedFrame);
    // CheckedShades derives one lighter and one darker shade from CheckedColor. The box fill runs
    // from the lighter at the top to the darker at the bottom, each within 8 lightness.
    const auto [light, dark] = TKorMenuStyle::CheckedShades(Silver.CheckedColor);
    QVERIFY(light.lightness() > Silver.CheckedColor.lightness());
    QVERIFY(dark.lightness() < Silver.CheckedColor.lightness());
    const QColor boxTop = image.pixelColor(c.left() + 6, c.top() + 4);
    const QColor boxBottom = image.pixelColor(c.left() + 6, c.top() + 16);
    QVERIFY(boxTop.lightness() > boxBottom.lightness());
    QVERIFY(qAbs(boxTop.lightness() - light.lightness()) <= 8);
    QVERIFY(qAbs(boxBottom.lightness() - dark.lightness()) <= 8);

    // A disabled item's image is grey, without its magenta ground.
    const QRect i = menu.actionGeometry(icon);
    // 77 × 255 / 256 = 76 is the grey the pure red square becomes. The icon is drawn at (left + 4,
    // top + 2), so its pixel (8, 8) lands at (left + 12, top + 10).
    const int grey = (77 * 255) / 256;
    QCOMPARE(image.pixelColor(i.left() + 4 + 8, i.top() + 2 + 8), QColor(grey, grey, grey));
    // The icon's magenta corner shows the gutter behind it.
    QCOMPARE(image.pixelColor(i.left() + 4, i.top() + 2), Silver.GutterColor);
}

void TestKorMenus::itemHints()
{
    ProbeMenu menu;
    QAction *plain = menu.addAction(QStringLiteral("&Neu"));
    QAction *hinted = menu.addAction(QStringLiteral("&Speichern"));
    hinted->setStatusTip(QStringLiteral("Den geöffneten Plan speichern"));
    menu.adjustSize();
    // An item with a status tip gets a taller row than one without.
    QVERIFY(menu.actionGeometry(hinted).height() > menu.actionGeometry(plain).height());

    QStyleOptionMenuItem option;
    menu.initStyleOption(&option, hinted);
    // With a hint, the caption is bold and the option text ends with the hint, while items without
    // one keep a normal font.
    QVERIFY(option.font.bold());
    QVERIFY(option.text.endsWith(QStringLiteral("Den geöffneten Plan speichern")));
    menu.initStyleOption(&option, plain);
    QVERIFY(!option.font.bold());

    // setBoldCaption(false) keeps hinted captions in a normal font.
    menu.setBoldCaption(false);
    menu.initStyleOption(&option, hinted);
    QVERIFY(!option.font.bold());

    // Without item hints, hinted and plain rows are the same height.
    menu.setShowItemHint(false);
    menu.adjustSize();
    QCOMPARE(menu.actionGeometry(hinted).height(), menu.actionGeometry(plain).height());

    // The highlighted item: rounded frame in ItemHoverFrame over the hover gradient.
    menu.setShowItemHint(true);
    menu.adjustSize();
    // setActiveAction highlights the item, so the grab shows the hover look.
    menu.setActiveAction(hinted);
    const QImage image = menu.grab().toImage();
    const QRect h = menu.actionGeometry(hinted);
    QCOMPARE(image.pixelColor(h.center().x(), h.top()), Silver.ItemHoverFrame);
    // Upper half from colour 1 to 2, lower half from 3 to 4: they meet in the middle.
    const int half = h.top() + h.height() / 2;
    // half − 1 is the last row of the upper gradient, ending in colour 2; half is the first row of
    // the lower one, starting in colour 3.
    QCOMPARE(image.pixelColor(h.right() - 4, half - 1), Silver.ItemHoverColor2);
    QCOMPARE(image.pixelColor(h.right() - 4, half), Silver.ItemHoverColor3);
}

void TestKorMenus::mainMenu()
{
    TKorMenuDesigner designer;
    TKorMainMenu bar;
    TKorPopupMenu *file = bar.AddMenu(QStringLiteral("&Datei"));
    file->addAction(QStringLiteral("&Beenden"));
    // The bar's default height is 18. setMenuHeight overrides it, and RestoreMenuHeight returns
    // both the stored value and the real height to 18.
    QCOMPARE(bar.height(), 18);
    bar.setMenuHeight(24);
    QCOMPARE(bar.height(), 24);
    bar.RestoreMenuHeight();
    QCOMPARE(bar.MenuHeight(), 18);
    QCOMPARE(bar.height(), 18);

    // Attaching a designer to the bar passes it on to menus added through AddMenu, and the
    // item-hint switch reaches them the same way.
    bar.setMenuDesigner(&designer);
    QCOMPARE(file->MenuDesigner(), &designer);
    bar.setShowItemHint(false);
    QVERIFY(!file->ShowItemHint());
    // A colour change on the designer reaches the popup's current colours.
    designer.SetBlueColors();
    QVERIFY(file->CurrentMenuColors() == TMenuColors::Blue());

    // Menus added the toolkit's way still take the look.
    QMenu *plain = bar.addMenu(QStringLiteral("&Extras"));
    QCOMPARE(plain->style(), TKorMenuStyle::Instance());
    QCOMPARE(file->addMenu(QStringLiteral("&Export"))->style(), TKorMenuStyle::Instance());

    bar.resize(300, 18);
    const QImage image = bar.grab().toImage();
    // x = 290 lies right of the only title, so it shows the blue set's menu background.
    QCOMPARE(image.pixelColor(290, 9), TMenuColors::Blue().MenuBackColor);
}

void TestKorMenus::toolBar()
{
    TKorToolBar bar;
    QAction *print = bar.addAction(RedIcon(), QStringLiteral("Drucken"));
    print->setEnabled(false);
    bar.addSeparator();
    QAction *notes = bar.addAction(RedIcon(), QStringLiteral("Notizen"));
    notes->setCheckable(true);
    notes->setChecked(true);
    bar.resize(300, 50);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));

    QImage image = bar.grab().toImage();
    // By default the bar shows background on its top row and a frame-coloured line on its bottom
    // row; the two switches below swap that.
    QCOMPARE(image.pixelColor(295, 10), Silver.ToolBarBackColor);
    QCOMPARE(image.pixelColor(295, 0), Silver.ToolBarBackColor);
    QCOMPARE(image.pixelColor(295, bar.height() - 1), Silver.ToolBarFrame);
    bar.setShowTopLine(true);
    bar.setShowBottomLine(false);
    image = bar.grab().toImage();
    QCOMPARE(image.pixelColor(295, 0), Silver.ToolBarFrame);
    QCOMPARE(image.pixelColor(295, bar.height() - 1), Silver.ToolBarBackColor);

    // Each action's button uses the shared style.
    auto *printButton = qobject_cast<QToolButton *>(bar.widgetForAction(print));
    QVERIFY(printButton);
    QCOMPARE(printButton->style(), TKorMenuStyle::Instance());
    const QImage printImage = printButton->grab().toImage();
    // A disabled button shows its icon in grey, 76 for the red square, with neither the red nor
    // the magenta ground left anywhere in the button.
    const int grey = (77 * 255) / 256;
    bool greyIcon = false;
    bool redIcon = false;
    for (int yy = 0; yy < printImage.height(); ++yy) {
        for (int xx = 0; xx < printImage.width(); ++xx) {
            const QColor px = printImage.pixelColor(xx, yy);
            greyIcon |= px == QColor(grey, grey, grey);
            redIcon |= px == QColor(255, 0, 0) || px == QColor(255, 0, 255);
        }
    }
    QVERIFY(greyIcon);
    QVERIFY(!redIcon);

    // A checked button shows the pressed look, framed in ItemDownFrame.
    QWidget *notesButton = bar.widgetForAction(notes);
    const QImage notesImage = notesButton->grab().toImage();
    // The top row of the checked button is the pressed frame, and its fill is two gradients that
    // meet at half the height.
    QCOMPARE(notesImage.pixelColor(notesImage.width() / 2, 0), Silver.ItemDownFrame);
    const int half = notesImage.height() / 2;
    QCOMPARE(notesImage.pixelColor(notesImage.width() / 2, half - 1), Silver.ItemDownColor2);
    QCOMPARE(notesImage.pixelColor(notesImage.width() / 2, half), Silver.ItemDownColor3);
}

// A drop-down button whose menu closed away from it still counts as under the mouse until the
// mouse passes again; its look follows the mouse.
void TestKorMenus::toolButtonHoverFollowsPointer()
{
    TKorToolBar bar;
    QAction *print = bar.addAction(RedIcon(), QStringLiteral("Drucken"));
    bar.resize(300, 50);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QWidget *button = bar.widgetForAction(print);
    // The flag is set by hand, so the look can only follow the real cursor position, not the
    // attribute.
    button->setAttribute(Qt::WA_UnderMouse, true);
    const QPoint top(button->width() / 2, 0);

    QCursor::setPos(button->mapToGlobal(QPoint(button->width() / 2, button->height() / 2)));
    // With the cursor over the button, its top row shows the hover frame. Once the cursor moves to
    // (295, 25) on the bar, the row shows plain background although the attribute is still set.
    QCOMPARE(button->grab().toImage().pixelColor(top), Silver.ItemHoverFrame);
    QCursor::setPos(bar.mapToGlobal(QPoint(295, 25)));
    QCOMPARE(button->grab().toImage().pixelColor(top), Silver.ToolBarBackColor);
}

QTEST_MAIN(TestKorMenus)
#include "TestKorMenus.moc"
