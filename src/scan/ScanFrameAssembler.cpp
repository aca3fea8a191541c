/*
 * Builds one page image from the frames a scanner sends. BeginFrame checks a frame's format and
 * limits, AddBytes buffers its raw bytes, and EndFrame converts the buffered lines into the page.
 * A grey or RGB frame fills the page in one pass. A three-pass scan sends Red, Green and Blue
 * frames that each overwrite one channel of the same page, and these must keep the first frame's
 * width and height. m_complete marks the page done after a last frame, and the next BeginFrame
 * then starts a new page, while Percent reports progress from the buffered byte count and the
 * passes done.
 */
#include "scan/ScanFrameAssembler.h"

#include <QtEndian>

namespace {

// The number of samples per pixel in a frame line: three for interleaved RGB, one for grey and for
// each single-colour pass.
int SamplesPerPixel(ScanFrameFormat::Kind kind)
{
    return kind == ScanFrameFormat::Kind::Rgb ? 3 : 1;
}

// True for the three passes of a three-pass scan, each of which carries one colour channel.
bool SinglePlane(ScanFrameFormat::Kind kind)
{
    return kind == ScanFrameFormat::Kind::Red || kind == ScanFrameFormat::Kind::Green
        || kind == ScanFrameFormat::Kind::Blue;
}

// Sample number i of a line as 0..255.
int Sample(const uchar *line, int i, int depth)
{
    // At depth 1 samples are packed from the high bit down, so sample 10 is bit 5 of byte 1; at
    // depth 16 only the high byte is kept, so 65535 becomes 255 and 255 becomes 0.
    switch (depth) {
    case 1:
        // Line art: a set bit is black, but in the colour channels a set bit is full intensity.
        return (line[i / 8] >> (7 - i % 8)) & 1 ? 255 : 0;
    case 16: {
        // 16-bit samples come in the machine's byte order.
        quint16 value;
        memcpy(&value, line + 2 * static_cast<qsizetype>(i), sizeof value);
        return value >> 8;
    }
    default:
        return line[i];
    }
}

const QString DamagedMessage()
{
    return QStringLiteral("Der Scanner hat ungültige Bilddaten geliefert.");
}

} // namespace

Status ScanFrameAssembler::BeginFrame(const ScanFrameFormat &format, int maxSide)
{
    // A finished page is dropped only here, so Page() keeps returning it after the last EndFrame
    // until the next page begins.
    if (m_complete) {
        m_page = QImage();
        m_framesDone = 0;
        m_complete = false;
    }
    // The product is 64-bit so large widths cannot overflow. For example, 100 RGB pixels at 8 bits
    // need 2400 bits, so bytesPerLine must be at least 300, while 10 grey line-art pixels need 10
    // bits and so at least 2 bytes.
    const qint64 bitsPerLine
        = qint64(format.pixelsPerLine) * SamplesPerPixel(format.kind) * format.depth;
    if ((format.depth != 1 && format.depth != 8 && format.depth != 16) || format.pixelsPerLine <= 0
        || format.lines < -1 || format.lines == 0 || format.bytesPerLine <= 0
        || qint64(format.bytesPerLine) * 8 < bitsPerLine)
        return Status::failure(DamagedMessage());
    // An unknown height (-1) passes this check; AddBytes bounds it later by allowing at most
    // maxSide lines of bytes.
    if (format.pixelsPerLine > maxSide || format.lines > maxSide)
        return Status::failure(
            QStringLiteral("Die gescannte Seite ist zu groß (höchstens %1 x %1 Pixel).")
                .arg(maxSide));
    // Once a page exists and is not yet complete, only further single-colour passes of the same
    // width, and of the same height where it is known, may follow.
    if (!m_page.isNull()
        && (!SinglePlane(format.kind) || format.pixelsPerLine != m_page.width()
            || (format.lines > 0 && format.lines != m_page.height())))
        return Status::failure(DamagedMessage());
    m_format = format;
    m_maxSide = maxSide;
    m_bytes.clear();
    // Reserves the announced size up front; with an unknown height the buffer grows as bytes
    // arrive.
    if (format.lines > 0)
        m_bytes.reserve(qsizetype(format.bytesPerLine) * format.lines);
    return Status::success();
}

