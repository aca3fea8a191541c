/*
 * Turns a page image into a one-page PDF held in memory. PdfPageBytes encodes the image as JPEG,
 * ReadJpegFrame walks the JPEG's marker segments to find the frame header with width, height and
 * component count, and PdfFromJpeg wraps the unchanged JPEG bytes in five numbered objects plus a
 * cross-reference table. The frame read back from the encoded bytes, not the QImage, sets the page
 * size and colour space of the document.
 */
#include "output/PdfPageWriter.h"

#include <QBuffer>
#include <QImageWriter>

#include <array>

bool ReadJpegFrame(const QByteArray &jpeg, JpegFrame &frame)
{
    // QByteArray::at yields a signed char, so each byte is made unsigned before it is compared
    // with 0xFF or shifted into a 16-bit length.
    const auto byte = [&jpeg](qsizetype at) {
        return static_cast<unsigned char>(jpeg.at(at));
    };
    // Anything shorter than four bytes or not starting with the JPEG start-of-image marker FF D8
    // is rejected at once.
    if (jpeg.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8)
        return false;
    qsizetype at = 2;
    // Each step needs the marker's two bytes plus its two length bytes, so the loop stops when
    // fewer than four remain.
    while (at + 4 <= jpeg.size()) {
        if (byte(at) != 0xFF)
            return false;
        const unsigned char marker = byte(at + 1);
        // A padding 0xFF is skipped one byte at a time so that the next 0xFF is read as the start
        // of the marker.
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        // The big-endian length counts its own two bytes but not the marker: bytes 00 11 give 17,
        // so the segment ends at at + 2 + 17.
        const int length = (byte(at + 2) << 8) | byte(at + 3);
        if (length < 2 || at + 2 + length > jpeg.size())
            return false;
        // The start-of-frame markers; 0xC4, 0xC8 and 0xCC are other segments.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8
            && marker != 0xCC) {
            // A frame header needs length, precision, height, width and component count, 8 bytes
            // in all; the check also keeps the reads up to at + 9 inside the segment.
            if (length < 8)
                return false;
            // The byte at at + 4 is the sample precision and is not read; height comes before
            // width in the header.
            frame.Height = (byte(at + 5) << 8) | byte(at + 6);
            frame.Width = (byte(at + 7) << 8) | byte(at + 8);
            frame.Components = byte(at + 9);
            // Only 1, 3 and 4 components are accepted, the three counts PdfFromJpeg maps to a
            // colour space.
            return frame.Width > 0 && frame.Height > 0
                && (frame.Components == 1 || frame.Components == 3 || frame.Components == 4);
        }
        if (marker == 0xDA || marker == 0xD9) // scan data before any frame header
            return false;
        // Moves past the marker's two bytes and the whole counted segment to the next marker.
        at += 2 + length;
    }
    return false;
}

QByteArray PdfFromJpeg(const QByteArray &jpeg, const JpegFrame &frame)
{
    const QByteArray width = QByteArray::number(frame.Width);
    const QByteArray height = QByteArray::number(frame.Height);
    const QByteArray colorSpace = frame.Components == 1 ? "/DeviceGray"
        : frame.Components == 4                         ? "/DeviceCMYK"
                                                        : "/DeviceRGB";
    // The cm operator scales the image's unit square to the full page, so one PDF unit covers one
    // pixel; q and Q save and restore the graphics state around it.
    const QByteArray content = "q " + width + " 0 0 " + height + " 0 0 cm /Quorvi Do Q\n";

    QByteArray pdf;
    pdf.reserve(jpeg.size() + 1024);
    // The binary comment line tells transfer programs that the file is binary.
    pdf += "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    // Byte offsets of objects 1 to 5 for the cross-reference table. The lambda records the offset
    // before appending, and at() throws for a number outside 1 to 5.
    std::array<qsizetype, 5> offsets {};
    const auto object = [&pdf, &offsets](int number, const QByteArray &body) {
        offsets.at(static_cast<size_t>(number - 1)) = pdf.size();
        pdf += QByteArray::number(number) + " 0 obj\n" + body + "\nendobj\n";
    };
    object(1, "<< /Type /Catalog /Pages 2 0 R >>");
    object(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    object(3,
           "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + width + ' ' + height
               + "] /Resources << /ProcSet [/PDF /ImageB /ImageC] /XObject << /Quorvi 5 0 R >> "
                 ">> /Contents 4 0 R >>");
    object(4,
           "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content
               + "endstream");
    QByteArray image = "<< /Type /XObject /Subtype /Image /Name /Quorvi /Width " + width
        + " /Height " + height + " /ColorSpace " + colorSpace
        + " /BitsPerComponent 8 /Filter /DCTDecode /Length " + QByteArray::number(jpeg.size())
        + " >>\nstream\n";
    image += jpeg;
    image += "\nendstream";
    // The image dictionary's /Length is jpeg.size(), so the newline before "endstream" is not
    // counted as stream data.
    object(5, image);

    const qsizetype xref = pdf.size();
    // The table has six entries: the free object 0, then one 20-byte line per object, e.g. offset
    // 15 becomes "0000000015 00000 n \n".
    pdf += "xref\n0 6\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    // startxref gives the byte offset at which "xref" begins, taken before the table was appended.
    pdf += "trailer\n<< /Size 6 /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref)
        + "\n%%EOF\n";
    return pdf;
}

Status PdfPageBytes(const QImage &page, QByteArray &pdf)
{
    // Cleared first so that every failure leaves the output empty.
    pdf.clear();
    const Status failed
        = Status::failure(QStringLiteral("Die PDF-Datei konnte nicht erstellt werden!"));
    if (page.isNull())
        return failed;
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(PdfJpegQuality);
    JpegFrame frame;
    // Reading the frame back checks that the encoder produced a parsable header with the image's
    // own size, so the MediaBox matches the pixels exactly.
    if (!writer.write(page) || !ReadJpegFrame(jpeg, frame) || frame.Width != page.width()
        || frame.Height != page.height())
        return failed;
    pdf = PdfFromJpeg(jpeg, frame);
    return Status::success();
}
