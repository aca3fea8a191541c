/*
 * Tests filling the shift column of monthly plan files from a repeating rotation. Each test gets a
 * new temporary home holding an empty folder "Anna/". PlanRotationFill works out the days and
 * months from a TRotationSource and a TRotationFill. CommitRotationFill then writes them, and the
 * files are read back through LoadMonthPlan. Failing cases compare Snapshot() of the folder before
 * and after, so a failed plan or commit must leave every file and folder byte for byte as it was.
 */
#include "TempHome.h"
#include "TestFiles.h"
#include "TestPlans.h"
#include "data/FileGroup.h"
#include "data/MonthPlan.h"
#include "data/PlanFile.h"
#include "data/PlanSession.h"
#include "data/RotationFill.h"
#include "data/TextModules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Parses "dd.MM.yyyy"; text in any other form gives an invalid QDate rather than an error.
QDate Date(const QString &text)
{
    return QDate::fromString(text, u"dd.MM.yyyy"_s);
}

// "F F S S N N - - - -": two early, two late, two night shifts, four days off.
TShiftRotation TenDayCycle(const QDate &start)
{
    // With start S, day S+k gets entry k mod 10: indices 0–1 "F", 2–3 "S", 4–5 "N", 6–9 "-".
    return { u"Wechselschicht"_s, ParseRotationEntries(u"F F S S N N - - - -"_s), start };
}

// Returns the plan even when loading fails, so a bad file shows as a warning followed by the
// failing comparison rather than an abort.
TMonthPlan ReadPlan(const QString &path)
{
    TMonthPlan plan;
    const PlanLoadResult loaded = LoadMonthPlan(plan, path);
    if (!loaded.loaded())
        qWarning() << loaded.message;
    return plan;
}

} // namespace

// Filling plans from a shift rotation: which day gets which entry, across months and years,
// which days stay as they are, the months it creates, and that its files are written all or
// none.
class TestRotationFill : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void entryOfDay_data();
    void entryOfDay();
    void fillsAcrossMonthsAndYears_data();
    void fillsAcrossMonthsAndYears();
    void createdMonthsHaveDayRowsAndHolidays();
    void existingEntries_data();
    void existingEntries();
    void shiftModulesFillTheRow_data();
    void shiftModulesFillTheRow();
    void openPlanTakesChangesUnsaved();
    void damagedPlanStopsTheFillAndNamesIt();
    void damagedDayColumnIsRepaired();
    void failureOnThirdFileLeavesAllFiles();
    void fileGroupFailsBeforeReplacing();
    void rangeProblems_data();
    void rangeProblems();
    void summary_data();
    void summary();

private:
    // m_folder ends in "/", so the name is simply appended.
    QString path(const QString &name) const { return m_folder + name; }
    TRotationSource Source() const;
    // name -> bytes of every file of the folder
    QMap<QString, QByteArray> Snapshot() const;

    // Recreated in init for every test function so no files carry over between tests; m_folder
    // lies inside it.
    std::unique_ptr<TempHome> m_home;
    QString m_folder;
};

void TestRotationFill::init()
{
    // Each test starts from a fresh home; the checks stop the test if it cannot be created or the
    // folder cannot be made.
    m_home = std::make_unique<TempHome>();
    QVERIFY(m_home->isValid());
    m_folder = m_home->filePath(u"Anna/"_s);
    QVERIFY(QDir().mkpath(m_folder));
}

void TestRotationFill::cleanup()
{
    // Drops the home after each test so the next init starts with a new one.
    m_home.reset();
}

TRotationSource TestRotationFill::Source() const
{
    // Only the folder and the module lookup are set here; Region, Settings and the open plan stay
    // default unless a test sets them.
    TRotationSource source;
    source.Folder = m_folder;
    const QString shiftFile = ShiftModuleFile(m_folder);
    // The lookup captures the module file's path by value, so the returned source does not depend
    // on this object.
    source.FindShift = [shiftFile](const QString &name, TShiftRecord &module) {
        return FindShiftModule(shiftFile, name, module);
    };
    return source;
}

