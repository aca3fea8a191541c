/*
 * Paints a gradient bar with optional border lines, icon, caption and clock text, and can size
 * itself to that content. Setters that change what gets measured call Changed; the others only
 * repaint. Changed works out AutoSizeExtent and sets a fixed width and/or height according to
 * Align. The clock setters go through ClockFlagsChanged, which starts or stops a one-second timer,
 * and TimerTick calls Changed only when the time text or date differs from the last one recorded.
 * paintEvent takes its colours from GradStartColor, GradEndColor and GradLineColor, so a preset
 * style overrides the three colour properties.
 */
#include "controls/VistaGradPanel.h"

#include "controls/ControlFonts.h"
#include "controls/Gradient.h"
#include "data/Clock.h"
#include "data/GermanFormats.h"
#include "data/VistaPaint.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

using VistaPaint::Rgb;

namespace {

// One Presets row holds the gradient start, gradient end and border line colour, each passed to
// Rgb.
struct Preset
{
    quint32 start, end, line;
};

// In the order of TGradStyle up to gsDARKGRAY.
constexpr Preset Presets[] = {
    { 0xDCEAFF, 0xB1D3FF, 0x4B5E7C }, { 0xEFE8CC, 0xF6CE6E, 0x4B5E7C },
    { 0xDCEFDF, 0x9BD2A4, 0x4B5E7C }, { 0xFADEDE, 0xF5BCBC, 0x4B5E7C },
    { 0xE6E2DD, 0xCDC8BE, 0x4B5E7C }, { 0xEBECEE, 0xCBCDD3, 0x9FA9AF },
    { 0xD8E8EB, 0xADCAD3, 0x959796 }, { 0x6F9DD9, 0x3370C1, 0x4B5E7C },
    { 0xE69858, 0xD66920, 0x4B5E7C }, { 0x52A1BF, 0x206D9E, 0x4B5E7C },
    { 0x939496, 0x666666, 0x4B5E7C },
};

// True when the text has any non-whitespace character, so a clock text made only of blanks is not
// drawn.
bool HoldsMoreThanBlanks(const QString &text)
{
    return !text.trimmed().isEmpty();
}

} // namespace

TVistaGradPanel::TVistaGradPanel(QWidget *parent)
    : QWidget(parent)
    , m_startColor(Rgb(0xDCEAFF))
    , m_endColor(Rgb(0xB1D3FF))
    , m_lineColor(Rgb(0x4B5E7C))
    , m_timer(new QTimer(this))
{
    setFont(ControlFonts::Tahoma(9, true));
    // This starting size matches what sizeHint reports while AutoSize is off.
    resize(100, 18);
    // Mouse tracking makes mouseMoveEvent, and so OnMouseMove, fire without a pressed button.
    setMouseTracking(true);
    // The timer is only set up here and ClockFlagsChanged starts it; a one-second interval shows a
    // change of the time text within about a second.
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &TVistaGradPanel::TimerTick);
}

void TVistaGradPanel::setCaption(const QString &caption)
{
    m_caption = caption;
    Changed();
}

void TVistaGradPanel::setShowCaption(bool show)
{
    m_showCaption = show;
    Changed();
}

void TVistaGradPanel::setGradStyle(TGradStyle style)
{
    m_gradStyle = style;
    update();
}

void TVistaGradPanel::setGradOrientation(TGradOrientation orientation)
{
    m_gradOrientation = orientation;
    update();
}

void TVistaGradPanel::setOrientation(TOrientation orientation)
{
    m_orientation = orientation;
    update();
}

void TVistaGradPanel::setLeftLine(bool line)
{
    m_leftLine = line;
    update();
}

void TVistaGradPanel::setRightLine(bool line)
{
    m_rightLine = line;
    update();
}

void TVistaGradPanel::setTopLine(bool line)
{
    m_topLine = line;
    update();
}

void TVistaGradPanel::setButtomLine(bool line)
{
    m_bottomLine = line;
    update();
}

void TVistaGradPanel::setStartColor(const QColor &color)
{
    m_startColor = color;
    update();
}

void TVistaGradPanel::setEndColor(const QColor &color)
{
    m_endColor = color;
    update();
}

void TVistaGradPanel::setLineColor(const QColor &color)
{
    m_lineColor = color;
    update();
}

void TVistaGradPanel::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    // Turning AutoSize off lifts the minimum and maximum that Changed may have set, so the panel
    // can be resized freely again.
    if (!autoSize) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    Changed();
}

