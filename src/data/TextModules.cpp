/*
 * Reads and edits a user's shift modules, stored as fixed-size TShiftRecord blocks back to back in
 * one file, and job modules, stored as the lines of a text file. Each shift routine reads the
 * whole file into memory, works on the bytes or on records parsed from them, and writes the whole
 * file back through FileIo, so no file stays open between calls. parseRecords turns bytes into
 * records and builds one German message for a partial trailing record or for cut texts, while
 * callers still use the records it produced. The overloads without a path run the same code on the
 * files in VarUnit::UserDataFolder, with VarUnit::ShiftRecordBuffer as the record.
 */
#include "data/TextModules.h"

#include "data/FileIo.h"
#include "data/TextFile.h"
#include "data/VarUnit.h"

#include <QFileInfo>

namespace {

// The raw bytes of a module file; empty when it does not exist.
Status readExisting(const QString &path, QByteArray &bytes)
{
    // Cleared first so a missing file yields empty bytes, which every caller treats as a file with
    // no modules.
    bytes.clear();
    if (!QFileInfo::exists(path))
        return Status::success();
    return FileIo::readAll(path, bytes);
}

qsizetype recordCount(const QByteArray &bytes)
{
    // Integer division drops an incomplete tail: with the 51-byte records named in the header, 110
    // bytes give 2 records and 8 bytes left over.
    return bytes.size() / TShiftRecord::Size;
}

QString missingRecordMessage(const QString &path, qsizetype n)
{
    // n is zero-based here, and the message shows it one-based, so module 0 appears as "Nr. 1".
    return QStringLiteral("Der Textbaustein Nr. %1 ist in der Datei \"%2\" nicht vorhanden!")
        .arg(n + 1)
        .arg(FileIo::fileNameOf(path));
}

// Every whole record; the message of a damaged file, or the empty text.
QString parseRecords(const QString &path, const QByteArray &bytes, QList<TShiftRecord> &records)
{
    const qsizetype count = recordCount(bytes);
    records.clear();
    records.reserve(count);
    QStringList clampedNumbers;
    for (qsizetype i = 0; i < count; ++i) {
        bool clamped = false;
        // clamped marks a record whose text was cut to its field, as the message below reports.
        records.append(TShiftRecord::fromBytes(
            QByteArrayView(bytes).sliced(i * TShiftRecord::Size, TShiftRecord::Size), &clamped));
        // At most ten record numbers are listed, followed by a single "…". Once the ellipsis is
        // added the list holds 11 entries, so neither branch appends again for later cut records.
        if (clamped && clampedNumbers.size() < 10)
            clampedNumbers.append(QString::number(i + 1));
        else if (clamped && clampedNumbers.size() == 10)
            clampedNumbers.append(QStringLiteral("…"));
    }

    // These are the bytes past the last whole record, for example 8 for a 110-byte file.
    const qsizetype rest = bytes.size() - count * TShiftRecord::Size;
    // The empty string means no problem, and ReadShiftModules and ReadShiftRecord test for it with
    // isEmpty().
    if (rest == 0 && clampedNumbers.isEmpty())
        return {};
    QString message
        = QStringLiteral("Die Datei \"%1\" ist beschädigt!").arg(FileIo::fileNameOf(path));
    if (rest != 0)
        message += QStringLiteral("\n\nDie letzten %1 Byte ergeben keinen vollständigen "
                                  "Textbaustein und wurden nicht gelesen.")
                       .arg(rest);
    if (clampedNumbers.size() == 1)
        message += QStringLiteral("\n\nIm Textbaustein Nr. %1 ist ein Text länger als sein Feld "
                                  "angegeben; er wurde gekürzt.")
                       .arg(clampedNumbers.first());
    else if (clampedNumbers.size() > 1)
        message += QStringLiteral("\n\nIn den Textbausteinen Nr. %1 sind Texte länger als ihr "
                                  "Feld angegeben; sie wurden gekürzt.")
                       .arg(clampedNumbers.join(QLatin1String(", ")));
    message += QStringLiteral("\n\nAlle vollständigen Textbausteine wurden geladen.");
    return message;
}

QString lowerAsciiLetters(QString text)
{
    for (QChar &ch : text) {
        if (ch >= u'A' && ch <= u'Z')
            ch = QChar(ch.unicode() + (u'a' - u'A'));
    }
    return text;
}

QString upperAsciiLetters(QString text)
{
    for (QChar &ch : text) {
        if (ch >= u'a' && ch <= u'z')
            ch = QChar(ch.unicode() - (u'a' - u'A'));
    }
    return text;
}

QString userShiftFile()
{
    return ShiftModuleFile(VarUnit::UserDataFolder);
}

QString userJobFile()
{
    return JobModuleFile(VarUnit::UserDataFolder);
}

} // namespace

