#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class TMonthPlan;

// Federal states for the regional holidays: 0 "Kein Bundesland" (nationwide holidays only),
// 1 "Baden-Württemberg" ... 16 "Thüringen", 17 "Alle Bundesländer" (every regional holiday).
constexpr int RegionCount = 18;
QString RegionName(int region); // empty outside 0..17
QStringList RegionNames();

// Easter Sunday of the Gregorian calendar; an invalid date for years before 1.
QDate EasterSunday(int year);

// A region outside 0..17 counts as 0. Both look-ups follow the law in force in the date's year.
bool IsHoliday(const QDate &date, int region);
// The first holiday of the table on that date, or the empty text when there is none or that
// one does not apply to the region.
QString HolidayName(const QDate &date, int region);

// The same for the signed-in user's region.
bool IsHoliday(const QDate &date);
QString HolidayName(const QDate &date);

// One line of the side bar's holiday list.
struct HolidayListEntry
{
    QString dateText; // "25.12.2015"
    QString name;
    bool operator==(const HolidayListEntry &other) const = default;
};

// The holidays among the day rows of a plan of the month planId ("MM.yyyy"), in row order.
// A day cell that does not start with two digits stands for its row number.
QList<HolidayListEntry> HolidayList(const TMonthPlan &plan, const QString &planId, int region);
// The same for the current plan and the signed-in user's region.
QList<HolidayListEntry> HolidayList(const TMonthPlan &plan);