void TVistaGradPanel::setPicIdle(const QImage &picture)
{
    m_picIdle = TransparentIcon(picture);
    Changed();
}

void TVistaGradPanel::setShowDate(bool show)
{
    m_showDate = show;
    ClockFlagsChanged();
}

void TVistaGradPanel::setShowTime(bool show)
{
    m_showTime = show;
    ClockFlagsChanged();
}

void TVistaGradPanel::setShowKW(bool show)
{
    m_showKW = show;
    ClockFlagsChanged();
}

void TVistaGradPanel::setWordBreak(bool wordBreak)
{
    m_wordBreak = wordBreak;
    update();
}

void TVistaGradPanel::setAlign(TAlign align)
{
    m_align = align;
    // A new Align can free an axis that was fixed before, so the limits are cleared first and
    // Changed then fixes only the axes the new Align leaves to the panel.
    if (m_autoSize) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    Changed();
}

// gsDEFAULT has no Presets row and is tested first, while every other style indexes Presets
// directly, so the enum order and the table must stay in step.
QColor TVistaGradPanel::GradStartColor() const
{
    return m_gradStyle == gsDEFAULT ? m_startColor : Rgb(Presets[m_gradStyle].start);
}

QColor TVistaGradPanel::GradEndColor() const
{
    return m_gradStyle == gsDEFAULT ? m_endColor : Rgb(Presets[m_gradStyle].end);
}

QColor TVistaGradPanel::GradLineColor() const
{
    return m_gradStyle == gsDEFAULT ? m_lineColor : Rgb(Presets[m_gradStyle].line);
}

// Joins the enabled parts, each later part led by two spaces, and returns an empty string with
// every flag off; with only showKW and an IsoWeek of 10 the result is "  (10. KW)".
QString TVistaGradPanel::ClockText(bool showDate, bool showKW, bool showTime,
                                   const QDateTime &moment)
{
    QString text;
    if (showDate)
        text += GermanFormats::LongDateText(moment.date());
    if (showKW)
        text += QStringLiteral("  (") + QString::number(GermanFormats::IsoWeek(moment.date()))
            + QStringLiteral(". KW)");
    if (showTime)
        text += QStringLiteral("  ") + GermanFormats::TimeText(moment.time())
            + QStringLiteral(" Uhr");
    return text;
}

QString TVistaGradPanel::ClockText() const
{
    return ClockText(m_showDate, m_showKW, m_showTime, Clock::now());
}

bool TVistaGradPanel::ClockRunning() const
{
    return m_timer->isActive();
}

void TVistaGradPanel::ClockFlagsChanged()
{
    // With any flag on, the shown time text and date are recorded so the first tick finds no
    // change. The timer is started only if idle, which keeps a running timer's phase. With all
    // flags off the timer stops. Changed follows in both cases because the clock text width
    // changed.
    if (m_showDate || m_showTime || m_showKW) {
        const QDateTime now = Clock::now();
        m_oldTime = GermanFormats::TimeText(now.time());
        m_oldDate = now.date();
        if (!m_timer->isActive())
            m_timer->start();
    } else {
        m_timer->stop();
    }
    Changed();
}

void TVistaGradPanel::TimerTick()
{
    const QDateTime now = Clock::now();
    const QString time = GermanFormats::TimeText(now.time());
    // Most ticks end here; repainting and re-measuring happen only when the time text or the date
    // changed.
    if (time == m_oldTime && now.date() == m_oldDate)
        return;
    m_oldTime = time;
    m_oldDate = now.date();
    Changed();
}

// Width is the caption advance plus the clock advance, plus 10 without an icon or the icon width
// plus 16 with one. Height is the taller of font and icon, plus 4. Example: a 60 px caption, no
// clock, no icon and a 14 px font give 70 x 18.
QSize TVistaGradPanel::AutoSizeExtent() const
{
    const QFontMetrics metrics(font());
    int measured = m_showCaption ? metrics.horizontalAdvance(m_caption) : 0;
    if (m_showDate || m_showTime || m_showKW)
        measured += metrics.horizontalAdvance(ClockText());
    if (!m_picIdle.isNull())
        return QSize(measured + m_picIdle.width() + 16,
                     qMax(metrics.height(), m_picIdle.height()) + 4);
    return QSize(measured + 10, metrics.height() + 4);
}

