#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class TMonthPlan;

// Net working hours from the "Dienstzeit" and "Pausen" texts, and the totals of hour texts.

// The blank form of the hours mask, returned for a working time that cannot be used.
inline const QString InvalidHoursText = QStringLiteral("  ,  ");

// Minutes since midnight of a clock time such as "08:30", " 8:30" or "8"; none when the text
// is not one (hours 0 to 23, minutes 0 to 59).
std::optional<int> ReadClockTime(const QString &text);

// "08:00 - 16:30 Uhr" with the break "00:30" gives "8,00". A break longer than the span
// gives InvalidHoursText as well, since the hours form has no room for a negative value.
QString CalcWorkHours(const QString &workTime, const QString &breakTime);

// True when both clock times of a working time ("hh:mm - hh:mm Uhr") are valid.
bool IsValidWorkTime(const QString &workTime);

// The total of hour texts as "%f", or "0,00" when the total is not above zero. The texts are
// read as decimal numbers, so "7:30" counts as 7,30.
QString SumHoursList(const QStringList &hours);

// SumHoursList over the "Stunden" cells of the day rows of a plan.
QString SumHours(const TMonthPlan &plan);
