/*
 * Checks the German holiday calculations: Easter and the dates derived from it, the November days
 * tied to Advent, and region-dependent and year-limited holidays. It also covers the region name
 * list and the per-month holiday lists built from a TMonthPlan. Region numbers index
 * RegionNames(): 0 is "Kein Bundesland", 17 is "Alle Bundesländer", and values outside 0..17 act
 * like 0. The final slot writes the globals VarUnit::UserSettings.Region and VarUnit::CurrentPlan,
 * which the overloads without a region or month read. It restores both before returning.
 */
#include "data/Holidays.h"
#include "data/MonthPlan.h"
#include "data/TMonthPlan.h"
#include "data/VarUnit.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestHolidays : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void easterSunday_data();
    void easterSunday();
    void movableDates_data();
    void movableDates();
    void holidayName_data();
    void holidayName();
    void regionOutOfRangeMeansNationwide();
    void regionNames();
    void holidayList_data();
    void holidayList();
    void signedInUsersRegion();
};

void TestHolidays::easterSunday_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QDate>("easter");
    // The rows span the extremes of Easter, 22 March (1818, 2285) and 25 April (2038). They also
    // include 1954 and 1981, where the plain computus would give 25 or 26 April and the date moves
    // back one week.
    QTest::newRow("1818, earliest possible") << 1818 << QDate(1818, 3, 22);
    QTest::newRow("1900") << 1900 << QDate(1900, 4, 15);
    QTest::newRow("1954, 25 April moved") << 1954 << QDate(1954, 4, 18);
    QTest::newRow("1981, 26 April moved") << 1981 << QDate(1981, 4, 19);
    QTest::newRow("2008") << 2008 << QDate(2008, 3, 23);
    QTest::newRow("2015") << 2015 << QDate(2015, 4, 5);
    QTest::newRow("2016") << 2016 << QDate(2016, 3, 27);
    QTest::newRow("2019") << 2019 << QDate(2019, 4, 21);
    QTest::newRow("2024") << 2024 << QDate(2024, 3, 31);
    QTest::newRow("2038, latest possible") << 2038 << QDate(2038, 4, 25);
    QTest::newRow("2100") << 2100 << QDate(2100, 3, 28);
    QTest::newRow("2285, earliest possible") << 2285 << QDate(2285, 3, 22);
    QTest::newRow("1583") << 1583 << QDate(1583, 4, 10);
    // Year 0 yields an invalid QDate, so easterSunday skips the weekday check for this row.
    QTest::newRow("no year 0") << 0 << QDate();
}

void TestHolidays::easterSunday()
{
    QFETCH(int, year);
    QFETCH(QDate, easter);
    QCOMPARE(EasterSunday(year), easter);
    // Each valid expected date must itself be a Sunday, which guards the table against typing
    // errors.
    if (easter.isValid())
        QCOMPARE(easter.dayOfWeek(), Qt::Sunday);
}

void TestHolidays::movableDates_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QDate>("volkstrauertag");
    QTest::addColumn<QDate>("bussUndBettag");
    QTest::addColumn<QDate>("totensonntag");
    // All three days hang on the first Advent Sunday. In 2015 Totensonntag is 22 Nov, the Sunday
    // before Advent. Buß- und Bettag is the Wednesday before that, 18 Nov, and Volkstrauertag is
    // one week earlier, 15 Nov.
    QTest::newRow("2015") << 2015 << QDate(2015, 11, 15) << QDate(2015, 11, 18)
                          << QDate(2015, 11, 22);
    // Christmas on a Sunday puts Advent at its earliest, 27 Nov, so Totensonntag falls on 20 Nov.
    // Christmas on a Monday in 2017 pushes Advent to 3 Dec and Totensonntag to 26 Nov.
    QTest::newRow("2016, Christmas on a Sunday")
        << 2016 << QDate(2016, 11, 13) << QDate(2016, 11, 16) << QDate(2016, 11, 20);
    QTest::newRow("2017, Christmas on a Monday")
        << 2017 << QDate(2017, 11, 19) << QDate(2017, 11, 22) << QDate(2017, 11, 26);
}

