/*
 * Replaces the application's tooltips with one shared hint window. Install puts a filter on qApp
 * together with a parentless window. The filter answers each ToolTip event by finding the text,
 * per item in item views, and calling showHint, which sizes the text, clamps the position to the
 * screen and starts a hide timer. Leaving the tip's widget, pressing keys or buttons, turning the
 * wheel or losing focus hides the window again.
 */
#include "controls/KorHintWindow.h"

#include "controls/Gradient.h"
#include "data/VistaPaint.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

namespace {

constexpr int TextMargin = 4;

// The tip of a widget, or in an item view the tip of the item under the pointer.
QString TipText(const QWidget &widget, const QPoint &pos)
{
    // An item view's viewport receives the tooltip event itself, so its parent view is asked for
    // the item under the pointer; a point with no item falls back to the viewport's own tip.
    if (const auto *view = qobject_cast<const QAbstractItemView *>(widget.parentWidget());
        view && view->viewport() == &widget) {
        const QModelIndex index = view->indexAt(pos);
        if (index.isValid())
            return index.data(Qt::ToolTipRole).toString();
    }
    return widget.toolTip();
}

// Routes the tooltip events of the whole application to the hint window and hides it again
// when the user does something else.
class THintFilter : public QObject
{
public:
    using QObject::QObject;

    // Both are QPointer, so they read as null once the window or the last tip's widget is
    // destroyed.
    QPointer<TKorHintWindow> Window;
    QPointer<QWidget> TipWidget;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::ToolTip: {
            auto *widget = qobject_cast<QWidget *>(watched);
            if (!widget)
                break;
            const auto *help = static_cast<QHelpEvent *>(event);
            const QString text = TipText(*widget, help->pos());
            // Without a tip of its own the event goes on to the parent.
            if (text.isEmpty())
                return false;
            // Remembered so that a later Leave is acted on only for the widget whose tip is
            // showing.
            TipWidget = widget;
            // The hint is asked for CursorOffset below the pointer; a pointer at (100, 200) asks
            // for a top-left corner at (100, 220).
            TKorHintWindow::showHint(text, help->globalPos() + TKorHintWindow::CursorOffset);
            // Consuming the event keeps Qt's own tooltip from appearing as well.
            return true;
        }
        case QEvent::Leave:
            if (watched == TipWidget && Window)
                Window->hide();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::Wheel:
        case QEvent::WindowDeactivate:
        case QEvent::FocusOut:
            // Any of these events on any other object hides a visible hint; events on the hint
            // window itself are ignored.
            if (Window && Window->isVisible() && watched != Window)
                Window->hide();
            break;
        default:
            break;
        }
        // The filter never consumes these events, so the widgets still handle them.
        return false;
    }
};

// One filter per application: null before Install, and null again once qApp, its parent, destroys
// it.
QPointer<THintFilter> hintFilter;

} // namespace

TKorHintWindow::TKorHintWindow(QWidget *parent)
    : QWidget(parent,
              Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                  | Qt::WindowDoesNotAcceptFocus)
{
    // Together with the window flags, these keep the hint from taking focus or mouse input away
    // from the widget under the pointer.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setFont(HintFont());
    setHintStyle(hsSilver);
    // The timer hides the window after HidePause milliseconds; ActivateHint restarts it for each
    // new text.
    FHideTimer.setSingleShot(true);
    FHideTimer.setInterval(HidePause);
    connect(&FHideTimer, &QTimer::timeout, this, &QWidget::hide);
}

void TKorHintWindow::setHintStyle(THintStyle style)
{
    FHintStyle = style;
    // Each style resets all four colours; only hsWindows7 gets a different lower gradient colour,
    // and every other style shares the same set.
    FHintColor1 = QColor(0xFE, 0xFE, 0xFE);
    FHintLineColor = QColor(0x76, 0x76, 0x76);
    FHintFontColor = QColor(0x20, 0x20, 0x20);
    FHintColor2 = style == hsWindows7 ? QColor(0xE4, 0xEC, 0xF7) : QColor(0xE4, 0xE5, 0xF0);
    update();
}

void TKorHintWindow::setHintColor1(const QColor &color)
{
    FHintColor1 = color;
    update();
}

void TKorHintWindow::setHintColor2(const QColor &color)
{
    FHintColor2 = color;
    update();
}

void TKorHintWindow::setHintLineColor(const QColor &color)
{
    FHintLineColor = color;
    update();
}

void TKorHintWindow::setHintFontColor(const QColor &color)
{
    FHintFontColor = color;
    update();
}

