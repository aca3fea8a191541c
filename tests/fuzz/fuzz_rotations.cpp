// The section of shift rotations in user.ini: any file gives rotations that write and read back
// as the same rotations and the same bytes.
#include "FuzzSupport.h"
#include "data/ShiftRotation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = Fuzz::writeInput(QStringLiteral("user.ini"), data, size);
    QList<TShiftRotation> rotations;
    (void)ReadShiftRotations(rotations, path);
    for (const TShiftRotation &rotation : rotations) {
        if (rotation.Name.isEmpty() || rotation.Entries.size() > MaxRotationEntries)
            Fuzz::fail("a rotation without a name or with too many entries was read");
    }
    // A file that cannot be read is left alone, and so is one whose first line would read
    // back as a byte-order mark.
    if (!WriteShiftRotations(rotations, path))
        return 0;
    const QByteArray firstSave = Fuzz::bytesOf(path);

    QList<TShiftRotation> again;
    (void)ReadShiftRotations(again, path);
    if (!WriteShiftRotations(again, path))
        Fuzz::fail("written rotations cannot be written again");
    Fuzz::expectSameSave("user.ini", firstSave, Fuzz::bytesOf(path));
    return 0;
}