void TestHolidays::movableDates()
{
    QFETCH(int, year);
    QFETCH(QDate, volkstrauertag);
    QFETCH(QDate, bussUndBettag);
    QFETCH(QDate, totensonntag);
    QCOMPARE(HolidayName(volkstrauertag, 0), QStringLiteral("Volkstrauertag"));
    // Buß- und Bettag is checked with region 13, where it is still a holiday after 1994; region 0
    // would return an empty name.
    QCOMPARE(HolidayName(bussUndBettag, 13), QStringLiteral("Buß- und Bettag"));
    QCOMPARE(HolidayName(totensonntag, 0), QStringLiteral("Totensonntag"));
    // Every other November day must not be a holiday in region 13. Otherwise a date computed one
    // week off would still pass the name checks.
    for (QDate day(year, 11, 1); day.month() == 11; day = day.addDays(1)) {
        if (day != volkstrauertag && day != bussUndBettag && day != totensonntag)
            QVERIFY2(!IsHoliday(day, 13), qPrintable(day.toString()));
    }
}

void TestHolidays::holidayName_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("region");
    QTest::addColumn<QString>("name");

    QTest::newRow("Neujahr") << QDate(2015, 1, 1) << 0 << "Neujahr";
    QTest::newRow("Karfreitag") << QDate(2015, 4, 3) << 5 << "Karfreitag";
    QTest::newRow("Ostermontag") << QDate(2015, 4, 6) << 0 << "Ostermontag";
    QTest::newRow("Pfingstsonntag") << QDate(2015, 5, 24) << 0 << "Pfingstsonntag";
    QTest::newRow("Pfingstmontag") << QDate(2015, 5, 25) << 0 << "Pfingstmontag";
    QTest::newRow("2. Weihnachtsfeiertag") << QDate(2015, 12, 26) << 0 << "2. Weihnachtsfeiertag";
    QTest::newRow("ordinary day") << QDate(2015, 6, 5) << 17 << "";
    QTest::newRow("invalid date") << QDate() << 17 << "";
    // In 2008 Ascension falls on 1 May, and the expected name is Christi Himmelfahrt.
    QTest::newRow("Ascension on 1 May") << QDate(2008, 5, 1) << 0 << "Christi Himmelfahrt";
    // In 2059 Ascension falls on 8 May, a year without Tag der Befreiung, so region 3 gets the
    // Ascension name.
    QTest::newRow("Ascension on 8 May 2059, no Befreiung year")
        << QDate(2059, 5, 8) << 3 << "Christi Himmelfahrt";

    QTest::newRow("Allerheiligen, region 0") << QDate(2015, 11, 1) << 0 << "";
    QTest::newRow("Allerheiligen, Bayern") << QDate(2015, 11, 1) << 2 << "Allerheiligen";
    // Region 17 stands for all regions, so it gets each regional holiday. Region 0 gets only those
    // common to every region.
    QTest::newRow("Allerheiligen, all") << QDate(2015, 11, 1) << 17 << "Allerheiligen";
    QTest::newRow("Allerheiligen, Berlin") << QDate(2015, 11, 1) << 3 << "";

    QTest::newRow("Heilige 3 Könige, region 0") << QDate(2015, 1, 6) << 0 << "";
    QTest::newRow("Heilige 3 Könige, Sachsen-Anhalt")
        << QDate(2015, 1, 6) << 14 << "Heilige 3 Könige";
    QTest::newRow("Mariä Himmelfahrt, Saarland") << QDate(2015, 8, 15) << 12 << "Mariä Himmelfahrt";
    QTest::newRow("Mariä Himmelfahrt, Hessen") << QDate(2015, 8, 15) << 7 << "";

    // Corpus Christi follows the law, not the older region set.
    const QDate corpusChristi(2015, 6, 4);
    // The Fronleichnam regions are listed in full in both directions, so adding or dropping a
    // region breaks a row.
    for (int region : { 1, 2, 7, 10, 11, 12, 13, 16, 17 })
        QTest::addRow("Fronleichnam, region %d", region)
            << corpusChristi << region << "Fronleichnam";
    for (int region : { 0, 3, 4, 5, 6, 8, 9, 14, 15 })
        QTest::addRow("no Fronleichnam, region %d", region) << corpusChristi << region << "";

    // Before 1995 Buß- und Bettag is a holiday even for region 0. From 1995 on it holds only in
    // region 13.
    QTest::newRow("Buß- und Bettag 1994 everywhere")
        << QDate(1994, 11, 16) << 0 << "Buß- und Bettag";
    QTest::newRow("Buß- und Bettag 1995, region 0") << QDate(1995, 11, 22) << 0 << "";
    QTest::newRow("Buß- und Bettag 1995, Sachsen")
        << QDate(1995, 11, 22) << 13 << "Buß- und Bettag";

    QTest::newRow("Einheit 1989") << QDate(1989, 10, 3) << 17 << "";
    QTest::newRow("Einheit 1990") << QDate(1990, 10, 3) << 0 << "Tag der Deutschen Einheit";

    // The 2017 anniversary makes Reformationstag a holiday in every region, including 0 and 17.
    // The 2016 and 2019 rows then show that the regular regional set applies outside that year.
    for (int region = 0; region <= 17; ++region)
        QTest::addRow("Reformationstag 2017, region %d", region)
            << QDate(2017, 10, 31) << region << "Reformationstag";
    QTest::newRow("Reformationstag 2016, Hamburg") << QDate(2016, 10, 31) << 6 << "";
    QTest::newRow("Reformationstag 2016, Sachsen")
        << QDate(2016, 10, 31) << 13 << "Reformationstag";
    QTest::newRow("Reformationstag 2019, Hamburg") << QDate(2019, 10, 31) << 6 << "Reformationstag";
    QTest::newRow("Reformationstag 2019, Bayern") << QDate(2019, 10, 31) << 2 << "";

    QTest::newRow("Frauentag 2018, Berlin") << QDate(2018, 3, 8) << 3 << "";
    QTest::newRow("Frauentag 2019, Berlin")
        << QDate(2019, 3, 8) << 3 << "Internationaler Frauentag";
    // The Mecklenburg-Vorpommern rows only fix 2022 as no holiday and 2024 as one; the start year
    // between them is not tested.
    QTest::newRow("Frauentag 2022, Mecklenburg-Vorpommern") << QDate(2022, 3, 8) << 8 << "";
    QTest::newRow("Frauentag 2024, Berlin")
        << QDate(2024, 3, 8) << 3 << "Internationaler Frauentag";
    QTest::newRow("Frauentag 2024, Mecklenburg-Vorpommern")
        << QDate(2024, 3, 8) << 8 << "Internationaler Frauentag";
    QTest::newRow("Frauentag 2024, region 0") << QDate(2024, 3, 8) << 0 << "";

    QTest::newRow("Weltkindertag 2018") << QDate(2018, 9, 20) << 16 << "";
    QTest::newRow("Weltkindertag 2019, Thüringen") << QDate(2019, 9, 20) << 16 << "Weltkindertag";
    QTest::newRow("Weltkindertag 2019, Sachsen") << QDate(2019, 9, 20) << 13 << "";

    // Tag der Befreiung is a one-off in region 3, present in 2020 but absent in 2021 and 2030. In
    // 2025 it is expected for region 17 but not tested for region 3.
    QTest::newRow("Befreiung 2020, Berlin") << QDate(2020, 5, 8) << 3 << "Tag der Befreiung";
    QTest::newRow("Befreiung 2025, all") << QDate(2025, 5, 8) << 17 << "Tag der Befreiung";
    QTest::newRow("Befreiung 2020, Hamburg") << QDate(2020, 5, 8) << 6 << "";
    QTest::newRow("Befreiung 2021, Berlin") << QDate(2021, 5, 8) << 3 << "";
    QTest::newRow("Befreiung 2030, Berlin") << QDate(2030, 5, 8) << 3 << "";
    // Jahrestag des Volksaufstandes holds only in 2028. The 2027 and 2029 rows bound it on both
    // sides.
    QTest::newRow("Volksaufstand 2028, Berlin")
        << QDate(2028, 6, 17) << 3 << "Jahrestag des Volksaufstandes";
    QTest::newRow("Volksaufstand 2028, all")
        << QDate(2028, 6, 17) << 17 << "Jahrestag des Volksaufstandes";
    QTest::newRow("Volksaufstand 2028, Hamburg") << QDate(2028, 6, 17) << 6 << "";
    QTest::newRow("Volksaufstand 2027, Berlin") << QDate(2027, 6, 17) << 3 << "";
    QTest::newRow("Volksaufstand 2029, Berlin") << QDate(2029, 6, 17) << 3 << "";
}

