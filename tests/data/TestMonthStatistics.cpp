/*
 * Qt Test cases for month statistics. They cover counting work, vacation and sick days, which are
 * returned as decimal strings, and classifying a day row as a TDayKind. Classification ranks
 * Sunday or holiday first, then the free, vacation and sick shift codes, then today. They also
 * cover picking a grid colour for each kind from the user settings. The overloads without a plan
 * id, region or date take them from VarUnit::CurrentPlan, VarUnit::UserSettings and the clock.
 * cleanup resets all three after every test, so fixed time or settings do not leak into the next
 * test.
 */
#include "data/Clock.h"
#include "data/MonthPlan.h"
#include "data/MonthStatistics.h"
#include "data/TMonthPlan.h"
#include "data/TUserSettings.h"
#include "data/VarUnit.h"

#include <QTest>

namespace {

// December 2015 without any region: the 6th is a Sunday, the 25th a holiday.
TMonthPlan december2015()
{
    TMonthPlan plan;
    BuildMonthRows(plan, QStringLiteral("12.2015"), 0);
    return plan;
}

} // namespace

class TestMonthStatistics : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void newPlanCountsNothing();
    void counts();
    void dayKind_data();
    void dayKind();
    void today();
    void currentPlanAndRegion();
    void kindColors();
};

// QTest calls this after each test function, so each test starts with the real clock, no current
// plan and default settings.
void TestMonthStatistics::cleanup()
{
    Clock::reset();
    VarUnit::CurrentPlan.clear();
    VarUnit::UserSettings = TUserSettings();
}

void TestMonthStatistics::newPlanCountsNothing()
{
    const TMonthPlan plan = december2015();
    QCOMPARE(CountWorkDays(plan), QStringLiteral("0"));
    QCOMPARE(CountVacationDays(plan), QStringLiteral("0"));
    QCOMPARE(CountSickDays(plan), QStringLiteral("0"));
}

void TestMonthStatistics::counts()
{
    TMonthPlan plan = december2015();
    // Work days: rows with hours, whatever else the row holds.
    plan.setCell(HoursColumn, 1, QStringLiteral("8,00"));
    plan.setCell(HoursColumn, 2, QStringLiteral("7,50"));
    plan.setCell(WorkTimeColumn, 3, QStringLiteral("08:00 - 16:00 Uhr"));
    plan.setCell(HoursColumn, 4, QStringLiteral("  ,  "));
    plan.setCell(HoursColumn, 5, QStringLiteral(" "));
    plan.setCell(ShiftColumn, 7, QStringLiteral("U"));
    plan.setCell(HoursColumn, 7, QStringLiteral("8,00"));
    // Vacation and sick days: the code trimmed, any case.
    plan.setCell(ShiftColumn, 8, QStringLiteral("u"));
    plan.setCell(ShiftColumn, 9, QStringLiteral(" U"));
    plan.setCell(ShiftColumn, 10, QStringLiteral("U\t"));
    plan.setCell(ShiftColumn, 11, QStringLiteral("Urlaub"));
    plan.setCell(ShiftColumn, 12, QStringLiteral("k"));
    plan.setCell(ShiftColumn, 13, QStringLiteral(" K "));
    plan.setCell(ShiftColumn, 14, QStringLiteral("F"));
    plan.setCell(ShiftColumn, 15, QStringLiteral("ü"));
    // The header never counts.
    plan.setCell(HoursColumn, 0, QStringLiteral("Stunden"));
    plan.setCell(ShiftColumn, 0, QStringLiteral("U"));

    // Row 7 has both hours and a "U", and it counts as a work day as well as a vacation day.
    QCOMPARE(CountWorkDays(plan), QStringLiteral("4"));
    // The vacation rows are 7 to 10: after trimming, their whole code is "U" in either case.
    // "Urlaub" and "ü" do not match.
    QCOMPARE(CountVacationDays(plan), QStringLiteral("4"));
    // Rows 12 and 13 trim to "K" in either case; "F" counts as neither vacation nor sick.
    QCOMPARE(CountSickDays(plan), QStringLiteral("2"));
}

