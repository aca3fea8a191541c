/*
 * Runs a backup or a restore by swapping a whole file set. replaceFileSet copies the source set
 * into a staging folder inside the target. It then moves the target's old entries into a second
 * temporary folder there, and finally moves the staged copies into place. When a step fails, it
 * undoes the moves already made. RunBackup and RunRestore check the folders first and map the
 * stage that failed to a BackupResult. BackupResultMessage turns an outcome into the text shown to
 * the user, including the path of any folder of old files left behind.
 */
#include "backup/BackupRun.h"

#include "backup/BackupFileSet.h"
#include "backup/BackupFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Appended to every message whose failure comes from writing to a medium.
const QString causes
    = QStringLiteral("\r\n\r\nMögliche Ursachen:\r\n- Kein Datenträger vorhanden\r\n"
                     "- Datenträger ist schreibgeschützt\r\n"
                     "- Es fehlen die nötigen Zugriffsrechte");

// The stage of the swap that failed: copying into staging, moving old entries aside, or putting
// the copies in place.
enum class SwapFailure { None, Stage, Displace, Place };

struct SwapResult
{
    SwapFailure Failure = SwapFailure::None;
    // Empty unless old files could not be put back; it then holds the folder they were left in.
    QString KeptFolder;
};

// Moves the named entries from one folder to another; tries every one.
bool moveAll(const QStringList &names, const QDir &from, const QDir &to, const TBackupFileOps &ops)
{
    bool ok = true;
    for (const QString &name : names) {
        if (!ops.move(from.filePath(name), to.filePath(name)))
            ok = false;
    }
    return ok;
}

// Puts the set of files of source in place of the set in target. replaceNamed: the named files
// of target that the new set replaces even where it lacks them.
SwapResult replaceFileSet(const QString &source, const QString &target,
                          const QStringList &replaceNamed, const TBackupFileOps &ops)
{
    const QDir sourceDir(source);
    const QDir targetDir(target);
    // Inside the target, so that the moves below stay on one file system.
    QTemporaryDir staging(targetDir.filePath(QStringLiteral(".Turvalo-neu-XXXXXX")));
    // On a failure here the target is still untouched. The staging folder and any copies in it are
    // removed when staging goes out of scope.
    if (!staging.isValid())
        return { SwapFailure::Stage, {} };
    const QDir stagingDir(staging.path());
    const QStringList files = BackupFileSet::FilesToCopy(source);
    for (const QString &name : files) {
        if (!ops.copy(sourceDir.filePath(name), stagingDir.filePath(name)))
            return { SwapFailure::Stage, {} };
    }

    QTemporaryDir displaced(targetDir.filePath(QStringLiteral(".Turvalo-alt-XXXXXX")));
    if (!displaced.isValid())
        return { SwapFailure::Displace, {} };
    const QDir displacedDir(displaced.path());
    // Named files present in the source are always replaced. A backup also replaces every named
    // file the data lacks, so a stale one leaves the backup; a restore keeps those.
    QStringList named = replaceNamed;
    for (const QString &name : BackupFileSet::NamedFiles()) {
        if (files.contains(name) && !named.contains(name))
            named.append(name);
    }
    const QStringList old = BackupFileSet::EntriesToReplace(target, named);
    QStringList moved;
    for (const QString &name : old) {
        // When an old entry cannot be moved aside, those already moved go back. Only if that also
        // fails is the folder kept and its path reported.
        if (!ops.move(targetDir.filePath(name), displacedDir.filePath(name))) {
            if (moveAll(moved, displacedDir, targetDir, ops))
                return { SwapFailure::Displace, {} };
            displaced.setAutoRemove(false);
            return { SwapFailure::Displace, displaced.path() };
        }
        moved.append(name);
    }

    QStringList placed;
    for (const QString &name : files) {
        // New copies already placed go back to staging and are removed with it. Undo failures
        // there are not reported, unlike failures to return the old entries.
        if (!ops.move(stagingDir.filePath(name), targetDir.filePath(name))) {
            moveAll(placed, targetDir, stagingDir, ops);
            // A new copy that stays in the target is no loss; an old file that stays aside is.
            if (moveAll(moved, displacedDir, targetDir, ops))
                return { SwapFailure::Place, {} };
            displaced.setAutoRemove(false);
            return { SwapFailure::Place, displaced.path() };
        }
        placed.append(name);
    }
    // On success the moved-aside old entries are deleted with their temporary folder when the
    // function returns.
    return {};
}

} // namespace