QMap<QString, QByteArray> TestRotationFill::Snapshot() const
{
    QMap<QString, QByteArray> files;
    // Hidden files and folders are listed too, so a leftover temporary file or a folder created in
    // place of a plan shows up as a difference.
    const QStringList names
        = QDir(m_folder).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : names)
        files.insert(name, TestFiles::ReadBytes(path(name)));
    return files;
}

void TestRotationFill::entryOfDay_data()
{
    QTest::addColumn<QString>("cycle");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("entry");

    const QString cycle = u"F F S S N N - - - -"_s;
    // Offset 0 from the start gives the first entry.
    QTest::newRow("start day") << cycle << Date(u"10.03.2015"_s) << Date(u"10.03.2015"_s) << u"F"_s;
    // 24.03 is 14 days after the start; 14 mod 10 = 4, the first "N".
    QTest::newRow("next cycle") << cycle << Date(u"10.03.2015"_s) << Date(u"24.03.2015"_s)
                                << u"N"_s;
    // Offset 7 lands on a "-", which reads as an empty entry, not the text "-".
    QTest::newRow("free day") << cycle << Date(u"10.03.2015"_s) << Date(u"17.03.2015"_s)
                              << QString();
    // The cycle runs on before its start as after it.
    QTest::newRow("day before start")
        << cycle << Date(u"10.03.2015"_s) << Date(u"09.03.2015"_s) << QString();
    // 02.03 is 8 days before the start; -8 wraps to index 2, an "S".
    QTest::newRow("cycle before start")
        << cycle << Date(u"10.03.2015"_s) << Date(u"02.03.2015"_s) << u"S"_s;
    // 2015 plus leap year 2016 make 731 days; 731 mod 10 = 1, an "F".
    QTest::newRow("years later") << cycle << Date(u"01.01.2015"_s) << Date(u"01.01.2017"_s)
                                 << u"F"_s;
    // Entries are whole words split on spaces, not single letters; offset 1 gives "Spät".
    QTest::newRow("text entries") << u"Früh Spät -"_s << Date(u"01.05.2015"_s)
                                  << Date(u"02.05.2015"_s) << u"Spät"_s;
}

void TestRotationFill::entryOfDay()
{
    QFETCH(QString, cycle);
    QFETCH(QDate, start);
    QFETCH(QDate, day);
    QFETCH(QString, entry);
    const TShiftRotation rotation { u"X"_s, ParseRotationEntries(cycle), start };
    // The rotation's name plays no part in which entry a day gets.
    QCOMPARE(RotationEntryOn(rotation, day), entry);
}

void TestRotationFill::fillsAcrossMonthsAndYears_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    // One letter per day of the range; "_" for a day that stays empty.
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("writtenPlans");

    // 28.01 is offset 27, index 7, a free day; 31.01 wraps to offset 30, index 0, "F"; 06.02 is
    // offset 36, index 6, free again.
    QTest::newRow("month boundary")
        << Date(u"01.01.2015"_s) << Date(u"28.01.2015"_s) << Date(u"06.02.2015"_s)
        << u"___FFSSNN_"_s << QStringList { u"01.2015"_s, u"02.2015"_s };
    // 24.12 lies 44 days after 10.11 (20 left in November plus 24); 44 mod 10 = 4, so the range
    // opens on the nights.
    QTest::newRow("year boundary")
        << Date(u"10.11.2015"_s) << Date(u"24.12.2015"_s) << Date(u"05.01.2016"_s)
        << u"NN____FFSSNN_"_s << QStringList { u"12.2015"_s, u"01.2016"_s };
    // 29.02.2016 takes the second "N"; the two March days are free, so no March plan is written.
    QTest::newRow("leap day") << Date(u"24.02.2016"_s) << Date(u"26.02.2016"_s)
                              << Date(u"02.03.2016"_s) << u"SSNN__"_s
                              << QStringList { u"02.2016"_s };
    // Without 29.02 the second "N" falls on 01.03, so a March file is created for that single day.
    QTest::newRow("no leap day") << Date(u"24.02.2015"_s) << Date(u"26.02.2015"_s)
                                 << Date(u"02.03.2015"_s) << u"SSNN_"_s
                                 << QStringList { u"02.2015"_s, u"03.2015"_s };
    // 01.03 is offset -9, which wraps to index 1, "F".
    QTest::newRow("range before the start")
        << Date(u"10.03.2015"_s) << Date(u"01.03.2015"_s) << Date(u"05.03.2015"_s) << u"FSSNN"_s
        << QStringList { u"03.2015"_s };
}