QString ShiftModuleFile(const QString &folder)
{
    return folder + QStringLiteral("shift.tmd");
}

QString JobModuleFile(const QString &folder)
{
    return folder + QStringLiteral("job.tmd");
}

Status ReadShiftModules(const QString &path, QList<TShiftRecord> &records)
{
    // Cleared before reading so a file that cannot be read leaves an empty list rather than old
    // records.
    records.clear();
    QByteArray bytes;
    if (Status status = readExisting(path, bytes); !status)
        return status;
    // The records stay in the list even when a problem is found, and only the status reports the
    // damage.
    const QString problem = parseRecords(path, bytes, records);
    return problem.isEmpty() ? Status::success() : Status::failure(problem);
}

Status LoadShiftModules(const QString &path, QList<QStringList> &rows)
{
    QList<TShiftRecord> records;
    // Rows are built from whatever records were read, so a damaged file still fills the list while
    // its message is returned.
    Status status = ReadShiftModules(path, records);
    rows.clear();
    for (const TShiftRecord &record : std::as_const(records))
        rows.append({ record.Shift, record.WorkTime, record.BreakTime, record.Hours });
    return status;
}

Status LoadShiftNames(const QString &path, QStringList &names)
{
    QList<TShiftRecord> records;
    Status status = ReadShiftModules(path, records);
    names.clear();
    for (const TShiftRecord &record : std::as_const(records))
        names.append(record.Shift);
    return status;
}

Status ReadShiftRecord(const QString &path, qsizetype n, TShiftRecord &record)
{
    QByteArray bytes;
    if (Status status = readExisting(path, bytes); !status)
        return status;
    // A missing file succeeds and leaves record as it was, instead of failing as a missing module
    // n.
    if (!QFileInfo::exists(path))
        return Status::success();
    QList<TShiftRecord> records;
    const QString problem = parseRecords(path, bytes, records);
    // The index is checked before the damage message is used, so an out-of-range n reports the
    // missing module rather than the damage.
    if (n < 0 || n >= records.size())
        return Status::failure(missingRecordMessage(path, n));
    record = records.at(n);
    // A record from a damaged file is still handed out, with the damage returned as the status.
    return problem.isEmpty() ? Status::success() : Status::failure(problem);
}

Status WriteShiftRecord(const QString &path, qsizetype n, const TShiftRecord &record)
{
    QByteArray bytes;
    if (Status status = readExisting(path, bytes); !status)
        return status;
    // n may equal the count, which appends a record. A larger n would leave a gap, so it fails.
    if (n < 0 || n > recordCount(bytes))
        return Status::failure(missingRecordMessage(path, n));
    // Only the record's own bytes change; an incomplete rest at the end is overwritten by an
    // appended record, as it would be at that offset.
    const qsizetype offset = n * TShiftRecord::Size;
    // Example with 51-byte records: a 120-byte file holds 2 records and 18 extra bytes. n = 2
    // gives offset 102, the 18 bytes are replaced by the 51 new ones, and the file becomes 153
    // bytes.
    bytes.replace(offset, qMin(TShiftRecord::Size, bytes.size() - offset), record.toBytes());
    return FileIo::writeAll(path, bytes);
}

Status DeleteShiftRecord(const QString &path, qsizetype n)
{
    // This routine tests for the file itself, so deleting from a missing file succeeds even for an
    // out-of-range n.
    if (!QFileInfo::exists(path))
        return Status::success();
    QByteArray bytes;
    if (Status status = FileIo::readAll(path, bytes); !status)
        return status;
    if (n < 0 || n >= recordCount(bytes))
        return Status::failure(missingRecordMessage(path, n));
    // Removing the block moves every later record, and any incomplete tail, forward by one record
    // size.
    bytes.remove(n * TShiftRecord::Size, TShiftRecord::Size);
    return FileIo::writeAll(path, bytes);
}

