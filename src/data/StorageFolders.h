#pragma once

#include "data/Status.h"

#include <QString>

// Special folder ids as the program names them: the user's application data and the user's
// personal documents.
constexpr int CSIDL_APPDATA = 26;
constexpr int CSIDL_PERSONAL = 5;

// The path of a special folder of the current user, ending with "/"; empty for an unknown id or
// when the system does not tell.
QString GetSpecialFolderPath(int id);

// The path with exactly one "/" at its end (an empty path stays empty).
QString IncludeTrailingPathDelimiter(const QString &path);
// The path without separators at its end; the root "/" stays as it is.
QString ExcludeTrailingPathDelimiter(const QString &path);

// Folder preparation at start, each step setting its VarUnit values.
//
// Sets ProgramFolder and HelpFile: the help beside the executable, else in ../share/turvalo
// (the installed layout). A failure only tells that the help file is missing; start-up goes on.
Status PrepareProgramFolder(const QString &executableFolder);
// Sets ProgramDataFolder, DataFolder, DocumentsFolder and MainIniFile below the two given
// special folders (empty ones make them relative to the working folder) and creates the three
// folders with all missing parents. A failure must end the program.
Status PrepareDataFolders(const QString &appDataFolder, const QString &documentsFolder);
// The same below the special folders of the current user.
Status PrepareDataFolders();

// Folders at sign-in: sets CurrentUser, UserDataFolder and UserDocumentsFolder.
void SetUserFolders(const QString &userName);
// Creates UserDataFolder when it is missing. A failure must end the program.
Status CreateUserDataFolder();
