/*
 * Keeps shift rotations in the ROTATION section of an ini file and works out which cycle entry
 * falls on a date. Each cycle is stored as one blank-separated text, written by
 * RotationEntriesText and read back by ParseRotationEntries, with the empty entry standing for a
 * free day. Reading and writing both load the whole file through IniFile first. A write therefore
 * changes only this section's keys and saves everything else as it was loaded.
 */
#include "data/ShiftRotation.h"

#include "data/FileIo.h"
#include "data/GermanFormats.h"
#include "data/IniFile.h"

namespace {

const QString section = QStringLiteral("ROTATION");
const QString keyCount = QStringLiteral("Count");
// Cap on the Count key: a larger value in the file still reads and writes at most 100 rotation
// slots.
constexpr int MaxRotations = 100;

QString nameKey(int n)
{
    return QStringLiteral("Name%1").arg(n);
}

QString cycleKey(int n)
{
    return QStringLiteral("Cycle%1").arg(n);
}

QString startKey(int n)
{
    return QStringLiteral("Start%1").arg(n);
}

bool isFreeMark(const QString &entry)
{
    return entry == u"-" || entry == u"\u2013";
}

} // namespace

QString RotationEntryOn(const TShiftRotation &rotation, const QDate &date)
{
    const qint64 size = rotation.Entries.size();
    if (size == 0 || !rotation.Start.isValid() || !date.isValid())
        return QString();
    // daysTo is negative before Start, and C++ % keeps the sign, hence the correction. With 10
    // entries and a date 3 days before Start, -3 % 10 is -3, and adding 10 gives index 7.
    qint64 index = rotation.Start.daysTo(date) % size;
    if (index < 0)
        index += size;
    return rotation.Entries.at(index);
}

QString RotationEntriesText(const QStringList &entries)
{
    QStringList words;
    for (const QString &entry : entries)
        words.append(entry.isEmpty() ? QStringLiteral("-") : entry);
    return words.join(u' ');
}

QStringList ParseRotationEntries(const QString &text)
{
    QStringList entries;
    // simplified turns tabs and line breaks into single blanks, so any run of white space
    // separates two entries.
    for (const QString &word : text.simplified().split(u' ', Qt::SkipEmptyParts))
        entries.append(isFreeMark(word) ? QString() : word);
    return entries;
}

QString RotationEntriesProblem(const QStringList &entries)
{
    if (entries.isEmpty())
        return QStringLiteral("Die Schichtfolge enthält keine Einträge!");
    if (entries.size() > MaxRotationEntries)
        return QStringLiteral("Eine Schichtfolge kann höchstens %1 Einträge haben!")
            .arg(MaxRotationEntries);
    for (const QString &entry : entries) {
        if (entry.size() > MaxRotationEntryLength)
            return QStringLiteral("Der Eintrag \"%1\" ist länger als %2 Zeichen!")
                .arg(entry)
                .arg(MaxRotationEntryLength);
    }
    // The all-free check runs last, so an empty, too long or too wide cycle reports that problem
    // first.
    bool anyShift = false;
    for (const QString &entry : entries)
        anyShift = anyShift || !entry.isEmpty();
    if (!anyShift)
        return QStringLiteral("Die Schichtfolge enthält nur freie Tage!");
    return QString();
}

Status ReadShiftRotations(QList<TShiftRotation> &rotations, const QString &iniPath)
{
    rotations.clear();
    IniFile ini;
    if (Status status = ini.load(iniPath); !status)
        return status;
    // A missing Count reads as 0 and gives no rotations.
    const int count = qBound(0, ini.readInteger(section, keyCount, 0), MaxRotations);
    QStringList problems;
    for (int n = 1; n <= count; ++n) {
        const QString name = ini.readString(section, nameKey(n), QString()).trimmed();
        // A slot without a name is skipped, so a gap in the numbering does not end reading.
        if (name.isEmpty())
            continue;
        TShiftRotation rotation;
        rotation.Name = name;
        rotation.Entries = ParseRotationEntries(ini.readString(section, cycleKey(n), QString()));
        // Overlong cycles and entries are cut to the limits rather than rejected, so the loaded
        // rotation keeps within what RotationEntriesProblem allows for size.
        if (rotation.Entries.size() > MaxRotationEntries)
            rotation.Entries.resize(MaxRotationEntries);
        for (QString &entry : rotation.Entries)
            entry.truncate(MaxRotationEntryLength);
        rotation.Start = GermanFormats::ParseDate(ini.readString(section, startKey(n), QString()));
        if (!rotation.Start.isValid()) {
            problems.append(QStringLiteral("Die Schichtfolge \"%1\" in der Datei \"%2\" hat kein "
                                           "gültiges Startdatum.")
                                .arg(name, FileIo::fileNameOf(iniPath)));
        }
        // A rotation with a bad start is kept with an invalid Start. The failure status only
        // carries the messages, and rotations still holds every named rotation.
        rotations.append(rotation);
    }
    if (!problems.isEmpty())
        return Status::failure(problems.join(u'\n'));
    return Status::success();
}

Status WriteShiftRotations(const QList<TShiftRotation> &rotations, const QString &iniPath)
{
    IniFile ini;
    // Loading first keeps the other sections; when loading fails, nothing is written.
    if (Status status = ini.load(iniPath); !status)
        return status;
    const int oldCount = qBound(0, ini.readInteger(section, keyCount, 0), MaxRotations);
    // Only the first 100 rotations are stored.
    const int count = int(qMin<qsizetype>(rotations.size(), MaxRotations));
    ini.writeInteger(section, keyCount, count);
    for (int n = 1; n <= count; ++n) {
        const TShiftRotation &rotation = rotations.at(n - 1);
        ini.writeString(section, nameKey(n), rotation.Name);
        ini.writeString(section, cycleKey(n), RotationEntriesText(rotation.Entries));
        // An invalid Start is written as an empty value, which reading then reports as a missing
        // start date.
        ini.writeString(section, startKey(n),
                        rotation.Start.isValid() ? GermanFormats::DateText(rotation.Start)
                                                 : QString());
    }
    // Removes the keys of slots no longer used: an old Count of 5 and a new one of 3 deletes the
    // keys of slots 4 and 5.
    for (int n = count + 1; n <= qMax(oldCount, count); ++n) {
        ini.deleteKey(section, nameKey(n));
        ini.deleteKey(section, cycleKey(n));
        ini.deleteKey(section, startKey(n));
    }
    return ini.save();
}
