/*
 * Counts work, vacation and sick days of a month plan and classifies each day row to pick its grid
 * colour. Every count runs over rows 1 onward, skipping header row 0, and returns the number as
 * text. DayKind dates a row through PlanRowDate, and DayKindColor maps the kind to a slot of the
 * user's GridColors.
 */
#include "data/MonthStatistics.h"

#include "data/Clock.h"
#include "data/Holidays.h"
#include "data/MonthPlan.h"
#include "data/TMonthPlan.h"
#include "data/TUserSettings.h"
#include "data/VarUnit.h"

namespace {

// Only a to z are upper-cased, as the codes are plain letters.
QString upperAscii(QString text)
{
    for (QChar &ch : text) {
        if (ch >= u'a' && ch <= u'z')
            ch = QChar(ch.unicode() - 'a' + 'A');
    }
    return text;
}

template<typename Test> QString countRows(const TMonthPlan &plan, Test test)
{
    int count = 0;
    for (int row = 1; row < plan.rowCount(); ++row) {
        if (test(row))
            ++count;
    }
    return QString::number(count);
}

QString countShiftCode(const TMonthPlan &plan, QLatin1String code)
{
    return countRows(
        plan, [&](int row) { return upperAscii(TrimCell(plan.cell(ShiftColumn, row))) == code; });
}

} // namespace

QString CountWorkDays(const TMonthPlan &plan)
{
    return countRows(plan, [&](int row) { return !IsEmptyCell(plan.cell(HoursColumn, row)); });
}

QString CountVacationDays(const TMonthPlan &plan)
{
    return countShiftCode(plan, QLatin1String("U"));
}

QString CountSickDays(const TMonthPlan &plan)
{
    return countShiftCode(plan, QLatin1String("K"));
}

TDayKind DayKind(const TMonthPlan &plan, int row, const QString &planId, int region,
                 const QDate &today)
{
    if (row < 1 || row >= plan.rowCount())
        return TDayKind::Normal;
    const QDate date = PlanRowDate(plan, row, planId);
    // Sunday is taken from the text of the day cell: mid(3, 2) of "07 So" is "So". A holiday is
    // taken from the row's date and the region.
    if (plan.cell(DayColumn, row).mid(3, 2) == QLatin1String("So") || IsHoliday(date, region))
        return TDayKind::SundayOrHoliday;
    // Not trimmed, so "f" is Free but "F " falls through to Today or Normal.
    const QString shift = upperAscii(plan.cell(ShiftColumn, row));
    if (shift == QLatin1String("F"))
        return TDayKind::Free;
    if (shift == QLatin1String("U"))
        return TDayKind::Vacation;
    if (shift == QLatin1String("K"))
        return TDayKind::Sick;
    // An invalid today, as printouts pass, never matches, so no row is marked as today.
    if (today.isValid() && date == today)
        return TDayKind::Today;
    return TDayKind::Normal;
}

TDayKind DayKind(const TMonthPlan &plan, int row, bool forPrint)
{
    return DayKind(plan, row, VarUnit::CurrentPlan, VarUnit::UserSettings.Region,
                   forPrint ? QDate() : Clock::today());
}

TColor DayKindColor(TDayKind kind, const TUserSettings &settings)
{
    switch (kind) {
    case TDayKind::SundayOrHoliday:
        // Slot order: 0 today, 1 Sunday or holiday, 2 free, 3 vacation, 4 sick.
        return settings.GridColors[1];
    case TDayKind::Free:
        return settings.GridColors[2];
    case TDayKind::Vacation:
        return settings.GridColors[3];
    case TDayKind::Sick:
        return settings.GridColors[4];
    case TDayKind::Today:
        return settings.GridColors[0];
    case TDayKind::Normal:
        break;
    }
    // White is returned for Normal and for any value outside the listed kinds.
    return 0x00FFFFFF;
}
