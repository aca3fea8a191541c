/*
 * Drives TKorPinBoard, a scrolling board of notes built from text lines, through layout, signals,
 * focus, wheel scrolling and painting. setPinItems builds one TPinItem per non-blank line, keeps
 * each item's source line number, and emits OnChange. A colour prefix before '#' sets the note
 * colour and the rest becomes its caption; a line without '#' becomes a white note with its whole
 * text. The Board helper gives every test a shown 180 by 300 board. The tests then read geometry,
 * ItemIndex and grabbed pixels, and check that the board sets its index before forwarding an
 * item's event.
 */
#include "controls/ControlFonts.h"
#include "controls/KorPinBoard.h"
#include "data/PinBoardFile.h"

#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

// Slots run in declaration order. Each slot ending in _data feeds rows to the slot of the same
// name without that suffix.
class TestKorPinBoard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void rebuildLaysOutOneNotePerLine();
    void emptyList();
    void heightFollowsTheWrappedText_data();
    void heightFollowsTheWrappedText();
    void itemEventsSelectTheLine_data();
    void itemEventsSelectTheLine();
    void itemIndexSurvivesRebuilds();
    void deletingANoteFromItsOwnKey();
    void rightClickGoesToTheBoardsMenu();
    void wheelScrollsThirtyPixelsAStep();
    void autoFocusedTakesTheFocusOnEntry_data();
    void autoFocusedTakesTheFocusOnEntry();
    void noteLook_data();
    void noteLook();
};

namespace {

// Four source lines make three notes: a named colour, a line without '#', a blank line that is
// skipped, and a '$' hex colour. The name counts notes, not lines.
const QStringList ThreeNotes = { QStringLiteral("clRed#Termin"), QStringLiteral("ohne Raute"),
                                 QStringLiteral("  "), QStringLiteral("$00C8FFB4#Dienst") };

// Shows the board as soon as it is built, so layout works against a real viewport. Tests that need
// input or focus still wait for exposure.
struct Board
{
    Board()
    {
        board.resize(180, 300);
        board.show();
    }
    TKorPinBoard board;
};

// Unweighted sum of the three channels, from 0 to 765. It is used only to order two shades as
// lighter or darker.
int Luma(const QColor &c)
{
    return c.red() + c.green() + c.blue();
}

} // namespace

void TestKorPinBoard::initTestCase()
{
    // Registers the fonts once, before any test lays out text. The height checks compare against
    // QFontMetrics of these fonts.
    ControlFonts::EnsureFontsRegistered();
}

void TestKorPinBoard::rebuildLaysOutOneNotePerLine()
{
    Board b;
    QVERIFY(QTest::qWaitForWindowExposed(&b.board));
    QSignalSpy changes(&b.board, &TKorPinBoard::OnChange);
    // One load is expected to emit exactly one OnChange.
    b.board.setPinItems(ThreeNotes);

    QCOMPARE(changes.count(), 1);
    // PinCount counts source lines, 4 here, while Items holds only the 3 notes.
    QCOMPARE(b.board.PinCount(), 4);
    const QList<TPinItem *> items = b.board.Items();
    QCOMPARE(items.size(), 3);
    QCOMPARE(items[0]->LineNumber(), 0);
    // Colours compare as TColor values. The line without '#' gets 0x00FFFFFF and keeps its whole
    // text as the caption.
    QCOMPARE(items[0]->BackColor(), TColor(0x000000FF));
    QCOMPARE(items[0]->Caption(), QStringLiteral("Termin"));
    QCOMPARE(items[1]->LineNumber(), 1);
    QCOMPARE(items[1]->BackColor(), TColor(0x00FFFFFF));
    QCOMPARE(items[1]->Caption(), QStringLiteral("ohne Raute"));
    // The blank line shows nothing, and the note after it keeps its line number.
    QCOMPARE(items[2]->LineNumber(), 3);
    QCOMPARE(b.board.ItemOfLine(2), nullptr);
    QCOMPARE(b.board.ItemOfLine(3), items[2]);

    // Note width is the board width minus the scroll bar's hinted width minus 10. For example, a
    // hint of 17 gives 180 - 17 - 10 = 153.
    const int width = b.board.width() - b.board.verticalScrollBar()->sizeHint().width() - 10;
    QCOMPARE(b.board.NoteWidth(), width);
    // Notes stack from y 4 at x 4 with 4-pixel gaps. Each note's height comes from HeightForText
    // at the note width, and every note uses the board's font.
    int y = 4;
    for (TPinItem *item : items) {
        QCOMPARE(item->geometry(), QRect(4, y, width, item->HeightForText(width)));
        QVERIFY(item->isVisible());
        QCOMPARE(item->font(), b.board.font());
        y = item->y() + item->height() + 4;
    }
    QVERIFY(b.board.BottomSpace()->isVisible());
    // After the loop, y is the last note's bottom plus 4. The 10 by 4 spacer fills that final gap,
    // and the content widget ends at y, so the scroll range includes the bottom margin.
    QCOMPARE(b.board.BottomSpace()->geometry(), QRect(4, y - 4, 10, 4));
    QCOMPARE(b.board.widget()->height(), y);
}

