/*
 * Translates between Unicode text and Windows-1252 bytes, one character at a time. Bytes outside
 * 0x80..0x9F map to the code point with the same number. That range goes through highControlRange,
 * which encodeChar searches backwards to find the byte for a character.
 */
#include "data/Cp1252.h"

#include <array>

namespace {

// 0x80..0x9F; 0 marks the unassigned bytes 81, 8D, 8F, 90 and 9D.
constexpr std::array<char16_t, 32> highControlRange = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

} // namespace

QChar Cp1252::decodeChar(unsigned char byte)
{
    // Unassigned slots hold 0 and decode to the C1 control with the byte's own number.
    if (byte >= 0x80 && byte <= 0x9F) {
        const char16_t mapped = highControlRange[byte - 0x80];
        return QChar(mapped != 0 ? mapped : char16_t(byte));
    }
    return QChar(char16_t(byte));
}

char Cp1252::encodeChar(QChar ch)
{
    const char16_t code = ch.unicode();
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return char(code);
    // A matching table entry gives its byte. An unassigned slot also takes back the C1 control
    // that decodeChar gave it, so U+0081 returns byte 0x81.
    for (std::size_t i = 0; i < highControlRange.size(); ++i) {
        const char16_t mapped = highControlRange[i];
        if (mapped == code || (mapped == 0 && code == 0x80 + i))
            return char(0x80 + i);
    }
    return '?';
}

QString Cp1252::decode(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text.append(decodeChar(static_cast<unsigned char>(byte)));
    return text;
}

QByteArray Cp1252::encode(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        // A surrogate pair is one character outside the code page: one "?".
        if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        // A high surrogate, whether paired or lone, and a lone low surrogate match nothing and
        // become "?".
        bytes.append(encodeChar(ch));
    }
    return bytes;
}
