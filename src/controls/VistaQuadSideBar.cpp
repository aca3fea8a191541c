/*
 * A side bar that turns a list of captions into one TSBarButton child per item. Build destroys the
 * old buttons and creates new ones, wiring each button's click to setItemIndex with the button's
 * Tag. setItemIndex asks OnBeforeChange, marks one button active and calls LayoutButtons.
 * LayoutButtons puts the active button at the top (when ActiveTop is set), stacks the rest along
 * the bottom and fits the client control between them. Each button paints itself from colour
 * tables chosen by the bar's style and by its own active and hover state; bar and buttons share
 * the 24-pixel ButtonHeight.
 */
#include "controls/VistaQuadSideBar.h"

#include "controls/ControlFonts.h"
#include "controls/Gradient.h"
#include "data/VistaPaint.h"

#include <QMouseEvent>
#include <QPainter>

using VistaPaint::Rgb;

namespace {

// This is the fixed height of every button and also the step LayoutButtons uses when stacking
// them.
constexpr int ButtonHeight = 24;

} // namespace

TVistaQuadSideBar::TVistaQuadSideBar(QWidget *parent)
    : QWidget(parent)
    , m_color(StyleColor(sBLUE))
{
    setFont(ControlFonts::Tahoma(8, true));
    resize(100, 200);
}

QColor TVistaQuadSideBar::StyleColor(TBarStyle style)
{
    switch (style) {
    case sGRAY:
        return Rgb(0xF4F4F4);
    case sSILVER:
        return Rgb(0xDDE2E5);
    case sBLUE:
        break;
    }
    return Rgb(0xBFDBFF);
}

QColor TVistaQuadSideBar::FrameColor(TBarStyle style)
{
    switch (style) {
    case sGRAY:
        return Rgb(0x707070);
    case sSILVER:
        return Rgb(0x959796);
    case sBLUE:
        break;
    }
    return Rgb(0x6F9DD9);
}

void TVistaQuadSideBar::setItems(const QStringList &items)
{
    m_items = items;
    // During RenameItem the list is stored without a rebuild, so the existing buttons and their
    // active state survive.
    if (!m_renameMode)
        Build(true);
}

void TVistaQuadSideBar::setItemIndex(int index)
{
    // A handler sets AllowChange to false to veto. The index, the buttons and the layout then stay
    // as they are, and OnChange does not fire.
    bool allow = true;
    Q_EMIT OnBeforeChange(index, allow);
    if (!allow)
        return;
    m_itemIndex = index;
    // Every button is reset first: inactive and, with ActiveTop on, given a top line and no bottom
    // line. An index outside the buttons, such as -1, leaves none active but is still stored and
    // still fires OnChange.
    for (TSBarButton *button : std::as_const(m_buttons)) {
        button->setActive(false);
        if (m_activeTop) {
            button->setTopLine(true);
            button->setBottomLine(false);
        }
    }
    if (index >= 0 && index < m_buttons.size()) {
        TSBarButton *button = m_buttons[index];
        // The bold flag is copied at activation time; setActiveBold only updates the button that
        // is active.
        button->setActiveBold(m_activeBold);
        button->setActive(true);
        if (m_activeTop) {
            button->setTopLine(false);
            button->setBottomLine(true);
        }
    }
    // The active button moves into the header, so the layout has to be redone.
    LayoutButtons();
    Q_EMIT OnChange();
}

void TVistaQuadSideBar::setStyle(TBarStyle style)
{
    m_style = style;
    m_color = StyleColor(style);
    for (TSBarButton *button : std::as_const(m_buttons))
        button->setStyle(style);
    update();
}

void TVistaQuadSideBar::setFrame(bool frame)
{
    m_frame = frame;
    update();
}

void TVistaQuadSideBar::setActiveBold(bool bold)
{
    m_activeBold = bold;
    if (TSBarButton *button = Button(m_itemIndex); button && button->Active())
        button->setActiveBold(bold);
}

void TVistaQuadSideBar::setActiveHighlight(bool highlight)
{
    m_activeHighlight = highlight;
    for (TSBarButton *button : std::as_const(m_buttons))
        button->setActiveHighlight(highlight);
}

void TVistaQuadSideBar::setActiveTop(bool top)
{
    m_activeTop = top;
    LayoutButtons();
}

void TVistaQuadSideBar::setImages(const QList<QImage> &images)
{
    m_images = images;
    // The rebuild here does not clamp ItemIndex, but it recreates the buttons as inactive, so
    // ItemIndex keeps its value while no button is shown as active.
    Build(false);
}

