#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

class QPainter;

// Bitmap routines of the scan dialog: drawing a page fitted into an area and turning it.

// a * b / c rounded to the nearest whole number, halves to the even neighbour; c > 0.
qint64 MulDivRoundEven(qint64 a, qint64 b, qint64 c);

// Where DrawBitmapFitted puts a bitmap of the given size into a width x height area: at its
// natural size when it is smaller in both directions, else stretched to the area's width (a
// square or landscape bitmap) or height (an upright one) with its proportions kept, centred. The
// rectangle can reach beyond the area on the other side.
QRect FittedBitmapRect(const QSize &bitmap, int width, int height);

// Fills the painter's whole device with white.
void ClearCanvasWhite(QPainter &painter);
// Draws the bitmap smoothed into FittedBitmapRect of the painter's width x height area.
void DrawBitmapFitted(const QImage &bitmap, QPainter &painter, int width, int height);

// Turns the bitmap a quarter turn clockwise; it becomes a 32-bit image.
void RotateBitmap90(QImage &bitmap);
