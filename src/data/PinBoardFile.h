#pragma once

#include "data/Status.h"
#include "data/TColor.h"
#include "data/TextFile.h"

#include <QString>
#include <QStringList>

#include <optional>

// One note as a line of pinboard.dat shows it.
struct PinNote
{
    TColor color = PinNote::FallbackColor;
    QString text;
    // False when the line had no readable colour and shows in FallbackColor.
    bool colorRead = false;

    // clWhite: the colour of a line without "#" and of one whose colour cannot be read.
    static constexpr TColor FallbackColor = 0x00FFFFFF;
};

// The note text on one line: line feeds become blanks, carriage returns go.
QString PinNoteText(const QString &text);

// The note of a line: colour, "#" (the first of the line), text. The line is trimmed of blanks
// and control characters first; an empty line gives no note but keeps its place. A line
// without "#", or whose colour cannot be read, is a white note of the whole trimmed line, so
// nothing written in it is hidden.
std::optional<PinNote> ParsePinNote(const QString &line);

// The line of a note in the written colour form.
QString PinNoteLine(TColor color, const QString &text);

// The note lines of one user, exactly as in pinboard.dat, and the encoding they came in.
class PinBoardFile
{
public:
    static constexpr const char *FileName = "pinboard.dat";
    // Room for thousands of notes of 200 characters; a larger file is no notes file and would
    // stall the board.
    static constexpr qint64 MaxFileSize = 1024 * 1024;
    // The notes file in a user data folder that ends with "/".
    static QString pathIn(const QString &userDataFolder);

    // A missing file gives no lines. When an existing file cannot be read, or is larger than
    // MaxFileSize, the board is empty and refuses to save, so the notes in that file are not
    // overwritten.
    Status load(const QString &path);
    // Line breaks inside a line would shift every later note, so they are stored as blanks.
    Status save(const QString &path) const;

    QStringList lines;
    TextEncoding encoding() const { return m_encoding; }

private:
    TextEncoding m_encoding = TextEncoding::Cp1252;
    QString m_unreadablePath;
};

// The same for the signed-in user (VarUnit::UserDataFolder).
Status LoadPinBoard(PinBoardFile &board);
Status SavePinBoard(const PinBoardFile &board);
