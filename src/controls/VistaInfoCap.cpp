/*
 * Draws a dialog header from a vertical gradient, or two stacked gradients in QuadMode. On top go
 * optional border lines, an optional information symbol, and a bold title above a wrapped body
 * text. All colours come from the Styles row chosen by the style, and the setters only store and
 * repaint. The size hint is constant and mouse events are forwarded as signals.
 */
#include "controls/VistaInfoCap.h"

#include "controls/ControlFonts.h"
#include "data/VistaPaint.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

using VistaPaint::Rgb;

namespace {

// Per style: a plain gradient pair, upper and lower pairs for QuadMode, then border and text
// colour.
struct StyleColors
{
    quint32 plainStart, plainEnd, quadUpperStart, quadUpperEnd, quadLowerStart, quadLowerEnd, line,
        text;
};

// In the order of TInfoStyle.
constexpr StyleColors Styles[] = {
    { 0xDCEAFF, 0xB1D3FF, 0xDFEDFF, 0xCAE1FF, 0xADD1FF, 0xBAD7FF, 0x6593CF, 0x00156E },
    { 0xEEEEEE, 0xDCDCDC, 0xF3F3F3, 0xEBEBEB, 0xDDDDDD, 0xCDCDCD, 0x979797, 0x242021 },
    { 0xE9ECEE, 0xC5CDD2, 0xF0F2F4, 0xE7EAED, 0xDADEE2, 0xC8CFD5, 0x9AA7B2, 0x000002 },
};

// A title or text of only whitespace counts as absent, so no space is reserved for it.
bool HoldsMoreThanBlanks(const QString &text)
{
    return !text.trimmed().isEmpty();
}

} // namespace

TVistaInfoCap::TVistaInfoCap(QWidget *parent)
    : QWidget(parent)
{
    setFont(ControlFonts::Tahoma(9));
    setMouseTracking(true);
    resize(100, 28);
}

void TVistaInfoCap::setTitle(const QString &title)
{
    m_title = title;
    update();
}

void TVistaInfoCap::setText(const QString &text)
{
    m_text = text;
    update();
}

void TVistaInfoCap::setStyle(TInfoStyle style)
{
    m_style = style;
    update();
}

void TVistaInfoCap::setQuadMode(bool quadMode)
{
    m_quadMode = quadMode;
    update();
}

void TVistaInfoCap::setShowSymbol(bool show)
{
    m_showSymbol = show;
    update();
}

void TVistaInfoCap::setLeftLine(bool line)
{
    m_leftLine = line;
    update();
}

void TVistaInfoCap::setRightLine(bool line)
{
    m_rightLine = line;
    update();
}

void TVistaInfoCap::setTopLine(bool line)
{
    m_topLine = line;
    update();
}

void TVistaInfoCap::setButtomLine(bool line)
{
    m_bottomLine = line;
    update();
}

QImage TVistaInfoCap::InfoSymbol()
{
    // As a static local, the symbol is painted once on the first call and that same image is
    // returned afterwards.
    static const QImage symbol = [] {
        QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QRadialGradient disc(QPointF(12, 10), 20);
        disc.setColorAt(0, Rgb(0x6FA8F0));
        disc.setColorAt(1, Rgb(0x1B5FC1));
        painter.setPen(QPen(Rgb(0x17489A), 1));
        painter.setBrush(disc);
        painter.drawEllipse(QRectF(1.5, 1.5, 29, 29));
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QRectF(13.5, 6.5, 5, 5));
        QPainterPath stem;
        stem.addRoundedRect(QRectF(13.5, 13.5, 5, 13), 1.5, 1.5);
        painter.drawPath(stem);
        return image;
    }();
    return symbol;
}

QSize TVistaInfoCap::sizeHint() const
{
    return QSize(100, 28);
}

void TVistaInfoCap::paintEvent(QPaintEvent *)
{
    // Styles is indexed by the enum, so TInfoStyle and the table must keep the same order and
    // length.
    const StyleColors &colors = Styles[m_style];
    QPainter painter(this);
    const int w = width();
    const int h = height();
    // QuadMode splits the height into an upper third and the rest: for h = 28 the bands cover rows
    // 0..8 and 9..27.
    if (m_quadMode) {
        VistaPaint::VerticalGradient(painter, QRect(0, 0, w, h / 3), Rgb(colors.quadUpperStart),
                                     Rgb(colors.quadUpperEnd));
        VistaPaint::VerticalGradient(painter, QRect(0, h / 3, w, h - h / 3),
                                     Rgb(colors.quadLowerStart), Rgb(colors.quadLowerEnd));
    } else {
        VistaPaint::VerticalGradient(painter, rect(), Rgb(colors.plainStart), Rgb(colors.plainEnd));
    }

    painter.setPen(Rgb(colors.line));
    if (m_leftLine)
        painter.drawLine(0, 0, 0, h - 1);
    if (m_rightLine)
        painter.drawLine(w - 1, 0, w - 1, h - 1);
    if (m_topLine)
        painter.drawLine(0, 0, w - 1, 0);
    if (m_bottomLine)
        painter.drawLine(0, h - 1, w - 1, h - 1);

    // Left edge of title and body: 6 px without the symbol, or the symbol width plus 12 with it,
    // which is 44 for the 32 px symbol.
    int column = 6;
    if (m_showSymbol) {
        const QImage symbol = InfoSymbol();
        painter.drawImage(6, 6, symbol);
        column = symbol.width() + 12;
    }

    painter.setPen(Rgb(colors.text));
    int textTop = 6;
    // A present title pushes the body down to titleHeight + 12; without a title the body starts at
    // y = 6.
    if (HoldsMoreThanBlanks(m_title)) {
        QFont titleFont = font();
        titleFont.setBold(true);
        const int titleHeight = QFontMetrics(titleFont).height();
        painter.setFont(titleFont);
        painter.drawText(QRect(QPoint(column, 6), QPoint(w - 6 - 1, titleHeight + 12 - 1)),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_title);
        textTop = titleHeight + 12;
    }
    if (HoldsMoreThanBlanks(m_text)) {
        QFont textFont = font();
        // The body is always regular weight, even when the widget font is bold.
        textFont.setBold(false);
        painter.setFont(textFont);
        // The body area ends 6 px before the right and bottom edges, and the text wraps inside it.
        painter.drawText(QRect(QPoint(column, textTop), QPoint(w - 6 - 1, h - 6 - 1)),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_text);
    }
}

void TVistaInfoCap::mousePressEvent(QMouseEvent *event)
{
    Q_EMIT OnMouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void TVistaInfoCap::mouseReleaseEvent(QMouseEvent *event)
{
    Q_EMIT OnMouseUp(event->button(), event->modifiers(), event->position().toPoint());
    // OnClick comes after OnMouseUp, and only for a left release inside the widget.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT OnClick();
}

void TVistaInfoCap::mouseMoveEvent(QMouseEvent *event)
{
    Q_EMIT OnMouseMove(event->modifiers(), event->position().toPoint());
}
