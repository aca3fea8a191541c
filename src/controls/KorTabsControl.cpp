/*
 * Draws a strip of tabs, one TKorTab child per item, sharing colours through TKorTabColors, and
 * scrolls the tabs sideways with two arrow buttons when their widths exceed the strip. Any change
 * of items or look goes through BuildTabs, which replaces every tab. PlaceTabs then positions the
 * tabs from the first shown index. A tab click calls setTabIndex, where OnBeforeChange can cancel.
 * Otherwise the chosen tab is made active, which makes it 2 pixels taller and raises it over the
 * strip's base line; it is scrolled into view and OnChange follows.
 */
#include "controls/KorTabsControl.h"

#include "controls/ControlFonts.h"
#include "controls/Gradient.h"
#include "data/VistaPaint.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QWheelEvent>

namespace {

constexpr int FirstTabLeft = 8;
constexpr int ScrollButtonWidth = 16;

QToolButton *ScrollButton(QWidget *strip, const char *name, Qt::ArrowType arrow)
{
    auto *button = new QToolButton(strip);
    button->setObjectName(QLatin1String(name));
    button->setArrowType(arrow);
    button->setAutoRaise(true);
    // Auto-repeat keeps a held arrow scrolling one tab per repeat; NoFocus leaves keyboard focus
    // where it was.
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    // Hidden until PlaceTabs finds that the tabs overflow.
    button->hide();
    return button;
}

} // namespace

using VistaPaint::Rgb;

TKorTabColors::TKorTabColors(QObject *parent)
    : QObject(parent)
{
    SetDefaultColors();
}

void TKorTabColors::setColor(Index index, const QColor &color)
{
    m_colors[index] = color;
    // Every change, a reset included, emits OnChangeColors so owners can redraw.
    Q_EMIT OnChangeColors();
}

void TKorTabColors::SetDefaultColors()
{
    m_colors = { Rgb(0xECF0F2), Rgb(0xD9E0E4), Rgb(0xCED7DC), Rgb(0xB2C0C9), Rgb(0xEFF2F3),
                 Rgb(0xDCE2E6), Rgb(0xD8DFE3), Rgb(0xE6EAED), Rgb(0xDFEDF7), Rgb(0xBFDAEF),
                 Rgb(0xAFD1EB), Rgb(0xCFE3F3), Rgb(0x8AA4B4) };
    Q_EMIT OnChangeColors();
}

void TKorTabColors::Assign(const TKorTabColors &other)
{
    m_colors = other.m_colors;
    Q_EMIT OnChangeColors();
}

// ---------------------------------------------------------------------------------------------

TKorTab::TKorTab(QWidget *parent)
    : QWidget(parent)
    , m_colors(new TKorTabColors(this))
{
    setFont(ControlFonts::Tahoma(8));
    // A colour change goes through Changed, which resizes and repaints the tab.
    connect(m_colors, &TKorTabColors::OnChangeColors, this, &TKorTab::Changed);
    resize(GetTabWidth(), m_tabHeight);
}

void TKorTab::setCaption(const QString &caption)
{
    m_caption = caption;
    Changed();
}

void TKorTab::setActive(bool active)
{
    m_active = active;
    // The active tab is 2 pixels taller, so it reaches over the strip's base line toward its page.
    resize(width(), m_tabHeight + (m_active ? 2 : 0));
    Changed();
}

void TKorTab::setActiveBold(bool bold)
{
    m_activeBold = bold;
    Changed();
}

void TKorTab::setStyle(TTabStyle style)
{
    m_style = style;
    Changed();
}

void TKorTab::setTabHeight(int height)
{
    m_tabHeight = qMax(1, height);
    resize(width(), m_tabHeight + (m_active ? 2 : 0));
    Changed();
}

void TKorTab::setSymbol(const QImage &symbol)
{
    m_symbol = TransparentIcon(symbol);
    Changed();
}

void TKorTab::setEntered(bool entered)
{
    m_enter = entered;
    Changed();
}

int TKorTab::GetTabWidth() const
{
    QFont measureFont = font();
    measureFont.setBold(m_activeBold);
    // Measured with the bold font whenever ActiveBold is set, active or not, so a tab keeps its
    // width when it becomes active. Example: a 40-pixel caption and a 16-pixel symbol give 40 + 16
    // + 7 = 63.
    return QFontMetrics(measureFont).horizontalAdvance(m_caption) + m_symbol.width() + 7;
}

void TKorTab::BeginUpdate()
{
    // Until EndUpdate, Changed does nothing, so a batch of setters resizes and repaints once.
    m_update = true;
}

