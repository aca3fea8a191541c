#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// Small helpers for the backup tests: files written and read whole, and the fingerprint of a
// folder tree to show that a failed run changed nothing.
namespace BackupTestFiles {

bool write(const QString &path, const QByteArray &bytes);
QByteArray read(const QString &path);

// Every entry below the folder, hidden ones included, as "relative path: content hash" for
// files, "relative path/" for folders and "relative path -> target" for links; sorted.
QStringList fingerprint(const QString &folder);

// The six kinds of file of a user, plus what a backup must leave alone: a text file, a folder
// named like a plan and a sub-folder holding a plan. Returns the names of the set's files.
QStringList writeUserData(const QString &folder, const QByteArray &tag);

} // namespace BackupTestFiles
