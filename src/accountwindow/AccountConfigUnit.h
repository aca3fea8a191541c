#pragma once

#include "account/AccountSettings.h"
#include "gui/TurvaloDialog.h"

#include <array>

class QLineEdit;
class TVistaQuadButton;
class TVistaQuadCheckBox;

// The settings of the working-time account: weekly hours, work days, start and opening
// balance, vacation entitlement and the remainder carried into the first year. OK checks every
// field and writes them to user.ini; a field that does not read is named and nothing is written.
class TFormAccountConfig : public TurvaloDialog
{
    Q_OBJECT

public:
    explicit TFormAccountConfig(QWidget *parent = nullptr);

    QLineEdit *EditWeekly;
    std::array<TVistaQuadCheckBox *, 7> CheckBoxDays {}; // Monday to Sunday
    QLineEdit *EditStart;
    QLineEdit *EditBalance;
    QLineEdit *EditVacation;
    QLineEdit *EditCarry;
    TVistaQuadButton *btnOK;
    TVistaQuadButton *btnCancel;
    TVistaQuadButton *btnHelp;

    // The settings the fields hold, or the message for the first field that does not read.
    std::optional<AccountSettings> FieldSettings(QString *message, QWidget **field) const;

protected:
    void FormShow() override;

private:
    void btnOKClick();
};
