/*
 * Converts a shift module between its four texts and the fixed 51-byte record, where each field is
 * a length byte followed by room for Windows-1252 bytes. toBytes writes the fields into a zeroed
 * record. fromBytes reads them back and clamps any length larger than its field.
 */
#include "data/TShiftRecord.h"

#include "data/Cp1252.h"

namespace {

struct Field
{
    qsizetype offset; // of the length byte
    qsizetype size;
};

// The offsets follow from the sizes: shift length at 0 with text at 1..20, working time at 21 with
// 22..38, break at 39 with 40..44, and hours at 45 with 46..50, ending at byte 51.
constexpr Field shiftField { 0, TShiftRecord::ShiftSize };
constexpr Field workTimeField { 21, TShiftRecord::WorkTimeSize };
constexpr Field breakField { 39, TShiftRecord::BreakSize };
constexpr Field hoursField { 45, TShiftRecord::HoursSize };

QByteArray storedBytes(const QString &text, qsizetype size)
{
    // Encoding comes before cutting, so the limit counts stored bytes rather than characters.
    return Cp1252::encode(text).left(size);
}

QString storedText(const QString &text, qsizetype size)
{
    return Cp1252::decode(storedBytes(text, size));
}

void putField(QByteArray &record, Field field, const QString &text)
{
    const QByteArray bytes = storedBytes(text, field.size);
    record[field.offset] = char(bytes.size());
    // The call replaces as many bytes as it inserts, so the record keeps its 51 bytes.
    record.replace(field.offset + 1, bytes.size(), bytes);
}

QString takeField(QByteArrayView record, Field field, bool &clamped)
{
    // A length byte can hold up to 255, more than any field; clamping keeps the slice inside the
    // field and the record.
    qsizetype length = static_cast<unsigned char>(record[field.offset]);
    if (length > field.size) {
        length = field.size;
        clamped = true;
    }
    return Cp1252::decode(record.sliced(field.offset + 1, length).toByteArray());
}

} // namespace

TShiftRecord TShiftRecord::fromTexts(const QString &shift, const QString &workTime,
                                     const QString &breakTime, const QString &hours)
{
    return { storedText(shift, ShiftSize), storedText(workTime, WorkTimeSize),
             storedText(breakTime, BreakSize), storedText(hours, HoursSize) };
}

QByteArray TShiftRecord::toBytes() const
{
    QByteArray record(Size, '\0');
    putField(record, shiftField, Shift);
    putField(record, workTimeField, WorkTime);
    putField(record, breakField, BreakTime);
    putField(record, hoursField, Hours);
    return record;
}

TShiftRecord TShiftRecord::fromBytes(QByteArrayView bytes, bool *clamped)
{
    if (bytes.size() < Size) {
        QByteArray padded = bytes.toByteArray();
        padded.resize(Size, '\0');
        // The padded copy has 51 bytes, so this recursion runs only once.
        return fromBytes(padded, clamped);
    }
    // cut collects the result over all four fields and stays false when none was clamped.
    bool cut = false;
    TShiftRecord record { takeField(bytes, shiftField, cut), takeField(bytes, workTimeField, cut),
                          takeField(bytes, breakField, cut), takeField(bytes, hoursField, cut) };
    if (clamped)
        *clamped = cut;
    return record;
}