void TestHolidays::holidayName()
{
    QFETCH(QDate, date);
    QFETCH(int, region);
    QFETCH(QString, name);
    QCOMPARE(HolidayName(date, region), name);
    // No entry shares a date with a later regional one, so both look-ups agree.
    QCOMPARE(IsHoliday(date, region), !name.isEmpty());
}

void TestHolidays::regionOutOfRangeMeansNationwide()
{
    // -1, 18 and 1000 all behave like region 0: no Allerheiligen and no Fronleichnam, but the
    // nationwide Christmas day.
    for (int region : { -1, 18, 1000 }) {
        QCOMPARE(HolidayName(QDate(2015, 11, 1), region), QString());
        QCOMPARE(HolidayName(QDate(2015, 12, 25), region), QStringLiteral("1. Weihnachtsfeiertag"));
        QVERIFY(!IsHoliday(QDate(2015, 6, 4), region));
    }
}

void TestHolidays::regionNames()
{
    const QStringList names = RegionNames();
    // 18 entries match the region numbers 0..17, so index 17, the last, is "Alle Bundesländer".
    QCOMPARE(names.size(), 18);
    QCOMPARE(names.first(), QStringLiteral("Kein Bundesland"));
    QCOMPARE(names.at(1), QStringLiteral("Baden-Württemberg"));
    QCOMPARE(names.at(8), QStringLiteral("Mecklenburg-Vorpommern"));
    QCOMPARE(names.at(16), QStringLiteral("Thüringen"));
    QCOMPARE(names.last(), QStringLiteral("Alle Bundesländer"));
    QCOMPARE(RegionName(2), QStringLiteral("Bayern"));
    // RegionName returns an empty string just outside the range on either side instead of indexing
    // past the list.
    QCOMPARE(RegionName(18), QString());
    QCOMPARE(RegionName(-1), QString());
}

