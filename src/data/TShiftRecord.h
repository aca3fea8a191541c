#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// One shift module as shift.tmd stores it: four length-prefixed Windows-1252 texts in 51
// bytes (shift name 20, working time 17, break 5, hours 5, each after its length byte).
struct TShiftRecord
{
    static constexpr qsizetype Size = 51;
    static constexpr qsizetype ShiftSize = 20;
    static constexpr qsizetype WorkTimeSize = 17;
    static constexpr qsizetype BreakSize = 5;
    static constexpr qsizetype HoursSize = 5;

    QString Shift; // "Schicht"
    QString WorkTime; // "Dienstzeit", "06:00 - 14:00 Uhr"
    QString BreakTime; // "Pausen", "00:30" or "  :  "
    QString Hours; // "Stunden", "7,50" or "  ,  "

    // The texts as a record holds them: converted to Windows-1252 ("?" for what it cannot
    // hold) and cut to the field sizes.
    static TShiftRecord fromTexts(const QString &shift, const QString &workTime,
                                  const QString &breakTime, const QString &hours);

    // The 51 bytes of the record; the bytes after each text are zero.
    QByteArray toBytes() const;

    // Reads a record from the first 51 bytes of the view (missing bytes count as zero). A
    // length byte above its field's size is cut to the size, and *clamped is set.
    static TShiftRecord fromBytes(QByteArrayView bytes, bool *clamped = nullptr);

    bool operator==(const TShiftRecord &other) const = default;
};
