/*
 * Drives RunBackup and RunRestore over real files in a temporary home, and checks
 * ReadBackupSettings, WriteBackupSettings and BackupTimeText. Before each test, init makes a fresh
 * TempHome and writes the user's data into "<home>/Daten/Anna/" through BackupTestFiles; cleanup
 * deletes it again. A run is judged by its BackupResult, by the exact text from
 * BackupResultMessage, and by folder fingerprints taken before and after, which must match
 * whenever a run is refused or fails. FailingOps replaces the real copy and move operations and
 * makes chosen steps fail, so that each step of a run can be broken in turn.
 */
#include "BackupTestFiles.h"
#include "FileSizeLimit.h"
#include "TempHome.h"
#include "TestPaths.h"
#include "backup/BackupFolders.h"
#include "backup/BackupRun.h"
#include "backup/BackupSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
namespace Files = BackupTestFiles;

namespace {

// Text that BackupResultMessage appends, after a blank line, to the messages for failed copies,
// moves, restores and folder creation; the tests compare whole messages, so it must match exactly.
const QString causes = u"\r\n\r\nMögliche Ursachen:\r\n- Kein Datenträger vorhanden\r\n"
                       "- Datenträger ist schreibgeschützt\r\n"
                       "- Es fehlen die nötigen Zugriffsrechte"_s;

// File operations that fail at chosen steps (counted from 1 over copies and moves together)
// and otherwise do the real thing.
class FailingOps
{
public:
    // The step numbers to fail; {12, 14} fails the twelfth and the fourteenth operation of one run
    // and lets every other one through.
    explicit FailingOps(QSet<int> failAt)
        : m_failAt(std::move(failAt))
    { }

    // Each operation first goes through step() and only then to the real one; since && stops at
    // false, a failed step leaves the file system untouched. The lambdas hold this, so the
    // FailingOps must outlive every run given these operations.
    TBackupFileOps ops()
    {
        const TBackupFileOps real = TBackupFileOps::Real();
        return { [this, real](const QString &source, const QString &target) {
                    return step(u"copy"_s, target) && real.copy(source, target);
                },
                 [this, real](const QString &source, const QString &target) {
                     return step(u"move"_s, target) && real.move(source, target);
                 } };
    }

    // Operations attempted so far, failed ones included.
    int steps() const { return m_count; }
    // "copy", "move aside" or "move in" for the first step that failed; empty when none did.
    QString firstFailure() const { return m_firstFailure; }

private:
    // Counts every operation and fails it when its number is listed. A failing copy is named
    // "copy", a move whose target lies under a "/.Turvalo-alt-" folder counts as setting an old
    // file aside, and any other move as bringing a file in. With {3}, calls 1 and 2 return true,
    // call 3 names its kind and returns false, and calls from 4 on pass again.
    bool step(const QString &kind, const QString &target)
    {
        ++m_count;
        if (!m_failAt.contains(m_count))
            return true;
        // Only the first failure is named, so a later listed step, such as a failing move back
        // during a rollback, does not replace it.
        if (m_firstFailure.isEmpty()) {
            m_firstFailure = kind == u"copy"_s         ? kind
                : target.contains(u"/.Turvalo-alt-"_s) ? u"move aside"_s
                                                       : u"move in"_s;
        }
        return false;
    }

    // Checked against m_count, which starts at 0 and grows by one with each operation.
    QSet<int> m_failAt;
    int m_count = 0;
    QString m_firstFailure;
};

} // namespace

// Each slot runs on its own TempHome from init(); a slot with a _data twin runs once per row of
// it.
class TestBackupRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void backupIntoNewFolder();
    void secondBackupReplacesTheSet();
    void refusedFolders_data();
    void refusedFolders();
    void missingDataFolderKeepsBackup();
    void targetThatCannotBeCreated();
    void restoreReplacesCurrentData();
    void restoreWithoutPlansRemovesAllPlans();
    void restoreFromMissingFolders();
    void failureAtEveryStepChangesNothing_data();
    void failureAtEveryStepChangesNothing();
    void failedRollbackKeepsTheOldFiles();
    void fullMediumChangesNothing_data();
    void fullMediumChangesNothing();

    void timeText();
    void settingsOfAMissingFile();
    void settingsKeepTheRestOfTheFile();
    void unreadableSettingsAreLeftAlone();

