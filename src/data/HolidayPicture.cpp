/*
 * Paints a holiday list into a fixed-width RGB image. For each entry it draws a gradient band, the
 * bold date on a 16-pixel line and then the name on a 22-pixel line, moving down by their sum. The
 * two overloads taking a plan get the entries from HolidayList and hand them on.
 */
#include "data/HolidayPicture.h"

#include "data/TMonthPlan.h"
#include "data/VarUnit.h"
#include "data/VistaPaint.h"

#include <QPainter>

namespace {

constexpr int TopMargin = 8;
constexpr int BandHeight = 15;
constexpr int DateLine = 16;
constexpr int NameLine = 22;
constexpr int TextLeft = 8;
constexpr int BandInset = 4;

} // namespace

QImage DrawHolidayList(const QList<HolidayListEntry> &entries, int controlWidth)
{
    // The picture is as high as its entries need, so a long list is never cut off.
    const int height = TopMargin + int(entries.size()) * (DateLine + NameLine);
    QImage image(HolidayPictureWidth, height, QImage::Format_RGB32);
    image.fill(HolidayPictureBackColor());
    QPainter p(&image);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12); // 9 points on the 96 dpi picture
    QFont bold = font;
    bold.setBold(true);
    const int bandLeft = BandInset;
    // The band stops 4 pixels before the smaller of the control width and the picture width, so a
    // narrower control gets a shorter band, while the text still has the full picture width.
    const int bandRight = qMin(controlWidth, HolidayPictureWidth) - BandInset;
    const int bandWidth = bandRight - bandLeft;
    int y = TopMargin;
    for (const HolidayListEntry &entry : entries) {
        // The 15-pixel band starts at the same y as the date line, so it lies behind the date
        // text.
        VistaPaint::HorizontalGradient(p, QRect(bandLeft, y, bandWidth, BandHeight),
                                       HolidayBandLeftColor(), HolidayPictureBackColor());
        p.setPen(Qt::black);
        p.setFont(bold);
        p.drawText(QRect(TextLeft, y, HolidayPictureWidth - TextLeft, DateLine),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, entry.dateText);
        y += DateLine;
        p.setFont(font);
        p.drawText(QRect(TextLeft, y, HolidayPictureWidth - TextLeft, NameLine),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, entry.name);
        y += NameLine;
    }
    return image;
}

QImage DrawHolidayList(const TMonthPlan &plan, const QString &planId, int region, int controlWidth)
{
    return DrawHolidayList(HolidayList(plan, planId, region), controlWidth);
}

QImage DrawHolidayList(const TMonthPlan &plan, int controlWidth)
{
    return DrawHolidayList(HolidayList(plan), controlWidth);
}
