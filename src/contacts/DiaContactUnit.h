#pragma once

#include "gui/TurvaloDialog.h"

class QTimer;
class TKorDsgLabeledEdit;
class TKorFrameBox;
class TVistaQuadButton;

// Name, first name and function of a contact, for adding (mode 1) or editing (mode 2).
class TFormDiaContact : public TurvaloDialog
{
    Q_OBJECT

public:
    static constexpr int ModeAdd = 1;
    static constexpr int ModeEdit = 2;

    explicit TFormDiaContact(QWidget *parent = nullptr);

    TKorFrameBox *FrameBox1;
    TKorDsgLabeledEdit *Edit1;
    TKorDsgLabeledEdit *Edit2;
    TKorDsgLabeledEdit *Edit3;
    TVistaQuadButton *btnOK;
    TVistaQuadButton *btnCancel;
    QTimer *Timer1;

    int ConDiaMode = ModeAdd;
    QString ConDiaLastName;
    QString ConDiaFirstName;
    QString ConDiaTitle;

    void FormShow() override;
    void FormClose() override;
    void Timer1Timer();
    void btnOKClick();
    void btnCancelClick();

    // A name of blanks only would end the book when it is read again: OK waits for a real one.
    static bool NameAccepted(const QString &name);
};