private:
    // Path below the temporary home; valid only between init() and cleanup(), while m_home is set.
    QString path(const QString &relative) const { return m_home->filePath(relative); }

    std::unique_ptr<TempHome> m_home;
    QString m_data; // the user's data folder, "<home>/Daten/Anna/"
};

// A new home for every test keeps the files left by one test out of the next.
void TestBackupRun::init()
{
    m_home = std::make_unique<TempHome>();
    QVERIFY(m_home->isValid());
    m_data = path(u"Daten/Anna/"_s);
    Files::writeUserData(m_data, "current");
}

void TestBackupRun::cleanup()
{
    // Deleting the TempHome removes every file a test left behind.
    m_home.reset();
}

// A target that does not exist yet must be created by the backup. BackupFolderPath joins the
// chosen folder and the backup name and ends with a separator: "stick/neu" and "Anna" give
// "stick/neu/Anna/".
void TestBackupRun::backupIntoNewFolder()
{
    const QStringList dataBefore = Files::fingerprint(m_data);
    const QString backup = BackupFolderPath(path(u"stick/neu"_s), u"Anna"_s);
    QCOMPARE(backup, path(u"stick/neu/Anna/"_s));

    const TBackupOutcome outcome = RunBackup(m_data, backup);
    QVERIFY2(outcome.ok(), qPrintable(BackupResultMessage(outcome)));

    // Only the six kinds of file, hidden plans included; no folder, no other file, no leftovers.
    QCOMPARE(
        QDir(backup).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
        QStringList({ u".03.2015.dpl"_s, u"01.2015.dpl"_s, u"02.2015.dpl"_s, u"contacts.dat"_s,
                      u"job.tmd"_s, u"pinboard.dat"_s, u"shift.tmd"_s, u"user.ini"_s }));
    // Each copied file equals its source byte for byte.
    for (const QString &name : QDir(backup).entryList(QDir::Files | QDir::Hidden))
        QCOMPARE(Files::read(backup + name), Files::read(m_data + name));
    // The backup only reads the data folder.
    QCOMPARE(Files::fingerprint(m_data), dataBefore);
}

// An older backup already sits in the target. Its files of the known kinds are brought in line
// with the data, so a plan deleted since (12.2014.dpl) and pinboard.dat, removed from the data
// just below, must disappear, while a foreign file and a sub-folder stay.
void TestBackupRun::secondBackupReplacesTheSet()
{
    const QString backup = path(u"stick/Anna/"_s);
    QVERIFY(Files::write(backup + u"01.2015.dpl"_s, "old plan"));
    QVERIFY(Files::write(backup + u"12.2014.dpl"_s, "plan deleted since"));
    QVERIFY(Files::write(backup + u"pinboard.dat"_s, "old notes"));
    QVERIFY(Files::write(backup + u"liesmich.txt"_s, "not ours"));
    QVERIFY(Files::write(backup + u"Extra/05.2010.dpl"_s, "in a sub-folder"));
    QVERIFY(QFile::remove(m_data + u"pinboard.dat"_s));

    const TBackupOutcome outcome = RunBackup(m_data, backup);
    QVERIFY2(outcome.ok(), qPrintable(BackupResultMessage(outcome)));

    QVERIFY(!QFileInfo::exists(backup + u"12.2014.dpl"_s));
    QVERIFY(!QFileInfo::exists(backup + u"pinboard.dat"_s));
    QCOMPARE(Files::read(backup + u"01.2015.dpl"_s), Files::read(m_data + u"01.2015.dpl"_s));
    QCOMPARE(Files::read(backup + u"liesmich.txt"_s), QByteArray("not ours"));
    QCOMPARE(Files::read(backup + u"Extra/05.2010.dpl"_s), QByteArray("in a sub-folder"));
    // Extra is the only folder left, hidden ones included, so no folder used for setting old files
    // aside remains after a successful run.
    QCOMPARE(QDir(backup).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList(u"Extra"_s));
}

