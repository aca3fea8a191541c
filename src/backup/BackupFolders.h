#pragma once

#include <QString>

// The backup folder of a Path and a Name: Path, a separator where missing, Name as typed and a
// separator ("/media/stick" and "Anna" give "/media/stick/Anna/").
QString BackupFolderPath(const QString &path, const QString &name);

// The folder as the file system resolves it: absolute, every link of an existing part followed,
// "." and ".." taken as the file system takes them, ending with "/". Parts that do not exist yet
// are taken as written.
QString ResolvedFolderPath(const QString &folder);

enum class FolderRelation {
    Apart,
    Same,
    Nested, // one lies inside the other
};

// Compares two folders as resolved, without regard to letter case, so that neither another
// spelling nor a link can make a backup copy a folder onto itself.
FolderRelation CompareFolders(const QString &first, const QString &second);
