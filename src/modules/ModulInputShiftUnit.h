#pragma once

#include "gui/TurvaloDialog.h"

class QComboBox;
class QTimer;
class TKorMaskEdit;
class TVistaQuadButton;
class TVistaQuadCheckBox;

// Adds or edits one shift module. The module comes and goes through VarUnit::ShiftRecordBuffer:
// in edit mode the dialog shows the buffer, and OK fills it.
class TFormModulInputShift : public TurvaloDialog
{
    Q_OBJECT
public:
    static constexpr int ModeAdd = 1;
    static constexpr int ModeEdit = 2;

    explicit TFormModulInputShift(QWidget *parent = nullptr);

    // Set by the caller before showing: ModeAdd or ModeEdit.
    int Mode = ModeAdd;

    QComboBox *ComboShift;
    TKorMaskEdit *EditWorkTime;
    TKorMaskEdit *EditBreak;
    TKorMaskEdit *EditHours;
    TVistaQuadCheckBox *VCheckBoxAutoHours;
    TVistaQuadButton *btnOK;
    TVistaQuadButton *btnCancel;
    TVistaQuadButton *btnHelp;
    QTimer *Timer1;

    static const QString WorkTimeMask; // "##:## - ##:## Uhr"
    static const QString BreakMask; // "!90:00"
    static const QString HoursMask; // "!90,00"
    static const QString WorkTimeMessage;

    void FormShow() override;
    void FormClose() override;
    void Timer1Timer();
    void EditWorkTimeChange();
    void EditBreakChange();
    void VCheckBoxAutoHoursClick();
    void btnOKClick();
    void btnCancelClick();
    void btnHelpClick();

private:
    void CalcHours();

    // Set while the fields are filled from the buffer, so a shown module keeps its hours.
    bool FLoading = false;
};
