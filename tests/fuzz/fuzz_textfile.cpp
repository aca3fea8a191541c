// Text decoding: any bytes parse, and a document saved in its own encoding reads back to the
// same save.
#include "FuzzSupport.h"
#include "data/TextFile.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const TextDocument first = TextFile::parse(bytes);
    const QByteArray firstSave = TextFile::serialize(first.lines, first.encoding);
    if (first.encoding == TextEncoding::Cp1252 && !first.lines.isEmpty()
        && TextFile::StartsLikeByteOrderMark(first.lines.first())) {
        // Such a file would read back in another encoding: the writer refuses it.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        if (!Fuzz::refusedAsByteOrderMark(TextFile::write(buffer, first.lines, first.encoding)))
            Fuzz::fail("a text file that reads back in another encoding was written");
        return 0;
    }
    const TextDocument second = TextFile::parse(firstSave);
    if (second.encoding != first.encoding)
        Fuzz::fail("a saved text file reads back in another encoding");
    Fuzz::expectSameSave("text file", firstSave,
                         TextFile::serialize(second.lines, second.encoding));
    return 0;
}
