#include "HolidayPicture.h"

#include "TMonthPlan.h"
#include "VarUnit.h"

#include <QPainter>

namespace {

constexpr int TopMargin = 8;
constexpr int BandHeight = 15;
constexpr int DateLine = 16;
constexpr int NameLine = 22;
constexpr int TextLeft = 8;
constexpr int BandInset = 4;

QColor Between(const QColor &from, const QColor &to, int step, int steps)
{
    if (steps <= 1)
        return from;
    auto channel = [step, steps](int a, int b) {
        return a + (b - a) * step / (steps - 1);
    };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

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
    const int bandRight = qMin(controlWidth, HolidayPictureWidth) - BandInset;
    const int bandWidth = bandRight - bandLeft;
    int y = TopMargin;
    for (const HolidayListEntry &entry : entries) {
        for (int i = 0; i < bandWidth; ++i)
            p.fillRect(QRect(bandLeft + i, y, 1, BandHeight),
                       Between(HolidayBandLeftColor(), HolidayPictureBackColor(), i, bandWidth));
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
