/*
 * A clickable plain-text label in LinkColor that underlines itself on hover. A completed left
 * click calls Click, which emits OnClick. The press flag makes a click need both the press and the
 * release to happen on the label.
 */
#include "controls/KorLinkLabel.h"

#include "controls/ControlFonts.h"

#include <QMouseEvent>

TKorLinkLabel::TKorLinkLabel(QWidget *parent)
    : TKorLinkLabel(QString(), parent)
{ }

TKorLinkLabel::TKorLinkLabel(const QString &caption, QWidget *parent)
    : QLabel(caption, parent)
{
    setFont(ControlFonts::Tahoma(8));
    setCursor(Qt::PointingHandCursor);
    setAutoFillBackground(false);
    setTextFormat(Qt::PlainText);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, LinkColor());
    setPalette(pal);
}

void TKorLinkLabel::Click()
{
    Q_EMIT OnClick();
}

void TKorLinkLabel::SetUnderline(bool on)
{
    QFont f = font();
    f.setUnderline(on);
    setFont(f);
}

void TKorLinkLabel::enterEvent(QEnterEvent *event)
{
    SetUnderline(true);
    QLabel::enterEvent(event);
}

void TKorLinkLabel::leaveEvent(QEvent *event)
{
    SetUnderline(false);
    QLabel::leaveEvent(event);
}

void TKorLinkLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        FDown = true;
    QLabel::mousePressEvent(event);
}

void TKorLinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // Pressing, dragging out and releasing outside the label cancels the click.
    const bool click = FDown && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    FDown = false;
    QLabel::mouseReleaseEvent(event);
    // Click runs after the base handler and only while the label is enabled; a subclass overriding
    // Click changes what a click does.
    if (click && isEnabled())
        Click();
}
