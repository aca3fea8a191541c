/*
 * Tests the work-time account: a month's target, actual hours, vacation and sick days taken from
 * plan cells, then running balances and vacation carry-over across months and years, and finally
 * reading plans from .dpl files, where an open, unsaved plan can stand in for its file. plan
 * builds a month plan in memory and reader exposes a map of plans as an AccountPlanReader. Hours
 * are in hundredths (780 is 7,80 hours) and vacation in hundredths of a day (100 is one day).
 */
#include "TestFiles.h"
#include "account/WorkAccount.h"
#include "data/MonthPlan.h"
#include "data/PlanFile.h"

#include <QMap>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// WorkDays is a bit mask with Monday in the lowest bit, so 0x1F is Monday to Friday.
constexpr int Monday = 1 << 0;
constexpr int Tuesday = 1 << 1;
constexpr int Wednesday = 1 << 2;
constexpr int Thursday = 1 << 3;
constexpr int Friday = 1 << 4;

AccountSettings account(int weekly, int workDays, const QDate &start)
{
    AccountSettings settings;
    settings.WeeklyHours = weekly;
    settings.WorkDays = workDays;
    settings.Start = start;
    return settings;
}

// A new plan of the month with entries "day|Schicht|Stunden".
TMonthPlan plan(int year, int month, const QStringList &entries)
{
    TMonthPlan result;
    BuildMonthRows(result, PlanId(year, month), 0);
    for (const QString &entry : entries) {
        const QStringList parts = entry.split(u'|');
        const int day = parts.at(0).toInt();
        // QStringList::value gives an empty string for a missing part, so "6|U|" leaves the hours
        // empty and "2||8,00" leaves the shift empty; the day number serves as the row.
        result.setCell(ShiftColumn, day, parts.value(1));
        result.setCell(HoursColumn, day, parts.value(2));
    }
    return result;
}

// Plans in memory, keyed by plan id; other months have no plan.
AccountPlanReader reader(const QMap<QString, TMonthPlan> &plans)
{
    // The map is captured by value, so the reader stays usable after the argument is gone.
    return [plans](int year, int month) {
        // A month missing from the map keeps the default state, which the account reports as
        // NotRecorded.
        AccountPlan found;
        const auto it = plans.constFind(PlanId(year, month));
        if (it != plans.constEnd()) {
            found.state = AccountPlan::Loaded;
            found.plan = *it;
        }
        return found;
    };
}

} // namespace

class TestWorkAccount : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void month_data();
    void month();
    void runningBalanceAndMissingMonths();
    void vacationCarryOver_data();
    void vacationCarryOver();
    void remainderCarriesIntoNextYear();
    void filesAndTheOpenPlan();
};

