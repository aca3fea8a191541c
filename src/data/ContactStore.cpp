/*
 * Holds one user's contact table as 50 fixed-size records and converts it to and from the contacts
 * file. Each TContactRecord keeps its 13 texts in stored form, because setField runs every text
 * through storedText and fromBytes cuts over-long lengths. As a result toBytes can write each
 * field as a length byte and at most 60 bytes. ContactStore keeps the contacts packed at the
 * front, and the first blank-named record marks their end. count, add, remove, the moves and load
 * all rely on that.
 */
#include "data/ContactStore.h"

#include "data/Cp1252.h"
#include "data/FileIo.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <utility>

void TContactRecord::setField(int index, const QString &text)
{
    // Throws std::out_of_range for an index outside 0..12, as std::array::at does.
    m_fields.at(std::size_t(index)) = storedText(text);
}

// A 70-character name keeps its first 60 characters, and a character the code page lacks comes
// back as "?".
QString TContactRecord::storedText(const QString &text)
{
    // Cut after the conversion, so that a character outside the code page counts once.
    return Cp1252::decode(Cp1252::encode(text).left(MaxTextLength));
}

bool TContactRecord::isBlank(const QString &text)
{
    // Every character at or below the space counts as blank, and an empty text counts as blank
    // too.
    return std::all_of(text.cbegin(), text.cend(), [](QChar ch) { return ch.unicode() <= 0x20; });
}

bool TContactRecord::hasBlankName() const
{
    return isBlank(name());
}

bool TContactRecord::isEmpty() const
{
    return std::all_of(m_fields.cbegin(), m_fields.cend(),
                       [](const QString &text) { return text.isEmpty(); });
}

QByteArray TContactRecord::toBytes() const
{
    // Zero-filled, so the unused bytes of each field stay zero, and so does the length byte of an
    // empty field.
    QByteArray bytes(Size, '\0');
    for (int i = 0; i < FieldCount; ++i) {
        const QByteArray text = Cp1252::encode(m_fields.at(std::size_t(i))).left(MaxTextLength);
        // Field i starts at i * 61: the name at 0, the first name at 61, the function at 122.
        const qsizetype offset = qsizetype(i) * FieldSize;
        bytes[offset] = char(text.size());
        std::copy(text.cbegin(), text.cend(), bytes.begin() + offset + 1);
    }
    return bytes;
}

TContactRecord TContactRecord::fromBytes(const char *bytes, int &lengthsCut)
{
    TContactRecord record;
    for (int i = 0; i < FieldCount; ++i) {
        const char *field = bytes + qsizetype(i) * FieldSize;
        // The length byte reads as 0..255; a length from 61 up would reach into the next field, so
        // it is cut to 60.
        int length = static_cast<unsigned char>(field[0]);
        if (length > MaxTextLength) {
            length = MaxTextLength;
            ++lengthsCut;
        }
        record.m_fields.at(std::size_t(i)) = Cp1252::decode(QByteArray(field + 1, length));
    }
    return record;
}

QString ContactStore::pathIn(const QString &userDataFolder)
{
    return userDataFolder + QLatin1String(FileName);
}

Status ContactStore::load(const QString &path, QString *warning)
{
    if (warning)
        warning->clear();
    const QFileInfo info(path);
    // A first start with no file yet looks like an empty book.
    if (!info.exists()) {
        clear();
        return Status::success();
    }
    QFile file(path);
    // A folder at the path, or a file that will not open, is a read failure, and the table is
    // kept.
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return Status::failure(FileIo::readFailedMessage(path));
    // What follows the 50th record is no part of the book.
    const QByteArray bytes = file.read(FileSize);
    if (file.error() != QFileDevice::NoError)
        return Status::failure(FileIo::readFailedMessage(path));
    return fromBytes(bytes, FileIo::fileNameOf(path), warning);
}

Status ContactStore::fromBytes(const QByteArray &bytes, const QString &fileName, QString *warning)
{
    // The records are built here and assigned only at the end, so a refused file leaves m_records
    // untouched; the records after the ending one stay default-empty.
    std::array<TContactRecord, Capacity> records;
    int lengthsCut = 0;
    bool ended = false;
    // The blank-named record is read as well, so a file with two contacts needs three records,
    // 2379 bytes.
    for (int i = 0; i < Capacity && !ended; ++i) {
        const qsizetype offset = qsizetype(i) * TContactRecord::Size;
        if (bytes.size() - offset < TContactRecord::Size)
            return Status::failure(
                QStringLiteral("Die Datei \"%1\" ist unvollständig und konnte nicht gelesen "
                               "werden!")
                    .arg(fileName));
        records.at(std::size_t(i))
            = TContactRecord::fromBytes(bytes.constData() + offset, lengthsCut);
        ended = records.at(std::size_t(i)).hasBlankName();
    }
    m_records = std::move(records);
    if (warning) {
        if (lengthsCut > 0)
            *warning = QStringLiteral("Die Datei \"%1\" enthält Felder mit einer ungültigen "
                                      "Länge. Sie wurden auf ihre ersten %2 Zeichen gekürzt.")
                           .arg(fileName)
                           .arg(TContactRecord::MaxTextLength);
        else
            warning->clear();
    }
    return Status::success();
}

