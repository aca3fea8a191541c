#pragma once

#include "data/Status.h"
#include "data/TShiftRecord.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The text modules of a user: shift modules in shift.tmd (51-byte records, in list order) and
// activities in job.tmd (one per line). Every routine opens the file, does its work and closes
// it; writes replace the file atomically, so a failed write leaves the previous file whole.
//
// A missing file holds no modules. A failure names the file. A damaged shift.tmd (a size that
// is not a multiple of 51, a length byte above its field's size) is reported as a failure,
// but its whole records are read and used all the same, the long texts cut to their fields.

QString ShiftModuleFile(const QString &folder); // folder + "shift.tmd"
QString JobModuleFile(const QString &folder); // folder + "job.tmd"

Status ReadShiftModules(const QString &path, QList<TShiftRecord> &records);
// Per module the texts of one row of the shift list: name, working time, break, hours.
Status LoadShiftModules(const QString &path, QList<QStringList> &rows);
Status LoadShiftNames(const QString &path, QStringList &names);

// record := module n; unchanged when the file does not exist or has no module n.
Status ReadShiftRecord(const QString &path, qsizetype n, TShiftRecord &record);
// Stores the record as module n, n = number of modules appends; creates the file.
Status WriteShiftRecord(const QString &path, qsizetype n, const TShiftRecord &record);
// The modules after n move one place forward. Nothing happens when the file does not exist.
Status DeleteShiftRecord(const QString &path, qsizetype n);
// Modules a and b change places, in one write.
Status SwapShiftRecords(const QString &path, qsizetype a, qsizetype b);

// The first module whose name equals the given one, the letters A to Z compared without
// regard to case (umlauts as they are). record is left as it was when none matches.
// *problem receives the message of a file that could not be read or is damaged.
bool FindShiftModule(const QString &path, const QString &name, TShiftRecord &record,
                     QString *problem = nullptr);

// The lines of job.tmd that are not blank, unchanged and in file order.
Status LoadJobModules(const QString &path, QStringList &activities);
// Writes one line per activity, keeping the encoding (byte-order mark) of the old file.
Status SaveJobModules(const QString &path, const QStringList &activities);

// The first activity that starts with the trimmed typed text, the letters a to z compared
// without regard to case; none for a blank text.
std::optional<QString> MatchJobModule(const QString &typed, const QStringList &activities);

// The same for the signed-in user's files in VarUnit::UserDataFolder, through
// VarUnit::ShiftRecordBuffer.
Status LoadShiftModules(QList<QStringList> &rows);
Status LoadShiftNames(QStringList &names);
Status ReadShiftRecord(qsizetype n);
Status WriteShiftRecord(qsizetype n);
Status DeleteShiftRecord(qsizetype n);
// Used to move the module at a to b; the buffer then holds the moved module.
Status SwapShiftRecords(qsizetype a, qsizetype b);
bool FindShiftModule(const QString &name, QString *problem = nullptr);
Status LoadJobModules(QStringList &activities);
Status SaveJobModules(const QStringList &activities);
