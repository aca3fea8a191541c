/*
 * Paints a push button as two vertical gradient halves, coloured by style and by the state
 * CurrentState derives from enabled, Downed, hover and held flags. Mouse presses, moves and
 * releases update FDown and FEnter. A release inside after a press, Return, Enter or Space, and a
 * window-level Enter or Escape for a Default or Cancel button all end in Click, which emits
 * OnClick. For Default or Cancel, WatchWindow installs the button as event filter on its top-level
 * window and re-targets it when the parent changes or the button is shown.
 */
#include "controls/VistaQuadButton.h"

#include "controls/ControlFonts.h"
#include "controls/Gradient.h"
#include "data/VistaPaint.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

// Five colours per state. Disabled overrides every style; otherwise the style picks a set per
// state, and sSILVER leaves the switch to share the sets after it.
TVistaQuadButton::TStateColors TVistaQuadButton::StateColors(TButtonStyle style, TButtonState state)
{
    auto c = [](const char *a, const char *b, const char *d, const char *e, const char *f) {
        return TStateColors { QColor(QLatin1String(a)), QColor(QLatin1String(b)),
                              QColor(QLatin1String(d)), QColor(QLatin1String(e)),
                              QColor(QLatin1String(f)) };
    };
    if (state == bsDisabled)
        return c("#D9D9D9", "#C1C1C1", "#C1C1C1", "#D9D9D9", "#818181");
    switch (style) {
    case sBLUE:
        if (state == bsPressed)
            return c("#FDD5AA", "#FAAD60", "#F89837", "#FACC7D", "#E27200");
        if (state == bsHover)
            return c("#FFFCD9", "#FFE793", "#FFD649", "#FFE282", "#EF9F26");
        return c("#DEEEFC", "#C3DBF6", "#B3D1F4", "#CEE2F9", "#6F9DD9");
    case sGRAY:
        if (state == bsPressed)
            return c("#CFE2E6", "#C5D9E0", "#B3CED7", "#B9D5DB", "#818181");
        if (state == bsHover)
            return c("#EEF1F8", "#E5ECF4", "#CFE2E6", "#C5D9E0", "#3288A9");
        return c("#FCFCFC", "#EBEBEB", "#DCDCDC", "#D0CECF", "#707070");
    case sSILVER:
        break;
    }
    if (state == bsPressed)
        return c("#BDC6CD", "#A2AEB9", "#8F9CA9", "#BFC7CE", "#7C8A96");
    if (state == bsHover)
        return c("#EBECEE", "#D5DADD", "#C0C7CF", "#DADFE2", "#959796");
    return c("#F0F2F4", "#E7EAED", "#DADEE2", "#C8CFD5", "#9AA7B2");
}

QColor TVistaQuadButton::FocusFrameColor(TButtonStyle style)
{
    return style == sBLUE ? QColor(0xE2, 0x72, 0x00) : QColor(0x36, 0x85, 0xA4);
}

QColor TVistaQuadButton::TextColor(TButtonStyle style, bool enabled)
{
    if (!enabled)
        return QColor(0x80, 0x80, 0x80);
    switch (style) {
    case sBLUE:
        return QColor(0x13, 0x2C, 0x51);
    case sGRAY:
        return QColor(0, 0, 0);
    case sSILVER:
        break;
    }
    return QColor(0, 0, 2);
}

TVistaQuadButton::TVistaQuadButton(QWidget *parent)
    : QWidget(parent)
{
    setFont(ControlFonts::Tahoma(8));
    setFocusPolicy(Qt::StrongFocus);
    resize(100, 24);
}

// FWatchedWindow is only set together with installEventFilter in WatchWindow, so this undoes
// exactly that installation.
TVistaQuadButton::~TVistaQuadButton()
{
    if (FWatchedWindow)
        FWatchedWindow->removeEventFilter(this);
}

void TVistaQuadButton::setCaption(const QString &caption)
{
    FCaption = caption;
    update();
}

void TVistaQuadButton::setStyle(TButtonStyle style)
{
    FStyle = style;
    update();
}

void TVistaQuadButton::setPicIdle(const QImage &picture)
{
    FPicIdle = picture;
    update();
}

void TVistaQuadButton::setDowned(bool downed)
{
    FDowned = downed;
    update();
}

void TVistaQuadButton::setDefault(bool isDefault)
{
    FDefault = isDefault;
    WatchWindow();
}

