/*
 * Shows each line of a note list as a framed, word-wrapped note on a gradient of its colour, and
 * stacks the notes in a scrolling board. The board parses every line into a note and makes one
 * TPinItem per note that parses. It connects each note's click, double-click, press, Enter and
 * Delete signals to its own Item signals, first storing that note's line as ItemIndex. The notes
 * sit in a content widget inside the scroll area and are laid out again on resize and on font
 * change. Any rebuild replaces all notes, deletes the old ones only once control is back in the
 * event loop, and ends with OnChange.
 */
#include "controls/KorPinBoard.h"

#include "controls/ControlFonts.h"
#include "data/PinBoardFile.h"
#include "data/VistaPaint.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>
#include <QtMath>

namespace {

// Pixel insets of the note text inside its frame; NoteGap is the space between notes and around
// them on the board.
constexpr int TextLeft = 4;
constexpr int TextTop = 4;
constexpr int TextRightMargin = 6;
constexpr int TextBottomMargin = 6;
constexpr int NoteGap = 4;

// Lightness in the platform's 0..240 scale, moved by n thousandths of the way to white (n > 0)
// or to black (n < 0).
QColor AdjustLuma(TColor color, int n)
{
    const QColor rgb = ColorToQColor(color);
    float hue = 0, saturation = 0, lightness = 0;
    rgb.getHslF(&hue, &saturation, &lightness);
    // Lightness is rounded to whole units of the 0..240 scale before the step is added.
    int luma = qRound(lightness * 240);
    // Integer division truncates toward zero. For luma 120, n = 10 adds 120*10/1000 = 1 (121) and
    // n = -10 takes 1 away (119). At luma 240 with n > 0 nothing is added, since no room is left.
    luma += n > 0 ? (240 - luma) * n / 1000 : luma * n / 1000;
    luma = qBound(0, luma, 240);
    // getHslF reports hue -1 for achromatic colours such as greys, black and white, so that hue is
    // replaced by 0 before fromHslF.
    return QColor::fromHslF(hue < 0 ? 0 : hue, saturation, luma / 240.0f);
}

// Words go to the next line; a word longer than the line is broken, so no text is cut off.
void LayOutText(QTextLayout &layout, int width)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // A width of at least 1 keeps the layout working when a note is narrower than its margins.
        line.setLineWidth(qMax(1, width));
        // Lines are stacked by their own heights, so the layout's bounding rect gives the full
        // text height.
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
}

int TextHeight(const QFont &font, const QString &text, int width)
{
    QTextLayout layout(text, font);
    LayOutText(layout, width);
    const int height = qCeil(layout.boundingRect().height());
    // An empty caption gives no layout height, so one font line is the least a note gets.
    return qMax(height, QFontMetrics(font).height());
}

} // namespace

TPinItem::TPinItem(QWidget *parent)
    : QWidget(parent)
{
    setFont(ControlFonts::Tahoma(8));
    setFocusPolicy(Qt::StrongFocus);
    // The gradient covers the whole rect, so Qt need not clear the background before painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(150, 100);
}

void TPinItem::setCaption(const QString &caption)
{
    FCaption = caption;
    update();
}

void TPinItem::setBackColor(TColor color)
{
    FBackColor = color;
    update();
}

void TPinItem::setEntered(bool entered)
{
    // Nothing is repainted when the state does not change, since enter and leave events can
    // repeat.
    if (FEnter == entered)
        return;
    FEnter = entered;
    update();
}

QColor TPinItem::LighterShade(TColor color)
{
    return AdjustLuma(color, 10);
}

QColor TPinItem::DarkerShade(TColor color)
{
    return AdjustLuma(color, -10);
}

int TPinItem::HeightForText(int width) const
{
    // Example: at width 150 the text is laid out in 150 - 4 - 6 = 140 pixels; a text 26 pixels
    // high then gives 4 + 26 + 6 = 36.
    return TextTop + TextHeight(font(), FCaption, width - TextLeft - TextRightMargin)
        + TextBottomMargin;
}

void TPinItem::AdjustHeight()
{
    resize(width(), HeightForText(width()));
}

QRect TPinItem::TextRect() const
{
    // A QRect built from two points includes both corners, hence the -1. At 150 by 36 the text
    // area spans x 4..143 and y 4..29, which is 140 by 26 and matches what HeightForText measures.
    return QRect(QPoint(TextLeft, TextTop),
                 QPoint(width() - TextRightMargin - 1, height() - TextBottomMargin - 1));
}

