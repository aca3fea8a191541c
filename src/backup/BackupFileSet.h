#pragma once

#include <QString>
#include <QStringList>

// The files of a user that a backup holds, all directly in the user's data folder: every file
// whose name ends in ".dpl" (hidden ones too, never a folder) and the five named files below.
namespace BackupFileSet {

// "contacts.dat", "pinboard.dat", "shift.tmd", "job.tmd", "user.ini", in the order of copying.
const QStringList &NamedFiles();

// The names of the set's files in a folder that can be read and copied: the plans in the order
// of the folder, then the named files that exist.
QStringList FilesToCopy(const QString &folder);

// The names of the entries in a folder that a new set replaces: everything that is not a folder
// and ends in ".dpl", and those of the named files given that exist (links included, even
// broken ones).
QStringList EntriesToReplace(const QString &folder, const QStringList &namedFiles);

} // namespace BackupFileSet
