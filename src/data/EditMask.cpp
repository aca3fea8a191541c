/*
 * Converts classic edit masks to Qt input masks and maps texts between their stored form and what
 * an edit shows. Every function first turns the mask into positions with MaskPositions. An escaped
 * character therefore counts as one fixed position, and texts are matched to the mask position by
 * position.
 */
#include "data/EditMask.h"

#include <QList>

namespace {

struct TMaskPos
{
    QChar ch; // the mask character, or the fixed text
    bool input = false;
};

// The mask as a list of positions, escapes resolved.
QList<TMaskPos> MaskPositions(const QString &classicMask)
{
    QList<TMaskPos> positions;
    positions.reserve(classicMask.size());
    for (qsizetype i = 0; i < classicMask.size(); ++i) {
        const QChar c = classicMask.at(i);
        // A backslash at the very end has nothing to escape and stays as fixed text.
        if (c == u'\\' && i + 1 < classicMask.size()) {
            positions.append({ classicMask.at(++i), false });
            continue;
        }
        positions.append({ c, IsMaskInputChar(c) });
    }
    return positions;
}

bool Accepts(QChar maskChar, QChar c)
{
    // Any ASCII digit fits every input position, and a sign fits only "#"; a blank fits none.
    if (c.unicode() < 128 && c.isDigit())
        return true;
    return maskChar == u'#' && (c == u'+' || c == u'-');
}

} // namespace

bool IsMaskInputChar(QChar maskChar)
{
    return maskChar == u'#' || maskChar == u'0' || maskChar == u'9';
}

QString QtInputMask(const QString &classicMask, QChar blank)
{
    static const QString qtMeta = QStringLiteral("AaNnXx90Dd#HhBb><![]{}\\;");
    QString mask;
    for (const TMaskPos &pos : MaskPositions(classicMask)) {
        if (pos.input) {
            // Qt: "9" required digit, "0" optional digit, "#" optional digit or sign.
            if (pos.ch == u'0')
                mask += u'9';
            else if (pos.ch == u'9')
                mask += u'0';
            else
                mask += u'#';
        } else {
            // Fixed text that Qt would read as a mask character is escaped, so a fixed "A" becomes
            // "\A".
            if (qtMeta.contains(pos.ch))
                mask += u'\\';
            mask += pos.ch;
        }
    }
    if (mask.isEmpty())
        return mask;
    // "##:0#" becomes "##:9#;_", and an empty mask stays empty and sets no mask.
    return mask + u';' + blank;
}

QString MaskBlankText(const QString &classicMask)
{
    QString text;
    for (const TMaskPos &pos : MaskPositions(classicMask))
        text += pos.input ? QChar(u' ') : pos.ch;
    return text;
}

QString MaskedText(const QString &classicMask, const QString &displayText, QChar blank)
{
    const QList<TMaskPos> positions = MaskPositions(classicMask);
    // Positions are counted after escapes, so "\#0" expects a text of two characters.
    if (positions.size() != displayText.size())
        return displayText;
    QString text = displayText;
    for (qsizetype i = 0; i < positions.size(); ++i) {
        if (positions.at(i).input && text.at(i) == blank)
            text[i] = u' ';
    }
    return text;
}

QString MaskDisplayText(const QString &classicMask, const QString &text, QChar blank)
{
    const QList<TMaskPos> positions = MaskPositions(classicMask);
    QString display;
    display.reserve(positions.size());
    for (qsizetype i = 0; i < positions.size(); ++i) {
        const TMaskPos &pos = positions.at(i);
        if (!pos.input) {
            display += pos.ch;
            continue;
        }
        // Missing characters count as blanks, so mask "##:0#" with the text "1 :5" shows "1_:5_".
        const QChar c = i < text.size() ? text.at(i) : QChar(u' ');
        display += Accepts(pos.ch, c) ? c : blank;
    }
    return display;
}
