/*
 * Support for the backup tests. `write` creates missing parent folders and succeeds only when
 * every byte was written. `read` returns a placeholder when a file cannot be opened, so a missing
 * file never compares equal to an empty one. `fingerprint` turns a folder tree into sorted lines,
 * so trees taken before and after a run can be compared. `writeUserData` fills a folder with the
 * user's files, each tagged, plus entries a backup should ignore.
 */
#include "BackupTestFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace BackupTestFiles {

bool write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QStringList fingerprint(const QString &folder)
{
    QStringList result;
    const QDir root(folder);
    // `Hidden` and `System` take in dot-files such as ".03.2015.dpl" and broken links, while
    // `NoDotAndDotDot` drops "." and "..".
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString name = root.relativeFilePath(info.filePath());
        // Links are tested first because `isDir` follows a link to a folder. Without the
        // FollowSymlinks flag the iterator does not descend through it.
        if (info.isSymLink()) {
            result.append(name + u" -> "_s + info.symLinkTarget());
        } else if (info.isDir()) {
            result.append(name + u'/');
        } else {
            const QByteArray hash
                = QCryptographicHash::hash(read(info.filePath()), QCryptographicHash::Sha256);
            result.append(name + u": "_s + QString::fromLatin1(hash.toHex()));
        }
    }
    // Sorting makes the result independent of the order the filesystem lists entries in.
    result.sort();
    return result;
}

QStringList writeUserData(const QString &folder, const QByteArray &tag)
{
    const QStringList set
        = { u"01.2015.dpl"_s,  u"02.2015.dpl"_s, u".03.2015.dpl"_s, u"contacts.dat"_s,
            u"pinboard.dat"_s, u"shift.tmd"_s,   u"job.tmd"_s,      u"user.ini"_s };
    const QDir dir(folder);
    for (const QString &name : set)
        write(dir.filePath(name), tag + ' ' + name.toLatin1() + "\r\n");
    write(dir.filePath(u"notizen.txt"_s), tag + " not part of a backup");
    write(dir.filePath(u"ordner.dpl/innen.dpl"_s), tag + " in a folder named like a plan");
    write(dir.filePath(u"Archiv/12.2013.dpl"_s), tag + " in a sub-folder");
    return set;
}

} // namespace BackupTestFiles
