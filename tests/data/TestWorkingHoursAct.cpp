/*
 * Tests the working-hours checks for daily maximum, breaks, rest between shifts and the number of
 * Sundays worked in a year, each warning citing a section of ArbZG. Most tests build a month plan
 * in memory with PlanWith, turn its rows into shifts with WorkShiftsOf, and call
 * CheckWorkingHoursAct over the whole month. Other tests go through PlanSession and
 * WorkingHoursActCheck: the check follows the session's plan and also reads the neighbouring month
 * files in the plan's folder. Each warning has a day, a rule and a text, and the tests compare
 * texts exactly.
 */
#include "TempHome.h"
#include "data/FileIo.h"
#include "data/MonthPlan.h"
#include "data/PlanFile.h"
#include "data/PlanSession.h"
#include "data/TMonthPlan.h"
#include "data/WorkingHoursAct.h"
#include "data/WorkingHoursActCheck.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// One row's cells; day is the day of the month, starting at 1.
struct DayEntry
{
    int day;
    QString shift;
    QString workTime;
    QString breaks;
};

// If the month rows cannot be built, the empty plan is returned and the test sees no shifts.
// Entries only set cells, so days not listed keep the values they were built with.
TMonthPlan PlanWith(const QString &planId, const QList<DayEntry> &entries)
{
    TMonthPlan plan;
    if (!BuildMonthRows(plan, planId, 0))
        return plan;
    for (const DayEntry &entry : entries) {
        plan.setCell(ShiftColumn, entry.day, entry.shift);
        plan.setCell(WorkTimeColumn, entry.day, entry.workTime);
        plan.setCell(BreaksColumn, entry.day, entry.breaks);
    }
    return plan;
}

// The range runs from the plan's first day to its last day. For 01.2027, first.addMonths(1) is the
// first day of February, and going back one day gives the 31st.
QList<TWorkingHoursWarning> CheckMonth(const QString &planId, const QList<DayEntry> &entries,
                                       int minimumRest = 11)
{
    const QDate first = PlanFirstDay(planId);
    return CheckWorkingHoursAct(WorkShiftsOf(PlanWith(planId, entries), planId), first,
                                first.addMonths(1).addDays(-1), minimumRest);
}

// Keeps the warnings' order, so a comparison also checks the order of the texts within one day.
QStringList TextsOn(const QList<TWorkingHoursWarning> &warnings, const QDate &day)
{
    QStringList texts;
    for (const TWorkingHoursWarning &warning : warnings) {
        if (warning.day == day)
            texts.append(warning.text);
    }
    return texts;
}

// Walks every day of the year. The data rows rely on 2027 having 52 Sundays and 2023 having 53.
QList<QDate> SundaysOf(int year)
{
    QList<QDate> sundays;
    for (QDate day(year, 1, 1); day.year() == year; day = day.addDays(1)) {
        if (day.dayOfWeek() == Qt::Sunday)
            sundays.append(day);
    }
    return sundays;
}

// Start and end are absolute minutes counted from the Julian day, so shifts past midnight or
// across months compare directly. Example: startMinute 22 * 60 with span 8 * 60 ends at minute 360
// of the next day. netMinutes equals span, so the shift has no break.
TWorkShift ShiftOn(const QDate &day, int startMinute, int span)
{
    TWorkShift shift;
    shift.day = day;
    shift.start = day.toJulianDay() * 24 * 60 + startMinute;
    shift.end = shift.start + span;
    shift.netMinutes = span;
    return shift;
}

} // namespace

// Each slot pairs with a _data slot that supplies its rows, except the three tests that build
// their own plan files.
class TestWorkingHoursAct : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void day_data();
    void day();
    void rest_data();
    void rest();
    void sundays_data();
    void sundays();
    void neighbourMonths_data();
    void neighbourMonths();
    void sundaysCountedOverTheYearsFiles();
    void followsEditsAndSettings();
    void damagedNeighbourCountsAsNoWork();
};

