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

Status read(const QString &path, TextDocument &document);
Status write(const QString &path, const QStringList &lines,
             TextEncoding encoding = TextEncoding::Cp1252);
Status write(QIODevice &device, const QStringList &lines,
             TextEncoding encoding = TextEncoding::Cp1252);

} // namespace TextFile