void TVistaQuadButton::setCancel(bool isCancel)
{
    FCancel = isCancel;
    WatchWindow();
}

void TVistaQuadButton::setShowFrame(bool show)
{
    FShowFrame = show;
    update();
}

void TVistaQuadButton::setRoundEdge(bool round)
{
    FRoundEdge = round;
    update();
}

// Downed forces the pressed look without the mouse. A held button looks pressed only while the
// pointer is inside, and when outside it falls back to normal rather than hover.
TVistaQuadButton::TButtonState TVistaQuadButton::CurrentState() const
{
    if (!isEnabled())
        return bsDisabled;
    if (FDowned || (FDown && FEnter))
        return bsPressed;
    if (FEnter && !FDown)
        return bsHover;
    return bsNormal;
}

// Shared end point of mouse, key and window-key clicks. It does nothing when disabled, takes the
// focus when the policy allows, repaints and emits OnClick.
void TVistaQuadButton::Click()
{
    if (!isEnabled())
        return;
    if (focusPolicy() != Qt::NoFocus)
        setFocus(Qt::OtherFocusReason);
    update();
    Q_EMIT OnClick();
}

void TVistaQuadButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int w = width();
    const int h = height();
    const TButtonState state = CurrentState();
    const TStateColors colors = StateColors(FStyle, state);
    // Pressed swaps the two bands and reverses each gradient, so the fill looks turned upside
    // down; for h = 25 the top band is 13 rows and the bottom 12, mirroring the normal 12 and 13.
    if (state == bsPressed) {
        VistaPaint::VerticalGradient(p, QRect(0, 0, w, h - h / 2), colors.lowerEnd,
                                     colors.lowerStart);
        VistaPaint::VerticalGradient(p, QRect(0, h - h / 2, w, h / 2), colors.upperEnd,
                                     colors.upperStart);
    } else {
        VistaPaint::VerticalGradient(p, QRect(0, 0, w, h / 2), colors.upperStart, colors.upperEnd);
        VistaPaint::VerticalGradient(p, QRect(0, h / 2, w, h - h / 2), colors.lowerStart,
                                     colors.lowerEnd);
    }

    int iconWidth = 0;
    if (!FPicIdle.isNull()) {
        QImage icon = TransparentIcon(FPicIdle);
        if (state == bsDisabled)
            icon = GrayIcon(icon);
        iconWidth = icon.width();
        // An icon with no caption is centred; with a caption it sits at x = 4.
        const int x = FCaption.isEmpty() ? (w - iconWidth) / 2 : 4;
        p.drawImage(x, (h - icon.height()) / 2, icon);
    }

    if (!FCaption.isEmpty()) {
        p.setFont(font());
        p.setPen(TextColor(FStyle, state != bsDisabled));
        const QFontMetrics fm(font());
        // With an icon, the text centres in the space right of it plus a 6 px gap: w = 100 and a
        // 16 px icon give (100 - 16 - 6) / 2 + 22 = 61. Without an icon the centre is w / 2.
        const int centre = iconWidth > 0 ? (w - iconWidth - 6) / 2 + iconWidth + 6 : w / 2;
        auto drawCentred = [&](const QString &text, int top) {
            const int textWidth = fm.horizontalAdvance(text);
            p.drawText(centre - textWidth / 2, top + fm.ascent(), text);
        };
        // Only the first '#' splits the caption: the part before it ends at the middle line and
        // the part after starts there, and any later '#' is drawn as text.
        const qsizetype hash = FCaption.indexOf(QLatin1Char('#'));
        if (hash < 0) {
            drawCentred(FCaption, h / 2 - fm.height() / 2 - 1);
        } else {
            drawCentred(FCaption.left(hash), h / 2 - fm.height() - 1);
            drawCentred(FCaption.mid(hash + 1), h / 2 - 1);
        }
    }

    if (FShowFrame) {
        // The focus colour needs the focus, an enabled button and a focus policy that includes Tab
        // focus.
        const bool focusLook
            = hasFocus() && state != bsDisabled && (focusPolicy() & Qt::TabFocus) != 0;
        p.setPen(focusLook ? FocusFrameColor(FStyle) : colors.frame);
        p.setBrush(Qt::NoBrush);
        if (FRoundEdge) {
            p.setRenderHint(QPainter::Antialiasing);
            // The half-pixel origin keeps the antialiased 1 px frame sharp and inside the widget.
            p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 4, 4);
        } else {
            p.drawRect(0, 0, w - 1, h - 1);
        }
    }
}

