#pragma once

#include <QColor>
#include <QRect>

class QPainter;

// Drawing helpers shared by the gradient controls and the pictures drawn without a window.
namespace VistaPaint {

// A colour written as 0xRRGGBB.
inline QColor Rgb(quint32 rgb)
{
    return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

// Linear two-colour gradients drawn line by line, so the first line has exactly the start colour
// and the last line exactly the end colour.
void VerticalGradient(QPainter &painter, const QRect &rect, const QColor &from, const QColor &to);
void HorizontalGradient(QPainter &painter, const QRect &rect, const QColor &from, const QColor &to);

} // namespace VistaPaint
