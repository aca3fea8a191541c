#pragma once

#include "data/Status.h"
#include "data/TColor.h"
#include "data/TextFile.h"

#include <QString>
#include <QStringList>

#include <optional>

// A Windows-style ini file held as its lines, so that a write changes only the one key and every
// other line (comments, blank lines, other sections, lines of no known form) is saved as read.
//
// - "[name]" opens a section (blanks around the brackets and the name are ignored); a line
//   "key=value" holds a key, split at the first "="; blanks around key and value are ignored.
//   Lines starting with ";" or "#" are comments. Lines before the first section belong to none.
// - Section and key names match without regard to case. A section that appears twice is read
//   as one: the first line of a key counts, and a write replaces that line.
// - A value is read up to its first 2047 characters.
// - A new key goes after the last non-blank line of its section, a new section at the end of
//   the file. Line breaks in a written value become blanks so a value stays on its line.
// - The file is read as TextFile reads it (Windows-1252 or the encoding of its byte-order
//   mark) and saved atomically in the same encoding; a new file is Windows-1252.
class IniFile
{
public:
    static constexpr int MaxValueLength = 2047;

    IniFile() = default;

    // A missing file is an empty ini file; a file that exists but cannot be read is a failure
    // (and leaves this object empty, with the path set).
    Status load(const QString &path);
    Status save() const;

    const QString &path() const { return m_path; }
    const QStringList &lines() const { return m_lines; }
    TextEncoding encoding() const { return m_encoding; }

    // The value of a key, or nothing when the section or key is missing.
    std::optional<QString> value(const QString &section, const QString &key) const;

    QString readString(const QString &section, const QString &key,
                       const QString &defaultValue) const;
    // Decimal, "$" hex or "0x" hex; anything else gives the default.
    int readInteger(const QString &section, const QString &key, int defaultValue) const;
    // An integer, true when not 0; anything else gives the default.
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;
    // A colour name or an integer; anything else gives the default.
    TColor readColor(const QString &section, const QString &key, TColor defaultValue) const;

    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, int value);
    void writeBool(const QString &section, const QString &key, bool value);
    void writeColor(const QString &section, const QString &key, TColor value);
    // Removes every line of the key in the section; nothing when it is missing.
    void deleteKey(const QString &section, const QString &key);

private:
    struct KeyLine
    {
        qsizetype index = -1;
        QString key;
        QString value;
    };

    std::optional<KeyLine> findKey(const QString &section, const QString &key) const;

    QString m_path;
    QStringList m_lines;
    TextEncoding m_encoding = TextEncoding::Cp1252;
};
