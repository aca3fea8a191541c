#pragma once

#include "output/PageDrawing.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QRect>
#include <QString>

#include <map>
#include <optional>
#include <utility>

// One text as a page drew it, for checks that pixels cannot make.
struct PageText
{
    int X = 0; // left of the text
    int Y = 0; // top of the text's line
    QString Text;
    int CellHeight = 0;
    bool Bold = false;
    QColor Color;
    int Width = 0; // measured in the font it was drawn with
    std::optional<QRect> Clip; // the rectangle the text was cut to, if any
};

// The drawing operations of the printed pages, on a page image, in the pages' own conventions:
// - a rectangle (left, top, right, bottom) covers left..right - 1 and top..bottom - 1;
// - lines are #666666 and 2 pixels wide: a line at y covers the rows y - 1 and y (at x the
//   columns x - 1 and x), from its start point up to but not including its end point;
// - text stands on one line with its top left corner at the point given, without background.
class PageCanvas
{
public:
    static constexpr QRgb LineColor = 0x666666;
    static constexpr int LineWidth = 2;

    explicit PageCanvas(QImage &page);
    PageCanvas(const PageCanvas &) = delete;
    PageCanvas &operator=(const PageCanvas &) = delete;

    int Width() const { return m_page.width(); }
    int Height() const { return m_page.height(); }

    // Tahoma whose line (ascent plus descent, internal leading included) is cellHeight pixels
    // high.
    void SetFont(int cellHeight, bool bold = false);
    QFont Font() const { return face().font; }
    void SetTextColor(const QColor &color) { m_textColor = color; }

    void FillRect(int left, int top, int right, int bottom, const QColor &color);
    // Horizontal and vertical lines are exact rectangles; others are drawn as a 2-pixel line.
    void Line(int x1, int y1, int x2, int y2);

    int TextWidth(const QString &text) const;
    void TextOut(int x, int y, const QString &text);
    // The text on one line at the top of the rectangle, at its left or right side (its end at
    // right), cut to the rectangle. Every character is shown as it is, "&" too.
    void TextRect(int left, int top, int right, int bottom, const QString &text,
                  Qt::AlignmentFlag align = Qt::AlignLeft);

    // Every text drawn so far, in order.
    const QList<PageText> &Texts() const { return m_texts; }
    // Everything drawn so far, to be drawn again elsewhere.
    const PageDrawing &Drawing() const { return m_drawing; }

private:
    // A text laid out once: its glyphs with their positions, and its width. A page repeats most
    // of its texts (weekdays, shift times, hours), and laying out is most of a text's cost.
    struct ShapedText
    {
        QList<QGlyphRun> runs; // positions relative to the layout's top left
        qreal baseline = 0; // of the runs, from the layout's top
        int width = 0;
    };
    struct Face
    {
        QFont font;
        QFontMetrics metrics; // for widths
        int ascent; // of the font's cell: from the top of the line to the baseline
        QHash<QString, ShapedText> shaped;
    };
    const Face &face() const;
    const ShapedText &shaped(const QString &text) const;
    void drawText(int x, int y, const QString &text, const std::optional<QRect> &clip);

    QImage &m_page;
    QPainter m_painter;
    mutable std::map<std::pair<int, bool>, Face> m_faces;
    std::pair<int, bool> m_font { 0, false };
    QColor m_textColor = Qt::black;
    QList<PageText> m_texts;
    PageDrawing m_drawing;
};