QByteArray ContactStore::toBytes() const
{
    QByteArray bytes;
    // Always 50 records of 793 bytes each, 39650 bytes in all, the empty records included.
    bytes.reserve(FileSize);
    for (const TContactRecord &record : m_records)
        bytes += record.toBytes();
    return bytes;
}

Status ContactStore::save(const QString &path) const
{
    return FileIo::writeAll(path, toBytes());
}

void ContactStore::clear()
{
    m_records.fill(TContactRecord());
}

int ContactStore::count() const
{
    // A blank-named record ends the count even when later records hold data.
    for (int i = 0; i < Capacity; ++i) {
        if (m_records.at(std::size_t(i)).hasBlankName())
            return i;
    }
    return Capacity;
}

// Judges the name in its stored form, so 60 blanks followed by a name are cut to the blanks alone
// and refused.
Status ContactStore::checkName(const QString &name)
{
    // A blank name would end the book at the next load and hide every later contact.
    if (TContactRecord::isBlank(TContactRecord::storedText(name)))
        return Status::failure(QStringLiteral("Bitte geben Sie einen Namen ein."));
    return Status::success();
}

Status ContactStore::add(const QString &name, const QString &firstName, const QString &function)
{
    // The first free record is the one at count(); when the table is full, nothing changes.
    const int index = count();
    if (index >= Capacity)
        return Status::failure(
            QStringLiteral("Es können höchstens %1 Kontakte gespeichert werden.").arg(Capacity));
    if (Status status = checkName(name); !status)
        return status;
    // A fresh record, so any data fields left in a blank-named record read from the file are
    // dropped.
    TContactRecord record;
    record.setField(TContactRecord::Name, name);
    record.setField(TContactRecord::FirstName, firstName);
    record.setField(TContactRecord::Function, function);
    m_records.at(std::size_t(index)) = std::move(record);
    return Status::success();
}

Status ContactStore::edit(int index, const QString &name, const QString &firstName,
                          const QString &function)
{
    // Only contacts can be edited, and their data fields keep their texts.
    if (index < 0 || index >= count())
        return Status::failure(QStringLiteral("Kein Kontakt ausgewählt"));
    if (Status status = checkName(name); !status)
        return status;
    TContactRecord &record = m_records.at(std::size_t(index));
    record.setField(TContactRecord::Name, name);
    record.setField(TContactRecord::FirstName, firstName);
    record.setField(TContactRecord::Function, function);
    return Status::success();
}

bool ContactStore::setDataField(int index, int k, const QString &text)
{
    if (index < 0 || index >= count() || k < 1 || k > TContactRecord::DataFieldCount)
        return false;
    m_records.at(std::size_t(index)).setDataField(k, text);
    return true;
}

bool ContactStore::remove(int index)
{
    if (index < 0 || index >= count())
        return false;
    // Every later record, blank ones included, moves one place forward; removing contact 0 moves
    // records 1 to 49 into 0 to 48.
    std::move(m_records.begin() + index + 1, m_records.end(), m_records.begin() + index);
    m_records.back() = TContactRecord();
    return true;
}

bool ContactStore::moveUp(int index)
{
    // The first contact has no upper neighbour, and records past count() are not contacts.
    if (index <= 0 || index >= count())
        return false;
    std::swap(m_records.at(std::size_t(index)), m_records.at(std::size_t(index - 1)));
    return true;
}

bool ContactStore::moveDown(int index)
{
    // The last contact, count() - 1, has no lower neighbour, and an empty table refuses every
    // index.
    if (index < 0 || index >= count() - 1)
        return false;
    std::swap(m_records.at(std::size_t(index)), m_records.at(std::size_t(index + 1)));
    return true;
}

int ContactStore::findByNameStart(const QString &text) const
{
    // Without this check, every name would match the empty prefix.
    if (text.isEmpty())
        return -1;
    const int contacts = count();
    // Only contacts are searched, never the empty records behind them.
    for (int i = 0; i < contacts; ++i) {
        if (m_records.at(std::size_t(i)).name().startsWith(text, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}
