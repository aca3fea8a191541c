/*
 * Keeps the ordered list of user names read from user.dat and checks whether a string may serve as
 * a user name. load reads the file through TextFile, skips blank lines, and moves later duplicates
 * and invalid names into a separate list. It also remembers the file's encoding so save writes the
 * names back the same way. UserNameProblem runs its checks in a fixed order and returns the first
 * reason found, and NewUserNameProblem adds one more check for names typed in.
 */
#include "data/UserList.h"

#include "data/Cp1252.h"
#include "data/FileIo.h"

#include <QFileInfo>
#include <QLocale>
#include <QSet>

#include <string>

namespace {

// The name folded as a comparison without case folds it: character by character.
QString FoldedName(const QString &name)
{
    // Each code point is folded on its own, one to one, so "ß" and "ss" stay different keys.
    std::u32string folded;
    for (const uint code : name.toUcs4())
        folded.push_back(QChar::toCaseFolded(char32_t(code)));
    return QString::fromUcs4(folded.data(), qsizetype(folded.size()));
}

} // namespace

QString UserList::pathIn(const QString &dataFolder)
{
    return dataFolder + QLatin1String(FileName);
}

Status UserList::load(const QString &path)
{
    // Results are built in locals and stored only at the end, so a read failure returns with the
    // members as they were.
    QStringList names;
    QStringList ignored;
    // Case-folded names seen so far: a long list is read in one pass.
    QSet<QString> seen;
    TextEncoding encoding = TextEncoding::Cp1252;
    if (QFileInfo::exists(path)) {
        TextDocument document;
        if (Status status = TextFile::read(path, document); !status)
            return status;
        encoding = document.encoding;
        // Example: the lines "Anna", "ANNA" and a blank one give names ["Anna"] and ignored
        // ["ANNA"], and the blank line is not recorded at all. The first spelling in the file
        // wins.
        for (const QString &line : std::as_const(document.lines)) {
            if (line.trimmed().isEmpty())
                continue;
            const QString folded = FoldedName(line);
            // Names are checked against the file's own encoding, so a list in another encoding may
            // keep characters that Cp1252 cannot hold.
            if (seen.contains(folded) || !UserNameProblem(line, encoding).isEmpty()) {
                ignored.append(line);
            } else {
                seen.insert(folded);
                names.append(line);
            }
        }
    }
    m_names = names;
    m_ignored = ignored;
    m_encoding = encoding;
    // Only the file name is kept, for the text of ignoredEntriesMessage.
    m_fileName = FileIo::fileNameOf(path);
    return Status::success();
}

Status UserList::save(const QString &path) const
{
    return TextFile::write(path, m_names, m_encoding);
}