using HolidayEntries = QList<HolidayListEntry>;

void TestHolidays::holidayList_data()
{
    QTest::addColumn<QString>("planId");
    QTest::addColumn<int>("region");
    QTest::addColumn<HolidayEntries>("entries");
    // Each entry pairs the numeric date text with the holiday name, in date order, for the month
    // given as "MM.yyyy" and the given region.
    QTest::newRow("December 2015")
        << u"12.2015"_s << 0
        << HolidayEntries { { u"25.12.2015"_s, u"1. Weihnachtsfeiertag"_s },
                            { u"26.12.2015"_s, u"2. Weihnachtsfeiertag"_s } };
    // Region 17 covers every regional holiday, yet July 2015 has none, so the list stays empty.
    QTest::newRow("July 2015") << u"07.2015"_s << 17 << HolidayEntries {};
    QTest::newRow("November 2015, Sachsen")
        << u"11.2015"_s << 13
        << HolidayEntries { { u"15.11.2015"_s, u"Volkstrauertag"_s },
                            { u"18.11.2015"_s, u"Buß- und Bettag"_s },
                            { u"22.11.2015"_s, u"Totensonntag"_s } };
}

void TestHolidays::holidayList()
{
    QFETCH(QString, planId);
    QFETCH(int, region);
    QFETCH(HolidayEntries, entries);
    TMonthPlan plan;
    // BuildMonthRows must fill the day rows first; HolidayList reads the dates from the plan's day
    // column.
    QVERIFY(BuildMonthRows(plan, planId, region));
    QCOMPARE(HolidayList(plan, planId, region), entries);
}

void TestHolidays::signedInUsersRegion()
{
    // These calls take the region from the user settings and the month and year from CurrentPlan.
    // Region 2 is Bayern, where 6 Jan and 15 Aug are holidays.
    VarUnit::UserSettings.Region = 2;
    VarUnit::CurrentPlan = QStringLiteral("01.2015");
    QCOMPARE(HolidayName(QDate(2015, 1, 6)), QStringLiteral("Heilige 3 Könige"));
    QVERIFY(IsHoliday(QDate(2015, 8, 15)));

    // A damaged day cell stands for its row; cells past the month give no date.
    TMonthPlan plan;
    // The plan has the header row plus day rows 1..6, with only rows 1 and 6 filled.
    plan.setRowCount(7);
    plan.setCell(DayColumn, 1, QStringLiteral("01 Do"));
    // Row 6 holds "x" yet still counts as 6 Jan, which is Heilige 3 Könige in region 2.
    plan.setCell(DayColumn, 6, QStringLiteral("x"));
    const HolidayEntries entries = HolidayList(plan);
    QCOMPARE(entries,
             (HolidayEntries { { u"01.01.2015"_s, u"Neujahr"_s },
                               { u"06.01.2015"_s, u"Heilige 3 Könige"_s } }));

    // With region 0 only Neujahr is left, so one entry. The region is set to 0 and CurrentPlan
    // cleared so later tests do not inherit this plan.
    VarUnit::UserSettings.Region = 0;
    QCOMPARE(HolidayList(plan).size(), 1);
    VarUnit::CurrentPlan.clear();
}

QTEST_GUILESS_MAIN(TestHolidays)
#include "TestHolidays.moc"
