/*
 * Tests PlanSession, which owns the open plan with its id, folder, writable and modified state. It
 * is driven through load, create, setCell, applyKeyUp, save, saveIfModified, remove and
 * showViewOnly. Signal spies on planReplaced, cellChanged and modifiedChanged check what a view
 * would be told. The static Years and PlanIdsOf list what the folder holds. init gives every test
 * a fresh temporary home with one plan folder, and cleanup drops it, so no test sees another's
 * files.
 */
#include "TempHome.h"
#include "TestFiles.h"
#include "TestPaths.h"
#include "data/MonthPlan.h"
#include "data/PlanFile.h"
#include "data/PlanSession.h"
#include "data/TUserSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The open plan without any window: loading, saving, the unsaved-changes rule, deleting and the
// catalogue of the user's plan files.
class TestPlanSession : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void loadShowsThePlanUnmodified();
    void loadRepairsDamagedDayColumnOnScreenOnly();
    void unreadableFileIsShownEmptyAndNeverWritten();
    void missingFileChangesNothing();
    void editsMarkTheSessionAndSaveClearsIt();
    void saveIfModifiedWritesOnlyChanges();
    void failedSaveKeepsPlanAndChanges();
    void createWritesTheNewMonth();
    void removeDeletesTheFileAndDropsChanges();
    void viewOnlyPlanIsNeitherEditedNorSaved();
    void keyUpFillsTheRowFromAShiftModule();
    void catalogue();

private:
    // The plan folder inside the temporary home; it ends in a slash, so file names are appended
    // directly.
    QString m_folder;
    // Recreated in each init and reset in each cleanup, which removes the temporary home.
    std::unique_ptr<TempHome> m_home;
};

void TestPlanSession::init()
{
    m_home = std::make_unique<TempHome>();
    QVERIFY(m_home->isValid());
    m_folder = m_home->filePath(QStringLiteral("Anna/"));
    QVERIFY(QDir().mkpath(m_folder));
}

void TestPlanSession::cleanup()
{
    m_home.reset();
}

void TestPlanSession::loadShowsThePlanUnmodified()
{
    const QByteArray bytes = TestFiles::Fixture(QStringLiteral("plans/01.2015.dpl"));
    QVERIFY(TestFiles::WriteBytes(m_folder + QStringLiteral("01.2015.dpl"), bytes));
    PlanSession session;
    // The spy exists before the load, so the single planReplaced that loading emits is counted.
    QSignalSpy replaced(&session, &PlanSession::planReplaced);

    const PlanSession::LoadResult result = session.load(m_folder, QStringLiteral("01.2015"));
    QCOMPARE(result.outcome, PlanSession::LoadResult::Loaded);
    QCOMPARE(replaced.size(), 1);
    QCOMPARE(session.planId(), QStringLiteral("01.2015"));
    QCOMPARE(session.plan().rowCount(), 32);
    // Column 6 of row 1 holds the holiday name of 1 January; session.cell takes the column first.
    QCOMPARE(session.cell(6, 1), QStringLiteral("Neujahr"));
    QVERIFY(session.isWritable());
    QVERIFY(!session.isModified());
    // Saving unchanged writes the same plan back (an empty cell is read as a blank).
    QVERIFY(session.save().ok());
    TMonthPlan saved;
    QVERIFY(LoadMonthPlan(saved, m_folder + QStringLiteral("01.2015.dpl")).loaded());
    QCOMPARE(saved, session.plan());
}

void TestPlanSession::loadRepairsDamagedDayColumnOnScreenOnly()
{
    const QString path = m_folder + QStringLiteral("01.2015.dpl");
    const QByteArray bytes = TestFiles::Fixture(QStringLiteral("plans/bad-day-line.dpl"));
    QVERIFY(TestFiles::WriteBytes(path, bytes));
    PlanSession session;

    const PlanSession::LoadResult result = session.load(m_folder, QStringLiteral("01.2015"));
    // A failed day check gives Repaired. The day column is fixed in memory only, the session stays
    // unmodified and the file keeps its bytes until the next save writes the repaired plan.
    QCOMPARE(result.outcome, PlanSession::LoadResult::Repaired);
    QCOMPARE(result.message, PlanRepairedMessage());
    QCOMPARE(session.cell(0, 2), QStringLiteral("02 Fr"));
    QVERIFY(!session.isModified());
    QCOMPARE(TestFiles::ReadBytes(path), bytes);
    QVERIFY(session.save().ok());
    TMonthPlan saved;
    QCOMPARE(LoadMonthPlan(saved, path).outcome, PlanLoadResult::Ok);
}

