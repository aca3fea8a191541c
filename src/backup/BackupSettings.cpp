/*
 * Reads and writes the three BACKUP keys of a user.ini through IniFile, and the overloads without
 * a path fill in the current user's file and name. Reading first puts a default into every field,
 * so a failed load still leaves usable settings. Writing loads the whole file before changing
 * anything and saves it only when that load succeeded.
 */
#include "backup/BackupSettings.h"

#include "data/IniFile.h"
#include "data/VarUnit.h"

namespace {

// The key names in the BACKUP section are shared by the reader and the writer, so both always
// touch the same three entries.
const QString section = QStringLiteral("BACKUP");
const QString keyPath = QStringLiteral("Path");
const QString keyName = QStringLiteral("Name");
const QString keyLast = QStringLiteral("Last");

QString userIniPath()
{
    return VarUnit::UserDataFolder + QStringLiteral("user.ini");
}

} // namespace

QString BackupTimeText(const QDateTime &moment)
{
    return moment.toString(QStringLiteral("dd.MM.yyyy HH:mm")) + QStringLiteral(" Uhr");
}

Status ReadBackupSettings(TBackupSettings &settings, const QString &iniPath,
                          const QString &userName)
{
    // The defaults go in before the load, so the early return below still leaves them in settings.
    // Each read then falls back to the value already in the field.
    settings = { QString(), userName, QStringLiteral("[unbekannt]") };
    IniFile ini;
    if (Status status = ini.load(iniPath); !status)
        return status;
    settings.Path = ini.readString(section, keyPath, settings.Path);
    settings.Name = ini.readString(section, keyName, settings.Name);
    settings.Last = ini.readString(section, keyLast, settings.Last);
    return Status::success();
}

Status WriteBackupSettings(const TBackupSettings &settings, const QString &iniPath)
{
    IniFile ini;
    // A failed load returns before any write, so the file on disk stays as it was.
    if (Status status = ini.load(iniPath); !status)
        return status;
    ini.writeString(section, keyPath, settings.Path);
    ini.writeString(section, keyName, settings.Name);
    ini.writeString(section, keyLast, settings.Last);
    return ini.save();
}

Status ReadBackupSettings(TBackupSettings &settings)
{
    return ReadBackupSettings(settings, userIniPath(), VarUnit::CurrentUser);
}

Status WriteBackupSettings(const TBackupSettings &settings)
{
    return WriteBackupSettings(settings, userIniPath());
}