// Spellings of a refused folder. The rows show that the comparison ignores letter case, doubled
// separators, "." and "..", and follows links before it applies "..": "link-anna/../Anna" goes to
// "Daten/Anna", up to "Daten" and back to "Daten/Anna", so it is the same folder. A folder inside
// the data folder, or one that holds it, is NestedFolder.
void TestBackupRun::refusedFolders_data()
{
    QTest::addColumn<QString>("folder"); // relative to the home folder
    QTest::addColumn<int>("result");

    const int same = int(BackupResult::SameFolder);
    const int nested = int(BackupResult::NestedFolder);
    QTest::newRow("the data folder") << u"Daten/Anna/"_s << same;
    QTest::newRow("without the separator") << u"Daten/Anna"_s << same;
    QTest::newRow("doubled separators") << u"Daten//Anna//"_s << same;
    QTest::newRow("other letter case") << u"daten/ANNA/"_s << same;
    QTest::newRow("through ..") << u"Daten/Anna/../Anna/."_s << same;
    QTest::newRow("through a link to it") << u"link-anna/"_s << same;
    QTest::newRow("through a link above it") << u"link-daten/Anna"_s << same;
    QTest::newRow(".. after a link") << u"link-anna/../Anna"_s << same;
    QTest::newRow("inside the data folder") << u"Daten/Anna/Sicherung/"_s << nested;
    QTest::newRow("inside, other letter case") << u"Daten/anna/Archiv"_s << nested;
    QTest::newRow("around the data folder") << u"Daten/"_s << nested;
}

void TestBackupRun::refusedFolders()
{
    QFETCH(QString, folder);
    QFETCH(int, result);
    // The links are made for each row, in the fresh home that init() gave it.
    QVERIFY(QFile::link(path(u"Daten/Anna"_s), path(u"link-anna"_s)));
    QVERIFY(QFile::link(path(u"Daten"_s), path(u"link-daten"_s)));
    // Taken after the links and over the whole home, so a refusal may not even create the target
    // folder.
    const QStringList before = Files::fingerprint(m_home->path());

    const TBackupOutcome backup = RunBackup(m_data, path(folder));
    QCOMPARE(int(backup.Result), result);
    QCOMPARE(Files::fingerprint(m_home->path()), before);
    if (result == int(BackupResult::SameFolder)) {
        QCOMPARE(BackupResultMessage(backup),
                 u"Backup- und Datenverzeichnis dürfen nicht identisch sein!"_s);
    }

    // Rows whose folder exists are also tried the other way round, as a restore source for the
    // data folder, and must be refused with the same result.
    if (QFileInfo(path(folder)).isDir()) {
        const TBackupOutcome restore = RunRestore(path(folder), m_data);
        QCOMPARE(int(restore.Result), result);
        QCOMPARE(Files::fingerprint(m_home->path()), before);
    }
}

// The data folder "Daten/Berta/" was never created; the run must stop before it touches the
// backup, which here holds the only copy of a plan.
void TestBackupRun::missingDataFolderKeepsBackup()
{
    const QString backup = path(u"stick/Anna/"_s);
    QVERIFY(Files::write(backup + u"01.2015.dpl"_s, "the only copy"));
    const QStringList before = Files::fingerprint(backup);

    const TBackupOutcome outcome = RunBackup(path(u"Daten/Berta/"_s), backup);
    QCOMPARE(outcome.Result, BackupResult::DataFolderMissing);
    QCOMPARE(BackupResultMessage(outcome), u"Datenverzeichnis wurde nicht gefunden!"_s);
    QCOMPARE(Files::fingerprint(backup), before);
}

void TestBackupRun::targetThatCannotBeCreated()
{
    // A file where the path needs a folder: nothing can be created below it.
    QVERIFY(Files::write(path(u"stick"_s), "a file"));
    // Fingerprint of the whole home, so even a partly created path would show.
    const QStringList before = Files::fingerprint(m_home->path());

    const TBackupOutcome outcome = RunBackup(m_data, path(u"stick/Anna/"_s));
    QCOMPARE(outcome.Result, BackupResult::CreateFolderFailed);
    QCOMPARE(BackupResultMessage(outcome),
             u"Verzeichnis für die Datensicherung konnte nicht angelegt werden!"_s + causes);
    QCOMPARE(Files::fingerprint(m_home->path()), before);
}

