#include "controls/KorMaskEdit.h"

#include "data/EditMask.h"
#include "gui/MessageBoxes.h"
#include "gui/NotifySound.h"

#include <QFocusEvent>

TKorMaskEdit::TKorMaskEdit(QWidget *parent)
    : QLineEdit(parent)
{ }

QString TKorMaskEdit::ToQtInputMask(const QString &classicMask)
{
    // "!" only says where the blanks of empty optional positions go (see setEditText), and the
    // fields after ";" (keep literals, blank character) do not apply here.
    QString mask;
    for (qsizetype i = 0; i < classicMask.size(); ++i) {
        const QChar ch = classicMask.at(i);
        if (ch == u';')
            break;
        if (ch == u'!')
            continue;
        mask += ch;
        if (ch == u'\\' && i + 1 < classicMask.size())
            mask += classicMask.at(++i);
    }
    return QtInputMask(mask, u' ');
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