Status ScanFrameAssembler::AddBytes(const char *data, qsizetype size)
{
    // With bytesPerLine 300 and an unknown height under maxSide 20000, a frame may send at most
    // 6,000,000 bytes; the check runs before appending, so the buffer never passes the limit.
    const int lineLimit = m_format.lines > 0 ? m_format.lines : m_maxSide;
    if (m_bytes.size() + size > qint64(m_format.bytesPerLine) * lineLimit)
        return Status::failure(
            QStringLiteral("Die gescannte Seite ist zu groß (höchstens %1 x %1 Pixel).")
                .arg(m_maxSide));
    m_bytes.append(data, size);
    return Status::success();
}

Status ScanFrameAssembler::EndFrame()
{
    // A trailing partial line is dropped: 1000 bytes at 300 per line give 3 lines.
    const int lines = static_cast<int>(m_bytes.size() / m_format.bytesPerLine);
    if (lines <= 0)
        return Status::failure(QStringLiteral("Der Scanner hat keine Bilddaten geliefert."));
    const int width = m_format.pixelsPerLine;
    // A page of unknown height ends where the scanner stops; a short page keeps its white rest.
    const int height = m_format.lines > 0 ? m_format.lines : lines;
    if (m_page.isNull()) {
        // The page is created and filled white on the first frame only, so in a three-pass scan
        // the channels not yet sent stay at 255.
        m_page = QImage(width, height,
                        m_format.kind == ScanFrameFormat::Kind::Gray ? QImage::Format_Grayscale8
                                                                     : QImage::Format_RGB32);
        if (m_page.isNull())
            return Status::failure(QStringLiteral("Nicht genügend Arbeitsspeicher für die Seite."));
        m_page.fill(Qt::white);
    } else if (m_page.height() != height) {
        return Status::failure(DamagedMessage());
    }
    const int depth = m_format.depth;
    for (int y = 0; y < qMin(lines, height); ++y) {
        // Each line starts at y times bytesPerLine, so any padding bytes after the last sample of
        // a line are skipped.
        const auto *line = reinterpret_cast<const uchar *>(m_bytes.constData())
            + qsizetype(y) * m_format.bytesPerLine;
        uchar *target = m_page.scanLine(y);
        switch (m_format.kind) {
        case ScanFrameFormat::Kind::Gray:
            for (int x = 0; x < width; ++x) {
                const int value = Sample(line, x, depth);
                // Only depth 1 is inverted here; 8- and 16-bit grey keep the sample's value.
                target[x] = static_cast<uchar>(depth == 1 ? 255 - value : value);
            }
            break;
        case ScanFrameFormat::Kind::Rgb: {
            auto *pixels = reinterpret_cast<QRgb *>(target);
            for (int x = 0; x < width; ++x)
                pixels[x] = qRgb(Sample(line, 3 * x, depth), Sample(line, 3 * x + 1, depth),
                                 Sample(line, 3 * x + 2, depth));
            break;
        }
        case ScanFrameFormat::Kind::Red:
        case ScanFrameFormat::Kind::Green:
        case ScanFrameFormat::Kind::Blue: {
            auto *pixels = reinterpret_cast<QRgb *>(target);
            for (int x = 0; x < width; ++x) {
                const int value = Sample(line, x, depth);
                // Each pass replaces one channel and keeps the other two from the page, which are
                // still white after the first pass.
                const QRgb old = pixels[x];
                if (m_format.kind == ScanFrameFormat::Kind::Red)
                    pixels[x] = qRgb(value, qGreen(old), qBlue(old));
                else if (m_format.kind == ScanFrameFormat::Kind::Green)
                    pixels[x] = qRgb(qRed(old), value, qBlue(old));
                else
                    pixels[x] = qRgb(qRed(old), qGreen(old), value);
            }
            break;
        }
        }
    }
    // Emptying the buffer makes Percent start again at 0 for the next pass, and m_framesDone
    // counts the passes that Percent adds in.
    m_bytes.clear();
    ++m_framesDone;
    m_complete = m_format.lastFrame;
    return Status::success();
}

int ScanFrameAssembler::Percent() const
{
    if (m_complete)
        return 100;
    if (m_format.lines <= 0)
        return 0;
    const qint64 total = qint64(m_format.bytesPerLine) * m_format.lines;
    // In a three-pass scan with Red done and Green half read, (1*100 + 50) / 3 gives 50; the cap
    // at 99 keeps 100 for the completed page only.
    const int framePercent = static_cast<int>(qMin<qint64>(100, m_bytes.size() * 100 / total));
    if (!SinglePlane(m_format.kind))
        return framePercent;
    return qMin(99, (m_framesDone * 100 + framePercent) / 3);
}
