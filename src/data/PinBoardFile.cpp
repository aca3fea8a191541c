/*
 * Reads and writes the pinboard notes file as raw lines, and converts single lines to and from the
 * colour#text form. load keeps the lines and their encoding. When the file exists but is too large
 * or unreadable, load records the path, and save then refuses that same path, compared as absolute
 * paths. ParsePinNote and PinNoteLine work on one line each, while save only flattens line breaks.
 */
#include "data/PinBoardFile.h"

#include "data/ColorText.h"
#include "data/FileIo.h"
#include "data/VarUnit.h"

#include <QFileInfo>

QString PinNoteText(const QString &text)
{
    QString result = text;
    // CR goes before LF is replaced, so "a\r\nb" becomes "a b" with one blank.
    result.remove(QLatin1Char('\r'));
    result.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return result;
}

namespace {

bool isBlankOrControl(QChar ch)
{
    // Covers every code point up to 0x20, blank and NUL included, plus other control characters
    // such as DEL.
    return ch.unicode() <= 0x20 || ch.category() == QChar::Other_Control;
}

QString trimmedLine(const QString &line)
{
    qsizetype begin = 0;
    qsizetype end = line.size();
    while (begin < end && isBlankOrControl(line.at(begin)))
        ++begin;
    while (end > begin && isBlankOrControl(line.at(end - 1)))
        --end;
    return line.mid(begin, end - begin);
}

} // namespace

std::optional<PinNote> ParsePinNote(const QString &line)
{
    const QString trimmed = trimmedLine(line);
    if (trimmed.isEmpty())
        return std::nullopt;
    PinNote note;
    note.text = trimmed;
    // The first "#" splits colour and text, so "#" may appear freely in the text after it.
    const qsizetype separator = trimmed.indexOf(QLatin1Char('#'));
    if (separator < 0)
        return note;
    // The colour part is not trimmed again, so blanks before "#" reach StringToColor as they are.
    // When no colour is read, the text stays the whole line, "#" included.
    if (const std::optional<TColor> color = StringToColor(trimmed.left(separator))) {
        note.color = *color;
        note.colorRead = true;
        note.text = trimmed.mid(separator + 1);
    }
    return note;
}

QString PinNoteLine(TColor color, const QString &text)
{
    return ColorToString(color) + QLatin1Char('#') + PinNoteText(text);
}

QString PinBoardFile::pathIn(const QString &userDataFolder)
{
    return userDataFolder + QLatin1String(FileName);
}

Status PinBoardFile::load(const QString &path)
{
    lines.clear();
    m_encoding = TextEncoding::Cp1252;
    // Cleared on every load, so a later successful load allows saving again.
    m_unreadablePath.clear();
    if (!QFileInfo::exists(path))
        return Status::success();
    // The size is checked before any byte is read.
    if (QFileInfo(path).size() > MaxFileSize) {
        m_unreadablePath = path;
        return Status::failure(
            QStringLiteral("Die Datei \"%1\" ist zu groß und wurde nicht geladen.")
                .arg(FileIo::fileNameOf(path)));
    }
    TextDocument document;
    if (Status status = TextFile::read(path, document); !status) {
        m_unreadablePath = path;
        return status;
    }
    lines = document.lines;
    m_encoding = document.encoding;
    return Status::success();
}

Status PinBoardFile::save(const QString &path) const
{
    // Absolute paths are compared, so a relative and an absolute name of the blocked file are both
    // refused; any other path is written.
    if (!m_unreadablePath.isEmpty()
        && QFileInfo(path).absoluteFilePath() == QFileInfo(m_unreadablePath).absoluteFilePath())
        return Status::failure(QStringLiteral("Die Notizen wurden nicht gespeichert, weil die "
                                              "Datei \"%1\" nicht gelesen werden konnte.")
                                   .arg(FileIo::fileNameOf(path)));
    QStringList oneLineEach;
    oneLineEach.reserve(lines.size());
    for (const QString &line : lines)
        oneLineEach.append(PinNoteText(line));
    // Written in the encoding the file was read in, or Windows-1252 for a new file.
    return TextFile::write(path, oneLineEach, m_encoding);
}

Status LoadPinBoard(PinBoardFile &board)
{
    return board.load(PinBoardFile::pathIn(VarUnit::UserDataFolder));
}

Status SavePinBoard(const PinBoardFile &board)
{
    return board.save(PinBoardFile::pathIn(VarUnit::UserDataFolder));
}
