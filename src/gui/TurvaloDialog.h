#pragma once

#include <QColor>
#include <QDialog>

class QShowEvent;

// What the program's dialogs share: a fixed border without a help button, the dialog colour and
// the FormShow/FormClose pair. FormShow runs on the first show after the dialog was made or
// closed, not on later shows while it is open; FormClose runs once per showing, whether OK,
// Cancel, Esc or the window's close button ends it.
class TurvaloDialog : public QDialog
{
    Q_OBJECT

public:
    enum class TitleButtons { Close, None };

    // The light grey of the dialogs, also used by the controls that sit on them.
    static QColor DialogColor() { return QColor(0xEB, 0xE9, 0xED); }

    explicit TurvaloDialog(QWidget *parent, TitleButtons buttons = TitleButtons::Close);
    ~TurvaloDialog() override;

    void done(int result) override;

protected:
    virtual void FormShow();
    virtual void FormClose();

    // Fills the dialog's background with DialogColor.
    void UseDialogColor();

    void showEvent(QShowEvent *event) override;

private:
    bool m_open = false;
};
