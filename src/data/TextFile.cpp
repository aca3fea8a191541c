/*
 * Turns the bytes of a text file into lines plus the encoding they came in, and back again. parse
 * picks the encoding from a leading byte-order mark, else Windows-1252, and splits the lines at
 * any line end. serialize ends each line with CR LF and puts the matching mark in front. write
 * refuses Windows-1252 content whose first line would look like a mark when read again, so a
 * written file reads back as the same lines and encoding.
 */
#include "data/TextFile.h"

#include "data/Cp1252.h"
#include "data/FileIo.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace TextFile {

namespace {

const QByteArray utf8Bom("\xEF\xBB\xBF", 3);
const QByteArray utf16LeBom("\xFF\xFE", 2);
const QByteArray utf16BeBom("\xFE\xFF", 2);

// The file's own mark is cut off before; a U+FEFF after it belongs to the text.
QString decodeWith(QStringConverter::Encoding encoding, QByteArrayView bytes)
{
    QStringDecoder decoder(
        encoding, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar ch = text.at(i);
        if (ch != u'\r' && ch != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        // CR LF counts as one line end. Text "a", CR, LF, "b", LF gives "a" and "b", while "a",
        // LF, LF, "b" gives "a", an empty line and "b".
        if (ch == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    // Text after the last line end becomes a line; empty input gives no lines.
    if (start < size)
        lines.append(text.mid(start));
    return lines;
}

} // namespace

TextDocument parse(const QByteArray &bytes)
{
    TextDocument document;
    QString text;
    if (bytes.startsWith(utf8Bom)) {
        document.encoding = TextEncoding::Utf8Bom;
        // The mark's three bytes are cut before decoding, and the document records it so that
        // serialize writes it again.
        text = decodeWith(QStringConverter::Utf8, QByteArrayView(bytes).sliced(3));
    } else if (bytes.startsWith(utf16LeBom)) {
        document.encoding = TextEncoding::Utf16LeBom;
        text = decodeWith(QStringConverter::Utf16LE, QByteArrayView(bytes).sliced(2));
    } else if (bytes.startsWith(utf16BeBom)) {
        document.encoding = TextEncoding::Utf16BeBom;
        text = decodeWith(QStringConverter::Utf16BE, QByteArrayView(bytes).sliced(2));
    } else {
        text = Cp1252::decode(bytes);
    }
    document.lines = splitLines(text);
    return document;
}

static QByteArray encodeWith(QStringConverter::Encoding encoding, const QString &text)
{
    QStringEncoder encoder(encoding, QStringConverter::Flag::Stateless);
    return encoder.encode(text);
}

QByteArray serialize(const QStringList &lines, TextEncoding encoding)
{
    QString text;
    for (const QString &line : lines) {
        text += line;
        // Each line ends with CR LF, and parse does not start a line after the final one, so lines
        // survive a round trip. An empty list gives no text, plus only the mark for the other
        // encodings.
        text += QLatin1String("\r\n");
    }
    switch (encoding) {
    case TextEncoding::Cp1252:
        return Cp1252::encode(text);
    case TextEncoding::Utf8Bom:
        return utf8Bom + encodeWith(QStringConverter::Utf8, text);
    case TextEncoding::Utf16LeBom:
        return utf16LeBom + encodeWith(QStringConverter::Utf16LE, text);
    case TextEncoding::Utf16BeBom:
        return utf16BeBom + encodeWith(QStringConverter::Utf16BE, text);
    }
    return {};
}

bool StartsLikeByteOrderMark(const QString &text)
{
    return text.startsWith(QStringLiteral("ï»¿")) || text.startsWith(QStringLiteral("ÿþ"))
        || text.startsWith(QStringLiteral("þÿ"));
}

QString ByteOrderMarkPrefixProblem(const QString &text, const QString &subject)
{
    if (!StartsLikeByteOrderMark(text))
        return {};
    return subject
        + QStringLiteral(" darf nicht mit den Zeichen \"ï»¿\", \"ÿþ\" oder \"þÿ\" beginnen.");
}

namespace {

bool readsBackAsWritten(const QStringList &lines, TextEncoding encoding)
{
    // Files with a mark are written with it, so their first line cannot be taken for one; an empty
    // list has no first line to check.
    return encoding != TextEncoding::Cp1252 || lines.isEmpty()
        || !StartsLikeByteOrderMark(lines.first());
}

QString byteOrderMarkMessage(const QString &fileName, const QString &firstLine)
{
    const QString file = fileName.isEmpty() ? QStringLiteral("Die Datei")
                                            : QStringLiteral("Die Datei \"%1\"").arg(fileName);
    return file
        + QStringLiteral(" kann nicht gespeichert werden: Ihr erster Eintrag \"%1\" beginnt mit "
                         "Zeichen, die beim Lesen als Kennung einer anderen Zeichenkodierung "
                         "gelten würden. Die Datei bleibt unverändert.")
              .arg(firstLine);
}

} // namespace

Status read(const QString &path, TextDocument &document)
{
    QByteArray bytes;
    if (Status status = FileIo::readAll(path, bytes); !status)
        return status;
    document = parse(bytes);
    return Status::success();
}

Status write(const QString &path, const QStringList &lines, TextEncoding encoding)
{
    if (!readsBackAsWritten(lines, encoding))
        return Status::failure(byteOrderMarkMessage(FileIo::fileNameOf(path), lines.first()));
    return FileIo::writeAll(path, serialize(lines, encoding));
}

Status write(QIODevice &device, const QStringList &lines, TextEncoding encoding)
{
    if (!readsBackAsWritten(lines, encoding))
        return Status::failure(byteOrderMarkMessage(QString(), lines.first()));
    return FileIo::writeAll(device, serialize(lines, encoding));
}

} // namespace TextFile
