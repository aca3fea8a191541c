/*
 * Draws the printed pages onto a page image and records every operation twice: as a PageText for
 * checks, and as a PageDrawing step for replay on another device. Fonts are kept per pair of cell
 * height and bold in m_faces, and m_font selects one of them. Each face caches the texts it has
 * shaped, so measuring a text and drawing it lay it out only once. Rectangles and horizontal or
 * vertical lines become fills, and texts go through drawText.
 */
#include "output/PageCanvas.h"

#include "data/FontFaces.h"

#include <QPen>
#include <QTextLayout>

#include <algorithm>

PageCanvas::PageCanvas(QImage &page)
    : m_page(page)
    , m_painter(&page)
    , m_drawing(page.size())
{
    // Antialiasing is off so fills and lines cover whole pixels, while text stays smoothed; the
    // transparent mode gives text no background.
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
    m_painter.setBackgroundMode(Qt::TransparentMode);
    // face() looks the current font up with at(), which throws for a missing key, so a face must
    // exist before any text is measured or drawn.
    SetFont(42);
}

void PageCanvas::SetFont(int cellHeight, bool bold)
{
    m_font = { cellHeight, bold };
    // A face is created only once per cell height and weight, so its cached shapes survive
    // switching between fonts.
    if (m_faces.find(m_font) == m_faces.end()) {
        const QFont font = FontFaces::TahomaWithCellHeight(cellHeight, bold);
        m_faces.emplace(
            m_font,
            Face {
                font, QFontMetrics(font, &m_page), FontFaces::FontCellMetrics(font).Ascent, {} });
    }
    m_painter.setFont(face().font);
}

const PageCanvas::Face &PageCanvas::face() const
{
    return m_faces.at(m_font);
}

void PageCanvas::FillRect(int left, int top, int right, int bottom, const QColor &color)
{
    // An empty or inverted rectangle is neither drawn nor recorded.
    if (right <= left || bottom <= top)
        return;
    const QRect rect(left, top, right - left, bottom - top);
    m_painter.fillRect(rect, color);
    m_drawing.AddFill(rect, color);
}

void PageCanvas::Line(int x1, int y1, int x2, int y2)
{
    const QColor color = QColor::fromRgb(LineColor);
    if (y1 == y2) {
        // From x1 towards x2, x2 itself left out.
        const int from = x1 <= x2 ? x1 : x2 + 1;
        const int to = x1 <= x2 ? x2 : x1 + 1;
        FillRect(from, y1 - LineWidth / 2, to, y1 + LineWidth / 2, color);
    } else if (x1 == x2) {
        const int from = y1 <= y2 ? y1 : y2 + 1;
        const int to = y1 <= y2 ? y2 : y1 + 1;
        FillRect(x1 - LineWidth / 2, from, x1 + LineWidth / 2, to, color);
    } else {
        m_painter.save();
        m_painter.setPen(QPen(color, LineWidth, Qt::SolidLine, Qt::FlatCap));
        m_painter.drawLine(x1, y1, x2, y2);
        m_painter.restore();
        // Only slanted lines are recorded as lines; horizontal and vertical ones reach the drawing
        // as fills through FillRect.
        m_drawing.AddLine(QLine(x1, y1, x2, y2), color, LineWidth);
    }
}

namespace {

// Texts that the layout would read differently from a drawing at a point: line breaks, tabs and
// other control characters. They are drawn as they come.
bool LaysOutAsDrawn(const QString &text)
{
    return std::none_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    });
}

} // namespace

const PageCanvas::ShapedText &PageCanvas::shaped(const QString &text) const
{
    // m_faces is mutable, which lets this const method fill a face's cache.
    Face &f = m_faces.at(m_font);
    auto found = f.shaped.constFind(text);
    if (found != f.shaped.constEnd())
        return *found;
    ShapedText result;
    // The width always comes from the metrics, including for texts that are drawn without glyph
    // runs.
    result.width = f.metrics.horizontalAdvance(text);
    if (LaysOutAsDrawn(text)) {
        QTextLayout layout(text, f.font, &m_page);
        QTextOption option;
        // Without wrapping the text stays on one line, however long it is.
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        // Without a valid line the runs stay empty, and drawText then falls back to drawing at a
        // point.
        if (line.isValid()) {
            result.runs = layout.glyphRuns();
            result.baseline = line.ascent();
        }
    }
    return *f.shaped.insert(text, result);
}

int PageCanvas::TextWidth(const QString &text) const
{
    return shaped(text).width;
}

void PageCanvas::TextOut(int x, int y, const QString &text)
{
    drawText(x, y, text, std::nullopt);
}

void PageCanvas::TextRect(int left, int top, int right, int bottom, const QString &text,
                          Qt::AlignmentFlag align)
{
    // Right alignment puts the text's end at right; a text wider than the rectangle then starts
    // left of left and is cut by the clip.
    const int x = align == Qt::AlignRight ? right - TextWidth(text) : left;
    // Negative sizes become zero, so an inverted rectangle gives an empty clip and nothing is
    // drawn.
    drawText(x, top, text, QRect(left, top, std::max(0, right - left), std::max(0, bottom - top)));
}

void PageCanvas::drawText(int x, int y, const QString &text, const std::optional<QRect> &clip)
{
    const Face &f = face();
    const ShapedText &laidOut = shaped(text);
    // The record is added before the empty checks, so Texts() also lists empty texts and texts
    // that are cut away entirely.
    m_texts.append(
        PageText { x, y, text, m_font.first, m_font.second, m_textColor, laidOut.width, clip });
    if (text.isEmpty() || (clip && clip->isEmpty()))
        return;
    if (clip) {
        m_painter.save();
        m_painter.setClipRect(*clip);
    }
    m_painter.setPen(m_textColor);
    if (!laidOut.runs.isEmpty()) {
        // The runs' baseline lands on the cell's, so the glyphs stand where drawText puts them.
        const QPointF origin(x, y + f.ascent - laidOut.baseline);
        for (const QGlyphRun &run : laidOut.runs)
            m_painter.drawGlyphRun(origin, run);
    } else {
        // QPainter::drawText at a point never treats "&" as a mnemonic.
        m_painter.drawText(QPoint(x, y + f.ascent), text);
    }
    // The drawing keeps the text and its font rather than the glyph runs, so a replay lays the
    // text out again on its own device.
    m_drawing.AddText(QPoint(x, y + f.ascent), text, f.font, m_textColor, clip);
    if (clip)
        m_painter.restore();
}