void TPinItem::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    VistaPaint::HorizontalGradient(p, rect(), LighterShade(FBackColor), DarkerShade(FBackColor));
    p.setBrush(Qt::NoBrush);
    // Hover draws a two-pixel frame, dark outside and light inside; otherwise a single line whose
    // colour shows focus.
    if (FEnter) {
        p.setPen(FrameColorHover());
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.setPen(FrameColorHoverInner());
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    } else {
        p.setPen(FFocused ? FrameColorFocused() : FrameColorNormal());
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    const QRect textRect = TextRect();
    QTextLayout layout(FCaption, font());
    LayOutText(layout, textRect.width());
    p.setPen(Qt::black);
    // The clip keeps text off the frame when the note is shorter than its text.
    p.setClipRect(textRect);
    layout.draw(&p, textRect.topLeft());
}

void TPinItem::enterEvent(QEnterEvent *event)
{
    setEntered(true);
    QWidget::enterEvent(event);
}

void TPinItem::leaveEvent(QEvent *event)
{
    setEntered(false);
    QWidget::leaveEvent(event);
}

void TPinItem::focusInEvent(QFocusEvent *event)
{
    FFocused = true;
    update();
    QWidget::focusInEvent(event);
}

void TPinItem::focusOutEvent(QFocusEvent *event)
{
    FFocused = false;
    update();
    QWidget::focusOutEvent(event);
}

void TPinItem::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    // Only a left press arms a click, but the press signal goes out for every button.
    FDown = event->button() == Qt::LeftButton;
    event->accept();
    Q_EMIT OnMouseDown(event->button());
}

void TPinItem::mouseReleaseEvent(QMouseEvent *event)
{
    // A click needs both the press and the release with the left button, and the release still
    // inside the note, so dragging off the note cancels it.
    const bool click = FDown && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    FDown = false;
    event->accept();
    if (click)
        Q_EMIT OnClick();
}

void TPinItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Clearing the press state means the release after a double click emits no extra OnClick.
    FDown = false;
    event->accept();
    if (event->button() == Qt::LeftButton)
        Q_EMIT OnDblClick();
}

void TPinItem::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Q_EMIT OnKeyEnter();
        return;
    case Qt::Key_Delete:
        Q_EMIT OnKeyDelete();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Arrow keys are accepted here, so they are not passed on to the parent.
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TPinItem::contextMenuEvent(QContextMenuEvent *event)
{
    if (FPopupMenu && !FPopupMenu->isEmpty()) {
        FPopupMenu->popup(event->globalPos());
        event->accept();
        return;
    }
    // Ignoring the event sends it on to the parent widgets, so the board's own menu can show.
    event->ignore();
}

TKorPinBoard::TKorPinBoard(QWidget *parent)
    : QScrollArea(parent)
    , FContent(new QWidget)
    , FBottomSpace(new QWidget(FContent))
{
    setFont(ControlFonts::Tahoma(8));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With the scroll bar always shown, NoteWidth always subtracts its width.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, BoardColor());
    setPalette(pal);
    viewport()->setAutoFillBackground(true);
    // The content widget keeps the size LayoutItems gives it instead of following the viewport.
    setWidgetResizable(false);
    setWidget(FContent);
    FBottomSpace->setObjectName(QStringLiteral("FBottomSpace"));
    // Its 4-pixel height matches NoteGap; LayoutItems moves it under the last note.
    FBottomSpace->setGeometry(4, 0, 10, 4);
    FBottomSpace->hide();
    resize(180, 300);
}

void TKorPinBoard::setPinItems(const QStringList &lines)
{
    FPinItems = lines;
    Rebuild();
}

void TKorPinBoard::ClearPinItems()
{
    if (FPinItems.isEmpty())
        return;
    setPinItems(QStringList());
}

void TKorPinBoard::setPinPopMenu(QMenu *menu)
{
    FPinPopMenu = menu;
    // Notes that already exist get the menu now; notes built later get it in Rebuild.
    for (TPinItem *item : std::as_const(FItems))
        item->setPopupMenu(menu);
}

TPinItem *TKorPinBoard::ItemOfLine(int line) const
{
    // Lines that fail to parse have no note, so a note's place in FItems can differ from its line
    // number; the lookup goes by line number.
    for (TPinItem *item : FItems) {
        if (item->LineNumber() == line)
            return item;
    }
    return nullptr;
}

int TKorPinBoard::NoteWidth() const
{
    int scrollBar = 0;
    if (verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn
        || (verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded && verticalScrollBar()->isVisible()))
        scrollBar = verticalScrollBar()->sizeHint().width();
    // Example: a board 180 wide with no frame and a 17-pixel scroll bar hint gives 180 - 0 - 17 -
    // 10 = 153. The result is never below 1.
    return qMax(1, width() - 2 * frameWidth() - scrollBar - 10);
}

