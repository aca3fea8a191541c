/*
 * Collects a page's fills, lines and texts as steps and replays them on any painter. Each Add call
 * appends one Step in call order, with only the fields its kind uses set. Replay walks the steps
 * in that order, so a later step paints over an earlier one.
 */
#include "output/PageDrawing.h"

#include <QPainter>
#include <QPen>

void PageDrawing::AddFill(const QRect &rect, const QColor &color)
{
    Step step;
    step.What = Kind::Fill;
    step.Rect = rect;
    step.Color = color;
    m_steps.append(step);
}

void PageDrawing::AddLine(const QLine &line, const QColor &color, int width)
{
    Step step;
    step.What = Kind::Line;
    step.Segment = line;
    step.Width = width;
    step.Color = color;
    m_steps.append(step);
}

void PageDrawing::AddText(const QPoint &baseline, const QString &text, const QFont &font,
                          const QColor &color, const std::optional<QRect> &clip)
{
    Step step;
    step.What = Kind::Text;
    step.Baseline = baseline;
    step.Text = text;
    step.Font = font;
    step.Color = color;
    if (clip) {
        step.Rect = *clip;
        step.Clipped = true;
    }
    m_steps.append(step);
}

void PageDrawing::Replay(QPainter &painter) const
{
    // The outer save and restore undo the hints, pens, fonts and clips set here, which leaves the
    // caller's painter as it was.
    painter.save();
    // These are the same settings PageCanvas uses, so a replay renders the way the page image
    // does.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setBackgroundMode(Qt::TransparentMode);
    for (const Step &step : m_steps) {
        switch (step.What) {
        case Kind::Fill:
            painter.fillRect(step.Rect, step.Color);
            break;
        case Kind::Line:
            // Flat caps stop a line at its end points, as it ends on the page image.
            painter.setPen(QPen(step.Color, step.Width, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(step.Segment);
            break;
        case Kind::Text:
            // Each clipped text saves and restores on its own, so its clip never cuts the steps
            // that follow it.
            if (step.Clipped) {
                painter.save();
                painter.setClipRect(step.Rect);
            }
            painter.setFont(step.Font);
            painter.setPen(step.Color);
            // The recorded point is the left end of the baseline, which is where
            // QPainter::drawText at a point places the text.
            painter.drawText(step.Baseline, step.Text);
            if (step.Clipped)
                painter.restore();
            break;
        }
    }
    painter.restore();
}