void TestRotationFill::fillsAcrossMonthsAndYears()
{
    QFETCH(QDate, start);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QString, expected);
    QFETCH(QStringList, writtenPlans);

    // The last field is overwrite; with no files in the folder it makes no difference here.
    const TRotationFill fill { TenDayCycle(start), from, to, false };
    TRotationResult result;
    const Status planned = PlanRotationFill(fill, Source(), result);
    QVERIFY2(planned.ok(), qPrintable(planned.message()));
    // Days holds one item per day of the range, free days included.
    QCOMPARE(result.Days.size(), expected.size());
    // A null session means no plan is open, so every month goes to its file.
    QVERIFY(CommitRotationFill(result, m_folder, nullptr).ok());

    const QStringList files = QDir(m_folder).entryList(QDir::Files);
    QStringList expectedFiles;
    // Only months with a filled day appear; a month with only free days gets no file.
    for (const QString &planId : writtenPlans)
        expectedFiles.append(PlanFileName(planId));
    expectedFiles.sort();
    QCOMPARE(files, expectedFiles);

    int day = 0;
    for (QDate date = from; date <= to; date = date.addDays(1), ++day) {
        const QString planFile = path(PlanFileName(PlanId(date.year(), date.month())));
        // A month without a file counts as an empty day.
        const QString shift = QFileInfo::exists(planFile)
            ? TrimCell(ReadPlan(planFile).cell(ShiftColumn, date.day()))
            : QString();
        const QString want = expected.at(day) == u'_' ? QString() : QString(expected.at(day));
        QVERIFY2(shift == want,
                 qPrintable(date.toString(u"dd.MM.yyyy"_s) + u": "_s + shift + u" != "_s + want));
    }
    // Filled counts the non-free days; Kept stays 0 because no earlier entries existed.
    QCOMPARE(result.Filled, int(expected.size() - expected.count(u'_')));
    QCOMPARE(result.Kept, 0);
}

void TestRotationFill::createdMonthsHaveDayRowsAndHolidays()
{
    TRotationSource source = Source();
    source.Region = 1; // Baden-Württemberg: "Heilige 3 Könige" on 6 January
    const TRotationFill fill { TenDayCycle(Date(u"01.12.2015"_s)), Date(u"01.12.2015"_s),
                               Date(u"31.01.2016"_s), false };
    TRotationResult result;
    QVERIFY(PlanRotationFill(fill, source, result).ok());
    QVERIFY(CommitRotationFill(result, m_folder, nullptr).ok());

    const TMonthPlan december = ReadPlan(path(u"12.2015.dpl"_s));
    // 32 rows: 31 day rows of December, which are read from index 1, with row 0 left for other
    // content.
    QCOMPARE(december.rowCount(), 32);
    // Created months get a day cell of two-digit day and weekday for each day, so 01.12.2015 reads
    // "01 Di".
    QCOMPARE(december.cell(DayColumn, 1), u"01 Di"_s);
    QCOMPARE(december.cell(RemarkColumn, 25), u"1. Weihnachtsfeiertag"_s);
    // 25 December is day 24 of the cycle: a night shift, beside the holiday remark.
    QCOMPARE(december.cell(ShiftColumn, 25), u"N"_s);
    const TMonthPlan january = ReadPlan(path(u"01.2016.dpl"_s));
    QCOMPARE(january.rowCount(), 32);
    QCOMPARE(january.cell(DayColumn, 1), u"01 Fr"_s);
    QCOMPARE(january.cell(RemarkColumn, 1), u"Neujahr"_s);
    QCOMPARE(january.cell(RemarkColumn, 6), u"Heilige 3 Könige"_s);
    // The last row of January 2016 must be filled as well.
    QCOMPARE(january.cell(DayColumn, 31), u"31 So"_s);
    QCOMPARE(result.Months.size(), 2);
    // Both months were made from scratch, since the folder held no plans.
    QVERIFY(result.Months.at(0).Created && result.Months.at(1).Created);
}