// The backup's files of the known kinds come into the data folder, hidden plans included, while
// liesmich.txt and Extra stay on the stick only.
void TestBackupRun::restoreReplacesCurrentData()
{
    const QString backup = path(u"stick/Anna/"_s);
    QVERIFY(Files::write(backup + u"01.2015.dpl"_s, "saved plan"));
    QVERIFY(Files::write(backup + u".07.2014.dpl"_s, "saved hidden plan"));
    QVERIFY(Files::write(backup + u"contacts.dat"_s, "saved contacts"));
    QVERIFY(Files::write(backup + u"user.ini"_s, "[BACKUP]\r\nName=Anna\r\n"));
    QVERIFY(Files::write(backup + u"liesmich.txt"_s, "not ours"));
    QVERIFY(Files::write(backup + u"Extra/09.2009.dpl"_s, "in a sub-folder"));
    const QByteArray notes = Files::read(m_data + u"pinboard.dat"_s);
    const QByteArray shifts = Files::read(m_data + u"shift.tmd"_s);

    const TBackupOutcome outcome = RunRestore(backup, m_data);
    QVERIFY2(outcome.ok(), qPrintable(BackupResultMessage(outcome)));

    // 02.2015.dpl and .03.2015.dpl, which the backup lacks, are gone, so the current plans are
    // replaced by the backup's set; notizen.txt, not one of the known kinds, stays.
    QCOMPARE(QDir(m_data).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             QStringList({ u".07.2014.dpl"_s, u"01.2015.dpl"_s, u"contacts.dat"_s, u"job.tmd"_s,
                           u"notizen.txt"_s, u"pinboard.dat"_s, u"shift.tmd"_s, u"user.ini"_s }));
    QCOMPARE(Files::read(m_data + u"01.2015.dpl"_s), QByteArray("saved plan"));
    QCOMPARE(Files::read(m_data + u".07.2014.dpl"_s), QByteArray("saved hidden plan"));
    QCOMPARE(Files::read(m_data + u"contacts.dat"_s), QByteArray("saved contacts"));
    QCOMPARE(Files::read(m_data + u"user.ini"_s), QByteArray("[BACKUP]\r\nName=Anna\r\n"));
    // Files the backup lacks stay as they are; folders are never touched.
    QCOMPARE(Files::read(m_data + u"pinboard.dat"_s), notes);
    QCOMPARE(Files::read(m_data + u"shift.tmd"_s), shifts);
    QCOMPARE(QDir(m_data).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
             QStringList({ u"Archiv"_s, u"ordner.dpl"_s }));
    // ordner.dpl is a folder, so its name ending in .dpl does not make it a plan to replace.
    QCOMPARE(Files::read(m_data + u"ordner.dpl/innen.dpl"_s),
             QByteArray("current in a folder named like a plan"));
}