void TKorPinBoard::Rebuild()
{
    // A note may be rebuilt away from inside its own event (Delete on a note removes it), so the
    // old notes go only once control is back in the event loop.
    for (TPinItem *item : std::as_const(FItems)) {
        // Disconnecting first keeps a pending signal from an old note from reaching Select.
        disconnect(item, nullptr, this, nullptr);
        item->hide();
        item->deleteLater();
    }
    FItems.clear();
    // PinCount counts every line, including lines that give no note.
    FPinCount = int(FPinItems.size());
    if (FPinCount == 0) {
        FItemIndex = -1;
        FBottomSpace->hide();
        FContent->resize(viewport()->width(), 0);
        Q_EMIT OnChange();
        return;
    }
    verticalScrollBar()->setValue(0);
    for (int i = 0; i < FPinCount; ++i) {
        // Rejected lines are skipped, but i still advances, so each note's line number keeps
        // pointing into FPinItems.
        const std::optional<PinNote> note = ParsePinNote(FPinItems.at(i));
        if (!note)
            continue;
        auto *item = new TPinItem(FContent);
        item->setFont(font());
        item->setBackColor(note->color);
        item->setCaption(note->text);
        item->setLineNumber(i);
        item->setPopupMenu(FPinPopMenu);
        // Each handler stores the note's line as ItemIndex before the board's signal goes out, so
        // receivers can read ItemIndex.
        connect(item, &TPinItem::OnClick, this, [this, item] {
            Select(item);
            Q_EMIT ItemClick();
        });
        connect(item, &TPinItem::OnDblClick, this, [this, item] {
            Select(item);
            Q_EMIT ItemDblClick();
        });
        connect(item, &TPinItem::OnMouseDown, this, [this, item](Qt::MouseButton button) {
            Select(item);
            Q_EMIT ItemMouseDown(button);
        });
        connect(item, &TPinItem::OnKeyEnter, this, [this, item] {
            Select(item);
            Q_EMIT ItemKeyEnter();
        });
        connect(item, &TPinItem::OnKeyDelete, this, [this, item] {
            Select(item);
            Q_EMIT ItemKeyDelete();
        });
        FItems.append(item);
    }
    // Layout runs before the notes are shown, so they first appear in place.
    LayoutItems();
    for (TPinItem *item : std::as_const(FItems))
        item->show();
    Q_EMIT OnChange();
}

void TKorPinBoard::LayoutItems()
{
    if (FPinCount == 0)
        return;
    const int noteWidth = NoteWidth();
    int y = NoteGap;
    for (TPinItem *item : std::as_const(FItems)) {
        // Every note gets the same width; its height follows its text at that width.
        item->setGeometry(NoteGap, y, noteWidth, item->HeightForText(noteWidth));
        // Example: a first note at y 4 with height 36 puts the next one at 4 + 36 + 4 = 44.
        y = item->y() + item->height() + NoteGap;
    }
    // The bottom-space widget fills the last gap, from the bottom of the last note to the bottom
    // of the content.
    FBottomSpace->move(4, y - NoteGap);
    FBottomSpace->show();
    // The content is the note width plus 4 pixels on the left and 6 on the right.
    FContent->resize(noteWidth + 10, y);
}

void TKorPinBoard::Select(TPinItem *item)
{
    FItemIndex = item->LineNumber();
}

void TKorPinBoard::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    LayoutItems();
}

void TKorPinBoard::wheelEvent(QWheelEvent *event)
{
    // angleDelta counts 120 units per wheel notch. The remainder is kept until a whole notch adds
    // up: two events of 60 give 0 steps, then 1 step, scrolling up 30 pixels.
    FWheelRemainder += event->angleDelta().y();
    const int steps = FWheelRemainder / 120;
    FWheelRemainder -= steps * 120;
    if (steps != 0) {
        QScrollBar *bar = verticalScrollBar();
        // A positive delta scrolls up. qMax stops at the top, and the scroll bar clamps values
        // above its maximum itself.
        bar->setValue(qMax(0, bar->value() - steps * WheelStep));
    }
    event->accept();
}

void TKorPinBoard::enterEvent(QEnterEvent *event)
{
    FMouseScrollOn = true;
    // With AutoFocused the board takes focus when the pointer enters, so keys reach it without a
    // click.
    if (FAutoFocused)
        setFocus(Qt::MouseFocusReason);
    QScrollArea::enterEvent(event);
}

void TKorPinBoard::contextMenuEvent(QContextMenuEvent *event)
{
    // Reached by right-clicks beside the notes and by those that notes without a menu pass on.
    if (!FPopupMenu) {
        event->ignore();
        return;
    }
    FPopupMenu->popup(event->globalPos());
    event->accept();
}

void TKorPinBoard::changeEvent(QEvent *event)
{
    QScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // Notes take the board's new font and are laid out again, since their heights follow their
        // text.
        for (TPinItem *item : std::as_const(FItems))
            item->setFont(font());
        LayoutItems();
    }
}
