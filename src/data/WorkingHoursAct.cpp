/*
 * Turns plan rows into shifts timed in absolute minutes and checks them for daily hours, breaks,
 * rest periods and free Sundays. WorkShiftsOf reads each day row through WorkShiftOfRow.
 * CheckWorkingHoursAct sorts the shifts by start and runs the day check only on shifts inside the
 * range. It runs the rest and Sunday checks over all shifts, so shifts outside the range only feed
 * those two, then orders the warnings by day and rule.
 */
#include "data/WorkingHoursAct.h"

#include "data/GermanFormats.h"
#include "data/Hours.h"
#include "data/MonthPlan.h"
#include "data/TMonthPlan.h"

#include <algorithm>

namespace {

constexpr qint64 MinutesPerDay = 24 * 60;
constexpr int BreakAfterSixHours = 30;
constexpr int BreakAfterNineHours = 45;

// Indexed by the rule's value, so this list must follow the enumerator order: daily hours, breaks,
// rest, Sundays.
const QString &Paragraph(TWorkingHoursRule rule)
{
    static const QString texts[]
        = { QStringLiteral(" (§ 3 ArbZG)"), QStringLiteral(" (§ 4 ArbZG)"),
            QStringLiteral(" (§ 5 ArbZG)"), QStringLiteral(" (§ 11 ArbZG)") };
    return texts[int(rule)];
}

TWorkingHoursWarning Warning(const QDate &day, TWorkingHoursRule rule, const QString &text)
{
    return { day, rule, text + Paragraph(rule) };
}

bool InRange(const QDate &day, const QDate &first, const QDate &last)
{
    return day >= first && day <= last;
}

void CheckDay(const TWorkShift &shift, QList<TWorkingHoursWarning> &warnings)
{
    const QString worked = HoursAndMinutes(shift.netMinutes);
    if (shift.netMinutes > MaxDailyMinutes) {
        warnings.append(
            Warning(shift.day, TWorkingHoursRule::DailyHours,
                    QStringLiteral("Arbeitszeit %1 Std. – höchstens 10 Std.").arg(worked)));
    }
    // The break needed grows in steps with the net time: 7:00 net needs 30 minutes, 9:20 (560 >
    // 540) needs 45, exactly 6:00 needs none.
    int needed = 0;
    if (shift.netMinutes > 9 * 60)
        needed = BreakAfterNineHours;
    else if (shift.netMinutes > 6 * 60)
        needed = BreakAfterSixHours;
    if (shift.breakMinutes < needed) {
        const QString taken = shift.breakMinutes == 0
            ? QStringLiteral("Keine Pause")
            : QStringLiteral("Pausen %1 Min.").arg(shift.breakMinutes);
        warnings.append(Warning(shift.day, TWorkingHoursRule::Breaks,
                                QStringLiteral("%1 bei %2 Std. Arbeitszeit – mindestens %3 Min.")
                                    .arg(taken, worked)
                                    .arg(needed)));
    }
}

void CheckRest(const QList<TWorkShift> &sorted, const QDate &first, const QDate &last,
               int minimumRestHours, QList<TWorkingHoursWarning> &warnings)
{
    // Shift times are in minutes, so the gap compares directly: a shift ending at 22:00 and the
    // next starting at 06:00 leave 480, under 660 for 11 hours.
    const qint64 minimum = qint64(minimumRestHours) * 60;
    // The rest runs from the latest end of all earlier work, should a long shift outlast a
    // later one.
    const TWorkShift *before = nullptr;
    for (const TWorkShift &shift : sorted) {
        // Overlapping shifts give a negative gap, shown as 0:00 in the text.
        if (before && shift.start - before->end < minimum) {
            const QString rest = HoursAndMinutes(std::max<qint64>(0, shift.start - before->end));
            // The warning goes to the later shift's day when that lies in the range, otherwise to
            // the earlier one's; a pair with neither day in range warns nowhere.
            if (InRange(shift.day, first, last)) {
                warnings.append(Warning(shift.day, TWorkingHoursRule::Rest,
                                        QStringLiteral("Ruhezeit %1 Std. – mindestens %2 Std.")
                                            .arg(rest)
                                            .arg(minimumRestHours)));
            } else if (InRange(before->day, first, last)) {
                warnings.append(Warning(
                    before->day, TWorkingHoursRule::Rest,
                    QStringLiteral("Ruhezeit %1 Std. bis zum Dienst am %2 – mindestens %3 Std.")
                        .arg(rest, GermanFormats::DateText(shift.day))
                        .arg(minimumRestHours)));
            }
        }
        // before must keep pointing at the shift that ends latest, not simply the previous one;
        // sorted is not changed during the loop, so the pointer stays valid.
        if (!before || shift.end > before->end)
            before = &shift;
    }
}

bool WorksOn(const QList<TWorkShift> &sorted, const QDate &day)
{
    // The day as the half-open minute span [from, to): a Saturday night shift running past
    // midnight counts as Sunday work, one ending exactly at midnight does not.
    const qint64 from = day.toJulianDay() * MinutesPerDay;
    const qint64 to = from + MinutesPerDay;
    return std::any_of(sorted.begin(), sorted.end(), [&](const TWorkShift &shift) {
        return shift.start < to && shift.end > from;
    });
}

void CheckSundays(const QList<TWorkShift> &sorted, const QDate &first, const QDate &last,
                  QList<TWorkingHoursWarning> &warnings)
{
    for (int year = first.year(); year <= last.year(); ++year) {
        QDate sunday(year, 1, 1);
        // Moves from the first of January to the year's first Sunday: if that day is a Wednesday
        // (3), (7 - 3 + 7) % 7 = 4 days on.
        sunday = sunday.addDays((Qt::Sunday - sunday.dayOfWeek() + 7) % 7);
        QList<QDate> sundays;
        for (; sunday.year() == year; sunday = sunday.addDays(7))
            sundays.append(sunday);
        // A year with 52 Sundays allows 37 worked ones, so the 38th and later warn; Sundays before
        // the range are counted too, but only those inside it are told.
        const qsizetype allowed = sundays.size() - MinFreeSundays;
        int worked = 0;
        for (const QDate &day : std::as_const(sundays)) {
            if (!WorksOn(sorted, day))
                continue;
            ++worked;
            if (worked > allowed && InRange(day, first, last)) {
                warnings.append(Warning(
                    day, TWorkingHoursRule::Sundays,
                    QStringLiteral("%1. Sonntag mit Arbeit im Jahr %2 – mindestens %3 Sonntage "
                                   "im Jahr müssen beschäftigungsfrei bleiben")
                        .arg(worked)
                        .arg(year)
                        .arg(MinFreeSundays)));
            }
        }
    }
}

} // namespace

