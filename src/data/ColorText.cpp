/*
 * Converts colours and integers between their values and the text forms of the settings files.
 * Both colour conversions look in the table of twenty named colours first. Numbers go through
 * unsignedValue, which reads decimal, "$" hex or "0x" hex without a sign and refuses anything
 * beyond 32 bits. StringToInteger adds the sign and the int range on top of it, and StringToColor
 * uses it for negative texts.
 */
#include "data/ColorText.h"

#include <array>
#include <climits>

namespace {

struct NamedColor
{
    const char *name;
    TColor value;
};

// Searched in order: ColorToString takes the first entry whose value matches, and StringToColor
// takes the first name that matches in any case.
const std::array<NamedColor, 20> namedColors = { {
    { "clBlack", 0x00000000 }, { "clMaroon", 0x00000080 },     { "clGreen", 0x00008000 },
    { "clOlive", 0x00008080 }, { "clNavy", 0x00800000 },       { "clPurple", 0x00800080 },
    { "clTeal", 0x00808000 },  { "clGray", 0x00808080 },       { "clSilver", 0x00C0C0C0 },
    { "clRed", 0x000000FF },   { "clLime", 0x0000FF00 },       { "clYellow", 0x0000FFFF },
    { "clBlue", 0x00FF0000 },  { "clFuchsia", 0x00FF00FF },    { "clAqua", 0x00FFFF00 },
    { "clWhite", 0x00FFFFFF }, { "clMoneyGreen", 0x00C0DCC0 }, { "clSkyBlue", 0x00F0CAA6 },
    { "clCream", 0x00F0FBFF }, { "clMedGray", 0x00A4A0A0 },
} };

int hexDigit(QChar ch)
{
    const char16_t c = ch.unicode();
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// The value of a number text without a sign, or nothing when it is no number or too long
// for 32 bits.
std::optional<quint32> unsignedValue(QStringView text)
{
    int base = 10;
    if (text.startsWith(u'$')) {
        base = 16;
        text = text.sliced(1);
    } else if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        text = text.sliced(2);
    }
    // A bare prefix, such as "$" or "0x" alone, leaves nothing to read and gives no value.
    if (text.isEmpty())
        return std::nullopt;
    quint64 value = 0;
    for (const QChar ch : text) {
        const int digit = hexDigit(ch);
        // A digit must be below the base, so "1A" without a prefix is refused.
        if (digit < 0 || digit >= base)
            return std::nullopt;
        value = value * quint64(base) + quint64(digit);
        // Checked after every digit, so value is at most 0xFFFFFFFF before the next multiply and
        // the 64-bit sum cannot wrap; "4294967296" fails at its last digit.
        if (value > 0xFFFFFFFFull)
            return std::nullopt;
    }
    return quint32(value);
}

} // namespace

QString ColorToString(TColor color)
{
    for (const NamedColor &named : namedColors) {
        if (named.value == color)
            return QLatin1String(named.name);
    }
    // Any other value gives "$" and eight zero-padded upper-case hex digits, so 0xABCDEF gives
    // "$00ABCDEF".
    return QLatin1Char('$') % QStringLiteral("%1").arg(color, 8, 16, QLatin1Char('0')).toUpper();
}

std::optional<TColor> StringToColor(const QString &text)
{
    const QString trimmed = text.trimmed();
    for (const NamedColor &named : namedColors) {
        if (trimmed.compare(QLatin1String(named.name), Qt::CaseInsensitive) == 0)
            return named.value;
    }
    // Only decimal may carry a minus sign: "-1" becomes the int -1 and then the pattern
    // 0xFFFFFFFF.
    if (trimmed.startsWith(u'-')) {
        const std::optional<int> value = StringToInteger(trimmed);
        if (!value)
            return std::nullopt;
        return TColor(quint32(*value));
    }
    // A plus sign is no digit for unsignedValue, so "+5" gives no colour.
    return unsignedValue(trimmed);
}

std::optional<int> StringToInteger(const QString &text)
{
    QStringView view = QStringView(text).trimmed();
    bool negative = false;
    if (view.startsWith(u'-') || view.startsWith(u'+')) {
        negative = view.front() == u'-';
        view = view.sliced(1);
        // A sign belongs to decimal numbers only.
        if (view.startsWith(u'$') || view.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
            return std::nullopt;
    }
    const bool hex
        = view.startsWith(u'$') || view.startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
    const std::optional<quint32> value = unsignedValue(view);
    if (!value)
        return std::nullopt;
    // Hex text is a bit pattern, so values above INT_MAX wrap to negative ints.
    if (hex)
        return int(*value);
    const qint64 signedValue = negative ? -qint64(*value) : qint64(*value);
    // Decimal keeps its sign, so "-2147483648" fits as INT_MIN and "2147483648" is refused.
    if (signedValue < qint64(INT_MIN) || signedValue > qint64(INT_MAX))
        return std::nullopt;
    return int(signedValue);
}