Status SwapShiftRecords(const QString &path, qsizetype a, qsizetype b)
{
    QByteArray bytes;
    if (Status status = readExisting(path, bytes); !status)
        return status;
    const qsizetype count = recordCount(bytes);
    // Both indices are checked before anything changes, so a bad index writes nothing.
    for (const qsizetype n : { a, b }) {
        if (n < 0 || n >= count)
            return Status::failure(missingRecordMessage(path, n));
    }
    // Equal indices, once valid, need no write.
    if (a == b)
        return Status::success();
    // Both blocks are copied out before either replace, so the second replace does not read bytes
    // the first one already overwrote.
    const QByteArray first = bytes.mid(a * TShiftRecord::Size, TShiftRecord::Size);
    const QByteArray second = bytes.mid(b * TShiftRecord::Size, TShiftRecord::Size);
    bytes.replace(a * TShiftRecord::Size, TShiftRecord::Size, second);
    bytes.replace(b * TShiftRecord::Size, TShiftRecord::Size, first);
    return FileIo::writeAll(path, bytes);
}

bool FindShiftModule(const QString &path, const QString &name, TShiftRecord &record,
                     QString *problem)
{
    if (problem)
        problem->clear();
    // An empty name never matches, and the file is not read.
    if (name.isEmpty())
        return false;
    QList<TShiftRecord> records;
    // A damaged file still yields its whole records, so the search goes on after a failed status.
    // The message is kept only when the caller passed a place for it.
    if (Status status = ReadShiftModules(path, records); !status && problem)
        *problem = status.message();
    // Only A to Z are folded, so "Früh" and "FRÜH" still differ in "ü" and "Ü" and do not match.
    const QString key = lowerAsciiLetters(name);
    for (const TShiftRecord &candidate : std::as_const(records)) {
        if (lowerAsciiLetters(candidate.Shift) == key) {
            record = candidate;
            return true;
        }
    }
    return false;
}

Status LoadJobModules(const QString &path, QStringList &activities)
{
    activities.clear();
    if (!QFileInfo::exists(path))
        return Status::success();
    TextDocument document;
    if (Status status = TextFile::read(path, document); !status)
        return status;
    for (const QString &line : std::as_const(document.lines)) {
        // Lines holding only whitespace are dropped, and the others are kept untrimmed.
        if (!line.trimmed().isEmpty())
            activities.append(line);
    }
    return Status::success();
}

Status SaveJobModules(const QString &path, const QStringList &activities)
{
    QByteArray old;
    // Cp1252 stays when the old file cannot be read. A missing file reads as empty bytes, so its
    // encoding is whatever TextFile::parse gives for no bytes.
    TextEncoding encoding = TextEncoding::Cp1252;
    if (readExisting(path, old).ok())
        encoding = TextFile::parse(old).encoding;
    return TextFile::write(path, activities, encoding);
}

std::optional<QString> MatchJobModule(const QString &typed, const QStringList &activities)
{
    // Example: the typed " früh" becomes "FRüH". The activity "Frühdienst" has left(4) "Früh",
    // which upper-cases to "FRüH", so it matches.
    const QString key = upperAsciiLetters(typed.trimmed());
    if (key.isEmpty())
        return std::nullopt;
    for (const QString &activity : activities) {
        // The size test skips activities shorter than the typed text, since for those left() would
        // return the whole activity.
        if (activity.size() >= key.size() && upperAsciiLetters(activity.left(key.size())) == key)
            return activity;
    }
    return std::nullopt;
}

Status LoadShiftModules(QList<QStringList> &rows)
{
    return LoadShiftModules(userShiftFile(), rows);
}

Status LoadShiftNames(QStringList &names)
{
    return LoadShiftNames(userShiftFile(), names);
}

Status ReadShiftRecord(qsizetype n)
{
    return ReadShiftRecord(userShiftFile(), n, VarUnit::ShiftRecordBuffer);
}

Status WriteShiftRecord(qsizetype n)
{
    return WriteShiftRecord(userShiftFile(), n, VarUnit::ShiftRecordBuffer);
}

Status DeleteShiftRecord(qsizetype n)
{
    return DeleteShiftRecord(userShiftFile(), n);
}

Status SwapShiftRecords(qsizetype a, qsizetype b)
{
    Status status = SwapShiftRecords(userShiftFile(), a, b);
    // The buffer is refilled only after a successful swap. The read's own status is dropped, so
    // the caller sees the swap's result.
    if (status)
        (void)ReadShiftRecord(userShiftFile(), b, VarUnit::ShiftRecordBuffer);
    return status;
}

bool FindShiftModule(const QString &name, QString *problem)
{
    return FindShiftModule(userShiftFile(), name, VarUnit::ShiftRecordBuffer, problem);
}

Status LoadJobModules(QStringList &activities)
{
    return LoadJobModules(userJobFile(), activities);
}

Status SaveJobModules(const QStringList &activities)
{
    return SaveJobModules(userJobFile(), activities);
}