void TestKorPinBoard::emptyList()
{
    Board b;
    QSignalSpy changes(&b.board, &TKorPinBoard::OnChange);
    // An empty list that stays empty is no change.
    b.board.ClearPinItems();
    // Clearing a board that is already empty emits nothing.
    QCOMPARE(changes.count(), 0);

    b.board.setPinItems(ThreeNotes);
    b.board.setItemIndex(1);
    b.board.ClearPinItems();
    // Load plus clear make two changes. Clearing also resets the index to -1 and hides the bottom
    // spacer.
    QCOMPARE(changes.count(), 2);
    QCOMPARE(b.board.ItemIndex(), -1);
    QCOMPARE(b.board.PinCount(), 0);
    QVERIFY(b.board.Items().isEmpty());
    QVERIFY(!b.board.BottomSpace()->isVisible());

    // Loading an empty list always rebuilds.
    b.board.setPinItems({});
    // Unlike ClearPinItems, loading an empty list emits OnChange even when the board is already
    // empty.
    QCOMPARE(changes.count(), 3);
}

void TestKorPinBoard::heightFollowsTheWrappedText_data()
{
    // minLines is a lower bound on the wrapped line count. An empty caption still takes one full
    // line.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minLines");
    QTest::newRow("one word") << "Termin" << 1;
    QTest::newRow("empty text still one line") << "" << 1;
    // Six copies of a 17-character phrase, 102 characters, must wrap at word breaks.
    QTest::newRow("words wrap") << QString(QStringLiteral("Zahnarzt um acht ")).repeated(6) << 4;
    // 120 letters without a space must be broken inside the word as well.
    QTest::newRow("one long word is broken too") << QString(120, QLatin1Char('W')) << 8;
}

void TestKorPinBoard::heightFollowsTheWrappedText()
{
    QFETCH(QString, text);
    QFETCH(int, minLines);
    Board b;
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    b.board.setFont(font);
    // The "clWhite#" prefix with empty text gives a note with an empty caption.
    b.board.setPinItems({ QStringLiteral("clWhite#") + text });
    TPinItem *item = b.board.Items().value(0);
    QVERIFY(item);
    // Measured with the same font the board was given, so the line height matches the note's
    // layout.
    const int lineHeight = QFontMetrics(font).height();
    // Text from 4 pixels down, 6 pixels below it.
    const int textHeight = item->height() - 10;
    // One line must match exactly. Several lines allow one pixel of slack in total; for example, 4
    // lines of 15 pixels need at least 59.
    if (minLines == 1)
        QCOMPARE(textHeight, lineHeight);
    else
        QVERIFY2(textHeight >= minLines * lineHeight - 1,
                 qPrintable(QStringLiteral("%1 < %2 lines").arg(textHeight).arg(minLines)));
    // The note stays as wide as the board allows.
    QCOMPARE(item->width(), b.board.NoteWidth());
}

