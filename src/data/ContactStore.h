#pragma once

#include "data/Status.h"

#include <QByteArray>
#include <QString>

#include <array>

// One contact: name, first name, function and ten data fields, each a Windows-1252 text of
// at most 60 characters. On disk every text is a length byte and 60 character bytes.
class TContactRecord
{
public:
    enum Field { Name = 0, FirstName = 1, Function = 2, FirstDataField = 3 };
    static constexpr int FieldCount = 13;
    static constexpr int DataFieldCount = 10;
    static constexpr int MaxTextLength = 60;
    static constexpr int FieldSize = 1 + MaxTextLength;
    static constexpr int Size = FieldCount * FieldSize;

    const QString &field(int index) const { return m_fields.at(std::size_t(index)); }
    // Stores the text as the file will hold it: in Windows-1252 ("?" for what it cannot
    // hold) and cut to its first 60 characters.
    void setField(int index, const QString &text);

    const QString &name() const { return field(Name); }
    const QString &firstName() const { return field(FirstName); }
    const QString &function() const { return field(Function); }
    // k from 1 to 10, as the field captions count.
    const QString &dataField(int k) const { return field(FirstDataField + k - 1); }
    void setDataField(int k, const QString &text) { setField(FirstDataField + k - 1, text); }

    // A blank name (empty or only blanks) ends the contacts of a file.
    bool hasBlankName() const;
    bool isEmpty() const;

    // Unused bytes after each text are written as zero bytes.
    QByteArray toBytes() const;
    // Reads Size bytes. A length above 60 reads 60 characters; lengthsCut counts such fields.
    static TContactRecord fromBytes(const char *bytes, int &lengthsCut);

    // The form in which a text is stored.
    static QString storedText(const QString &text);
    static bool isBlank(const QString &text);

private:
    std::array<QString, FieldCount> m_fields;
};

// The contact table of one user as contacts.dat keeps it: 50 records, the contacts first and
// without gaps, every later record empty.
class ContactStore
{
public:
    static constexpr int Capacity = 50;
    static constexpr int FileSize = Capacity * TContactRecord::Size;
    static constexpr const char *FileName = "contacts.dat";
    // The contacts file in a user data folder that ends with "/".
    static QString pathIn(const QString &userDataFolder);

    // Reads the records up to and including the first one with a blank name; bytes after the
    // 50th record are ignored. A missing file gives an empty table. A file that ends before
    // that record is refused and the table is left as it was. Fields with a length above 60
    // are read as their first 60 characters; warning then tells the user.
    Status load(const QString &path, QString *warning = nullptr);
    // Writes all 50 records, replacing the file only when every byte was written.
    Status save(const QString &path) const;
    // Same as load, on the bytes of a file named fileName.
    Status fromBytes(const QByteArray &bytes, const QString &fileName, QString *warning = nullptr);
    QByteArray toBytes() const;

    void clear();

    // The number of contacts: the records before the first one with a blank name.
    int count() const;
    bool isFull() const { return count() >= Capacity; }
    // Any of the 50 records.
    const TContactRecord &record(int index) const { return m_records.at(std::size_t(index)); }

    // Puts a new contact into the first free record; its data fields are empty.
    Status add(const QString &name, const QString &firstName, const QString &function);
    Status edit(int index, const QString &name, const QString &firstName, const QString &function);
    // k from 1 to 10. False when index is no contact.
    bool setDataField(int index, int k, const QString &text);
    // The later records move up one place, the last record becomes empty.
    bool remove(int index);
    // Swap a contact with its neighbour, all 13 fields.
    bool moveUp(int index);
    bool moveDown(int index);
    // The first contact whose name begins with text, without regard to case; -1 for none or
    // for an empty text.
    int findByNameStart(const QString &text) const;

private:
    static Status checkName(const QString &name);

    std::array<TContactRecord, Capacity> m_records;
};