void TKorTab::EndUpdate()
{
    m_update = false;
    Changed();
}

void TKorTab::Changed()
{
    if (m_update)
        return;
    // Width follows the caption; height is set only by setActive and setTabHeight.
    resize(GetTabWidth(), height());
    update();
}

void TKorTab::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    const TKorTabColors &c = *m_colors;

    // Active takes precedence over hover, and hover over the normal colours.
    QColor c1 = c.TabColor1(), c2 = c.TabColor2(), c3 = c.TabColor3(), c4 = c.TabColor4();
    if (m_active) {
        c1 = c.TabActive1(), c2 = c.TabActive2(), c3 = c.TabActive3(), c4 = c.TabActive4();
    } else if (m_enter) {
        c1 = c.TabOver1(), c2 = c.TabOver2(), c3 = c.TabOver3(), c4 = c.TabOver4();
    }
    // Two gradients split the height; for odd h the lower part gets the extra row, so h 21 gives
    // 10 and 11.
    VistaPaint::VerticalGradient(painter, QRect(0, 0, w, h / 2), c1, c2);
    VistaPaint::VerticalGradient(painter, QRect(0, h / 2, w, h - h / 2), c3, c4);

    // The active tab leaves out the edge towards its page.
    painter.setPen(c.LineColor());
    if (m_style == sTopToBottom || !m_active)
        painter.drawLine(0, 0, w - 1, 0);
    if (m_style == sBottomToTop || !m_active)
        painter.drawLine(0, h - 1, w - 1, h - 1);
    painter.drawLine(0, 0, 0, h - 1);
    painter.drawLine(w - 1, 0, w - 1, h - 1);

    if (!m_symbol.isNull())
        painter.drawImage(2, (h - m_symbol.height()) / 2, m_symbol);

    if (!m_caption.isEmpty()) {
        QFont captionFont = font();
        captionFont.setBold(m_activeBold && m_active);
        painter.setFont(captionFont);
        painter.setPen(Qt::black);
        const int textHeight = QFontMetrics(captionFont).height();
        // The text starts 4 pixels right of the symbol and is centred: h 22 with a font height of
        // 13 puts it at 11 - 6 = 5.
        painter.drawText(QRect(m_symbol.width() + 4, h / 2 - textHeight / 2, w, textHeight),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_caption);
    }
}

void TKorTab::enterEvent(QEnterEvent *)
{
    setEntered(true);
}

void TKorTab::leaveEvent(QEvent *)
{
    setEntered(false);
}

void TKorTab::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press keeps the following release with this tab.
    event->accept();
}

void TKorTab::mouseReleaseEvent(QMouseEvent *event)
{
    // Clicking the tab that is already active emits nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())
        && !m_active)
        Q_EMIT OnClick();
}

void TKorTab::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        Changed();
    QWidget::changeEvent(event);
}

// ---------------------------------------------------------------------------------------------

TKorTabsControl::TKorTabsControl(QWidget *parent)
    : QWidget(parent)
    , m_colors(new TKorTabColors(this))
    , m_color(Rgb(0xEBE9E2))
    , m_scrollLeft(ScrollButton(this, "ScrollLeft", Qt::LeftArrow))
    , m_scrollRight(ScrollButton(this, "ScrollRight", Qt::RightArrow))
{
    connect(m_scrollLeft, &QToolButton::clicked, this, [this] { ScrollTabs(-1); });
    connect(m_scrollRight, &QToolButton::clicked, this, [this] { ScrollTabs(1); });
    setFont(ControlFonts::Tahoma(8));
    // The height is 4 more than a tab, 2 more than an active tab, leaving room for the base line.
    setFixedHeight(m_tabHeight + 4);
    resize(200, m_tabHeight + 4);
    // A colour change rebuilds the tabs so each one copies the new colours.
    connect(m_colors, &TKorTabColors::OnChangeColors, this, [this] { BuildTabs(false); });
}

void TKorTabsControl::setTabItems(const QStringList &items)
{
    m_items = items;
    BuildTabs(true);
}

void TKorTabsControl::setTabIndex(int index)
{
    // A handler can set allow to false; nothing changes then and OnChange is not emitted.
    bool allow = true;
    Q_EMIT OnBeforeChange(index, allow);
    if (!allow)
        return;
    m_tabIndex = index;
    // Every tab is reset to inactive and moved to its inactive top first, since TabTop depends on
    // each tab's current height.
    for (TKorTab *tab : std::as_const(m_tabs)) {
        tab->setActiveBold(m_activeBold);
        tab->setActive(false);
        tab->lower();
        tab->move(tab->x(), TabTop(tab));
    }
    // An index out of range, such as -1, leaves all tabs inactive but is still stored and
    // reported.
    if (index >= 0 && index < m_tabs.size()) {
        TKorTab *tab = m_tabs[index];
        tab->setActive(true);
        tab->raise();
        tab->move(tab->x(), TabTop(tab));
    }
    ScrollIntoView(index);
    Q_EMIT OnChange();
}

