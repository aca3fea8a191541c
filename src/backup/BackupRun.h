#pragma once

#include "backup/BackupFileOps.h"

#include <QString>

enum class BackupResult {
    Success,
    SameFolder,
    NestedFolder,
    DataFolderMissing,
    CreateFolderFailed,
    RemoveOldFailed,
    CopyFailed,
    BackupFolderMissing,
    RemoveCurrentFailed,
    RestoreFailed,
};

struct TBackupOutcome
{
    BackupResult Result = BackupResult::Success;
    // Set only when a failed run could not put the replaced files back: where they are now.
    QString KeptFolder;

    bool ok() const { return Result == BackupResult::Success; }
};

// The German message for a failed run, with the possible causes where the medium may be at fault.
QString BackupResultMessage(const TBackupOutcome &outcome);

// Both runs are all or nothing. The new files are first copied into a hidden folder inside the
// folder they are for, and each copy is checked; only then are the old files of the set moved
// aside and the new ones moved in, and a failure on the way moves everything back. Files of the
// folder that are not in the set stay as they are.

// Replaces the backup in backupFolder (created with its parents when missing) by the set of
// files in dataFolder.
TBackupOutcome RunBackup(const QString &dataFolder, const QString &backupFolder,
                         const TBackupFileOps &ops = TBackupFileOps::Real());

// Replaces the user's data in dataFolder by the backup in restoreFolder: every plan goes, the
// named files only where the backup holds them.
TBackupOutcome RunRestore(const QString &restoreFolder, const QString &dataFolder,
                          const TBackupFileOps &ops = TBackupFileOps::Real());
