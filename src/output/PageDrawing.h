#pragma once

#include <QColor>
#include <QFont>
#include <QLine>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

class QPainter;

// The operations a page layout made, in page coordinates. The page is laid out once; the page
// image is one rendering of it, and a printer gets another at its own resolution.
class PageDrawing
{
public:
    PageDrawing() = default;
    explicit PageDrawing(QSize pageSize)
        : m_size(pageSize)
    { }

    QSize PageSize() const { return m_size; }
    bool isEmpty() const { return m_steps.isEmpty(); }

    void AddFill(const QRect &rect, const QColor &color);
    void AddLine(const QLine &line, const QColor &color, int width);
    // baseline: the left end of the text's baseline.
    void AddText(const QPoint &baseline, const QString &text, const QFont &font,
                 const QColor &color, const std::optional<QRect> &clip);

    // Draws the steps in page coordinates; the painter's transform places them on its device.
    // The page's white background is left to the device.
    void Replay(QPainter &painter) const;

private:
    enum class Kind { Fill, Line, Text };
    struct Step
    {
        Kind What = Kind::Fill;
        QRect Rect; // fill, or the text's clip
        bool Clipped = false;
        QLine Segment;
        int Width = 0;
        QPoint Baseline;
        QString Text;
        QFont Font;
        QColor Color;
    };

    QSize m_size;
    QList<Step> m_steps;
};
