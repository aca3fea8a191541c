#pragma once

#include "data/Status.h"

#include <QDateTime>
#include <QString>

// The section "BACKUP" of a user's user.ini: where backups go, under which name, and when the
// last one ran.
struct TBackupSettings
{
    QString Path;
    QString Name;
    QString Last;
};

// "05.03.2015 14:07 Uhr", as "Last" records a run.
QString BackupTimeText(const QDateTime &moment);

// Missing keys give an empty Path, the user's name as Name and "[unbekannt]" as Last. The status
// fails when the file exists but cannot be read (the settings are then the defaults).
Status ReadBackupSettings(TBackupSettings &settings, const QString &iniPath,
                          const QString &userName);
// Writes the three keys in one step and keeps every other line of the file. A file that exists
// but cannot be read is left alone, since writing it would lose the other sections.
Status WriteBackupSettings(const TBackupSettings &settings, const QString &iniPath);

// The same on UserDataFolder + "user.ini" of the current user.
Status ReadBackupSettings(TBackupSettings &settings);
Status WriteBackupSettings(const TBackupSettings &settings);
