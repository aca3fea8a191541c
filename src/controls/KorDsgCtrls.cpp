/*
 * Two flat editors, a combo box and a line edit, each drawn with a one-pixel border in a chosen
 * colour. FlatBackground supplies their background: light grey when disabled, the focus colour
 * when the option is on and the widget has focus, and white otherwise. The combo box paints itself
 * entirely, while the line edit keeps its background in its palette and only adds the border. The
 * line edit can own a caption QLabel, created on first request as a sibling, that follows its
 * position, parent, visibility and enabled state.
 */
#include "controls/KorDsgCtrls.h"

#include "controls/ControlFonts.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QStyleOptionComboBox>

namespace {

QColor FlatBackground(const QWidget *w, bool focusColour, const QColor &focus)
{
    if (!w->isEnabled())
        return QColor(0xF4, 0xF4, 0xF4);
    return (focusColour && w->hasFocus()) ? focus : QColor(0xFF, 0xFF, 0xFF);
}

} // namespace

TKorDsgComboBox::TKorDsgComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setFont(ControlFonts::Tahoma(8));
    resize(145, 21);
}

void TKorDsgComboBox::setBorderColor(const QColor &color)
{
    FBorderColor = color;
    update();
}

void TKorDsgComboBox::setFocusColor(const QColor &color)
{
    FFocusColor = color;
    update();
}

void TKorDsgComboBox::setShowFocusColor(bool show)
{
    FShowFocusColor = show;
    update();
}

QColor TKorDsgComboBox::BackgroundColor() const
{
    return FlatBackground(this, FShowFocusColor, FFocusColor);
}

void TKorDsgComboBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor back = BackgroundColor();
    p.fillRect(rect(), back);
    if (lineEdit()) {
        // An editable combo's line edit paints its own Base background, so its palette is matched
        // to the computed colour; the comparison avoids setting the palette on every paint once it
        // already matches.
        QPalette pal = lineEdit()->palette();
        if (pal.color(QPalette::Base) != back) {
            pal.setColor(QPalette::Base, back);
            lineEdit()->setPalette(pal);
        }
    }
    const int arrowWidth = 16;
    const QRect arrowRect(width() - arrowWidth - 1, 1, arrowWidth, height() - 2);
    const QColor arrowColor = isEnabled() ? QColor(0x13, 0x2C, 0x51) : QColor(0x80, 0x80, 0x80);
    const QPoint c = arrowRect.center();
    // A small downward triangle centred in the 16-pixel strip at the right; antialiasing is
    // switched on for this polygon only.
    const QPoint arrow[]
        = { { c.x() - 3, c.y() - 1 }, { c.x() + 4, c.y() - 1 }, { c.x(), c.y() + 3 } };
    p.setPen(Qt::NoPen);
    p.setBrush(arrowColor);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawPolygon(arrow, 3);
    p.setRenderHint(QPainter::Antialiasing, false);
    // Without a line edit, the current text is drawn here, elided to fit left of the arrow.
    if (!lineEdit()) {
        p.setFont(font());
        p.setPen(isEnabled() ? QColor(0, 0, 0) : QColor(0x80, 0x80, 0x80));
        const QRect textRect(4, 0, arrowRect.left() - 6, height());
        p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   fontMetrics().elidedText(currentText(), Qt::ElideRight, textRect.width()));
    }
    p.setPen(FBorderColor);
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, width() - 1, height() - 1);
}

void TKorDsgComboBox::focusInEvent(QFocusEvent *event)
{
    QComboBox::focusInEvent(event);
    update();
}

void TKorDsgComboBox::focusOutEvent(QFocusEvent *event)
{
    QComboBox::focusOutEvent(event);
    update();
}

TKorDsgLabeledEdit::TKorDsgLabeledEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setFont(ControlFonts::Tahoma(8));
    setFrame(false);
    setTextMargins(3, 1, 3, 1);
    resize(121, 21);
    ApplyBackground();
}

TKorDsgLabeledEdit::~TKorDsgLabeledEdit()
{
    // The label's parent is the edit's parent, not the edit itself, so it is not a child that goes
    // with the edit; the destructor deletes it explicitly.
    delete FEditLabel.data();
}

void TKorDsgLabeledEdit::setBorderColor(const QColor &color)
{
    FBorderColor = color;
    update();
}

void TKorDsgLabeledEdit::setFocusColor(const QColor &color)
{
    FFocusColor = color;
    ApplyBackground();
}

void TKorDsgLabeledEdit::setShowFocusColor(bool show)
{
    FShowFocusColor = show;
    ApplyBackground();
}

void TKorDsgLabeledEdit::setAlignment(TDsgAlignment alignment)
{
    FAlignment = alignment;
    const Qt::Alignment h = alignment == daCenter ? Qt::AlignHCenter
        : alignment == daRight                    ? Qt::AlignRight
                                                  : Qt::AlignLeft;
    QLineEdit::setAlignment(h | Qt::AlignVCenter);
}

QLabel *TKorDsgLabeledEdit::EditLabel()
{
    if (!FEditLabel) {
        FEditLabel = new QLabel(parentWidget());
        FEditLabel->setFont(font());
        PlaceLabel();
        // A label created after the edit is already shown appears at once; with no parent it stays
        // hidden.
        FEditLabel->setVisible(parentWidget() && isVisibleTo(parentWidget()));
    }
    return FEditLabel;
}

QColor TKorDsgLabeledEdit::BackgroundColor() const
{
    return FlatBackground(this, FShowFocusColor, FFocusColor);
}

void TKorDsgLabeledEdit::ApplyBackground()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Base, BackgroundColor());
    setPalette(pal);
    update();
}

void TKorDsgLabeledEdit::PlaceLabel()
{
    if (!FEditLabel)
        return;
    // Reparenting keeps the label a sibling when the edit moves to another parent.
    if (FEditLabel->parentWidget() != parentWidget())
        FEditLabel->setParent(parentWidget());
    FEditLabel->adjustSize();
    // The label's left edge lines up with the edit, 3 pixels above it: an edit at y 50 with a
    // 13-pixel label puts the label at y 34.
    FEditLabel->move(x(), y() - FEditLabel->height() - 3);
}

void TKorDsgLabeledEdit::paintEvent(QPaintEvent *event)
{
    // The base class paints the text and palette background first; the border is drawn on top
    // because the frame is turned off.
    QLineEdit::paintEvent(event);
    QPainter p(this);
    p.setPen(FBorderColor);
    p.drawRect(0, 0, width() - 1, height() - 1);
}

void TKorDsgLabeledEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    ApplyBackground();
}

void TKorDsgLabeledEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    ApplyBackground();
}

bool TKorDsgLabeledEdit::event(QEvent *event)
{
    switch (event->type()) {
    // These events change where the label belongs; PlaceLabel does nothing until the label exists.
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ParentChange:
        PlaceLabel();
        break;
    // ShowToParent and HideToParent follow the edit's own show and hide calls, so the label
    // mirrors them.
    case QEvent::ShowToParent:
        if (FEditLabel)
            FEditLabel->show();
        break;
    case QEvent::HideToParent:
        if (FEditLabel)
            FEditLabel->hide();
        break;
    case QEvent::EnabledChange:
        // Enabling or disabling switches the palette background between grey and the enabled
        // colours.
        ApplyBackground();
        if (FEditLabel)
            FEditLabel->setEnabled(isEnabled());
        break;
    default:
        break;
    }
    return QLineEdit::event(event);
}
