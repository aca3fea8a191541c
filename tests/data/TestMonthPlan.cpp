/*
 * Qt Test cases for month plans keyed by ids of the form "MM.YYYY". They cover building the day
 * rows with a header row plus one row per day, filling holiday remarks by region, repairing the
 * day column, converting between id, German caption and ".dpl" file name, checking whether a plan
 * file exists, and reading and writing cells out of range. Several tests work through global state
 * in VarUnit: CurrentPlan, UserSettings.Region and UserDataFolder. These feed the overloads that
 * take no id or region, and the tests clear them again at the end.
 */
#include "TempHome.h"
#include "data/MonthPlan.h"
#include "data/TMonthPlan.h"
#include "data/VarUnit.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTest>

// QTest runs each private slot as a test; a slot ending in _data supplies the rows for the slot of
// the same name without that suffix.
class TestMonthPlan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void daysOfMonth_data();
    void daysOfMonth();
    void newPlanOfJanuary2015_data();
    void newPlanOfJanuary2015();
    void buildReplacesOldRows();
    void badPlanIdLeavesPlan();
    void remarksAreNeverOverwritten();
    void repairDayColumn();
    void planNames();
    void planFileNameFromCaption_data();
    void planFileNameFromCaption();
    void planExists();
    void currentPlanAndRegion();
    void cellsOutsideThePlan();
};

void TestMonthPlan::initTestCase()
{
    // Weekday and month names must not follow the locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// Covers the century rule: 1900 is divisible by 100 but not 400, so it has 28 February days, while
// 2000 is divisible by 400 and has 29.
void TestMonthPlan::daysOfMonth_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("days");
    QTest::newRow("February 2016") << 2016 << 2 << 29;
    QTest::newRow("February 2015") << 2015 << 2 << 28;
    QTest::newRow("February 1900") << 1900 << 2 << 28;
    QTest::newRow("February 2000") << 2000 << 2 << 29;
    QTest::newRow("April 2015") << 2015 << 4 << 30;
    QTest::newRow("December 2015") << 2015 << 12 << 31;
}

void TestMonthPlan::daysOfMonth()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, days);
    // A year is expected to be a leap year only on rows where February has 29 days; April and
    // December rows expect false, which holds for 2015.
    QCOMPARE(DaysOfMonth(year, month), days);
    QCOMPARE(IsLeapYear(year), month == 2 && days == 29);

    TMonthPlan plan;
    QVERIFY(BuildMonthRows(plan, PlanId(year, month), 0));
    // Row 0 is the header, so February 2016 yields 29 + 1 = 30 rows.
    QCOMPARE(plan.rowCount(), days + 1);
    // The day cell starts with the zero-padded day number, e.g. "29 Mo"; every tested month ends
    // at day 28 or later, so QString::number already gives two digits.
    QCOMPARE(plan.cell(DayColumn, days).left(2), QString::number(days));
}

void TestMonthPlan::newPlanOfJanuary2015_data()
{
    QTest::addColumn<int>("region");
    QTest::addColumn<QString>("remark6");
    QTest::newRow("no region") << 0 << "";
    // Region 1 adds the Epiphany remark on the 6th; region 0 leaves that row empty.
    QTest::newRow("Baden-Württemberg") << 1 << "Heilige 3 Könige";
}

void TestMonthPlan::newPlanOfJanuary2015()
{
    QFETCH(int, region);
    QFETCH(QString, remark6);
    TMonthPlan plan;
    QVERIFY(BuildMonthRows(plan, QStringLiteral("01.2015"), region));
    // January has 31 days, plus the header, giving 32 rows of 7 columns.
    QCOMPARE(plan.rowCount(), 32);
    QCOMPARE(plan.colCount(), 7);
    QCOMPARE(plan.row(0), TMonthPlan::HeaderTexts());
    // 1 January 2015 was a Thursday, so the weekday abbreviations expected here are German, even
    // though initTestCase sets an English default locale.
    QCOMPARE(plan.cell(DayColumn, 1), QStringLiteral("01 Do"));
    QCOMPARE(plan.cell(DayColumn, 4), QStringLiteral("04 So"));
    QCOMPARE(plan.cell(DayColumn, 31), QStringLiteral("31 Sa"));
    QCOMPARE(plan.cell(RemarkColumn, 1), QStringLiteral("Neujahr"));
    QCOMPARE(plan.cell(RemarkColumn, 6), remark6);
    for (int row = 1; row <= 31; ++row) {
        // The columns from ShiftColumn up to, but not including, RemarkColumn start empty on every
        // day row.
        for (int col = ShiftColumn; col < RemarkColumn; ++col)
            QVERIFY(plan.cell(col, row).isEmpty());
        // New Year's Day is a remark for any region, so only rows 1 and 6 are exempt; with region
        // 0, row 6 is still compared as empty above.
        if (row != 1 && row != 6)
            QVERIFY(plan.cell(RemarkColumn, row).isEmpty());
    }
}

