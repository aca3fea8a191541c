/*
 * Edits one grid cell as a frameless line edit placed in the grid's viewport, and starts hidden.
 * Text passes in and out through the mask functions, and each user edit is reported to the grid.
 * Keys that move between cells or close the editor go to the grid instead of the edit.
 */
#include "controls/KorInplaceEdit.h"

#include "controls/VistaQuadStringGrid.h"
#include "data/EditMask.h"

#include <QKeyEvent>

TKorInplaceEdit::TKorInplaceEdit(TVistaQuadStringGrid *grid)
    : QLineEdit(grid->viewport())
    , FGrid(grid)
{
    setObjectName(QStringLiteral("TKorInplaceEdit"));
    setFrame(false);
    setTextMargins(0, 0, 0, 0);
    hide();
    // Only user edits are reported, since textEdited does not fire for setText, and always as
    // EditText with blanks for empty mask positions.
    connect(this, &QLineEdit::textEdited, grid,
            [this](const QString &) { FGrid->EditorTextEdited(EditText()); });
}

void TKorInplaceEdit::setEditMask(const QString &classicMask)
{
    FEditMask = classicMask;
    // The classic mask is kept for converting text both ways, and is also translated into Qt's
    // input mask with BlankChar as the blank.
    setInputMask(QtInputMask(classicMask, BlankChar));
}

QString TKorInplaceEdit::EditText() const
{
    if (FEditMask.isEmpty())
        return text();
    return MaskedText(FEditMask, displayText(), BlankChar);
}

void TKorInplaceEdit::setEditText(const QString &text)
{
    if (FEditMask.isEmpty())
        setText(text);
    else
        setText(MaskDisplayText(FEditMask, text, BlankChar));
    selectAll();
}

bool TKorInplaceEdit::ForwardToGrid(QKeyEvent *event)
{
    // The keypad flag is dropped so keypad arrows count as plain arrows.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Alt with a navigation key stays in the edit.
        if (mods & Qt::AltModifier)
            return false;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        FGrid->HideEditor();
        return true;
    case Qt::Key_Left:
        // At the start of the text the arrow leaves the cell; elsewhere it moves the caret.
        if (mods != Qt::NoModifier || hasSelectedText() || cursorPosition() > 0)
            return false;
        break;
    case Qt::Key_Right:
        // Right leaves the cell only when the caret is after the last character and nothing is
        // selected.
        if (mods != Qt::NoModifier || hasSelectedText() || cursorPosition() < text().size())
            return false;
        break;
    default:
        return false;
    }
    // The grid's result tells whether it used the key; if it did not, the edit handles the key
    // itself.
    return FGrid->NavigateKey(event->key(), event->modifiers());
}

void TKorInplaceEdit::keyPressEvent(QKeyEvent *event)
{
    if (ForwardToGrid(event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TKorInplaceEdit::keyReleaseEvent(QKeyEvent *event)
{
    // Every key release goes to the grid, and none reaches QLineEdit.
    FGrid->EditorKeyReleased(event);
    event->accept();
}

void TKorInplaceEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // The base handler runs first, so the edit has finished losing focus before the grid reacts to
    // the reason.
    FGrid->EditorFocusLost(event->reason());
}

bool TKorInplaceEdit::event(QEvent *event)
{
    // Tab would move the focus to the next control before keyPressEvent sees it.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && ForwardToGrid(key)) {
            key->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}