void TestWorkAccount::month_data()
{
    QTest::addColumn<AccountSettings>("settings");
    QTest::addColumn<int>("region");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("actual");
    QTest::addColumn<int>("vacation");
    QTest::addColumn<int>("sick");

    const int weekdays = Monday | Tuesday | Wednesday | Thursday | Friday;
    // 3900 over five days is 780 per day.
    const AccountSettings full = account(3900, weekdays, QDate(2020, 1, 1));
    // November 2023: 22 weekdays; Allerheiligen (Wed 1st) and Buß- und Bettag (Wed 22nd) are
    // holidays only where regional holidays apply.
    QTest::newRow("39 h, no regional holiday")
        << full << 0 << 2023 << 11 << QStringList() << 22 * 780 << 0 << 0 << 0;
    // With region 17 the target falls from 22 to 20 days, 15600.
    QTest::newRow("39 h, two regional holidays")
        << full << 17 << 2023 << 11 << QStringList() << 20 * 780 << 0 << 0 << 0;
    // "8,00" gives 800, "7:30" gives 730 and "6,5" gives 650, for 2180 in all.
    QTest::newRow("hours as SumHours reads them")
        << full << 0 << 2023 << 11 << QStringList { u"2||8,00"_s, u"3||7:30"_s, u"4||6,5"_s }
        << 22 * 780 << 800 + 730 + 650 << 0 << 0;
    // Monday to Thursday, 32 hours: 8 hours a day, Fridays are no work days.
    QTest::newRow("four-day week")
        << account(3200, weekdays & ~Friday, QDate(2020, 1, 1)) << 0 << 2023 << 11
        << QStringList { u"6|U|"_s, u"3|U|"_s, u"7|u|  ,  "_s } << 18 * 800 << 2 * 800 << 200 << 0;
    // The 1st and 22nd are holidays under region 17, and the 5th is a Sunday, so no vacation day
    // and no hours are counted.
    QTest::newRow("vacation on a holiday is not taken")
        << full << 17 << 2023 << 11 << QStringList { u"1|U|"_s, u"22|U|"_s, u"5|U|"_s } << 20 * 780
        << 0 << 0 << 0;
    QTest::newRow("the same days without the holidays")
        << full << 0 << 2023 << 11 << QStringList { u"1|U|"_s, u"22|U|"_s } << 22 * 780 << 2 * 780
        << 200 << 0;
    // The 2nd keeps its 6,00 and the 6th its 4,00; the 3rd, with lowercase " k " and no hours,
    // gets the daily 780. The 4th is a Saturday: it counts toward the three sick days but adds no
    // hours.
    QTest::newRow("sick and vacation days with hours keep them")
        << full << 0 << 2023 << 11
        << QStringList { u"2|K|6,00"_s, u"3| k |"_s, u"6|U|4,00"_s, u"4|K|"_s } << 22 * 780
        << 600 + 780 + 400 << 100 << 3;
    // From Wednesday the 15th: 12 weekdays; hours before the start do not count.
    QTest::newRow("start in the middle of the month")
        << account(3900, weekdays, QDate(2023, 11, 15)) << 0 << 2023 << 11
        << QStringList { u"2||8,00"_s, u"14|U|"_s, u"15||8,00"_s, u"16|U|"_s } << 12 * 780
        << 800 + 780 << 100 << 0;
    // February 2024 has 21 weekdays, and the 29th is a Thursday, so it counts as a vacation day.
    QTest::newRow("leap year February")
        << full << 0 << 2024 << 2 << QStringList { u"29|U|"_s } << 21 * 780 << 780 << 100 << 0;
    QTest::newRow("February of a common year")
        << full << 0 << 2023 << 2 << QStringList() << 20 * 780 << 0 << 0 << 0;
    // 40 hours on Monday, Wednesday and Friday: 13 days of 13,333 hours make 173,33, not the
    // 173,29 of rounding each day.
    QTest::newRow("uneven daily target")
        << account(4000, Monday | Wednesday | Friday, QDate(2020, 1, 1)) << 0 << 2023 << 11
        << QStringList() << 17333 << 0 << 0 << 0;
}

void TestWorkAccount::month()
{
    QFETCH(AccountSettings, settings);
    QFETCH(int, region);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(QStringList, entries);

    const AccountMonth figures
        = ComputeAccountMonth(settings, region, year, month, plan(year, month, entries));
    // Every row supplies a plan, so each month is Recorded.
    QCOMPARE(figures.state, AccountMonth::Recorded);
    QTEST(figures.Target, "target");
    QTEST(figures.Actual, "actual");
    QCOMPARE(figures.Balance, figures.Actual - figures.Target);
    QTEST(figures.VacationTaken, "vacation");
    QTEST(figures.SickDays, "sick");
}

void TestWorkAccount::runningBalanceAndMissingMonths()
{
    // From 15 November 2023 with 12,50 hours owed; December has no plan.
    AccountSettings settings = account(3900, 0x1F, QDate(2023, 11, 15));
    settings.OpeningBalance = -1250;
    QStringList november;
    // Twelve days at 9,00 against 7,80 gives 120 extra each, 1440 in all, moving the running
    // balance from -1250 to 190.
    for (int day : { 15, 16, 17, 20, 21, 22, 23, 24, 27, 28, 29, 30 })
        november.append(QString::number(day) + u"||9,00"_s);
    const QMap<QString, TMonthPlan> plans {
        { u"11.2023"_s, plan(2023, 11, november) },
        { u"01.2024"_s, plan(2024, 1, { u"2||8,00"_s }) },
    };

    // Years run from the start year, 2023, through the given year, 2024, so there are two.
    const QList<AccountYear> years = ComputeAccountYears(settings, 0, reader(plans), 2024);
    QCOMPARE(years.size(), 2);
    const AccountYear &first = years.at(0);
    QCOMPARE(first.Year, 2023);
    QCOMPARE(first.OpeningBalance, -1250);
    // Months are indexed from 0, so index 9 is October, which lies before the start and keeps the
    // opening balance.
    QCOMPARE(first.Months[9].state, AccountMonth::BeforeStart);
    QCOMPARE(first.RunningBalance[9], -1250);
    QCOMPARE(first.Months[10].Balance, 12 * 120);
    QCOMPARE(first.RunningBalance[10], -1250 + 1440);
    QCOMPARE(first.Months[11].state, AccountMonth::NotRecorded);
    // December without a plan adds no target either, so the balance stays at 190, and the year's
    // target holds November's 12 days alone.
    QCOMPARE(first.RunningBalance[11], 190);
    QCOMPARE(first.Target, 12 * 780);

    // January 2024: 23 weekdays, Neujahr among them.
    const AccountYear &second = years.at(1);
    QCOMPARE(second.OpeningBalance, 190);
    QCOMPARE(second.Months[0].Target, 22 * 780);
    QCOMPARE(second.RunningBalance[0], 190 + 800 - 22 * 780);
    QCOMPARE(second.Months[1].state, AccountMonth::NotRecorded);
    // February to December have no plan, so the running balance stays at January's value through
    // the year's end.
    QCOMPARE(second.RunningBalance[11], second.RunningBalance[0]);
    QCOMPARE(second.Balance, 800 - 22 * 780);

    // Asking for a month before the start returns the opening balance; from June 2024 on it equals
    // the end of 2024.
    QCOMPARE(RunningBalanceUpTo(settings, 0, reader(plans), 2023, 10), -1250);
    QCOMPARE(RunningBalanceUpTo(settings, 0, reader(plans), 2023, 12), 190);
    QCOMPARE(RunningBalanceUpTo(settings, 0, reader(plans), 2024, 6), second.RunningBalance[11]);

    // Not set up, or asked for the years before the start: no account.
    QVERIFY(ComputeAccountYears(AccountSettings(), 0, reader(plans), 2024).isEmpty());
    QVERIFY(ComputeAccountYears(settings, 0, reader(plans), 2022).isEmpty());
}