std::optional<TWorkShift> WorkShiftOfRow(const TMonthPlan &plan, int row, const QString &planId)
{
    // Only rows 1 to rowCount() - 1 are read.
    if (row < 1 || row >= plan.rowCount())
        return std::nullopt;
    const QString code = TrimCell(plan.cell(ShiftColumn, row)).toUpper();
    if (code == u'U' || code == u'K' || code == u'F')
        return std::nullopt;
    const QString workTime = plan.cell(WorkTimeColumn, row);
    // The start is read from the cell's first five characters and the end from the five starting
    // at position 8.
    const std::optional<int> start = ReadClockTime(workTime.mid(0, 5));
    const std::optional<int> end = ReadClockTime(workTime.mid(8, 5));
    if (!start || !end)
        return std::nullopt;
    const QDate day = PlanRowDate(plan, row, planId);
    if (!day.isValid())
        return std::nullopt;
    // A span across midnight wraps by a day: 22:00 to 06:00 gives 360 - 1320 = -960, plus 1440 is
    // 480.
    int span = *end - *start;
    if (span < 0)
        span += int(MinutesPerDay);
    // Equal start and end count as no work rather than 24 hours.
    if (span == 0)
        return std::nullopt;
    TWorkShift shift;
    shift.day = day;
    shift.start = day.toJulianDay() * MinutesPerDay + *start;
    shift.end = shift.start + span;
    // An unreadable breaks cell counts as no break; breaks longer than the span leave 0 net
    // minutes, not a negative figure.
    shift.breakMinutes = ReadClockTime(plan.cell(BreaksColumn, row)).value_or(0);
    shift.netMinutes = std::max(0, span - shift.breakMinutes);
    return shift;
}

QList<TWorkShift> WorkShiftsOf(const TMonthPlan &plan, const QString &planId)
{
    QList<TWorkShift> shifts;
    for (int row = 1; row < plan.rowCount(); ++row) {
        if (const std::optional<TWorkShift> shift = WorkShiftOfRow(plan, row, planId))
            shifts.append(*shift);
    }
    return shifts;
}

QList<TWorkingHoursWarning> CheckWorkingHoursAct(const QList<TWorkShift> &shifts,
                                                 const QDate &first, const QDate &last,
                                                 int minimumRestHours)
{
    QList<TWorkingHoursWarning> warnings;
    if (!first.isValid() || !last.isValid() || last < first)
        return warnings;
    QList<TWorkShift> sorted = shifts;
    std::sort(sorted.begin(), sorted.end(),
              [](const TWorkShift &a, const TWorkShift &b) { return a.start < b.start; });
    for (const TWorkShift &shift : std::as_const(sorted)) {
        if (InRange(shift.day, first, last))
            CheckDay(shift, warnings);
    }
    CheckRest(sorted, first, last, minimumRestHours, warnings);
    CheckSundays(sorted, first, last, warnings);
    // Stable, so warnings of the same day and rule keep the order in which the checks added them.
    std::stable_sort(warnings.begin(), warnings.end(),
                     [](const TWorkingHoursWarning &a, const TWorkingHoursWarning &b) {
                         if (a.day != b.day)
                             return a.day < b.day;
                         return int(a.rule) < int(b.rule);
                     });
    return warnings;
}

QString HoursAndMinutes(qint64 minutes)
{
    // Minutes are padded to two digits: 485 gives "8:05".
    return QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}
