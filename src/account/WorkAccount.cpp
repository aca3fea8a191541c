/*
 * Turns month plans into account figures. ComputeAccountMonth derives Soll, Ist, vacation and sick
 * days from one plan's rows. ReadMonth fetches a plan through an AccountPlanReader and maps a
 * missing or unreadable plan to a month that adds nothing. ComputeAccountYears and
 * RunningBalanceUpTo walk the months from the start, summing balances and tracking vacation.
 * Readers made by FolderPlanReader load .dpl files from a folder and can substitute an in-memory
 * plan for one month.
 */
#include "account/WorkAccount.h"

#include "data/FileIo.h"
#include "data/Holidays.h"
#include "data/Hours.h"
#include "data/MonthPlan.h"
#include "data/PlanFile.h"

#include <QFileInfo>

#include <cstdlib>

namespace {

// weekly hours * days / work days of the week, rounded to the nearest hundredth.
int DailyShare(const AccountSettings &settings, int days)
{
    const int perWeek = settings.WorkDayCount();
    if (perWeek == 0 || days == 0)
        return 0;
    const qint64 total = qint64(settings.WeeklyHours) * days;
    // Rounds half away from zero. With 38,50 hours over 3 days a week, one day gives (3850 * 2 +
    // 3) / 6 = 1283 and two days give 15403 / 6 = 2567.
    const qint64 rounded = (std::llabs(total) * 2 + perWeek) / (2 * perWeek);
    return int(total < 0 ? -rounded : rounded);
}

// "12,34" as SumHours writes it; 0 for anything else.
int HoursTextToHundredths(const QString &text)
{
    return ParseHundredths(text).value_or(0);
}

QString ShiftCode(const TMonthPlan &plan, int row)
{
    return TrimCell(plan.cell(ShiftColumn, row)).toUpper();
}

// The hours mask's blank form "  ,  " holds no hours either.
bool HoursBlank(const QString &text)
{
    QString compact = TrimCell(text);
    compact.remove(u' ');
    return compact.isEmpty() || compact == QLatin1String(",");
}

// The day of a row: the two digits of its "Tag" cell, or the row number when they are not.
int RowDay(const TMonthPlan &plan, int row)
{
    bool ok = false;
    // A day cell that does not start with digits falls back to the row number. A day beyond the
    // month then makes an invalid date, which the caller skips.
    const int day = plan.cell(DayColumn, row).left(2).toInt(&ok);
    return ok ? day : row;
}

} // namespace

AccountPlanReader FolderPlanReader(const QString &folder, const QString &planId,
                                   const TMonthPlan &openPlan)
{
    return [folder, planId, openPlan](int year, int month) {
        AccountPlan result;
        const QString id = PlanId(year, month);
        if (!planId.isEmpty() && id == planId) {
            result.state = AccountPlan::Loaded;
            result.plan = openPlan;
            return result;
        }
        const QString path = folder + id + QStringLiteral(".dpl");
        if (!QFileInfo::exists(path))
            return result;
        const PlanLoadResult loaded = LoadMonthPlan(result.plan, path);
        if (loaded.loaded()) {
            result.state = AccountPlan::Loaded;
        } else {
            result.state = AccountPlan::Unreadable;
            result.message = loaded.message;
        }
        return result;
    };
}

AccountMonth ComputeAccountMonth(const AccountSettings &settings, int region, int year, int month,
                                 const TMonthPlan &plan)
{
    AccountMonth result;
    const QDate first(year, month, 1);
    // A month that ends before Start, or an account that is not set up, stays BeforeStart with
    // zero figures.
    if (!settings.IsSetUp() || !first.isValid() || first.addMonths(1) <= settings.Start)
        return result;
    result.state = AccountMonth::Recorded;

    auto counted = [&](const QDate &date) {
        return date.isValid() && date >= settings.Start;
    };
    auto workDay = [&](const QDate &date) {
        return settings.IsWorkDay(date) && !IsHoliday(date, region);
    };

    int targetDays = 0;
    // Soll counts the calendar days from Start on that are work days and not regional holidays,
    // independent of the plan's rows.
    for (int day = 1; day <= first.daysInMonth(); ++day) {
        const QDate date(year, month, day);
        if (counted(date) && workDay(date))
            ++targetDays;
    }

    QStringList hours;
    int creditDays = 0;
    // Row 0 is not read. Each later row with a counted date adds its hours cell to Ist, and K
    // counts as a sick day even on a day off.
    for (int row = 1; row < plan.rowCount(); ++row) {
        const QDate date(year, month, RowDay(plan, row));
        if (!counted(date))
            continue;
        hours.append(plan.cell(HoursColumn, row));
        const QString code = ShiftCode(plan, row);
        if (code == QLatin1String("K"))
            ++result.SickDays;
        if (code != QLatin1String("U") && code != QLatin1String("K"))
            continue;
        if (!workDay(date))
            continue;
        if (code == QLatin1String("U"))
            ++result.VacationTaken;
        // A U or K work day with no hours entered is credited one daily share, so leave and
        // sickness do not lower the balance; hours that are entered count instead.
        if (HoursBlank(plan.cell(HoursColumn, row)))
            ++creditDays;
    }
    result.VacationTaken *= 100;

    result.Target = DailyShare(settings, targetDays);
    // Example: weekly 39,00 on five days with 20 target days gives Soll 15600. With 18 days of
    // 8,00 hours and two blank U days, Ist is 14400 + 1560 = 15960, so Saldo is +360.
    result.Actual = HoursTextToHundredths(SumHoursList(hours)) + DailyShare(settings, creditDays);
    result.Balance = result.Actual - result.Target;
    return result;
}

