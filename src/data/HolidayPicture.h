#pragma once

#include "data/Holidays.h"

#include <QImage>

class TMonthPlan;

// The picture of the side bar's holiday page: for each holiday a band with the date in bold and
// the name below it. 8 pixels high for a month without holidays, 38 more for each holiday.
constexpr int HolidayPictureWidth = 170;
QImage DrawHolidayList(const QList<HolidayListEntry> &entries,
                       int controlWidth = HolidayPictureWidth);
// The holidays among the day rows of a plan of the month planId ("MM.yyyy").
QImage DrawHolidayList(const TMonthPlan &plan, const QString &planId, int region,
                       int controlWidth = HolidayPictureWidth);
// The same for the current plan and the signed-in user's region.
QImage DrawHolidayList(const TMonthPlan &plan, int controlWidth = HolidayPictureWidth);

// The colours of the picture: background, and the band's gradient from left to right.
inline QColor HolidayPictureBackColor()
{
    return QColor(0xE8, 0xEA, 0xEE);
}
inline QColor HolidayBandLeftColor()
{
    return QColor(0xC0, 0xC8, 0xCF);
}