void TestPlanSession::unreadableFileIsShownEmptyAndNeverWritten()
{
    QVERIFY(TestFiles::WriteBytes(m_folder + QStringLiteral("02.2015.dpl"),
                                  TestFiles::Fixture(QStringLiteral("plans/01.2015.dpl"))));
    const QString damaged = m_folder + QStringLiteral("03.2015.dpl");
    // Damaged: the counts promise 32 rows but only a header line follows.
    QVERIFY(TestFiles::WriteBytes(damaged, "32\r\n7\r\nTag,Schicht\r\n"));
    PlanSession session;
    QCOMPARE(session.load(m_folder, QStringLiteral("02.2015")).outcome,
             PlanSession::LoadResult::Loaded);
    // February is edited and saved first, so the checks below can show that the failed load leaves
    // none of it behind.
    session.setCell(1, 5, QStringLiteral("Früh"));
    QVERIFY(session.saveIfModified().ok());

    const PlanSession::LoadResult result = session.load(m_folder, QStringLiteral("03.2015"));
    QCOMPARE(result.outcome, PlanSession::LoadResult::Failed);
    QVERIFY(result.message.contains(QStringLiteral("\"03.2015.dpl\"")));
    // The month of the damaged file, with nothing of February left.
    QCOMPARE(session.planId(), QStringLiteral("03.2015"));
    QCOMPARE(session.plan().rowCount(), 1);
    QVERIFY(!session.isWritable());
    // In this state edits, markModified and both saves are all accepted but do nothing: the flag
    // stays clear, the saves report success and the damaged file is never touched.
    session.setCell(1, 5, QStringLiteral("Spät"));
    session.markModified();
    QVERIFY(!session.isModified());
    QVERIFY(session.save().ok());
    QVERIFY(session.saveIfModified().ok());
    QCOMPARE(TestFiles::ReadBytes(damaged), QByteArray("32\r\n7\r\nTag,Schicht\r\n"));
}

void TestPlanSession::missingFileChangesNothing()
{
    PlanSession session;
    QVERIFY(TestFiles::WriteBytes(m_folder + QStringLiteral("01.2015.dpl"),
                                  TestFiles::Fixture(QStringLiteral("plans/01.2015.dpl"))));
    QVERIFY(session.load(m_folder, QStringLiteral("01.2015")).outcome
            == PlanSession::LoadResult::Loaded);
    // Attached after the first load, so the spy counts only the load of the missing month.
    QSignalSpy replaced(&session, &PlanSession::planReplaced);
    QCOMPARE(session.load(m_folder, QStringLiteral("05.2015")).outcome,
             PlanSession::LoadResult::Missing);
    QCOMPARE(replaced.size(), 0);
    QCOMPARE(session.planId(), QStringLiteral("01.2015"));
    QVERIFY(session.isWritable());
}

void TestPlanSession::editsMarkTheSessionAndSaveClearsIt()
{
    PlanSession session;
    QVERIFY(session.create(m_folder, QStringLiteral("03.2015"), 0).ok());
    QSignalSpy cells(&session, &PlanSession::cellChanged);
    QSignalSpy modified(&session, &PlanSession::modifiedChanged);

    session.setCell(1, 2, QStringLiteral("U"));
    QCOMPARE(cells.size(), 1);
    // cellChanged carries the column and then the row.
    QCOMPARE(cells.at(0), (QVariantList { 1, 2 }));
    QVERIFY(session.isModified());
    // modifiedChanged fires once, when the flag turns on.
    QCOMPARE(modified.size(), 1);
    // The same text again still counts as an edit, but changes no cell.
    QVERIFY(session.save().ok());
    session.setCell(1, 2, QStringLiteral("U"));
    // The unchanged cell emits no cellChanged, yet the session is marked modified again.
    QCOMPARE(cells.size(), 1);
    QVERIFY(session.isModified());
    QVERIFY(session.save().ok());
    QVERIFY(!session.isModified());

    TMonthPlan saved;
    QVERIFY(LoadMonthPlan(saved, m_folder + QStringLiteral("03.2015.dpl")).loaded());
    QCOMPARE(saved.cell(1, 2), QStringLiteral("U"));
}

