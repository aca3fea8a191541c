/*
 * A hand-painted check box: a 13-pixel gradient box holding a tick or a cross, with a caption to
 * its right. A left click released inside the widget, or a non-repeated Space, goes through
 * Toggle. Toggle takes focus, flips the state through setChecked and then emits OnChangeCheck and
 * OnClick, in that order. The hover flag kept by enterEvent and leaveEvent, the focus and the
 * enabled state only choose colours at paint time. With Autosize on, caption and font changes
 * resize the widget to sizeHint.
 */
#include "controls/VistaQuadCheckBox.h"

#include "controls/ControlFonts.h"
#include "controls/Gradient.h"
#include "data/VistaPaint.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
// The box is a 13-pixel square, and the caption starts 5 pixels to its right, at x 18.
constexpr int BoxSize = 13;
constexpr int CaptionX = BoxSize + 5;
} // namespace

TVistaQuadCheckBox::TVistaQuadCheckBox(QWidget *parent)
    : QWidget(parent)
{
    setFont(ControlFonts::Tahoma(8));
    setFocusPolicy(Qt::StrongFocus);
    // This size holds until a caption, font or Autosize change calls AdjustSize.
    resize(100, 15);
}

void TVistaQuadCheckBox::setCaption(const QString &caption)
{
    FCaption = caption;
    AdjustSize();
    update();
}

void TVistaQuadCheckBox::setStyle(TCheckStyle style)
{
    FStyle = style;
    update();
}

void TVistaQuadCheckBox::setHighLight(bool highLight)
{
    FHighLight = highLight;
    update();
}

void TVistaQuadCheckBox::setCheckSymbol(TCheckSymbol symbol)
{
    FCheckSymbol = symbol;
    update();
}

void TVistaQuadCheckBox::setChecked(bool checked)
{
    FChecked = checked;
    // Checking a radio box unchecks every other radio box that is a direct child of the same
    // parent. It writes their field directly, so they emit nothing and do not recurse. Unchecking,
    // or a box with no parent, leaves the other boxes alone.
    if (checked && FRadioCheck && parentWidget()) {
        const auto boxes = parentWidget()->findChildren<TVistaQuadCheckBox *>(
            QString(), Qt::FindDirectChildrenOnly);
        for (TVistaQuadCheckBox *box : boxes) {
            if (box != this && box->FRadioCheck && box->FChecked) {
                box->FChecked = false;
                box->update();
            }
        }
    }
    update();
}

void TVistaQuadCheckBox::setRadioCheck(bool radio)
{
    FRadioCheck = radio;
    update();
}

void TVistaQuadCheckBox::setRoundEdge(bool round)
{
    FRoundEdge = round;
    update();
}

void TVistaQuadCheckBox::setAutosize(bool autoSize)
{
    FAutosize = autoSize;
    AdjustSize();
}

QSize TVistaQuadCheckBox::sizeHint() const
{
    const QFontMetrics fm(font());
    // The width is the caption offset plus the caption's advance plus 2, so a 40-pixel caption
    // gives 18 + 40 + 2 = 60. The height is the font height plus 2, but never under 15.
    return QSize(CaptionX + fm.horizontalAdvance(FCaption) + 2, qMax(15, fm.height() + 2));
}

void TVistaQuadCheckBox::AdjustSize()
{
    // With Autosize off, a size set from outside is kept even when the caption no longer fits.
    if (FAutosize)
        resize(sizeHint());
}

void TVistaQuadCheckBox::Toggle()
{
    if (!isEnabled())
        return;
    // A box with no focus policy still toggles; it just does not take focus.
    if (focusPolicy() != Qt::NoFocus)
        setFocus(Qt::OtherFocusReason);
    // The state changes before the signals go out, so handlers read the new Checked. A checked
    // radio box toggles to unchecked here like any other box.
    setChecked(!FChecked);
    Q_EMIT OnChangeCheck(this, FChecked);
    Q_EMIT OnClick();
}

QColor TVistaQuadCheckBox::BoxFrameColor() const
{
    if (!isEnabled())
        return QColor(0x81, 0x81, 0x81);
    // The frame uses its hot colour on hover or focus, while the fill in paintEvent reacts to
    // hover only. With HighLight off, both keep their plain colours.
    const bool hot = FHighLight && (FEnter || hasFocus());
    if (FStyle == sBLUE)
        return hot ? QColor(0xEF, 0x9F, 0x26) : QColor(0x6F, 0x9D, 0xD9);
    return hot ? QColor(0x32, 0x88, 0xA9) : QColor(0x70, 0x70, 0x70);
}

void TVistaQuadCheckBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const bool enabled = isEnabled();
    const bool hot = enabled && FHighLight && FEnter;
    // The box is centred vertically: at height 15 it starts at y 1.
    const QRect box(0, (height() - BoxSize) / 2, BoxSize, BoxSize);
    QColor top, bottom, symbol;
    if (!enabled) {
        top = QColor(0xD9, 0xD9, 0xD9);
        bottom = QColor(0xC1, 0xC1, 0xC1);
        symbol = QColor(0x80, 0x80, 0x80);
    } else if (FStyle == sBLUE) {
        top = hot ? QColor(0xFF, 0xFC, 0xD9) : QColor(0xFF, 0xFF, 0xFF);
        bottom = hot ? QColor(0xFF, 0xE2, 0x82) : QColor(0xC3, 0xDB, 0xF6);
        symbol = QColor(0x13, 0x2C, 0x51);
    } else {
        top = hot ? QColor(0xEE, 0xF1, 0xF8) : QColor(0xFF, 0xFF, 0xFF);
        bottom = hot ? QColor(0xC5, 0xD9, 0xE0) : QColor(0xDC, 0xDC, 0xDC);
        symbol = QColor(0, 0, 0);
    }
    // The gradient is inset by one pixel, so the frame drawn next covers the box edge.
    VistaPaint::VerticalGradient(p, box.adjusted(1, 1, -1, -1), top, bottom);
    p.setPen(BoxFrameColor());
    if (FRoundEdge) {
        p.setRenderHint(QPainter::Antialiasing);
        // Shrinking by half a pixel puts the antialiased one-pixel pen on pixel centres, which
        // keeps the frame inside the 13 pixels.
        p.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        p.setRenderHint(QPainter::Antialiasing, false);
    } else {
        p.drawRect(box.adjusted(0, 0, -1, -1));
    }

    if (FChecked) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(symbol, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF o = box.topLeft();
        if (FCheckSymbol == sCross) {
            p.drawLine(o + QPointF(3.5, 3.5), o + QPointF(9.5, 9.5));
            p.drawLine(o + QPointF(9.5, 3.5), o + QPointF(3.5, 9.5));
        } else {
            const QPointF tick[]
                = { o + QPointF(3, 6.5), o + QPointF(5.5, 9), o + QPointF(10, 3.5) };
            p.drawPolyline(tick, 3);
        }
        p.setRenderHint(QPainter::Antialiasing, false);
    }

    if (!FCaption.isEmpty()) {
        p.setFont(font());
        p.setPen(enabled ? QColor(0, 0, 0) : QColor(0x80, 0x80, 0x80));
        const QFontMetrics fm(font());
        // The text rectangle is exactly as wide as the caption, so the dotted focus frame hugs the
        // text. The frame is clipped to the widget so it stays visible when the widget is narrower
        // than the caption.
        const QRect textRect(CaptionX, (height() - fm.height()) / 2, fm.horizontalAdvance(FCaption),
                             fm.height());
        p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, FCaption);
        if (hasFocus() && enabled) {
            QPen dots(QColor(0x80, 0x80, 0x80));
            dots.setStyle(Qt::DotLine);
            p.setPen(dots);
            p.drawRect(textRect.adjusted(-1, 0, 0, -1).intersected(rect().adjusted(0, 0, -1, -1)));
        }
    }
}

void TVistaQuadCheckBox::enterEvent(QEnterEvent *event)
{
    FEnter = true;
    update();
    QWidget::enterEvent(event);
}

void TVistaQuadCheckBox::leaveEvent(QEvent *event)
{
    FEnter = false;
    update();
    QWidget::leaveEvent(event);
}

void TVistaQuadCheckBox::mousePressEvent(QMouseEvent *event)
{
    // Only a left press arms the release handler below.
    if (event->button() == Qt::LeftButton)
        FDown = true;
    QWidget::mousePressEvent(event);
}

void TVistaQuadCheckBox::mouseReleaseEvent(QMouseEvent *event)
{
    // A toggle needs both the press and the release. Releasing outside the widget disarms without
    // toggling, which lets the user back out of a click.
    if (event->button() == Qt::LeftButton && FDown) {
        FDown = false;
        if (rect().contains(event->position().toPoint()))
            Toggle();
    }
}

void TVistaQuadCheckBox::keyPressEvent(QKeyEvent *event)
{
    // Auto-repeat is ignored, so holding Space down toggles once.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        Toggle();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TVistaQuadCheckBox::focusInEvent(QFocusEvent *event)
{
    // Focus changes the frame colour and the dotted focus frame, so the box repaints.
    update();
    QWidget::focusInEvent(event);
}

void TVistaQuadCheckBox::focusOutEvent(QFocusEvent *event)
{
    update();
    QWidget::focusOutEvent(event);
}

void TVistaQuadCheckBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange) {
        // A new font changes the caption's metrics, so the size is recomputed when Autosize is on.
        // An enable change only alters colours.
        if (event->type() == QEvent::FontChange)
            AdjustSize();
        update();
    }
    QWidget::changeEvent(event);
}