void TestRotationFill::existingEntries_data()
{
    QTest::addColumn<bool>("overwrite");
    // "Schicht" of the days 1 to 7 afterwards.
    QTest::addColumn<QStringList>("shifts");
    QTest::addColumn<int>("kept");

    // The plan holds: 1 "X" with a working time, 2 "U", 3 "k", 4 only an activity, 5 only a
    // remark, 6 a blank "Schicht", 7 nothing.
    QTest::newRow("kept") << false << QStringList { u"X"_s, u"U"_s, u"k"_s, QString(),
                                                    u"F"_s, u"F"_s, u"F"_s }
                          << 4;
    // With overwrite, "X" and the activity-only day are replaced, yet "U" and "k" are kept anyway,
    // so 2 kept and 5 filled.
    QTest::newRow("overwritten") << true << QStringList { u"F"_s, u"U"_s, u"k"_s, u"F"_s,
                                                          u"F"_s, u"F"_s, u"F"_s }
                                 << 2;
}

void TestRotationFill::existingEntries()
{
    QFETCH(bool, overwrite);
    QFETCH(QStringList, shifts);
    QFETCH(int, kept);

    QVERIFY(TestFiles::WriteBytes(path(u"03.2015.dpl"_s),
                                  TestFiles::Fixture(u"rotation/03.2015.dpl"_s)));
    const TShiftRotation everyDay { u"Früh"_s, { u"F"_s }, Date(u"01.03.2015"_s) };
    const TRotationFill fill { everyDay, Date(u"01.03.2015"_s), Date(u"07.03.2015"_s), overwrite };
    TRotationResult result;
    QVERIFY(PlanRotationFill(fill, Source(), result).ok());
    QCOMPARE(result.Kept, kept);
    // Each day of the range is counted either as filled or as kept.
    QCOMPARE(result.Filled, 7 - kept);
    QVERIFY(CommitRotationFill(result, m_folder, nullptr).ok());

    const TMonthPlan plan = ReadPlan(path(u"03.2015.dpl"_s));
    for (int day = 1; day <= 7; ++day)
        QCOMPARE(TrimCell(plan.cell(ShiftColumn, day)), shifts.at(day - 1));
    // Overwriting changes "Schicht" only; the other texts of the day stay.
    QCOMPARE(plan.cell(WorkTimeColumn, 1), u"08:00 - 16:00 Uhr"_s);
    QCOMPARE(plan.cell(ActivityColumn, 4), u"Schulung"_s);
    QCOMPARE(plan.cell(RemarkColumn, 5), u"Zahnarzt"_s);
}

void TestRotationFill::shiftModulesFillTheRow_data()
{
    QTest::addColumn<bool>("modules");
    QTest::addColumn<bool>("autoHours");
    QTest::addColumn<QStringList>("earlyRow"); // Dienstzeit, Pausen, Stunden of an "f" day

    // The module's stored texts, written to the row unchanged.
    const QStringList module { u"06:00 - 14:00 Uhr"_s, u"00:30"_s, u"7,00"_s };
    QTest::newRow("modules on") << true << false << module;
    // The module's hours stand as stored, as when the name is typed into the grid.
    QTest::newRow("modules on, automatic hours") << true << true << module;
    // With modules off only the code is entered, even though automatic hours is on.
    QTest::newRow("modules off") << false << true
                                 << QStringList { QString(), QString(), QString() };
}