QFont TKorHintWindow::HintFont()
{
    QFont font = QApplication::font("QMenu");
    font.setPointSize(9);
    font.setBold(false);
    font.setItalic(false);
    return font;
}

QSize TKorHintWindow::CalcHintRect(const QString &text, const QFont &font)
{
    const QFontMetrics fm(font);
    // The layout box is MaxTextWidth wide and practically unbounded in height, so the text wraps
    // at 392 pixels and grows downward. A text measuring 200 by 15 gives a 210 by 23 window.
    const QRect textRect = fm.boundingRect(QRect(0, 0, MaxTextWidth, 1 << 20),
                                           Qt::AlignLeft | Qt::TextWordWrap, text);
    return QSize(textRect.width() + 10, textRect.height() + 8);
}

QPoint TKorHintWindow::HintPosition(const QSize &size, const QPoint &wanted, const QRect &desktop)
{
    QPoint pos = wanted;
    // desktop.right() is the last pixel column, hence the +1. Right and bottom are clamped before
    // left and top, so a hint larger than the desktop keeps its top-left corner on screen. A width
    // of 210 wanted at x=1800 on a desktop spanning 0..1919 moves to x=1710.
    if (pos.x() + size.width() > desktop.right() + 1)
        pos.setX(desktop.right() + 1 - size.width());
    if (pos.x() < desktop.left())
        pos.setX(desktop.left());
    if (pos.y() + size.height() > desktop.bottom() + 1)
        pos.setY(desktop.bottom() + 1 - size.height());
    if (pos.y() < desktop.top())
        pos.setY(desktop.top());
    return pos;
}

void TKorHintWindow::ActivateHint(const QString &text, const QPoint &wanted)
{
    FText = text;
    const QSize size = CalcHintRect(text, font());
    // Uses the screen under the requested point, else the primary screen; with no screen at all
    // the wanted rectangle itself is the bound, which leaves the position unchanged.
    QScreen *screen = QGuiApplication::screenAt(wanted);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->availableGeometry() : QRect(wanted, size);
    setGeometry(QRect(HintPosition(size, wanted, desktop), size));
    update();
    show();
    raise();
    // Restarting the timer on every call gives each new hint the full HidePause.
    FHideTimer.start();
}

void TKorHintWindow::Install()
{
    // Repeated calls do nothing once a filter exists.
    if (hintFilter)
        return;
    hintFilter = new THintFilter(qApp);
    hintFilter->Window = new TKorHintWindow;
    // The window has no parent, so it goes with the filter at the application's end.
    connect(hintFilter.data(), &QObject::destroyed, hintFilter->Window.data(),
            &QObject::deleteLater);
    // A filter on qApp sees the events of every object in the application before they reach it.
    qApp->installEventFilter(hintFilter);
}

bool TKorHintWindow::IsInstalled()
{
    return hintFilter != nullptr;
}

TKorHintWindow *TKorHintWindow::ApplicationHint()
{
    return hintFilter ? hintFilter->Window.data() : nullptr;
}

void TKorHintWindow::showHint(const QString &text, const QPoint &globalPos)
{
    // Installs on first use, so showHint works without an earlier Install call; an empty text
    // hides the hint instead of showing an empty window.
    Install();
    if (TKorHintWindow *window = ApplicationHint()) {
        if (text.isEmpty())
            window->hide();
        else
            window->ActivateHint(text, globalPos);
    }
}

void TKorHintWindow::hideHint()
{
    if (TKorHintWindow *window = ApplicationHint())
        window->hide();
}

void TKorHintWindow::resizeEvent(QResizeEvent *event)
{
    QPainterPath path;
    // The mask clips the window to a rounded shape with radius 4 so the corners outside the border
    // are not shown; it is rebuilt on every size change.
    path.addRoundedRect(QRectF(rect()), 4, 4);
    setMask(QRegion(path.toFillPolygon().toPolygon()));
    QWidget::resizeEvent(event);
}

void TKorHintWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    VistaPaint::VerticalGradient(p, rect(), FHintColor1, FHintColor2);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(FHintLineColor);
    p.setBrush(Qt::NoBrush);
    // The half-pixel inset puts the one-pixel antialiased border on pixel centres inside the
    // masked area.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(FHintFontColor);
    p.setFont(font());
    // The rectangle leaves 4 pixels at the left and top and 6 and 4 at the right and bottom. This
    // uses the same 10 by 8 that CalcHintRect adds, so the text wraps at the width it was measured
    // with.
    p.drawText(QRect(TextMargin, TextMargin, width() - 10, height() - 8),
               Qt::AlignLeft | Qt::TextWordWrap, FText);
}
