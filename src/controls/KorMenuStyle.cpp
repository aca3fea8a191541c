/*
 * Paints menus, the menu bar and tool bars in a gradient look, as a proxy over the Fusion style
 * with one shared instance. Each drawing entry point first gets the colour set by walking from the
 * widget up through its parents to the first TMenuColorSource, falling back to silver. Menu items,
 * menu-bar items and tool buttons are drawn entirely here; everything else goes to Fusion. Item
 * text may carry a shortcut after a tab and a second hint line after HintSeparator. DrawMenuItem
 * and sizeFromContents split it the same way and must change together to keep layout and painting
 * in step.
 */
#include "controls/KorMenuStyle.h"

#include "controls/Gradient.h"
#include "data/VistaPaint.h"

#include <QApplication>
#include <QCursor>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QStyleOptionToolButton>

namespace {

// Width of the icon column on the left of each item; the menu panel paints it one pixel wider than
// an item does.
constexpr int GutterWidth = 26;
// Left offset of the caption, past the gutter and its line.
constexpr int CaptionX = 37;
// Height of a separator row; its line is drawn 3 pixels above the row's bottom.
constexpr int SeparatorHeight = 7;

// Fills the rounded rectangle with the upper half from c1 to c2 and the lower half from c3 to
// c4, and frames it.
void DrawQuadRounded(QPainter *p, const QRect &r, const QColor &c1, const QColor &c2,
                     const QColor &c3, const QColor &c4, const QColor &frame, qreal radius)
{
    p->save();
    QPainterPath path;
    // The half-pixel inset puts the one-pixel antialiased frame on pixel centres inside r.
    path.addRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p->setClipPath(path);
    // With an odd height the lower half gets the extra row: a height of 21 gives 10 rows on top
    // and 11 below.
    VistaPaint::VerticalGradient(*p, QRect(r.left(), r.top(), r.width(), r.height() / 2), c1, c2);
    VistaPaint::VerticalGradient(
        *p, QRect(r.left(), r.top() + r.height() / 2, r.width(), r.height() - r.height() / 2), c3,
        c4);
    // Clipping is turned off before the frame is stroked; otherwise the clip path would cut away
    // the outer half of the stroke.
    p->setClipping(false);
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(frame);
    p->setBrush(Qt::NoBrush);
    p->drawPath(path);
    p->restore();
}

// One vertical gradient from top to bottom inside a framed rounded rectangle.
void DrawRoundedGradient(QPainter *p, const QRect &r, const QColor &top, const QColor &bottom,
                         const QColor &frame, qreal radius)
{
    p->save();
    QPainterPath path;
    path.addRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p->setClipPath(path);
    VistaPaint::VerticalGradient(*p, r, top, bottom);
    p->setClipping(false);
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(frame);
    p->setBrush(Qt::NoBrush);
    p->drawPath(path);
    p->restore();
}

void DrawTick(QPainter *p, const QRect &box, const QColor &color)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(QPen(color, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF o = box.topLeft();
    // Three points of a check mark, as offsets from the top-left corner of the 16-pixel box.
    const QPointF tick[] = { o + QPointF(4, 8.5), o + QPointF(7, 11.5), o + QPointF(12.5, 4.5) };
    p->drawPolyline(tick, 3);
    p->restore();
}

} // namespace

TKorMenuStyle::TKorMenuStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{ }

TKorMenuStyle *TKorMenuStyle::Instance()
{
    // The QPointer lets a new style be made if the old one was deleted; parenting to qApp deletes
    // the style along with the application object.
    static QPointer<TKorMenuStyle> style;
    if (!style) {
        style = new TKorMenuStyle;
        style->setParent(qApp);
    }
    return style;
}

TMenuColors TKorMenuStyle::ColorsFor(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        // dynamic_cast is needed because TMenuColorSource is a second base and not a QObject; the
        // nearest source up the chain wins.
        if (const auto *source = dynamic_cast<const TMenuColorSource *>(w))
            return source->CurrentMenuColors();
    }
    return TMenuColors::Silver();
}