void TestRotationFill::shiftModulesFillTheRow()
{
    QFETCH(bool, modules);
    QFETCH(bool, autoHours);
    QFETCH(QStringList, earlyRow);

    const QString shiftFile = ShiftModuleFile(m_folder);
    // Writes the module "F" at index 0 of the folder's module file, which Source() looks up by
    // name.
    QVERIFY(WriteShiftRecord(
                shiftFile, 0,
                TShiftRecord::fromTexts(u"F"_s, u"06:00 - 14:00 Uhr"_s, u"00:30"_s, u"7,00"_s))
                .ok());
    TRotationSource source = Source();
    source.Settings.ShiftModulesEnabled = modules;
    source.Settings.AutoHours = autoHours;
    // "f" finds the module "F"; "Nacht" names no module and is entered as a code only.
    const TShiftRotation rotation { u"X"_s, { u"f"_s, u"Nacht"_s }, Date(u"01.04.2015"_s) };
    TRotationResult result;
    QVERIFY(PlanRotationFill({ rotation, Date(u"01.04.2015"_s), Date(u"02.04.2015"_s), false },
                             source, result)
                .ok());
    QVERIFY(CommitRotationFill(result, m_folder, nullptr).ok());

    const TMonthPlan plan = ReadPlan(path(u"04.2015.dpl"_s));
    // The cell keeps the rotation's spelling "f", not the module's name "F".
    QCOMPARE(plan.cell(ShiftColumn, 1), u"f"_s);
    QCOMPARE(TrimCell(plan.cell(WorkTimeColumn, 1)), earlyRow.at(0));
    QCOMPARE(TrimCell(plan.cell(BreaksColumn, 1)), earlyRow.at(1));
    QCOMPARE(TrimCell(plan.cell(HoursColumn, 1)), earlyRow.at(2));
    QCOMPARE(plan.cell(ShiftColumn, 2), u"Nacht"_s);
    for (int col : { WorkTimeColumn, BreaksColumn, HoursColumn })
        QVERIFY(IsEmptyCell(plan.cell(col, 2)));
}

void TestRotationFill::openPlanTakesChangesUnsaved()
{
    const QByteArray march = TestPlans::PlanFileBytes(u"03.2015"_s);
    QVERIFY(TestFiles::WriteBytes(path(u"03.2015.dpl"_s), march));
    PlanSession session;
    QCOMPARE(session.load(m_folder, u"03.2015"_s).outcome, PlanSession::LoadResult::Loaded);
    // An unsaved edit counts as an entry of its day.
    session.setCell(ShiftColumn, 30, u"K"_s);
    session.setCell(ShiftColumn, 31, u"Kurs"_s);

    TRotationSource source = Source();
    // Giving the open plan's id and contents makes the fill read March from the session rather
    // than from the file.
    source.OpenPlanId = session.planId();
    source.OpenPlan = session.plan();
    const TShiftRotation everyDay { u"Spät"_s, { u"S"_s }, Date(u"01.01.2015"_s) };
    TRotationResult result;
    QVERIFY(PlanRotationFill({ everyDay, Date(u"29.03.2015"_s), Date(u"02.04.2015"_s), false },
                             source, result)
                .ok());
    // 29–31.03 and 01–02.04 are five days; 30 and 31 are kept for their unsaved entries, leaving
    // three to fill.
    QCOMPARE(result.Kept, 2);
    // Passing the session lets the commit put March's changes into it instead of writing the file.
    QVERIFY(CommitRotationFill(result, m_folder, &session).ok());

    QCOMPARE(session.cell(ShiftColumn, 29), u"S"_s);
    QCOMPARE(session.cell(ShiftColumn, 30), u"K"_s);
    QCOMPARE(session.cell(ShiftColumn, 31), u"Kurs"_s);
    QVERIFY(session.isModified());
    // The open plan's file changes only when the plan is saved.
    QCOMPARE(TestFiles::ReadBytes(path(u"03.2015.dpl"_s)), march);
    // April is not open, so its day 2 is written straight to its file.
    QCOMPARE(ReadPlan(path(u"04.2015.dpl"_s)).cell(ShiftColumn, 2), u"S"_s);
}

void TestRotationFill::damagedPlanStopsTheFillAndNamesIt()
{
    QVERIFY(TestFiles::WriteBytes(path(u"04.2015.dpl"_s), TestPlans::PlanFileBytes(u"04.2015"_s)));
    // Promises 32 rows and holds two.
    QVERIFY(TestFiles::WriteBytes(path(u"05.2015.dpl"_s), "32\r\n7\r\nTag\r\n\"01 Fr\"\r\n"));
    const QMap<QString, QByteArray> before = Snapshot();

    TRotationResult result;
    const Status planned = PlanRotationFill(
        { TenDayCycle(Date(u"01.04.2015"_s)), Date(u"01.04.2015"_s), Date(u"30.06.2015"_s), false },
        Source(), result);
    QVERIFY(!planned.ok());
    QVERIFY2(planned.message().contains(u"\"05.2015.dpl\""_s), qPrintable(planned.message()));
    // A plan that fails while the fill is worked out stops it before anything is written.
    QCOMPARE(Snapshot(), before);
}

