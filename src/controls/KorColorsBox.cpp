/*
 * Builds a palette widget from colour texts. Each readable text becomes a child swatch widget
 * placed on a 21-pixel grid below a gradient caption bar, and the box resizes to fit. Swatches
 * track hover for their frame colour and report a click only when both press and release use the
 * left button and the release lands inside the swatch. A swatch click copies its text into
 * PickColor and emits OnChange, and any change of colours or columns rebuilds all swatches.
 */
#include "controls/KorColorsBox.h"

#include "controls/ControlFonts.h"
#include "data/ColorText.h"
#include "data/VistaPaint.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int SwatchSize = 20;
constexpr int SwatchPitch = 21;
constexpr int SwatchLeft = 3;
constexpr int SwatchTop = 20;

} // namespace

TKorColorsItem::TKorColorsItem(QWidget *parent)
    : QWidget(parent)
{
    resize(SwatchSize, SwatchSize);
}

void TKorColorsItem::setColorText(const QString &text)
{
    FColorText = text;
    // Unreadable text falls back to white instead of keeping the previous colour.
    FColor = StringToColor(text).value_or(0x00FFFFFF);
    update();
}

void TKorColorsItem::setEntered(bool entered)
{
    if (FEnter == entered)
        return;
    FEnter = entered;
    update();
}

void TKorColorsItem::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), ColorToQColor(FColor));
    p.setPen(FEnter ? FrameHover() : FrameNormal());
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TKorColorsItem::enterEvent(QEnterEvent *event)
{
    setEntered(true);
    QWidget::enterEvent(event);
}

void TKorColorsItem::leaveEvent(QEvent *event)
{
    setEntered(false);
    QWidget::leaveEvent(event);
}

void TKorColorsItem::mousePressEvent(QMouseEvent *event)
{
    FDown = event->button() == Qt::LeftButton;
    event->accept();
}

void TKorColorsItem::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = FDown && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    FDown = false;
    event->accept();
    if (click)
        Q_EMIT OnClick();
}

TKorColorsBox::TKorColorsBox(QWidget *parent)
    : QWidget(parent)
{
    setFont(ControlFonts::Tahoma(8));
    Build();
}

void TKorColorsBox::setCBColors(const QStringList &colors)
{
    FColors = colors;
    Build();
}

void TKorColorsBox::setCBColumns(int columns)
{
    if (columns < 1)
        return;
    FColumns = columns;
    Build();
}

void TKorColorsBox::setCaption(const QString &caption)
{
    FCaption = caption;
    update();
}

void TKorColorsBox::Build()
{
    // Rebuilding deletes every old swatch, so pointers taken from an earlier Items() call are no
    // longer valid.
    qDeleteAll(FItems);
    FItems.clear();
    for (const QString &text : std::as_const(FColors)) {
        if (FItems.size() == MaxColors)
            break;
        if (!StringToColor(text))
            continue;
        auto *item = new TKorColorsItem(this);
        // The index counts only accepted swatches, so skipped texts leave no gap: with 5 columns,
        // the sixth readable colour goes to column 0, row 1, at (3, 41).
        const int k = int(FItems.size());
        item->move(SwatchLeft + SwatchPitch * (k % FColumns),
                   SwatchTop + SwatchPitch * (k / FColumns));
        item->setColorText(text);
        connect(item, &TKorColorsItem::OnClick, this, [this, item] {
            FPickColor = item->ColorText();
            Q_EMIT OnChange();
        });
        item->show();
        FItems.append(item);
    }
    // Example: 7 swatches in 5 columns end with the last swatch at y 41 to 60, so bottom is 61;
    // the box becomes 5 * 21 + 5 = 110 wide and 64 high.
    const int bottom = FItems.isEmpty() ? SwatchTop : FItems.last()->geometry().bottom() + 1;
    setFixedSize(FColumns * SwatchPitch + 5, bottom + 3);
    update();
}

void TKorColorsBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), BackColor());
    p.setPen(FrameColor());
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    // The caption bar sits inside the one-pixel frame from y 2 to 17, above the swatches that
    // start at y 20.
    const QRect bar(QPoint(2, 2), QPoint(width() - 3, 17));
    VistaPaint::VerticalGradient(p, bar, CaptionTop(), CaptionBottom());
    p.setFont(font());
    p.setPen(Qt::black);
    p.drawText(bar, Qt::AlignCenter | Qt::TextSingleLine, FCaption);
}