void TKorTabsControl::setTabHeight(int height)
{
    m_tabHeight = qMax(1, height);
    setFixedHeight(m_tabHeight + 4);
    BuildTabs(false);
}

void TKorTabsControl::setTabStyle(TTabStyle style)
{
    m_tabStyle = style;
    BuildTabs(false);
}

void TKorTabsControl::setActiveBold(bool bold)
{
    m_activeBold = bold;
    for (TKorTab *tab : std::as_const(m_tabs))
        tab->setActiveBold(bold);
    // Tab widths depend on the bold setting, so the positions are worked out again.
    PlaceTabs();
    updateGeometry();
}

void TKorTabsControl::setImages(const QList<QImage> &images)
{
    m_images = images;
    BuildTabs(false);
}

void TKorTabsControl::SetDefaultColors()
{
    m_colors->SetDefaultColors();
}

void TKorTabsControl::setColor(const QColor &color)
{
    m_color = color;
    update();
}

TKorTab *TKorTabsControl::Tab(int index) const
{
    return index >= 0 && index < m_tabs.size() ? m_tabs[index] : nullptr;
}

int TKorTabsControl::TabTop(const TKorTab *tab) const
{
    // Bottom-to-top tabs hang from y 1. Otherwise they rest on the bottom edge, so at height 26 an
    // inactive 22-high tab starts at 4 and the active one at 2.
    return m_tabStyle == sBottomToTop ? 1 : height() - tab->height();
}

void TKorTabsControl::BuildTabs(bool itemsChanged)
{
    // A shorter list pulls the index back to its last item, or to -1 when the list is empty.
    if (itemsChanged && m_tabIndex >= m_items.size())
        m_tabIndex = int(m_items.size()) - 1;
    // New items scroll the strip back to the first tab.
    if (itemsChanged)
        m_firstShown = 0;
    // A handler of one of these tabs' clicks may be what replaces the items.
    for (TKorTab *tab : std::as_const(m_tabs)) {
        tab->hide();
        // Disconnecting keeps a pending click on an old tab from reaching setTabIndex.
        tab->disconnect(this);
        tab->deleteLater();
    }
    m_tabs.clear();
    if (m_items.isEmpty()) {
        m_tabIndex = -1;
        updateGeometry();
        update();
        return;
    }
    for (int i = 0; i < m_items.size(); ++i) {
        auto *tab = new TKorTab(this);
        // Holds off the resize and repaint that each setter would trigger until EndUpdate.
        tab->BeginUpdate();
        tab->setFont(font());
        tab->TabColors()->Assign(*m_colors);
        tab->setStyle(m_tabStyle);
        tab->setActiveBold(m_activeBold);
        tab->setTabHeight(m_tabHeight);
        tab->setCaption(m_items[i]);
        tab->setActive(false);
        tab->setSymbol(i < m_images.size() ? m_images[i] : QImage());
        tab->setTag(i);
        tab->EndUpdate();
        tab->lower();
        // Tag holds the item's index, so a click selects that tab.
        connect(tab, &TKorTab::OnClick, this, [this, tab] { setTabIndex(tab->Tag()); });
        m_tabs.append(tab);
        tab->show();
    }
    // New items show no active tab until the owner sets TabIndex again. A new look (colours,
    // font, height, style, images) keeps showing the active one.
    if (!itemsChanged && m_tabIndex >= 0 && m_tabIndex < m_tabs.size()) {
        m_tabs[m_tabIndex]->setActive(true);
        m_tabs[m_tabIndex]->raise();
    }
    PlaceTabs();
    updateGeometry();
    update();
}

bool TKorTabsControl::TabsOverflow() const
{
    // Overflow is judged with every tab laid out from FirstTabLeft: three 63-pixel tabs in a strip
    // 190 wide reach 8 + 189 = 197 > 190.
    int right = FirstTabLeft;
    for (const TKorTab *tab : m_tabs)
        right += tab->GetTabWidth();
    return right > width();
}

int TKorTabsControl::TabAreaRight() const
{
    // Room for both arrow buttons plus 2 pixels is taken only while the tabs overflow.
    return TabsOverflow() ? width() - 2 * ScrollButtonWidth - 2 : width();
}

