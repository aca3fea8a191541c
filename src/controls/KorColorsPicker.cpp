/*
 * Draws its own swatch grid directly instead of using child widgets, keeping the colour box's look
 * and 21-pixel layout. The hover index FHot and the pressed index FPressed come from hit-testing
 * the swatch rectangles, and a release over the same swatch that was pressed picks it. An
 * application-wide event filter watches every mouse press and key while the palette is visible,
 * emptying PickColor and hiding it. hideEvent resets hover and press state on every hide.
 */
#include "controls/KorColorsPicker.h"

#include "controls/ControlFonts.h"
#include "controls/KorColorsBox.h"
#include "data/ColorText.h"
#include "data/VistaPaint.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

TKorColorsPicker::TKorColorsPicker(QWidget *parent)
    : QWidget(parent)
    , FCaption(QStringLiteral("Farbe wählen"))
{
    setFont(ControlFonts::Tahoma(8));
    // Mouse tracking lets mouseMoveEvent update the hot swatch without a button held down.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    AdjustSize();
    hide();
    // Filtering at application level sees presses and keys meant for other widgets; the destructor
    // removes the filter again.
    qApp->installEventFilter(this);
}

TKorColorsPicker::~TKorColorsPicker()
{
    qApp->removeEventFilter(this);
}

void TKorColorsPicker::setCPColors(const QStringList &colors)
{
    FColors = colors;
    // The old hot index may point past the new list, so it is cleared.
    FHot = -1;
    AdjustSize();
    update();
}

void TKorColorsPicker::setCPColumns(int columns)
{
    if (columns < 1)
        return;
    FColumns = columns;
    AdjustSize();
    update();
}

void TKorColorsPicker::setCaption(const QString &caption)
{
    FCaption = caption;
    update();
}

void TKorColorsPicker::Popup()
{
    FSwallowKey = false;
    show();
    raise();
}

int TKorColorsPicker::ShownCount() const
{
    return int(qMin<qsizetype>(FColors.size(), MaxColors));
}

QRect TKorColorsPicker::SwatchRect(int k) const
{
    // Example: with 5 columns, swatch 7 sits in column 2, row 1, at (45, 41).
    return QRect(3 + 21 * (k % FColumns), 20 + 21 * (k / FColumns), 20, 20);
}

int TKorColorsPicker::SwatchAt(const QPoint &pos) const
{
    for (int k = 0; k < ShownCount(); ++k) {
        if (SwatchRect(k).contains(pos))
            return k;
    }
    return -1;
}

QColor TKorColorsPicker::FrameColor()
{
    return TKorColorsBox::FrameColor();
}

QColor TKorColorsPicker::SwatchFrameColor(bool hot)
{
    return hot ? TKorColorsItem::FrameHover() : TKorColorsItem::FrameNormal();
}

void TKorColorsPicker::AdjustSize()
{
    const int count = ShownCount();
    // With no colours the height is 20 + 3, which leaves only the caption bar.
    const int bottom = count > 0 ? SwatchRect(count - 1).bottom() + 1 : 20;
    setFixedSize(FColumns * 21 + 5, bottom + 3);
}

void TKorColorsPicker::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The same look as the fixed colour box.
    painter.fillRect(rect(), TKorColorsBox::BackColor());
    painter.setPen(FrameColor());
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    const QRect bar(QPoint(2, 2), QPoint(width() - 3, 17));
    VistaPaint::VerticalGradient(painter, bar, TKorColorsBox::CaptionTop(),
                                 TKorColorsBox::CaptionBottom());
    painter.setFont(font());
    painter.setPen(Qt::black);
    painter.drawText(bar, Qt::AlignCenter | Qt::TextSingleLine, FCaption);

    for (int k = 0; k < ShownCount(); ++k) {
        const QRect r = SwatchRect(k);
        // A text that is no colour leaves its swatch white rather than hiding the others.
        const TColor color = StringToColor(FColors.at(k)).value_or(0x00FFFFFF);
        painter.fillRect(r, ColorToQColor(color));
        painter.setPen(SwatchFrameColor(k == FHot));
        painter.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

void TKorColorsPicker::mouseMoveEvent(QMouseEvent *event)
{
    const int hot = SwatchAt(event->position().toPoint());
    if (hot != FHot) {
        FHot = hot;
        update();
    }
}

void TKorColorsPicker::mousePressEvent(QMouseEvent *event)
{
    FPressed = SwatchAt(event->position().toPoint());
}

void TKorColorsPicker::mouseReleaseEvent(QMouseEvent *event)
{
    const int k = SwatchAt(event->position().toPoint());
    // The same swatch must be under both press and release, so dragging from one swatch to another
    // picks nothing. Any release hides the palette, and OnChange fires only after hiding.
    const bool picked = k >= 0 && k == FPressed;
    FPressed = -1;
    if (picked)
        FPickColor = FColors.at(k);
    hide();
    if (picked)
        Q_EMIT OnChange();
}

void TKorColorsPicker::leaveEvent(QEvent *event)
{
    FHot = -1;
    update();
    QWidget::leaveEvent(event);
}

void TKorColorsPicker::hideEvent(QHideEvent *event)
{
    FHot = -1;
    FPressed = -1;
    QWidget::hideEvent(event);
}

void TKorColorsPicker::Dismiss()
{
    FPickColor.clear();
    hide();
}

bool TKorColorsPicker::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (isVisible()) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            // The press position is mapped from global coordinates because the event may belong to
            // any widget; a press inside the palette is left to its own handlers.
            if (!rect().contains(mapFromGlobal(mouse->globalPosition().toPoint())))
                Dismiss();
        }
        break;
    case QEvent::ShortcutOverride:
        // Claim the key so that no shortcut fires; the key press that follows closes us.
        if (isVisible()) {
            Dismiss();
            // FSwallowKey covers the key press that arrives after the palette is already hidden,
            // which the isVisible test alone would let through.
            FSwallowKey = true;
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (isVisible() || FSwallowKey) {
            Dismiss();
            FSwallowKey = false;
            return true;
        }
        break;
    case QEvent::KeyRelease:
        // Release clears the flag so a later key press is handled normally.
        FSwallowKey = false;
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
