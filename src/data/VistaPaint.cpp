/*
 * Fills a rectangle with a two-colour gradient by painting one-pixel lines, each in a colour
 * interpolated channel by channel between the two end colours.
 */
#include "data/VistaPaint.h"

#include <QPainter>

namespace VistaPaint {

namespace {

// Colour of line step out of steps, linear per channel with integer division: red 0 to 100 over 5
// lines, step 2 gives 0 + 100 * 2 / 4 = 50.
QColor Between(const QColor &from, const QColor &to, int step, int steps)
{
    // A single line, or none, takes the start colour, which also avoids dividing by zero.
    if (steps <= 1)
        return from;
    auto channel = [step, steps](int a, int b) {
        return a + (b - a) * step / (steps - 1);
    };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

} // namespace

void VerticalGradient(QPainter &painter, const QRect &rect, const QColor &from, const QColor &to)
{
    const int lines = rect.height();
    for (int i = 0; i < lines; ++i)
        painter.fillRect(QRect(rect.left(), rect.top() + i, rect.width(), 1),
                         Between(from, to, i, lines));
}

void HorizontalGradient(QPainter &painter, const QRect &rect, const QColor &from, const QColor &to)
{
    const int columns = rect.width();
    for (int i = 0; i < columns; ++i)
        painter.fillRect(QRect(rect.left() + i, rect.top(), 1, rect.height()),
                         Between(from, to, i, columns));
}

} // namespace VistaPaint