void TestRotationFill::damagedDayColumnIsRepaired()
{
    QVERIFY(TestFiles::WriteBytes(path(u"01.2015.dpl"_s),
                                  TestFiles::Fixture(u"plans/bad-day-line.dpl"_s)));
    TRotationResult result;
    // Overwrite is on; day 2 of January 2015 is offset 1 of the cycle, an "F".
    QVERIFY(PlanRotationFill({ TenDayCycle(Date(u"01.01.2015"_s)), Date(u"01.01.2015"_s),
                               Date(u"02.01.2015"_s), true },
                             Source(), result)
                .ok());
    QVERIFY(CommitRotationFill(result, m_folder, nullptr).ok());
    const TMonthPlan plan = ReadPlan(path(u"01.2015.dpl"_s));
    // Every day row is checked against the text DayCellText builds for that date, so the damaged
    // line must have been rewritten.
    for (int day = 1; day < plan.rowCount(); ++day)
        QCOMPARE(plan.cell(DayColumn, day), DayCellText(QDate(2015, 1, day)));
    QCOMPARE(plan.cell(ShiftColumn, 2), u"F"_s);
}

void TestRotationFill::failureOnThirdFileLeavesAllFiles()
{
    const QByteArray april = TestPlans::PlanFileBytes(u"04.2015"_s, 3, u"U"_s);
    QVERIFY(TestFiles::WriteBytes(path(u"04.2015.dpl"_s), april));
    PlanSession session;
    QVERIFY(TestFiles::WriteBytes(path(u"03.2015.dpl"_s), TestPlans::PlanFileBytes(u"03.2015"_s)));
    QCOMPARE(session.load(m_folder, u"03.2015"_s).outcome, PlanSession::LoadResult::Loaded);
    TRotationSource source = Source();
    source.OpenPlanId = session.planId();
    source.OpenPlan = session.plan();

    // The open March, then April (rewritten), May (new) and June, whose file cannot be
    // replaced: a folder of that name appears after the fill was worked out.
    TRotationResult result;
    QVERIFY(PlanRotationFill({ TenDayCycle(Date(u"01.03.2015"_s)), Date(u"20.03.2015"_s),
                               Date(u"15.06.2015"_s), false },
                             source, result)
                .ok());
    // Four months: March from the open plan, then April, May and June, each holding a filled day.
    QCOMPARE(result.Months.size(), 4);
    // The folder appears only after planning, so it is the commit that meets it when replacing
    // June's file.
    QVERIFY(QDir().mkpath(path(u"06.2015.dpl/inside"_s)));
    // Taken after the folder exists, so the folder itself is part of the expected state.
    const QMap<QString, QByteArray> before = Snapshot();

    const Status committed = CommitRotationFill(result, m_folder, &session);
    QVERIFY(!committed.ok());
    QVERIFY2(committed.message().contains(u"\"06.2015.dpl\""_s), qPrintable(committed.message()));
    // The message names the file that failed and states that no file was changed.
    QVERIFY2(committed.message().contains(u"keine Datei geändert"_s),
             qPrintable(committed.message()));
    QCOMPARE(Snapshot(), before); // April as it was, no May, no temporary files
    QCOMPARE(TestFiles::ReadBytes(path(u"04.2015.dpl"_s)), april);
    // The session stays unmodified, so March's changes reach it only once every file has been
    // written.
    QVERIFY(!session.isModified());
    QVERIFY(IsEmptyCell(session.cell(ShiftColumn, 20)));
}