namespace {

AccountMonth ReadMonth(const AccountSettings &settings, int region, const AccountPlanReader &reader,
                       int year, int month, QStringList *problems)
{
    const QDate first(year, month, 1);
    // Months before Start are answered without asking the reader, so no plan file is read for
    // them.
    if (first.addMonths(1) <= settings.Start)
        return {};
    const AccountPlan found = reader(year, month);
    AccountMonth result;
    switch (found.state) {
    case AccountPlan::Missing:
        result.state = AccountMonth::NotRecorded;
        return result;
    case AccountPlan::Unreadable:
        result.state = AccountMonth::Unreadable;
        if (problems)
            problems->append(found.message);
        return result;
    case AccountPlan::Loaded:
        break;
    }
    return ComputeAccountMonth(settings, region, year, month, found.plan);
}

} // namespace

QList<AccountYear> ComputeAccountYears(const AccountSettings &settings, int region,
                                       const AccountPlanReader &reader, int lastYear)
{
    QList<AccountYear> years;
    if (!settings.IsSetUp())
        return years;
    int running = settings.OpeningBalance;
    int carry = settings.OpeningVacation;
    for (int year = settings.Start.year(); year <= lastYear; ++year) {
        AccountYear account;
        account.Year = year;
        account.OpeningBalance = running;
        account.Entitlement = settings.VacationEntitlement;
        account.CarryOver = carry;
        // Carry-over still unused; it is spent first and lapses after March. An account that
        // starts after March begins with what was left then, which no longer lapses.
        const bool startsLate = year == settings.Start.year() && settings.Start.month() > 3;
        // Only a positive carry-over can lapse. A negative remainder, and the opening remainder of
        // an account that starts after March, are kept.
        int carryLeft = carry > 0 && !startsLate ? carry : 0;
        int left = settings.VacationEntitlement + carry;
        for (int month = 1; month <= 12; ++month) {
            if (month == 4) {
                // Example: entitlement 3000, carry 500 and 300 taken in February leave left at
                // 3200 and carryLeft at 200; in April 200 lapses and left becomes 3000.
                account.CarryLapsed = carryLeft;
                left -= carryLeft;
                carryLeft = 0;
            }
            const AccountMonth figures
                = ReadMonth(settings, region, reader, year, month, &account.Problems);
            account.Months[size_t(month - 1)] = figures;
            if (figures.counts()) {
                running += figures.Balance;
                account.Target += figures.Target;
                account.Actual += figures.Actual;
                account.Balance += figures.Balance;
                account.VacationTaken += figures.VacationTaken;
                account.SickDays += figures.SickDays;
                left -= figures.VacationTaken;
                if (month <= 3)
                    carryLeft = std::max(0, carryLeft - figures.VacationTaken);
            }
            // Months that add nothing still get a running balance and a remainder, carried on from
            // the month before.
            account.RunningBalance[size_t(month - 1)] = running;
            account.VacationLeft[size_t(month - 1)] = left;
        }
        account.VacationLeftAtEnd = left;
        // The year's closing remainder, including a negative one, becomes the next year's
        // carry-over.
        carry = left;
        years.append(account);
    }
    return years;
}

int RunningBalanceUpTo(const AccountSettings &settings, int region, const AccountPlanReader &reader,
                       int year, int month)
{
    if (!settings.IsSetUp())
        return 0;
    int running = settings.OpeningBalance;
    // Counting starts on the first of Start's month; a target month before it skips the loop and
    // returns the opening balance.
    QDate current(settings.Start.year(), settings.Start.month(), 1);
    const QDate last(year, month, 1);
    for (; current.isValid() && current <= last; current = current.addMonths(1)) {
        const AccountMonth figures
            = ReadMonth(settings, region, reader, current.year(), current.month(), nullptr);
        if (figures.counts())
            running += figures.Balance;
    }
    return running;
}