void TVistaQuadSideBar::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void TVistaQuadSideBar::setClientControl(QWidget *control)
{
    m_client = control;
    if (control) {
        // Reparenting puts the control's lifetime under the bar. m_client is a QPointer, so a
        // control deleted elsewhere reads as null and LayoutButtons skips it.
        control->setParent(this);
        control->show();
    }
    LayoutButtons();
}

void TVistaQuadSideBar::CreateItems()
{
    Build(false);
}

void TVistaQuadSideBar::RenameItem(int index, const QString &text)
{
    if (index < 0 || index >= m_buttons.size() || index >= m_items.size())
        return;
    // The flag makes setItems store the new list without calling Build. Only the one button's
    // caption changes, and the other buttons and the active state stay.
    m_renameMode = true;
    QStringList items = m_items;
    items[index] = text;
    setItems(items);
    m_buttons[index]->setCaption(text);
    m_renameMode = false;
}

TSBarButton *TVistaQuadSideBar::Button(int index) const
{
    return index >= 0 && index < m_buttons.size() ? m_buttons[index] : nullptr;
}

void TVistaQuadSideBar::Build(bool itemsChanged)
{
    // With UpdateChange off, a new list or new images are stored but the buttons are left as they
    // were, until Build runs again with the flag on, for example through CreateItems.
    if (!m_updateChange)
        return;
    // The index is pulled back to the last item: index 4 with three items becomes 2. An index of
    // -1 stays -1.
    if (itemsChanged && m_itemIndex >= m_items.size())
        m_itemIndex = int(m_items.size()) - 1;
    // A handler of one of these buttons' clicks may be what replaces the items.
    for (TSBarButton *button : std::as_const(m_buttons)) {
        // Hiding removes the button from view at once, and disconnecting keeps a click still in
        // flight from reaching setItemIndex with a stale Tag.
        button->hide();
        button->disconnect(this);
        button->deleteLater();
    }
    m_buttons.clear();
    if (m_items.isEmpty()) {
        // With no items, nothing is selected, and the layout lets the client control fill the
        // whole bar.
        m_itemIndex = -1;
        LayoutButtons();
        return;
    }
    for (int i = 0; i < m_items.size(); ++i) {
        auto *button = new TSBarButton(this);
        // The tag is the item's position; the click lambda passes it to setItemIndex.
        button->setTag(i);
        button->setCaption(m_items[i]);
        button->setStyle(m_style);
        button->setFont(font());
        button->setActive(false);
        button->setActiveHighlight(m_activeHighlight);
        button->setTopLine(true);
        button->setBottomLine(false);
        // Images pair with items by position, and an item without an image gets no symbol.
        button->setSymbol(i < m_images.size() ? m_images[i] : QImage());
        connect(button, &TSBarButton::OnClick, this,
                [this, button] { setItemIndex(button->Tag()); });
        m_buttons.append(button);
        button->show();
    }
    LayoutButtons();
}

void TVistaQuadSideBar::LayoutButtons()
{
    // Example with ActiveTop on, height 200 and four buttons of which one is active: the active
    // button takes y 0 to 24, and the other three stack from 200 - 3 * 24 = 128 downward. The
    // client then gets y 24 with height 104. With ActiveTop off, all four stack from 104 and the
    // client starts at 0.
    const int w = width();
    int top = 0;
    QList<TSBarButton *> stacked;
    for (TSBarButton *button : std::as_const(m_buttons)) {
        if (button->Active() && m_activeTop) {
            button->setGeometry(0, 0, w, ButtonHeight);
            top = ButtonHeight;
        } else {
            stacked.append(button);
        }
    }
    int y = height() - int(stacked.size()) * ButtonHeight;
    const int bottom = y;
    for (TSBarButton *button : std::as_const(stacked)) {
        button->setGeometry(0, y, w, ButtonHeight);
        y += ButtonHeight;
    }
    if (m_client)
        m_client->setGeometry(0, top, w, qMax(0, bottom - top));
}

void TVistaQuadSideBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The fill always follows the style. Color is used only as the outline when Frame is off.
    painter.fillRect(rect(), StyleColor(m_style));
    painter.setPen(m_frame ? FrameColor(m_style) : m_color);
    painter.setBrush(StyleColor(m_style));
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

void TVistaQuadSideBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    LayoutButtons();
}

void TVistaQuadSideBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        // Buttons do not follow the bar's font on their own, so a font change is copied to each
        // one; their height is fixed, so no relayout is needed.
        for (TSBarButton *button : std::as_const(m_buttons))
            button->setFont(font());
    }
    QWidget::changeEvent(event);
}

// ---------------------------------------------------------------------------------------------

TSBarButton::TSBarButton(QWidget *parent)
    : QWidget(parent)
{
    setFont(ControlFonts::Tahoma(8, true));
    // The fixed height matches the step LayoutButtons uses, so stacked buttons never overlap.
    setFixedHeight(ButtonHeight);
    setMinimumWidth(24);
}