// Unlike counting, classification does not trim the shift code, so " U" and "K " stay Normal. Case
// is still ignored, so "f" is Free.
void TestMonthStatistics::dayKind_data()
{
    QTest::addColumn<QString>("planId");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("shift");
    QTest::addColumn<int>("region");
    QTest::addColumn<TDayKind>("kind");
    const QString december = QStringLiteral("12.2015");
    QTest::newRow("ordinary day") << december << 1 << "" << 0 << TDayKind::Normal;
    QTest::newRow("shift name") << december << 1 << "Früh" << 0 << TDayKind::Normal;
    QTest::newRow("free") << december << 1 << "F" << 0 << TDayKind::Free;
    QTest::newRow("free, lower case") << december << 1 << "f" << 0 << TDayKind::Free;
    QTest::newRow("vacation") << december << 1 << "u" << 0 << TDayKind::Vacation;
    QTest::newRow("sick") << december << 1 << "K" << 0 << TDayKind::Sick;
    QTest::newRow("vacation with a blank is not coloured")
        << december << 1 << " U" << 0 << TDayKind::Normal;
    QTest::newRow("sick with a blank") << december << 1 << "K " << 0 << TDayKind::Normal;
    QTest::newRow("Sunday") << december << 6 << "" << 0 << TDayKind::SundayOrHoliday;
    QTest::newRow("Sunday beats vacation")
        << december << 6 << "U" << 0 << TDayKind::SundayOrHoliday;
    QTest::newRow("Christmas beats sick")
        << december << 25 << "K" << 0 << TDayKind::SundayOrHoliday;
    // 3 October is a holiday even for region 0, whereas 18 November 2015 is one only for region
    // 13.
    QTest::newRow("Einheit, region 0") << "10.2015" << 3 << "" << 0 << TDayKind::SundayOrHoliday;
    QTest::newRow("Buß- und Bettag, region 0") << "11.2015" << 18 << "F" << 0 << TDayKind::Free;
    QTest::newRow("Buß- und Bettag, Sachsen")
        << "11.2015" << 18 << "F" << 13 << TDayKind::SundayOrHoliday;
    // The header row and rows past the last day are never coloured.
    QTest::newRow("header") << december << 0 << "" << 0 << TDayKind::Normal;
    QTest::newRow("beyond the plan") << december << 40 << "U" << 0 << TDayKind::Normal;
}

void TestMonthStatistics::dayKind()
{
    QFETCH(QString, planId);
    QFETCH(int, row);
    QFETCH(QString, shift);
    QFETCH(int, region);
    QFETCH(TDayKind, kind);
    TMonthPlan plan;
    QVERIFY(BuildMonthRows(plan, planId, region));
    plan.setCell(ShiftColumn, row, shift);
    // An invalid QDate stands for no today, so no row takes the Today kind here.
    QCOMPARE(DayKind(plan, row, planId, region, QDate()), kind);
}

void TestMonthStatistics::today()
{
    TMonthPlan plan = december2015();
    const QString planId = QStringLiteral("12.2015");
    const QDate today(2015, 12, 2);
    // Only the row whose full date equals today becomes Today. A Free shift on that row wins over
    // Today, and a Sunday wins as well.
    QCOMPARE(DayKind(plan, 2, planId, 0, today), TDayKind::Today);
    QCOMPARE(DayKind(plan, 3, planId, 0, today), TDayKind::Normal);
    plan.setCell(ShiftColumn, 2, QStringLiteral("F"));
    QCOMPARE(DayKind(plan, 2, planId, 0, today), TDayKind::Free);
    QCOMPARE(DayKind(plan, 6, planId, 0, QDate(2015, 12, 6)), TDayKind::SundayOrHoliday);
    // Today in another month of the same day number is not this row.
    QCOMPARE(DayKind(plan, 3, planId, 0, QDate(2015, 11, 3)), TDayKind::Normal);
}

void TestMonthStatistics::currentPlanAndRegion()
{
    // The clock is fixed at 18 November 2015, so the overloads without a date treat row 18 as
    // today.
    Clock::setFixed(QDateTime(QDate(2015, 11, 18), QTime(9, 0)));
    VarUnit::CurrentPlan = QStringLiteral("11.2015");
    TMonthPlan plan;
    QVERIFY(BuildMonthRows(plan));
    QCOMPARE(DayKind(plan, 18), TDayKind::Today);
    // The third argument set to true stops the row from being marked as today.
    QCOMPARE(DayKind(plan, 18, true), TDayKind::Normal);
    VarUnit::UserSettings.Region = 13;
    // For region 13 the 18th is a holiday, and a holiday wins over Today.
    QCOMPARE(DayKind(plan, 18), TDayKind::SundayOrHoliday);
    QCOMPARE(DayKind(plan, 1), TDayKind::SundayOrHoliday); // a Sunday
    VarUnit::UserSettings.Region = 2;
    QCOMPARE(DayKind(plan, 1), TDayKind::SundayOrHoliday);
    // 2 November 2015 was a Monday, neither today nor a holiday for region 2.
    QCOMPARE(DayKind(plan, 2), TDayKind::Normal);
}

void TestMonthStatistics::kindColors()
{
    TUserSettings settings;
    // The five colours are used in this order: Today, SundayOrHoliday, Free, Vacation, Sick.
    settings.GridColors = { 1, 2, 3, 4, 5 };
    QCOMPARE(DayKindColor(TDayKind::Today, settings), TColor(1));
    QCOMPARE(DayKindColor(TDayKind::SundayOrHoliday, settings), TColor(2));
    QCOMPARE(DayKindColor(TDayKind::Free, settings), TColor(3));
    QCOMPARE(DayKindColor(TDayKind::Vacation, settings), TColor(4));
    QCOMPARE(DayKindColor(TDayKind::Sick, settings), TColor(5));
    // Normal takes none of the settings' colours and is always 0x00FFFFFF.
    QCOMPARE(DayKindColor(TDayKind::Normal, settings), TColor(0x00FFFFFF));
}

QTEST_GUILESS_MAIN(TestMonthStatistics)
#include "TestMonthStatistics.moc"
