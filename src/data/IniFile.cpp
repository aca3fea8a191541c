/*
 * Reads and edits an ini file kept as its list of lines. load fills the lines and keeps the
 * encoding. Every read goes through findKey, which walks the lines from the top and notes whether
 * the latest header matches the section. A write either rewrites the line findKey found or inserts
 * a new one. save writes the lines back to the path last given to load, so load has to come first
 * for the path to be set.
 */
#include "data/IniFile.h"

#include "data/ColorText.h"

#include <QFileInfo>

namespace {

// The name between "[" and the first "]" of the trimmed line, itself trimmed. Text after "]" is
// ignored, so "[Farben] ; x" gives "Farben". A line without "]" is no header, and "[]" is a header
// with an empty name.
std::optional<QString> sectionOf(const QString &line)
{
    const QStringView text = QStringView(line).trimmed();
    if (!text.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = text.indexOf(u']');
    if (close < 0)
        return std::nullopt;
    // For "[ab]", close is 3, and sliced(1, 2) gives "ab".
    return text.sliced(1, close - 1).trimmed().toString();
}

// Expects text that is already trimmed, so a comment may be indented.
bool isComment(QStringView trimmed)
{
    return trimmed.startsWith(u';') || trimmed.startsWith(u'#');
}

// The key and value of a line, or nothing when the line holds no key.
std::optional<std::pair<QString, QString>> keyOf(const QString &line)
{
    const QStringView text = QStringView(line).trimmed();
    if (text.isEmpty() || isComment(text) || text.startsWith(u'['))
        return std::nullopt;
    const qsizetype equals = text.indexOf(u'=');
    // Rejects a line with no "=" and a line starting with "=", so "=x" is skipped rather than read
    // as an empty key.
    if (equals <= 0)
        return std::nullopt;
    const QStringView key = text.first(equals).trimmed();
    if (key.isEmpty())
        return std::nullopt;
    // The value may be empty: "a=" gives ("a", "").
    return std::make_pair(key.toString(), text.sliced(equals + 1).trimmed().toString());
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// CR and LF are replaced one by one, so "a\r\nb" becomes "a  b" with two blanks.
QString singleLine(QString value)
{
    value.replace(u'\r', u' ');
    value.replace(u'\n', u' ');
    return value;
}

} // namespace

Status IniFile::load(const QString &path)
{
    // State is reset before the existence check, so a missing file leaves no lines and
    // Windows-1252, and the next save creates the file.
    m_path = path;
    m_lines.clear();
    m_encoding = TextEncoding::Cp1252;
    if (!QFileInfo::exists(path))
        return Status::success();
    TextDocument document;
    if (Status status = TextFile::read(path, document); !status)
        return status;
    m_lines = std::move(document.lines);
    m_encoding = document.encoding;
    return Status::success();
}

Status IniFile::save() const
{
    return TextFile::write(m_path, m_lines, m_encoding);
}

std::optional<IniFile::KeyLine> IniFile::findKey(const QString &section, const QString &key) const
{
    bool inSection = false;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const QString &line = m_lines.at(i);
        if (const std::optional<QString> name = sectionOf(line)) {
            // Every header sets inSection again. A key under a later, different header is
            // therefore not found, but a repeated copy of the section is searched again.
            inSection = sameName(*name, section);
            continue;
        }
        if (!inSection)
            continue;
        if (auto entry = keyOf(line); entry && sameName(entry->first, key))
            return KeyLine { i, std::move(entry->first), std::move(entry->second) };
    }
    return std::nullopt;
}

std::optional<QString> IniFile::value(const QString &section, const QString &key) const
{
    std::optional<KeyLine> found = findKey(section, key);
    if (!found)
        return std::nullopt;
    // A longer value is cut, so every read method sees at most the first MaxValueLength
    // characters.
    found->value.truncate(MaxValueLength);
    return found->value;
}

QString IniFile::readString(const QString &section, const QString &key,
                            const QString &defaultValue) const
{
    return value(section, key).value_or(defaultValue);
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    const std::optional<QString> text = value(section, key);
    if (!text)
        return defaultValue;
    return StringToInteger(*text).value_or(defaultValue);
}

bool IniFile::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    const std::optional<QString> text = value(section, key);
    if (!text)
        return defaultValue;
    const std::optional<int> number = StringToInteger(*text);
    if (!number)
        return defaultValue;
    // "2" gives true; text that is no integer, such as "ja", gives the default.
    return *number != 0;
}

TColor IniFile::readColor(const QString &section, const QString &key, TColor defaultValue) const
{
    const std::optional<QString> text = value(section, key);
    if (!text)
        return defaultValue;
    return StringToColor(*text).value_or(defaultValue);
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    const QString text = singleLine(value);
    if (const std::optional<KeyLine> found = findKey(section, key)) {
        // The line is rebuilt as key=value, so blanks around "=" in the old line are dropped.
        m_lines[found->index] = found->key % u'=' % text;
        return;
    }
    const QString line = key % u'=' % text;
    // The first matching header wins, so a new key goes into the first copy of a repeated section.
    qsizetype header = -1;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (const std::optional<QString> name = sectionOf(m_lines.at(i));
            name && sameName(*name, section)) {
            header = i;
            break;
        }
    }
    if (header < 0) {
        m_lines.append(u'[' % section % u']');
        m_lines.append(line);
        return;
    }
    // Only non-blank lines move the insert point, comments included. With "[A]", "a=1", "", "[B]",
    // last is 1 and the key goes in before the blank line that separates the sections.
    qsizetype last = header;
    for (qsizetype i = header + 1; i < m_lines.size(); ++i) {
        const QString &current = m_lines.at(i);
        if (sectionOf(current))
            break;
        if (!current.trimmed().isEmpty())
            last = i;
    }
    m_lines.insert(last + 1, line);
}

void IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::writeColor(const QString &section, const QString &key, TColor value)
{
    writeString(section, key, ColorToString(value));
}

void IniFile::deleteKey(const QString &section, const QString &key)
{
    // findKey returns only the first match, and each removal shifts later lines, so the search
    // starts again from the top until no copy is left in any copy of the section.
    while (const std::optional<KeyLine> found = findKey(section, key))
        m_lines.removeAt(found->index);
}