void TestWorkAccount::vacationCarryOver_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<int>("month");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("leftInMarch");
    QTest::addColumn<int>("lapsed");
    QTest::addColumn<int>("leftAtEnd");

    // 30 days a year, 5 carried into 2024.
    QTest::newRow("carry-over used in February, the rest lapses on 1 April")
        << QDate(2024, 1, 1) << 2 << QStringList { u"5|U|"_s, u"6|U|"_s, u"7|U|"_s } << 3200 << 200
        << 3000;
    // March 4 to 8, 11 and 12 are seven weekdays, 700 in all; that uses up the 500 carried over,
    // so nothing lapses and 3500 - 700 = 2800 remain.
    QTest::newRow("more taken than carried over")
        << QDate(2024, 1, 1) << 3 << QStringList { u"4|U|"_s, u"5|U|"_s,  u"6|U|"_s, u"7|U|"_s,
                                                   u"8|U|"_s, u"11|U|"_s, u"12|U|"_s }
        << 2800 << 0 << 2800;
    // Nothing is taken before April, so all 500 lapse; the two May days then leave 3000 - 200 =
    // 2800.
    QTest::newRow("taken in May, the whole carry-over lapses")
        << QDate(2024, 1, 1) << 5 << QStringList { u"6|U|"_s, u"7|U|"_s } << 3500 << 500 << 2800;
    // February 3 and 4 2024 are a Saturday and a Sunday, so nothing is taken and the full 500
    // lapses.
    QTest::newRow("weekend days are not taken")
        << QDate(2024, 1, 1) << 2 << QStringList { u"3|U|"_s, u"4|U|"_s } << 3500 << 500 << 3000;
    // With a May start, the 500 carried over does not lapse; the Monday the 6th uses one day,
    // leaving 3400.
    QTest::newRow("account started after March keeps its opening remainder")
        << QDate(2024, 5, 1) << 5 << QStringList { u"6|U|"_s } << 3500 << 0 << 3400;
}

void TestWorkAccount::vacationCarryOver()
{
    QFETCH(QDate, start);
    QFETCH(int, month);
    QFETCH(QStringList, entries);

    AccountSettings settings = account(3900, 0x1F, start);
    settings.VacationEntitlement = 3000;
    settings.OpeningVacation = 500;
    const QMap<QString, TMonthPlan> plans { { PlanId(2024, month), plan(2024, month, entries) } };

    const QList<AccountYear> years = ComputeAccountYears(settings, 0, reader(plans), 2024);
    QCOMPARE(years.size(), 1);
    const AccountYear &year = years.at(0);
    QCOMPARE(year.CarryOver, 500);
    QCOMPARE(year.Entitlement, 3000);
    QTEST(year.VacationLeft[2], "leftInMarch");
    QTEST(year.CarryLapsed, "lapsed");
    QTEST(year.VacationLeftAtEnd, "leftAtEnd");
    QCOMPARE(year.VacationLeft[11], year.VacationLeftAtEnd);
    // Remaining vacation always equals entitlement plus carry-over, minus days taken and days
    // lapsed.
    QCOMPARE(year.VacationLeftAtEnd,
             year.Entitlement + year.CarryOver - year.VacationTaken - year.CarryLapsed);
}