void TestPlanSession::saveIfModifiedWritesOnlyChanges()
{
    PlanSession session;
    QVERIFY(session.create(m_folder, QStringLiteral("03.2015"), 0).ok());
    const QString path = m_folder + QStringLiteral("03.2015.dpl");
    // A file changed behind the session's back shows whether a write happened.
    QVERIFY(TestFiles::WriteBytes(path, "marker"));
    // Nothing was modified, so no write happens and the marker stays.
    QVERIFY(session.saveIfModified().ok());
    QCOMPARE(TestFiles::ReadBytes(path), QByteArray("marker"));
    // markModified alone makes the next saveIfModified write the whole plan over the marker.
    session.markModified();
    QVERIFY(session.saveIfModified().ok());
    QVERIFY(TestFiles::ReadBytes(path).startsWith("32\r\n7\r\n"));
}

void TestPlanSession::failedSaveKeepsPlanAndChanges()
{
    PlanSession session;
    QVERIFY(session.create(m_folder, QStringLiteral("03.2015"), 0).ok());
    session.setCell(1, 8, QStringLiteral("Spät"));
    // A folder in place of the plan's file: the write fails.
    const QString path = m_folder + QStringLiteral("03.2015.dpl");
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path + QStringLiteral("/inner")));

    const Status status = session.saveIfModified();
    QVERIFY(!status.ok());
    QVERIFY(status.message().contains(QStringLiteral("03.2015.dpl")));
    // After the failure the edit, the modified flag and writability all remain, so the later
    // saveIfModified can retry and then clear the flag.
    QVERIFY(session.isModified());
    QVERIFY(session.isWritable());
    QCOMPARE(session.cell(1, 8), QStringLiteral("Spät"));

    QVERIFY(QDir(path).removeRecursively());
    QVERIFY(session.saveIfModified().ok());
    QVERIFY(!session.isModified());
}

void TestPlanSession::createWritesTheNewMonth()
{
    PlanSession session;
    QVERIFY(session.create(m_folder, QStringLiteral("04.2015"), 0).ok());
    QCOMPARE(session.plan().rowCount(), 31);
    // Row 3 is 3 April 2015, Good Friday, so the new month already holds its holiday name.
    QCOMPARE(session.cell(6, 3), QStringLiteral("Karfreitag"));
    QVERIFY(session.isWritable());
    QVERIFY(!session.isModified());
    TMonthPlan saved;
    QVERIFY(LoadMonthPlan(saved, m_folder + QStringLiteral("04.2015.dpl")).loaded());
    QCOMPARE(saved.rowCount(), 31);
    QCOMPARE(saved.cell(6, 3), QStringLiteral("Karfreitag"));

    // A month that cannot be written is shown but never saved elsewhere.
    PlanSession blocked;
    // The folder does not exist, so create fails and leaves the session unwritable.
    QVERIFY(
        !blocked.create(m_home->filePath(QStringLiteral("missing/")), QStringLiteral("04.2015"), 0)
             .ok());
    QVERIFY(!blocked.isWritable());
}

void TestPlanSession::removeDeletesTheFileAndDropsChanges()
{
    PlanSession session;
    QVERIFY(session.create(m_folder, QStringLiteral("03.2015"), 0).ok());
    session.setCell(1, 2, QStringLiteral("K"));
    // remove deletes the file, discards the pending edit and leaves the session unwritable.
    QVERIFY(session.remove().ok());
    const QString path = m_folder + QStringLiteral("03.2015.dpl");
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!session.isModified());
    QVERIFY(!session.isWritable());
    // Nothing brings the deleted plan back.
    session.setCell(1, 3, QStringLiteral("U"));
    QVERIFY(session.saveIfModified().ok());
    QVERIFY(session.save().ok());
    QVERIFY(!QFileInfo::exists(path));
    // A file that is gone already cannot be deleted.
    QVERIFY(!session.remove().ok());
}

void TestPlanSession::viewOnlyPlanIsNeitherEditedNorSaved()
{
    PlanSession session;
    TMonthPlan march;
    QVERIFY(BuildMonthRows(march, QStringLiteral("03.2015"), 0));
    // A view-only plan ignores setCell: the cell stays the empty string BuildMonthRows left, and
    // save succeeds without creating a file.
    session.showViewOnly(QStringLiteral("03.2015"), march);
    session.setCell(1, 2, QStringLiteral("F"));
    QVERIFY(!session.isModified());
    QVERIFY(session.cell(1, 2).isEmpty());
    QVERIFY(session.save().ok());
    QVERIFY(!QFileInfo::exists(m_folder + QStringLiteral("03.2015.dpl")));
}

