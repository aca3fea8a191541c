/*
 * Renames and deletes the per-user folders below a parent folder and returns a German message for
 * the user dialog when an operation fails. renameFolder and deleteFolder do the file system work,
 * and they refuse targets that already exist and links in place of folders. Before ShellDelete
 * removes anything, deleteFolder walks the whole tree with entriesRemovable, so a folder that
 * cannot be emptied is found first.
 */
#include "data/UserFolders.h"

#include "data/ShellDelete.h"
#include "data/StorageFolders.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString quoted(const QString &name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

bool isRealFolder(const QFileInfo &info)
{
    // Links and junctions do not count as folders, so the permission walk never follows them into
    // another tree.
    return info.isDir() && !info.isSymLink() && !info.isJunction();
}

// Moves a folder to a new name; never onto something that is already there.
bool renameFolder(const QString &from, const QString &to)
{
    // The trailing separator is removed so the checks and the rename name the entry itself, not a
    // path ending in a separator.
    const QString source = ExcludeTrailingPathDelimiter(from);
    const QString target = ExcludeTrailingPathDelimiter(to);
    // exists() follows links and is false for a dangling one, so isSymLink() catches a link whose
    // target is gone.
    if (!QFileInfo(source).isDir() || QFileInfo::exists(target) || QFileInfo(target).isSymLink())
        return false;
    return QDir().rename(source, target);
}

// Every folder that loses an entry must let us write to it: checked for the whole tree before
// the first file goes, so a folder that cannot be emptied stays complete.
bool entriesRemovable(const QString &folder)
{
    const QFileInfo info(folder);
    if (!info.isWritable() || !info.isExecutable() || !info.isReadable())
        return false;
    // Only subfolders are listed, since removing files depends on the rights of the folder that
    // holds them, checked above. Links are skipped.
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo &entry : entries) {
        if (isRealFolder(entry) && !entriesRemovable(entry.absoluteFilePath()))
            return false;
    }
    return true;
}

bool deleteFolder(const QString &folder)
{
    const QString path = ExcludeTrailingPathDelimiter(folder);
    const QFileInfo info(path);
    // The parent must be writable because the folder's own entry is removed from it. When path is
    // not a real folder, for example missing or a link, these checks are skipped and ShellDelete's
    // result decides.
    if (isRealFolder(info)
        && (!QFileInfo(info.absolutePath()).isWritable() || !entriesRemovable(path)))
        return false;
    return ShellDelete(path);
}

} // namespace

QString UserFolder(const QString &parentFolder, const QString &userName)
{
    // The result always ends with '/', whatever form the parent takes.
    return IncludeTrailingPathDelimiter(parentFolder) + userName + QLatin1Char('/');
}

bool UserFolderExists(const QString &parentFolder, const QString &userName)
{
    // isDir() follows links, so a link to a folder also counts as an existing user folder.
    return QFileInfo(ExcludeTrailingPathDelimiter(UserFolder(parentFolder, userName))).isDir();
}

Status RenameUserDataFolder(const QString &dataFolder, const QString &oldName,
                            const QString &newName)
{
    const QString target = UserFolder(dataFolder, newName);
    const QFileInfo targetInfo(ExcludeTrailingPathDelimiter(target));
    // This is checked here as well as in renameFolder so a taken name gets its own message rather
    // than the generic one.
    if (targetInfo.exists() || targetInfo.isSymLink())
        return Status::failure(QStringLiteral("Das Benutzer-Verzeichnis ") + quoted(newName)
                               + QStringLiteral(" ist bereits vorhanden!"));
    if (!renameFolder(UserFolder(dataFolder, oldName), target))
        return Status::failure(
            QStringLiteral("Das Daten-Verzeichnis konnte nicht umbenannt werden!"));
    return Status::success();
}

Status RenameUserDocumentsFolder(const QString &documentsFolder, const QString &oldName,
                                 const QString &newName)
{
    // A user without a documents folder is not an error.
    if (!UserFolderExists(documentsFolder, oldName))
        return Status::success();
    if (!renameFolder(UserFolder(documentsFolder, oldName), UserFolder(documentsFolder, newName)))
        return Status::failure(
            QStringLiteral("Das Dokumente-Verzeichnis konnte nicht umbenannt werden!"));
    return Status::success();
}

Status DeleteUserDataFolder(const QString &dataFolder, const QString &userName)
{
    if (!deleteFolder(UserFolder(dataFolder, userName)))
        return Status::failure(
            QStringLiteral("Das Benutzer-Verzeichnis konnte nicht entfernt werden!"));
    return Status::success();
}

Status DeleteUserDocumentsFolder(const QString &documentsFolder, const QString &userName)
{
    if (!deleteFolder(UserFolder(documentsFolder, userName)))
        return Status::failure(
            QStringLiteral("Der Dokumente-Ordner konnte nicht entfernt werden!"));
    return Status::success();
}