// The signal column holds a SIGNAL() string, so each row can build its spy from a name.
void TestKorPinBoard::itemEventsSelectTheLine_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QByteArray>("signal");
    QTest::newRow("click") << "click" << QByteArray(SIGNAL(ItemClick()));
    QTest::newRow("double-click") << "double" << QByteArray(SIGNAL(ItemDblClick()));
    QTest::newRow("right press") << "right" << QByteArray(SIGNAL(ItemMouseDown(Qt::MouseButton)));
    QTest::newRow("Enter") << "enter" << QByteArray(SIGNAL(ItemKeyEnter()));
    QTest::newRow("Delete") << "delete" << QByteArray(SIGNAL(ItemKeyDelete()));
}

void TestKorPinBoard::itemEventsSelectTheLine()
{
    QFETCH(QString, action);
    QFETCH(QByteArray, signal);
    Board b;
    QVERIFY(QTest::qWaitForWindowExposed(&b.board));
    b.board.activateWindow();
    b.board.setPinItems(ThreeNotes);
    // Nothing is selected after a load.
    QCOMPARE(b.board.ItemIndex(), -1);
    TPinItem *item = b.board.ItemOfLine(3);
    QSignalSpy spy(&b.board, signal.constData());
    // The board's index is already set when the event arrives.
    int indexSeen = -2;
    auto record = [&] {
        indexSeen = b.board.ItemIndex();
    };
    if (action == QLatin1String("click")) {
        connect(&b.board, &TKorPinBoard::ItemClick, this, record);
        QTest::mouseClick(item, Qt::LeftButton);
    } else if (action == QLatin1String("double")) {
        connect(&b.board, &TKorPinBoard::ItemDblClick, this, record);
        QTest::mouseDClick(item, Qt::LeftButton);
    } else if (action == QLatin1String("right")) {
        connect(&b.board, &TKorPinBoard::ItemMouseDown, this, record);
        // Press and release are sent separately. ItemMouseDown carries the button and is expected
        // exactly once.
        QTest::mousePress(item, Qt::RightButton);
        QTest::mouseRelease(item, Qt::RightButton);
    } else {
        // Keys go to the focused widget, so the note gets focus before the key is sent.
        item->setFocus();
        connect(&b.board, &TKorPinBoard::ItemKeyEnter, this, record);
        connect(&b.board, &TKorPinBoard::ItemKeyDelete, this, record);
        // The "enter" row sends Return; the "delete" row sends Delete.
        QTest::keyClick(item, action == QLatin1String("enter") ? Qt::Key_Return : Qt::Key_Delete);
    }
    QCOMPARE(spy.count(), 1);
    QCOMPARE(indexSeen, 3);
    QCOMPARE(b.board.ItemIndex(), 3);
    // Mouse actions are expected to give the note focus. The key rows gave it focus beforehand.
    if (action != QLatin1String("enter") && action != QLatin1String("delete"))
        QVERIFY(item->hasFocus());
}

void TestKorPinBoard::itemIndexSurvivesRebuilds()
{
    Board b;
    b.board.setPinItems(ThreeNotes);
    QTest::mouseClick(b.board.ItemOfLine(1), Qt::LeftButton);
    QCOMPARE(b.board.ItemIndex(), 1);
    b.board.setPinItems(ThreeNotes.mid(0, 1));
    QCOMPARE(b.board.ItemIndex(), 1);
    // Only an empty list resets the index to -1.
    b.board.setPinItems({});
    QCOMPARE(b.board.ItemIndex(), -1);
}

void TestKorPinBoard::deletingANoteFromItsOwnKey()
{
    Board b;
    QVERIFY(QTest::qWaitForWindowExposed(&b.board));
    b.board.setPinItems(ThreeNotes);
    // The handler rebuilds the board from inside the note's own Delete key event, from its current
    // lines minus the selected one.
    connect(&b.board, &TKorPinBoard::ItemKeyDelete, this, [&b] {
        QStringList lines = b.board.PinItems();
        lines.removeAt(b.board.ItemIndex());
        b.board.setPinItems(lines);
    });
    // A QPointer becomes null once the note is deleted, so the test can wait for that safely.
    QPointer<TPinItem> item = b.board.ItemOfLine(0);
    item->setFocus();
    QTest::keyClick(item, Qt::Key_Delete);
    // The blank line stays among the source lines, 3 of them, while only 2 notes remain.
    QCOMPARE(b.board.PinItems().size(), 3);
    QCOMPARE(b.board.Items().size(), 2);
    QCOMPARE(b.board.Items().first()->Caption(), QStringLiteral("ohne Raute"));
    // The old note goes once the event loop runs again.
    QTRY_VERIFY(item.isNull());
}