// Working time is the span minus the breaks. 08:00 to 14:30 minus 29 minutes is 6:01, which needs
// 30 minutes. 08:00 to 17:31 minus 30 is 9:01, which needs 45. 07:00 to 17:45 minus 45 is exactly
// 10:00 and passes, while one more minute warns. Each limit is therefore inclusive.
void TestWorkingHoursAct::day_data()
{
    QTest::addColumn<QString>("shift");
    QTest::addColumn<QString>("workTime");
    QTest::addColumn<QString>("breaks");
    QTest::addColumn<QStringList>("warnings");
    const QStringList none;
    QTest::newRow("6 h without a break") << ""
                                         << "08:00 - 14:00 Uhr"
                                         << "" << none;
    QTest::newRow("6 h 1 min without a break")
        << ""
        << "08:00 - 14:01 Uhr"
        << ""
        << QStringList {
               u"Keine Pause bei 6:01 Std. Arbeitszeit – mindestens 30 Min. (§ 4 ArbZG)"_s
           };
    QTest::newRow("6 h 1 min with 29 min")
        << ""
        << "08:00 - 14:30 Uhr"
        << "00:29"
        << QStringList {
               u"Pausen 29 Min. bei 6:01 Std. Arbeitszeit – mindestens 30 Min. (§ 4 ArbZG)"_s
           };
    QTest::newRow("9 h with 30 min") << ""
                                     << "08:00 - 17:30 Uhr"
                                     << "00:30" << none;
    QTest::newRow("9 h 1 min with 30 min")
        << ""
        << "08:00 - 17:31 Uhr"
        << "00:30"
        << QStringList {
               u"Pausen 30 Min. bei 9:01 Std. Arbeitszeit – mindestens 45 Min. (§ 4 ArbZG)"_s
           };
    QTest::newRow("9 h 1 min with 45 min") << ""
                                           << "08:00 - 17:46 Uhr"
                                           << "00:45" << none;
    QTest::newRow("10 h") << ""
                          << "07:00 - 17:45 Uhr"
                          << "00:45" << none;
    QTest::newRow("10 h 1 min") << ""
                                << "07:00 - 17:46 Uhr"
                                << "00:45"
                                << QStringList {
                                       u"Arbeitszeit 10:01 Std. – höchstens 10 Std. (§ 3 ArbZG)"_s
                                   };
    // A blank break field counts as no break, and both warnings appear with the § 3 text first.
    QTest::newRow("12 h without a break: both rules")
        << ""
        << "06:00 - 18:00 Uhr"
        << "  :  "
        << QStringList {
               u"Arbeitszeit 12:00 Std. – höchstens 10 Std. (§ 3 ArbZG)"_s,
               u"Keine Pause bei 12:00 Std. Arbeitszeit – mindestens 45 Min. (§ 4 ArbZG)"_s
           };
    // The span crosses midnight: 20:00 to 07:00 is 11 hours, minus 45 minutes gives 10:15.
    QTest::newRow("night shift over midnight")
        << "N"
        << "20:00 - 07:00 Uhr"
        << "00:45" << QStringList { u"Arbeitszeit 10:15 Std. – höchstens 10 Std. (§ 3 ArbZG)"_s };
    QTest::newRow("vacation") << "U"
                              << "06:00 - 18:00 Uhr"
                              << "" << none;
    // The shift code is matched ignoring case and surrounding blanks. The codes in these rows (U,
    // k, F) turn off all checks for the day.
    QTest::newRow("sick, small letter, blanks") << " k "
                                                << "06:00 - 18:00 Uhr"
                                                << "" << none;
    QTest::newRow("free") << "F"
                          << "06:00 - 18:00 Uhr"
                          << "" << none;
    // Times that cannot be read, blank times and a zero-length span give no warning at all.
    QTest::newRow("invalid working time") << ""
                                          << "25:00 - 18:00 Uhr"
                                          << "" << none;
    QTest::newRow("blank working time") << ""
                                        << "  :   -   :   Uhr"
                                        << "" << none;
    QTest::newRow("zero span") << ""
                               << "08:00 - 08:00 Uhr"
                               << "" << none;
}