// A backup without any plan still replaces the set of plans: every plan directly in the data
// folder goes, hidden ones included, but Archiv/12.2013.dpl one level down stays.
void TestBackupRun::restoreWithoutPlansRemovesAllPlans()
{
    const QString backup = path(u"stick/Anna/"_s);
    QVERIFY(Files::write(backup + u"job.tmd"_s, "saved jobs"));

    const TBackupOutcome outcome = RunRestore(backup, m_data);
    QVERIFY2(outcome.ok(), qPrintable(BackupResultMessage(outcome)));

    QCOMPARE(QDir(m_data).entryList({ u"*.dpl"_s }, QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(Files::read(m_data + u"job.tmd"_s), QByteArray("saved jobs"));
    QVERIFY(QFileInfo(m_data + u"Archiv/12.2013.dpl"_s).isFile());
}

void TestBackupRun::restoreFromMissingFolders()
{
    const QStringList before = Files::fingerprint(m_home->path());
    TBackupOutcome outcome = RunRestore(path(u"stick/Anna/"_s), m_data);
    QCOMPARE(outcome.Result, BackupResult::BackupFolderMissing);
    QCOMPARE(BackupResultMessage(outcome), u"Backupverzeichnis wurde nicht gefunden!"_s);

    // A user's data folder that is gone is not made again by a restore.
    outcome = RunRestore(m_data, path(u"Daten/Berta/"_s));
    // m_data serves as an existing source here; the target "Daten/Berta/" is missing and is not
    // made, so the restore fails as a whole.
    QCOMPARE(outcome.Result, BackupResult::RestoreFailed);
    QCOMPARE(BackupResultMessage(outcome),
             u"Fehler beim Wiederherstellen der Sicherungsdaten!"_s + causes);
    // Neither run changed anything in the home.
    QCOMPARE(Files::fingerprint(m_home->path()), before);
}

void TestBackupRun::failureAtEveryStepChangesNothing_data()
{
    QTest::addColumn<bool>("restore");
    QTest::newRow("backup") << false;
    QTest::newRow("restore") << true;
}

// Runs the same job again and again, failing only the k-th file operation each time, starting from
// 1. Each failed run must be rolled back completely. Once k is past the last operation no step
// fails, the run must succeed, and the loop ends.
void TestBackupRun::failureAtEveryStepChangesNothing()
{
    QFETCH(bool, restore);
    const QString backup = path(u"stick/Anna/"_s);
    QVERIFY(Files::write(backup + u"01.2015.dpl"_s, "saved plan"));
    QVERIFY(Files::write(backup + u"11.2014.dpl"_s, "saved older plan"));
    QVERIFY(Files::write(backup + u"pinboard.dat"_s, "saved notes"));
    QVERIFY(Files::write(backup + u"user.ini"_s, "[BACKUP]\r\nName=Anna\r\n"));
    QVERIFY(Files::write(backup + u"liesmich.txt"_s, "not ours"));
    const QStringList backupBefore = Files::fingerprint(backup);
    const QStringList dataBefore = Files::fingerprint(m_data);

    // The message depends on the direction and on the kind of step that failed first; setting
    // files aside means removing the current data for a restore and removing old backup files for
    // a backup.
    const QMap<QString, QString> expected = restore
        ? QMap<QString, QString> { { u"copy"_s,
                                     u"Fehler beim Wiederherstellen der Sicherungsdaten!"_s },
                                   { u"move aside"_s,
                                     u"Fehler beim Entfernen vorhandener Daten!"_s },
                                   { u"move in"_s,
                                     u"Fehler beim Wiederherstellen der Sicherungsdaten!"_s } }
        : QMap<QString, QString> {
              { u"copy"_s, u"Fehler beim Kopieren der Sicherungsdaten!"_s },
              { u"move aside"_s, u"Fehler beim Entfernen alter Sicherungsdaten!"_s },
              { u"move in"_s, u"Fehler beim Kopieren der Sicherungsdaten!"_s }
          };

    QSet<QString> failedKinds;
    int k = 1;
    for (;; ++k) {
        // Stops the loop if no run ever gets through.
        QVERIFY2(k < 100, "the run never succeeded");
        FailingOps failing({ k });
        const TBackupOutcome outcome = restore ? RunRestore(backup, m_data, failing.ops())
                                               : RunBackup(m_data, backup, failing.ops());
        if (failing.firstFailure().isEmpty()) {
            QVERIFY2(outcome.ok(), qPrintable(BackupResultMessage(outcome)));
            break;
        }
        // A label such as "7 move in" that shows which step broke a check.
        const QByteArray step = QByteArray::number(k) + ' ' + failing.firstFailure().toUtf8();
        QVERIFY2(!outcome.ok(), step.constData());
        // An empty KeptFolder means the rollback put every old file back.
        QVERIFY2(outcome.KeptFolder.isEmpty(), step.constData());
        QCOMPARE(BackupResultMessage(outcome), expected.value(failing.firstFailure()) + causes);
        QVERIFY2(Files::fingerprint(backup) == backupBefore, step.constData());
        QVERIFY2(Files::fingerprint(m_data) == dataBefore, step.constData());
        failedKinds.insert(failing.firstFailure());
    }
    // Every kind of step failed once, and the last run did the whole job.
    QCOMPARE(failedKinds.size(), 3);
    // At the break k is one more than the number of operations in a full run, so a full run needs
    // at least ten of them.
    QVERIFY(k > 10);
    // The last run did its job: a restore brought back the saved notes and dropped the plan the
    // backup lacks, and a backup did the same the other way.
    if (restore) {
        QCOMPARE(Files::read(m_data + u"pinboard.dat"_s), QByteArray("saved notes"));
        QVERIFY(!QFileInfo::exists(m_data + u"02.2015.dpl"_s));
    } else {
        QCOMPARE(Files::read(backup + u"pinboard.dat"_s), Files::read(m_data + u"pinboard.dat"_s));
        QVERIFY(!QFileInfo::exists(backup + u"11.2014.dpl"_s));
    }
}

// A failed run whose rollback fails too: the old files that cannot go back must be left in a
// folder whose path the result and its message give.
void TestBackupRun::failedRollbackKeepsTheOldFiles()
{
    const QString backup = path(u"stick/Anna/"_s);
    QVERIFY(Files::write(backup + u"01.2015.dpl"_s, "saved plan"));
    QVERIFY(Files::write(backup + u"11.2014.dpl"_s, "saved older plan"));
    const QStringList before = Files::fingerprint(backup);

    // 8 copies, 2 moves aside, 1 move in; the 2nd move in fails, and so does the first move back
    // of an old file: the old files must survive somewhere, and the message must say where.
    FailingOps failing({ 12, 14 });
    const TBackupOutcome outcome = RunBackup(m_data, backup, failing.ops());
    QCOMPARE(failing.firstFailure(), u"move in"_s);
    // A failed move in is reported as CopyFailed, as a failed copy would be.
    QCOMPARE(outcome.Result, BackupResult::CopyFailed);
    QVERIFY(!outcome.KeptFolder.isEmpty());
    QVERIFY(BackupResultMessage(outcome).endsWith(
        u"\r\n\r\nDie bisherigen Dateien liegen im Ordner \""_s + outcome.KeptFolder + u"\"."_s));

    // An old file may survive in the kept folder or back in the backup. Entries of the aside
    // folder inside the backup are not counted, so each original entry must be found outside it.
    QStringList survived = Files::fingerprint(outcome.KeptFolder);
    for (const QString &entry : Files::fingerprint(backup)) {
        if (!entry.startsWith(u".Turvalo-alt-"_s))
            survived.append(entry);
    }
    for (const QString &entry : before)
        QVERIFY2(survived.contains(entry), qPrintable(entry));
}

void TestBackupRun::fullMediumChangesNothing_data()
{
    QTest::addColumn<bool>("restore");
    QTest::newRow("backup") << false;
    QTest::newRow("restore") << true;
}

// A file size limit for the process makes the copy of the one big file fail after smaller ones
// were written; both folders must still look as before.
void TestBackupRun::fullMediumChangesNothing()
{
    QFETCH(bool, restore);
    const QString backup = path(u"stick/Anna/"_s);
    QVERIFY(Files::write(backup + u"01.2015.dpl"_s, "saved plan"));
    QVERIFY(Files::write(backup + u"pinboard.dat"_s, "saved notes"));
    // One file too big for what the medium takes, after others that fit.
    const QString big = (restore ? backup : m_data) + u"zz.2015.dpl"_s;
    // 64 KiB against a 16 KiB limit.
    QVERIFY(Files::write(big, QByteArray(64 * 1024, 'x')));
    const QStringList backupBefore = Files::fingerprint(backup);
    const QStringList dataBefore = Files::fingerprint(m_data);

    TBackupOutcome outcome;
    {
        // The limit lasts only for this block, so the checks after it run without it; where the
        // system sets no limits, the test is skipped.
        const FileSizeLimit limit(16 * 1024);
        if (!limit.isActive())
            QSKIP("no file size limits on this system");
        outcome = restore ? RunRestore(backup, m_data) : RunBackup(m_data, backup);
    }
    // The same write failure shows as CopyFailed for a backup and as RestoreFailed for a restore.
    QCOMPARE(outcome.Result, restore ? BackupResult::RestoreFailed : BackupResult::CopyFailed);
    QCOMPARE(Files::fingerprint(backup), backupBefore);
    QCOMPARE(Files::fingerprint(m_data), dataBefore);
}

// Seconds are dropped, not rounded: 14:07:59 gives 14:07. Hours get two digits: 9:00 gives 09:00.
void TestBackupRun::timeText()
{
    QCOMPARE(BackupTimeText(QDateTime(QDate(2015, 3, 5), QTime(14, 7, 59))),
             u"05.03.2015 14:07 Uhr"_s);
    QCOMPARE(BackupTimeText(QDateTime(QDate(2026, 12, 24), QTime(9, 0))),
             u"24.12.2026 09:00 Uhr"_s);
}

// Without a user.ini, reading overwrites whatever the settings held: no path, the given user name
// as the name, and "[unbekannt]" as the time.
void TestBackupRun::settingsOfAMissingFile()
{
    const QString ini = path(u"Daten/Berta/user.ini"_s);
    QVERIFY(QDir().mkpath(path(u"Daten/Berta"_s)));
    TBackupSettings settings { u"x"_s, u"y"_s, u"z"_s };
    QVERIFY(ReadBackupSettings(settings, ini, u"Berta"_s).ok());
    QCOMPARE(settings.Path, QString());
    QCOMPARE(settings.Name, u"Berta"_s);
    QCOMPARE(settings.Last, u"[unbekannt]"_s);

    // Writing creates the file with a BACKUP section and CRLF line ends; the expected bytes hold
    // \xFC for ü, so the path is stored in Latin-1.
    QVERIFY(WriteBackupSettings({ u"/media/Jürgen"_s, u"Berta "_s, u"05.03.2015 14:07 Uhr"_s }, ini)
                .ok());
    QCOMPARE(Files::read(ini),
             QByteArray("[BACKUP]\r\nPath=/media/J\xFCrgen\r\nName=Berta \r\n"
                        "Last=05.03.2015 14:07 Uhr\r\n"));
    // The file now has a name, so the user name passed in is not used.
    QVERIFY(ReadBackupSettings(settings, ini, u"Anna"_s).ok());
    QCOMPARE(settings.Path, u"/media/Jürgen"_s);
    QCOMPARE(settings.Name, u"Berta"_s); // blanks around a value are not kept by an ini file
}

// A hand-edited fixture: writing may change only the three values and must keep every other byte.
void TestBackupRun::settingsKeepTheRestOfTheFile()
{
    const QByteArray original
        = Files::read(QStringLiteral(TURVALO_FIXTURES_DIR "/settings/user-handedited.ini"));
    const QString ini = m_data + u"user.ini"_s;
    QVERIFY(Files::write(ini, original));

    TBackupSettings settings;
    QVERIFY(ReadBackupSettings(settings, ini, u"Anna"_s).ok());
    QCOMPARE(settings.Path, u"/media/sicherung/Jürgen"_s);
    QCOMPARE(settings.Name, u"Wochenende"_s);
    QCOMPARE(settings.Last, u"01.12.2026 18:30 Uhr"_s);

    QVERIFY(WriteBackupSettings({ u"/mnt/usb"_s, u"Anna"_s, u"05.03.2015 14:07 Uhr"_s }, ini).ok());
    QByteArray expected = original;
    expected.replace("Path=/media/sicherung/J\xFCrgen", "Path=/mnt/usb");
    expected.replace("Name=Wochenende", "Name=Anna");
    expected.replace("Last=01.12.2026 18:30 Uhr", "Last=05.03.2015 14:07 Uhr");
    // Fails if one of the replacements found nothing, which would make the comparison below prove
    // nothing.
    QVERIFY(expected != original);
    QCOMPARE(Files::read(ini), expected);
}

void TestBackupRun::unreadableSettingsAreLeftAlone()
{
    // A folder in the place of the file: nothing can be read, and nothing may be written.
    const QString ini = path(u"Daten/Berta/user.ini"_s);
    QVERIFY(QDir().mkpath(ini + u"/inside"_s));
    TBackupSettings settings;
    const Status read = ReadBackupSettings(settings, ini, u"Berta"_s);
    QCOMPARE(read.message(), u"Die Datei \"user.ini\" konnte nicht gelesen werden!"_s);
    // Even a failed read sets the defaults: the user name passed in and "[unbekannt]".
    QCOMPARE(settings.Name, u"Berta"_s);
    QCOMPARE(settings.Last, u"[unbekannt]"_s);

    QVERIFY(!WriteBackupSettings({ u"/mnt"_s, u"Berta"_s, u"now"_s }, ini).ok());
    QVERIFY(QFileInfo(ini + u"/inside"_s).isDir());
}

QTEST_GUILESS_MAIN(TestBackupRun)
#include "TestBackupRun.moc"
