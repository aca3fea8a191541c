/*
 * Brings folder paths into one comparable spelling for the backup checks. ResolvedFolderPath walks
 * a path part by part from its root. It follows the links of parts that exist and applies ".." to
 * what is resolved so far, not to the text as typed. CompareFolders resolves both folders this way
 * and compares the two strings without regard to letter case.
 */
#include "backup/BackupFolders.h"

#include "data/StorageFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

// The parent of a resolved folder ending with "/"; a root stays itself.
QString parentOf(const QString &folder, const QString &root)
{
    // At the root or above it, ".." stays at the root.
    if (folder.size() <= root.size())
        return folder;
    // The search starts before the trailing "/". "/home/anna/" finds the slash at index 5 and
    // gives "/home/"; "/home/" finds index 0 and gives "/".
    const qsizetype slash = folder.lastIndexOf(u'/', folder.size() - 2);
    if (slash < root.size() - 1)
        return root;
    return folder.first(slash + 1);
}

} // namespace

QString BackupFolderPath(const QString &path, const QString &name)
{
    return IncludeTrailingPathDelimiter(IncludeTrailingPathDelimiter(path) + name);
}

QString ResolvedFolderPath(const QString &folder)
{
    QString text = QDir::fromNativeSeparators(folder);
    // A relative path is taken from the current directory.
    if (QDir::isRelativePath(text))
        text = IncludeTrailingPathDelimiter(QDir::fromNativeSeparators(QDir::currentPath())) + text;

    const QStringList parts = text.split(u'/', Qt::SkipEmptyParts);
    qsizetype first = 0;
    QString root;
    if (text.startsWith(QLatin1String("//")) && parts.size() >= 2) {
        // A network share: "//server/share/" is the root.
        root = QStringLiteral("//") + parts.at(0) + u'/' + parts.at(1) + u'/';
        first = 2;
    } else if (text.startsWith(u'/')) {
        root = QStringLiteral("/");
    } else {
        // A drive: "C:/".
        root = parts.value(0) + u'/';
        first = 1;
    }

    QString current = root;
    for (qsizetype i = first; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        if (part == QLatin1String("."))
            continue;
        // The parent of what a link points to, as the file system sees it.
        if (part == QLatin1String("..")) {
            current = parentOf(current, root);
            continue;
        }
        const QString next = current + part;
        const QFileInfo info(next);
        // canonicalFilePath follows every link. A part that does not exist is kept as written, and
        // so is every part after it.
        const QString canonical = info.exists() ? info.canonicalFilePath() : QString();
        current = IncludeTrailingPathDelimiter(canonical.isEmpty() ? next : canonical);
    }
    return current;
}

FolderRelation CompareFolders(const QString &first, const QString &second)
{
    const QString a = ResolvedFolderPath(first);
    const QString b = ResolvedFolderPath(second);
    // Letter case is ignored even where the file system tells cases apart, so "/Data/" and
    // "/data/" count as the same folder.
    if (a.compare(b, Qt::CaseInsensitive) == 0)
        return FolderRelation::Same;
    // Both strings end in "/", so "/data/" and "/data2/" are Apart, while "/data/" and "/data/x/"
    // are Nested.
    if (a.startsWith(b, Qt::CaseInsensitive) || b.startsWith(a, Qt::CaseInsensitive))
        return FolderRelation::Nested;
    return FolderRelation::Apart;
}