void TestKorPinBoard::rightClickGoesToTheBoardsMenu()
{
    Board b;
    QVERIFY(QTest::qWaitForWindowExposed(&b.board));
    // The board's menu holds one action. The note menu set below is empty, and the test expects
    // the board's menu to show instead.
    QMenu menu;
    menu.addAction(QStringLiteral("&Neu..."));
    b.board.setPopupMenu(&menu);
    QMenu empty;
    b.board.setPinPopMenu(&empty);
    b.board.setPinItems(ThreeNotes);
    int shownWithIndex = -2;
    connect(&menu, &QMenu::aboutToShow, this, [&] { shownWithIndex = b.board.ItemIndex(); });

    TPinItem *item = b.board.ItemOfLine(1);
    const QPoint pos(10, 5);
    // The press selects the note first. QTest sends no context-menu event, so one is sent by hand.
    QTest::mousePress(item, Qt::RightButton, {}, pos);
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, item->mapToGlobal(pos));
    QApplication::sendEvent(item, &event);
    QTRY_VERIFY(menu.isVisible());
    // aboutToShow must already see the index of the pressed note.
    QCOMPARE(shownWithIndex, 1);
    // The menu is hidden before it is destroyed at the end of the function.
    menu.hide();
}

void TestKorPinBoard::wheelScrollsThirtyPixelsAStep()
{
    Board b;
    QVERIFY(QTest::qWaitForWindowExposed(&b.board));
    QStringList lines;
    // Thirty notes are far taller than the 300-pixel board, so the scroll bar gets a range.
    for (int i = 0; i < 30; ++i)
        lines << QStringLiteral("clWhite#Notiz %1").arg(i);
    b.board.setPinItems(lines);
    QScrollBar *bar = b.board.verticalScrollBar();
    QVERIFY(bar->maximum() > 100);

    auto wheel = [&](int delta) {
        // What the board's viewport receives when the wheel turns over a note.
        QWidget *target = b.board.viewport();
        const QPointF pos(10, 10);
        QWheelEvent event(pos, target->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    };
    // One wheel notch (delta 120) scrolls 30 pixels. A negative delta scrolls down.
    wheel(-120);
    QCOMPARE(bar->value(), 30);
    // Two notches at once give 60 more, so 30 + 60 = 90.
    wheel(-240);
    QCOMPARE(bar->value(), 90);
    wheel(120);
    QCOMPARE(bar->value(), 60);
    // Twelve notches up would pass the top; the value stops at 0.
    wheel(360 * 4);
    QCOMPARE(bar->value(), 0);
    // Half steps add up.
    wheel(-60);
    QCOMPARE(bar->value(), 0);
    wheel(-60);
    QCOMPARE(bar->value(), 30);
    // A rebuild starts at the top again.
    b.board.setPinItems(lines);
    QCOMPARE(bar->value(), 0);
}

void TestKorPinBoard::autoFocusedTakesTheFocusOnEntry_data()
{
    QTest::addColumn<bool>("autoFocused");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

void TestKorPinBoard::autoFocusedTakesTheFocusOnEntry()
{
    QFETCH(bool, autoFocused);
    QWidget window;
    auto *other = new QWidget(&window);
    // StrongFocus lets the other widget hold focus before the pointer enters the board.
    other->setFocusPolicy(Qt::StrongFocus);
    auto *board = new TKorPinBoard(&window);
    board->move(0, 20);
    board->setAutoFocused(autoFocused);
    window.resize(200, 340);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    // An enter event switches mouse scrolling on in both rows. The board takes focus only when
    // AutoFocused is set.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), board->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(board, &enter);
    QVERIFY(board->MouseScrollOn());
    QCOMPARE(board->hasFocus(), autoFocused);
}

void TestKorPinBoard::noteLook_data()
{
    // color is a TColor-style value. frame is the expected outer frame colour for the state.
    QTest::addColumn<quint32>("color");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QColor>("frame");
    QTest::newRow("yellow, normal") << 0x009FFFFFu << "normal" << TPinItem::FrameColorNormal();
    QTest::newRow("white, focused") << 0x00FFFFFFu << "focused" << TPinItem::FrameColorFocused();
    QTest::newRow("green, pointer over it")
        << 0x00C8FFB4u << "hover" << TPinItem::FrameColorHover();
    // When the pointer is over a focused note, the hover frame takes precedence over the focus
    // frame.
    QTest::newRow("pointer over a focused note")
        << 0x00FFC8DCu << "both" << TPinItem::FrameColorHover();
}

void TestKorPinBoard::noteLook()
{
    QFETCH(quint32, color);
    QFETCH(QString, state);
    QFETCH(QColor, frame);
    Board b;
    QVERIFY(QTest::qWaitForWindowExposed(&b.board));
    b.board.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&b.board));
    // Few letters, so the right half of the note shows only its gradient.
    b.board.setPinItems({ PinNoteLine(color, QStringLiteral("ab")) });
    TPinItem *item = b.board.Items().value(0);
    QVERIFY(item);
    if (state == QLatin1String("focused") || state == QLatin1String("both")) {
        item->setFocus();
        QTRY_VERIFY(item->Focused());
    }
    // Whatever the test pointer did before: the state under test only.
    item->setEntered(state == QLatin1String("hover") || state == QLatin1String("both"));
    // The note is grabbed on its own, so (0, 0) is its top-left corner.
    const QImage image = item->grab().toImage();
    const int w = image.width();
    const int h = image.height();

    // One-pixel frame all round.
    for (const QPoint &p :
         { QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1), QPoint(w / 2, 0),
           QPoint(w / 2, h - 1), QPoint(0, h / 2), QPoint(w - 1, h / 2) })
        QCOMPARE(image.pixelColor(p), frame);
    const bool hover = state == QLatin1String("hover") || state == QLatin1String("both");
    // Hover draws a second, inner frame line, so the gradient sampling starts one pixel further
    // in.
    const int inside = hover ? 2 : 1;
    if (hover) {
        // The inner hover line is checked on the left edge and near the top right.
        QCOMPARE(image.pixelColor(1, h / 2), TPinItem::FrameColorHoverInner());
        QCOMPARE(image.pixelColor(w - 2, 1), TPinItem::FrameColorHoverInner());
    }

    // Inside the frame a horizontal gradient from a lighter to a darker shade of the colour.
    const QColor left = image.pixelColor(inside, h / 2);
    const QColor right = image.pixelColor(w - 1 - inside, h / 2);
    // Near the top, the right-hand column matches its middle, so the shade changes only
    // horizontally.
    QCOMPARE(image.pixelColor(w - 1 - inside, 2 + inside), right);
    QVERIFY2(Luma(left) > Luma(right), qPrintable(left.name() + QLatin1String(" ") + right.name()));
    const QColor base = ColorToQColor(color);
    // The left shade is at least as light as the note colour, and the right shade is darker than
    // it.
    QVERIFY(Luma(left) >= Luma(base));
    QVERIFY(Luma(right) < Luma(base));
    // Slight: no channel is far off the note colour.
    for (const QColor &shade : { left, right }) {
        // Each channel may differ from the note colour by at most 12.
        QVERIFY(qAbs(shade.red() - base.red()) <= 12);
        QVERIFY(qAbs(shade.green() - base.green()) <= 12);
        QVERIFY(qAbs(shade.blue() - base.blue()) <= 12);
    }
    // The text is drawn in black from (4, 4).
    bool ink = false;
    // Searches x 4 to 29, from y 4 down to 6 pixels above the bottom. A gray level below 80 counts
    // as text ink.
    for (int y = 4; y < h - 6 && !ink; ++y)
        for (int x = 4; x < 30 && !ink; ++x)
            ink = qGray(image.pixel(x, y)) < 80;
    QVERIFY(ink);
}

// QTEST_MAIN supplies main. The .moc include is needed because the test class is declared in this
// .cpp.
QTEST_MAIN(TestKorPinBoard)
#include "TestKorPinBoard.moc"