void TVistaGradPanel::Changed()
{
    if (m_autoSize) {
        const QSize extent = AutoSizeExtent();
        // The height is left to the dock for alLeft, alRight and alClient, and the width for
        // alTop, alBottom and alClient; so alNone pins both axes and alClient neither.
        if (m_align != alLeft && m_align != alRight && m_align != alClient)
            setFixedHeight(extent.height());
        if (m_align != alTop && m_align != alBottom && m_align != alClient)
            setFixedWidth(extent.width());
    }
    // Called even without AutoSize so that a layout asks sizeHint again.
    updateGeometry();
    update();
}

QSize TVistaGradPanel::sizeHint() const
{
    return m_autoSize ? AutoSizeExtent() : QSize(100, 18);
}

void TVistaGradPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    const QColor start = GradStartColor();
    const QColor end = GradEndColor();
    // The reversed orientations swap start and end rather than mirroring the rectangle.
    switch (m_gradOrientation) {
    case goLeftToRigth:
        VistaPaint::HorizontalGradient(painter, rect(), start, end);
        break;
    case goRightToLeft:
        VistaPaint::HorizontalGradient(painter, rect(), end, start);
        break;
    case goTopToBottom:
        VistaPaint::VerticalGradient(painter, rect(), start, end);
        break;
    case goBottomToTop:
        VistaPaint::VerticalGradient(painter, rect(), end, start);
        break;
    }

    // Border lines use the last row and column, w - 1 and h - 1, so they stay inside the widget.
    painter.setPen(GradLineColor());
    if (m_leftLine)
        painter.drawLine(0, 0, 0, h - 1);
    if (m_rightLine)
        painter.drawLine(w - 1, 0, w - 1, h - 1);
    if (m_topLine)
        painter.drawLine(0, 0, w - 1, 0);
    if (m_bottomLine)
        painter.drawLine(0, h - 1, w - 1, h - 1);

    // The icon sits at x = 3, centred vertically; the caption's left edge and AutoSizeExtent both
    // leave room for it.
    if (!m_picIdle.isNull())
        painter.drawImage(3, (h - m_picIdle.height()) / 2, m_picIdle);

    painter.setFont(font());
    painter.setPen(Qt::black);
    const QFontMetrics metrics(font());
    if (m_showDate || m_showTime || m_showKW) {
        const QString clock = ClockText();
        if (HoldsMoreThanBlanks(clock)) {
            const int textWidth = metrics.horizontalAdvance(clock);
            // The clock is right-aligned 4 px from the edge and centred vertically, one pixel
            // high: with h = 18 and a 14 px font the top is 9 - 7 - 1 = 1.
            painter.drawText(QRect(w - textWidth - 4, h / 2 - metrics.height() / 2 - 1, textWidth,
                                   metrics.height()),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, clock);
        }
    }
    if (m_showCaption) {
        // With a 16 px icon the caption starts at x = 22, leaving a gap after the icon drawn at x
        // = 3.
        const int left = m_picIdle.isNull() ? 4 : m_picIdle.width() + 6;
        int flags = Qt::AlignTop | (m_wordBreak ? Qt::TextWordWrap : Qt::TextSingleLine);
        if (m_orientation == oCenter)
            flags |= Qt::AlignHCenter;
        else if (m_orientation == oRight)
            flags |= Qt::AlignRight;
        else
            flags |= Qt::AlignLeft;
        // A QRect built from two corners includes both, so the text area keeps 2 px at top and
        // bottom and 4 px at the right; for 100 x 18 without an icon it spans x 4..95 and y 2..15.
        painter.drawText(QRect(QPoint(left, 2), QPoint(w - 4 - 1, h - 2 - 1)), flags, m_caption);
    }
}

void TVistaGradPanel::changeEvent(QEvent *event)
{
    // A new font changes every text measurement, so AutoSize has to re-measure.
    if (event->type() == QEvent::FontChange)
        Changed();
    QWidget::changeEvent(event);
}

void TVistaGradPanel::mousePressEvent(QMouseEvent *event)
{
    Q_EMIT OnMouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void TVistaGradPanel::mouseReleaseEvent(QMouseEvent *event)
{
    Q_EMIT OnMouseUp(event->button(), event->modifiers(), event->position().toPoint());
    // OnClick comes after OnMouseUp, and only for the left button released inside the panel.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT OnClick();
}

void TVistaGradPanel::mouseMoveEvent(QMouseEvent *event)
{
    Q_EMIT OnMouseMove(event->modifiers(), event->position().toPoint());
}
