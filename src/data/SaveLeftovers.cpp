#include "data/SaveLeftovers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

bool IsSaveLeftoverName(const QString &fileName)
{
    // QSaveFile names its file after the target with six letters of QTemporaryFile's kind.
    static const QRegularExpression leftover(QStringLiteral(
        "\\A(?:\\d\\d\\.\\d{4}\\.dpl|user\\.dat|user\\.ini|Quorvi\\.ini|pinboard\\.dat"
        "|contacts\\.dat|shift\\.tmd|job\\.tmd)\\.[A-Za-z]{6}\\z"));
    if (!leftover.match(fileName).hasMatch())
        return false;
    // Six letters in one case, or capitalised, are a word: "user.ini.backup" or
    // "12.2016.dpl.Backup" is the user's own copy. Qt's random letters rarely look like that, and a
    // leftover that stays does no harm.
    static const QRegularExpression word(
        QStringLiteral("\\.(?:[a-z]{6}|[A-Z][a-z]{5}|[A-Z]{6})\\z"));
    return !word.match(fileName).hasMatch();
}

QStringList RemoveSaveLeftovers(const QString &folder)
{
    QStringList removed;
    if (folder.isEmpty())
        return removed;
    const QFileInfoList entries
        = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink() || !entry.isFile() || !IsSaveLeftoverName(entry.fileName()))
            continue;
        if (QFile::remove(entry.filePath()))
            removed.append(entry.fileName());
    }
    return removed;
}