// Comparing the total count as well ensures no warning appears on any other day of the month.
void TestWorkingHoursAct::day()
{
    QFETCH(QString, shift);
    QFETCH(QString, workTime);
    QFETCH(QString, breaks);
    QFETCH(QStringList, warnings);
    // A Wednesday; the rest of the month is free.
    const QList<TWorkingHoursWarning> found
        = CheckMonth(u"01.2027"_s, { { 13, shift, workTime, breaks } });
    QCOMPARE(TextsOn(found, QDate(2027, 1, 13)), warnings);
    QCOMPARE(found.size(), warnings.size());
}

// Rest runs from the first shift's end to the second shift's start. 22:00 to 09:00 is exactly 11
// hours and passes, so the minimum is inclusive. When the shifts overlap, 08:00 to 06:00 is
// negative and is reported as 0:00. A vacation or sick code on the second day removes the rest
// check.
void TestWorkingHoursAct::rest_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("secondShift");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("minimumRest");
    QTest::addColumn<QString>("warning");
    QTest::newRow("late, then early: 8 h")
        << "14:00 - 22:00 Uhr"
        << ""
        << "06:00 - 14:00 Uhr" << 11 << u"Ruhezeit 8:00 Std. – mindestens 11 Std. (§ 5 ArbZG)"_s;
    QTest::newRow("late, then 09:00: 11 h") << "14:00 - 22:00 Uhr"
                                            << ""
                                            << "09:00 - 17:00 Uhr" << 11 << QString();
    QTest::newRow("9:30 h") << "12:30 - 21:00 Uhr"
                            << ""
                            << "06:30 - 12:00 Uhr" << 11
                            << u"Ruhezeit 9:30 Std. – mindestens 11 Std. (§ 5 ArbZG)"_s;
    // The night shift on the 5th ends at 06:00 on the 6th, so the rest until 14:00 is 8 hours.
    QTest::newRow("night shift, then late: 8 h")
        << "22:00 - 06:00 Uhr"
        << ""
        << "14:00 - 22:00 Uhr" << 11 << u"Ruhezeit 8:00 Std. – mindestens 11 Std. (§ 5 ArbZG)"_s;
    QTest::newRow("10 h with the 10-hour setting") << "14:00 - 22:00 Uhr"
                                                   << ""
                                                   << "08:00 - 14:00 Uhr" << 10 << QString();
    QTest::newRow("10 h with the 11-hour setting")
        << "14:00 - 22:00 Uhr"
        << ""
        << "08:00 - 14:00 Uhr" << 11 << u"Ruhezeit 10:00 Std. – mindestens 11 Std. (§ 5 ArbZG)"_s;
    QTest::newRow("9:59 h with the 10-hour setting")
        << "14:00 - 22:01 Uhr"
        << ""
        << "08:00 - 14:00 Uhr" << 10 << u"Ruhezeit 9:59 Std. – mindestens 10 Std. (§ 5 ArbZG)"_s;
    QTest::newRow("overlapping shifts: no rest at all")
        << "20:00 - 08:00 Uhr"
        << ""
        << "06:00 - 12:00 Uhr" << 11 << u"Ruhezeit 0:00 Std. – mindestens 11 Std. (§ 5 ArbZG)"_s;
    QTest::newRow("then vacation") << "14:00 - 22:00 Uhr"
                                   << "U"
                                   << "06:00 - 14:00 Uhr" << 11 << QString();
    QTest::newRow("then sick") << "14:00 - 22:00 Uhr"
                               << "K"
                               << "06:00 - 14:00 Uhr" << 11 << QString();
}

