/*
 * Runs a dialog modally. When a test has queued a handler, it shows the dialog and lets the
 * handler work it, and falls back to a real modal run only if the dialog stays open.
 */
#include "gui/DialogExec.h"

#include "gui/ModalAnswers.h"

#include <QDialog>

int ExecDialog(QDialog &dialog)
{
    if (const auto handler = ModalAnswers::takeDialogHandler()) {
        dialog.open();
        (*handler)(dialog);
        // A handler that hid the dialog returns whatever result it left set.
        if (!dialog.isVisible())
            return dialog.result();
        ModalAnswers::checkUnanswered(QStringLiteral("dialog left open: ") + dialog.windowTitle());
        return dialog.exec();
    }
    ModalAnswers::checkUnanswered(QStringLiteral("dialog: ") + dialog.windowTitle());
    return dialog.exec();
}
