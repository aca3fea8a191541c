#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class TMonthPlan;

// The checks of a plan against the Working Hours Act (Arbeitszeitgesetz): daily working time,
// breaks, rest between two days' work and free Sundays.

// One day's work as a plan row holds it. Times are minutes counted from the start of the
// Julian day 0, so a shift over midnight simply ends on the next day.
struct TWorkShift
{
    QDate day; // the day whose row holds it
    qint64 start = 0;
    qint64 end = 0;
    int breakMinutes = 0;
    int netMinutes = 0; // the span less the breaks, as the "Stunden" cell counts it

    bool operator==(const TWorkShift &other) const = default;
};

// The day's shift, or none for a free day: "U", "K" or "F" in "Schicht" (any case, blanks
// around), or no usable working time. A span of zero is no work either.
std::optional<TWorkShift> WorkShiftOfRow(const TMonthPlan &plan, int row, const QString &planId);
// The shifts of every day row of a plan, in day order.
QList<TWorkShift> WorkShiftsOf(const TMonthPlan &plan, const QString &planId);

enum class TWorkingHoursRule {
    DailyHours, // more than 10 hours in a day
    Breaks, // too short a break for more than 6 or 9 hours
    Rest, // too short a rest between two days' work
    Sundays, // fewer than 15 free Sundays in the year
};

struct TWorkingHoursWarning
{
    QDate day; // the day that carries the warning
    TWorkingHoursRule rule = TWorkingHoursRule::DailyHours;
    QString text; // in plain German, with the figures and the paragraph

    bool operator==(const TWorkingHoursWarning &other) const = default;
};

// The most a day may hold, and the breaks that longer days need, in minutes.
inline constexpr int MaxDailyMinutes = 10 * 60;
inline constexpr int MinFreeSundays = 15;

// The warnings for the days from `first` to `last`, by day and then in the order of the rules.
// `shifts` are the known shifts in any order; the rest check looks past both ends of the range
// (a night shift on the day before, the next day's start), and the Sunday count reads every
// Sunday of each year that the range touches.
//
// A short rest is told on the day whose work starts too early; when that day lies after
// `last`, it is told on the day whose work ends too late, naming the next day.
QList<TWorkingHoursWarning> CheckWorkingHoursAct(const QList<TWorkShift> &shifts,
                                                 const QDate &first, const QDate &last,
                                                 int minimumRestHours);

// "9:30": hours and minutes of a number of minutes.
QString HoursAndMinutes(qint64 minutes);