// Only rest warnings are kept, so break or length warnings from the same rows do not disturb the
// count.
void TestWorkingHoursAct::rest()
{
    QFETCH(QString, first);
    QFETCH(QString, secondShift);
    QFETCH(QString, second);
    QFETCH(int, minimumRest);
    QFETCH(QString, warning);
    const QList<TWorkingHoursWarning> found = CheckMonth(
        u"01.2027"_s, { { 5, QString(), first, QString() }, { 6, secondShift, second, QString() } },
        minimumRest);
    QList<TWorkingHoursWarning> rest;
    for (const TWorkingHoursWarning &w : found) {
        if (w.rule == TWorkingHoursRule::Rest)
            rest.append(w);
    }
    if (warning.isEmpty()) {
        // value(0) returns an empty warning when the list is empty, so the failure text is printed
        // only when an unexpected warning exists.
        QVERIFY2(rest.isEmpty(), qPrintable(rest.value(0).text));
        return;
    }
    QCOMPARE(rest.size(), 1);
    // Told on the day whose work starts too early.
    QCOMPARE(rest.first().day, QDate(2027, 1, 6));
    QCOMPARE(rest.first().text, warning);
}

// With 52 Sundays, 37 worked Sundays pass and the 38th is warned, which leaves 15 free. With 53
// Sundays the limit moves to 38. Each Sunday beyond the limit gets its own warning, numbered by
// its ordinal.
void TestWorkingHoursAct::sundays_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("worked");
    QTest::addColumn<bool>("saturdayNights");
    QTest::addColumn<QList<int>>("warnedOrdinals");
    QTest::newRow("52 Sundays, 37 worked") << 2027 << 37 << false << QList<int>();
    QTest::newRow("52 Sundays, 38 worked") << 2027 << 38 << false << QList<int> { 38 };
    QTest::newRow("52 Sundays, 40 worked") << 2027 << 40 << false << QList<int> { 38, 39, 40 };
    QTest::newRow("53 Sundays, 38 worked") << 2023 << 38 << false << QList<int>();
    QTest::newRow("53 Sundays, 39 worked") << 2023 << 39 << false << QList<int> { 39 };
    QTest::newRow("Saturday night shifts reach into Sunday")
        << 2027 << 38 << true << QList<int> { 38 };
}

void TestWorkingHoursAct::sundays()
{
    QFETCH(int, year);
    QFETCH(int, worked);
    QFETCH(bool, saturdayNights);
    QFETCH(QList<int>, warnedOrdinals);
    const QList<QDate> sundays = SundaysOf(year);
    QList<TWorkShift> shifts;
    for (int i = 0; i < worked; ++i) {
        // In reverse order: the order of the list must not decide the count.
        const QDate sunday = sundays.at(i);
        // A Saturday shift from 22:00 lasting 8 hours ends at 06:00 on the Sunday, and the
        // expected warning is placed on that Sunday.
        shifts.prepend(saturdayNights ? ShiftOn(sunday.addDays(-1), 22 * 60, 8 * 60)
                                      : ShiftOn(sunday, 8 * 60, 6 * 60));
    }
    // A Saturday's late shift that ends at midnight leaves the Sunday free.
    shifts.append(ShiftOn(sundays.last().addDays(-1), 16 * 60, 8 * 60));
    // The range covers the whole calendar year, which is the period the Sunday count is kept over.
    QList<TWorkingHoursWarning> found
        = CheckWorkingHoursAct(shifts, QDate(year, 1, 1), QDate(year, 12, 31), 11);
    // Eight hours of night shift without a break are told as well; not the subject here.
    found.removeIf(
        [](const TWorkingHoursWarning &w) { return w.rule == TWorkingHoursRule::Breaks; });
    // Each expected warning sits on the Sunday with that ordinal, so the ordinals count worked
    // Sundays in date order.
    QList<TWorkingHoursWarning> expected;
    for (const int ordinal : warnedOrdinals) {
        expected.append({ sundays.at(ordinal - 1), TWorkingHoursRule::Sundays,
                          u"%1. Sonntag mit Arbeit im Jahr %2 – mindestens 15 Sonntage im Jahr "
                          "müssen beschäftigungsfrei bleiben (§ 11 ArbZG)"_s.arg(ordinal)
                              .arg(year) });
    }
    // The lists are compared in order, so the warnings must come out sorted by date although the
    // shifts were given in reverse.
    QCOMPARE(found, expected);
}

