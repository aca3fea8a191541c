#pragma once

#include <QColor>
#include <QList>
#include <QRect>

class QPainter;
class QImage;

// The line colours of a multi-colour gradient over `height` lines: the height is cut into
// colours.size() - 1 bands of round(height / bands) lines (the last band takes the rest, which
// may be fewer lines or none); within a band each line gets the colour at its fraction of the
// band, each channel truncated. One colour gives a plain fill.
QList<QColor> GradientLineColors(int height, const QList<QColor> &colors);

// Fills the rectangle line by line with those colours. The painter's state is restored.
void DrawMultiGradient(QPainter &painter, const QRect &rect, const QList<QColor> &colors);

// The two-colour case of the same routine, top to bottom.
void DrawVerticalGradient(QPainter &painter, const QRect &rect, const QColor &top,
                          const QColor &bottom);

// An icon whose top-left pixel colour stands for "transparent".
QImage TransparentIcon(const QImage &icon);

// The grey form of an icon for disabled controls: (77 R + 151 G + 28 B) / 256 in every channel.
QImage GrayIcon(const QImage &icon);
