#pragma once

#include "gui/TurvaloDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class TVistaInfoCap;
class TVistaQuadButton;

// The dialog that asks for the month and year of a new plan. Show it with ExecDialog; on
// Accepted NewMon() ("MM") and NewYear() ("yyyy") name a month whose plan does not exist yet in
// the user's data folder.
class TFormNew : public TurvaloDialog
{
    Q_OBJECT

public:
    // The years the dialog offers, so that every plan id keeps the form "MM.yyyy".
    static constexpr int MinYear = 1000;
    static constexpr int MaxYear = 9999;

    explicit TFormNew(QWidget *parent = nullptr);
    ~TFormNew() override;

    QString NewMon() const { return FNewMon; }
    QString NewYear() const { return FNewYear; }

    TVistaInfoCap *VistaInfoCap1;
    QLabel *Label1;
    QComboBox *ComboBoxMon;
    QLabel *Label2;
    QLineEdit *EditYear;
    TVistaQuadButton *btnUp;
    TVistaQuadButton *btnDown;
    TVistaQuadButton *btnOK;
    TVistaQuadButton *btnCancel;
    TVistaQuadButton *btnHelp;

    void FormShow() override;
    void btnUpClick();
    void btnDownClick();
    void btnOKClick();
    void btnCancelClick();
    void btnHelpClick();

private:
    void StepYear(int delta);

    QString FNewMon;
    QString FNewYear;
};
