#include "data/SaveLeftovers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool IsAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool IsLower(QChar c)
{
    return c >= u'a' && c <= u'z';
}

// "MM.YYYY.dpl" with any two digits for the month, as the plan files are named.
bool IsPlanFileForm(QStringView name)
{
    return name.size() == 11 && IsAsciiDigit(name[0]) && IsAsciiDigit(name[1]) && name[2] == u'.'
        && IsAsciiDigit(name[3]) && IsAsciiDigit(name[4]) && IsAsciiDigit(name[5])
        && IsAsciiDigit(name[6]) && name.mid(7) == u".dpl";
}

bool IsOwnFileName(QStringView name)
{
    static const char16_t *const ownFiles[]
        = { u"user.dat",     u"user.ini",  u"Quorvi.ini", u"pinboard.dat",
            u"contacts.dat", u"shift.tmd", u"job.tmd" };
    for (const char16_t *own : ownFiles)
        if (name == QStringView(own))
            return true;
    return IsPlanFileForm(name);
}

// Six letters in one case, or capitalised, read as a word.
bool IsWord(QStringView letters)
{
    const QStringView tail = letters.mid(1);
    const bool tailLower = std::all_of(tail.begin(), tail.end(), IsLower);
    const bool allUpper = std::none_of(letters.begin(), letters.end(), IsLower);
    return tailLower || allUpper;
}

} // namespace

bool IsSaveLeftoverName(const QString &fileName)
{
    // QSaveFile names its file after the target with six letters of QTemporaryFile's kind.
    const qsizetype suffixAt = fileName.size() - 7;
    if (suffixAt <= 0 || fileName[suffixAt] != u'.')
        return false;
    const QStringView letters = QStringView(fileName).mid(suffixAt + 1);
    if (!std::all_of(letters.begin(), letters.end(), IsAsciiLetter))
        return false;
    if (!IsOwnFileName(QStringView(fileName).left(suffixAt)))
        return false;
    // "user.ini.backup" or "12.2016.dpl.Backup" is the user's own copy. Qt's random letters
    // rarely look like that, and a leftover that stays does no harm.
    return !IsWord(letters);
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
