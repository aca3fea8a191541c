/*
 * Deletes one file, link or folder tree, or every entry of one folder whose name matches a
 * wildcard pattern. ShellDelete splits the path into folder and last part. Without a wildcard it
 * hands the entry to removeEntry, which descends only into real folders. With one it lists the
 * folder through entriesOf and filters the names with matches. Links and junctions are never
 * followed, since isRealFolder treats them as plain entries.
 */
#include "data/ShellDelete.h"

#include "data/StorageFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

#ifdef Q_OS_WIN
// On Windows names compare without case; elsewhere case counts.
constexpr Qt::CaseSensitivity nameCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity nameCase = Qt::CaseSensitive;
#endif

bool hasWildcard(QStringView text)
{
    return text.contains(u'*') || text.contains(u'?');
}

// "*" stands for any run of characters, "?" for one; nothing else is special.
bool matches(QStringView pattern, QStringView name)
{
    qsizetype p = 0;
    qsizetype n = 0;
    qsizetype starAt = -1;
    qsizetype starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starAt = p++;
            starName = n;
        } else if (p < pattern.size()
                   && (pattern[p] == u'?'
                       || pattern.sliced(p, 1).compare(name.sliced(n, 1), nameCase) == 0)) {
            ++p;
            ++n;
        } else if (starAt >= 0) {
            p = starAt + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    // Stars left at the pattern's end match the empty rest, so "01*" matches "01".
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

bool isRealFolder(const QFileInfo &info)
{
    return info.isDir() && !info.isSymLink() && !info.isJunction();
}

QFileInfoList entriesOf(const QString &folder)
{
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
                                      | QDir::NoDotAndDotDot);
}

bool removeEntry(const QFileInfo &info)
{
    const QString path = info.absoluteFilePath();
    if (!isRealFolder(info))
        return QFile::remove(path);
    bool ok = true;
    for (const QFileInfo &entry : entriesOf(path)) {
        if (!removeEntry(entry))
            ok = false;
    }
    // Children are tried even after one fails, so as much as possible goes. rmdir then fails on a
    // folder that still holds entries, and the result is false.
    return QDir().rmdir(path) && ok;
}

bool exists(const QFileInfo &info)
{
    // QFileInfo::exists follows links, so a link whose target is gone reports false; isSymLink
    // still counts it as present.
    return info.exists() || info.isSymLink();
}

} // namespace

bool ShellDelete(const QString &path)
{
    const QString target = QDir::fromNativeSeparators(ExcludeTrailingPathDelimiter(path));
    if (target.isEmpty())
        return false;
    const qsizetype slash = target.lastIndexOf(u'/');
    const QString folder = slash < 0 ? QStringLiteral(".") : target.first(slash + 1);
    const QString last = target.sliced(slash + 1);
    // For the root, trailing-separator removal leaves "/", so the last part is empty and the call
    // fails.
    if (last.isEmpty() || last == QLatin1String(".") || last == QLatin1String(".."))
        return false;

    if (!hasWildcard(last)) {
        const QFileInfo info(target);
        if (!exists(info) || info.isRoot())
            return false;
        return removeEntry(info);
    }

    if (hasWildcard(folder) || !QFileInfo(folder).isDir())
        return false;
    // As on Windows, "*.*" means every name, with or without a dot.
    const QString pattern = last == QLatin1String("*.*") ? QStringLiteral("*") : last;
    bool ok = true;
    for (const QFileInfo &entry : entriesOf(folder)) {
        // Sub-folders are skipped even when their names match. A link to a folder is not a real
        // folder, so it is removed as a link.
        if (isRealFolder(entry) || !matches(pattern, entry.fileName()))
            continue;
        if (!QFile::remove(entry.absoluteFilePath()))
            ok = false;
    }
    return ok;
}
