/*
 * Fills the box and draws a rounded frame inset from the edges, with a caption over a gap cleared
 * in the top line. Frame and caption use the colour CurrentFrameColor picks from the enabled and
 * focus state. A left click takes the focus, focus and enable changes repaint, and gaining the
 * focus emits OnFocused.
 */
#include "controls/VistaGroupBox.h"

#include "controls/ControlFonts.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
// Distance of the frame from each widget edge; the caption is centred vertically on the top line
// at this height.
constexpr int FrameInset = 6;
constexpr int CaptionX = 16;
} // namespace

TVistaGroupBox::TVistaGroupBox(QWidget *parent)
    : QWidget(parent)
{
    setFont(ControlFonts::Tahoma(8));
    setFocusPolicy(Qt::ClickFocus);
    resize(185, 105);
}

void TVistaGroupBox::setCaption(const QString &caption)
{
    FCaption = caption;
    update();
}

void TVistaGroupBox::setColor(const QColor &color)
{
    FColor = color;
    update();
}

void TVistaGroupBox::setFrameColor(const QColor &color)
{
    FFrameColor = color;
    update();
}

void TVistaGroupBox::setFocusColor(const QColor &color)
{
    FFocusColor = color;
    update();
}

void TVistaGroupBox::setDisableColor(const QColor &color)
{
    FDisableColor = color;
    update();
}

// Disabled takes precedence, so a disabled box uses DisableColor even while it holds the focus.
QColor TVistaGroupBox::CurrentFrameColor() const
{
    if (!isEnabled())
        return FDisableColor;
    return hasFocus() ? FFocusColor : FFrameColor;
}

void TVistaGroupBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), FColor);
    const QColor lineColor = CurrentFrameColor();
    const QFontMetrics fm(font());
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(lineColor);
    p.setBrush(Qt::NoBrush);
    // Half-pixel offsets put the 1 px antialiased pen on pixel centres.
    p.drawRoundedRect(QRectF(rect()).adjusted(FrameInset + 0.5, FrameInset + 0.5, -FrameInset - 0.5,
                                              -FrameInset - 0.5),
                      4, 4);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (!FCaption.isEmpty()) {
        // The caption sits on a gap cut into the top line.
        const QRect textRect(CaptionX, FrameInset - fm.height() / 2, fm.horizontalAdvance(FCaption),
                             fm.height());
        // A background fill 2 px wider on each side erases the frame behind the caption; with a 13
        // px font the gap covers y 0..12 around the line at 6.
        p.fillRect(textRect.adjusted(-2, 0, 2, 0), FColor);
        p.setFont(font());
        p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, FCaption);
    }
}

void TVistaGroupBox::mousePressEvent(QMouseEvent *event)
{
    // Focus is taken only for an enabled box and the left button.
    if (isEnabled() && event->button() == Qt::LeftButton)
        setFocus(Qt::MouseFocusReason);
    QWidget::mousePressEvent(event);
}

void TVistaGroupBox::focusInEvent(QFocusEvent *event)
{
    update();
    Q_EMIT OnFocused();
    QWidget::focusInEvent(event);
}

void TVistaGroupBox::focusOutEvent(QFocusEvent *event)
{
    update();
    QWidget::focusOutEvent(event);
}

void TVistaGroupBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}
