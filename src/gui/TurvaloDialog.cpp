#include "gui/TurvaloDialog.h"

#include <QShowEvent>

namespace {

Qt::WindowFlags dialogFlags(TurvaloDialog::TitleButtons buttons)
{
    const Qt::WindowFlags flags
        = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint;
    if (buttons == TurvaloDialog::TitleButtons::None)
        return flags | Qt::CustomizeWindowHint;
    return flags | Qt::WindowCloseButtonHint;
}

} // namespace

TurvaloDialog::TurvaloDialog(QWidget *parent, TitleButtons buttons)
    : QDialog(parent, dialogFlags(buttons))
{ }

TurvaloDialog::~TurvaloDialog() = default;

void TurvaloDialog::UseDialogColor()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, DialogColor());
    setPalette(pal);
    setAutoFillBackground(true);
}

void TurvaloDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous() || m_open)
        return;
    m_open = true;
    FormShow();
}

void TurvaloDialog::done(int result)
{
    // Esc and the close button come here through reject(), OK and Cancel through accept() or
    // reject(): one place for the closing work.
    if (m_open) {
        m_open = false;
        FormClose();
    }
    QDialog::done(result);
}

void TurvaloDialog::FormShow() { }

void TurvaloDialog::FormClose() { }
