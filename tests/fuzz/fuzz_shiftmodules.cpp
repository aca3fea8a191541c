// shift.tmd: any file gives its whole records, the routines that change the file work on a
// damaged one, and the records written and read again write the same bytes.
#include "FuzzSupport.h"
#include "data/TextModules.h"

namespace {

// Rebuilds a file from the records alone. The first save and the save of the re-read records are
// made the same way, so their bytes can be compared.
QByteArray written(const QList<TShiftRecord> &records)
{
    const QString path = Fuzz::freshPath(QStringLiteral("written.tmd"));
    // Record i goes to index i in a file freshPath just removed, so leftover bytes of a damaged
    // input cannot reach the result.
    for (qsizetype i = 0; i < records.size(); ++i)
        if (!WriteShiftRecord(path, i, records.at(i)))
            Fuzz::fail("a shift module cannot be written");
    return Fuzz::bytesOf(path);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Enough for every path; longer inputs only repeat records.
    if (size > 40 * TShiftRecord::Size)
        return 0;
    const QString path = Fuzz::writeInput(QStringLiteral("shift.tmd"), data, size);
    QList<TShiftRecord> records;
    (void)ReadShiftModules(path, records);
    // Integer division counts only whole records. An input two and a half records long must give
    // exactly two.
    if (static_cast<size_t>(records.size()) != size / TShiftRecord::Size)
        Fuzz::fail("not every whole record was read");
    QList<QStringList> rows;
    (void)LoadShiftModules(path, rows);
    QStringList names;
    (void)LoadShiftNames(path, names);
    TShiftRecord found;
    // Called only to run the search on damaged input; the result is not checked.
    FindShiftModule(path, QStringLiteral("f"), found);

    const QByteArray firstSave = written(records);
    QList<TShiftRecord> again;
    // freshPath has just removed copy.tmd, so this reads a missing file, which must count as
    // success.
    if (!ReadShiftModules(Fuzz::freshPath(QStringLiteral("copy.tmd")), again))
        Fuzz::fail("a missing file is no failure");
    // writeInput passes through freshPath again, replacing the missing file with the first save.
    const QString copy = Fuzz::writeInput(QStringLiteral("copy.tmd"),
                                          reinterpret_cast<const uint8_t *>(firstSave.constData()),
                                          static_cast<size_t>(firstSave.size()));
    if (!ReadShiftModules(copy, again))
        Fuzz::fail("written shift modules read as damaged");
    Fuzz::expectSameSave("shift.tmd", firstSave, written(again));

    // Two records are needed so that first and last are different indices.
    if (records.size() >= 2) {
        // Acts on the original, possibly damaged file. With A,B,C the swap gives C,B,A and
        // deleting index 0 gives B,A: one record fewer, with the old first record last.
        if (!SwapShiftRecords(path, 0, records.size() - 1) || !DeleteShiftRecord(path, 0))
            Fuzz::fail("a damaged shift.tmd cannot be changed");
        QList<TShiftRecord> changed;
        (void)ReadShiftModules(path, changed);
        if (changed.size() != records.size() - 1 || changed.constLast() != records.constFirst())
            Fuzz::fail("swap and delete gave the wrong modules");
    }
    return 0;
}
