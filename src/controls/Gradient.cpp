/*
 * Computes the per-line colours of a banded vertical gradient and paints them as one-pixel rows,
 * and makes icon variants by turning the top-left pixel's colour transparent or converting every
 * pixel to grey. DrawVerticalGradient and DrawMultiGradient both go through GradientLineColors, so
 * every gradient here shares the same banding and truncation.
 */
#include "controls/Gradient.h"

#include <QImage>
#include <QPainter>

#include <cmath>

QList<QColor> GradientLineColors(int height, const QList<QColor> &colors)
{
    QList<QColor> lines;
    if (height <= 0 || colors.isEmpty())
        return lines;
    lines.reserve(height);
    const int bands = int(colors.size()) - 1;
    if (bands == 0) {
        lines.fill(colors.first(), height);
        return lines;
    }
    // Example: height 10 over three colours gives 2 bands of lround(5.0) = 5 lines each, while
    // height 5 over three colours gives bands of lround(2.5) = 3, so the last band gets only 2.
    const int bandHeight = int(std::lround(double(height) / bands));
    for (int band = 0; band < bands && lines.size() < height; ++band) {
        const int remaining = height - int(lines.size());
        // The last band takes whatever lines remain, and earlier bands are capped at the
        // remainder, so the list ends with exactly height entries.
        const int lineCount = band == bands - 1 ? remaining : qMin(bandHeight, remaining);
        const QColor from = colors.at(band);
        const QColor to = colors.at(band + 1);
        for (int i = 0; i < lineCount; ++i) {
            // f runs from 0 up to (lineCount - 1) / lineCount, so a band starts on its own colour
            // and never quite reaches the next one; the next band's first line supplies that
            // colour.
            const double f = double(i) / lineCount;
            auto channel = [f](int a, int b) {
                return int(std::trunc(a + (b - a) * f));
            };
            lines.append(QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                                channel(from.blue(), to.blue())));
        }
    }
    return lines;
}

void DrawMultiGradient(QPainter &painter, const QRect &rect, const QList<QColor> &colors)
{
    const QList<QColor> lines = GradientLineColors(rect.height(), colors);
    if (lines.isEmpty() || rect.width() <= 0)
        return;
    painter.save();
    for (int i = 0; i < lines.size(); ++i)
        painter.fillRect(QRect(rect.left(), rect.top() + i, rect.width(), 1), lines.at(i));
    painter.restore();
}

void DrawVerticalGradient(QPainter &painter, const QRect &rect, const QColor &top,
                          const QColor &bottom)
{
    DrawMultiGradient(painter, rect, { top, bottom });
}

QImage TransparentIcon(const QImage &icon)
{
    if (icon.isNull())
        return icon;
    // An icon that brings its own transparency is drawn as it is.
    if (icon.hasAlphaChannel())
        return icon.convertToFormat(QImage::Format_ARGB32);
    QImage image = icon.convertToFormat(QImage::Format_ARGB32);
    // Alpha is forced to opaque on both sides of the comparison so only RGB decides a match;
    // matching pixels become fully transparent zero.
    const QRgb key = image.pixel(0, 0) | 0xFF000000u;
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] | 0xFF000000u) == key)
                line[x] = 0;
        }
    }
    return image;
}

QImage GrayIcon(const QImage &icon)
{
    if (icon.isNull())
        return icon;
    QImage image = icon.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            const int g = (77 * qRed(p) + 151 * qGreen(p) + 28 * qBlue(p)) / 256;
            line[x] = qRgba(g, g, g, qAlpha(p));
        }
    }
    return image;
}
