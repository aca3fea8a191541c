/*
 * Helpers for showing and turning scanned pages. FittedBitmapRect computes the target rectangle
 * with MulDivRoundEven's rounding, and DrawBitmapFitted paints into it. ClearCanvasWhite blanks
 * the whole device, and RotateBitmap90 turns an image in place.
 */
#include "scan/GraphUnit.h"

#include <QPainter>

qint64 MulDivRoundEven(qint64 a, qint64 b, qint64 c)
{
    // Sizes stay far below 2^31, so the product fits; the division is exact.
    const qint64 product = a * b;
    qint64 quotient = product / c;
    const qint64 twiceRest = 2 * (product % c);
    // Rounds up past a half, and at exactly a half only from an odd quotient: 7 * 1 / 2 = 3.5
    // gives 4, and 5 * 1 / 2 = 2.5 gives 2.
    if (twiceRest > c || (twiceRest == c && quotient % 2 != 0))
        ++quotient;
    return quotient;
}

QRect FittedBitmapRect(const QSize &bitmap, int width, int height)
{
    const int w = bitmap.width();
    const int h = bitmap.height();
    int drawnWidth = w;
    int drawnHeight = h;
    if (w <= 0 || h <= 0) {
        drawnWidth = 0;
        drawnHeight = 0;
    } else if (w < width && h < height) {
        // Small pages are not enlarged.
    } else if (w >= h) {
        drawnWidth = width;
        // An 800 x 600 bitmap in a 400 x 400 area becomes 400 x 300 at (0, 50).
        drawnHeight = static_cast<int>(MulDivRoundEven(width, h, w));
    } else {
        drawnHeight = height;
        // A 600 x 800 bitmap in a 400 x 200 area becomes 150 x 200 at (125, 0).
        drawnWidth = static_cast<int>(MulDivRoundEven(height, w, h));
    }
    // A 100 x 50 bitmap in a 400 x 400 area keeps its size at (150, 175).
    return QRect(width / 2 - drawnWidth / 2, height / 2 - drawnHeight / 2, drawnWidth, drawnHeight);
}

void ClearCanvasWhite(QPainter &painter)
{
    if (QPaintDevice *device = painter.device())
        painter.fillRect(QRect(0, 0, device->width(), device->height()), Qt::white);
}

void DrawBitmapFitted(const QImage &bitmap, QPainter &painter, int width, int height)
{
    const QRect target = FittedBitmapRect(bitmap.size(), width, height);
    // An empty or null bitmap gives a 0 x 0 rectangle, and nothing is drawn.
    if (target.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(target, bitmap);
    painter.restore();
}

void RotateBitmap90(QImage &bitmap)
{
    if (bitmap.isNull())
        return;
    // Each pixel becomes one QRgb, so pixels can be copied word by word.
    const QImage source = bitmap.convertToFormat(bitmap.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                          : QImage::Format_RGB32);
    const int w = source.width();
    const int h = source.height();
    QImage turned(h, w, source.format());
    // If the turned image cannot be allocated, the bitmap is left as it was.
    if (turned.isNull())
        return;
    for (int y = 0; y < w; ++y) {
        auto *target = reinterpret_cast<QRgb *>(turned.scanLine(y));
        for (int x = 0; x < h; ++x)
            target[x] = reinterpret_cast<const QRgb *>(source.constScanLine(h - 1 - x))[y];
    }
    // The resolutions swap along with the axes.
    turned.setDotsPerMeterX(source.dotsPerMeterY());
    turned.setDotsPerMeterY(source.dotsPerMeterX());
    bitmap = turned;
}
