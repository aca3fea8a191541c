#pragma once

#include "data/Status.h"

#include <QString>

// The two folders of a user, the data folder below DataFolder and the documents folder below
// DocumentsFolder, each named after the user. The functions take the parent folder and the
// names; their messages are the ones the user dialog shows.

// The folder of a user below a parent folder, ending with "/".
QString UserFolder(const QString &parentFolder, const QString &userName);
bool UserFolderExists(const QString &parentFolder, const QString &userName);

// Moves the user's data folder to the new name. Nothing moves when the new name is taken (by a
// folder, a file or a link) or the old folder is missing.
Status RenameUserDataFolder(const QString &dataFolder, const QString &oldName,
                            const QString &newName);
// Moves the user's documents folder to the new name; a user without one has nothing to move.
Status RenameUserDocumentsFolder(const QString &documentsFolder, const QString &oldName,
                                 const QString &newName);

// Deletes the folder with everything in it, for good. When a folder in it cannot lose its
// entries, nothing is deleted. A missing data folder is a failure.
Status DeleteUserDataFolder(const QString &dataFolder, const QString &userName);
Status DeleteUserDocumentsFolder(const QString &documentsFolder, const QString &userName);
