#pragma once

#include "gui/TurvaloDialog.h"

class QRadioButton;
class TVistaInfoCap;
class TVistaQuadButton;

// Asks whether the calendar export writes the month of the open plan or its whole year. Show
// it with ExecDialog; on Accepted WholeYear() tells the choice.
class TFormCalendarExport : public TurvaloDialog
{
    Q_OBJECT

public:
    // planId: the open plan, "MM.yyyy".
    explicit TFormCalendarExport(const QString &planId, QWidget *parent = nullptr);
    ~TFormCalendarExport() override;

    bool WholeYear() const;

    TVistaInfoCap *VistaInfoCap1;
    QRadioButton *RadioMonth;
    QRadioButton *RadioYear;
    TVistaQuadButton *btnOK;
    TVistaQuadButton *btnCancel;
    TVistaQuadButton *btnHelp;

    void btnOKClick();
    void btnCancelClick();
    void btnHelpClick();
};