void TestPlanSession::keyUpFillsTheRowFromAShiftModule()
{
    PlanSession session;
    QVERIFY(session.create(m_folder, QStringLiteral("03.2015"), 0).ok());
    // The typed code is saved first, so the modified state below comes only from applyKeyUp.
    session.setCell(1, 3, QStringLiteral("früh"));
    QVERIFY(session.save().ok());
    TUserSettings settings;
    settings.ShiftModulesEnabled = true;
    const TShiftLookup findShift = [](const QString &name, TShiftRecord &module) {
        if (name.compare(QStringLiteral("Früh"), Qt::CaseInsensitive) != 0)
            return false;
        module
            = TShiftRecord::fromTexts(QStringLiteral("Früh"), QStringLiteral("06:00 - 14:00 Uhr"),
                                      QStringLiteral("00:30"), QStringLiteral("7,50"));
        return true;
    };
    QSignalSpy cells(&session, &PlanSession::cellChanged);

    // A fill key in the shift column of row 3 fills working time, breaks and hours, emitting one
    // cellChanged per changed cell: three.
    const TPlanKeyUp result = session.applyKeyUp(1, 3, true, settings, findShift, {});
    QVERIFY(result.filled);
    QCOMPARE(session.cell(2, 3), QStringLiteral("06:00 - 14:00 Uhr"));
    QCOMPARE(session.cell(3, 3), QStringLiteral("00:30"));
    QCOMPARE(session.cell(5, 3), QStringLiteral("7,50"));
    QCOMPARE(cells.size(), 3);
    QVERIFY(session.isModified());
    // The filled row reaches the file with the next save.
    QVERIFY(session.saveIfModified().ok());
    TMonthPlan saved;
    QVERIFY(LoadMonthPlan(saved, m_folder + QStringLiteral("03.2015.dpl")).loaded());
    QCOMPARE(saved.cell(5, 3), QStringLiteral("7,50"));
}

void TestPlanSession::catalogue()
{
    // Only names of the form MM.YYYY.dpl with a month from 01 to 12, a four-digit year and a
    // lower-case extension count. Month 13 or 00, a letter in the month or year, one-digit months,
    // a five-digit year and other extensions are all skipped.
    for (const char *name :
         { "05.2016.dpl", "01.2014.dpl", "03.2015.dpl", "01.2015.dpl", "12.2015.dpl", "13.2015.dpl",
           "00.2015.dpl", "x1.2015.dpl", "02.2015.txt", "1.2015.dpl", "04.20150.dpl",
           "04.2015.dpl.bak", "04.2015.DPL", "04.2O15.dpl" })
        QVERIFY(TestFiles::WriteBytes(m_folder + QLatin1String(name), "x"));
    // A folder that looks like a plan is listed as the folder listing names it.
    QVERIFY(QDir().mkpath(m_folder + QStringLiteral("07.2015.dpl")));
    // Years lists each year found once, in ascending order, and adds the given year even when no
    // file has it, as 2020 shows.
    QCOMPARE(
        PlanSession::Years(m_folder, QStringLiteral("2015")),
        (QStringList { QStringLiteral("2014"), QStringLiteral("2015"), QStringLiteral("2016") }));
    QCOMPARE(PlanSession::Years(m_folder, QStringLiteral("2020")),
             (QStringList { QStringLiteral("2014"), QStringLiteral("2015"), QStringLiteral("2016"),
                            QStringLiteral("2020") }));
    // PlanIdsOf sorts by month and includes the folder named 07.2015.dpl.
    QCOMPARE(PlanSession::PlanIdsOf(m_folder, QStringLiteral("2015")),
             (QStringList { QStringLiteral("01.2015"), QStringLiteral("03.2015"),
                            QStringLiteral("07.2015"), QStringLiteral("12.2015") }));
    QCOMPARE(PlanSession::PlanIdsOf(m_folder, QStringLiteral("2017")), QStringList());
    // Before the first sign-in there is no folder and no plan.
    QCOMPARE(PlanSession::Years(QString(), QStringLiteral("2015")),
             QStringList { QStringLiteral("2015") });
}

QTEST_GUILESS_MAIN(TestPlanSession)
#include "TestPlanSession.moc"