void TSBarButton::setCaption(const QString &caption)
{
    m_caption = caption;
    update();
}

void TSBarButton::setStyle(TVistaQuadSideBar::TBarStyle style)
{
    m_style = style;
    update();
}

void TSBarButton::setActive(bool active)
{
    m_active = active;
    update();
}

void TSBarButton::setActiveBold(bool bold)
{
    m_activeBold = bold;
    update();
}

void TSBarButton::setActiveHighlight(bool highlight)
{
    m_activeHighlight = highlight;
    update();
}

void TSBarButton::setSymbol(const QImage &symbol)
{
    m_symbol = TransparentIcon(symbol);
    update();
}

void TSBarButton::setTopLine(bool line)
{
    m_topLine = line;
    update();
}

void TSBarButton::setBottomLine(bool line)
{
    m_bottomLine = line;
    update();
}

void TSBarButton::setEntered(bool entered)
{
    m_enter = entered;
    update();
}

void TSBarButton::paintEvent(QPaintEvent *)
{
    using Bar = TVistaQuadSideBar;
    // Upper start, upper end, lower start, lower end.
    static const quint32 highlight[3][4] = { { 0xFDD5AA, 0xFAAD60, 0xF89837, 0xFACC7D },
                                             { 0xCFE2E6, 0xC5D9E0, 0xB3CED7, 0xB9D5DB },
                                             { 0xCFE2E6, 0xC5D9E0, 0xB3CED7, 0xB9D5DB } };
    static const quint32 over[3][4] = { { 0xFFFCD9, 0xFFE793, 0xFFD649, 0xFFE282 },
                                        { 0xEEF1F8, 0xE5ECF4, 0xCFE2E6, 0xC5D9E0 },
                                        { 0xEBECEE, 0xD5DADD, 0xC0C7CF, 0xDADFE2 } };
    static const quint32 normal[3][4] = { { 0xDEEEFC, 0xC3DBF6, 0xB3D1F4, 0xCEE2F9 },
                                          { 0xFCFCFC, 0xEBEBEB, 0xDCDCDC, 0xD0CECF },
                                          { 0xF0F2F4, 0xE7EAED, 0xDADEE2, 0xC8CFD5 } };
    // Rows of each table are indexed by style. An active button with highlight on takes the
    // highlight colours; hover shows only on inactive buttons, so an active button without
    // highlight keeps the normal colours.
    const quint32 *colors = normal[m_style];
    if (m_active && m_activeHighlight)
        colors = highlight[m_style];
    else if (m_enter && !m_active)
        colors = over[m_style];

    QPainter painter(this);
    const int w = width();
    // The upper gradient covers the top third, 8 pixels, and the lower one the remaining 16.
    const int third = ButtonHeight / 3;
    VistaPaint::VerticalGradient(painter, QRect(0, 0, w, third), Rgb(colors[0]), Rgb(colors[1]));
    VistaPaint::VerticalGradient(painter, QRect(0, third, w, ButtonHeight - third), Rgb(colors[2]),
                                 Rgb(colors[3]));
    painter.setPen(Bar::FrameColor(m_style));
    // The bar gives every button a top line and, with ActiveTop on, gives the header a bottom line
    // in place of it.
    if (m_topLine)
        painter.drawLine(0, 0, w - 1, 0);
    if (m_bottomLine)
        painter.drawLine(0, ButtonHeight - 1, w - 1, ButtonHeight - 1);

    // The symbol sits 2 pixels from the left and is centred vertically. The caption starts 12
    // pixels after the symbol's width, which is 12 pixels in when there is no symbol.
    if (!m_symbol.isNull())
        painter.drawImage(2, (ButtonHeight - m_symbol.height()) / 2, m_symbol);
    if (!m_caption.isEmpty()) {
        QFont captionFont = font();
        // The caption is bold only on the active button, and only when ActiveBold is set.
        captionFont.setBold(m_active && m_activeBold);
        painter.setFont(captionFont);
        painter.setPen(Qt::black);
        const int textHeight = QFontMetrics(captionFont).height();
        painter.drawText(
            QRect(m_symbol.width() + 12, (ButtonHeight - textHeight) / 2, w, textHeight),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_caption);
    }
}

void TSBarButton::enterEvent(QEnterEvent *)
{
    setEntered(true);
}

void TSBarButton::leaveEvent(QEvent *)
{
    setEntered(false);
}

void TSBarButton::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press keeps it from propagating to the bar.
    event->accept();
}

void TSBarButton::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the button, or on the active button, emits nothing, so clicking the
    // current item does not re-run setItemIndex.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())
        && !m_active)
        Q_EMIT OnClick();
}