qsizetype UserList::indexOf(const QString &name) const
{
    for (qsizetype i = 0; i < m_names.size(); ++i) {
        // This is a linear search with Qt's case-insensitive comparison and returns the first
        // matching index.
        if (m_names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString UserList::ignoredEntriesMessage() const
{
    if (m_ignored.isEmpty())
        return {};
    QString message = QStringLiteral("Die folgenden Einträge der Datei \"%1\" sind keine gültigen "
                                     "oder doppelte Benutzernamen und werden übergangen:")
                          .arg(m_fileName);
    // A damaged file can hold thousands of lines, and one line can be long.
    constexpr qsizetype listed = 10;
    constexpr qsizetype shownLength = 60;
    // At most ten entries are shown, each cut to 60 characters plus "…".
    for (const QString &entry : m_ignored.mid(0, listed)) {
        const QString shown
            = entry.size() > shownLength ? entry.left(shownLength) + QChar(0x2026) : entry;
        message += QLatin1String("\n\"") + shown + QLatin1Char('"');
    }
    // Example: 13 ignored entries give rest 3 and the line "… und 3 weitere Einträge.". With 10 or
    // fewer entries rest is 0 or less and no line is added. German formatting prints 1490 as
    // "1.490".
    const qsizetype rest = m_ignored.size() - listed;
    if (rest == 1)
        message += QStringLiteral("\n… und ein weiterer Eintrag.");
    else if (rest > 1)
        message += QStringLiteral("\n… und %1 weitere Einträge.")
                       .arg(QLocale(QLocale::German).toString(rest));
    return message;
}

namespace {

bool isReservedOnWindows(const QString &name)
{
    // Windows keeps these device names, also with an extension ("CON.txt").
    const QString base = name.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    static const QStringList fixed = { QStringLiteral("CON"), QStringLiteral("PRN"),
                                       QStringLiteral("AUX"), QStringLiteral("NUL") };
    if (fixed.contains(base))
        return true;
    // Only "COM1" to "COM9" and "LPT1" to "LPT9" match: "COM10" has five characters, "COM0" fails
    // the digit test, and "com3.log" reduces to "COM3".
    return base.size() == 4
        && (base.startsWith(QLatin1String("COM")) || base.startsWith(QLatin1String("LPT")))
        && base.at(3) >= u'1' && base.at(3) <= u'9';
}

QString unstorableCharacters(const QString &name, TextEncoding encoding)
{
    QString found;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar ch = name.at(i);
        // A valid surrogate pair is one character. Cp1252 cannot hold it, so both halves are
        // reported together, while other encodings accept it.
        if (ch.isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            if (encoding == TextEncoding::Cp1252)
                found += name.mid(i, 2);
            ++i;
        } else if (ch.isSurrogate()
                   || (encoding == TextEncoding::Cp1252 && Cp1252::encodeChar(ch) == '?')) {
            // A lone surrogate is always refused. A literal "?" never gets here because
            // UserNameProblem rejects it earlier, so an encodeChar result of '?' is taken as a
            // character with no Cp1252 byte.
            found += ch;
        }
    }
    return found;
}

} // namespace

QString UserNameProblem(const QString &name, TextEncoding encoding)
{
    // The checks run in this order and the first failing one is reported.
    if (name.trimmed().isEmpty())
        return QStringLiteral("Bitte geben Sie einen Namen ein.");
    for (const QChar ch : name) {
        if (ch.category() == QChar::Other_Control)
            return QStringLiteral("Der Name darf keine Steuerzeichen enthalten.");
    }
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    for (const QChar ch : name) {
        if (forbidden.contains(ch))
            return QStringLiteral("Der Name darf keines der Zeichen \\ / : * ? \" < > | "
                                  "enthalten.");
    }
    // front() and back() have a character to return because the blank test above refused empty
    // names.
    const QChar first = name.front();
    const QChar last = name.back();
    if (first == u'.' || last == u'.' || first.isSpace() || last.isSpace())
        return QStringLiteral("Der Name darf nicht mit einem Punkt oder Leerzeichen beginnen "
                              "oder enden.");
    if (isReservedOnWindows(name))
        return QStringLiteral("Der Name \"%1\" ist als Ordnername nicht zulässig.").arg(name);
    // 255 bytes is the usual limit of one name in a folder; UTF-8 is the longest form.
    if (name.toUtf8().size() > 255)
        return QStringLiteral("Der Name ist zu lang.");
    // Only names within 255 UTF-8 bytes get this far; 128 "ä" would take 256 bytes and be refused
    // above.
    if (const QString chars = unstorableCharacters(name, encoding); !chars.isEmpty())
        return QStringLiteral("Der Name enthält Zeichen, die nicht gespeichert werden können: "
                              "\"%1\".")
            .arg(chars);
    return {};
}

QString NewUserNameProblem(const QString &name, TextEncoding encoding)
{
    if (QString problem = UserNameProblem(name, encoding); !problem.isEmpty())
        return problem;
    // The byte-order-mark test applies only here; load uses UserNameProblem, so existing entries
    // are not refused for it.
    return TextFile::ByteOrderMarkPrefixProblem(name, QStringLiteral("Der Name"));
}
