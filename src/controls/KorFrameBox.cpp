/*
 * Draws a flat panel in three layers: the background, then each edge line that is switched on,
 * then the caption on top. Every setter stores its value and schedules a repaint, so properties
 * can be set in any order.
 */
#include "controls/KorFrameBox.h"

#include "controls/ControlFonts.h"

#include <QPainter>

TKorFrameBox::TKorFrameBox(QWidget *parent)
    : QWidget(parent)
{
    setFont(ControlFonts::Tahoma(8));
    resize(185, 41);
}

void TKorFrameBox::setCaption(const QString &caption)
{
    FCaption = caption;
    update();
}

void TKorFrameBox::setShowCaption(bool show)
{
    FShowCaption = show;
    update();
}

void TKorFrameBox::setBackColor(const QColor &color)
{
    FBackColor = color;
    update();
}

void TKorFrameBox::setFrameColor(const QColor &color)
{
    FFrameColor = color;
    update();
}

void TKorFrameBox::setLeftLine(bool on)
{
    FLeftLine = on;
    update();
}

void TKorFrameBox::setRightLine(bool on)
{
    FRightLine = on;
    update();
}

void TKorFrameBox::setTopLine(bool on)
{
    FTopLine = on;
    update();
}

void TKorFrameBox::setButtomLine(bool on)
{
    FButtomLine = on;
    update();
}

void TKorFrameBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The fill comes first so the one-pixel lines drawn after it stay visible; with all four lines
    // on, a 185 by 41 box gets lines at x=0, x=184, y=0 and y=40.
    p.fillRect(rect(), FBackColor);
    const int w = width();
    const int h = height();
    if (FLeftLine)
        p.fillRect(0, 0, 1, h, FFrameColor);
    if (FRightLine)
        p.fillRect(w - 1, 0, 1, h, FFrameColor);
    if (FTopLine)
        p.fillRect(0, 0, w, 1, FFrameColor);
    if (FButtomLine)
        p.fillRect(0, h - 1, w, 1, FFrameColor);
    // The caption is drawn only when ShowCaption is set and the text is non-empty; a disabled box
    // draws it in grey instead of black.
    if (FShowCaption && !FCaption.isEmpty()) {
        p.setFont(font());
        p.setPen(isEnabled() ? QColor(0, 0, 0) : QColor(0x80, 0x80, 0x80));
        p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, FCaption);
    }
}
