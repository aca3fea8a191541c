#pragma once

#include "data/Status.h"

#include <QString>
#include <QtGlobal>

class QByteArray;
class QIODevice;

// A bare worksheet as spreadsheet programs open it from an .xls file: BIFF5 records (type,
// length, data; little-endian) from BOF to EOF, with no container and no workbook records.
class TXLSExport
{
public:
    // Spreadsheet programs read no more characters from a text cell of this record form.
    static constexpr int MaxTextLength = 255;

    // Writes the BOF record.
    explicit TXLSExport(QIODevice &device);
    TXLSExport(const TXLSExport &) = delete;
    TXLSExport &operator=(const TXLSExport &) = delete;

    // A text cell (LABEL) in Windows-1252; other characters become "?", and a text longer than
    // MaxTextLength is cut.
    void Write(quint16 col, quint16 row, const QString &value);
    // An integer cell (RK). A value beyond the record's 30 bits is written as a NUMBER.
    void Write(quint16 col, quint16 row, qint32 value);
    // A floating-point cell (NUMBER).
    void Write(quint16 col, quint16 row, double value);

    // Writes the EOF record; fails when any record could not be written.
    Status Finish();

private:
    void writeRecord(quint16 type, const QByteArray &data);

    QIODevice &m_device;
    bool m_failed = false;
    bool m_finished = false;
};
