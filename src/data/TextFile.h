#pragma once

#include "data/Status.h"

#include <QByteArray>
#include <QStringList>

class QIODevice;

// How a text file was stored. Files are read as Windows-1252 unless a byte-order mark says
// otherwise, and written back the way they were read.
enum class TextEncoding { Cp1252, Utf8Bom, Utf16LeBom, Utf16BeBom };

// The lines of a text file (without their line ends) and the encoding they came in.
struct TextDocument
{
    QStringList lines;
    TextEncoding encoding = TextEncoding::Cp1252;
};

namespace TextFile {

// Lines end at CR LF, CR or LF; a line end at the very end does not start another line.
TextDocument parse(const QByteArray &bytes);
// Every line, the last one included, is ended by CR LF.
QByteArray serialize(const QStringList &lines, TextEncoding encoding = TextEncoding::Cp1252);

// True when the text begins with characters whose Windows-1252 bytes form a byte-order mark
// ("ï»¿", "ÿþ" or "þÿ"): as the first entry of a file without a mark they would be read back
// as one, and the whole file in another encoding.
bool StartsLikeByteOrderMark(const QString &text);
// Empty unless the text StartsLikeByteOrderMark; then the German reason for refusing it as an
// entry, e.g. "Der Name darf nicht mit ... beginnen." for the subject "Der Name".
QString ByteOrderMarkPrefixProblem(const QString &text, const QString &subject);

Status read(const QString &path, TextDocument &document);
// A Windows-1252 file whose first line StartsLikeByteOrderMark would not read back as written:
// such a write is refused and the file left as it was.
Status write(const QString &path, const QStringList &lines,
             TextEncoding encoding = TextEncoding::Cp1252);
Status write(QIODevice &device, const QStringList &lines,
             TextEncoding encoding = TextEncoding::Cp1252);

} // namespace TextFile
