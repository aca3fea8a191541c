/*
 * Draws the program's icons with QPainter on a 32-unit square, which ProgramPixmap scales to the
 * requested pixel size so one set of coordinates serves every size. Small helpers paint shared
 * parts, and paint() combines them per IconId. ProgramIcon wraps an IconId in a QIconEngine that
 * draws sizes lazily: each request maps to one of five fixed sizes. That size's pixmap is taken
 * from QPixmapCache or drawn and inserted there, then added to the engine's own QIcon. A bit set
 * marks the size so each engine adds it only once.
 */
#include "gui/ProgramIcons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

#include <iterator>

namespace {

// The palette shared by all drawings; ink is the outline colour.
const QColor ink(0x2B, 0x4A, 0x6F);
const QColor blue(0x2F, 0x6D, 0xB5);
const QColor lightBlue(0xD6, 0xE6, 0xF7);
const QColor paper(0xFF, 0xFF, 0xFF);
const QColor red(0xC8, 0x3A, 0x32);
const QColor green(0x3C, 0x9A, 0x45);
const QColor yellow(0xF2, 0xC1, 0x4E);

// Width is in 32-unit coordinates, so the default 1.6 becomes 0.8 pixels at size 16 and 3.2 at
// size 64.
QPen outline(qreal width = 1.6)
{
    return QPen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void sheet(QPainter &p, const QRectF &r)
{
    p.setPen(outline());
    p.setBrush(paper);
    p.drawRoundedRect(r, 1.5, 1.5);
}

// Draws count horizontal lines from x1 to x2, step apart from y down: lines(p, 8, 20, 10, 4, 4)
// gives lines at y 10, 14, 18 and 22.
void lines(QPainter &p, qreal x1, qreal x2, qreal y, int count, qreal step)
{
    p.setPen(QPen(QColor(0x8A, 0xA4, 0xC2), 1.4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(x1, y + i * step), QPointF(x2, y + i * step));
}

// A 14-unit circle centred on (24, 24) in the lower right, with a paper rim over the shape
// beneath. The signs "+", "-" and "x" are drawn as strokes; any other string leaves the circle
// empty.
void badge(QPainter &p, const QColor &color, const QString &sign)
{
    p.setPen(QPen(paper, 1.5));
    p.setBrush(color);
    p.drawEllipse(QRectF(17, 17, 14, 14));
    p.setPen(QPen(paper, 2.4, Qt::SolidLine, Qt::RoundCap));
    if (sign == u'+') {
        p.drawLine(QPointF(24, 20.5), QPointF(24, 27.5));
        p.drawLine(QPointF(20.5, 24), QPointF(27.5, 24));
    } else if (sign == u'-') {
        p.drawLine(QPointF(20.5, 24), QPointF(27.5, 24));
    } else if (sign == u'x') {
        p.drawLine(QPointF(21, 21), QPointF(27, 27));
        p.drawLine(QPointF(27, 21), QPointF(21, 27));
    }
}

// The head is a 10-unit circle centred at dx + 12, and the body a half-round closed along y 28
// from dx + 2 to dx + 22. With dx 4 the figure is centred; with dx 0 it leaves the lower right
// free for a badge.
void person(QPainter &p, qreal dx, const QColor &color)
{
    p.setPen(outline());
    p.setBrush(color);
    p.drawEllipse(QRectF(dx + 7, 4, 10, 10));
    QPainterPath body;
    body.moveTo(dx + 2, 28);
    body.cubicTo(dx + 2, 16, dx + 22, 16, dx + 22, 28);
    body.closeSubpath();
    p.drawPath(body);
}

// A 24 by 23 sheet with a blue header band set 0.8 units inside the outline, three light rows and
// one column divider.
void planSheet(QPainter &p)
{
    sheet(p, QRectF(4, 5, 24, 23));
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawRect(QRectF(4.8, 5.8, 22.4, 5));
    p.setPen(QPen(QColor(0xB0, 0xC2, 0xD8), 1));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(7, 15 + i * 4), QPointF(25, 15 + i * 4));
    p.drawLine(QPointF(12, 12.5), QPointF(12, 26));
}

// Eight teeth, one every 45 degrees: each is a 4.4 by 5 rectangle reaching 3 units past radius r
// and overlapping the disc by 2, rotated about c. simplified() merges teeth and disc into one
// outline, so no inner seams are stroked.
void gear(QPainter &p, const QPointF &c, qreal r)
{
    QPainterPath path;
    for (int i = 0; i < 8; ++i) {
        QTransform t;
        t.translate(c.x(), c.y());
        t.rotate(i * 45.0);
        path.addPolygon(t.map(QPolygonF(QRectF(-2.2, -r - 3, 4.4, 5))));
    }
    path.addEllipse(c, r, r);
    p.setPen(outline(1.2));
    p.setBrush(QColor(0x9A, 0xA9, 0xBA));
    p.drawPath(path.simplified());
    p.setBrush(paper);
    // The hub's radius is 0.4 r, which is 3.2 units for r 8.
    p.drawEllipse(c, r * 0.4, r * 0.4);
}

// The up shape has its tip at (16, 5). For down, translate(0, 32) after scale(1, -1) maps y to 32
// - y, which moves the tip to (16, 27).
void arrow(QPainter &p, bool up)
{
    QPolygonF shape;
    shape << QPointF(16, 5) << QPointF(27, 17) << QPointF(20, 17) << QPointF(20, 27)
          << QPointF(12, 27) << QPointF(12, 17) << QPointF(5, 17);
    if (!up) {
        QTransform t;
        t.translate(0, 32);
        t.scale(1, -1);
        shape = t.map(shape);
    }
    p.setPen(outline());
    p.setBrush(blue);
    p.drawPolygon(shape);
}

// The 19-pixel font is scaled with the painter, like the shapes, so it is about 9.5 pixels at size
// 16.
void circleSign(QPainter &p, const QColor &color, const QString &sign)
{
    p.setPen(outline());
    p.setBrush(color);
    p.drawEllipse(QRectF(3, 3, 26, 26));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(19);
    font.setBold(true);
    p.setFont(font);
    p.setPen(paper);
    p.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, sign);
}

// Every IconId has a case; a value outside the enum draws nothing and leaves the pixmap
// transparent.
void paint(QPainter &p, IconId id)
{
    switch (id) {
    case IconId::Program: {
        planSheet(p);
        p.setPen(QPen(paper, 1.4));
        p.setBrush(green);
        // A green clock over the plan sheet's lower right; its two hands start from the centre
        // (23.5, 22.5).
        p.drawEllipse(QRectF(16, 15, 15, 15));
        p.setPen(QPen(paper, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(23.5, 22.5), QPointF(23.5, 18));
        p.drawLine(QPointF(23.5, 22.5), QPointF(27, 22.5));
        break;
    }
    case IconId::User:
        person(p, 4, lightBlue);
        break;
    case IconId::NewPlan:
        planSheet(p);
        badge(p, green, QStringLiteral("+"));
        break;
    case IconId::Save:
        p.setPen(outline());
        p.setBrush(blue);
        p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
        p.setBrush(paper);
        p.drawRect(QRectF(9, 4, 14, 9));
        p.setBrush(lightBlue);
        p.drawRect(QRectF(8, 18, 16, 10));
        break;
    case IconId::Delete:
        planSheet(p);
        badge(p, red, QStringLiteral("x"));
        break;
    case IconId::Export:
        sheet(p, QRectF(4, 4, 20, 24));
        lines(p, 8, 20, 10, 4, 4);
        p.setPen(QPen(green, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // A green arrow from x 16 to 28 crosses the sheet's right edge at x 24.
        p.drawLine(QPointF(16, 21), QPointF(28, 21));
        p.drawPolyline(QPolygonF({ QPointF(24, 17), QPointF(28, 21), QPointF(24, 25) }));
        break;
    case IconId::Print:
        // Drawn back to front: the sheet at the top, then the grey body over its lower part, then
        // the lower sheet over the body's lower half.
        sheet(p, QRectF(9, 3, 14, 10));
        p.setPen(outline());
        p.setBrush(QColor(0x9A, 0xA9, 0xBA));
        p.drawRoundedRect(QRectF(3, 11, 26, 12), 2, 2);
        sheet(p, QRectF(9, 18, 14, 11));
        lines(p, 12, 20, 22, 2, 3);
        break;
    case IconId::Contacts:
        p.setPen(outline());
        p.setBrush(QColor(0xE8, 0xD2, 0xA8));
        p.drawRoundedRect(QRectF(5, 3, 22, 26), 2, 2);
        p.setBrush(lightBlue);
        p.drawEllipse(QRectF(12, 8, 8, 8));
        // drawPie angles are in sixteenths of a degree, so 0 to 180 * 16 is the upper half circle
        // under the head.
        p.drawPie(QRectF(9, 16, 14, 14), 0, 180 * 16);
        break;
    case IconId::TextModules:
        sheet(p, QRectF(4, 4, 20, 24));
        lines(p, 8, 20, 10, 4, 4);
        p.setPen(QPen(yellow.darker(130), 1.2));
        p.setBrush(yellow);
        // darker(130) rims the yellow note with a darker shade of the same yellow.
        p.drawRoundedRect(QRectF(17, 15, 12, 13), 1.5, 1.5);
        break;
    case IconId::Settings:
        gear(p, QPointF(16, 16), 8);
        break;
    case IconId::Help:
        circleSign(p, blue, QStringLiteral("?"));
        break;
    case IconId::Info:
        circleSign(p, blue, QStringLiteral("i"));
        break;
    case IconId::Exit:
        p.setPen(outline());
        p.setBrush(QColor(0xB9, 0x8A, 0x5A));
        // A brown upright panel, with a red arrow leaving it to the right.
        p.drawRect(QRectF(5, 4, 14, 24));
        p.setPen(QPen(red, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(15, 16), QPointF(28, 16));
        p.drawPolyline(QPolygonF({ QPointF(24, 12), QPointF(28, 16), QPointF(24, 20) }));
        break;
    case IconId::Add:
        person(p, 0, lightBlue);
        badge(p, green, QStringLiteral("+"));
        break;
    case IconId::Edit:
        sheet(p, QRectF(4, 4, 20, 24));
        lines(p, 8, 20, 10, 3, 4);
        p.setPen(outline(1.2));
        p.setBrush(yellow);
        // A slanted yellow band from the upper right down to a point at (13, 28).
        p.drawPolygon(QPolygonF({ QPointF(27, 11), QPointF(30, 14), QPointF(17, 27),
                                  QPointF(13, 28), QPointF(14, 24) }));
        break;
    case IconId::Remove:
        person(p, 0, lightBlue);
        badge(p, red, QStringLiteral("-"));
        break;
    case IconId::AddItem:
        sheet(p, QRectF(4, 4, 20, 24));
        lines(p, 8, 20, 10, 3, 4);
        badge(p, green, QStringLiteral("+"));
        break;
    case IconId::RemoveItem:
        sheet(p, QRectF(4, 4, 20, 24));
        lines(p, 8, 20, 10, 3, 4);
        badge(p, red, QStringLiteral("-"));
        break;
    case IconId::ArrowUp:
        arrow(p, true);
        break;
    case IconId::ArrowDown:
        arrow(p, false);
        break;
    case IconId::Calculator:
        p.setPen(outline());
        p.setBrush(QColor(0x9A, 0xA9, 0xBA));
        p.drawRoundedRect(QRectF(6, 3, 20, 26), 2, 2);
        p.setBrush(QColor(0xDD, 0xF0, 0xD8));
        p.drawRect(QRectF(9, 6, 14, 6));
        p.setBrush(paper);
        // Three by three keys, 5 units apart across and 4.5 down, below the light green display.
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                p.drawRect(QRectF(9 + col * 5, 15 + row * 4.5, 3.5, 3));
        break;
    case IconId::Web:
        p.setPen(outline());
        p.setBrush(lightBlue);
        p.drawEllipse(QRectF(4, 4, 24, 24));
        // Without a brush the inner ellipse and crossing lines leave the light blue disc showing
        // through.
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(10, 4, 12, 24));
        p.drawLine(QPointF(4, 16), QPointF(28, 16));
        p.drawLine(QPointF(16, 4), QPointF(16, 28));
        break;
    case IconId::Cut:
        p.setPen(outline(1.8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(5, 20, 8, 8));
        p.drawEllipse(QRectF(19, 20, 8, 8));
        // Each blade starts at the inner top of one ring and crosses the other above the rings.
        p.drawLine(QPointF(11, 21), QPointF(22, 4));
        p.drawLine(QPointF(21, 21), QPointF(10, 4));
        break;
    case IconId::Copy:
        sheet(p, QRectF(4, 3, 16, 20));
        // The second sheet is drawn later, so it covers the first one's lower right; only it gets
        // lines.
        sheet(p, QRectF(12, 9, 16, 20));
        lines(p, 15, 25, 14, 3, 4);
        break;
    case IconId::Paste:
        p.setPen(outline());
        p.setBrush(QColor(0xE8, 0xD2, 0xA8));
        p.drawRoundedRect(QRectF(5, 5, 20, 24), 2, 2);
        p.setBrush(QColor(0x9A, 0xA9, 0xBA));
        p.drawRect(QRectF(11, 3, 8, 5));
        // A board with a clip at its top, then a ruled sheet over its lower right.
        sheet(p, QRectF(14, 12, 14, 17));
        lines(p, 17, 25, 17, 3, 3.5);
        break;
    case IconId::Warning: {
        QPolygonF triangle;
        triangle << QPointF(16, 3) << QPointF(30, 28) << QPointF(2, 28);
        p.setPen(outline());
        p.setBrush(yellow);
        p.drawPolygon(triangle);
        p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(16, 11), QPointF(16, 19.5));
        // With the 3-unit round-capped pen, drawPoint gives a round dot below the stroke.
        p.drawPoint(QPointF(16, 24.5));
        break;
    }
    case IconId::Error:
        p.setPen(outline());
        p.setBrush(red);
        p.drawEllipse(QRectF(3, 3, 26, 26));
        p.setPen(QPen(paper, 3.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(11, 11), QPointF(21, 21));
        p.drawLine(QPointF(21, 11), QPointF(11, 21));
        break;
    }
}

} // namespace

// The pixmap is size by size pixels, and the painter's scale maps the 32 units onto it, so at size
// 48 each unit is 1.5 pixels.
QPixmap ProgramPixmap(IconId id, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(size / 32.0, size / 32.0);
    paint(p, id);
    return pixmap;
}

namespace {

// The sizes an icon offers; a request for another size is served from the next larger one, or
// scaled down from the largest.
constexpr int IconSizes[] = { 16, 24, 32, 48, 64 };

// Picks the smallest offered size whose square reaches the requested area. A 20 by 20 request
// (400) gets 24 (576), a 16 by 40 request (640) gets 32 (1024), and anything above 64 by 64 gets
// 64. The product is taken in qint64 so two large ints do not overflow.
int DrawnSizeFor(const QSize &requested)
{
    const qint64 area = qint64(requested.width()) * requested.height();
    for (int size : IconSizes) {
        if (qint64(size) * size >= area)
            return size;
    }
    return IconSizes[std::size(IconSizes) - 1];
}

// Draws each size the first time it is asked for: most icons are only ever shown in one or two
// sizes, and a start draws none that its first window does not show. Drawn sizes go to the
// pixmap cache, so menu and tool bar share them.
class ProgramIconEngine : public QIconEngine
{
public:
    explicit ProgramIconEngine(IconId id)
        : m_id(id)
    { }

    // Delegates to the QIcon of drawn sizes, which always holds the size chosen for this request.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return drawn(size).pixmap(size, mode, state);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        drawn(rect.size()).paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    // Reports the request clipped to the drawn size, aspect kept. 20 by 20 draws 24 and reports 20
    // by 20; 100 by 100 reports 64 by 64; 16 by 40 draws 32 and reports 16 by 16.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int drawnSize = DrawnSizeFor(size);
        return QSize(drawnSize, drawnSize)
            .scaled(size.boundedTo(QSize(drawnSize, drawnSize)), Qt::KeepAspectRatio);
    }

    // All five sizes are listed as available, though most are not drawn yet; drawn() fills them on
    // demand.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int size : IconSizes)
            sizes.append(QSize(size, size));
        return sizes;
    }

    // A clone starts with nothing drawn, but it finds sizes still in QPixmapCache under the same
    // keys.
    QIconEngine *clone() const override { return new ProgramIconEngine(m_id); }
    QString key() const override { return QStringLiteral("ProgramIconEngine"); }

private:
    // The icon of the sizes drawn so far; it always holds the one that serves `requested`.
    const QIcon &drawn(const QSize &requested)
    {
        const int size = DrawnSizeFor(requested);
        // Bit size / 8 marks a drawn size: 16, 24, 32, 48 and 64 give bits 2, 3, 4, 6 and 8, all
        // distinct and within an unsigned.
        if (!(m_drawnSizes & (1u << size / 8))) {
            // The key combines icon number and size, so every engine for one id shares entries,
            // for example turvalo-icon-4-32 for Delete at 32.
            const QString cacheKey = QStringLiteral("turvalo-icon-%1-%2").arg(int(m_id)).arg(size);
            QPixmap pixmap;
            // A miss, first use or an evicted entry, draws the pixmap again and caches it.
            if (!QPixmapCache::find(cacheKey, &pixmap)) {
                pixmap = ProgramPixmap(m_id, size);
                QPixmapCache::insert(cacheKey, pixmap);
            }
            // QIcon files the pixmap under its own size, which later requests are matched against.
            m_drawn.addPixmap(pixmap);
            m_drawnSizes |= 1u << size / 8;
        }
        return m_drawn;
    }

    IconId m_id;
    QIcon m_drawn;
    // A bit set of the sizes already added to m_drawn; see drawn().
    unsigned m_drawnSizes = 0;
};

} // namespace

QIcon ProgramIcon(IconId id)
{
    // QIcon takes ownership of the engine; each call makes a new engine with no size drawn yet.
    return QIcon(new ProgramIconEngine(id));
}