QString BackupResultMessage(const TBackupOutcome &outcome)
{
    QString text;
    switch (outcome.Result) {
    case BackupResult::Success:
        // Success has no message.
        return {};
    case BackupResult::SameFolder:
        text = QStringLiteral("Backup- und Datenverzeichnis dürfen nicht identisch sein!");
        break;
    case BackupResult::NestedFolder:
        text = QStringLiteral("Backup- und Datenverzeichnis dürfen nicht ineinander liegen!");
        break;
    case BackupResult::DataFolderMissing:
        text = QStringLiteral("Datenverzeichnis wurde nicht gefunden!");
        break;
    case BackupResult::CreateFolderFailed:
        text = QStringLiteral("Verzeichnis für die Datensicherung konnte nicht angelegt werden!")
            + causes;
        break;
    case BackupResult::RemoveOldFailed:
        text = QStringLiteral("Fehler beim Entfernen alter Sicherungsdaten!") + causes;
        break;
    case BackupResult::CopyFailed:
        text = QStringLiteral("Fehler beim Kopieren der Sicherungsdaten!") + causes;
        break;
    case BackupResult::BackupFolderMissing:
        text = QStringLiteral("Backupverzeichnis wurde nicht gefunden!");
        break;
    case BackupResult::RemoveCurrentFailed:
        text = QStringLiteral("Fehler beim Entfernen vorhandener Daten!") + causes;
        break;
    case BackupResult::RestoreFailed:
        text = QStringLiteral("Fehler beim Wiederherstellen der Sicherungsdaten!") + causes;
        break;
    }
    // The kept folder is named in the platform's own separators, so the user can find it.
    if (!outcome.KeptFolder.isEmpty()) {
        text += QStringLiteral("\r\n\r\nDie bisherigen Dateien liegen im Ordner \"%1\".")
                    .arg(QDir::toNativeSeparators(outcome.KeptFolder));
    }
    return text;
}

namespace {

// A folder and itself, or one inside the other, cannot be copied one into the other.
BackupResult FolderRelationResult(const QString &first, const QString &second)
{
    switch (CompareFolders(first, second)) {
    case FolderRelation::Same:
        return BackupResult::SameFolder;
    case FolderRelation::Nested:
        return BackupResult::NestedFolder;
    case FolderRelation::Apart:
        break;
    }
    return BackupResult::Success;
}

} // namespace

TBackupOutcome RunBackup(const QString &dataFolder, const QString &backupFolder,
                         const TBackupFileOps &ops)
{
    // An empty name is rejected before the comparison, which would otherwise resolve it to the
    // current directory.
    if (dataFolder.isEmpty())
        return { BackupResult::DataFolderMissing, {} };
    if (const BackupResult refused = FolderRelationResult(dataFolder, backupFolder);
        refused != BackupResult::Success)
        return { refused, {} };
    // Checked before anything is touched: a backup of nothing must not replace a good one.
    if (!QFileInfo(dataFolder).isDir())
        return { BackupResult::DataFolderMissing, {} };

    // Remembers whether the backup folder was made here, so that a failed run can remove it again.
    bool created = false;
    if (!QFileInfo::exists(backupFolder)) {
        if (!QDir().mkpath(backupFolder))
            return { BackupResult::CreateFolderFailed, {} };
        created = true;
    }
    if (!QFileInfo(backupFolder).isDir())
        return { BackupResult::CreateFolderFailed, {} };

    const SwapResult swap
        = replaceFileSet(dataFolder, backupFolder, BackupFileSet::NamedFiles(), ops);
    if (swap.Failure == SwapFailure::None)
        return {};
    // QDir::rmdir removes only an empty folder, so a folder still holding kept files stays.
    if (created)
        QDir().rmdir(backupFolder);
    // Failures while staging and while placing both count as copy failures.
    const BackupResult result = swap.Failure == SwapFailure::Displace
        ? BackupResult::RemoveOldFailed
        : BackupResult::CopyFailed;
    return { result, swap.KeptFolder };
}

TBackupOutcome RunRestore(const QString &restoreFolder, const QString &dataFolder,
                          const TBackupFileOps &ops)
{
    // The backup folder must exist; the data folder's check follows later.
    if (restoreFolder.isEmpty() || !QFileInfo(restoreFolder).isDir())
        return { BackupResult::BackupFolderMissing, {} };
    if (dataFolder.isEmpty())
        return { BackupResult::RestoreFailed, {} };
    if (const BackupResult refused = FolderRelationResult(restoreFolder, dataFolder);
        refused != BackupResult::Success)
        return { refused, {} };
    // The data folder is never created here: a missing one means a wrong user or a lost medium.
    if (!QFileInfo(dataFolder).isDir())
        return { BackupResult::RestoreFailed, {} };

    // An empty list keeps the data folder's named files that the backup lacks.
    const SwapResult swap = replaceFileSet(restoreFolder, dataFolder, QStringList(), ops);
    if (swap.Failure == SwapFailure::None)
        return {};
    // Moving the current files aside maps to RemoveCurrentFailed. Staging and placing both map to
    // RestoreFailed.
    const BackupResult result = swap.Failure == SwapFailure::Displace
        ? BackupResult::RemoveCurrentFailed
        : BackupResult::RestoreFailed;
    return { result, swap.KeptFolder };
}