void TVistaQuadButton::enterEvent(QEnterEvent *event)
{
    FEnter = true;
    update();
    Q_EMIT OnMouseEnter();
    QWidget::enterEvent(event);
}

void TVistaQuadButton::leaveEvent(QEvent *event)
{
    FEnter = false;
    update();
    Q_EMIT OnMouseLeave();
    QWidget::leaveEvent(event);
}

void TVistaQuadButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        if (focusPolicy() != Qt::NoFocus)
            setFocus(Qt::MouseFocusReason);
        FDown = true;
        // FEnter is set from the press position so the pressed look starts at once.
        FEnter = rect().contains(event->position().toPoint());
        update();
    }
    Q_EMIT OnMouseDown(event->button(), event->position().toPoint());
}

void TVistaQuadButton::mouseMoveEvent(QMouseEvent *event)
{
    // While the button is held the mouse is grabbed, so enter and leave come from here.
    const bool inside = rect().contains(event->position().toPoint());
    // Only acts while held; otherwise enterEvent and leaveEvent keep FEnter.
    if (FDown && inside != FEnter) {
        FEnter = inside;
        update();
    }
}

void TVistaQuadButton::mouseReleaseEvent(QMouseEvent *event)
{
    // Read before the release clears FDown, so a click needs a left press on this button and a
    // left release inside it.
    const bool wasDown = FDown;
    if (event->button() == Qt::LeftButton) {
        FDown = false;
        FEnter = rect().contains(event->position().toPoint());
        update();
    }
    Q_EMIT OnMouseUp(event->button(), event->position().toPoint());
    if (wasDown && event->button() == Qt::LeftButton && FEnter)
        Click();
}

void TVistaQuadButton::keyPressEvent(QKeyEvent *event)
{
    // Only plain, non-repeated Return, Enter or Space clicks; any other key goes to QWidget.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
         || event->key() == Qt::Key_Space)
        && !event->isAutoRepeat() && event->modifiers() == Qt::NoModifier) {
        Click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TVistaQuadButton::focusInEvent(QFocusEvent *event)
{
    update();
    QWidget::focusInEvent(event);
}

void TVistaQuadButton::focusOutEvent(QFocusEvent *event)
{
    update();
    QWidget::focusOutEvent(event);
}

void TVistaQuadButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange) {
        // Clearing FDown on disable stops the button from coming back enabled in a pressed state.
        if (!isEnabled())
            FDown = false;
        update();
    }
    QWidget::changeEvent(event);
}

bool TVistaQuadButton::event(QEvent *event)
{
    // window() can change when the button is reparented or first shown, so the watched window is
    // chosen again.
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show)
        WatchWindow();
    return QWidget::event(event);
}

void TVistaQuadButton::WatchWindow()
{
    // Only a Default or Cancel button watches a window, and a button that is itself top-level
    // watches nothing.
    QWidget *target = (FDefault || FCancel) ? window() : nullptr;
    if (target == this)
        target = nullptr;
    // If the target is unchanged, the existing filter stays rather than being installed twice.
    if (target == FWatchedWindow)
        return;
    if (FWatchedWindow)
        FWatchedWindow->removeEventFilter(this);
    FWatchedWindow = target;
    if (FWatchedWindow)
        FWatchedWindow->installEventFilter(this);
}

bool TVistaQuadButton::eventFilter(QObject *watched, QEvent *event)
{
    // Keys that no control of the window took arrive here, before the dialog's own handling.
    if (watched == FWatchedWindow && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const bool escape = key->key() == Qt::Key_Escape;
        // Returning true swallows the key, so the window does not handle it after the click.
        if (((enter && FDefault) || (escape && FCancel)) && isEnabled() && isVisible()) {
            Click();
            return true;
        }
        // A disabled Cancel button must not let the dialog close on Escape behind its back.
        if (escape && FCancel && !isEnabled() && isVisible())
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Creates a silver button with the given object name, caption and geometry; when a parent is
// given, the parent owns it.
TVistaQuadButton *TVistaQuadButton::Create(QWidget *parent, const QString &name,
                                           const QRect &geometry, const QString &caption)
{
    auto *button = new TVistaQuadButton(parent);
    button->setObjectName(name);
    button->setCaption(caption);
    button->setStyle(sSILVER);
    button->setGeometry(geometry);
    return button;
}