int TKorTabsControl::LastFirstShown() const
{
    // The first tab from which all the rest fit beside the arrow buttons.
    const int room = TabAreaRight() - FirstTabLeft;
    int used = 0;
    int first = int(m_tabs.size());
    // Counts back from the last tab while the widths still fit. With room 150 and widths 63, 63,
    // 63, the last two fit (126) and the first would make 189, so 1 is returned.
    while (first > 0 && used + m_tabs[first - 1]->GetTabWidth() <= room) {
        used += m_tabs[first - 1]->GetTabWidth();
        --first;
    }
    // The clamp shows at least the last tab even when it alone does not fit, and gives 0 when
    // there are no tabs.
    return qMin(first, qMax(0, int(m_tabs.size()) - 1));
}

void TKorTabsControl::ScrollTabs(int steps)
{
    m_firstShown = qBound(0, m_firstShown + steps, LastFirstShown());
    PlaceTabs();
}

void TKorTabsControl::ScrollIntoView(int index)
{
    if (index >= 0 && index < m_tabs.size()) {
        if (index < m_firstShown) {
            m_firstShown = index;
        } else {
            const int room = TabAreaRight() - FirstTabLeft;
            int used = 0;
            // Sums the widths from the first shown tab through the target, then drops tabs on the
            // left until the sum fits or the target is first.
            for (int i = m_firstShown; i <= index; ++i)
                used += m_tabs[i]->GetTabWidth();
            while (used > room && m_firstShown < index)
                used -= m_tabs[m_firstShown++]->GetTabWidth();
        }
    }
    PlaceTabs();
}

void TKorTabsControl::PlaceTabs()
{
    const bool overflow = TabsOverflow();
    if (!overflow)
        m_firstShown = 0;
    m_firstShown = qBound(0, m_firstShown, LastFirstShown());
    int x = FirstTabLeft;
    // Tabs before the first shown one are placed off to the left and hidden, so the first shown
    // tab starts at FirstTabLeft.
    for (int i = 0; i < m_firstShown; ++i)
        x -= m_tabs[i]->GetTabWidth();
    for (int i = 0; i < m_tabs.size(); ++i) {
        TKorTab *tab = m_tabs[i];
        tab->move(x, TabTop(tab));
        tab->setVisible(i >= m_firstShown);
        x += tab->GetTabWidth();
    }
    const int buttonHeight = qMax(1, m_tabHeight - 2);
    // The buttons are 2 pixels shorter than a tab and sit 3 pixels in from the edge the tabs rest
    // on.
    const int buttonTop = m_tabStyle == sBottomToTop ? 3 : height() - buttonHeight - 3;
    m_scrollLeft->setGeometry(width() - 2 * ScrollButtonWidth - 1, buttonTop, ScrollButtonWidth,
                              buttonHeight);
    m_scrollRight->setGeometry(width() - ScrollButtonWidth - 1, buttonTop, ScrollButtonWidth,
                               buttonHeight);
    m_scrollLeft->setVisible(overflow);
    m_scrollRight->setVisible(overflow);
    m_scrollLeft->setEnabled(m_firstShown > 0);
    m_scrollRight->setEnabled(m_firstShown < LastFirstShown());
    // Raised so the buttons stay above any tab that runs under them.
    m_scrollLeft->raise();
    m_scrollRight->raise();
}

QSize TKorTabsControl::sizeHint() const
{
    int w = 16;
    for (const TKorTab *tab : m_tabs)
        w += tab->GetTabWidth();
    return QSize(qMax(200, w), m_tabHeight + 4);
}

void TKorTabsControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_color);
    painter.setPen(m_colors->LineColor());
    // The base line is drawn on the side the tabs rest on; the active tab covers it and leaves out
    // its own edge there, so it opens onto the page.
    const int y = m_tabStyle == sBottomToTop ? 1 : height() - 1;
    painter.drawLine(0, y, width() - 1, y);
}

void TKorTabsControl::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        BuildTabs(false);
    QWidget::changeEvent(event);
}

void TKorTabsControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A resize can start or end the overflow, so the active tab is brought back into view.
    ScrollIntoView(m_tabIndex);
}

void TKorTabsControl::wheelEvent(QWheelEvent *event)
{
    const QPoint delta = event->angleDelta();
    // A horizontal wheel is used when there is no vertical delta. Each event moves one tab,
    // whatever the delta's size.
    const int amount = delta.y() != 0 ? delta.y() : delta.x();
    if (amount == 0 || !TabsOverflow()) {
        // Ignored events go on to the parent.
        event->ignore();
        return;
    }
    ScrollTabs(amount > 0 ? -1 : 1);
    event->accept();
}

void TKorTabsControl::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT OnClick();
}
