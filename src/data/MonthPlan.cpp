/*
 * Converts between plan ids, file names, captions and dates, and fills the day column and holiday
 * remarks of a month plan. The date of a row is read back from the first two characters of its day
 * cell together with the plan id. The day cells written by BuildMonthRows or RepairDayColumn
 * therefore must be in place before PlanRowDate or FillHolidayRemarks give real dates. The
 * overloads without a plan id use the current plan and region from VarUnit.
 */
#include "data/MonthPlan.h"

#include "data/GermanFormats.h"
#include "data/Holidays.h"
#include "data/TMonthPlan.h"
#include "data/VarUnit.h"

#include <QFileInfo>

#include <array>

namespace {

// Only ASCII digits count, and empty text is false.
bool isDigits(QStringView text)
{
    for (QChar ch : text) {
        if (ch < u'0' || ch > u'9')
            return false;
    }
    return !text.isEmpty();
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

bool IsLeapYear(int year)
{
    // Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysOfMonth(int year, int month)
{
    static constexpr std::array<int, 12> days = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    if (month < 1 || month > 12)
        return 0;
    // February 2024 gives 28 + 1 = 29.
    return days[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

QString PlanId(int year, int month)
{
    return twoDigits(month) + u'.' + QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
}

QDate PlanFirstDay(const QString &planId)
{
    // Only the shape is checked here. "13.2015" passes, but QDate(2015, 13, 1) is invalid, so a
    // bad month still gives an invalid date.
    if (planId.size() != 7 || planId.at(2) != u'.' || !isDigits(QStringView(planId).left(2))
        || !isDigits(QStringView(planId).mid(3)))
        return {};
    return QDate(QStringView(planId).mid(3).toInt(), QStringView(planId).left(2).toInt(), 1);
}

QString PlanCaption(const QString &planId)
{
    return GermanFormats::MonthCaption(PlanFirstDay(planId));
}

QString PlanFileName(const QString &planId)
{
    return planId + QStringLiteral(".dpl");
}

QString PlanIdFromFileName(const QString &fileName)
{
    // Strips the last four characters whatever they are; a name shorter than four gives empty
    // text.
    return fileName.chopped(qMin<qsizetype>(4, fileName.size()));
}

QString PlanFileNameFromCaption(const QString &caption)
{
    if (caption.size() < 5)
        return {};
    // For "Januar 2015", chopped(5) removes " 2015" and leaves "Januar", and right(4) is "2015".
    // Exactly one character must separate month and year. Both sides are upper-cased, so "januar
    // 2015" matches too.
    const QString monthName = caption.chopped(5).toUpper();
    const QString year = caption.right(4);
    if (!isDigits(year))
        return {};
    for (int month = 1; month <= 12; ++month) {
        if (monthName == GermanFormats::LongMonthName(month).toUpper())
            return PlanFileName(PlanId(year.toInt(), month));
    }
    return {};
}

QString DayCellText(const QDate &date)
{
    return twoDigits(date.day()) + u' ' + GermanFormats::ShortDayName(date);
}

QDate PlanRowDate(const TMonthPlan &plan, int row, const QString &planId)
{
    // The day cell "05 Di" with plan id "05.2015" gives the text "05.05.2015".
    return GermanFormats::ParseDate(plan.cell(DayColumn, row).left(2) + u'.' + planId);
}

bool BuildMonthRows(TMonthPlan &plan, const QString &planId, int region)
{
    const QDate first = PlanFirstDay(planId);
    if (!first.isValid())
        return false;
    const int days = DaysOfMonth(first.year(), first.month());
    // The plan is cut to its header row before it grows to the header plus one row per day.
    plan.setRowCount(1);
    plan.setRowCount(days + 1);
    for (int day = 1; day <= days; ++day)
        plan.setCell(DayColumn, day, DayCellText(first.addDays(day - 1)));
    // Runs after the day cells are written, since holiday dates are read from them.
    FillHolidayRemarks(plan, planId, region);
    return true;
}

bool RepairDayColumn(TMonthPlan &plan, const QString &planId)
{
    const QDate first = PlanFirstDay(planId);
    if (!first.isValid())
        return false;
    // A plan with fewer rows is not extended, and rows beyond the month's days keep their cells.
    const int days = qMin(DaysOfMonth(first.year(), first.month()), plan.rowCount() - 1);
    for (int day = 1; day <= days; ++day)
        plan.setCell(DayColumn, day, DayCellText(first.addDays(day - 1)));
    return true;
}

void FillHolidayRemarks(TMonthPlan &plan, const QString &planId, int region)
{
    for (int row = 1; row < plan.rowCount(); ++row) {
        const QString name = HolidayName(PlanRowDate(plan, row, planId), region);
        if (!name.isEmpty() && IsEmptyCell(plan.cell(RemarkColumn, row)))
            plan.setCell(RemarkColumn, row, name);
    }
}

bool BuildMonthRows(TMonthPlan &plan)
{
    return BuildMonthRows(plan, VarUnit::CurrentPlan, VarUnit::UserSettings.Region);
}

bool RepairDayColumn(TMonthPlan &plan)
{
    return RepairDayColumn(plan, VarUnit::CurrentPlan);
}

void FillHolidayRemarks(TMonthPlan &plan)
{
    FillHolidayRemarks(plan, VarUnit::CurrentPlan, VarUnit::UserSettings.Region);
}

bool PlanExists(const QString &folder, const QString &month, const QString &year)
{
    // The folder must end with a path separator, as it is joined without one.
    return QFileInfo::exists(folder + month + u'.' + year + QStringLiteral(".dpl"));
}

bool PlanExists(const QString &month, const QString &year)
{
    return PlanExists(VarUnit::UserDataFolder, month, year);
}

QString PlanExistsMessage(const QString &month, const QString &year)
{
    return QStringLiteral("Der Dienstplan \"") + PlanCaption(month + u'.' + year)
        + QStringLiteral("\" existiert bereits!");
}
