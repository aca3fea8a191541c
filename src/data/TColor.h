#pragma once

#include <QColor>
#include <QtGlobal>

// A colour as the data files store it: a 32-bit value laid out as $00BBGGRR.
using TColor = quint32;

inline QColor ColorToQColor(TColor color)
{
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

inline TColor QColorToColor(const QColor &color)
{
    return TColor(color.red()) | (TColor(color.green()) << 8) | (TColor(color.blue()) << 16);
}
