/*
 * Derives the program's folder paths, stores them in VarUnit's shared values and creates the data
 * folders. PrepareProgramFolder locates the help file. PrepareDataFolders fixes the program data,
 * data and documents folders beneath the two special folders. SetUserFolders then builds the
 * per-user paths from DataFolder and DocumentsFolder, so it relies on PrepareDataFolders having
 * run, and CreateUserDataFolder creates only the folder it named.
 */
#include "data/StorageFolders.h"

#include "data/VarUnit.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString programDataMissing
    = QStringLiteral("Verzeichnis für Programmdaten konnte nicht angelegt werden!");
const QString dataMissing = QStringLiteral("Verzeichnis für Daten konnte nicht angelegt werden!");
const QString documentsMissing
    = QStringLiteral("Verzeichnis für Dokumente konnte nicht angelegt werden!");

bool makeFolder(const QString &path)
{
    // An empty path would be the working folder itself.
    const QString folder = path.isEmpty() ? QStringLiteral(".") : path;
    // mkpath also succeeds when the folder already exists; the isDir check confirms that a folder
    // stands at the path afterwards.
    return QDir().mkpath(folder) && QFileInfo(folder).isDir();
}

} // namespace

QString GetSpecialFolderPath(int id)
{
    QStandardPaths::StandardLocation location;
    switch (id) {
    case CSIDL_APPDATA:
        location = QStandardPaths::GenericDataLocation;
        break;
    case CSIDL_PERSONAL:
        location = QStandardPaths::DocumentsLocation;
        break;
    default:
        // Any other id gives the empty path.
        return {};
    }
    // writableLocation may return an empty text. IncludeTrailingPathDelimiter keeps it empty, so
    // callers then build paths relative to the working folder.
    return IncludeTrailingPathDelimiter(QStandardPaths::writableLocation(location));
}

QString IncludeTrailingPathDelimiter(const QString &path)
{
    if (path.isEmpty() || path.endsWith(u'/'))
        return path;
    return path + u'/';
}

QString ExcludeTrailingPathDelimiter(const QString &path)
{
    QString result = path;
    // Strips "/" and the native separator, which is "\" on Windows. Stopping at size 1 keeps "/"
    // whole, while "data//" becomes "data".
    while (result.size() > 1 && (result.endsWith(u'/') || result.endsWith(QDir::separator())))
        result.chop(1);
    return result;
}

Status PrepareProgramFolder(const QString &executableFolder)
{
    VarUnit::ProgramFolder = IncludeTrailingPathDelimiter(executableFolder);
    // In the build tree the help lies beside the executable; installed, it lies in the shared
    // data folder next to bin.
    const QString besideProgram = VarUnit::ProgramFolder + QStringLiteral("Quorvi.html");
    const QString installed
        = QDir::cleanPath(VarUnit::ProgramFolder + QStringLiteral("../share/turvalo/Quorvi.html"));
    for (const QString &candidate : { besideProgram, installed }) {
        if (QFileInfo(candidate).isFile()) {
            VarUnit::HelpFile = candidate;
            return Status::success();
        }
    }
    // Without a help file, HelpFile still names the place beside the program.
    VarUnit::HelpFile = besideProgram;
    return Status::failure(QStringLiteral("Die Hilfedatei wurde nicht gefunden!"));
}

Status PrepareDataFolders(const QString &appDataFolder, const QString &documentsFolder)
{
    const QString appData = IncludeTrailingPathDelimiter(appDataFolder);
    const QString documents = IncludeTrailingPathDelimiter(documentsFolder);

    VarUnit::ProgramDataFolder = appData + QStringLiteral("Turvalo/");
    // Preparation stops at the first failure. Values set before it stay in VarUnit, and
    // MainIniFile is set only when all three folders exist.
    if (!makeFolder(VarUnit::ProgramDataFolder))
        return Status::failure(programDataMissing);
    VarUnit::DataFolder = documents + QStringLiteral("Turvalo/Daten/");
    if (!makeFolder(VarUnit::DataFolder))
        return Status::failure(dataMissing);
    VarUnit::DocumentsFolder = documents + QStringLiteral("Turvalo/Dokumente/");
    if (!makeFolder(VarUnit::DocumentsFolder))
        return Status::failure(documentsMissing);
    VarUnit::MainIniFile = VarUnit::ProgramDataFolder + QStringLiteral("Quorvi.ini");
    return Status::success();
}

Status PrepareDataFolders()
{
    return PrepareDataFolders(GetSpecialFolderPath(CSIDL_APPDATA),
                              GetSpecialFolderPath(CSIDL_PERSONAL));
}

void SetUserFolders(const QString &userName)
{
    VarUnit::CurrentUser = userName;
    // Only the paths are set here; nothing is created.
    VarUnit::UserDataFolder = VarUnit::DataFolder + userName + u'/';
    VarUnit::UserDocumentsFolder = VarUnit::DocumentsFolder + userName + u'/';
}

Status CreateUserDataFolder()
{
    if (!makeFolder(VarUnit::UserDataFolder))
        return Status::failure(dataMissing);
    return Status::success();
}