// Rebuilding over a filled plan must drop every old day row and its entries, while the edited
// header cell survives.
void TestMonthPlan::buildReplacesOldRows()
{
    TMonthPlan plan;
    QVERIFY(BuildMonthRows(plan, QStringLiteral("12.2015"), 0));
    plan.setCell(ShiftColumn, 3, QStringLiteral("F"));
    plan.setCell(RemarkColumn, 25, QStringLiteral("Familie"));
    plan.setCell(ActivityColumn, 0, QStringLiteral("Aufgabe"));

    QVERIFY(BuildMonthRows(plan, QStringLiteral("02.2015"), 0));
    // February 2015 has 28 days plus the header, so 29 rows; 1 February 2015 was a Sunday.
    QCOMPARE(plan.rowCount(), 29);
    QCOMPARE(plan.cell(ShiftColumn, 3), QString());
    QCOMPARE(plan.cell(RemarkColumn, 25), QString());
    QCOMPARE(plan.cell(DayColumn, 1), QStringLiteral("01 So"));
    // The header row is the grid's and stays.
    QCOMPARE(plan.cell(ActivityColumn, 0), QStringLiteral("Aufgabe"));
}

// Each id breaks the format in one way: empty, one-digit month, month 13, month 00, two-digit
// year, wrong separator, trailing character.
void TestMonthPlan::badPlanIdLeavesPlan()
{
    TMonthPlan plan;
    QVERIFY(BuildMonthRows(plan, QStringLiteral("05.2015"), 0));
    // The plan is copied before the loop so that each rejected call can be checked to have changed
    // nothing.
    const TMonthPlan before = plan;
    for (const char *id : { "", "5.2015", "13.2015", "00.2015", "05.15", "05-2015", "05.2015x" }) {
        QVERIFY2(!BuildMonthRows(plan, QString::fromLatin1(id), 0), id);
        QVERIFY2(!RepairDayColumn(plan, QString::fromLatin1(id)), id);
        FillHolidayRemarks(plan, QString::fromLatin1(id), 17);
        // All three calls must reject the id before touching any row.
        QVERIFY2(plan == before, id);
    }
}

// A remark counts as free only when it is blank after trimming; only then is it replaced by a
// holiday name.
void TestMonthPlan::remarksAreNeverOverwritten()
{
    TMonthPlan plan;
    QVERIFY(BuildMonthRows(plan, QStringLiteral("12.2015"), 0));
    plan.setCell(RemarkColumn, 25, QStringLiteral("Bei Oma"));
    plan.setCell(RemarkColumn, 26, QStringLiteral(" \t"));
    plan.setCell(RemarkColumn, 24, QStringLiteral(" "));
    FillHolidayRemarks(plan, QStringLiteral("12.2015"), 0);
    QCOMPARE(plan.cell(RemarkColumn, 25), QStringLiteral("Bei Oma"));
    // " \t" trims to empty, so the 26th receives its holiday. The 24th is no holiday for region 0,
    // so its blank stays as it was.
    QCOMPARE(plan.cell(RemarkColumn, 26), QStringLiteral("2. Weihnachtsfeiertag"));
    QCOMPARE(plan.cell(RemarkColumn, 24), QStringLiteral(" "));
}

void TestMonthPlan::repairDayColumn()
{
    TMonthPlan plan;
    QVERIFY(BuildMonthRows(plan, QStringLiteral("03.2016"), 0));
    plan.setCell(DayColumn, 2, QStringLiteral("2"));
    plan.setCell(DayColumn, 31, QString());
    plan.setCell(ShiftColumn, 2, QStringLiteral("U"));
    QVERIFY(RepairDayColumn(plan, QStringLiteral("03.2016")));
    // 1 March 2016 was a Tuesday, so the 2nd is "Mi" and the 31st "Do". Only the day column is
    // rewritten; the shift "U" stays.
    QCOMPARE(plan.cell(DayColumn, 2), QStringLiteral("02 Mi"));
    QCOMPARE(plan.cell(DayColumn, 31), QStringLiteral("31 Do"));
    QCOMPARE(plan.cell(ShiftColumn, 2), QStringLiteral("U"));
    QCOMPARE(plan.rowCount(), 32);

    // A short plan keeps its rows; there is nothing beyond them to write.
    plan.setRowCount(11);
    plan.setCell(DayColumn, 10, QStringLiteral("xx"));
    QVERIFY(RepairDayColumn(plan, QStringLiteral("03.2016")));
    QCOMPARE(plan.rowCount(), 11);
    // With 11 rows, that is the header plus days 1 to 10. 10 March 2016 was a Thursday.
    QCOMPARE(plan.cell(DayColumn, 10), QStringLiteral("10 Do"));
}

void TestMonthPlan::planNames()
{
    // The month is zero-padded, the caption uses the German month name, and the file name appends
    // ".dpl" to the id.
    QCOMPARE(PlanId(2015, 1), QStringLiteral("01.2015"));
    QCOMPARE(PlanFirstDay(QStringLiteral("10.2015")), QDate(2015, 10, 1));
    QCOMPARE(PlanCaption(QStringLiteral("03.2016")), QStringLiteral("März 2016"));
    QCOMPARE(PlanFileName(QStringLiteral("01.2015")), QStringLiteral("01.2015.dpl"));
    QCOMPARE(PlanIdFromFileName(QStringLiteral("01.2015.dpl")), QStringLiteral("01.2015"));
    QCOMPARE(DayCellText(QDate(2015, 10, 3)), QStringLiteral("03 Sa"));
}