// The open plan lives in the session, and the other month exists only as a file. If the file's
// month comes after, the warning sits on the open plan's last day and its text names the later
// shift's day. If the file's month comes before, the warning sits on day 1 with the plain text.
// The shifts carry 30-minute breaks so that no break warning appears. In the last row, 06:00 to
// 17:00 is 11 hours, which passes.
void TestWorkingHoursAct::neighbourMonths_data()
{
    QTest::addColumn<QString>("openPlan");
    QTest::addColumn<int>("openDay");
    QTest::addColumn<QString>("openWork");
    QTest::addColumn<QString>("filePlan");
    QTest::addColumn<int>("fileDay");
    QTest::addColumn<QString>("fileWork");
    QTest::addColumn<int>("warnedDay");
    QTest::addColumn<QString>("warning");
    QTest::newRow("night shift on the last day, late shift in the next month's file")
        << "01.2027" << 31 << "22:00 - 06:00 Uhr"
        << "02.2027" << 1 << "14:00 - 22:00 Uhr" << 31
        << u"Ruhezeit 8:00 Std. bis zum Dienst am 01.02.2027 – mindestens 11 Std. (§ 5 ArbZG)"_s;
    QTest::newRow("night shift in the previous month's file")
        << "02.2027" << 1 << "14:00 - 22:00 Uhr"
        << "01.2027" << 31 << "22:00 - 06:00 Uhr" << 1
        << u"Ruhezeit 8:00 Std. – mindestens 11 Std. (§ 5 ArbZG)"_s;
    QTest::newRow("into the next year")
        << "12.2027" << 31 << "14:00 - 22:00 Uhr"
        << "01.2028" << 1 << "06:00 - 12:00 Uhr" << 31
        << u"Ruhezeit 8:00 Std. bis zum Dienst am 01.01.2028 – mindestens 11 Std. (§ 5 ArbZG)"_s;
    QTest::newRow("from the previous year")
        << "01.2028" << 1 << "06:00 - 12:00 Uhr"
        << "12.2027" << 31 << "14:00 - 22:00 Uhr" << 1
        << u"Ruhezeit 8:00 Std. – mindestens 11 Std. (§ 5 ArbZG)"_s;
    QTest::newRow("enough rest into the next month")
        << "01.2027" << 31 << "22:00 - 06:00 Uhr"
        << "02.2027" << 1 << "17:00 - 22:00 Uhr" << 0 << QString();
}

// Each row gets its own temporary home, so the files of earlier rows are not seen.
void TestWorkingHoursAct::neighbourMonths()
{
    QFETCH(QString, openPlan);
    QFETCH(int, openDay);
    QFETCH(QString, openWork);
    QFETCH(QString, filePlan);
    QFETCH(int, fileDay);
    QFETCH(QString, fileWork);
    QFETCH(int, warnedDay);
    QFETCH(QString, warning);
    TempHome home;
    const QString folder = home.filePath(u"Anna"_s) + u'/';
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(SaveMonthPlan(PlanWith(filePlan, { { fileDay, QString(), fileWork, u"00:30"_s } }),
                          folder + PlanFileName(filePlan))
                .ok());
    // The settings are given before adopt, so adopting the plan is what runs the check.
    PlanSession session;
    WorkingHoursActCheck check(&session);
    check.setSettings(DefaultWorkingHoursActSettings());
    session.adopt(folder, openPlan,
                  PlanWith(openPlan, { { openDay, QString(), openWork, u"00:30"_s } }));
    QList<TWorkingHoursWarning> expected;
    // The warned date is the open plan's first day plus warnedDay - 1; for example, day 31 is the
    // 31st of the open month.
    if (!warning.isEmpty())
        expected.append(
            { PlanFirstDay(openPlan).addDays(warnedDay - 1), TWorkingHoursRule::Rest, warning });
    QCOMPARE(check.warnings(), expected);
    if (!warning.isEmpty())
        QCOMPARE(check.warningTextsOfRow(warnedDay), QStringList { warning });
}