void TestWorkAccount::remainderCarriesIntoNextYear()
{
    AccountSettings settings = account(3900, 0x1F, QDate(2023, 1, 1));
    settings.VacationEntitlement = 2000;
    // December 2023: 19 days taken (the 25th and 26th are holidays), 2024: 3 in February.
    QStringList december;
    for (int day = 1; day <= 31; ++day)
        december.append(QString::number(day) + u"|U|"_s);
    const QMap<QString, TMonthPlan> plans {
        { u"12.2023"_s, plan(2023, 12, december) },
        { u"02.2024"_s, plan(2024, 2, { u"5|U|"_s, u"6|U|"_s }) },
    };
    // 2025 has no plans, so all 1900 carried into it lapses and the full 2000 remain.
    const QList<AccountYear> years = ComputeAccountYears(settings, 0, reader(plans), 2025);
    QCOMPARE(years.size(), 3);
    QCOMPARE(years.at(0).VacationTaken, 1900);
    QCOMPARE(years.at(0).VacationLeftAtEnd, 100);
    QCOMPARE(years.at(1).CarryOver, 100);
    // Two days in February: the one carried over and one of the year's.
    QCOMPARE(years.at(1).CarryLapsed, 0);
    QCOMPARE(years.at(1).VacationLeftAtEnd, 1900);
    QCOMPARE(years.at(2).CarryOver, 1900);
    QCOMPARE(years.at(2).CarryLapsed, 1900);
    QCOMPARE(years.at(2).VacationLeftAtEnd, 2000);
}

void TestWorkAccount::filesAndTheOpenPlan()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.path() + u"/"_s;
    // Files are named after the plan id, "MM.yyyy.dpl", which is the name FolderPlanReader looks
    // for.
    QVERIFY(SaveMonthPlan(plan(2023, 12, { u"1||8,00"_s }), folder + u"12.2023.dpl"_s));
    QVERIFY(SaveMonthPlan(plan(2024, 1, { u"2||8,00"_s }), folder + u"01.2024.dpl"_s));
    QVERIFY(TestFiles::WriteBytes(folder + u"11.2023.dpl"_s,
                                  TestFiles::Fixture(u"account/11.2023-truncated.dpl"_s)));

    const AccountSettings settings = account(3900, 0x1F, QDate(2023, 11, 1));
    const QList<AccountYear> fromFiles
        = ComputeAccountYears(settings, 0, FolderPlanReader(folder), 2024);
    QCOMPARE(fromFiles.size(), 2);
    // The damaged November adds nothing and is named.
    QCOMPARE(fromFiles.at(0).Months[10].state, AccountMonth::Unreadable);
    QCOMPARE(fromFiles.at(0).Problems.size(), 1);
    QVERIFY(fromFiles.at(0).Problems.at(0).contains(u"\"11.2023.dpl\""_s));
    QCOMPARE(fromFiles.at(0).Months[11].Actual, 800);
    QCOMPARE(fromFiles.at(1).Months[0].Actual, 800);
    QCOMPARE(fromFiles.at(1).Months[1].state, AccountMonth::NotRecorded);

    // The open plan of January, edited but not saved, counts instead of its file; so does an
    // open plan of a month that has no file yet.
    const TMonthPlan edited = plan(2024, 1, { u"2||8,00"_s, u"3||10,00"_s });
    // January 3 2024 is a Wednesday, so the extra 10,00 in the open plan raises the balance by
    // 1000 without changing the target.
    const int saved = RunningBalanceUpTo(settings, 0, FolderPlanReader(folder), 2024, 1);
    QCOMPARE(
        RunningBalanceUpTo(settings, 0, FolderPlanReader(folder, u"01.2024"_s, edited), 2024, 1),
        saved + 1000);
    // February 2024 has no file; with an open plan it is counted as recorded, adding 500 actual
    // against 21 weekdays of 780.
    const TMonthPlan february = plan(2024, 2, { u"1||5,00"_s });
    QCOMPARE(
        RunningBalanceUpTo(settings, 0, FolderPlanReader(folder, u"02.2024"_s, february), 2024, 2),
        saved + 500 - 21 * 780);
}

QTEST_GUILESS_MAIN(TestWorkAccount)
#include "TestWorkAccount.moc"