QPair<QColor, QColor> TKorMenuStyle::CheckedShades(const QColor &color)
{
    // Lightness moves 20 each way with the hue and saturation kept, clamped to 0..255: lightness
    // 240 gives 255 and 220.
    const QColor hsl = color.toHsl();
    const int l = hsl.lightness();
    return { QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), qMin(255, l + 20)).toRgb(),
             QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), qMax(0, l - 20)).toRgb() };
}

void TKorMenuStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                  QPainter *painter, const QWidget *widget) const
{
    const TMenuColors colors = ColorsFor(widget);
    switch (element) {
    case PE_PanelMenu: {
        const QRect r = option->rect;
        painter->fillRect(r, colors.ItemBackColor);
        // The gutter and its line are painted under the items too, so margins and rows without an
        // item carry on the column.
        painter->fillRect(QRect(r.left(), r.top(), GutterWidth + 1, r.height()),
                          colors.GutterColor);
        painter->fillRect(QRect(r.left() + GutterWidth + 1, r.top(), 1, r.height()),
                          colors.LineColor);
        return;
    }
    case PE_FrameMenu:
        painter->save();
        painter->setPen(colors.ItemHoverFrame);
        painter->setBrush(Qt::NoBrush);
        // drawRect with a one-pixel pen reaches one pixel past width and height, so the rectangle
        // is shrunk to keep the frame inside.
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
        return;
    case PE_PanelMenuBar:
        painter->fillRect(option->rect, colors.MenuBackColor);
        return;
    case PE_IndicatorToolBarSeparator: {
        const QRect r = option->rect;
        painter->fillRect(r, colors.ToolBarBackColor);
        // A horizontal tool bar gets a vertical groove, a frame-coloured line with a white line
        // beside it, 3 pixels short at each end; a vertical bar gets the same groove lying flat.
        if (option->state & State_Horizontal) {
            const int x = r.center().x();
            painter->fillRect(QRect(x, r.top() + 3, 1, r.height() - 6), colors.ToolBarFrame);
            painter->fillRect(QRect(x + 1, r.top() + 3, 1, r.height() - 6), Qt::white);
        } else {
            const int y = r.center().y();
            painter->fillRect(QRect(r.left() + 3, y, r.width() - 6, 1), colors.ToolBarFrame);
            painter->fillRect(QRect(r.left() + 3, y + 1, r.width() - 6, 1), Qt::white);
        }
        return;
    }
    case PE_PanelToolBar:
        painter->fillRect(option->rect, colors.ToolBarBackColor);
        return;
    case PE_IndicatorToolBarHandle:
        // The handle is not drawn, and PM_ToolBarHandleExtent of 0 gives it no room either.
        return;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void TKorMenuStyle::DrawMenuItem(const QStyleOptionMenuItem *item, QPainter *p,
                                 const TMenuColors &colors) const
{
    const QRect r = item->rect;
    p->fillRect(r, colors.ItemBackColor);
    p->fillRect(QRect(r.left(), r.top(), GutterWidth, r.height()), colors.GutterColor);
    p->fillRect(QRect(r.left() + GutterWidth, r.top(), 1, r.height()), colors.LineColor);
    if (item->menuItemType == QStyleOptionMenuItem::Separator) {
        // The line starts 36 pixels in and sits 3 pixels above the bottom; in a 7-pixel row at top
        // 0, r.bottom() is 6, so y = 6 + 1 - 3 = 4.
        p->fillRect(QRect(r.left() + 36, r.bottom() + 1 - 3, r.width() - 36, 1), colors.LineColor);
        return;
    }
    const bool enabled = item->state & State_Enabled;
    // Disabled items never get the hover highlight, and styleHint also keeps them from becoming
    // active.
    if ((item->state & State_Selected) && enabled) {
        DrawQuadRounded(p, r.adjusted(1, 0, -1, 0), colors.ItemHoverColor1, colors.ItemHoverColor2,
                        colors.ItemHoverColor3, colors.ItemHoverColor4, colors.ItemHoverFrame, 3);
    }
    if (item->checkType != QStyleOptionMenuItem::NotCheckable && item->checked) {
        // The 16-pixel box sits where the icon goes; for a checked item with an icon the box is
        // drawn behind the icon and the tick is left out.
        const QRect box(r.left() + 4, r.top() + 2, 16, 16);
        const auto [light, dark] = CheckedShades(colors.CheckedColor);
        DrawRoundedGradient(p, box, light, dark, colors.CheckedFrame, 2);
        if (item->icon.isNull())
            DrawTick(p, box, colors.CheckedArrow);
    }
    if (!item->icon.isNull()) {
        QImage icon = TransparentIcon(item->icon.pixmap(16, 16).toImage());
        if (!enabled)
            icon = GrayIcon(icon);
        p->drawImage(r.left() + 4, r.top() + 2, icon);
    }

    QString text = item->text;
    QString hint;
    // Text after the first HintSeparator is the hint line, so a tab and shortcut are searched for
    // only in the part before it.
    const qsizetype hintAt = text.indexOf(HintSeparator);
    if (hintAt >= 0) {
        hint = text.mid(hintAt + 1);
        text.truncate(hintAt);
    }
    QString shortcut;
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    if (tab >= 0) {
        shortcut = text.mid(tab + 1);
        text.truncate(tab);
    }
    p->save();
    p->setPen(enabled ? colors.ItemFontColor : colors.ItemFontDisabled);
    p->setFont(item->font);
    const QFontMetrics fm(item->font);
    QFont hintFont = item->font;
    hintFont.setBold(false);
    const QFontMetrics hfm(hintFont);
    // 16 pixels on the right stay free for the submenu arrow, which is centred at r.right() - 8.
    const int textRight = r.right() - 16;
    int captionTop;
    // With a hint, the caption and hint lines are centred together as one block in the row.
    if (hint.isEmpty())
        captionTop = r.top() + (r.height() - fm.height()) / 2;
    else
        captionTop = r.top() + (r.height() - fm.height() - hfm.height()) / 2;
    const QRect captionRect(r.left() + CaptionX, captionTop, textRight - r.left() - CaptionX,
                            fm.height());
    p->drawText(captionRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, text);
    if (!shortcut.isEmpty()) {
        p->setFont(hintFont);
        // The shortcut is drawn right-aligned in the caption row with the non-bold font, so a bold
        // caption still gets a plain shortcut.
        p->drawText(captionRect, Qt::AlignRight | Qt::AlignTop, shortcut);
    }
    if (!hint.isEmpty()) {
        p->setFont(hintFont);
        p->setPen(enabled ? colors.ItemHintColor : colors.ItemFontDisabled);
        p->drawText(
            QRect(captionRect.left(), captionRect.bottom() + 1, captionRect.width(), hfm.height()),
            Qt::AlignLeft | Qt::AlignTop, hint);
    }
    if (item->menuItemType == QStyleOptionMenuItem::SubMenu) {
        const int cx = r.right() - 8;
        const int cy = r.center().y();
        // A filled triangle 4 pixels wide and 8 high, pointing right, at the vertical centre of
        // the row.
        const QPoint arrow[] = { { cx - 2, cy - 4 }, { cx + 2, cy }, { cx - 2, cy + 4 } };
        p->setPen(Qt::NoPen);
        p->setBrush(enabled ? colors.ItemFontColor : colors.ItemFontDisabled);
        p->drawPolygon(arrow, 3);
    }
    p->restore();
}

void TKorMenuStyle::drawControl(ControlElement element, const QStyleOption *option,
                                QPainter *painter, const QWidget *widget) const
{
    const TMenuColors colors = ColorsFor(widget);
    switch (element) {
    case CE_MenuItem:
        // An option of another type breaks out to Fusion's drawing.
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            DrawMenuItem(item, painter, colors);
            return;
        }
        break;
    case CE_MenuEmptyArea:
        // Nothing is drawn here, so the area keeps the fill of the menu panel.
        return;
    case CE_MenuBarEmptyArea:
        painter->fillRect(option->rect, colors.MenuBackColor);
        return;
    case CE_MenuBarItem:
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            const QRect r = item->rect;
            painter->fillRect(r, colors.MenuBackColor);
            const bool enabled = item->state & State_Enabled;
            // Selected or sunken both count as hot, so the item stays lit while its drop-down is
            // open; disabled items are never hot.
            const bool hot = enabled && (item->state & (State_Selected | State_Sunken));
            if (hot) {
                DrawRoundedGradient(painter, r.adjusted(0, 1, 0, -1), colors.MenuHoverColor1,
                                    colors.MenuHoverColor2, colors.MenuHoverFrame, 3);
            }
            painter->save();
            painter->setFont(item->font);
            // Disabled text wins over the hot colour, and the hot colour over the normal one.
            painter->setPen(!enabled  ? colors.ItemFontDisabled
                                : hot ? colors.MenuHoverFontColor
                                      : colors.MenuFontColor);
            painter->drawText(r, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextSingleLine,
                              item->text);
            painter->restore();
            return;
        }
        break;
    case CE_ToolBar:
        painter->fillRect(option->rect, colors.ToolBarBackColor);
        return;
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

namespace {

// A button keeps its hover state when the mouse left it through its own drop-down menu, until
// the mouse passes again; the look follows the mouse instead.
bool PointerOver(const QWidget *widget)
{
    // A null widget counts as under the mouse, so the hover state from the option decides alone.
    return !widget || widget->rect().contains(widget->mapFromGlobal(QCursor::pos()));
}

} // namespace

void TKorMenuStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                       QPainter *painter, const QWidget *widget) const
{
    const auto *button = qstyleoption_cast<const QStyleOptionToolButton *>(option);
    // Only tool buttons are painted here; other complex controls, or options of another type, go
    // to Fusion.
    if (control != CC_ToolButton || !button) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const TMenuColors colors = ColorsFor(widget);
    const QRect r = button->rect;
    const bool enabled = button->state & State_Enabled;
    painter->fillRect(r, colors.ToolBarBackColor);
    // Pressed or checked wins over hover, and a disabled button shows neither.
    if (enabled && (button->state & (State_Sunken | State_On))) {
        DrawQuadRounded(painter, r, colors.ItemDownColor1, colors.ItemDownColor2,
                        colors.ItemDownColor3, colors.ItemDownColor4, colors.ItemDownFrame, 2);
    } else if (enabled && (button->state & State_MouseOver) && PointerOver(widget)) {
        DrawQuadRounded(painter, r, colors.ItemHoverColor1, colors.ItemHoverColor2,
                        colors.ItemHoverColor3, colors.ItemHoverColor4, colors.ItemHoverFrame, 2);
    }
    QImage icon;
    if (!button->icon.isNull()) {
        icon = TransparentIcon(button->icon.pixmap(button->iconSize).toImage());
        if (!enabled)
            icon = GrayIcon(icon);
    }
    QFont font = button->font;
    font.setBold(false);
    // Caption text is never larger than 10 points, so a 12-point button font is drawn at 10.
    if (font.pointSizeF() > 10)
        font.setPointSizeF(10);
    const QFontMetrics fm(font);
    const bool showText
        = button->toolButtonStyle != Qt::ToolButtonIconOnly && !button->text.isEmpty();
    // Icon and caption are stacked and centred as one block with a pixel between them: a 16-pixel
    // icon and a 13-pixel line give 30, so in a 40-pixel button y starts 5 below the top.
    const int contentHeight = (icon.isNull() ? 0 : icon.height())
        + (showText ? fm.height() + (icon.isNull() ? 0 : 1) : 0);
    int y = r.top() + (r.height() - contentHeight) / 2;
    if (!icon.isNull()) {
        // The icon is centred horizontally; the caption below it is centred in the full width.
        painter->drawImage(r.left() + (r.width() - icon.width()) / 2, y, icon);
        y += icon.height() + 1;
    }
    if (showText) {
        painter->save();
        painter->setFont(font);
        painter->setPen(enabled ? colors.ItemFontColor : colors.ItemFontDisabled);
        painter->drawText(QRect(r.left(), y, r.width(), fm.height()),
                          Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine
                              | Qt::TextHideMnemonic,
                          button->text);
        painter->restore();
    }
}

QSize TKorMenuStyle::sizeFromContents(ContentsType type, const QStyleOption *option,
                                      const QSize &size, const QWidget *widget) const
{
    if (type == CT_MenuItem) {
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            // Every separator is 45 by 7 pixels, whatever its text.
            if (item->menuItemType == QStyleOptionMenuItem::Separator)
                return QSize(CaptionX + 8, SeparatorHeight);
            QString text = item->text;
            QString hint;
            const qsizetype hintAt = text.indexOf(HintSeparator);
            if (hintAt >= 0) {
                hint = text.mid(hintAt + 1);
                text.truncate(hintAt);
            }
            QString shortcut;
            const qsizetype tab = text.indexOf(QLatin1Char('\t'));
            if (tab >= 0) {
                shortcut = text.mid(tab + 1);
                text.truncate(tab);
            }
            const QFontMetrics fm(item->font);
            QFont hintFont = item->font;
            hintFont.setBold(false);
            const QFontMetrics hfm(hintFont);
            // Mnemonic ampersands are removed before measuring, since they are not drawn.
            int width = fm.horizontalAdvance(QString(text).remove(QLatin1Char('&')));
            // 24 pixels of space separate the caption from the shortcut.
            if (!shortcut.isEmpty())
                width += 24 + hfm.horizontalAdvance(shortcut);
            // The hint line widens the item only when it is longer than caption plus shortcut.
            width = qMax(width, hint.isEmpty() ? 0 : hfm.horizontalAdvance(hint));
            int height = qMax(20, fm.height() + 6);
            if (!hint.isEmpty())
                height = qMax(20, fm.height() + hfm.height() + 6);
            // The 28 extra pixels hold the 16-pixel arrow margin plus some space, so a 100-pixel
            // caption gives a width of 37 + 100 + 28 = 165.
            return QSize(CaptionX + width + 28, height);
        }
    }
    if (type == CT_MenuBarItem) {
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            const QFontMetrics fm(item->font);
            // A menu-bar item gets 8 pixels on each side and is at least 18 high, the bar's
            // default height.
            return QSize(fm.horizontalAdvance(QString(item->text).remove(QLatin1Char('&'))) + 16,
                         qMax(18, fm.height() + 4));
        }
    }
    if (type == CT_ToolButton) {
        const QSize base = QProxyStyle::sizeFromContents(type, option, size, widget);
        // Tool buttons get 6 pixels of width and 4 of height on top of Fusion's size.
        return base + QSize(6, 4);
    }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

int TKorMenuStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                               const QWidget *widget) const
{
    switch (metric) {
    // The one-pixel menu frame matches PE_FrameMenu; the zero margins that follow let items and
    // gutter reach the frame.
    case PM_MenuPanelWidth:
        return 1;
    case PM_MenuHMargin:
    case PM_MenuVMargin:
    case PM_MenuBarPanelWidth:
    case PM_MenuBarItemSpacing:
    case PM_MenuBarVMargin:
    case PM_MenuDesktopFrameWidth:
        return 0;
    case PM_MenuBarHMargin:
        return 2;
    case PM_ToolBarFrameWidth:
        return 1;
    case PM_ToolBarItemMargin:
        return 1;
    case PM_ToolBarItemSpacing:
        return 2;
    case PM_ToolBarSeparatorExtent:
        return 6;
    case PM_ToolBarHandleExtent:
        return 0;
    default:
        break;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int TKorMenuStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                             QStyleHintReturn *returnData) const
{
    // Returning 0 keeps disabled items from becoming active with mouse or keyboard, in line with
    // DrawMenuItem's missing highlight.
    if (hint == SH_Menu_AllowActiveAndDisabled)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