// Worked Sundays are counted from all of the year's plan files, but only Sundays before the day
// being checked raise its ordinal.
void TestWorkingHoursAct::sundaysCountedOverTheYearsFiles()
{
    TempHome home;
    const QString folder = home.filePath(u"Anna"_s) + u'/';
    QVERIFY(QDir().mkpath(folder));
    // January to August 2027 hold 35 Sundays, all worked.
    int worked = 0;
    for (int month = 1; month <= 8; ++month) {
        const QString planId = PlanId(2027, month);
        QList<DayEntry> entries;
        for (const QDate &sunday : SundaysOf(2027)) {
            if (sunday.month() == month)
                entries.append({ sunday.day(), QString(), u"08:00 - 14:00 Uhr"_s, QString() });
        }
        // QList::size() returns a qsizetype, hence the cast to int.
        worked += int(entries.size());
        QVERIFY(SaveMonthPlan(PlanWith(planId, entries), folder + PlanFileName(planId)).ok());
    }
    QCOMPARE(worked, 35);
    // A later month's file counts for the year as well, but its Sundays come after.
    QVERIFY(SaveMonthPlan(PlanWith(u"11.2027"_s, { { 7, QString(), u"08:00 - 14:00 Uhr"_s, {} } }),
                          folder + PlanFileName(u"11.2027"_s))
                .ok());
    // September: the 5th is the 36th, the 12th is vacation, the 19th the 37th, the 26th the 38th.
    const TMonthPlan september = PlanWith(u"09.2027"_s,
                                          { { 5, QString(), u"08:00 - 14:00 Uhr"_s, {} },
                                            { 12, u"U"_s, u"08:00 - 14:00 Uhr"_s, {} },
                                            { 19, QString(), u"08:00 - 14:00 Uhr"_s, {} },
                                            { 26, QString(), u"08:00 - 14:00 Uhr"_s, {} } });
    // The 12th carries a vacation code and is not counted, so the 26th becomes the 38th and is the
    // only warning.
    PlanSession session;
    WorkingHoursActCheck check(&session);
    check.setSettings(DefaultWorkingHoursActSettings());
    session.adopt(folder, u"09.2027"_s, september);
    const QString text = u"38. Sonntag mit Arbeit im Jahr 2027 – mindestens 15 Sonntage im Jahr "
                         "müssen beschäftigungsfrei bleiben (§ 11 ArbZG)"_s;
    QCOMPARE(
        check.warnings(),
        (QList<TWorkingHoursWarning> { { QDate(2027, 9, 26), TWorkingHoursRule::Sundays, text } }));

    // November, opened from its file, carries the 39th.
    PlanSession november;
    // A second session with its own check opens November from its file.
    WorkingHoursActCheck novemberCheck(&november);
    novemberCheck.setSettings(DefaultWorkingHoursActSettings());
    QCOMPARE(november.load(folder, u"11.2027"_s).outcome, PlanSession::LoadResult::Loaded);
    // September has no file yet: only 36 Sundays are known.
    QVERIFY(novemberCheck.warnings().isEmpty());
    // Saving September adds its three worked Sundays to the count.
    QVERIFY(SaveMonthPlan(september, folder + PlanFileName(u"09.2027"_s)).ok());
    // The check reads the neighbouring files when a plan is loaded, so November is loaded again to
    // see the new September file. The count is now 35 + 3, which makes day 7 the 39th.
    QCOMPARE(november.load(folder, u"11.2027"_s).outcome, PlanSession::LoadResult::Loaded);
    QCOMPARE(novemberCheck.warningTextsOfRow(7),
             QStringList { u"39. Sonntag mit Arbeit im Jahr 2027 – mindestens 15 Sonntage im "
                           "Jahr müssen beschäftigungsfrei bleiben (§ 11 ArbZG)"_s });
}

