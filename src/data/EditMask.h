#pragma once

#include <QChar>
#include <QString>

// Edit masks in their classic form: "#" a position for an optional digit or sign, "0" one for a
// required digit, "9" one for an optional digit, "\" makes the next character fixed text, and
// every other character is fixed text that the edit shows and keeps. The text an edit hands on
// holds a blank for each empty position, so "##:0#" left empty reads "  :  ".

// True for the mask characters that stand for an input position.
bool IsMaskInputChar(QChar maskChar);

// The mask in the form of QLineEdit::setInputMask, whose "9" and "0" mean the opposite and
// which reserves more letters; empty positions show as `blank` while editing.
QString QtInputMask(const QString &classicMask, QChar blank = u'_');

// The mask with a blank for every input position and its fixed text: "  :   -   :   Uhr".
QString MaskBlankText(const QString &classicMask);

// The text to hand on for an edit's display text (input positions holding `blank` become
// blanks). A display text that does not follow the mask is returned unchanged.
QString MaskedText(const QString &classicMask, const QString &displayText, QChar blank = u'_');

// What the edit shows for a stored text: every input position takes the text's character at
// that place when the position accepts it, otherwise `blank`; the fixed text stays.
QString MaskDisplayText(const QString &classicMask, const QString &text, QChar blank = u'_');
