/*
 * Writes a worksheet as a stream of records straight into the given device. The constructor writes
 * the opening BOF record, each Write call adds one cell record, and Finish adds the closing EOF
 * record. Every record passes through writeRecord, which puts the type and the data length, low
 * byte first, before the data. The first failed device write sets a flag that silences every later
 * record, so Finish reports one failure for the whole sheet rather than the call that failed.
 */
#include "output/TXLSExport.h"

#include "data/Cp1252.h"

#include <QByteArray>
#include <QIODevice>
#include <QtEndian>

#include <bit>

namespace {

constexpr quint16 BofRecord = 0x0809;
constexpr quint16 LabelRecord = 0x0204;
constexpr quint16 NumberRecord = 0x0203;
constexpr quint16 RkRecord = 0x027E;
constexpr quint16 EofRecord = 0x000A;

// RK integers hold 30 bits with sign, so only -536870912 to 536870911 fit; Write sends anything
// else to a NUMBER record.
constexpr qint32 MinRkInteger = -(1 << 29);
constexpr qint32 MaxRkInteger = (1 << 29) - 1;

void append16(QByteArray &bytes, quint16 value)
{
    char buffer[2];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, 2);
}

void append32(QByteArray &bytes, quint32 value)
{
    char buffer[4];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, 4);
}

void append64(QByteArray &bytes, quint64 value)
{
    char buffer[8];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, 8);
}

// Row, column and the cell format index 0 that every cell record starts with.
QByteArray cellStart(quint16 col, quint16 row)
{
    QByteArray data;
    // The row comes before the column in the record, the reverse of the parameter order.
    append16(data, row);
    append16(data, col);
    append16(data, 0);
    return data;
}

} // namespace

TXLSExport::TXLSExport(QIODevice &device)
    : m_device(device)
{
    QByteArray data;
    append16(data, 0x0000); // version
    append16(data, 0x0010); // worksheet
    append16(data, 0x0001); // build
    append16(data, 0x0000); // year
    writeRecord(BofRecord, data);
}

void TXLSExport::Write(quint16 col, quint16 row, const QString &value)
{
    // left() cuts encoded bytes, which in this single-byte encoding are one per character, so the
    // length always fits the 16-bit field.
    const QByteArray text = Cp1252::encode(value).left(MaxTextLength);
    QByteArray data = cellStart(col, row);
    append16(data, quint16(text.size()));
    data.append(text);
    writeRecord(LabelRecord, data);
}

void TXLSExport::Write(quint16 col, quint16 row, qint32 value)
{
    if (value < MinRkInteger || value > MaxRkInteger) {
        Write(col, row, double(value));
        return;
    }
    // Example: 5 becomes 5 << 2 | 2 = 22, and -1 becomes 0xFFFFFFFE, since the shift keeps the
    // two's-complement sign in the top bits.
    QByteArray data = cellStart(col, row);
    // The integer in the upper 30 bits; bit 1 marks an integer, bit 0 clear: not divided by 100.
    append32(data, (quint32(value) << 2) | 2u);
    writeRecord(RkRecord, data);
}

void TXLSExport::Write(quint16 col, quint16 row, double value)
{
    QByteArray data = cellStart(col, row);
    // The double's IEEE bit pattern is stored unchanged, low byte first.
    append64(data, std::bit_cast<quint64>(value));
    writeRecord(NumberRecord, data);
}

Status TXLSExport::Finish()
{
    // The flag lets Finish be called more than once without writing a second EOF record.
    if (!m_finished) {
        writeRecord(EofRecord, QByteArray());
        m_finished = true;
    }
    if (m_failed)
        return Status::failure(QStringLiteral("Die Tabelle konnte nicht geschrieben werden!"));
    return Status::success();
}

void TXLSExport::writeRecord(quint16 type, const QByteArray &data)
{
    // No record is written after a failed one.
    if (m_failed)
        return;
    QByteArray record;
    record.reserve(4 + data.size());
    append16(record, type);
    append16(record, quint16(data.size()));
    record.append(data);
    // A short write counts as a failure too, not only a returned -1.
    if (m_device.write(record) != record.size())
        m_failed = true;
}