// The check stays silent and emits no signal until settings are given. It then reacts to every
// setting change and every cell edit. Between 22:00 on the 5th and 08:00 on the 6th there are 10
// hours of rest, which warns at 11 hours, passes at 10, and warns again at 10 once the 6th starts
// at 07:00 and leaves 9 hours.
void TestWorkingHoursAct::followsEditsAndSettings()
{
    TempHome home;
    const QString folder = home.filePath(u"Anna"_s) + u'/';
    QVERIFY(QDir().mkpath(folder));
    PlanSession session;
    QVERIFY(session.create(folder, u"01.2027"_s, 0).ok());
    QByteArray saved;
    QVERIFY(FileIo::readAll(session.filePath(), saved));
    WorkingHoursActCheck check(&session);
    QSignalSpy changed(&check, &WorkingHoursActCheck::warningsChanged);
    // Off until the settings are given, as before a sign-in.
    session.setCell(WorkTimeColumn, 5, u"16:00 - 22:00 Uhr"_s);
    session.setCell(WorkTimeColumn, 6, u"08:00 - 14:00 Uhr"_s);
    QVERIFY(check.warnings().isEmpty());
    QCOMPARE(changed.count(), 0);

    // Giving the settings runs the check once and emits warningsChanged once.
    check.setSettings(DefaultWorkingHoursActSettings());
    QCOMPARE(check.warningTextsOfRow(6),
             QStringList { u"Ruhezeit 10:00 Std. – mindestens 11 Std. (§ 5 ArbZG)"_s });
    QCOMPARE(changed.count(), 1);
    // The rest warning belongs to the later day, so row 5 carries none.
    QVERIFY(!check.rowHasWarning(5));

    TWorkingHoursActSettings shortened = DefaultWorkingHoursActSettings();
    shortened.MinimumRestHours = 10;
    check.setSettings(shortened);
    QVERIFY(check.warnings().isEmpty());

    // An unsaved edit counts at once.
    session.setCell(WorkTimeColumn, 6, u"07:00 - 13:00 Uhr"_s);
    QCOMPARE(check.warningTextsOfRow(6),
             QStringList { u"Ruhezeit 9:00 Std. – mindestens 10 Std. (§ 5 ArbZG)"_s });
    // A vacation code on the later day removes the rest warning. The code is cleared again so that
    // only Enabled decides the next result.
    session.setCell(ShiftColumn, 6, u"U"_s);
    QVERIFY(check.warnings().isEmpty());
    session.setCell(ShiftColumn, 6, QString());

    TWorkingHoursActSettings off = shortened;
    off.Enabled = false;
    check.setSettings(off);
    QVERIFY(check.warnings().isEmpty());
    QVERIFY(!check.rowHasWarning(6));
    // The checks only read: the plan's file is as it was created.
    QByteArray after;
    QVERIFY(FileIo::readAll(session.filePath(), after));
    QCOMPARE(after, saved);
}

// The next month's file cannot be parsed, and a folder sits where the previous month's file should
// be. Both are treated as months with no work, so no rest warning appears at either end of the
// month. The damaged file is left exactly as it was written.
void TestWorkingHoursAct::damagedNeighbourCountsAsNoWork()
{
    TempHome home;
    const QString folder = home.filePath(u"Anna"_s) + u'/';
    QVERIFY(QDir().mkpath(folder));
    const QByteArray damaged("32\r\nsieben\r\n\"01 Mo\",,\"07:00 - 14:00 Uhr\"\r\n");
    QVERIFY(FileIo::writeAll(folder + u"02.2027.dpl"_s, damaged).ok());
    // A folder where a plan file should be.
    QVERIFY(QDir().mkpath(folder + u"12.2026.dpl"_s));
    PlanSession session;
    WorkingHoursActCheck check(&session);
    check.setSettings(DefaultWorkingHoursActSettings());
    session.adopt(folder, u"01.2027"_s,
                  PlanWith(u"01.2027"_s,
                           { { 1, QString(), u"06:00 - 12:00 Uhr"_s, {} },
                             { 31, QString(), u"22:00 - 04:00 Uhr"_s, {} } }));
    QVERIFY(check.warnings().isEmpty());
    QByteArray after;
    QVERIFY(FileIo::readAll(folder + u"02.2027.dpl"_s, after));
    QCOMPARE(after, damaged);
}

// Creates a main() with a non-GUI application object; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestWorkingHoursAct)
#include "TestWorkingHoursAct.moc"