// Month names are matched without regard to case but only in German spelling. Anything else,
// including "Maerz", English names, a missing month or a year that is not digits, yields an empty
// file name.
void TestMonthPlan::planFileNameFromCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("Januar") << "Januar 2015"
                            << "01.2015.dpl";
    QTest::newRow("März") << "März 2016"
                          << "03.2016.dpl";
    QTest::newRow("Dezember") << "Dezember 1999"
                              << "12.1999.dpl";
    QTest::newRow("any case") << "mai 2015"
                              << "05.2015.dpl";
    QTest::newRow("Maerz") << "Maerz 2016"
                           << "";
    QTest::newRow("English") << "March 2016"
                             << "";
    QTest::newRow("short") << "2016"
                           << "";
    QTest::newRow("year not digits") << "Mai ../x"
                                     << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestMonthPlan::planFileNameFromCaption()
{
    QFETCH(QString, caption);
    QFETCH(QString, fileName);
    QCOMPARE(PlanFileNameFromCaption(caption), fileName);
}

void TestMonthPlan::planExists()
{
    TempHome home;
    // The folder is joined directly with the file name, so it must end in a slash.
    const QString folder = home.path() + u'/';
    QFile file(folder + QStringLiteral("05.2015.dpl"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    QVERIFY(PlanExists(folder, QStringLiteral("05"), QStringLiteral("2015")));
    QVERIFY(!PlanExists(folder, QStringLiteral("06"), QStringLiteral("2015")));
    // The message quotes the caption built from month and year, not the id.
    QCOMPARE(PlanExistsMessage(QStringLiteral("05"), QStringLiteral("2015")),
             QStringLiteral("Der Dienstplan \"Mai 2015\" existiert bereits!"));

    // The two-argument overload looks in VarUnit::UserDataFolder. The folder is cleared afterwards
    // so that later tests do not see it.
    VarUnit::UserDataFolder = folder;
    QVERIFY(PlanExists(QStringLiteral("05"), QStringLiteral("2015")));
    VarUnit::UserDataFolder = folder + QStringLiteral("other/");
    QVERIFY(!PlanExists(QStringLiteral("05"), QStringLiteral("2015")));
    VarUnit::UserDataFolder.clear();
}

void TestMonthPlan::currentPlanAndRegion()
{
    // The overloads without id or region read the plan from VarUnit::CurrentPlan and the region
    // from VarUnit::UserSettings.Region.
    VarUnit::CurrentPlan = QStringLiteral("11.2015");
    VarUnit::UserSettings.Region = 2;
    TMonthPlan plan;
    QVERIFY(BuildMonthRows(plan));
    // November has 30 days plus the header, so 31 rows. Region 2 marks the 1st as Allerheiligen.
    QCOMPARE(plan.rowCount(), 31);
    QCOMPARE(plan.cell(RemarkColumn, 1), QStringLiteral("Allerheiligen"));

    plan.setCell(DayColumn, 5, QStringLiteral("??"));
    QVERIFY(RepairDayColumn(plan));
    // 5 November 2015 was a Thursday.
    QCOMPARE(plan.cell(DayColumn, 5), QStringLiteral("05 Do"));

    plan.setCell(RemarkColumn, 1, QString());
    VarUnit::UserSettings.Region = 0;
    FillHolidayRemarks(plan);
    // With region 0 the 1st has no holiday, so the emptied remark stays empty.
    QCOMPARE(plan.cell(RemarkColumn, 1), QString());

    VarUnit::CurrentPlan.clear();
    // Without a current plan there is no id to build from, so the build fails.
    QVERIFY(!BuildMonthRows(plan));
}

// A fresh plan holds only the header row, and its columns run from 0 to 6.
void TestMonthPlan::cellsOutsideThePlan()
{
    TMonthPlan plan;
    QCOMPARE(plan.rowCount(), 1);
    plan.setCell(7, 0, QStringLiteral("x"));
    plan.setCell(0, 1, QStringLiteral("x"));
    plan.setCell(-1, 0, QStringLiteral("x"));
    // The writes at column 7, row 1 and column -1 fall outside the grid and are dropped, so these
    // cells read back empty.
    QCOMPARE(plan.cell(7, 0), QString());
    QCOMPARE(plan.cell(0, 1), QString());
    // A row beyond the plan reads as seven empty strings.
    QCOMPARE(plan.row(5), QStringList(7));
    plan.setRowCount(0);
    // Shrinking the plan to zero rows still keeps the header.
    QCOMPARE(plan.rowCount(), 1);
    QCOMPARE(plan.row(0), TMonthPlan::HeaderTexts());
}

// Runs the suite on a QCoreApplication, so no GUI is needed; the moc include below is required
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestMonthPlan)
#include "TestMonthPlan.moc"
