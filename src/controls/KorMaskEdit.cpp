#include "KorMaskEdit.h"

#include "MessageBoxes.h"
#include "NotifySound.h"

#include <QFocusEvent>

namespace {

// Characters that Qt reads as mask commands and that must be escaped to stand as literals.
bool isQtMaskCommand(QChar ch)
{
    return QStringView(u"AaNnXx90DdHhBb#><![]{}\\;").contains(ch);
}

} // namespace

TKorMaskEdit::TKorMaskEdit(QWidget *parent)
    : QLineEdit(parent)
{ }

QString TKorMaskEdit::ToQtInputMask(const QString &classicMask)
{
    QString mask = classicMask;
    // "mask;1;_": the fields after the mask (keep literals, blank character) do not apply here.
    for (qsizetype i = 0; i < mask.size(); ++i) {
        if (mask.at(i) == u'\\') {
            ++i;
        } else if (mask.at(i) == u';') {
            mask.truncate(i);
            break;
        }
    }

    QString qt;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar ch = mask.at(i);
        switch (ch.unicode()) {
        case u'!':
            break; // Qt has no alignment flag; setEditText aligns texts set from code
        case u'0':
            qt += u'9';
            break;
        case u'9':
            qt += u'0';
            break;
        case u'#':
            qt += u'#';
            break;
        case u'L':
            qt += u'A';
            break;
        case u'l':
            qt += u'a';
            break;
        case u'A':
            qt += u'N';
            break;
        case u'a':
            qt += u'n';
            break;
        case u'C':
            qt += u'X';
            break;
        case u'c':
            qt += u'x';
            break;
        case u'>':
        case u'<':
            if (ch == u'<' && i + 1 < mask.size() && mask.at(i + 1) == u'>') {
                qt += u'!';
                ++i;
            } else {
                qt += ch;
            }
            break;
        case u'\\':
            if (i + 1 < mask.size()) {
                ++i;
                if (isQtMaskCommand(mask.at(i)))
                    qt += u'\\';
                qt += mask.at(i);
            }
            break;
        default:
            if (isQtMaskCommand(ch))
                qt += u'\\';
            qt += ch;
            break;
        }
    }
    if (qt.isEmpty())
        return qt;
    return qt + QStringLiteral("; ");
}

void TKorMaskEdit::setEditMask(const QString &mask)
{
    FEditMask = mask;
    setInputMask(ToQtInputMask(mask));
    QLineEdit::setText(QString());
    FBlankText = displayText();
    setModified(false);
}

void TKorMaskEdit::setEditText(const QString &text)
{
    QString aligned = text;
    // Qt fills a short leading part from the left ("7 ,50"); the classic field puts the blanks
    // in front (" 7,50").
    qsizetype literal = 0;
    while (literal < FBlankText.size() && FBlankText.at(literal) == u' ')
        ++literal;
    if (literal > 0 && literal < FBlankText.size() && aligned.size() < FBlankText.size()) {
        const qsizetype found = aligned.indexOf(FBlankText.at(literal));
        if (found >= 0 && found < literal)
            aligned.prepend(QString(literal - found, u' '));
    }
    QLineEdit::setText(aligned);
    setModified(false);
}

bool TKorMaskEdit::ValidateEdit()
{
    if (!isModified() || hasAcceptableInput() || IsBlank()) {
        setModified(false);
        return true;
    }
    QLineEdit::setText(QString());
    setModified(false);
    if (FShowError) {
        SystemBeep();
        ShowStandardMessage(QStringLiteral("Falsche Eingabe!"), StandardMessage::Error);
    }
    setFocus(Qt::OtherFocusReason);
    return false;
}

void TKorMaskEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Switching to another window or opening a pop-up is no leaving of the field.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    if (!inputMask().isEmpty())
        ValidateEdit();
}