void TestRotationFill::fileGroupFailsBeforeReplacing()
{
    QVERIFY(TestFiles::WriteBytes(path(u"a.dpl"_s), "alt a"));
    QVERIFY(TestFiles::WriteBytes(path(u"b.dpl"_s), "alt b"));
    const QMap<QString, QByteArray> before = Snapshot();
    // The third file's folder does not exist: no temporary file can be written for it.
    const Status written = ReplaceFilesTogether({ { path(u"a.dpl"_s), "neu a" },
                                                  { path(u"b.dpl"_s), "neu b" },
                                                  { path(u"fehlt/c.dpl"_s), "neu c" } });
    QVERIFY(!written.ok());
    // The message names the failing file by its file name in quotes.
    QVERIFY(written.message().contains(u"\"c.dpl\""_s));
    QCOMPARE(Snapshot(), before);

    // A group may mix existing files and new ones: a is replaced, c is created.
    QVERIFY(ReplaceFilesTogether({ { path(u"a.dpl"_s), "neu a" }, { path(u"c.dpl"_s), "neu c" } })
                .ok());
    QCOMPARE(TestFiles::ReadBytes(path(u"a.dpl"_s)), "neu a");
    QCOMPARE(TestFiles::ReadBytes(path(u"c.dpl"_s)), "neu c");
    // Exactly a, b and c remain: no temporary file is left over, hidden ones included.
    QCOMPARE(QDir(m_folder).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

void TestRotationFill::rangeProblems_data()
{
    QTest::addColumn<QString>("cycle");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("problem");

    const QDate day = Date(u"01.03.2015"_s);
    // A blank text parses to no entries at all.
    QTest::newRow("no entries") << u" "_s << day << day << day << u"keine Einträge"_s;
    QTest::newRow("only free days") << u"- -"_s << day << day << day << u"nur freie Tage"_s;
    // An invalid QDate counts as a missing start date.
    QTest::newRow("no start") << u"F"_s << QDate() << day << day << u"Startdatum"_s;
    QTest::newRow("end before beginning")
        << u"F"_s << day << day << day.addDays(-1) << u"vor seinem Beginn"_s;
    // 01.03.2015 to 01.03.2017 runs one day past two years, which is too long.
    QTest::newRow("more than two years")
        << u"F"_s << day << day << day.addYears(2) << u"höchstens 2 Jahre"_s;
    // The second entry has 21 characters, one over the limit of 20.
    QTest::newRow("entry too long")
        << u"F 123456789012345678901"_s << day << day << day << u"länger als 20 Zeichen"_s;
}

void TestRotationFill::rangeProblems()
{
    QFETCH(QString, cycle);
    QFETCH(QDate, start);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QString, problem);
    TRotationResult result;
    const Status planned = PlanRotationFill(
        { { u"X"_s, ParseRotationEntries(cycle), start }, from, to, false }, Source(), result);
    QVERIFY(!planned.ok());
    QVERIFY2(planned.message().contains(problem), qPrintable(planned.message()));
    // A refused range leaves the folder empty: planning creates no files.
    QVERIFY(QDir(m_folder).isEmpty());
}

void TestRotationFill::summary_data()
{
    QTest::addColumn<int>("filled");
    QTest::addColumn<int>("months");
    QTest::addColumn<int>("kept");
    QTest::addColumn<QString>("text");

    QTest::newRow("many") << 48 << 3 << 5
                          << u"48 Tage in 3 Monaten gefüllt, 5 vorhandene Tage beibehalten"_s;
    // A count of 1 takes the singular forms "Tag", "Monat" and "vorhandener Tag".
    QTest::newRow("one") << 1 << 1 << 1
                         << u"1 Tag in 1 Monat gefüllt, 1 vorhandener Tag beibehalten"_s;
    // Zero takes the plural forms, the same as larger counts.
    QTest::newRow("none") << 0 << 0 << 0
                          << u"0 Tage in 0 Monaten gefüllt, 0 vorhandene Tage beibehalten"_s;
}

void TestRotationFill::summary()
{
    QFETCH(int, filled);
    QFETCH(int, months);
    QFETCH(int, kept);
    QFETCH(QString, text);
    TRotationResult result;
    result.Filled = filled;
    result.Kept = kept;
    // Only the number of months is used, so empty entries are enough.
    result.Months.resize(months);
    QCOMPARE(RotationSummaryText(result), text);
}

QTEST_GUILESS_MAIN(TestRotationFill)
#include "TestRotationFill.moc"
