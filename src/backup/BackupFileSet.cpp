/*
 * Lists which file names form a user's backup set in a folder: FilesToCopy for the source, and
 * EntriesToReplace for what is moved aside in the target. The ".dpl" ending is matched
 * case-insensitively only on Windows.
 */
#include "backup/BackupFileSet.h"

#include <QDir>
#include <QFileInfo>

namespace {

#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity nameCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity nameCase = Qt::CaseSensitive;
#endif

bool isPlanName(const QString &name)
{
    return name.endsWith(QLatin1String(".dpl"), nameCase);
}

bool isEntry(const QFileInfo &info)
{
    return info.exists() || info.isSymLink();
}

bool isFolder(const QFileInfo &info)
{
    return info.isDir() && !info.isSymLink();
}

} // namespace

namespace BackupFileSet {

// Built once, on first use, and shared by every caller.
const QStringList &NamedFiles()
{
    static const QStringList names
        = { QStringLiteral("contacts.dat"), QStringLiteral("pinboard.dat"),
            QStringLiteral("shift.tmd"), QStringLiteral("job.tmd"), QStringLiteral("user.ini") };
    return names;
}

QStringList FilesToCopy(const QString &folder)
{
    const QDir dir(folder);
    QStringList result;
    // Only entries that QDir lists as files are taken, so a broken link in the source is not
    // copied.
    for (const QFileInfo &entry :
         dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted)) {
        if (isPlanName(entry.fileName()))
            result.append(entry.fileName());
    }
    for (const QString &name : NamedFiles()) {
        if (QFileInfo(dir.filePath(name)).isFile())
            result.append(name);
    }
    return result;
}

QStringList EntriesToReplace(const QString &folder, const QStringList &namedFiles)
{
    const QDir dir(folder);
    QStringList result;
    // System is added so that broken links are listed too. A link to a folder is not a folder for
    // isFolder, so it is replaced like a file.
    for (const QFileInfo &entry :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                           QDir::Unsorted)) {
        if (!isFolder(entry) && isPlanName(entry.fileName()))
            result.append(entry.fileName());
    }
    // Only the named files the caller passes are considered. A restore passes an empty list here.
    for (const QString &name : namedFiles) {
        const QFileInfo info(dir.filePath(name));
        if (isEntry(info) && !isFolder(info))
            result.append(name);
    }
    return result;
}

} // namespace BackupFileSet
